#include "U_Titulo_Pagar_Detalhe.h"

#include <QLayout>
#include <QTabBar>
#include <algorithm>

#include "OcorrenciasTitulo.h"
#include "U_GerarParcelasContasPagar.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe_Regras.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/CabeNaTela.h"
#include "ui/EventGuard.h"
#include "ui/TabPages.h"

namespace kavri {
namespace {

constexpr const char* kSqlPedidoCheque = R"(/*PRG #4044*/
SELECT pedido_cheque FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave)";

constexpr const char* kSqlIntegracao = R"(/*PRG #4044*/
SELECT numero_recno_dataflex, data_integracao FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave)";

constexpr const char* kSqlPrazoLocal = R"(/*PRG #4044*/
SELECT (:data_vencimento_original::date - kavri.sysdate()::date) AS dias, numero_recno_dataflex, situacao_aprovacao
  FROM kavri_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :chave)";

constexpr const char* kSqlAlteraDistribuicao = R"(/*PRG #4044*/
SELECT alterar_distribuicao FROM kavri_rh.funcionario WHERE username = session_user LIMIT 1)";

// Offsets of the title against receivables: settlements of type "CD" through a payment transaction.
constexpr const char* kSqlOrdemVenda = R"(/*PRG #4044*/
SELECT count(*) AS qtde_titulos_compensados
  FROM kavri_fin.recebimento_fatura rf
  JOIN kavri_fin.transacao_receber_pagar trp ON trp.id_transacao_receber_pagar = rf.id_transacao_receber_pagar
  JOIN kavri_fin.transacao_liquidacao tl ON tl.id_transacao_receber_pagar = trp.id_transacao_receber_pagar
  JOIN kavri_fin.transacao_titulo_pagar ttp ON ttp.id_transacao_liquidacao = tl.id_transacao_liquidacao
  JOIN kavri_fin.transacao_tipo_baixa ttb ON ttb.id_transacao_liquidacao = tl.id_transacao_liquidacao
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = ttp.sequencial_titulo_pagar
  JOIN kavri_fin.cliente cl ON cl.codigo_cliente = rf.codigo_cliente
  JOIN kavri_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = ttb.codigo_tipo_baixa
  JOIN kavri_fin.indice i ON i.codigo_indice = tl.codigo_indice
 WHERE tb.tipo = 'CD'
   AND t.sequencial_titulo_pagar = :chave
 GROUP BY t.sequencial_titulo_pagar, tl.id_transacao_liquidacao)";

constexpr const char* kSqlPrazoEmpresa = R"(/*PRG #4044*/
SELECT dias_minimo_vencimento, (:data_vencimento::date - :data_emissao::date) AS dias
  FROM kavri_fin.parametros
 WHERE codigo_empresa = :codigo_empresa_local)";

constexpr const char* kSqlPrazoEmpenho = R"(/*PRG #4044*/
SELECT coalesce(min(e.dias_minimo_vencimento), -1) AS dias_minimo_vencimento
  FROM kavri_fin.custo_titulo_pagar c, kavri_fin.parametros_empenho e, kavri_fin.parametros p, kavri_fin.titulo_pagar t
 WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   AND t.sequencial_titulo_pagar = :chave
   AND p.codigo_empresa = t.codigo_empresa
   AND p.id_parametro = e.id_parametro
   AND c.codigo_empenho = e.codigo_empenho)";

constexpr const char* kSqlConversao = R"(/*PRG #4044*/
SELECT sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, valor
  FROM kavri_fin.item_conversao_pagar
 WHERE sequencial_titulo_destino = :chave)";

constexpr const char* kSqlMascara = R"(/*PRG #4044*/
SELECT CASE :tipo_entidade WHEN 'J' THEN mascara_cnpj ELSE mascara_cpf END AS mascara FROM kavri.config_kavri)";

const QString kPedidoCheque = QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !");
const QString kPergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");

bool emEdicao(const db::Query* q) {
    return q && (q->State() == db::DataSetState::Edit || q->State() == db::DataSetState::Insert);
}

int configInt(ProgramText coluna) { return int(db::ToInteger(ValorConfiguracao(coluna))); }
QString configTexto(ProgramText coluna) { return QString::fromStdString(db::ToText(ValorConfiguracao(coluna))); }

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista) : TF_DetailGrid2(lista), lista_(lista) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    Q_Custo_Titulo_Pagar.Name = "Q_Custo_Titulo_Pagar";
    Q_Total_Custo.Name = "Q_Total_Custo";
    Q_ValorAtualizado.Name = "Q_ValorAtualizado";
    Q_Aux.Name = "Q_Aux";
    Q_Conversao.Name = "Q_Conversao";
    for (db::Query* q : {&Q_Custo_Titulo_Pagar, &Q_Total_Custo, &Q_ValorAtualizado, &Q_Aux, &Q_Conversao})
        q->SetDatabaseName(kDataBase);
    Q_Aux.SQL().SetText(kSqlMascara);
    Q_Conversao.SQL().SetText(kSqlConversao);
    MontaConsultasCusto();
    MainTable = &lista_->Q_TituloPagar;
    DS_TituloPagar = new ui::DataSource(this, MainTable);
    DS_Custo_Titulo_Pagar = new ui::DataSource(this, &Q_Custo_Titulo_Pagar);
    DS_Total_Custo = new ui::DataSource(this, &Q_Total_Custo);
    ConsultasDoTitulo[cpCusto] = {&Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR"};
    MontaTela();
    MontaEdicaoCusto();
    MontaAnexos();
    MontaModalidade();
    Conecta();
    MontaPesquisas();
    MontaOrigem();
    MontaPaineis();
    // The satellites live with the window and wire their own buttons.
    new TF_GerarParcelasContasPagar(this);
    new OcorrenciasTitulo(this);
    FormCreate();
}

void TF_Titulo_Pagar_Detalhe::Conecta() {
    ui::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

void TF_Titulo_Pagar_Detalhe::FormCreate() {
    TF_DetailGrid2::FormCreate();
    LigaDesvinculoDeNotas();
    nao_gravou = false;
    MontaOrigens();
    RG_Origem->SetItemEnabled(2, false);
    // Shown only when their datasets hold rows; until a tab's dataset is there it has none.
    for (QWidget* aba : {TabSheet7, tbs_Conversao, tabTitulosAdiantamento, tbsHistoricoAprovacao}) MostraAba(aba, false);
}

void TF_Titulo_Pagar_Detalhe::MontaOrigens() {
    academico_ = configInt("utiliza_academico") == 1;
    QStringList itens{QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                      QStringLiteral("Outras Despesas"), QStringLiteral("Previsões")};
    QStringList valores{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                        QStringLiteral("P")};
    if (academico_) {
        itens << QStringLiteral("Acadêmico");
        valores << QStringLiteral("C");
    }
    itens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
    valores << QStringLiteral("O") << QStringLiteral("L");
    RG_Origem->Values = valores;
    RG_Origem->SetItems(itens);
}

int TF_Titulo_Pagar_Detalhe::PosicaoConversao() const { return academico_ ? 6 : 5; }
int TF_Titulo_Pagar_Detalhe::PosicaoFolha() const { return academico_ ? 7 : 6; }

db::Value TF_Titulo_Pagar_Detalhe::Chave() const { return MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue(); }

QString TF_Titulo_Pagar_Detalhe::Origem() const {
    return QString::fromStdString(MainTable->FieldByName("ORIGEM").AsString());
}

bool TF_Titulo_Pagar_Detalhe::Editando() const { return emEdicao(MainTable); }

void TF_Titulo_Pagar_Detalhe::MostraAba(QWidget* aba, bool visivel) { ui::MostraAba(PageControl1, aba, visivel); }

void TF_Titulo_Pagar_Detalhe::MostraAbaNotaEntrada(const QString& origem) {
    const bool mta = origem == u"M" || origem == u"T" || origem == u"A";
    MostraAba(TabSheet6, mta);
    Label32->setVisible(mta);
}

void TF_Titulo_Pagar_Detalhe::AplicaRegraEmpresa() {
    const bool replicacao = configInt("utiliza_replicacao_dados") == 1;
    DBEdit20->setEnabled(!replicacao);
    b_Empresa->setEnabled(!replicacao);
    DBEdit20->setReadOnly(replicacao);
}

void TF_Titulo_Pagar_Detalhe::FormShow() {
    PassosDeExibicao();
    if (consulta_) AplicaConsulta();
    AjustaTamanho();
}

// The window opens at the size its pages and its whole tab bar need, within the screen: choosing a tab then
// neither grows it nor cuts a caption. Pages not yet shown are polished first, as showing them would.
void TF_Titulo_Pagar_Detalhe::AjustaTamanho() {
    for (QWidget* pagina : ui::Paginas(PageControl1)) {
        pagina->ensurePolished();
        for (QWidget* w : pagina->findChildren<QWidget*>()) w->ensurePolished();
    }
    if (layout()) layout()->activate();
    const int margem = std::max(0, width() - PageControl1->width()) + 8;
    ui::CabeNaTela(this, {PageControl1->tabBar()->sizeHint().width() + margem, 0});
}

void TF_Titulo_Pagar_Detalhe::AbreParaConsulta() {
    consulta_ = true;
    AplicaConsulta();
}

void TF_Titulo_Pagar_Detalhe::AplicaConsulta() {
    HabilitaControles(this, false);
    AtivaOuDesativa = false;
    altera_distribuicao = false;
    B_Sair->setEnabled(true);
    for (QToolButton* b : {B_Novo, B_Grava}) b->hide();
    for (QAction* item : {Novo1, Grava1}) item->setVisible(false);
    AdrockDBCalcEdit4->setReadOnly(true);
    // Boxes the layer's switch leaves alone.
    DBComboBox1->setEnabled(false);
    TabSheet4->setEnabled(false);
    for (QAction* item : {Adiciona1, Modifica1, Exclui1}) item->setEnabled(false);
    // The observations stay scrollable to be read.
    for (ui::DBMemo* memo : {edmObservacao, edmObservacaoPagEletronico}) {
        memo->setEnabled(true);
        memo->setReadOnly(true);
        Pinta(memo, clBtnFace);
    }
}

void TF_Titulo_Pagar_Detalhe::PassosDeExibicao() {
    RestauraBarra();
    pgcObservacao->setCurrentWidget(edmObservacao);
    const QString origem = Origem();
    const bool adiantamento = origem == u"A";
    p_Total->setVisible(adiantamento);
    GroupBoxTipoBaixa->setVisible(adiantamento);
    GroupBoxNotaEntrada->setMaximumHeight(adiantamento ? 132 : QWIDGETSIZE_MAX);
    ui::LegendaAba(PageControl1, TabSheet6, adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"), true);
    const bool metodoC = configTexto("CALCULO_FATURAMENTO") == u"METODO_C";
    if (metodoC) Label6->setText(QStringLiteral("Movimento"));

    if (RG_Origem->isEnabled()) FirstTabField = RG_Origem;
    else if (DBEdit13->isEnabled()) FirstTabField = DBEdit13;
    else if (DBEdit20->isEnabled()) FirstTabField = DBEdit20;
    else FirstTabField = DBEdit15;
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = configInt("plano_contas_unificado");

    MainTable = &lista_->Q_TituloPagar;
    DS_TituloPagar->SetDataSet(MainTable);
    PageControl1->setCurrentWidget(TabSheet1);
    const std::string formato = MainTable->FieldByName("VALOR").DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                              "DESCONTO", "DESCONTO_DIARIO"})
        MainTable->FieldByName(campo).DisplayFormat = formato;

    const bool cotacaoDia = TemCotacaoDia(MainTable->FieldByName("CODIGO_INDICE").AsValue());
    Label45->setVisible(cotacaoDia);
    DBText28->setVisible(cotacaoDia);

    AbrePaineis();
    ReabreConsultasDoTitulo();

    if (Editando() && origem.isEmpty()) MainTable->FieldByName("ORIGEM").SetAsString("M");
    {
        db::Query q(kDataBase);
        q.SQL().SetText(kSqlPedidoCheque);
        q.ParamByName("chave").SetValue(Chave());
        q.Open();
        if (!q.IsEmpty() && q.FieldByName("PEDIDO_CHEQUE").AsInteger() == 1)
            ui::dialogs().message(ui::MessageKind::Information, kPedidoCheque);
    }
    AplicaRegrasDeSituacao();
    if (!MainTable->FieldByName("DATA_INTEGRACAO").IsNull() &&
        MainTable->FieldByName("NUMERO_RECNO_DATAFLEX").AsInteger() != 0)
        RG_Origem->setEnabled(true);
    gerou_parcela = 0;
    AtivaDesativaControle();
    PassosDeIntegracao(metodoC);

    if (DBEdit4->isEnabled()) {
        const bool baixado = Q_Baixa && Q_Baixa->Active() && !Q_Baixa->IsEmpty();
        DBEdit4->setEnabled(!baixado);
        b_indice->setEnabled(!baixado);
        Pinta(DBEdit4, baixado ? clBtnFace : clWindow);
    }
    if (MainTable->State() == db::DataSetState::Insert) {
        DBEdit20->setEnabled(true);
        b_Empresa->setEnabled(true);
        DBEdit20->setReadOnly(false);
    }
    DefineLocalCobranca();
    Panel12->setVisible(plano_contas_unificado == 1);
    DBGrid2->Model()->column(2).Caption =
        plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    DBGrid2->Model()->headerDataChanged(Qt::Horizontal, 2, 2);

    RestringeOrigens(Origem());
    PassosDeOrigem(Origem());
    AbrePaineisFinais();
    AtualizaPainelOrdemVenda();
}

void TF_Titulo_Pagar_Detalhe::PassosDeIntegracao(bool metodoC) {
    if (!metodoC) return;
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlIntegracao);
    q.ParamByName("chave").SetValue(Chave());
    q.Open();
    if (!q.IsEmpty() && !q.FieldByName("NUMERO_RECNO_DATAFLEX").IsNull()) {
        for (QWidget* c : {static_cast<QWidget*>(DBEdit13), static_cast<QWidget*>(B_Local),
                           static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(b_Fornecedor)})
            c->setEnabled(true);
        Pinta(DBEdit2, clWindow);
    }
    if (!Editando()) return;
    db::Query p(kDataBase);
    p.SQL().SetText(kSqlPrazoLocal);
    p.ParamByName("data_vencimento_original").SetValue(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").AsValue());
    p.ParamByName("chave").SetValue(Chave());
    p.Open();
    const bool edicao = MainTable->State() == db::DataSetState::Edit;
    bool local = DBEdit13->isEnabled();
    if (!p.IsEmpty() && !p.FieldByName("NUMERO_RECNO_DATAFLEX").IsNull()) local = true;
    else if (edicao) local = !p.IsEmpty() && p.FieldByName("DIAS").AsInteger() > 1;
    if (edicao && !p.IsEmpty() && p.FieldByName("SITUACAO_APROVACAO").AsString() == "N") local = true;
    DBEdit13->setEnabled(local);
    B_Local->setEnabled(local);
}

void TF_Titulo_Pagar_Detalhe::RestringeOrigens(const QString& origem) {
    if (origem != u"O") RG_Origem->SetItemEnabled(PosicaoConversao(), false);
    else RG_Origem->setEnabled(false);
    if (Editando()) RG_Origem->SetItemEnabled(PosicaoFolha(), false);
}

void TF_Titulo_Pagar_Detalhe::PassosDeOrigem(const QString& origem) {
    if (origem == u"L") {
        for (QWidget* c : ControlesDaFolha(*this)) c->setEnabled(false);
    }
    AtualizaPainelFechamentoCambio();
    RG_Origem->SetItemEnabled(2, false);
    if (origem == u"A") {
        for (QWidget* c : {static_cast<QWidget*>(RG_Origem), static_cast<QWidget*>(DBEdit2),
                           static_cast<QWidget*>(b_Fornecedor), static_cast<QWidget*>(b_parcela)})
            c->setEnabled(false);
    }
    desabilita_origem_avulso();
    if (MainTable->State() == db::DataSetState::Edit && ListaNaTela()) {
        for (QWidget* c : ControlesDaAlteracao(*this)) c->setEnabled(false);
        // The discount's type is locked with its amount and date.
        AplicaEfeito(*this, DBComboBox1, Efeito::DesabilitaMenu);
    }
    if (!MainTable->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
        for (QWidget* c : {static_cast<QWidget*>(b_modifica), static_cast<QWidget*>(SpeedButton2),
                           static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(edmObservacao),
                           static_cast<QWidget*>(edmObservacaoPagEletronico), static_cast<QWidget*>(TabSheet5),
                           static_cast<QWidget*>(b_add_ocorrencia), static_cast<QWidget*>(b_del_ocorrencia)})
            c->setEnabled(true);
        for (QWidget* c : {static_cast<QWidget*>(b_adiciona), static_cast<QWidget*>(b_exclui),
                           static_cast<QWidget*>(b_parcela)})
            c->setEnabled(false);
    }
    habilita_origem_previsao();
    if (origem == u"T") {
        B_Novo->hide();
        B_Novo->setEnabled(false);
        B_Grava->move(0, B_Grava->y());
        B_Sair->move(76, B_Sair->y());
        ToolButton1->move(152, ToolButton1->y());
        b_parcela->move(160, b_parcela->y());
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
        Novo1->setShortcut(QKeySequence());
    }
    if (origem == u"M") {
        for (QWidget* c : {static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(b_Empresa),
                           static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(b_Fornecedor)})
            c->setEnabled(false);
    }
    for (QWidget* c : {static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(DBEdit15),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(DBDateEdit1),
                       static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3)})
        Pinta(c, c->isEnabled() ? clWindow : clBtnFace);
    HabilitaDataEmissao();
}

// A contract title's show moves the tool bar; the next title starts from the bar as built.
void TF_Titulo_Pagar_Detalhe::RestauraBarra() {
    QToolButton* const botoes[] = {B_Novo, B_Grava, B_Sair, ToolButton1, b_parcela};
    for (std::size_t i = 0; i < posicoesBarra_.size(); ++i) botoes[i]->move(posicoesBarra_[i], botoes[i]->y());
    B_Novo->show();
    Novo1->setVisible(true);
    Novo1->setShortcut(Qt::Key_Insert);
}

void TF_Titulo_Pagar_Detalhe::ReabreComChave(db::Query& consulta, std::string_view parametro) {
    consulta.Close();
    consulta.ParamByName(parametro).SetValue(Chave());
    consulta.Open();
}

void TF_Titulo_Pagar_Detalhe::ReabreConsultasDoTitulo() {
    for (const ConsultaDoTitulo& c : ConsultasDoTitulo)
        if (c.consulta) ReabreComChave(*c.consulta, c.parametro);
    const db::Query* pagfor = ConsultasDoTitulo[cpHistoricoCancelamentoPagFor].consulta;
    MostraAba(TabSheet7, pagfor && !pagfor->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::AplicaRegrasDeSituacao() {
    const CasoSituacao caso = CasoDeSituacao(*MainTable, configInt("APROVACAO_PAGAMENTO"));
    if (caso == CasoSituacao::SemMudanca) return;
    const RegrasDeSituacao regras = TabelaDeSituacao(*this, caso);
    for (const Regra& r : regras.regras) AplicaRegra(*this, r);
    if (regras.empresa) AplicaRegraEmpresa();
    if (regras.direitoCusto) DireitoDeDistribuicao();
}

void TF_Titulo_Pagar_Detalhe::DireitoDeDistribuicao() {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlAlteraDistribuicao);
    q.Open();
    if (q.IsEmpty()) return;
    altera_distribuicao = q.FieldByName("ALTERAR_DISTRIBUICAO").AsInteger() != 0;
    for (QToolButton* b : {b_adiciona, b_modifica, b_exclui}) b->setEnabled(altera_distribuicao);
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    const Coluna coluna = AtivaOuDesativa            ? Coluna::Edicao
                          : AlteraTituloPagar() != 0 ? Coluna::VisaoAltera
                                                     : Coluna::VisaoBloqueada;
    for (const LinhaControle& linha : TabelaDeControle(*this)) {
        const Efeito e = linha.efeitos[int(coluna)];
        if (e == Efeito::RegraEmpresa) AplicaRegraEmpresa();
        else
            for (QObject* c : linha.controles) AplicaEfeito(*this, c, e);
    }
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change() {
    QWidget* aba = PageControl1->currentWidget();
    if (!MainTable || !MainTable->Active()) return;
    if (aba == TabSheet4) {
        Q_Titulo_Modalidade.Close();
        Q_Titulo_Modalidade.Open();
    }
    if (aba == TabSheet2) GeraCustoTituloPagar();
    desabilita_origem_avulso();
    if (aba == TabSheet3) {
        MostraPaineisDaMoeda();
        const db::Field* aberto = MainTable->FindField("VALOR_ABERTO");
        if (aberto && aberto->AsMoney().IsZero() && Editando())
            MainTable->FieldByName("COTACAO_HOJE").SetAsInteger(0);
    }
    if (aba == tbFavorecido) {
        MascaraFavorecido(MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
    }
}

void TF_Titulo_Pagar_Detalhe::ExibePaineisMoeda(bool estrangeira) {
    pLegenda->setVisible(true);
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(estrangeira);
    pMoedaEstrangeira->setVisible(estrangeira);
    if (estrangeira) {
        for (QFrame* p : {pCotacao, pMoedaEstrangeira, pMoedaNacional}) p->raise();
        pCotacao->move(602, pCotacao->y());
        pMoedaEstrangeira->move(680, pMoedaEstrangeira->y());
        pMoedaNacional->move(185, pMoedaNacional->y());
        pLegenda->move(0, pLegenda->y());
        pMoedaNacional->setFixedWidth(409);
    } else {
        pMoedaNacional->setFixedWidth(608);
    }
}

void TF_Titulo_Pagar_Detalhe::MostraPaineisDaMoeda() {
    const db::Value indice = MainTable->FieldByName("CODIGO_INDICE").AsValue();
    const bool estrangeira = !db::SameValue(indice, ValorConfiguracao("MOEDA_NACIONAL"));
    ExibePaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->setText(CifraMoeda(indice));
}

bool TF_Titulo_Pagar_Detalhe::TemCotacaoDia(const db::Value& indice) const {
    return !db::IsNull(indice) && !db::SameValue(indice, ValorConfiguracao("MOEDA_NACIONAL")) &&
           !db::SameValue(indice, ValorConfiguracao("MOEDA_ESTRANGEIRA1"));
}

void TF_Titulo_Pagar_Detalhe::FormClose(CloseAction& action) {
    // A view (view-only mode of the base) asks nothing; everyone else is asked, with or without the update right.
    if (consulta_ && MainTable && MainTable->CachedUpdates()) Cancela();
    // A new title discarded leaves nothing to check: the row current afterwards is another title.
    bool novoDescartado = false;
    if (MainTable && !consulta_ && SavedObjectsCount() == 0 && MainTable->CachedUpdates() &&
        AlteracoesPendentes()) {
        switch (ui::dialogs().message(ui::MessageKind::Question, kPergunta, ui::MessageButtons::YesNoCancel)) {
        case ui::Answer::Yes: Grava(); break;
        case ui::Answer::No:
            novoDescartado = MainTable->State() == db::DataSetState::Insert;
            Cancela();
            nao_gravou = true;
            break;
        default: action = CloseAction::None; return;
        }
    }
    if (AtivaOuDesativa) {
        if (!novoDescartado) Verifica_Rateio();
        if (gerou_parcela == 1) PesquisaParcelasNaLista();
        if (!novoDescartado && !VerificaPrazoAoFechar()) {
            action = CloseAction::None;
            return;
        }
    }
    RestauraLegendas();
    for (QWidget* c : ControlesReabertos(*this)) c->setEnabled(true);
    if (Editando()) MainTable->Cancel();
}

bool TF_Titulo_Pagar_Detalhe::VerificaPrazoAoFechar() {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlPrazoEmpresa);
    q.ParamByName("data_vencimento").SetValue(MainTable->FieldByName("DATA_VENCIMENTO").AsValue());
    q.ParamByName("data_emissao").SetValue(MainTable->FieldByName("DATA_EMISSAO").AsValue());
    q.ParamByName("codigo_empresa_local").SetValue(MainTable->FieldByName("CODIGO_EMPRESA_LOCAL").AsValue());
    q.Open();
    std::int64_t minimo = q.IsEmpty() ? 0 : q.FieldByName("DIAS_MINIMO_VENCIMENTO").AsInteger();
    const std::int64_t dias = q.IsEmpty() ? 0 : q.FieldByName("DIAS").AsInteger();
    if (!AlteracoesPendentes()) return true;
    db::Query e(kDataBase);
    e.SQL().SetText(kSqlPrazoEmpenho);
    e.ParamByName("chave").SetValue(Chave());
    e.Open();
    const std::int64_t empenho = e.FieldByName("DIAS_MINIMO_VENCIMENTO").AsInteger();
    if (empenho >= 0) minimo = empenho;
    if (minimo <= 0 || dias >= minimo) return true;
    ReabreComChave(Q_Conversao, "chave");
    if (!Q_Conversao.IsEmpty() || MainTable->Modified()) return true;
    ui::dialogs().message(ui::MessageKind::Information, QStringLiteral("O prazo de vencimento deve ser maior que ") +
                                                            QString::number(minimo) + QStringLiteral(" dias!"));
    PageControl1->setCurrentWidget(TabSheet1);
    DBDateEdit2->setFocus(Qt::OtherFocusReason);
    return false;
}

void TF_Titulo_Pagar_Detalhe::HabilitaDataEmissao() {
    const bool habilitada = lista_->habilitarDataEmissao(*MainTable);
    DBDateEdit1->setEnabled(habilitada);
    Pinta(DBDateEdit1, habilitada ? clWindow : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::AtualizaPainelOrdemVenda() {
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlOrdemVenda);
    q.ParamByName("chave").SetValue(Chave());
    q.Open();
    pnlOrdemVenda->setVisible(!q.IsEmpty() && q.FieldByName("QTDE_TITULOS_COMPENSADOS").AsInteger() > 0);
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!ListaNaTela() || !MainTable || !MainTable->Active()) return;
    const QString origem = Origem();
    if (origem != u"D" && origem != u"P") return;
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (lista_->Q_TituloPagar.State() != db::DataSetState::Edit || Origem() != u"P") return;
    const std::string situacao = MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
    if (situacao != "N" && situacao != "V") return;
    for (QWidget* c : {static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3),
                       static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit15)}) {
        c->setEnabled(true);
        Pinta(c, clWindow);
    }
    for (QWidget* c : {static_cast<QWidget*>(B_Especie), static_cast<QWidget*>(edmObservacao),
                       static_cast<QWidget*>(edmObservacaoPagEletronico), static_cast<QWidget*>(b_adiciona),
                       static_cast<QWidget*>(b_modifica), static_cast<QWidget*>(b_exclui),
                       static_cast<QWidget*>(RG_Origem)})
        c->setEnabled(true);
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

bool TF_Titulo_Pagar_Detalhe::ListaNaTela() const { return lista_->isVisible(); }

int TF_Titulo_Pagar_Detalhe::AlteraTituloPagar() const {
    const db::Query& q = lista_->Q_BloqueiaAlteracaoTitulo;
    return q.Active() && !q.IsEmpty() ? int(q.FieldByName("ALTERA_TITULO_PAGAR").AsInteger()) : 0;
}

// The list searches again for the instalments, its filters reset.
void TF_Titulo_Pagar_Detalhe::PesquisaParcelasNaLista() {
    TF_Titulo_Pagar& l = *lista_;
    l.Q_TituloPagar.Close();
    l.Q_TituloPagar.ParamByName("chave").SetAsInteger(0);
    l.Combo_Empresa->SetKeyValue(db::Value(std::int64_t(0)));
    l.CheckBox1->setChecked(true);
    l.CheckBox2->setChecked(false);
    l.CheckBox3->setChecked(false);
    l.ComboBox1->setCurrentIndex(0);
    l.ComboBox2->setCurrentIndex(0);
    l.Word_Search->setText(numero);
    l.B_Pesquisa->click();
}

}  // namespace kavri

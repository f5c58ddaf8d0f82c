#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QPalette>
#include <QScopeGuard>
#include <string_view>

#include "ModalidadeFolha.h"
#include "ModalidadeTela.h"
#include "ModalidadeTextos.h"
#include "ModalidadeTipos.h"
#include "framework/Manipuladores.h"
#include "framework/RetratoDaLinha.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/CabeNaTela.h"
#include "ui/EventGuard.h"
#include "ui/TabPages.h"

namespace kavri {
namespace {

constexpr std::string_view kSqlModalidadePagFor = R"(
select modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
  from kavri_fin.v_descricao_modalidade_pagto
 where codigo_banco = :CODIGO_BANCO
 order by descricao_modalidade)";
constexpr std::string_view kSqlFinalidadeDocPagto = R"(select finalidade_doc, descricao_finalidade_doc, codigo_banco
  from kavri_fin.v_finalidade_doc_pagto
 where codigo_banco = :CODIGO_BANCO)";
constexpr std::string_view kSqlCompTipoServicoPagto = R"(select comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco
  from kavri_fin.v_comp_tipo_servico_pagto
 where codigo_banco = :CODIGO_BANCO)";
constexpr std::string_view kSqlFinalidadeTedPagto = R"(select finalidade_ted, descricao_finalidade_ted, codigo_banco
  from kavri_fin.v_finalidade_ted_pagto
 where codigo_banco = :CODIGO_BANCO)";

const QString kOpcaoNaoDisponivel = QStringLiteral(".:: Opção Não Disponível ::.");
const QString kSomentePix =
    QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
const QString kTipoPixObrigatorio = QStringLiteral(
    "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! "
    "Por favor verifique");
const QString kChavePixObrigatoria = QStringLiteral(
    "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! "
    "Por favor verifique");

// The payee columns a title with its own payee locks.
const QStringList kColunasFavorecido{
    QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
    QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
    QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),   QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
    QStringLiteral("CNPJ_CPF_FAVORECIDO")};

// What the show of a PIX row empties: the payee account, and the other kind of PIX's data.
std::vector<const char*> EsvaziadasDoPix(const std::string& tipo) {
    if (tipo != "45" && tipo != "47") return {};
    std::vector<const char*> r{"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",           "CODIGO_AGENCIA_FORNECEDOR",
                               "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
    if (tipo == "45") r.push_back("PIX_QRCODE");
    else r.insert(r.end(), {"TIPO_CHAVE", "CHAVE_PIX"});
    return r;
}

void FontePlana(QWidget* w) {
    QFont f = w->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    w->setFont(f);
}

}  // namespace

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TOrigemModalidade& origem, QWidget* parent)
    : TF_DetailGrid2(parent), origem_(origem) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(QStringLiteral("Modalidade de Pagamento"));
    DS_Titulo_Modalidade = origem_.DS_Titulo_Modalidade();
    MontaConsultas();
    MontaControles();
    Conecta();
    FormCreate();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaConsultas() {
    const std::pair<db::Query*, std::string_view> consultas[] = {
        {&Q_ModalidadePagFor, kSqlModalidadePagFor},
        {&Q_FinalidadeDocPagto, kSqlFinalidadeDocPagto},
        {&Q_CompTipoServicoPagto, kSqlCompTipoServicoPagto},
        {&Q_FinalidadeTedPagto, kSqlFinalidadeTedPagto}};
    const char* nomes[] = {"Q_ModalidadePagFor", "Q_FinalidadeDocPagto", "Q_CompTipoServicoPagto", "Q_FinalidadeTedPagto"};
    for (int i = 0; i < 4; ++i) {
        consultas[i].first->Name = nomes[i];
        consultas[i].first->SQL().SetText(consultas[i].second);
    }
    DS_ModalidadePagFor = new ui::DataSource(this, &Q_ModalidadePagFor);
    DS_FinalidadeDocPagto = new ui::DataSource(this, &Q_FinalidadeDocPagto);
    DS_CompTipoServicoPagto = new ui::DataSource(this, &Q_CompTipoServicoPagto);
    DS_FinalidadeTedPagto = new ui::DataSource(this, &Q_FinalidadeTedPagto);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaControles() {
    B_AtualizaCadForn = AdicionaBotao(QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"),
                                      QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_Leitor = AdicionaBotao(QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"),
                             QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    B_AtualizaCadForn->setFixedWidth(130);
    OrganizaBotoesToolBar(ToolBar1);
    auto* colunas = new QVBoxLayout(Panel_Client);
    colunas->setContentsMargins(0, 0, 0, 0);
    MontaTopo();
    colunas->addWidget(Panel1);
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    colunas->addWidget(PageControl1, 1);
    MontaTabBrasil();
    MontaTabSantander();
    MontaTabBanrisul();
    MontaTabBradesco();
    MontaTabBradescoCNAB240();
    MontaTabItau();
    MontaTabReal();
    MontaTabHSBC();
    MontaTabUnibanco();
    MontaTabSafra();
    MontaTabSofisa();
    MontaTabCitibank();
    MontaTbSSicoob();
    MontaCodigosBoleto();
    MontaCodigosTributo();
    MontaLeitorCodBar();
    MontaTributos();
    MontaTelaModalidade();
    MontaTipos();
    MontaTiposAntigos();
    ui::RolaConteudo(Panel_Client);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTopo() {
    Panel1 = new QFrame(Panel_Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Folha topo(Panel1, DS_Titulo_Modalidade);
    DBEdit2 = topo.Edit(QStringLiteral("DBEdit2"), QStringLiteral("Banco"), "CODIGO_BANCO_MODALIDADE", 50);
    DBText2 = topo.Texto(QStringLiteral("DBText2"), "BANCO_MODALIDADE");
    SpeedButton6 = topo.Botao(QStringLiteral("SpeedButton6"), kDicaPesquisaBanco);
    SpeedButton7 = topo.Botao(QStringLiteral("SpeedButton7"), kDicaCadastrarBancos);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate() {
    SQL_TipoDocUnb = SqlTipoDocUnb();
    SQL_FilialCitiBank = SqlFilialCitiBank();
    SQL_Boleto = SqlBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Conecta() {
    ConectaBancos();
    ConectaPix();
    ConectaRegras();
    ConectaCodigosBoleto();
    ConectaCodigosTributo();
    ConectaTelaModalidade();
    ConectaTipos();
    ConectaTiposAntigos();
    ui::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* pagina = PageControl1->widget(i);
        if (pagina == TabBrasil) FontePlana(rgTipoPessoaBB);
        if (pagina == TabReal) FontePlana(rgTipoPessoaReal);
    });
    // Showing a credit sheet of these pages gives the Real credit groups their plain font back, whatever caption
    // the kind gave the sheet.
    const std::pair<QTabWidget*, const char*> creditos[] = {
        {pgFormaLancBB, "TabCreditoCCBB"},     {pgFormaLancReal, "TabCreditoCCReal"},
        {pgFormaLancUnb, "TabCreditoCCUnb"},   {pgFormaLancItau, "TabCreditoCCItau"},
        {pgFormaLancSantander, "TabCreditoCCSantander"}, {pgFormaLancBradesco, "TabCreditoCCBradesco"}};
    for (const auto& [abas, nome] : creditos)
        ui::connectGuarded(abas, &QTabWidget::currentChanged, this, [this, abas = abas, credito = Controle(QString::fromLatin1(nome))] {
            if (abas->currentWidget() != credito) return;
            FontePlana(rgCamaraCompensacaoReal);
            FontePlana(rgTipoServicoReal);
        });
}

db::Field& TF_Titulo_Pagar_Detalhe_Modalidade::Campo(const char* nome) const { return MainTable->FieldByName(nome); }

db::Field& TF_Titulo_Pagar_Detalhe_Modalidade::CampoTitulo(const char* nome) const {
    return origem_.Q_TituloPagar().FieldByName(nome);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const {
    return MainTable && MainTable->State() == db::DataSetState::Insert;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const {
    return MainTable && (MainTable->State() == db::DataSetState::Edit || Inserindo());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow() {
    for (auto it = desfazer_.rbegin(); it != desfazer_.rend(); ++it) (*it)();
    desfazer_.clear();
    FirstTabField = DBEdit2;
    MainTable = &origem_.Q_Titulo_Modalidade();
    B_Novo->setEnabled(true);
    if (!Inserindo()) leiaute_pagfor = QString::fromStdString(Campo("LEIAUTE_PAGFOR").AsString());
    LeColunasVazias();
    escolhidas_.reset();
    {
        const tela::Enquanto exibe(exibindo_);
        MostraRegistro();
    }
    descricaoEscolhida_ = Campo("DESCRICAO_MODALIDADE").AsValue();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraRegistro() {
    pnlPagadorItau->setVisible(false);
    // Before the page's configuration, whose defaults copy from the payee columns what the row shows of them.
    EsvaziaEmprestadasDoTipo();
    MostraTabBanco();
    TF_DetailGrid2::FormShow();
    Q_Grid.Close();
    // The slip payee bank's name.
    const std::string modalidade = Campo("MODALIDADE_PAGAMENTO").AsString();
    const bool pix = modalidade == "45" || modalidade == "47";
    if (!pix && !DBEdit19->text().isEmpty()) DBEdit19Exit();
    // Nothing typed in an earlier showing is left in the code edits, and each layout choice starts on the bar code.
    for (const PaginaBoleto& p : paginasBoleto_) p.codigo->clear();
    codigoFatiado_.clear();
    for (ui::RadioGroup* g : {rg_Linha_Barra, rgTipoLayoutHSBC, rgTipoLayoutBB, rgTipoLayoutReal, rgTipoLayoutUnb,
                              rgTipoLayoutCtb, rgTipoLayoutItau, rgTipoLayoutSantander, rgTipoLayoutBradesco,
                              RdGTipoLayoutSicoob, RdGTipoLayoutTributosSicoob, rgTipoLayoutSantanderCtaTriComCodigoBarra,
                              rgTipoLayoutBradescoCtaTriComCodigoBarra})
        if (g->ItemIndex() != 0) {
            g->SetItemIndex(0);
            emit g->itemChosen(0);
        }
    MostraPaginasAntigas();
    ui::MostraAba(pgFormaLancBradesco, TabPix, false);
    SetaModalidadeBrasil();
    ConfiguraTelaModalidade();
    if (Inserindo()) ContaDoFornecedor();
    // A PIX row carries no payee account, and each kind of PIX drops the other kind's data.
    if (modalidade == "45" || (modalidade == "47" && !Inserindo()))
        for (const char* coluna : EsvaziadasDoPix(modalidade)) LimpaColuna(coluna);
    const db::Field& favorecido = CampoTitulo("CODIGO_FAVORECIDO");
    const bool semFavorecido = favorecido.IsNull() || favorecido.AsFloat() == 0;
    B_AtualizaCadForn->setEnabled(semFavorecido);
    ConfiguraLeitorCodBar();
    if (origem_.v_nota_entrada_fechado() == 1) SomenteLeitura();
    if (!semFavorecido && favorecido.AsFloat() > 0) BloqueiaFavorecido();
    NovoCodBanco = Campo("CODIGO_BANCO_FORNECEDOR").AsValue();
    ui::CabeNaTela(this);
}

// A stored row's column that holds nothing of its own shows from the supplier what the kind's pick leaves of it: a
// kind whose pick clears the account shows it cleared, as it is stored and shown again. The Banco do Brasil page's
// show runs its pick's steps whole; the two oldest pages' show clears by their page's table.
void TF_Titulo_Pagar_Detalhe_Modalidade::EsvaziaEmprestadasDoTipo() {
    const std::int64_t banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    if (Inserindo() || banco == 1) return;
    const char* pagina = tela::PaginaDoBanco(banco, leiaute_pagfor == QLatin1String("CNAB 240"));
    const std::string codigo = Campo("MODALIDADE_PAGAMENTO").AsString();
    for (const tipos::Lista& l : tipos::Listas()) {
        if (!pagina || std::string_view(l.pagina) != pagina) continue;
        for (const tipos::Tipo& t : l.tipos) {
            if (codigo != t.codigo) continue;
            for (const tipos::Passo& p : t.passos)
                if (!p.naInclusao && (!p.valor || !*p.valor) && vazias_.contains(QLatin1String(p.coluna)))
                    LimpaColuna(p.coluna, p.valor != nullptr);
        }
    }
}

// The same on the two oldest pages, by the table their kinds' picks and the show share, on its conditions; before the
// page's show steps, so a payee bank cleared is not looked up there.
void TF_Titulo_Pagar_Detalhe_Modalidade::EsvaziaEmprestadasAntigas(const tela::Pagina& pagina) {
    if (Inserindo()) return;
    const QString codigo = QString::fromStdString(Campo("MODALIDADE_PAGAMENTO").AsString());
    for (const tela::Linha& linha : pagina.linhas) {
        if (!linha.tipos.contains(codigo)) continue;
        for (const tela::Efeito& e : linha.efeitos)
            if (e.acao == tela::Acao::Limpa && e.quando != tela::Quando::Mostra && Vale(e.se) && vazias_.contains(e.alvo))
                Campo(e.alvo.toLatin1().constData()).Clear();
    }
}

// A pick of a kind runs, before the kind's own steps, the restore of what the show and the last pick wrote and the
// clerk left (a mistaken pick and back stores what the single pick stores: the row's own account comes back); a
// stored row picked to a PIX kind loses what the show of that kind empties, as the Bradesco and Itaú pages' picks
// clear it, so what is shown is what is stored and shown again. What the steps write is kept for the next pick.
void TF_Titulo_Pagar_Detalhe_Modalidade::Escolhe(const std::string& codigo, const std::function<void()>& passos) {
    if (!Editando()) {
        passos();
        return;
    }
    DevolveEscolhidas();
    // Kept however the steps end: one that stops the pick part-way (a payee bank the registry lacks) has written
    // before it, and that too goes back at the next pick.
    const EscritasAteOFim escritas(MainTable, [this](const db::Field& f, const db::Value& anterior) {
        // The kind and its caption are the pick itself.
        if (f.FieldName() == "MODALIDADE_PAGAMENTO" || f.FieldName() == "DESCRICAO_MODALIDADE") return;
        (*escolhidas_)[f.FieldName()] = {anterior, f.AsValue()};
    });
    const auto legenda = qScopeGuard([this] { descricaoEscolhida_ = Campo("DESCRICAO_MODALIDADE").AsValue(); });
    if (!Inserindo())
        for (const char* coluna : EsvaziadasDoPix(codigo)) LimpaColuna(coluna);
    passos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DevolveEscolhidas() {
    if (!escolhidas_) {
        // The first pick: what the show emptied by the stored kind's rule in a column the row holds nothing of
        // comes back as the row was read (the supplier's).
        escolhidas_.emplace();
        for (const auto& [coluna, escrita] : EscritasDaMostra())
            if (ToText(escrita).empty() && vazias_.contains(QString::fromStdString(coluna).toUpper()))
                (*escolhidas_)[coluna] = {Campo(coluna.c_str()).OldValue(), escrita};
    }
    for (const auto& [coluna, escolhida] : *escolhidas_) {
        db::Field& f = Campo(coluna.c_str());
        if (db::SameValue(f.AsValue(), escolhida.escrita)) f.SetValue(escolhida.antes);
    }
    escolhidas_->clear();
}

// A new row's empty payee account from the supplier's register, each column on its own: one that fails leaves
// the others to run.
void TF_Titulo_Pagar_Detalhe_Modalidade::ContaDoFornecedor() {
    const db::Value fornecedor = CampoTitulo("CODIGO_FORNECEDOR").AsValue();
    const struct {
        const char* coluna;
        ProgramText doFornecedor;
    } colunas[] = {
        {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
        {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
        {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
        {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
    for (const auto& [coluna, doFornecedor] : colunas) {
        if (!Campo(coluna).IsNull()) continue;
        try {
            Campo(coluna).SetValue(BuscaValor("kavri_mat.fornecedor", doFornecedor, "codigo_fornecedor", "", fornecedor));
        } catch (const std::exception&) {
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SomenteLeitura() {
    // HabilitaControles has no memory: the states it replaces come back at the next show.
    for (QWidget* w : PageControl1->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const bool antes = e->isReadOnly();
            desfazer_.push_back([e, antes] { e->setReadOnly(antes); });
        } else {
            const bool antes = w->isEnabled() || !w->testAttribute(Qt::WA_ForceDisabled);
            if (w->testAttribute(Qt::WA_ForceDisabled)) continue;
            desfazer_.push_back([w, antes] { w->setEnabled(antes); });
        }
    }
    HabilitaControles(PageControl1, false);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                                      B_AtualizaCadForn, B_Leitor}) {
        desfazer_.push_back([w] { w->setEnabled(true); });
        w->setEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BloqueiaFavorecido() {
    for (QToolButton* b : {SpeedButton29, SpeedButton2, SpeedButton8, psqBancoBB1, psqBancoReal1, psqBancoUnb1,
                           psqBancoCtb1, psqBancoItau1, psqBancoSantander1, psqBancoBradesco}) {
        desfazer_.push_back([b, antes = b->isEnabled()] { b->setEnabled(antes); });
        b->setEnabled(false);
    }
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) {
        if (kColunasFavorecido.contains(e->DataLink()->DataField(), Qt::CaseInsensitive)) {
            desfazer_.push_back([e, antes = e->isReadOnly()] { e->setReadOnly(antes); });
            e->setReadOnly(true);
        }
        if (!e->isReadOnly()) continue;
        desfazer_.push_back([e, antes = e->palette()] { e->setPalette(antes); });
        QPalette p = e->palette();
        p.setColor(QPalette::Base, clBtnFace);
        e->setPalette(p);
    }
    for (ui::DBRadioGroup* g : findChildren<ui::DBRadioGroup*>())
        if (g->DataLink()->DataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0) {
            desfazer_.push_back([g, antes = g->isReadOnly()] { g->setReadOnly(antes); });
            g->setReadOnly(true);
        }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscondePaginas() {
    for (QWidget* pagina : ui::Paginas(PageControl1)) ui::MostraAba(PageControl1, pagina, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberta = MainTable && MainTable->Active();
    const std::int64_t banco = aberta ? Campo("CODIGO_BANCO_MODALIDADE").AsInteger() : 0;
    const char* mostrada = aberta ? tela::PaginaDoBanco(banco, leiaute_pagfor == QLatin1String("CNAB 240")) : nullptr;
    // The configuration runs once, at the end, with the page in place.
    {
        const tela::Enquanto mostra(mostrandoBanco_);
        for (const tela::PaginaDeBanco& p : tela::PaginasDeBanco()) {
            QWidget* pagina = Controle(QString::fromLatin1(p.pagina));
            const bool visivel = mostrada && std::string_view(p.pagina) == mostrada;
            ui::MostraAba(PageControl1, pagina, visivel);
            if (visivel) PageControl1->setCurrentWidget(pagina);
        }
    }
    paginaMostrada_ = {aberta ? Campo("CODIGO_BANCO_MODALIDADE").AsValue() : db::Value{}, leiaute_pagfor};
    V_ModalidadePagamento.clear();
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreConsultasBanco();
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasBanco() {
    const db::Value banco = Campo("CODIGO_BANCO_MODALIDADE").AsValue();
    for (db::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName("CODIGO_BANCO").SetValue(banco);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick() {
    if (Campo("MODALIDADE_PAGAMENTO").AsString() == "45") DBM_chave_pixExit();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    ConfereExercicio();
    FatiaCodigoPendente();
    if (Campo("CODIGO_BANCO_MODALIDADE").AsInteger() == 41) {
        const bool pix = Campo("MODALIDADE_PAGAMENTO").AsString() == "45";
        const auto recusa = [](const QString& texto) {
            ui::dialogs().message(ui::MessageKind::Information, texto, ui::MessageButtons::Ok, kOpcaoNaoDisponivel);
            ui::Abort();
        };
        if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && !pix) recusa(kSomentePix);
        if (pix) {
            const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
            if (tipo < 0) recusa(kTipoPixObrigatorio);
            if (tipo <= 3 && edt_Banrisul_chave_pix->toPlainText().trimmed().isEmpty()) recusa(kChavePixObrigatoria);
        }
    }
    const tela::Enquanto grava(gravando_);
    TF_DetailGrid2::Grava();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::SemValorProprio(const db::Field& f) const {
    return vazias_.contains(QString::fromStdString(f.FieldName()).toUpper());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick() {
    const bool pix = rgpBanrisulCamaraCompensacao->ItemIndex() == 2;
    if (rgpBanrisulCamaraCompensacao->isEnabled()) {
        pnlBanrisulPix->setEnabled(pix);
        ckb_Banrisul_tipo_chave_pix->setEnabled(pix);
        ckb_Banrisul_tipo_conta_pix->setEnabled(pix);
        HabilitaEdicaoCampo(edt_Banrisul_chave_pix, pix);
    }
    const bool transferenciaPix = Campo("MODALIDADE_PAGAMENTO").AsString() == "45";
    if (!transferenciaPix && Editando()) {
        Campo("CHAVE_PIX").Clear();
        Campo("TIPO_CHAVE").Clear();
    }
    if (pix && !transferenciaPix) {
        ui::dialogs().message(ui::MessageKind::Information, kSomentePix, ui::MessageButtons::Ok, kOpcaoNaoDisponivel);
        ui::Abort();
    }
}

}  // namespace kavri

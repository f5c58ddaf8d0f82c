// The title editor's controls: header, tabs, the "Documento" and cost tabs,
// and the controls of the other tabs that the show and close rules switch.
#include <QFormLayout>
#include <QTabBar>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "U_Titulo_Pagar_Detalhe.h"
#include "framework/Manipuladores.h"
#include "ui/CabeNaTela.h"

namespace kavri {
namespace {

template <class Controle>
Controle* novo(QWidget* pai, const char* nome) {
    auto* c = new Controle(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

template <class Controle>
Controle* ligado(QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo) {
    auto* c = novo<Controle>(pai, nome);
    c->SetDataSource(fonte);
    c->SetDataField(QString::fromLatin1(campo));
    return c;
}

// The name or description a lookup keeps beside its code: shown, never typed into.
ui::DBEdit* descricao(QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo, int largura = 260) {
    auto* e = ligado<ui::DBEdit>(pai, nome, fonte, campo);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(largura);
    return e;
}

// A caption inside a line, before the control it names.
QLabel* rotulo(QWidget* pai, const char* texto, QWidget* controle) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setBuddy(controle);
    return l;
}

QToolButton* busca(QWidget* pai, const char* nome) {
    auto* b = novo<QToolButton>(pai, nome);
    b->setText(QStringLiteral("..."));
    return b;
}

QToolButton* botao(QWidget* pai, const char* nome, const QString& legenda) {
    auto* b = novo<QToolButton>(pai, nome);
    b->setText(legenda);
    return b;
}

// A label, then the controls on one line.
void linha(QGridLayout* grade, int row, const QString& rotulo, std::initializer_list<QWidget*> controles,
           QLabel** label = nullptr) {
    auto* l = new QLabel(rotulo);
    if (label) *label = l;
    grade->addWidget(l, row, 0);
    auto* h = new QHBoxLayout;
    for (QWidget* c : controles) h->addWidget(c);
    h->addStretch();
    grade->addLayout(h, row, 1);
}

QWidget* aba(QTabWidget* abas, const char* nome, const QString& legenda) {
    auto* w = novo<QWidget>(abas, nome);
    abas->setTabToolTip(abas->addTab(w, legenda), legenda);  // the whole caption where the bar shortens it
    return w;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::MontaCabecalho() {
    Panel1 = novo<QFrame>(Panel_Client, "Panel1");
    auto* g = new QGridLayout(Panel1);
    DBEdit5 = ligado<ui::DBEdit>(Panel1, "DBEdit5", DS_TituloPagar, "SEQUENCIAL_TITULO_PAGAR");
    DBEdit5->setReadOnly(true);
    DBEdit20 = ligado<ui::DBEdit>(Panel1, "DBEdit20", DS_TituloPagar, "CODIGO_EMPRESA");
    b_Empresa = busca(Panel1, "b_Empresa");
    DBEdit13 = ligado<ui::DBEdit>(Panel1, "DBEdit13", DS_TituloPagar, "CODIGO_EMPRESA_LOCAL");
    B_Local = busca(Panel1, "B_Local");
    DBEdit15 = ligado<ui::DBEdit>(Panel1, "DBEdit15", DS_TituloPagar, "CODIGO_ESPECIE");
    DBEdit15->SetUpperCase(true);
    B_Especie = busca(Panel1, "B_Especie");
    DBEdit1 = ligado<ui::DBEdit>(Panel1, "DBEdit1", DS_TituloPagar, "NUMERO_TITULO");
    DBEdit2 = ligado<ui::DBEdit>(Panel1, "DBEdit2", DS_TituloPagar, "CODIGO_FORNECEDOR");
    b_Fornecedor = busca(Panel1, "b_Fornecedor");
    DBEdit18 = ligado<ui::DBEdit>(Panel1, "DBEdit18", DS_TituloPagar, "ID_CONTRATO");
    B_Contrato = busca(Panel1, "B_Contrato");
    dbdtDocumento = ligado<ui::DBEdit>(Panel1, "dbdtDocumento", DS_TituloPagar, "DOCUMENTO");
    b_Matricula = busca(Panel1, "b_Matricula");
    RG_Origem = ligado<ui::DBRadioGroup>(Panel1, "RG_Origem", DS_TituloPagar, "ORIGEM");
    RG_Origem->setTitle(QStringLiteral("Origem"));

    edtRazaoSocialEmpresa = descricao(Panel1, "edtRazaoSocialEmpresa", DS_TituloPagar, "RAZAO_SOCIAL_EMPRESA");
    edtRazaoSocialLocal = descricao(Panel1, "edtRazaoSocialLocal", DS_TituloPagar, "RAZAO_SOCIAL_LOCAL");
    edtDescricaoEspecie = descricao(Panel1, "edtDescricaoEspecie", DS_TituloPagar, "DESCRICAO_ESPECIE_TITULO");
    edtRazaoSocialFornecedor =
        descricao(Panel1, "edtRazaoSocialFornecedor", DS_TituloPagar, "RAZAO_SOCIAL_FORNECEDOR");
    edtCnpjFornecedor = descricao(Panel1, "edtCnpjFornecedor", DS_TituloPagar, "CGC_FORNECEDOR", 140);
    auto* cnpj = new QLabel(QStringLiteral("CNPJ"), Panel1);
    cnpj->setBuddy(edtCnpjFornecedor);

    linha(g, 0, QStringLiteral("Chave"), {DBEdit5});
    linha(g, 1, QStringLiteral("Empresa"), {DBEdit20, b_Empresa, edtRazaoSocialEmpresa});
    linha(g, 2, QStringLiteral("Local"), {DBEdit13, B_Local, edtRazaoSocialLocal});
    linha(g, 3, QStringLiteral("Espécie"), {DBEdit15, B_Especie, edtDescricaoEspecie});
    linha(g, 4, QStringLiteral("Número"), {DBEdit1});
    linha(g, 5, QStringLiteral("Fornecedor"), {DBEdit2, b_Fornecedor, edtRazaoSocialFornecedor, cnpj, edtCnpjFornecedor});
    linha(g, 6, QStringLiteral("Contrato"), {DBEdit18, B_Contrato}, &Label40);
    linha(g, 7, QStringLiteral("Documento"), {dbdtDocumento, b_Matricula}, &lblDocumento);
    Label32 = novo<QLabel>(Panel1, "Label32");
    Label32->setText(QStringLiteral("Emissão"));
    g->addWidget(Label32, 8, 0);
    g->addWidget(RG_Origem, 0, 2, 9, 1);
}

void TF_Titulo_Pagar_Detalhe::MontaDocumento() {
    auto* g = new QGridLayout(TabSheet1);
    DBDateEdit1 = ligado<ui::DBDateEdit>(TabSheet1, "DBDateEdit1", DS_TituloPagar, "DATA_EMISSAO");
    DBDateEdit2 = ligado<ui::DBDateEdit>(TabSheet1, "DBDateEdit2", DS_TituloPagar, "DATA_VENCIMENTO_ORIGINAL");
    DBDateEdit3 = ligado<ui::DBDateEdit>(TabSheet1, "DBDateEdit3", DS_TituloPagar, "DATA_VENCIMENTO");
    DBEdit4 = ligado<ui::DBEdit>(TabSheet1, "DBEdit4", DS_TituloPagar, "CODIGO_INDICE");
    b_indice = busca(TabSheet1, "b_indice");
    DBEdit7 = ligado<ui::DBEdit>(TabSheet1, "DBEdit7", DS_TituloPagar, "VALOR");
    DBEdit8 = ligado<ui::DBEdit>(TabSheet1, "DBEdit8", DS_TituloPagar, "MULTA");
    dbMultaPerc = ligado<ui::DBEdit>(TabSheet1, "dbMultaPerc", DS_TituloPagar, "JUROS_MULTA");
    DBEdit9 = ligado<ui::DBEdit>(TabSheet1, "DBEdit9", DS_TituloPagar, "MORA_DIARIA");
    dbMoraPerc = ligado<ui::DBEdit>(TabSheet1, "dbMoraPerc", DS_TituloPagar, "JUROS_MORA");
    DBEdit12 = ligado<ui::DBEdit>(TabSheet1, "DBEdit12", DS_TituloPagar, "VALOR_JUROS");
    DBEdit14 = ligado<ui::DBEdit>(TabSheet1, "DBEdit14", DS_TituloPagar, "DESPESAS");
    DBEdit10 = ligado<ui::DBEdit>(TabSheet1, "DBEdit10", DS_TituloPagar, "CODIGO_BANCO");
    b_Banco = busca(TabSheet1, "b_Banco");
    DBEdit11 = ligado<ui::DBEdit>(TabSheet1, "DBEdit11", DS_TituloPagar, "NUMERO_TITULO_BANCO");
    AdrockDBCalcEdit4 = ligado<ui::DBCalcEdit>(TabSheet1, "AdrockDBCalcEdit4", DS_TituloPagar, "DESCONTO");
    DBComboBox1 = ligado<ui::DBComboBox>(TabSheet1, "DBComboBox1", DS_TituloPagar, "DESC_TIPO_DESCONTO");
    DBComboBox1->addItems({QStringLiteral("%"), QStringLiteral("$")});
    // Made in the order of the lines, which is the order Tab takes them: a discount's exit hands the focus on to
    // its type, date or the daily discount, the fields that follow it.
    DBDateEdit4 = ligado<ui::DBDateEdit>(TabSheet1, "DBDateEdit4", DS_TituloPagar, "DATA_DESCONTO");
    DBEdit16 = ligado<ui::DBEdit>(TabSheet1, "DBEdit16", DS_TituloPagar, "DESCONTO_DIARIO");
    dbEdtTaxaBoleto = ligado<ui::DBEdit>(TabSheet1, "dbEdtTaxaBoleto", DS_TituloPagar, "TAXA_BOLETO");
    Label45 = novo<QLabel>(TabSheet1, "Label45");
    Label45->setText(QStringLiteral("Cotação Dia"));
    DBText28 = ligado<ui::DBText>(TabSheet1, "DBText28", DS_TituloPagar, "COTACAO_DIA");

    linha(g, 0, QStringLiteral("Emissão"), {DBDateEdit1}, &Label6);
    linha(g, 1, QStringLiteral("Vencimento Original"), {DBDateEdit2});
    linha(g, 2, QStringLiteral("Vencimento"), {DBDateEdit3});
    edtDescricaoIndice = descricao(TabSheet1, "edtDescricaoIndice", DS_TituloPagar, "DESCRICAO_INDICE", 120);
    edtNomeBanco = descricao(TabSheet1, "edtNomeBanco", DS_TituloPagar, "NOME_BANCO", 180);
    linha(g, 3, QStringLiteral("Moeda"), {DBEdit4, b_indice, edtDescricaoIndice, Label45, DBText28});
    linha(g, 4, QStringLiteral("Valor"), {DBEdit7});
    linha(g, 5, QStringLiteral("Multa"), {DBEdit8, rotulo(TabSheet1, "%", dbMultaPerc), dbMultaPerc});
    linha(g, 6, QStringLiteral("Mora Diária"), {DBEdit9, rotulo(TabSheet1, "%", dbMoraPerc), dbMoraPerc});
    linha(g, 7, QStringLiteral("Valor Juros"), {DBEdit12});
    linha(g, 8, QStringLiteral("Despesas"), {DBEdit14});
    linha(g, 9, QStringLiteral("Banco Portador"), {DBEdit10, b_Banco, edtNomeBanco, DBEdit11});
    linha(g, 10, QStringLiteral("Desconto"),
          {AdrockDBCalcEdit4, DBComboBox1, rotulo(TabSheet1, "Até", DBDateEdit4), DBDateEdit4});
    linha(g, 11, QStringLiteral("Desconto Diário"), {DBEdit16});
    linha(g, 12, QStringLiteral("Taxa de Boleto"), {dbEdtTaxaBoleto});

    pnlFechamentoCambio = novo<QGroupBox>(TabSheet1, "pnlFechamentoCambio");
    pnlFechamentoCambio->setTitle(QStringLiteral("Fechamento Câmbio"));
    auto* cambio = new QHBoxLayout(pnlFechamentoCambio);
    DBDateEdit5 = ligado<ui::DBDateEdit>(pnlFechamentoCambio, "DBDateEdit5", DS_TituloPagar, "DATA_FECHAMENTO_CAMBIO");
    DBEdit3 = ligado<ui::DBEdit>(pnlFechamentoCambio, "DBEdit3", DS_TituloPagar, "VALOR_FECHAMENTO_CAMBIO");
    cambio->addWidget(DBDateEdit5);
    cambio->addWidget(DBEdit3);
    pnlOrdemVenda = novo<QGroupBox>(TabSheet1, "pnlOrdemVenda");
    pnlOrdemVenda->setTitle(QStringLiteral("Ordem de Venda"));
    auto* ordem = new QHBoxLayout(pnlOrdemVenda);
    lblOrdemVenda = novo<QLabel>(pnlOrdemVenda, "lblOrdemVenda");
    lblOrdemVenda->setText(QStringLiteral("Ordem de Venda"));
    edtOrdemExp = ligado<ui::DBEdit>(pnlOrdemVenda, "edtOrdemExp", DS_TituloPagar, "ID_ORDEM_VENDA");
    ordem->addWidget(lblOrdemVenda);
    ordem->addWidget(edtOrdemExp);
    MontaUsuarios();

    pgcObservacao = novo<QTabWidget>(TabSheet1, "pgcObservacao");
    edmObservacao = ligado<ui::DBMemo>(pgcObservacao, "edmObservacao", DS_TituloPagar, "OBSERVACAO");
    edmObservacaoPagEletronico =
        ligado<ui::DBMemo>(pgcObservacao, "edmObservacaoPagEletronico", DS_TituloPagar, "OBSERVACAO_PAGFOR");
    pgcObservacao->addTab(edmObservacao, QStringLiteral("Observação"));
    pgcObservacao->addTab(edmObservacaoPagEletronico, QStringLiteral("Observação Pagamento Eletrônico"));
    // Beside the fields, in the order the focus takes them: the exchange closing and the sales order, the
    // observations and the users. The observations give up their height to the panels, so that the page is no
    // taller than its fields on a laptop's screen.
    auto* lado = new QVBoxLayout;
    lado->addWidget(pnlFechamentoCambio);
    lado->addWidget(pnlOrdemVenda);
    lado->addWidget(pgcObservacao, 1);
    lado->addWidget(pnlUsuarios);
    g->addLayout(lado, 0, 2, 14, 1);
    g->setRowStretch(13, 1);  // the fields keep together at the top
    // The observations take the spare width, never less than both their captions.
    g->setColumnStretch(2, 1);
    pgcObservacao->setMinimumWidth(pgcObservacao->tabBar()->sizeHint().width() + 8);
}

// Who created, visaed and approved the title, and when.
void TF_Titulo_Pagar_Detalhe::MontaUsuarios() {
    pnlUsuarios = novo<QGroupBox>(TabSheet1, "pnlUsuarios");
    pnlUsuarios->setTitle(QStringLiteral("Usuários"));
    auto* g = new QGridLayout(pnlUsuarios);
    const struct {
        const char* rotulo;
        const char* usuario;
        const char* data;
    } linhas[] = {{"Criação", "USUARIO_CRIACAO", "DATA_CRIACAO"},
                  {"Visto", "USUARIO_VISTO", "DATA_VISTO"},
                  {"Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO"}};
    // Under the observations, the users and dates share their width; on a narrow screen the panel asks no more
    // room than the observations' captions.
    constexpr int largura = 110;
    int row = 0;
    for (const auto& l : linhas) {
        g->addWidget(new QLabel(QString::fromUtf8(l.rotulo), pnlUsuarios), row, 0);
        g->addWidget(descricao(pnlUsuarios, l.usuario, DS_TituloPagar, l.usuario, largura), row, 1);
        g->addWidget(descricao(pnlUsuarios, l.data, DS_TituloPagar, l.data, largura), row, 2);
        ++row;
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
}

void TF_Titulo_Pagar_Detalhe::MontaCusto() {
    auto* v = new QVBoxLayout(TabSheet2);
    Panel12 = novo<QFrame>(TabSheet2, "Panel12");
    new QHBoxLayout(Panel12);
    Panel12->layout()->addWidget(new QLabel(QStringLiteral("Tabela"), Panel12));
    v->addWidget(Panel12);
    DBGrid2 = novo<ui::DBGrid>(TabSheet2, "DBGrid2");
    DBGrid2->SetDataSource(DS_Custo_Titulo_Pagar);
    DBGrid2->setReadOnly(true);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->Model()->addColumn(ui::ColumnOf(QStringLiteral("VALOR"), QStringLiteral("Valor")));
    DBGrid2->Model()->addColumn(ui::ColumnOf(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo")));
    DBGrid2->Model()->addColumn(ui::ColumnOf(QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Empenho")));
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid2->addActions({Adiciona1, Modifica1, Exclui1});
    PoeGradeSobreBotoes(v, DBGrid2);

    auto* botoes = new QHBoxLayout;
    b_adiciona = botao(TabSheet2, "b_adiciona", QStringLiteral("A&diciona"));
    b_modifica = botao(TabSheet2, "b_modifica", QStringLiteral("M&odifica"));
    b_exclui = botao(TabSheet2, "b_exclui", QStringLiteral("E&xclui"));
    for (QToolButton* b : {b_adiciona, b_modifica, b_exclui}) botoes->addWidget(b);
    botoes->addStretch();
    v->addLayout(botoes);

    auto* figuras = new QHBoxLayout;
    DBTextValorTitulo = ligado<ui::DBText>(TabSheet2, "DBTextValorTitulo", DS_TituloPagar, "VALOR");
    DBTextDistribuido = ligado<ui::DBText>(TabSheet2, "DBTextDistribuido", DS_Total_Custo, "VALOR_DISTRIBUIDO");
    DBTextADistribuir = ligado<ui::DBText>(TabSheet2, "DBTextADistribuir", DS_Total_Custo, "A_DISTRIBUIR");
    for (auto [rotulo, texto] : {std::pair{"Valor Título", DBTextValorTitulo},
                                 {"Distribuído", DBTextDistribuido},
                                 {"A Distribuir", DBTextADistribuir}}) {
        figuras->addWidget(new QLabel(QString::fromUtf8(rotulo), TabSheet2));
        figuras->addWidget(texto);
    }
    figuras->addStretch();
    v->addLayout(figuras);
}

void TF_Titulo_Pagar_Detalhe::MontaAbas() {
    PageControl1 = novo<QTabWidget>(Panel_Client, "PageControl1");
    // On a screen too narrow for the whole bar the tabs share it, each still in reach of the mouse.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideRight);
    TabSheet1 = aba(PageControl1, "TabSheet1", QStringLiteral("Documento"));
    TabSheet2 = aba(PageControl1, "TabSheet2", QStringLiteral("Distribuição Financeira"));
    tbFavorecido = aba(PageControl1, "tbFavorecido", QStringLiteral("Favorecido"));
    TabSheet4 = aba(PageControl1, "TabSheet4", QStringLiteral("Modalidade Pagamento"));
    TabSheet3 = aba(PageControl1, "TabSheet3", QStringLiteral("Histórico Pagamento"));
    TabSheet5 = aba(PageControl1, "TabSheet5", QStringLiteral("Ocorrências"));
    tabAnexos = aba(PageControl1, "tabAnexos", QStringLiteral("Anexos"));
    TabSheet6 = aba(PageControl1, "TabSheet6", QStringLiteral("Nota Entrada"));
    TabSheet7 = aba(PageControl1, "TabSheet7", QStringLiteral("Histórico Cancelamento PagFor"));
    tbs_Conversao = aba(PageControl1, "tbs_Conversao", QStringLiteral("Conversão"));
    tabTitulosAdiantamento = aba(PageControl1, "tabTitulosAdiantamento", QStringLiteral("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa =
        aba(PageControl1, "tbHistoricoCancelamentoBaixa", QStringLiteral("Hist. Cancelamento Baixa"));
    tbsHistoricoAprovacao = aba(PageControl1, "tbsHistoricoAprovacao", QStringLiteral("Histórico Aprovação"));

    MontaDocumento();
    MontaCusto();

    auto* favorecido = new QFormLayout(tbFavorecido);
    lblCNPJ = novo<QLabel>(tbFavorecido, "lblCNPJ");
    lblCNPJ->setText(QStringLiteral("CNPJ"));
    CGC_FAVORECIDO = ligado<ui::DBEdit>(tbFavorecido, "CGC_FAVORECIDO", DS_TituloPagar, "CGC_FAVORECIDO");
    favorecido->addRow(lblCNPJ, CGC_FAVORECIDO);

    auto* pagamentos = new QVBoxLayout(TabSheet3);
    auto* historico = new QHBoxLayout;
    pagamentos->addLayout(historico);
    for (auto [painel, nome] : {std::pair{&pLegenda, "pLegenda"}, {&pMoedaNacional, "pMoedaNacional"},
                                {&pCotacao, "pCotacao"}, {&pMoedaEstrangeira, "pMoedaEstrangeira"}}) {
        *painel = novo<QFrame>(TabSheet3, nome);
        historico->addWidget(*painel);
    }
    lbMoedaEstrangeira = novo<QLabel>(pMoedaEstrangeira, "lbMoedaEstrangeira");
    lbMoedaEstrangeira->setText(QStringLiteral("U$"));

    auto* ocorrencias = new QHBoxLayout(TabSheet5);
    b_add_ocorrencia = botao(TabSheet5, "b_add_ocorrencia", QStringLiteral("Adiciona"));
    b_del_ocorrencia = botao(TabSheet5, "b_del_ocorrencia", QStringLiteral("Exclui"));
    ocorrencias->addWidget(b_add_ocorrencia);
    ocorrencias->addWidget(b_del_ocorrencia);
    ocorrencias->addStretch();

    auto* anexos = new QVBoxLayout(tabAnexos);
    cxGridAnexos = novo<ui::DBGrid>(tabAnexos, "cxGridAnexos");
    PoeGradeSobreBotoes(anexos, cxGridAnexos);

    auto* nota = new QVBoxLayout(TabSheet6);
    p_Total = novo<QFrame>(TabSheet6, "p_Total");
    GroupBoxNotaEntrada = novo<QGroupBox>(TabSheet6, "GroupBoxNotaEntrada");
    GroupBoxNotaEntrada->setTitle(QStringLiteral("Nota Entrada"));
    GroupBoxTipoBaixa = novo<QGroupBox>(TabSheet6, "GroupBoxTipoBaixa");
    GroupBoxTipoBaixa->setTitle(QStringLiteral("Tipo Baixa"));
    nota->addWidget(p_Total);
    nota->addWidget(GroupBoxNotaEntrada);
    nota->addWidget(GroupBoxTipoBaixa);
}

void TF_Titulo_Pagar_Detalhe::PoeGradeSobreBotoes(QVBoxLayout* pagina, ui::DBGrid* grade) {
    constexpr int linhas = 3;
    grade->setMinimumHeight(grade->horizontalHeader()->sizeHint().height() +
                            linhas * grade->verticalHeader()->defaultSectionSize() +
                            grade->horizontalScrollBar()->sizeHint().height() + 2 * grade->frameWidth());
    pagina->addWidget(grade, 1);
}

void TF_Titulo_Pagar_Detalhe::LigaComandosDaGrade(ui::DBGrid* grade, std::initializer_list<ComandoDaGrade> comandos) {
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const ComandoDaGrade& c : comandos) {
        auto* a = new QAction(c.legenda, grade);
        a->setObjectName(QString::fromLatin1(c.nome));
        a->setShortcut(c.atalho);
        a->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(a);
        *c.entrada = a;
        Liga(c.botao, this, c.handler);
        Liga(a, this, c.handler);
    }
}

void TF_Titulo_Pagar_Detalhe::MontaTela() {
    setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
    ToolButton1 = AdicionaBotao(QStringLiteral("ToolButton1"), QString(), QString());
    ToolButton1->setEnabled(false);
    ToolButton1->resize(8, ToolButton1->height());
    b_parcela = AdicionaBotao(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"), QString());
    b_parcela->resize(100, b_parcela->height());
    for (QToolButton* b : {B_Novo, B_Grava, B_Sair, ToolButton1, b_parcela}) posicoesBarra_.push_back(b->x());

    MontaCabecalho();
    MontaAbas();
    auto* v = new QVBoxLayout(Panel_Client);
    v->addWidget(Panel1);
    v->addWidget(PageControl1, 1);
    ui::RolaConteudo(Panel_Client);
}

}  // namespace kavri

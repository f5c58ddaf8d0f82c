#include "ModalidadeFolha.h"

#include <QStyle>

#include "CodigoBarras.h"

namespace kavri {

QWidget* Aba(QTabWidget* tabs, const QString& nome, const QString& legenda) {
    auto* w = new QWidget(tabs);
    w->setObjectName(nome);
    tabs->addTab(w, legenda);
    return w;
}

Folha::Folha(QWidget* folha, ui::DataSource* dados)
    : folha_(folha), dados_(dados), colunas_(qobject_cast<QVBoxLayout*>(folha->layout())) {
    // A sheet built before goes on below its rows.
    if (colunas_) return;
    colunas_ = new QVBoxLayout(folha);
    colunas_->setContentsMargins(6, 6, 6, 6);
    colunas_->setSpacing(4);
    colunas_->addStretch(1);
}

void Folha::Linha() {
    linha_ = new QHBoxLayout;
    linha_->setSpacing(4);
    linha_->addStretch(1);
    colunas_->insertLayout(colunas_->count() - 1, linha_);
}

template <class T>
T* Folha::Poe(T* controle, const QString& nome) {
    if (!linha_) Linha();
    controle->setObjectName(nome);
    linha_->insertWidget(linha_->count() - 1, controle);
    return controle;
}

QLabel* Folha::Rotulo(const QString& nome, const QString& texto) { return Poe(new QLabel(texto, folha_), nome); }

ui::DBEdit* Folha::Edit(const QString& nome, const QString& rotulo, const char* campo, int largura) {
    if (!rotulo.isEmpty()) Rotulo(QString(), rotulo);
    auto* e = Poe(new ui::DBEdit(folha_), nome);
    e->setFixedWidth(largura);
    e->SetDataSource(dados_);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

ui::DBText* Folha::Texto(const QString& nome, const char* campo) {
    auto* t = Poe(new ui::DBText(folha_), nome);
    t->setMinimumWidth(180);
    t->SetDataSource(dados_);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

QToolButton* Folha::Botao(const QString& nome, const QString& dica) {
    auto* b = Poe(new QToolButton(folha_), nome);
    b->setToolTip(dica);
    b->setText(QStringLiteral("..."));
    return b;
}

ui::DBEdit* Folha::Livre(const QString& nome, const QString& rotulo) {
    Rotulo(QString(), rotulo);
    // Unbound: a plain edit with its exit event.
    auto* e = Poe(new ui::DBEdit(folha_), nome);
    e->setMinimumWidth(LarguraDigitos(e, kTamanhoLinhaDigitavel));
    return e;
}

int LarguraDigitos(const QLineEdit* edit, int digitos) {
    // The frame, Qt's inner margin of two pixels on each side and the cursor.
    const int borda = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    return edit->fontMetrics().horizontalAdvance(QString(digitos, u'0')) + 2 * (borda + 2) + 4;
}

ui::DBMemo* Folha::Memo(const QString& nome, const QString& rotulo, const char* campo) {
    Rotulo(QString(), rotulo);
    auto* m = Poe(new ui::DBMemo(folha_), nome);
    m->setFixedSize(320, 48);
    m->SetDataSource(dados_);
    m->SetDataField(QString::fromLatin1(campo));
    return m;
}

namespace {
// A long group stands in columns of this many options at most, so that its sheet fits a laptop's screen.
constexpr int kOpcoesPorColuna = 6;
}  // namespace

ui::DBRadioGroup* Folha::Grupo(const QString& nome, const QString& legenda, const char* campo, const QStringList& itens,
                               const QStringList& valores) {
    auto* g = Poe(new ui::DBRadioGroup(folha_), nome);
    g->setTitle(legenda);
    g->Values = valores;
    g->SetItems(itens);
    g->SetColumns((static_cast<int>(itens.size()) + kOpcoesPorColuna - 1) / kOpcoesPorColuna);
    if (dados_) g->SetDataSource(dados_);
    g->SetDataField(QString::fromLatin1(campo));
    return g;
}

ui::RadioGroup* Folha::Escolha(const QString& nome, const QString& legenda, const QStringList& itens) {
    auto* g = Poe(new ui::RadioGroup(folha_), nome);
    g->setTitle(legenda);
    g->SetItems(itens);
    return g;
}

ui::DBLookupComboBox* Folha::Lista(const QString& nome, const QString& rotulo, const char* campo, ui::DataSource* lista,
                                   const char* chave, const char* mostra) {
    Rotulo(QString(), rotulo);
    auto* c = Poe(new ui::DBLookupComboBox(folha_), nome);
    c->setMinimumWidth(240);
    c->KeyField = QString::fromLatin1(chave);
    c->ListField = QString::fromLatin1(mostra);
    c->SetListSource(lista);
    c->SetDataSource(dados_);
    c->SetDataField(QString::fromLatin1(campo));
    return c;
}

QFrame* Folha::Painel(const QString& nome) {
    Linha();
    auto* p = Poe(new QFrame(folha_), nome);
    p->setFrameShape(QFrame::StyledPanel);
    Linha();
    return p;
}

QTabWidget* Folha::Abas(const QString& nome) {
    Linha();
    auto* t = Poe(new QTabWidget(folha_), nome);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Linha();
    return t;
}

}  // namespace kavri

namespace kavri {

void Reorganiza(QWidget* controle) {
    if (QLayout* linhas = controle->parentWidget() ? controle->parentWidget()->layout() : nullptr) {
        linhas->invalidate();
        linhas->activate();
    }
}

void Legenda(QLabel* rotulo, const QString& texto) {
    rotulo->setText(texto);
    Reorganiza(rotulo);
}

void Visivel(QWidget* controle, bool sim) {
    if (controle->isHidden() != sim) return;
    controle->setVisible(sim);
    Reorganiza(controle);
}

ui::DBRadioGroup* TipoPessoa(Folha& f, const QString& nome) {
    return f.Grupo(nome, QStringLiteral("Tipo Pessoa"), "TIPO_PESSOA_FAVORECIDO",
                   {QStringLiteral("Física"), QStringLiteral("Jurídica")}, {QStringLiteral("F"), QStringLiteral("J")});
}

ui::DBEdit* Favorecido(Folha& f, const QString& nome, const QString& sufixo) {
    f.Linha();
    ui::DBEdit* razao = f.Edit(nome, QStringLiteral("Favorecido"), "RAZAO_SOCIAL_FAVORECIDO", 260);
    f.Edit(QStringLiteral("dbeCnpjCpfFavorecido") + sufixo, QStringLiteral("CNPJ/CPF"), "CNPJ_CPF_FAVORECIDO", 130);
    return razao;
}

void BancoCredito(Folha& f, Nomeado<ui::DBEdit> banco, Nomeado<QToolButton> pesquisa, const QString& nome) {
    f.Linha();
    banco.controle = f.Edit(banco.nome, QStringLiteral("Banco"), "CODIGO_BANCO_FORNECEDOR", 50);
    pesquisa.controle = f.Botao(pesquisa.nome, kDicaPesquisaBanco);
    f.Texto(nome, "BANCO_CREDITO");
}

void Conta(Folha& f, Nomeado<ui::DBEdit> banco, Nomeado<QToolButton> pesquisa, const QString& sufixo) {
    BancoCredito(f, banco, pesquisa, QStringLiteral("dbtBancoCredito") + sufixo);
    f.Linha();
    f.Edit(QStringLiteral("dbeAgencia") + sufixo, QStringLiteral("Agência"), "CODIGO_AGENCIA_FORNECEDOR", 60);
    f.Edit(QStringLiteral("dbeDigitoAgencia") + sufixo, QStringLiteral("Dígito"), "DIGITO_AGENCIA_FORNECEDOR", 25);
    f.Edit(QStringLiteral("dbeConta") + sufixo, QStringLiteral("Conta Corrente"), "CONTA_CORRENTE_FORNECEDOR", 110);
    f.Edit(QStringLiteral("dbeDigitoConta") + sufixo, QStringLiteral("Dígito"), "DIGITO_CONTA_FORNECEDOR", 25);
}

void Boleto(Folha& f, Nomeado<ui::DBEdit> banco, Nomeado<QToolButton> pesquisa, Nomeado<QLabel> nome,
            Nomeado<ui::DBEdit> tipo, Nomeado<QToolButton> cadastra) {
    f.Linha();
    banco.controle = f.Edit(banco.nome, QStringLiteral("Banco"), "CODIGO_BANCO_FORNECEDOR", 50);
    pesquisa.controle = f.Botao(pesquisa.nome, kDicaPesquisaBanco);
    nome.controle = f.Rotulo(nome.nome, QString());
    nome.controle->setMinimumWidth(180);
    cadastra.controle = f.Botao(cadastra.nome, kDicaCadastrarBancos);
    f.Linha();
    tipo.controle = f.Edit(tipo.nome, QStringLiteral("Tipo Cód. Barra"), "ID_TIPO_CODBAR", 50);
}

ui::DBRadioGroup* CamaraDocTed(Folha& f, const QString& nome) {
    f.Linha();
    return f.Grupo(nome, QStringLiteral("Câmara de Compensação"), "CODIGO_COMPENSACAO",
                   {QStringLiteral("DOC"), QStringLiteral("TED")}, {QStringLiteral("700"), QStringLiteral("018")});
}

void DocumentoSafra(Folha& f, Nomeado<ui::DBRadioGroup> tipo, Nomeado<ui::DBRadioGroup> ocorrencia) {
    f.Linha();
    tipo.controle = f.Grupo(tipo.nome, QStringLiteral("Tipo de Documento"), "TIPO_DOCUMENTO", {QStringLiteral("Outros")},
                            {QStringLiteral("OUT")});
    ocorrencia.controle = f.Grupo(ocorrencia.nome, QStringLiteral("Código de Ocorrência"), "INDICATIVO_FORMA_PAGAMENTO",
                                  {QStringLiteral("Inclusão")}, {QStringLiteral("01")});
}

ui::RadioGroup* TipoLayout(Folha& f, const QString& nome) {
    ui::RadioGroup* g = f.Escolha(nome, QStringLiteral(" Tipo Lay-Out "),
                                  {QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
    // On the bar code from the start: the first show's reset then runs no click step.
    g->SetItemIndex(0);
    return g;
}

void CodigoBarras(Folha& f, Nomeado<ui::RadioGroup> layout, Nomeado<ui::DBEdit> codigo) {
    f.Linha();
    layout.controle = TipoLayout(f, layout.nome);
    codigo.controle = f.Livre(codigo.nome, QStringLiteral("Código de Barras"));
}

ui::DBLookupComboBox* FormaLancamento(Folha& f, const QString& nome, ui::DataSource* tipos) {
    f.Linha();
    return f.Lista(nome, QStringLiteral("Forma de Lançamento"), "MODALIDADE_PAGAMENTO", tipos, "MODALIDADE_PAGAMENTO",
                   "DESCRICAO_MODALIDADE");
}

void Pix(Folha& f, Nomeado<ui::DBRadioGroup> tipo, Nomeado<ui::DBRadioGroup> conta, Nomeado<ui::DBMemo> chave,
         bool dadosBancarios) {
    QStringList tipos{QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                      QStringLiteral("Chave Aleatória")};
    QStringList valores{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")};
    if (dadosBancarios) {
        tipos << QStringLiteral("Dados Bancários");
        valores << QStringLiteral("05");
    }
    f.Linha();
    tipo.controle = f.Grupo(tipo.nome, QStringLiteral("Tipo Chave"), "TIPO_CHAVE", tipos, valores);
    conta.controle = f.Grupo(conta.nome, QStringLiteral("Tipo Conta"), "TIPO_CONTA",
                      {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Pagamento"), QStringLiteral("Conta Poupança")},
                      {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
    f.Linha();
    chave.controle = f.Memo(chave.nome, QStringLiteral("Chave Pix"), "CHAVE_PIX");
}

ui::DBMemo* QRCode(Folha& f, const QString& nome) { return f.Memo(nome, QStringLiteral("Pix QRCode"), "PIX_QRCODE"); }

ui::DBRadioGroup* TipoPagamentoPix(Folha& f, const QString& nome) {
    f.Linha();
    return f.Grupo(nome, QStringLiteral("Tipo do Serviço / Tipo do Pagamento"), "FINALIDADE_DOC",
                   {QStringLiteral(" Crédito em Conta"), QStringLiteral("Pagamento de Aluguel/Condomínio"),
                    QStringLiteral("Pagamento de Duplicata/Títulos"), QStringLiteral("Pagamento de Dividendos"),
                    QStringLiteral("Pagamento de Mensalidade Escolar"), QStringLiteral("Pagamento de Salários"),
                    QStringLiteral("Pagamento a Fornecedores"),
                    QStringLiteral("Operações de Câmbios/Fundos/Bolsa de Valores"),
                    QStringLiteral("Repasse de Arrecadação/Pagamento de Tributos"),
                    QStringLiteral("Transferência Internacional em Real"), QStringLiteral("DOC para Poupança"),
                    QStringLiteral("DOC para Depósito Judicial"), QStringLiteral("Outros"),
                    QStringLiteral("Pagamento de bolsa auxílio"), QStringLiteral("Remuneração à cooperado"),
                    QStringLiteral("Pagamento de honorários"),
                    QStringLiteral("Pagamento de prebenda (Remuneração a padres e sacerdotes)")},
                   {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18",
                    "19"});
}

}  // namespace kavri

#include "U_BancoDetalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ContaBanco.h"
#include "ControlesBanco.h"
#include "U_BancoConfigBoleto.h"
#include "U_BancoCopiaConfigBoleto.h"
#include "U_BancoDetalheCheque.h"
#include "U_BancoNomeProcedureBoleto.h"
#include "framework/Manipuladores.h"
#include "framework/U_PesquisaGlobal5.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

// The accounts at the agencies of the bank in the "Banco" box; none while it is empty.
constexpr const char* kSqlContas = R"(SELECT c.nome AS "Conta Corrente", c.numero_conta AS "Número Conta"
  FROM kavri_fin.conta_corrente c
  JOIN kavri_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE a.codigo_banco = :codigo_banco::integer)";

constexpr const char* kSqlConfigBoleto = R"(SELECT sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao,
       tamanho, descricao, tipo, id_tipo_codbar
  FROM kavri_fin.v_config_boleto
 WHERE codigo_banco = :codigo_banco::integer
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY tipo, ordem)";

constexpr const char* kSqlInsereConfig = R"(INSERT INTO kavri_fin.config_boleto
  (sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo)
VALUES (:sequencial_config_boleto, :ordem, :codigo_banco, :nome_campo, :posicao, :tamanho, :descricao, :tipo))";

constexpr const char* kSqlAlteraConfig = R"(UPDATE kavri_fin.config_boleto
   SET sequencial_config_boleto = :sequencial_config_boleto, ordem = :ordem, codigo_banco = :codigo_banco,
       nome_campo = :nome_campo, posicao = :posicao, tamanho = :tamanho, descricao = :descricao, tipo = :tipo
 WHERE sequencial_config_boleto = :OLD_sequencial_config_boleto)";

constexpr const char* kSqlExcluiConfig =
    "DELETE FROM kavri_fin.config_boleto WHERE sequencial_config_boleto = :OLD_sequencial_config_boleto";

// Over every bank and type.
constexpr const char* kSqlProximaOrdem = "SELECT coalesce(max(ordem) + 1, 0) AS ordem FROM kavri_fin.config_boleto";

bool editando(const db::Query& q) {
    return q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert;
}

QToolButton* Botao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    b->setToolTip(dica);
    b->setMinimumWidth(90);
    return b;
}

}  // namespace

TF_BancoDetalhe::TF_BancoDetalhe(QWidget* parent, db::Query& banco, ui::DataSource* DS_Banco)
    : TF_DetailGrid5(parent), banco_(banco), dsBanco_(DS_Banco) {
    setObjectName(QStringLiteral("F_BancoDetalhe"));
    setWindowTitle(QStringLiteral("Banco Detalhe"));
    resize(780, 480);

    Q_ConfigBoleto.Name = "Q_ConfigBoleto";
    Q_ConfigBoleto.SQL().SetText(kSqlConfigBoleto);
    Q_ConfigBoleto.SetCachedUpdates(true);
    Q_ConfigBoleto.SetUpdateObject(&Upd_ConfigBoleto);
    Upd_ConfigBoleto.InsertSQL().SetText(kSqlInsereConfig);
    Upd_ConfigBoleto.ModifySQL().SetText(kSqlAlteraConfig);
    Upd_ConfigBoleto.DeleteSQL().SetText(kSqlExcluiConfig);
    Q_ConfigBoleto.AfterInsert = [this](db::Query& q) { Q_ConfigBoletoAfterInsert(q); };
    DS_ConfigBoleto = new ui::DataSource(this, &Q_ConfigBoleto);

    MontaControles();
    MontaConfigBoleto();

    P_Conta = new TPesquisaCampo(DBEdit_NumeroConta, B_PesquisaConta, PesquisaGlobal5(kSqlContas, 2, 1, 1, [this] {
        return Vinculos{{"codigo_banco", banco_.FieldByName("CODIGO_BANCO").AsValue()}};
    }));
    DBEdit_NumeroConta->OnExit = [this] { DBEdit_NumeroContaExit(); };
    Liga(B_Cheque, this, &TF_BancoDetalhe::B_GravaClick);
    Liga(B_Boleto, this, &TF_BancoDetalhe::B_BoletoClick);

    F_BancoConfigBoleto = new TF_BancoConfigBoleto(this, DS_ConfigBoleto);
    TF_DetailGrid5::FormCreate();
    FirstTabField = DBEdit_Codigo;
}

TF_BancoDetalhe::~TF_BancoDetalhe() {
    delete F_BancoConfigBoleto;
    F_BancoConfigBoleto = nullptr;
}

void TF_BancoDetalhe::MontaControles() {
    auto* dados = new QWidget(Panel_Client);
    auto* grade = new QGridLayout(dados);
    DBEdit_Codigo = EditDeDados(dados, "DBEdit_Codigo", dsBanco_, "CODIGO_BANCO");
    DBEdit_Codigo->setMaximumWidth(80);
    DBEdit_Nome = EditDeDados(dados, "DBEdit_Nome", dsBanco_, "NOME");
    DBEdit_Nome->SetUpperCase(true);
    DBEdit_HomePage = EditDeDados(dados, "DBEdit_HomePage", dsBanco_, "HOME_PAGE");
    DBEdit_NumeroConta = EditDeDados(dados, "DBEdit_NumeroConta", dsBanco_, "NUMERO_CONTA");
    DBEdit_NumeroConta->setMaximumWidth(140);
    B_PesquisaConta = BotaoPesquisa(dados, "B_PesquisaConta", QStringLiteral("Pesquisa Número das Contas"));
    DBText_NomeConta = new ui::DBText(dados);
    DBText_NomeConta->setObjectName(QStringLiteral("DBText_NomeConta"));
    DBText_NomeConta->SetDataSource(dsBanco_);
    DBText_NomeConta->SetDataField(QStringLiteral("NOME_CONTA_CORRENTE"));
    QFont negrito = DBText_NomeConta->font();
    negrito.setBold(true);
    DBText_NomeConta->setFont(negrito);

    grade->addWidget(new QLabel(QStringLiteral("Banco"), dados), 0, 0);
    grade->addWidget(DBEdit_Codigo, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nome"), dados), 1, 0);
    grade->addWidget(DBEdit_Nome, 1, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Página Web"), dados), 2, 0);
    grade->addWidget(DBEdit_HomePage, 2, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Conta Corrente Default"), dados), 3, 0);
    auto* conta = new QHBoxLayout;
    conta->addWidget(DBEdit_NumeroConta);
    conta->addWidget(B_PesquisaConta);
    conta->addWidget(DBText_NomeConta, 1);
    grade->addLayout(conta, 3, 1, 1, 3);
    grade->setColumnStretch(3, 1);

    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet_PagamentoEletronico = new QWidget;
    TabSheet_PagamentoEletronico->setObjectName(QStringLiteral("TabSheet_PagamentoEletronico"));
    TabSheet_Modelos = new QWidget;
    TabSheet_Modelos->setObjectName(QStringLiteral("TabSheet_Modelos"));
    PageControl1->addTab(TabSheet_PagamentoEletronico, QStringLiteral("Pagamento Eletrônico"));
    PageControl1->addTab(TabSheet_Modelos, QStringLiteral("Modelos"));

    B_Cheque = Botao(TabSheet_Modelos, "B_Cheque", QStringLiteral("C&heque"), QString());
    B_Boleto = Botao(TabSheet_Modelos, "B_Boleto", QStringLiteral("&Boleto"), QString());
    auto* botoesModelos = new QHBoxLayout;
    botoesModelos->addWidget(B_Cheque);
    botoesModelos->addWidget(B_Boleto);
    botoesModelos->addStretch();
    auto* modelos = new QVBoxLayout(TabSheet_Modelos);
    modelos->addLayout(botoesModelos);
    modelos->addStretch();

    auto* coluna = new QVBoxLayout(Panel_Client);
    coluna->addWidget(dados);
    coluna->addWidget(PageControl1, 1);
}

void TF_BancoDetalhe::MontaConfigBoleto() {
    DBGrid_ConfigBoleto = new ui::DBGrid(TabSheet_PagamentoEletronico);
    DBGrid_ConfigBoleto->setObjectName(QStringLiteral("DBGrid_ConfigBoleto"));
    DBGrid_ConfigBoleto->SetDataSource(DS_ConfigBoleto);
    DBGrid_ConfigBoleto->setReadOnly(true);
    const std::pair<const char*, const char*> colunas[] = {{"ORDEM", "Ordem"},     {"DESCRICAO", "Descrição"},
                                                          {"NOME_CAMPO", "Campo"}, {"POSICAO", "Posição"},
                                                          {"TAMANHO", "Tamanho"},  {"TIPO", "Tipo"}};
    for (const auto& [campo, legenda] : colunas)
        DBGrid_ConfigBoleto->Model()->addColumn(ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(legenda)));
    const int larguras[] = {50, 190, 170, 60, 60, 40};
    for (int c = 0; c < 6; ++c) DBGrid_ConfigBoleto->setColumnWidth(c, larguras[c]);

    B_AdicionaConfig = Botao(TabSheet_PagamentoEletronico, "B_AdicionaConfig", QStringLiteral("Adiciona"),
                             QStringLiteral("Adiciona Pagamento Eletrônico"));
    B_ModificaConfig = Botao(TabSheet_PagamentoEletronico, "B_ModificaConfig", QStringLiteral("Modifica"),
                             QStringLiteral("Modifica Pagamento Eletrônico"));
    B_ExcluiConfig = Botao(TabSheet_PagamentoEletronico, "B_ExcluiConfig", QStringLiteral("Exclui"),
                           QStringLiteral("Exclui Pagamento Eletrônico"));
    B_CopiaConfig = Botao(TabSheet_PagamentoEletronico, "B_CopiaConfig", QStringLiteral("Cópia"), QStringLiteral("Cópia"));
    auto* botoes = new QVBoxLayout;
    for (QToolButton* b : {B_AdicionaConfig, B_ModificaConfig, B_ExcluiConfig, B_CopiaConfig}) botoes->addWidget(b);
    botoes->addStretch();
    auto* linha = new QHBoxLayout(TabSheet_PagamentoEletronico);
    linha->addWidget(DBGrid_ConfigBoleto, 1);
    linha->addLayout(botoes);

    // The grid's own menu and keys: Insert, Enter and Ctrl+Del act on the layout rows.
    for (QAction* a : {Adiciona1, Modifica1, Exclui1}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        DBGrid_ConfigBoleto->addAction(a);
    }
    DBGrid_ConfigBoleto->installEventFilter(this);
    DBGrid_ConfigBoleto->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(DBGrid_ConfigBoleto, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu2->popup(DBGrid_ConfigBoleto->viewport()->mapToGlobal(p)); });
    ui::connectGuarded(DBGrid_ConfigBoleto, &QAbstractItemView::doubleClicked, this, [this] { B_ModificaConfigClick(); });
    ui::connectGuarded(DBGrid_ConfigBoleto, &ui::QueryTableView::TitleClick, this,
                       [this](int c) { CliqueTitulo(DBGrid_ConfigBoleto, c); });
    Liga(B_AdicionaConfig, this, &TF_BancoDetalhe::B_AdicionaConfigClick);
    Liga(B_ModificaConfig, this, &TF_BancoDetalhe::B_ModificaConfigClick);
    Liga(B_ExcluiConfig, this, &TF_BancoDetalhe::B_ExcluiConfigClick);
    Liga(B_CopiaConfig, this, &TF_BancoDetalhe::B_CopiaConfigClick);
    Liga(Adiciona1, this, &TF_BancoDetalhe::B_AdicionaConfigClick);
    Liga(Modifica1, this, &TF_BancoDetalhe::B_ModificaConfigClick);
    Liga(Exclui1, this, &TF_BancoDetalhe::B_ExcluiConfigClick);
}

bool TF_BancoDetalhe::eventFilter(QObject* watched, QEvent* event) {
    const bool tecla = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != DBGrid_ConfigBoleto || !tecla) return TF_DetailGrid5::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() != Qt::Key_Insert || k->modifiers() != Qt::NoModifier) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // before the window's shortcut on the same key
        return false;
    }
    if (Adiciona1->isEnabled()) Adiciona1->trigger();
    return true;
}

void TF_BancoDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    AbreConfigBoleto();
    PageControl1->setCurrentWidget(TabSheet_PagamentoEletronico);
}

void TF_BancoDetalhe::AbreConfigBoleto() {
    Q_ConfigBoleto.Close();
    Q_ConfigBoleto.ParamByName("codigo_banco").SetValue(banco_.FieldByName("CODIGO_BANCO").AsValue());
    Q_ConfigBoleto.Open();
}

void TF_BancoDetalhe::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    {
        TF_BancoDetalheCheque cheque(this, dsBanco_);
        ui::dialogs().execModal(cheque);
    }
    close();
}

void TF_BancoDetalhe::GravaBancoAntes() {
    if (!editando(banco_)) return;
    Grava();
    Altera();
}

void TF_BancoDetalhe::B_BoletoClick() {
    GravaBancoAntes();
    TF_BancoNomeProcedureBoleto dialogo(this, banco_, dsBanco_);
    ui::dialogs().execModal(dialogo);
}

void TF_BancoDetalhe::DBEdit_NumeroContaExit() {
    const auto conta = ContaDoBanco(banco_.FieldByName("CODIGO_BANCO").AsValue(), banco_.FieldByName("NUMERO_CONTA").AsValue());
    const db::Value nome = conta ? db::Value(conta->nome) : db::Value{};
    db::Field& campo = banco_.FieldByName("NOME_CONTA_CORRENTE");
    if (campo.AsString() == db::ToText(nome)) return;
    if (!editando(banco_)) banco_.Edit();
    campo.SetValue(nome);
}

void TF_BancoDetalhe::Q_ConfigBoletoAfterInsert(db::Query& q) {
    q.FieldByName("SEQUENCIAL_CONFIG_BOLETO").SetAsFloat(ProximoSequencial("kavri_fin.sq_config_boleto"));
    q.FieldByName("TIPO").SetAsInteger(0);
    q.FieldByName("CODIGO_BANCO").SetValue(banco_.FieldByName("CODIGO_BANCO").AsValue());
    db::Query ordem(kDataBase);
    ordem.Name = "Q_ProximaOrdem";
    ordem.SQL().SetText(kSqlProximaOrdem);
    ordem.Open();
    q.FieldByName("ORDEM").SetValue(ordem.FieldByName("ORDEM").AsValue());
}

void TF_BancoDetalhe::B_AdicionaConfigClick() {
    GravaBancoAntes();
    F_BancoConfigBoleto->NovoRegistro(Q_ConfigBoleto);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::B_ModificaConfigClick() {
    GravaBancoAntes();
    if (Q_ConfigBoleto.IsEmpty()) return;
    F_BancoConfigBoleto->AlteraRegistro(Q_ConfigBoleto);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::B_ExcluiConfigClick() {
    GravaBancoAntes();
    if (Q_ConfigBoleto.IsEmpty()) return;
    F_BancoConfigBoleto->ExcluiRegistro(Q_ConfigBoleto, true, 0);
}

void TF_BancoDetalhe::B_CopiaConfigClick() {
    TF_BancoCopiaConfigBoleto copia(this, banco_.FieldByName("CODIGO_BANCO").AsValue(),
                                    QString::fromStdString(banco_.FieldByName("NOME").AsString()));
    ui::dialogs().execModal(copia);
}

}  // namespace kavri

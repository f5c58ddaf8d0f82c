#include "U_BancoCopiaConfigBoleto.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "ControlesBanco.h"
#include "framework/Manipuladores.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_RotinasBD.h"
#include "db/Database.h"
#include "db/Query.h"

namespace kavri {
namespace {

constexpr const char* kSqlBancos = R"(SELECT nome AS "Nome", codigo_banco AS "CÓDIGO" FROM kavri_fin.banco)";

// Type 99 stands for both types.
constexpr const char* kSqlLinhas = R"(SELECT count(*) AS total FROM kavri_fin.config_boleto
 WHERE codigo_banco = :banco::integer AND (tipo = :tipo::integer OR :tipo::integer = 99))";

constexpr const char* kSqlApaga = R"(DELETE FROM kavri_fin.config_boleto
 WHERE codigo_banco = :destino::integer AND (tipo = :tipo::integer OR :tipo::integer = 99))";

// The key comes from the table's sequence.
constexpr const char* kSqlCopia = R"(INSERT INTO kavri_fin.config_boleto
  (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo)
SELECT ordem, :destino::integer, nome_campo, posicao, tamanho, descricao, tipo
  FROM kavri_fin.config_boleto
 WHERE codigo_banco = :origem::integer AND (tipo = :tipo::integer OR :tipo::integer = 99)
 ORDER BY sequencial_config_boleto)";

const QString kInformeDestino = QStringLiteral("Informe o Banco Destino!");
const QString kMesmoBanco = QStringLiteral("Não é permitido fazer a copia para o mesmo banco!");
const QString kSemCodigoBarras =
    QStringLiteral("O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?");
const QString kSemLinhaDigitavel =
    QStringLiteral("O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?");
const QString kMarqueUmTipo = QStringLiteral("Marque ao menos um Tipo Origem para copiar!");
const QString kRegrava = QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?");
const QString kCopiaEfetuada = QStringLiteral("Copia Efetuada!");

constexpr int kTodosTipos = 99;

}  // namespace

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QWidget* parent, const db::Value& codigoOrigem,
                                                     const QString& nomeOrigem)
    : TF_DialogoOkCancela(parent), origem_(db::IsNull(codigoOrigem) ? 0 : db::ToInteger(codigoOrigem)) {
    setObjectName(QStringLiteral("F_BancoCopiaConfigBoleto"));
    setWindowTitle(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    resize(520, 220);

    Label_BancoOrigem = new QLabel(QString::number(origem_) + QStringLiteral(" - ") + nomeOrigem, Panel_Client);
    Label_BancoOrigem->setObjectName(QStringLiteral("Label_BancoOrigem"));
    auto* tipos = new QGroupBox(QStringLiteral("Tipo Origem"), Panel_Client);
    CheckBox_CodigoBarras = new QCheckBox(QStringLiteral("Código de Barras"), tipos);
    CheckBox_CodigoBarras->setObjectName(QStringLiteral("CheckBox_CodigoBarras"));
    CheckBox_LinhaDigitavel = new QCheckBox(QStringLiteral("Linha Digitável"), tipos);
    CheckBox_LinhaDigitavel->setObjectName(QStringLiteral("CheckBox_LinhaDigitavel"));
    for (QCheckBox* c : {CheckBox_CodigoBarras, CheckBox_LinhaDigitavel}) c->setChecked(true);
    auto* linhaTipos = new QHBoxLayout(tipos);
    linhaTipos->addWidget(CheckBox_CodigoBarras);
    linhaTipos->addWidget(CheckBox_LinhaDigitavel);
    linhaTipos->addStretch();

    Edit_BancoDestino = new TNumEdit(Panel_Client);
    Edit_BancoDestino->setObjectName(QStringLiteral("Edit_BancoDestino"));
    Edit_BancoDestino->SetDecimals(0);
    Edit_BancoDestino->SetShowSeparator(false);
    Edit_BancoDestino->setMaximumWidth(90);
    B_PesquisaBanco = BotaoPesquisa(Panel_Client, "B_PesquisaBanco", QString());
    Label_NomeDestino = new QLabel(Panel_Client);
    Label_NomeDestino->setObjectName(QStringLiteral("Label_NomeDestino"));

    auto* grade = new QGridLayout(Panel_Client);
    grade->addWidget(new QLabel(QStringLiteral("Banco Origem"), Panel_Client), 0, 0);
    grade->addWidget(Label_BancoOrigem, 0, 1);
    grade->addWidget(tipos, 1, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Banco Destino"), Panel_Client), 2, 0);
    auto* destino = new QHBoxLayout;
    destino->addWidget(Edit_BancoDestino);
    destino->addWidget(B_PesquisaBanco);
    destino->addWidget(Label_NomeDestino, 1);
    grade->addLayout(destino, 2, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(3, 1);

    P_Banco = new TPesquisaCampo(Edit_BancoDestino, B_PesquisaBanco, PesquisaGlobal5(kSqlBancos, 2, 1, 1));
    Edit_BancoDestino->OnExit = [this] { Edit_BancoDestinoExit(); };
    OnShow = [this] { CheckBox_CodigoBarras->setFocus(Qt::OtherFocusReason); };
}

void TF_BancoCopiaConfigBoleto::Edit_BancoDestinoExit() {
    const auto destino = static_cast<std::int64_t>(Edit_BancoDestino->Value());
    if (destino == 0) {
        Label_NomeDestino->clear();
        return;
    }
    const db::Value nome = BuscaValor("kavri_fin.banco", "nome", "codigo_banco", "", db::Value(destino));
    Label_NomeDestino->setText(QString::fromStdString(db::IsNull(nome) ? std::string() : db::ToText(nome)));
}

std::int64_t TF_BancoCopiaConfigBoleto::Linhas(std::int64_t banco, int tipo) const {
    db::Query q(kDataBase);
    q.Name = "Q_LinhasConfigBoleto";
    q.SQL().SetText(kSqlLinhas);
    q.ParamByName("banco").SetAsInteger(banco);
    q.ParamByName("tipo").SetAsInteger(tipo);
    q.Open();
    return q.FieldByName("TOTAL").AsInteger();
}

void TF_BancoCopiaConfigBoleto::RecusaDestino(const QString& mensagem) {
    ui::dialogs().message(ui::MessageKind::Error, mensagem);
    Edit_BancoDestino->setFocus(Qt::OtherFocusReason);
    ui::Abort();
}

void TF_BancoCopiaConfigBoleto::Confirma(const QString& pergunta) {
    if (ui::dialogs().message(ui::MessageKind::Question, pergunta, ui::MessageButtons::YesNo) != ui::Answer::Yes)
        ui::Abort();
}

void TF_BancoCopiaConfigBoleto::B_OkClick() {
    const auto destino = static_cast<std::int64_t>(Edit_BancoDestino->Value());
    // An empty box reads 0: the rows would go to a bank 0.
    if (destino == 0) RecusaDestino(kInformeDestino);
    if (destino == origem_) RecusaDestino(kMesmoBanco);
    if (CheckBox_CodigoBarras->isChecked() && Linhas(origem_, 0) == 0) {
        Confirma(kSemCodigoBarras);
        CheckBox_CodigoBarras->setChecked(false);
    }
    if (CheckBox_LinhaDigitavel->isChecked() && Linhas(origem_, 1) == 0) {
        Confirma(kSemLinhaDigitavel);
        CheckBox_LinhaDigitavel->setChecked(false);
    }
    const bool codigoBarras = CheckBox_CodigoBarras->isChecked();
    const bool linhaDigitavel = CheckBox_LinhaDigitavel->isChecked();
    if (!codigoBarras && !linhaDigitavel) MostraEPara(ui::MessageKind::Warning, kMarqueUmTipo);
    const int tipo = codigoBarras && linhaDigitavel ? kTodosTipos : (codigoBarras ? 0 : 1);
    const bool regrava = Linhas(destino, tipo) > 0;
    if (regrava) Confirma(kRegrava);

    db::Query apaga(kDataBase);
    apaga.Name = "Q_ApagaConfigBoleto";
    apaga.SQL().SetText(kSqlApaga);
    db::Query copia(kDataBase);
    copia.Name = "Q_CopiaConfigBoleto";
    copia.SQL().SetText(kSqlCopia);
    for (db::Query* q : {&apaga, &copia}) {
        q->ParamByName("destino").SetAsInteger(destino);
        q->ParamByName("tipo").SetAsInteger(tipo);
    }
    copia.ParamByName("origem").SetAsInteger(origem_);
    copia.RequireDatabase()->RunAtomically([&] {
        if (regrava) apaga.ExecSQL();
        copia.ExecSQL();
    });
    ui::dialogs().message(ui::MessageKind::Information, kCopiaEfetuada);
}

}  // namespace kavri

#include "U_BancoConfigBoleto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "ControlesBanco.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_RotinasBD.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

namespace kavri {
namespace {

constexpr const char* kSqlCampos = R"(SELECT upper(column_name::text) AS "Nome do Campo"
  FROM information_schema.columns
 WHERE table_schema = 'kavri_fin' AND table_name = 'titulo_pagar')";

constexpr const char* kSqlConfereCampo = R"(SELECT count(*) AS total
  FROM information_schema.columns
 WHERE table_schema = 'kavri_fin' AND table_name = 'titulo_pagar'
   AND upper(column_name::text) = upper(:nome_campo))";

const QString kCampoInvalido = QStringLiteral("Nome de Campo Inválido!");

}  // namespace

TF_BancoConfigBoleto::TF_BancoConfigBoleto(QWidget* parent, ui::DataSource* DS_ConfigBoleto) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_BancoConfigBoleto"));
    setWindowTitle(QStringLiteral("Detalhes Pagamento Eletrônico"));
    resize(460, 300);

    DBEdit_Ordem = EditDeDados(Panel_Client, "DBEdit_Ordem", DS_ConfigBoleto, "ORDEM");
    DBEdit_Campo = EditDeDados(Panel_Client, "DBEdit_Campo", DS_ConfigBoleto, "NOME_CAMPO");
    B_PesquisaCampo = BotaoPesquisa(Panel_Client, "B_PesquisaCampo", QStringLiteral("Pesquisa Proprietário"));
    DBEdit_Descricao = EditDeDados(Panel_Client, "DBEdit_Descricao", DS_ConfigBoleto, "DESCRICAO");
    DBEdit_Descricao->SetUpperCase(true);
    DBEdit_Posicao = EditDeDados(Panel_Client, "DBEdit_Posicao", DS_ConfigBoleto, "POSICAO");
    DBEdit_Tamanho = EditDeDados(Panel_Client, "DBEdit_Tamanho", DS_ConfigBoleto, "TAMANHO");
    DBRadioGroup_Tipo = new ui::DBRadioGroup(Panel_Client);
    DBRadioGroup_Tipo->setObjectName(QStringLiteral("DBRadioGroup_Tipo"));
    DBRadioGroup_Tipo->setTitle(QStringLiteral(" Tipo "));
    DBRadioGroup_Tipo->Values = {QStringLiteral("0"), QStringLiteral("1")};
    DBRadioGroup_Tipo->SetItems({QStringLiteral("Código Barra"), QStringLiteral("Linha Digitável")});
    DBRadioGroup_Tipo->SetDataSource(DS_ConfigBoleto);
    DBRadioGroup_Tipo->SetDataField(QStringLiteral("TIPO"));

    auto* grade = new QGridLayout(Panel_Client);
    grade->addWidget(new QLabel(QStringLiteral("Ordem"), Panel_Client), 0, 0);
    grade->addWidget(DBEdit_Ordem, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Campo"), Panel_Client), 1, 0);
    auto* campo = new QHBoxLayout;
    campo->addWidget(DBEdit_Campo, 1);
    campo->addWidget(B_PesquisaCampo);
    grade->addLayout(campo, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Descrição"), Panel_Client), 2, 0);
    grade->addWidget(DBEdit_Descricao, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Posição"), Panel_Client), 3, 0);
    grade->addWidget(DBEdit_Posicao, 3, 1);
    grade->addWidget(new QLabel(QStringLiteral("Tamanho"), Panel_Client), 4, 0);
    grade->addWidget(DBEdit_Tamanho, 4, 1);
    grade->addWidget(DBRadioGroup_Tipo, 5, 0, 1, 2);
    grade->setRowStretch(6, 1);

    // A single pick without the search panel; the picked name is a column, so no check follows.
    P_Campo = new TPesquisaCampo(DBEdit_Campo, B_PesquisaCampo, [] {
        return F_PesquisaGlobal5->Open(kSqlCampos, 1, 1, 1, pgSingle, "");
    });
    P_Campo->ExecutaSaida = false;
    DBEdit_Campo->OnExit = [this] { DBEdit_CampoExit(); };

    TF_DetailGrid5::FormCreate();
    FirstTabField = DBEdit_Campo;
}

void TF_BancoConfigBoleto::DBEdit_CampoExit() {
    if (!isVisible()) return;  // the focus leaves with the closing window: the save already checked
    db::Query q(kDataBase);
    q.Name = "Q_ConfereCampo";
    q.SQL().SetText(kSqlConfereCampo);
    q.ParamByName("nome_campo").SetAsString(DBEdit_Campo->text().trimmed().toStdString());
    q.Open();
    if (q.FieldByName("TOTAL").AsInteger() > 0) return;
    ui::dialogs().message(ui::MessageKind::Error, kCampoInvalido);
    DBEdit_Campo->setFocus(Qt::OtherFocusReason);
}

}  // namespace kavri

/*
 * Edits one occurrence row of a payable title: its date, its occurrence type (typed or searched),
 * a complement and an observation. When the type field is left, LeTipoOcorrencia reads the type's
 * settings and DBEdit1Exit uses them to enable, mask, prefill or lock the complement edit. That
 * edit is not bound to the data source, so AdrockMaskEdit1Change copies its text into COMPLEMENTO,
 * but only while the main table is in edit or insert. The mascaraData_ flag links the two:
 * DBEdit1Exit sets it with the date mask, and the change handler then stores digits only.
 */
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QRegularExpression>

#include "framework/Manipuladores.h"
#include "framework/PesquisaCampo.h"
#include "framework/U_RotinasBD.h"
#include "ui/FieldText.h"

namespace kavri {

namespace {
// Returns at most one row for the type id; the upper-case column names are the ones
// LeTipoOcorrencia reads back.
constexpr std::string_view kSqlTipo = R"(select o.tipo_complemento, o.descricao, o.campo_modificacao,
       o.complemento tem_complemento, pkg_ocorrencia_pagar.permissao_usuario(o.id_ocorrencia_pagar) permissao_usuario
  from kavri_fin.ocorrencia_pagar o
 where o.id_ocorrencia_pagar = :id_ocorrencia_pagar)";

// The search list offers only types whose permission function returns 1 for the current user,
// filtered by description.
constexpr const char* kSqlTipos = R"(select o.descricao "Descrição", o.id_ocorrencia_pagar "Código"
  from kavri_fin.ocorrencia_pagar o
 where o.descricao like :wordsearch
   and pkg_ocorrencia_pagar.permissao_usuario(o.id_ocorrencia_pagar) = 1
 order by o.descricao)";

const QString kMascaraData = QStringLiteral("99/99/9999");

QString TextoOcorrencia(const db::Query& q, const char* campo) { return ui::toQ(q.FieldByName(campo).AsString()); }

// Copies the colour of role papel into the Base role, so the edit's background takes that colour;
// Cor(w, QPalette::Window) makes it look like the window behind it.
void Cor(QWidget* w, QPalette::ColorRole papel) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, w->palette().color(papel));
    w->setPalette(p);
}
}  // namespace

// On a null id or an unknown id it returns the default value: existe and permitido false and an
// empty descricao, which callers use to blank the description.
TipoOcorrencia LeTipoOcorrencia(const db::Value& id) {
    TipoOcorrencia t;
    if (db::IsNull(id)) return t;
    db::Query q(kDataBase);
    q.Name = "Q_TipoOcorrencia";
    q.SQL().SetText(std::string(kSqlTipo));
    q.ParamByName("id_ocorrencia_pagar").SetValue(id);
    q.Open();
    if (q.IsEmpty()) return t;
    t.existe = true;
    t.tipoComplemento = TextoOcorrencia(q, "TIPO_COMPLEMENTO");
    t.descricao = TextoOcorrencia(q, "DESCRICAO");
    t.campoModificacao = TextoOcorrencia(q, "CAMPO_MODIFICACAO");
    // TEM_COMPLEMENTO must be exactly 1, while any non-zero permission counts as allowed.
    t.temComplemento = q.FieldByName("TEM_COMPLEMENTO").AsInteger() == 1;
    t.permitido = q.FieldByName("PERMISSAO_USUARIO").AsInteger() != 0;
    return t;
}

QString TextoSemPermissaoTipo(const QString& descricao) {
    return QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco() +
           QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao +
           QStringLiteral("\".  Por favor, verifique!");
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget* parent, db::Query& ocorrencias,
                                                                       db::Query& titulo)
    : TF_DetailGrid2(parent), titulo_(titulo) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setWindowTitle(QStringLiteral("Detalhes Ocorrências"));
    // Both queries are held by reference, so the caller's occurrence and title queries must
    // outlive this form.
    DS_HistoricoOcorrencia = new ui::DataSource(this, &ocorrencias);
    auto* campos = new QFormLayout(Panel_Client);
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(Panel_Client);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetDataSource(DS_HistoricoOcorrencia);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    campos->addRow(QStringLiteral("Data"), AdrockDBDateTimeEdit1);
    auto* tipo = new QHBoxLayout;
    DBEdit1 = new ui::DBEdit(Panel_Client);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(DS_HistoricoOcorrencia);
    DBEdit1->SetDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    b_ocorrencia = new QToolButton(Panel_Client);
    b_ocorrencia->setObjectName(QStringLiteral("b_ocorrencia"));
    b_ocorrencia->setText(QStringLiteral("..."));
    DBText3 = new ui::DBText(Panel_Client);
    DBText3->setObjectName(QStringLiteral("DBText3"));
    DBText3->SetDataSource(DS_HistoricoOcorrencia);
    DBText3->SetDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    tipo->addWidget(DBEdit1);
    tipo->addWidget(b_ocorrencia);
    tipo->addWidget(DBText3, 1);
    campos->addRow(QStringLiteral("Ocorrência"), tipo);
    AdrockMaskEdit1 = new QLineEdit(Panel_Client);
    AdrockMaskEdit1->setObjectName(QStringLiteral("AdrockMaskEdit1"));
    campos->addRow(QStringLiteral("Complemento"), AdrockMaskEdit1);
    DBMemo1 = new ui::DBMemo(Panel_Client);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_HistoricoOcorrencia);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    campos->addRow(QStringLiteral("Observação"), DBMemo1);
    // At most 1024 characters are kept of what is typed or pasted.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = DBMemo1->toPlainText();
        // Replacing the text emits textChanged again, but the text is then at most 1024
        // characters, so the second call stops; a 1500-character paste ends at 1024.
        if (t.size() > 1024) DBMemo1->setPlainText(t.left(1024));
    });

    pesquisa_ = new TPesquisaCampo(DBEdit1, b_ocorrencia, PesquisaGlobal(kSqlTipos, 2, true));
    // F3 opens the search only while the search button is enabled.
    pesquisa_->CondicaoF3 = [this] { return b_ocorrencia->isEnabled(); };
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    connect(AdrockMaskEdit1, &QLineEdit::textChanged, this, ui::guard(this, [this] { AdrockMaskEdit1Change(); }));
    resize(520, 300);
    FormCreate();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow() {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow();
    db::Query& q = *MainTable;
    if (q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert)
        q.FieldByName("DATA").SetValue(db::Value(ui::fromQDateTime(QDateTime(DataHoraServidor().date(), QTime()))));
    AdrockDBDateTimeEdit1->setEnabled(false);
    // The complement starts with no mask and empty text; the explicit call writes that text to
    // COMPLEMENTO even when clear() emitted no change.
    mascaraData_ = false;
    AdrockMaskEdit1->setInputMask(QString());
    AdrockMaskEdit1->clear();
    AdrockMaskEdit1Change();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick() {
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick() { pesquisa_->Executa(); }

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit() {
    db::Query& q = *MainTable;
    // A null or unknown type leaves descricao empty, so the shown description is cleared before
    // the early return.
    const TipoOcorrencia t = LeTipoOcorrencia(q.FieldByName("ID_OCORRENCIA_PAGAR").AsValue());
    q.FieldByName("DESCRICAO_OCORRENCIA").SetAsString(ui::fromQ(t.descricao));
    if (!t.existe) return;
    mascaraData_ = false;
    AdrockMaskEdit1->setInputMask(QString());
    if (!t.permitido) {
        DBEdit1->setFocus();
        MostraEPara(ui::MessageKind::Error, TextoSemPermissaoTipo(t.descricao));
    }
    // A type without a complement stores "." and locks the edit in the window colour.
    if (!t.temComplemento) {
        q.FieldByName("COMPLEMENTO").SetAsString(".");
        AdrockMaskEdit1->setEnabled(false);
        Cor(AdrockMaskEdit1, QPalette::Window);
        return;
    }
    AdrockMaskEdit1->setEnabled(true);
    Cor(AdrockMaskEdit1, QPalette::Base);
    // "D" puts the edit under a date mask, "C" prefills it from the title row according to
    // campoModificacao, and "V" stores "." and locks it. Any other kind leaves it free, with no
    // mask.
    if (t.tipoComplemento == QLatin1String("D")) {
        mascaraData_ = true;
        AdrockMaskEdit1->setInputMask(kMascaraData);
    } else if (t.tipoComplemento == QLatin1String("C")) {
        if (t.campoModificacao == QLatin1String("U")) {
            // setText emits textChanged, so the copied title number also reaches COMPLEMENTO
            // through AdrockMaskEdit1Change.
            AdrockMaskEdit1->setText(TextoOcorrencia(titulo_, "NUMERO_TITULO"));
        } else if (t.campoModificacao == QLatin1String("R")) {
            AdrockMaskEdit1->setText(TextoOcorrencia(titulo_, "NUMERO_TITULO_BANCO"));
        } else if (t.campoModificacao == QLatin1String("G")) {
            AdrockMaskEdit1->setText(QStringLiteral("."));
            AdrockMaskEdit1->setEnabled(false);
            Cor(AdrockMaskEdit1, QPalette::Button);
        }
    } else if (t.tipoComplemento == QLatin1String("V")) {
        q.FieldByName("COMPLEMENTO").SetAsString(".");
        AdrockMaskEdit1->setEnabled(false);
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change() {
    db::Query& q = *MainTable;
    if (q.State() != db::DataSetState::Edit && q.State() != db::DataSetState::Insert) return;
    QString texto = AdrockMaskEdit1->text();
    // Under the date mask the slashes are dropped, so the field gets the eight digits; an
    // untouched mask leaves only separators, and these become an empty string.
    if (mascaraData_) texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    q.FieldByName("COMPLEMENTO").SetAsString(ui::fromQ(texto));
}

}  // namespace kavri

/*
 * Runs the newer operator search dialog, whose operator list starts with "Iniciado", with an
 * initial sort field. In the word style, ROWID is removed from the field list. Its grid column is
 * hidden again after every open. A search that finds exactly one row is accepted through the OK
 * button.
 */
#include "U_PesquisaGlobal5.h"

#include "ui/EventGuard.h"

namespace kavri {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

// Case-insensitive, so "rowid" and "RowId" match too.
bool ehRowid(const QString& nome) { return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaOperadores(parent, Estilo{{70, 26}, true, false},
                            OperadoresIniciadoPrimeiro(),
                            QStringLiteral("&Localizar"), QStringLiteral("Localizar")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    // Every open, including the reopen of each search, hides the ROWID columns again.
    Query.AfterOpen = [this](db::Query&) { QueryAfterOpen(); };
    ui::connectGuarded(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
}

db::Value TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style, const std::string& OrderField, const Vinculos& valores) {
    PreparaVinculos(Query, SQL, valores, kParametroPalavra);  // kept by name through the wrapping
    Prepara(SQL, DefaultField, DefaultOperator, Style, OrderField);
    FormShow();
    return Escolhe(ResultField);
}

void TF_PesquisaGlobal5::AoPreparar(pgStyle style) {
    palavraEmUso_ = style == pgWordSearch;
    B_Localiza->setVisible(palavraEmUso_);
    if (!palavraEmUso_) return;
    // Walks backward so that removing an item does not shift the items still to be checked.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ehRowid(ComboBox1->itemText(i))) ComboBox1->removeItem(i);
}

void TF_PesquisaGlobal5::FormShow() {
    if (palavraEmUso_) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    // Maps each ROWID field to its grid column through the model; the field stays in the result
    // and only its column is hidden.
    for (int i = 0; i < Query.FieldCount(); ++i)
        if (ehRowid(QString::fromStdString(Query.FieldAt(i).FieldName())))
            DBGrid1->setColumnHidden(DBGrid1->Model()->columnByField(QString::fromStdString(Query.FieldAt(i).FieldName())),
                                     true);
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    Pesquisa();
    if (Query.IsEmpty()) return;
    Query.First();
    // With exactly one row, OK is pressed; with more rows, the cursor stays on the first.
    if (Query.RecordCount() == 1) B_OK->click();
    // Reached in both cases, including after the OK click.
    ui::Abort();
}

void TF_PesquisaGlobal5::Pesquisar1Click() { B_LocalizaClick(); }

void TF_PesquisaGlobal5::Localizar1Click() {
    B_LocalizaClick();
    DBGrid1->setFocus();
}

// Enabled only while the box holds text.
void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

}  // namespace kavri

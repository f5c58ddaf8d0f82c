/*
 * Adds a panel to the search dialog, with the column list, the operator list, the word box and the
 * letter-case choice, and builds the SQL behind it. Prepara wraps the caller's SELECT, opens it,
 * fills the column list from its fields and shows the panel only for pgWordSearch. Pesquisa
 * rewrites the WHERE line and reopens Query with the word bound as a parameter. Escolhe shows the
 * window and returns the chosen column. Title clicks sort through SortByTitleClick.
 */
#include "C_PesquisaOperadores.h"

#include <QGridLayout>
#include <stdexcept>

#include "PadraoLike.h"
#include "TextoDigitado.h"
#include "db/SqlText.h"
#include "ui/EventGuard.h"
#include "ui/TitleSort.h"
#include "ui/WaitCursor.h"

namespace kavri {

TF_PesquisaOperadores::TF_PesquisaOperadores(QWidget* parent, const Estilo& estilo, const QStringList& operadores,
                                             const QString& legendaPesquisar, const QString& legendaLocalizar)
    : TF_PesquisaBase(parent, estilo, legendaPesquisar, legendaLocalizar) {
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The order given here sets the indexes that defaultOperator selects in Prepara.
    ComboBox2->addItems(operadores);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Maiúsculas starts checked, so a search compares in upper case unless the user picks
    // otherwise.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* grade = new QGridLayout(Panel1);
    grade->addWidget(ComboBox1, 0, 0);
    grade->addWidget(ComboBox2, 0, 1);
    // The base's word box moves into this grid, spanning two columns.
    grade->addWidget(Word_Search, 0, 2, 1, 2);
    grade->addWidget(RadioMaiuscula, 1, 0);
    grade->addWidget(RadioMinuscula, 1, 1);
    grade->addWidget(RadioIdentico, 1, 2);
}

QStringList OperadoresIniciadoPrimeiro() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

Comparacao Predicado(const QString& operador, const QString& valor) {
    const std::string parametro = std::string(":") + kParametroPalavra;
    // Whenever PadraoLike yields a pattern for the operator, the comparison is a LIKE with that
    // pattern bound and marked padrao. Otherwise, for example, "=" with "ABC" gives sql "=
    // :Palavra_Pesquisa", valor "ABC", padrao false.
    if (const std::optional<QString> padrao = PadraoLike(operador, valor))
        return {"LIKE " + parametro, padrao->toStdString(), true};
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"})
        if (operador == QLatin1String(op)) return {std::string(op) + " " + parametro, valor.toStdString(), false};
    // Any other text, including the empty text of an empty operator list, raises.
    throw std::invalid_argument("Predicado: operador desconhecido " + operador.toStdString());
}

void TF_PesquisaOperadores::Prepara(const std::string& sql, int defaultField, int defaultOperator, pgStyle style,
                                    const std::string& orderField) {
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add("SELECT * FROM (");
    Query.SQL().Add(sql);
    Query.SQL().Add(") X");  // PostgreSQL names every sub-selection
    // Pesquisa rewrites what follows the last WHERE marker, up to the ORDER BY marker, so both
    // markers must stay in this order.
    Query.SQL().Add(std::string(db::kClausulaWhere));
    Query.SQL().Add(std::string(db::kClausulaOrderBy));
    // A blank orderField adds no ORDER BY; any other is quoted as an identifier.
    if (const QString ordem = AparaTexto(QString::fromStdString(orderField)); !ordem.isEmpty())
        Query.SQL().Add("ORDER BY " + db::QuoteIdentifier(ordem.toStdString()));
    Query.Open();

    // pgSingle hides the panel and disables F3, leaving just the list.
    const bool palavra = style == pgWordSearch;
    Panel1->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    if (palavra) {
        ComboBox1->clear();
        for (int i = 0; i < Query.FieldCount(); ++i) ComboBox1->addItem(QString::fromStdString(Query.FieldAt(i).FieldName()));
        // defaultField is 1-based: 1 picks the first column, and 0 gives index -1, which selects
        // no column.
        ComboBox1->setCurrentIndex(defaultField - 1);
    }
    // AoPreparar runs before defaultOperator is applied, so any change it makes to ComboBox2 comes
    // first.
    AoPreparar(style);
    if (palavra) ComboBox2->setCurrentIndex(defaultOperator - 1);
}

db::Value TF_PesquisaOperadores::Escolhe(int resultField) {
    const bool ok = Exibe();
    // The value is read while Query is still open; the Close below drops the rows.
    db::Value resultado = ok ? ValorColuna(resultField) : db::Value{};
    Query.Close();
    return resultado;
}

void TF_PesquisaOperadores::Pesquisa() {
    ui::WaitCursor espera;
    // The column name is quoted, so a name with spaces or mixed case still works.
    const std::string coluna = db::QuoteIdentifier(ComboBox1->currentText().toStdString());
    const QString palavra = AparaTexto(Word_Search->text());
    Comparacao c;
    std::string expressao;
    // The host's engine turns a number or a date into text for Upper and Lower; PostgreSQL is told to.
    if (RadioMaiuscula->isChecked()) {
        c = Predicado(ComboBox2->currentText(), MaiusculasAZ(palavra));
        // The word and the column are both brought to upper case: "silva" with Contendo is matched
        // against the upper-cased column as text.
        expressao = "Upper(" + coluna + "::text)";
    } else if (RadioMinuscula->isChecked()) {
        c = Predicado(ComboBox2->currentText(), MinusculasAZ(palavra));
        expressao = "Lower(" + coluna + "::text)";
    } else {
        c = Predicado(ComboBox2->currentText(), palavra);
        // Idêntico keeps the word as typed, and casts the column to text only for a LIKE.
        expressao = c.Coluna(coluna);
    }
    // The copy is edited and assigned only after Close, so the open Query's text never changes.
    db::SqlLines sql = Query.SQL();
    db::ReplaceFromLastMarker(sql, db::kClausulaWhere, db::kClausulaOrderBy,
                              {std::string(db::kClausulaWhere), "WHERE " + expressao + " " + c.sql});
    Query.Close();
    Query.SQL() = sql;
    // The word is only ever bound, never spliced into the SQL, and it is bound after the new text
    // is in place.
    Query.ParamByName(kParametroPalavra).SetAsString(c.valor);
    Query.Open();
}

void TF_PesquisaOperadores::DBGrid1TitleClick(int column) {
    // A column with no field is ignored.
    if (const db::Field* campo = DBGrid1->Model()->field(column)) ui::SortByTitleClick(Query, campo->FieldName());
}

}  // namespace kavri

/*
 * A filter dialog over a query. One tab builds a criterion by appending SQL fragments to a memo,
 * using the operator buttons and the selected field. The other tab picks order columns by moving
 * names between two lists, optionally marked " desc". Filtro loads the query's fields and
 * parameters, then shows the dialog, or runs OK at once when hidden, and returns either the new
 * command or the query's own SQL. OK wraps the query's SQL as a derived table and test-opens it
 * with a condition that matches no row, so a criterion the database rejects is shown as an error
 * and is not accepted.
 */
#include "U_FiltroGlobal.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "PadraoLike.h"
#include "TextoDigitado.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlText.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

const QString kSelecioneCampo = QStringLiteral("Selecione um campo disponível!");
// The suffix that marks a descending entry in the chosen list; B_RemoveClick and
// MontaClassificacao cut it off by its length of 5.
const QString kDesc = QStringLiteral(" desc");

// Quotes an identifier with double quotes and doubles any inner quote, so a"b becomes "a""b".
QString aspasDuplas(const QString& nome) {
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

// An entry of comma text: quoted when it holds a blank, a control character, a comma or a double quote.
QString entradaVirgulas(const QString& s) {
    // Quoting these entries lets SetOrdemEscolhida split the joined text back into the same
    // entries.
    for (QChar c : s)
        if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"')) return aspasDuplas(s);
    return s;
}

QStringList itens(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

// Trims the program-supplied condition by the same rule as the typed criterion.
QString semBrancos(const std::string& s) { return AparaTexto(QString::fromStdString(s)); }

QPushButton* botao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica = {}) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    // Without auto-default, a focused button does not become the dialog's default button for
    // Enter.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowTitle(QStringLiteral("Filtro"));
    Query1.Name = "Query1";
    // The criterion is SQL the user wrote: the check can write nothing.
    Query1.SetReadOnlyOpen(true);
    auto* layout = new QVBoxLayout(Panel_Client);
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    auto* criterio = new QWidget(PageControl1);
    auto* grade = new QGridLayout(criterio);
    ListFieldWhere = new QListWidget(criterio);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    // The available lists sort themselves; the chosen-order list does not, so its order is the
    // order in which columns were added, and that is the ORDER BY order.
    ListFieldWhere->setSortingEnabled(true);
    MemoWhere = new ui::Memo(criterio);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    B_Limpar = botao(criterio, "B_Limpar", QStringLiteral("&Limpar"));
    B_Restaurar = botao(criterio, "B_Restaurar", QStringLiteral("&Restaurar"));
    GroupBox_Operadores = new QGroupBox(QStringLiteral("Operadores"), criterio);
    auto* operadores = new QGridLayout(GroupBox_Operadores);
    B_Igual = botao(GroupBox_Operadores, "B_Igual", QStringLiteral("="), QStringLiteral("Igual"));
    B_Diferente = botao(GroupBox_Operadores, "B_Diferente", QStringLiteral("<>"), QStringLiteral("Diferente"));
    B_Menor = botao(GroupBox_Operadores, "B_Menor", QStringLiteral("<"), QStringLiteral("Menor"));
    B_Maior = botao(GroupBox_Operadores, "B_Maior", QStringLiteral(">"), QStringLiteral("Maior"));
    B_MenorIgual = botao(GroupBox_Operadores, "B_MenorIgual", QStringLiteral("<="), QStringLiteral("Menor ou Igual"));
    B_MaiorIgual = botao(GroupBox_Operadores, "B_MaiorIgual", QStringLiteral(">="), QStringLiteral("Maior ou Igual"));
    B_Iniciado = botao(GroupBox_Operadores, "B_Iniciado", QStringLiteral("Iniciado por"));
    B_Contendo = botao(GroupBox_Operadores, "B_Contendo", QStringLiteral("Contendo"));
    B_Finalizado = botao(GroupBox_Operadores, "B_Finalizado", QStringLiteral("Finalizado por"));
    B_Periodo = botao(GroupBox_Operadores, "B_Periodo", QStringLiteral("Período"));
    B_E = botao(GroupBox_Operadores, "B_E", QStringLiteral("E"));
    B_OU = botao(GroupBox_Operadores, "B_OU", QStringLiteral("OU"));
    B_AbreParenteses = botao(GroupBox_Operadores, "B_AbreParenteses", QStringLiteral("("), QStringLiteral("Abre Parênteses"));
    B_FechaParenteses = botao(GroupBox_Operadores, "B_FechaParenteses", QStringLiteral(")"), QStringLiteral("Fecha Parênteses"));
    const QList<QPushButton*> todos{B_Igual,    B_Diferente, B_Menor,      B_Maior, B_MenorIgual, B_MaiorIgual, B_Iniciado,
                                    B_Contendo, B_Finalizado, B_Periodo, B_E,     B_OU,        B_AbreParenteses,
                                    B_FechaParenteses};
    // Fourteen buttons in rows of seven: i / 7 gives the row and i % 7 the column, so B_Periodo
    // (index 9) sits at row 1, column 2.
    for (int i = 0; i < todos.size(); ++i) operadores->addWidget(todos[i], i / 7, i % 7);
    grade->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), criterio), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Critério"), criterio), 0, 1);
    grade->addWidget(ListFieldWhere, 1, 0, 2, 1);
    grade->addWidget(MemoWhere, 1, 1, 1, 2);
    grade->addWidget(B_Limpar, 2, 1);
    grade->addWidget(B_Restaurar, 2, 2);
    grade->addWidget(GroupBox_Operadores, 3, 0, 1, 3);
    PageControl1->addTab(criterio, QStringLiteral("Critério de Seleção"));

    auto* classificacao = new QWidget(PageControl1);
    auto* grade2 = new QGridLayout(classificacao);
    ListFieldOrder = new QListWidget(classificacao);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    ListFieldOrderSelect = new QListWidget(classificacao);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = botao(classificacao, "B_adiciona", QStringLiteral("&Adiciona >>"));
    B_Remove = botao(classificacao, "B_Remove", QStringLiteral("<< &Remove"));
    ckDesc = new QCheckBox(QStringLiteral("Decrescente"), classificacao);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    grade2->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), classificacao), 0, 0);
    grade2->addWidget(new QLabel(QStringLiteral("Classificar por"), classificacao), 0, 2);
    grade2->addWidget(ListFieldOrder, 1, 0, 4, 1);
    grade2->addWidget(B_adiciona, 1, 1);
    grade2->addWidget(B_Remove, 2, 1);
    grade2->addWidget(ckDesc, 3, 1);
    grade2->addWidget(ListFieldOrderSelect, 1, 2, 4, 1);
    grade2->setRowStretch(4, 1);
    PageControl1->addTab(classificacao, QStringLiteral("Classificação"));

    // Every handler goes through connectGuarded, so an exception or abort inside a click is
    // handled by ui rather than escaping the slot.
    auto liga = [this](QPushButton* b, std::function<void()> f) {
        ui::connectGuarded(b, &QAbstractButton::clicked, this, std::move(f));
    };
    liga(B_Igual, [this] { Expressao(QStringLiteral("Valor igual a"), QStringLiteral("=")); });
    liga(B_Diferente, [this] { Expressao(QStringLiteral("Diferente de"), QStringLiteral("<>")); });
    liga(B_Menor, [this] { Expressao(QStringLiteral("Menor que"), QStringLiteral("<")); });
    liga(B_Maior, [this] { Expressao(QStringLiteral("Maior que"), QStringLiteral(">")); });
    liga(B_MenorIgual, [this] { Expressao(QStringLiteral("Menor ou igual a"), QStringLiteral("<=")); });
    liga(B_MaiorIgual, [this] { Expressao(QStringLiteral("Maior ou igual a"), QStringLiteral(">=")); });
    // The number 1, 2 or 3 picks the title and the PadraoLike operator at index tipo − 1.
    liga(B_Iniciado, [this] { ExpressaoLike(1); });
    liga(B_Contendo, [this] { ExpressaoLike(2); });
    liga(B_Finalizado, [this] { ExpressaoLike(3); });
    liga(B_Periodo, [this] { PeriodoClick(); });
    liga(B_E, [this] { Acrescenta(QStringLiteral(" AND ")); });
    liga(B_OU, [this] { Acrescenta(QStringLiteral(" OR ")); });
    liga(B_AbreParenteses, [this] { Acrescenta(QStringLiteral(" ( ")); });
    liga(B_FechaParenteses, [this] { Acrescenta(QStringLiteral(" ) ")); });
    liga(B_Limpar, [this] { B_LimparClick(); });
    liga(B_Restaurar, [this] { B_RestaurarClick(); });
    liga(B_adiciona, [this] { B_adicionaClick(); });
    liga(B_Remove, [this] { B_RemoveClick(); });
    ui::connectGuarded(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(); });
    ui::connectGuarded(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, [this] { B_RemoveClick(); });
}

std::string TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    // MTable must be set before any button runs, because FormataValorCampo and Literal read it.
    MTable = &MainTable;
    ParametersValues.clear();
    // The parameters are saved with their value, name and type, so that B_OKClick can bind the
    // same values to its test query.
    for (int i = 0; i < MainTable.ParamCount(); ++i) {
        const db::Param& p = MainTable.ParamAt(i);
        ParametersValues.push_back({p.AsValue(), p.Name(), p.DataType()});
    }
    ParametersCount = MainTable.ParamCount();

    ListFieldWhere->clear();
    ListFieldOrder->clear();
    const QStringList escolhidas = itens(ListFieldOrderSelect);
    for (int i = 0; i < MainTable.FieldCount(); ++i) {
        const QString nome = QString::fromStdString(MainTable.FieldAt(i).FieldName());
        ListFieldWhere->addItem(nome);
        // A field already chosen for the order, plain or with " desc", is left out of the
        // available list. This keeps the chosen list from an earlier call consistent.
        if (!escolhidas.contains(nome) && !escolhidas.contains(nome + kDesc)) ListFieldOrder->addItem(nome);
    }
    // Saved for B_RestaurarClick, which puts the criterion back as it was when the dialog opened.
    StrWhere = MemoWhere->toPlainText();

    // Reset on every call, so a cancelled dialog or a rejected OK returns the query's own SQL
    // unchanged.
    aceito_ = false;
    if (Oculto)
        ui::guarded(this, [this] { B_OKClick(); });
    else
        ui::dialogs().execModal(*this);
    return aceito_ ? ResultCommand : MainTable.SQL().Text();
}

QString TF_FiltroGlobal::CampoSelecionado() const {
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    // A current item that is not also selected counts as no field, and an empty string is
    // returned.
    return item && item->isSelected() ? item->text() : QString();
}

// Appends with no separator of its own; every caller starts its fragment with a blank.
void TF_FiltroGlobal::Acrescenta(const QString& trecho) { MemoWhere->setPlainText(MemoWhere->toPlainText() + trecho); }

void TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    // The value is asked for before the field is checked. A cancelled input gives an empty value,
    // and then nothing is appended.
    const QString valor = ui::dialogs().input(titulo, {}, {}).value_or(QString());
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        ui::dialogs().message(ui::MessageKind::Error, kSelecioneCampo);
        return;
    }
    if (valor.isEmpty()) return;
    Acrescenta(QLatin1Char(' ') + aspasDuplas(campo) + QLatin1Char(' ') + operador + QLatin1Char(' ') +
               FormataValorCampo(valor));
}

void TF_FiltroGlobal::ExpressaoLike(int tipo) {
    const QString campo = CampoSelecionado();
    // When no field is selected, this operator ends the click with an exception, where the others
    // show kSelecioneCampo.
    if (campo.isEmpty()) throw std::runtime_error("Nenhum campo foi selecionado !");
    static const QString titulos[] = {QStringLiteral("Iniciado por"), QStringLiteral("Contendo"),
                                      QStringLiteral("Finalizado por")};
    // The word is trimmed, so a blank-only word counts as empty and adds nothing.
    const QString palavra = AparaTexto(ui::dialogs().input(titulos[tipo - 1], {}, {}).value_or(QString()));
    if (palavra.isEmpty()) return;
    static const char* const operadores[] = {"Iniciado", "Contendo", "Finalizado"};
    const QString padrao = *PadraoLike(QLatin1String(operadores[tipo - 1]), palavra);
    // The pattern goes in as a quoted literal; for example, field NOME gives ' "NOME" like '
    // followed by the quoted pattern.
    Acrescenta(QLatin1Char(' ') + aspasDuplas(campo) + QStringLiteral(" like ") + Literal(padrao));
}

void TF_FiltroGlobal::PeriodoClick() {
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        ui::dialogs().message(ui::MessageKind::Error, kSelecioneCampo);
        return;
    }
    // Both bounds are asked for in turn; each is formatted for the selected field's type before
    // the BETWEEN fragment is built.
    const QString inicial = ui::dialogs().input(QStringLiteral("Valor Inicial"), {}, {}).value_or(QString());
    const QString final_ = ui::dialogs().input(QStringLiteral("Valor Final"), {}, {}).value_or(QString());
    const QString de = FormataValorCampo(inicial);
    const QString ate = FormataValorCampo(final_);
    Acrescenta(QLatin1Char(' ') + aspasDuplas(campo) + QStringLiteral(" BETWEEN ") + de + QStringLiteral(" AND ") + ate);
}

QString TF_FiltroGlobal::FormataValorCampo(const QString& valor) const {
    // The selected field's type picks the formatting. It is looked up by the name in the criterion
    // list, so a field must be selected.
    const db::Field& campo = MTable->FieldByName(CampoSelecionado().toStdString());
    switch (campo.DataType()) {
    case db::FieldType::String:
        return Literal(valor);
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        // The date is read from the trimmed text; an invalid date shows the expected style and
        // aborts the click.
        const QDate data = ui::ParseDate(AparaTexto(valor));
        if (!data.isValid()) {
            ui::dialogs().message(ui::MessageKind::Error, QStringLiteral("Data Inválida!\nEstilo válido : DD/MM/AAAA"));
            ui::Abort();
        }
        return QStringLiteral("TO_DATE(") + Literal(ui::FormatDate(data)) + QStringLiteral(", 'DD-MM-YYYY')");
    }
    default:
        if (const std::optional<std::string> numero = ui::ParseNumber(valor)) return QString::fromStdString(*numero);
        return valor;
    }
}

QString TF_FiltroGlobal::Literal(const QString& texto) const {
    // Uses the database's own literal quoting, reached through the main query's database.
    return QString::fromStdString(MTable->RequireDatabase()->QuoteLiteral(texto.toStdString()));
}

void TF_FiltroGlobal::B_LimparClick() { MemoWhere->clear(); }

void TF_FiltroGlobal::B_RestaurarClick() { MemoWhere->setPlainText(StrWhere); }

void TF_FiltroGlobal::B_adicionaClick() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected()) return;
    ListFieldOrderSelect->addItem(item->text() + (ckDesc->isChecked() ? kDesc : QString()));
    // takeItem removes the item without freeing it, so the delete frees it; the item pointer is
    // not used afterwards.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
}

void TF_FiltroGlobal::B_RemoveClick() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected()) return;
    QString nome = item->text();
    // Only a trailing " desc" is cut off, so the plain name goes back to the available list.
    if (nome.endsWith(kDesc)) nome.chop(kDesc.size());
    ListFieldOrder->addItem(nome);
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
}

// Comma text for storing the chosen order; SetOrdemEscolhida reads it back.
QString TF_FiltroGlobal::OrdemEscolhida() const {
    QStringList entradas;
    for (const QString& s : itens(ListFieldOrderSelect)) entradas << entradaVirgulas(s);
    return entradas.join(QLatin1Char(','));
}

// Example: a,"b,c","d""e" gives three entries, a, b,c and d"e. Each entry is trimmed.
void TF_FiltroGlobal::SetOrdemEscolhida(const QString& commaText) {
    // Entries are separated by commas outside double quotes; "" inside quotes stands for one quote.
    QStringList entradas;
    QString atual;
    bool entreAspas = false;
    for (qsizetype i = 0; i < commaText.size(); ++i) {
        const QChar c = commaText[i];
        if (c == QLatin1Char('"') && entreAspas && i + 1 < commaText.size() && commaText[i + 1] == QLatin1Char('"')) {
            atual += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            entreAspas = !entreAspas;
        } else if (c == QLatin1Char(',') && !entreAspas) {
            entradas << AparaTexto(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    // An empty text gives no entries, but a trailing comma after other entries adds one empty
    // entry; "a," gives a and an empty entry.
    if (!AparaTexto(atual).isEmpty() || !entradas.isEmpty()) entradas << AparaTexto(atual);
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(entradas);
}

QString TF_FiltroGlobal::MontaClassificacao() const {
    QStringList entradas;
    for (const QString& s : itens(ListFieldOrderSelect))
        entradas << (s.endsWith(kDesc) ? aspasDuplas(s.chopped(kDesc.size())) + kDesc : entradaVirgulas(s));
    return AparaTexto(entradas.join(QLatin1Char(',')));
}

void TF_FiltroGlobal::B_OKClick() {
    const QString criterio = AparaTexto(MemoWhere->toPlainText());
    const QString extra = semBrancos(CONDICAO_EXTRA);
    QString condicao;
    // Both parts are wrapped in parentheses before they are joined, so an OR inside either one
    // cannot reach across the AND.
    if (!criterio.isEmpty() && !extra.isEmpty())
        condicao = QLatin1Char('(') + criterio + QStringLiteral(") AND (") + extra + QLatin1Char(')');
    else if (!criterio.isEmpty())
        condicao = QLatin1Char('(') + criterio + QLatin1Char(')');
    else if (!extra.isEmpty())
        condicao = QLatin1Char('(') + extra + QLatin1Char(')');
    const QString ordem = MontaClassificacao();

    // The main SQL becomes the derived table X, so the criterion and the order refer to its output
    // column names.
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    const std::string where = condicao.isEmpty() ? std::string() : " where " + condicao.toStdString();
    const std::string orderBy =
        ordem.isEmpty() ? std::string() : std::string(db::kClausulaOrderBy) + " order by " + ordem.toStdString();
    ResultCommand = base + where + orderBy;

    Query1.Close();
    Query1.SQL().Clear();
    // Adding 1 = 0 makes the database parse and run the whole criterion and the order while
    // returning no row. The AND form is used when a where clause already exists.
    Query1.SQL().Add(base + where + (condicao.isEmpty() ? " where 1 = 0" : " and 1 = 0") + orderBy);
    for (const ValorParametro& p : ParametersValues)
        if (db::Param* alvo = Query1.FindParam(p.nome)) {
            alvo->SetNull(p.tipo);
            alvo->SetValue(p.valor);
        }
    // Any database error from the test open closes the query, shows the database's text under the
    // error message and aborts.
    try {
        Query1.Open();
        Query1.Close();
    } catch (const db::DatabaseError& e) {
        Query1.Close();
        ui::dialogs().message(ui::MessageKind::Error,
                              QStringLiteral("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n") +
                                  QString::fromUtf8(e.what()));
        ui::Abort();
    }
    // The main query will carry the typed criterion: its opens too can write nothing.
    if (!criterio.isEmpty()) MTable->SetReadOnlyOpen(true);
    // Set only after the test open has passed; Filtro returns ResultCommand only when this flag is
    // true.
    aceito_ = true;
    done(QDialog::Accepted);
}

}  // namespace kavri

/*
 * Runs a caller-supplied query in a pick-a-row dialog, optionally narrows it by a typed word bound
 * to the WordSearch parameter, and re-sorts it on a title click by rewriting the SQL text. Open
 * binds the caller's values, FormShow opens the list, and Exibe runs the dialog. Open then copies
 * the confirmed row into Results and closes the query. Every search button and action ends in
 * B_PesquisaClick, which rebinds the word and reopens the query.
 */
#include "U_PesquisaGlobal.h"

#include <QGridLayout>

#include "PadraoLike.h"
#include "TextoDigitado.h"
#include "db/DatabaseError.h"
#include "db/SqlText.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/WaitCursor.h"

namespace kavri {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Lowercases ASCII letters only, so every byte keeps its position and keyword offsets found in the
// copy index the original text directly.
std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Drops at most one trailing newline, so a condition or order cut from the end of the text
// concatenates and compares without it.
std::string semQuebraFinal(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

std::string apara(const std::string& s) { return AparaTexto(QString::fromStdString(s)).toStdString(); }

struct ParametroGuardado {
    std::string nome;
    db::FieldType tipo;
    db::Value valor;
};

// Snapshots the name, type and value of every parameter so they can be put back after the SQL text
// is replaced or restored.
std::vector<ParametroGuardado> guardaParametros(db::Query& q) {
    std::vector<ParametroGuardado> r;
    for (int i = 0; i < q.ParamCount(); ++i)
        r.push_back({q.ParamAt(i).Name(), q.ParamAt(i).DataType(), q.ParamAt(i).AsValue()});
    return r;
}

// Restores by name: a saved parameter missing from the current text is skipped, and a parameter
// that only the new text has keeps whatever the query gives it.
void devolveParametros(db::Query& q, const std::vector<ParametroGuardado>& guardados) {
    for (const auto& p : guardados)
        if (db::Param* alvo = q.FindParam(p.nome)) {
            // The parameter is reset to NULL under the saved type before the saved value is
            // assigned.
            alvo->SetNull(p.tipo);
            alvo->SetValue(p.valor);
        }
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TF_PesquisaBase(parent, Estilo{}, QStringLiteral("&Pesquisar"), QStringLiteral("&Localizar")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    RadioButton1 = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    auto* grade = new QGridLayout(Panel1);
    grade->addWidget(Word_Search, 0, 0, 1, 4);
    grade->addWidget(B_Pesquisa, 0, 4);
    grade->addWidget(Label1, 1, 0);
    grade->addWidget(RadioButton1, 1, 1);
    grade->addWidget(RadioButton2, 1, 2);
    grade->addWidget(RadioButton3, 1, 3);

    // Pesquisar2 is not a separate action; it points at the base's Localizar1.
    Pesquisar2 = Localizar1;
    ui::connectGuarded(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(); });
}

// Values are bound before FormShow reopens the query, and WordSearch is left to VinculaPalavra.
// Results is refilled only for a confirmed, non-empty list, so after a cancel it still holds the
// row of the previous OK.
db::Value TF_PesquisaGlobal::Open(const std::string& SQL, const Vinculos& valores) {
    PreparaVinculos(Query, SQL, valores, "WordSearch");
    ui::guarded(this, [this] { FormShow(); });
    const bool ok = Exibe();
    db::Value resultado;
    if (ok && Query.Active() && !Query.IsEmpty()) {
        resultado = ValorColuna(ResultField);
        // assign sizes the vector to the field count, dropping extra columns left from a wider
        // earlier row.
        Results.assign(static_cast<std::size_t>(Query.FieldCount()), {});
        for (int i = 0; i < Query.FieldCount(); ++i) Results[static_cast<std::size_t>(i)] = Query.FieldAt(i).AsValue();
    }
    Query.Close();
    return resultado;
}

db::Value TF_PesquisaGlobal::GetResults(int coluna) const {
    // Example: with three fields, coluna 3 returns the third and coluna 0 or 4 returns NULL.
    if (coluna < 1 || coluna > static_cast<int>(Results.size())) return {};
    return Results[static_cast<std::size_t>(coluna - 1)];
}

// Without the word search, the Pesquisar1 action is disabled, the panel is hidden and WordSearch
// is not bound here. With it, the word is bound empty, so the first open lists rows under the
// pattern built for an empty word.
void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        VinculaPalavra({});
    } else {
        Panel1->hide();
    }
    // Closing before opening makes a query that was left open run again with the fresh bindings.
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::VinculaPalavra(const QString& palavra) {
    // Maps the checked radio button to PadraoLike's operator name; RadioButton3 is the fallback
    // whenever neither of the first two is checked.
    const QLatin1String operador(RadioButton1->isChecked()   ? "Contendo"
                                 : RadioButton2->isChecked() ? "Iniciado"
                                                             : "Finalizado");
    Query.ParamByName("WordSearch").SetAsString(PadraoLike(operador, palavra)->toStdString());
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    // The typed word is uppercased and trimmed before binding, and reopening runs the query with
    // it.
    VinculaPalavra(AparaTexto(MaiusculasAZ(Word_Search->text())));
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::Pesquisar1Click() { B_PesquisaClick(); }

// Searches and then moves focus to the grid so the user can pick a row from the keyboard.
void TF_PesquisaGlobal::Pesquisar2Click() {
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::Localizar1Click() { Pesquisar2Click(); }

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) { OrdenaPorColuna(DBGrid1, column); }

// Sorts by rewriting the SQL text: the head, condition and old order are located in the lowercased
// copy and cut from the original, then reassembled with a new order, and the query reopens with
// its saved parameter values.
void TF_PesquisaGlobal::OrdenaPorColuna(ui::DBGrid* grid, int column) {
    ui::WaitCursor espera;
    db::Query* q = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
    const db::Field* campo = grid->Model() ? grid->Model()->field(column) : nullptr;
    if (!q || !campo) return;
    // Kept whole so that a failing reopen can put the old text back.
    const db::SqlLines anterior = q->SQL();
    const std::vector<ParametroGuardado> parametros = guardaParametros(*q);
    const std::string texto = anterior.Text();
    const std::string baixo = minusculas(texto);

    // The head ends at the first "where" (or "order by"); the condition and the
    // old order start one character after their keyword.
    constexpr auto nada = std::string::npos;
    const auto where = baixo.find("where");
    const auto orderBy = baixo.find("order by");
    // With neither keyword present, the head is the whole text, because substr with npos takes
    // everything.
    std::string cabeca = texto.substr(0, where != nada ? where : orderBy);
    cabeca.erase(cabeca.find_last_not_of(' ') + 1);  // so that blanks do not pile up click after click
    std::string condicao;
    if (where != nada) {
        // Example: in "select * from t where a=1", where is 16, so the condition starts at 22 and
        // is "a=1", and the head trims to "select * from t".
        const auto inicio = std::min(where + 6, texto.size());
        // An order by that comes before the where does not end the condition.
        const auto fim = orderBy != nada && orderBy > inicio ? orderBy : nada;
        condicao = fim == nada ? semQuebraFinal(texto.substr(inicio)) : texto.substr(inicio, fim - inicio);
    }
    const std::string ordemAntiga =
        orderBy == nada ? std::string() : semQuebraFinal(texto.substr(std::min(orderBy + 9, texto.size())));

    std::string novo = cabeca;
    if (const std::string c = apara(condicao); !c.empty()) novo += " where " + c;
    const std::string coluna = db::QuoteIdentifier(campo->FieldName());
    // Searched in the original case; this method always writes a lowercase " order by ", so it
    // finds the order it wrote itself.
    const bool ascendente = texto.find(" order by " + coluna + std::string(db::kOrderAsc)) != std::string::npos;
    // The first click on a column sorts ascending, the next descending (because the ascending text
    // is found), and the next ascending again. When the old order is exactly the bare column with
    // no direction, no order by is written.
    if (ordemAntiga != coluna) novo += " order by " + coluna + std::string(ascendente ? db::kOrderDesc : db::kOrderAsc);

    q->Close();
    q->SQL().Clear();
    q->SQL().Add(novo);
    // Rebinds the snapshot to the parameters of the new text.
    devolveParametros(*q, parametros);
    try {
        q->Open();
    } catch (const db::DatabaseError&) {
        // On failure, the old text and values are restored and reopened so the grid keeps its
        // previous list, and then ui::Abort is called.
        ui::dialogs().message(ui::MessageKind::Error, QStringLiteral("Erro no filtro!"));
        q->Close();
        q->SQL() = anterior;
        devolveParametros(*q, parametros);
        q->Open();
        ui::Abort();
    }
}

}  // namespace kavri

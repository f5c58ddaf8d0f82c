/*
 * Builds and runs the criteria dialog. The constructor lays out column titles and a control grid
 * whose row panel binds connector, column, operator and two value edits to the in-memory
 * Q_Criterio. Filtro must run first: it records the main query, its columns, parameters and SQL
 * lines, then shows the dialog modally. On OK, the main SQL is cut at its last ORDER BY marker,
 * with that tail kept, and at its last WHERE marker. The lines MontaCriterio builds are appended,
 * with each value bound as a CRITERIO_n parameter. The text is tried on QryTeste, and only then is
 * the main query rewritten and opened.
 */
#include "U_FiltroGlobal2.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "PadraoLike.h"
#include "TextoDigitado.h"
#include "db/DatabaseError.h"
#include "db/SqlText.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

// Left edges of the row panel's controls (connector first, at 4).
constexpr int kXCampo = 64;
constexpr int kXOperador = 248;
constexpr int kXValor = 372;

// How an operator takes its value: Valor binds one value, Padrao one LIKE pattern, Lista a
// parenthesized list from comma-separated text, Faixa two values for BETWEEN, and Nenhum none.
enum class Forma { Valor, Padrao, Lista, Faixa, Nenhum };

struct Operador {
    const char* nome;
    const char* sql;
    Forma forma;
};

// The operator combo lists these names in this order, and a row's OPERADOR text is matched against
// them by operador(), which gives nullptr for any other text.
const std::array<Operador, 12> kOperadores{{
    {"CONTENDO", "LIKE", Forma::Padrao},
    {"DENTRO", "IN", Forma::Lista},
    {"DIFERENTE", "<>", Forma::Valor},
    {"ENTRE", "BETWEEN", Forma::Faixa},
    {"FINALIZADO", "LIKE", Forma::Padrao},
    {"IGUAL", "=", Forma::Valor},
    {"INICIADO", "LIKE", Forma::Padrao},
    {"MAIOR", ">", Forma::Valor},
    {"MAIOR IGUAL", ">=", Forma::Valor},
    {"MENOR", "<", Forma::Valor},
    {"MENOR IGUAL", "<=", Forma::Valor},
    {"NULO", "IS NULL", Forma::Nenhum},
}};

const Operador* operador(const std::string& nome) {
    for (const Operador& o : kOperadores)
        if (nome == o.nome) return &o;
    return nullptr;
}

// The named field's text after AparaTexto, used to look up columns, operators and connectors.
std::string campoTexto(const db::Query& q, const char* nome) {
    return AparaTexto(QString::fromStdString(q.FieldByName(nome).AsString())).toStdString();
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    Q_Criterio.Name = "Q_Criterio";
    Q_Criterio.SQL().SetText(kSqlCriterios);
    Q_Criterio.SetCachedUpdates(true);
    // A new row gets its defaults here.
    Q_Criterio.AfterInsert = [this](db::Query&) { Q_CriterioAfterInsert(); };
    // The OPERADOR field is hooked after each open, since it exists only while the query is open.
    Q_Criterio.AfterOpen = [this](db::Query& q) {
        q.FieldByName("OPERADOR").OnChange = [this](db::Field&) { OPERADORChange(); };
    };
    QryTeste.Name = "QryTeste";
    // A failing check must not break a transaction of the caller's.
    QryTeste.SetReadOnlyOpen(true);
    DS_Criterio = new ui::DataSource(this, &Q_Criterio);

    auto* layout = new QVBoxLayout(Panel_Client);
    layout->addWidget(new QLabel(QStringLiteral("Critério de Seleção"), Panel_Client));
    // The column titles stand over the row panel's controls.
    auto* titulos = new QWidget(Panel_Client);
    titulos->setFixedHeight(18);
    const std::pair<const char*, int> colunas[] = {{"Campo", kXCampo}, {"Operador", kXOperador}, {"Valor", kXValor}};
    // Each title sits 2 px right of its control's left edge.
    for (const auto& [texto, x] : colunas) (new QLabel(QString::fromUtf8(texto), titulos))->move(x + 2, 0);
    layout->addWidget(titulos);

    DBCtrlGrid1 = new ui::DBCtrlGrid(Panel_Client);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // Eight visible row panels of 30 px each; the controls below sit at y 3 with height 24.
    DBCtrlGrid1->SetRowCount(8);
    DBCtrlGrid1->SetPanelHeight(30);
    QWidget* painel = DBCtrlGrid1->Panel();
    auto controle = [&](auto* c, const char* nome, const char* campo, int x, int largura) {
        c->setObjectName(QString::fromLatin1(nome));
        c->SetDataSource(DS_Criterio);
        c->SetDataField(QString::fromLatin1(campo));
        c->setGeometry(x, 3, largura, 24);
        return c;
    };
    // The widths leave a 4 px gap between controls. The connector spans 4–60, the column 64–244,
    // the operator 248–368, and the values 372–522 and 526–676, within the 700 px minimum width.
    DBComboBox3 = controle(new ui::DBComboBox(painel), "DBComboBox3", "CONECTOR", 4, kXCampo - 8);
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = controle(new ui::DBComboBox(painel), "DBComboBox1", "CAMPO", kXCampo, kXOperador - kXCampo - 4);
    DBComboBox2 = controle(new ui::DBComboBox(painel), "DBComboBox2", "OPERADOR", kXOperador, kXValor - kXOperador - 4);
    for (const Operador& o : kOperadores) DBComboBox2->addItem(QString::fromLatin1(o.nome));
    DBEdit1 = controle(new ui::DBEdit(painel), "DBEdit1", "VALOR1", kXValor, 150);
    DBEdit2 = controle(new ui::DBEdit(painel), "DBEdit2", "VALOR2", kXValor + 154, 150);
    // Entering either value edit re-checks whether it may be typed in; see eventFilter.
    DBEdit1->installEventFilter(this);
    DBEdit2->installEventFilter(this);
    DBCtrlGrid1->SetDataSource(DS_Criterio);
    DBCtrlGrid1->setMinimumSize(700, DBCtrlGrid1->sizeHint().height());
    layout->addWidget(DBCtrlGrid1, 1);

    DBNavigator1 = new ui::DBNavigator(Panel_Client);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetDataSource(DS_Criterio);
    layout->addWidget(DBNavigator1, 0, Qt::AlignLeft);
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    MTable_ = &MTable;
    DBComboBox1->clear();
    for (int i = 0; i < MTable.FieldCount(); ++i) DBComboBox1->addItem(QString::fromStdString(MTable.FieldAt(i).FieldName()));
    // An empty main query gives an empty default column.
    CampoDefault = MTable.FieldCount() > 0 ? MTable.FieldAt(0).FieldName() : std::string();
    ParametersValues.clear();
    // Name, value and type are copied so that DaParametros can give them back to the test query
    // and to the rewritten main query.
    for (int i = 0; i < MTable.ParamCount(); ++i)
        ParametersValues.push_back({MTable.ParamAt(i).AsValue(), MTable.ParamAt(i).Name(), MTable.ParamAt(i).DataType()});
    linhas_ = MTable.SQL().Lines();
    Q_Criterio.Open();
    Q_Criterio.First();
    // OK stays false unless B_OKClick completes, so a cancelled dialog or an aborted check leaves
    // it false.
    OK = false;
    ui::dialogs().execModal(*this);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
    Q_Criterio.FieldByName("CONECTOR").SetAsString("E");
    Q_Criterio.FieldByName("OPERADOR").SetAsString("IGUAL");
    if (Q_Criterio.FieldByName("CAMPO").IsNull()) Q_Criterio.FieldByName("CAMPO").SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::OPERADORChange() {
    const std::string op = Q_Criterio.FieldByName("OPERADOR").AsString();
    // Example: switching a row from ENTRE to IGUAL clears VALOR2, and switching to NULO clears
    // both values, so stale text never reaches MontaCriterio.
    if (op == "NULO") Q_Criterio.FieldByName("VALOR1").Clear();
    if (op != "ENTRE") Q_Criterio.FieldByName("VALOR2").Clear();
}

void TF_FiltroGlobal2::DBEdit1Enter() {
    // VALOR1 is editable for every operator but NULO, and only while Q_Criterio is open.
    const bool livre = Q_Criterio.Active() && Q_Criterio.FieldByName("OPERADOR").AsString() != "NULO";
    DBEdit1->setReadOnly(!livre);
    DBEdit1->setCursor(livre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBEdit2Enter() {
    // VALOR2 is editable only for ENTRE, the one operator that binds two values.
    const bool livre = Q_Criterio.Active() && Q_Criterio.FieldByName("OPERADOR").AsString() == "ENTRE";
    DBEdit2->setReadOnly(!livre);
    DBEdit2->setCursor(livre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
    const auto t = event->type();
    // Focus and mouse presses both re-evaluate read-only before any typing. The event still goes
    // on to the base filter.
    if (t == QEvent::FocusIn || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        if (watched == DBEdit1) ui::guarded(this, [this] { DBEdit1Enter(); });
        if (watched == DBEdit2) ui::guarded(this, [this] { DBEdit2Enter(); });
    }
    return TFilter::eventFilter(watched, event);
}

void TF_FiltroGlobal2::RecusaCriterio() const {
    ui::dialogs().message(ui::MessageKind::Error, QStringLiteral("Erro no Critério de Seleção!"));
    // Declared noreturn, so callers go on only when the criterion is accepted.
    ui::Abort();
}

std::vector<std::string> TF_FiltroGlobal2::MontaCriterio(std::vector<Vinculo>& vinculos) {
    std::vector<std::string> linhas;
    int n = 0;
    auto vincula = [&](const db::Field& coluna, const std::string& texto) {
        // Numbering runs across all rows. Example: an IGUAL row then an ENTRE row give
        // :CRITERIO_1, then :CRITERIO_2 AND :CRITERIO_3.
        const std::string nome = "CRITERIO_" + std::to_string(++n);
        const QString aparado = AparaTexto(QString::fromStdString(texto));
        db::Value valor;
        // The value takes the type of the chosen column: trimmed text for strings, a date for date
        // columns, and otherwise a number, or the text when ParseNumber finds none.
        switch (coluna.DataType()) {
        case db::FieldType::String:
            valor = aparado.toStdString();
            break;
        case db::FieldType::Date:
        case db::FieldType::DateTime: {
            const QDate data = ui::ParseDate(aparado);
            if (!data.isValid()) {
                ui::dialogs().message(ui::MessageKind::Error, QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA"));
                ui::Abort();
            }
            valor = db::Date::FromYmd(data.year(), data.month(), data.day());
            break;
        }
        default:
            valor = ui::ParseNumber(aparado).value_or(aparado.toStdString());
        }
        vinculos.push_back({nome, valor});
        return ":" + nome;
    };

    // Walking the rows would move the grid's current row. The bookmark and DisableControls keep
    // the user's row, and both are restored on the normal path and in the catch, which rethrows
    // the abort.
    const db::Bookmark marca = Q_Criterio.GetBookmark();
    Q_Criterio.DisableControls();
    try {
        for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next()) {
            const db::Field* coluna = MTable_->FindField(campoTexto(Q_Criterio, "CAMPO"));
            const Operador* op = operador(campoTexto(Q_Criterio, "OPERADOR"));
            const std::string conector = campoTexto(Q_Criterio, "CONECTOR");
            // Only columns of the main query, the twelve operators and the two connectors reach the SQL.
            if (!coluna || !op || (!linhas.empty() && conector != "E" && conector != "OU")) RecusaCriterio();
            // The marker line goes back into the SQL so that the next OK finds it again and drops
            // this criterion before adding a new one. No rows give no lines at all.
            if (linhas.empty()) {
                linhas.push_back(std::string(db::kClausulaWhere));
                linhas.push_back("WHERE ");
            }
            const bool texto = coluna->DataType() == db::FieldType::String;
            std::string expressao = db::QuoteIdentifier(coluna->FieldName());
            if (op->forma == Forma::Padrao && !texto) expressao += "::text";  // the host's engine converts for LIKE
            const std::string valor1 = Q_Criterio.FieldByName("VALOR1").AsString();
            std::string parte;
            switch (op->forma) {
            case Forma::Valor: parte = vincula(*coluna, valor1); break;
            case Forma::Padrao: {
                const QString v = AparaTexto(QString::fromStdString(valor1));
                // The pattern PadraoLike builds from the operator's name and the trimmed word is
                // bound like any other value.
                parte = vincula(*coluna, PadraoLike(QLatin1String(op->nome), v)->toStdString());
                break;
            }
            case Forma::Lista: {
                std::string lista;
                // Example: "1,2,3" becomes (:CRITERIO_1, :CRITERIO_2, :CRITERIO_3). Empty text
                // still binds one empty item.
                for (const QString& item : QString::fromStdString(valor1).split(QLatin1Char(',')))
                    lista += (lista.empty() ? "" : ", ") + vincula(*coluna, item.toStdString());
                parte = "(" + lista + ")";
                break;
            }
            case Forma::Faixa:
                parte = vincula(*coluna, valor1);
                parte += " AND " + vincula(*coluna, Q_Criterio.FieldByName("VALOR2").AsString());
                break;
            case Forma::Nenhum: break;
            }
            // A size of 2 means only the marker and WHERE are present, so the first condition has
            // no connector. Example line: AND  "PRECO" > :CRITERIO_2.
            const std::string sqlConector = linhas.size() == 2 ? "" : (conector == "E" ? "AND" : "OR");
            linhas.push_back(sqlConector + "  " + expressao + " " + op->sql + " " + parte);
        }
    } catch (...) {
        if (Q_Criterio.BookmarkValid(marca)) Q_Criterio.GotoBookmark(marca);
        Q_Criterio.EnableControls();
        throw;
    }
    if (Q_Criterio.BookmarkValid(marca)) Q_Criterio.GotoBookmark(marca);
    Q_Criterio.EnableControls();
    return linhas;
}

void TF_FiltroGlobal2::DaParametros(db::Query& q, const std::vector<Vinculo>& vinculos) const {
    for (const ValorParametro& p : ParametersValues)
        if (db::Param* alvo = q.FindParam(p.nome)) {
            // Setting null with the saved type first keeps the parameter typed even when its saved
            // value is null. Saved parameters the text no longer has are skipped.
            alvo->SetNull(p.tipo);
            alvo->SetValue(p.valor);
        }
    // Each CRITERIO_n appears in the text, so it is looked up by name.
    for (const Vinculo& v : vinculos) q.ParamByName(v.nome).SetValue(v.valor);
}

bool TF_FiltroGlobal2::TestaCriterio(const std::vector<std::string>& linhas, bool comCriterios,
                                     const std::vector<Vinculo>& vinculos) {
    QryTeste.Close();
    QryTeste.SQL().Clear();
    QryTeste.SQL().Add(linhas);
    // A condition that is never true makes the server parse and type the full text without
    // returning rows. It follows the criterion's lines when there are any, and otherwise starts
    // its own WHERE.
    QryTeste.SQL().Add(comCriterios ? "AND 1 = 0" : "WHERE 1 = 0");
    DaParametros(QryTeste, vinculos);
    try {
        QryTeste.Open();
    } catch (const db::DatabaseError&) {
        return false;
    }
    const bool aberta = QryTeste.Active();
    QryTeste.Close();
    return aberta;
}

void TF_FiltroGlobal2::B_OKClick() {
    // An unposted edited or inserted row is posted so that it is included in the criterion.
    if (Q_Criterio.State() != db::DataSetState::Browse) Q_Criterio.Post();
    db::SqlLines sql;
    sql.Add(linhas_);
    std::vector<std::string> cauda;
    // ORDER BY is cut first because it follows the WHERE marker, and cutting at WHERE first would
    // lose it. Example: SELECT, WHERE marker, WHERE x, ORDER marker, ORDER BY a keeps the last two
    // lines as the tail and leaves SELECT.
    if (const int o = sql.IndexOfLastContaining(db::kClausulaOrderBy); o >= 0) {
        cauda.assign(sql.Lines().begin() + o, sql.Lines().end());
        sql.DeleteFrom(o);
    }
    if (const int w = sql.IndexOfLastContaining(db::kClausulaWhere); w >= 0) sql.DeleteFrom(w);
    std::vector<Vinculo> vinculos;
    std::vector<std::string> linhas = sql.Lines();
    const std::vector<std::string> criterio = MontaCriterio(vinculos);
    linhas.insert(linhas.end(), criterio.begin(), criterio.end());

    // The check comes before the main query is touched, so a rejected criterion leaves the main
    // query as it was.
    if (!TestaCriterio(linhas, !criterio.empty(), vinculos)) RecusaCriterio();
    linhas.insert(linhas.end(), cauda.begin(), cauda.end());
    MTable_->Close();
    MTable_->SQL().Clear();
    MTable_->SQL().Add(linhas);
    DaParametros(*MTable_, vinculos);
    // If this open fails, OK stays false and the dialog stays open.
    MTable_->Open();
    OK = true;
    done(QDialog::Accepted);
}

}  // namespace kavri

/*
 * Shows a caller's SELECT, wrapped as subquery T, in a fixed eleven-column grid, lets the user
 * tick rows in memory and filter on an active-flag column, and returns the chosen texts. Open
 * reads parametrosPesquisa, opens the query, finds the flag column, binds grid columns by position
 * in VinculaColunas and runs a first search. B_LocalizaClick rebuilds the SQL and appends the
 * active or inactive line on every search. Resultado reads the query before Open's scope guard
 * closes it and resets the record, so the caller must fill the record again before each call.
 */
#include "U_PesquisaGlobal5Report.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <stdexcept>

#include "db/SqlText.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/TitleSort.h"

namespace kavri {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr int kColunasGrade = 11;  // the tick column, nine data columns and the active flag
// Name of the tick field that the caller's SELECT must return when multi-select is on; it is
// edited and read by name.
constexpr const char* kSel = "SEL";

const QString kInformeSituacao = QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");

// The active flag is held as 1/0 or as S/N.
constexpr const char* kFlagAtivo = "('1', 'S')";
constexpr const char* kFlagInativo = "('0', 'N')";

// Only the texts "1" and "S" count as active; NULL, "0", "N" and any other text, lowercase "s"
// included, do not.
bool ativo(const db::Value& flag) {
    if (db::IsNull(flag)) return false;
    const std::string texto = db::ToText(flag);
    return texto == "1" || texto == "S";
}

// Removes every item that matches, ignoring case, walking backward so that removals do not skip
// items.
void retira(QComboBox* lista, const std::string& nome) {
    for (int i = lista->count() - 1; i >= 0; --i)
        if (lista->itemText(i).compare(QString::fromStdString(nome), Qt::CaseInsensitive) == 0) lista->removeItem(i);
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaOperadores(parent, Estilo{{70, 26}, true, false},
                            OperadoresIniciadoPrimeiro(),
                            QStringLiteral("&Localizar"), QStringLiteral("Localizar")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    // Ticks stay in memory: cached updates and no update statements.
    Query.SetCachedUpdates(true);

    // The base's grid is hidden, and cxGrid1 shows the same data source instead.
    DBGrid1->hide();
    cxGrid1 = new ui::GridControl(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(DataSource1);
    cxGrid1DBTableView1 = cxGrid1->View();
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Column 0 is the only editable column, a tick box without a title. Columns 1 to 9 are
    // read-only data columns, and column 10 holds the hidden flag that colours the rows.
    for (int i = 0; i < kColunasGrade; ++i) {
        ui::GridColumn c;
        c.ReadOnly = i != grdColunSelecionado;
        c.Check = i == grdColunSelecionado;
        c.Visible = i != grdAtivo;
        if (c.Check) c.Caption = QStringLiteral(" ");  // no title
        cxGrid1->AddColumn(c);
    }
    QPalette cores = cxGrid1DBTableView1->palette();
    cores.setColor(QPalette::Highlight, QColor(10, 36, 106));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid1DBTableView1->setPalette(cores);
    // Each row's text colour comes from CorDoTexto.
    cxGrid1->SetRowTextColour([this](int row) { return std::optional<QColor>(CorDoTexto(row)); });
    // Adding OK1 to the view lets its shortcut work while the grid has focus.
    cxGrid1DBTableView1->addAction(OK1);
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu1->popup(cxGrid1DBTableView1->viewport()->mapToGlobal(p)); });

    pnlAtivo = new QFrame(Panel_Client);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch();

    pnlMultiplasSelecao = new QFrame(Panel_Client);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto botao = [this](const char* nome, const QString& legenda) {
        auto* b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(legenda);
        b->setToolTip(legenda);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = botao("b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = botao("b_InverterSelecao", QStringLiteral("Inverter Seleção"));
    auto* selecao = new QHBoxLayout(pnlMultiplasSelecao);
    selecao->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) selecao->addWidget(b);
    selecao->addStretch();

    auto* layout = static_cast<QVBoxLayout*>(Panel_Client->layout());
    // The filter panel goes at index 1 of the client layout, the grid takes the spare height, and
    // the tick buttons sit under it.
    layout->insertWidget(1, pnlAtivo);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(pnlMultiplasSelecao);

    ui::connectGuarded(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    // Clicking either box reruns the search at once.
    ui::connectGuarded(chkAtivos, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(chkInativos, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
    ui::connectGuarded(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this, [this] { cxGrid1DblClick(); });
    ui::connectGuarded(cxGrid1DBTableView1, &ui::QueryTableView::TitleClick, this, [this](int c) { DBGrid1TitleClick(c); });
    ui::connectGuarded(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    ui::connectGuarded(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    ui::connectGuarded(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(); });
    OnShow = [this] {
        Word_Search->setFocus();
        Word_Search->selectAll();
    };
    // The record starts at its defaults; Open resets it again each time it ends.
    LimpaParametros();
}

// Wraps the caller's SQL as subquery T so that conditions and the order refer to its result
// columns, then adds the where and order-by markers as separate lines. Any line added after this
// follows the order-by marker.
void TF_PesquisaGlobal5Report::MontaConsulta() {
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add("SELECT T.*  FROM (");
    Query.SQL().Add(parametrosPesquisa.Sql);
    Query.SQL().Add(") T ");
    Query.SQL().Add(std::string(db::kClausulaWhere));
    Query.SQL().Add(std::string(db::kClausulaOrderBy));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // Every way out leaves the query closed and the record reset for the next caller.
    const auto fim = qScopeGuard([this] {
        // Runs after the return value has been built, so Resultado still reads an open query.
        Query.Close();
        LimpaParametros();
    });
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);
    // The tick column shows only in multi-select.
    cxGrid1->Column(grdColunSelecionado).Visible = multipla;
    MontaConsulta();
    Query.Open();
    // The filter needs a column of that name: ATIVO inside another name (INATIVO) or a literal is none.
    if (parametrosPesquisa.nomeCampoAtivo.empty() && Query.FindField("ATIVO")) parametrosPesquisa.nomeCampoAtivo = "ATIVO";
    // FieldByName gives the name as the server spells it, which the filter quotes and the colour
    // lookup finds. An empty name means there is no flag column, so the filter panel is hidden.
    colunaAtivo_ = parametrosPesquisa.nomeCampoAtivo.empty()
                       ? std::string()
                       : Query.FieldByName(parametrosPesquisa.nomeCampoAtivo).FieldName();
    pnlAtivo->setVisible(!colunaAtivo_.empty());
    // Hiding the boxes does not hide pnlAtivo, so the filter still applies with the states set
    // below, which list only active rows.
    chkAtivos->setVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
    chkInativos->setVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
    // The panel, button and action are turned on whatever Style holds.
    Panel1->setVisible(true);
    B_Localiza->setVisible(true);
    Pesquisar1->setEnabled(true);
    VinculaColunas();
    // These indexes apply to the list after VinculaColunas has removed the flag and SEL; with the
    // defaults 2 and 3, items 1 and 2 are selected.
    ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField - 1);
    ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator - 1);

    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // Cleared so that an accept left over from the previous call cannot skip the dialog.
    setResult(QDialog::Rejected);
    // The list opens filtered by the word left from the last call; one row found is the choice at once.
    ui::guarded(this, [this] { B_LocalizaClick(); });
    // When the first search's OK click has already accepted, the dialog is not shown; otherwise a
    // cancel returns nothing.
    if (result() != QDialog::Accepted && !Exibe()) return std::nullopt;
    return Resultado();
}

void TF_PesquisaGlobal5Report::VinculaColunas() {
    // In multi-select, the result's first field, SEL, fills tick column 0; otherwise data starts
    // at column 1. Example: single-select fields ID, NOME and ATIVO fill columns 1 to 3, and at
    // most 10 fields fit.
    const int desvio = parametrosPesquisa.utilizaMultiplasSelecao ? 0 : 1;
    const int campos = Query.FieldCount();
    if (campos + desvio > kColunasGrade)
        throw std::runtime_error("TF_PesquisaGlobal5Report: o resultado tem mais colunas do que a grade comporta");
    ComboBox1->clear();
    // Every column is unbound first so that fields from a previous call do not linger.
    for (int g = 0; g < kColunasGrade; ++g) cxGrid1->Column(g).FieldName.clear();
    for (int i = 0; i < campos; ++i) {
        const QString nome = QString::fromStdString(Query.FieldAt(i).FieldName());
        ComboBox1->addItem(nome);
        cxGrid1->Column(i + desvio).FieldName = nome;
    }
    // The flag is also bound to the hidden column 10, which feeds the row colour.
    if (!colunaAtivo_.empty()) cxGrid1->Column(grdAtivo).FieldName = QString::fromStdString(colunaAtivo_);
    retira(ComboBox1, colunaAtivo_);
    // A data column shows only if it falls within the list size counted after the flag is removed.
    // Example: single-select ID, NOME and ATIVO leave two items, so columns 1 and 2 show and
    // column 3, the flag, is hidden.
    for (int g = grdColunSelecionado + 1; g < grdAtivo; ++g) cxGrid1->Column(g).Visible = g < ComboBox1->count() + desvio;
    // Counted before SEL is removed: more than three items switches to interactive widths with a
    // best fit after each search; otherwise the columns stretch.
    melhorLargura_ = ComboBox1->count() > 3;
    cxGrid1DBTableView1->horizontalHeader()->setSectionResizeMode(melhorLargura_ ? QHeaderView::Interactive
                                                                                 : QHeaderView::Stretch);
    // SEL stays a grid column but never appears as a search field.
    if (desvio == 0) retira(ComboBox1, kSel);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    // isHidden reflects the explicit hide set in Open, so the test holds before the dialog is
    // shown.
    const bool ativo = !pnlAtivo->isHidden();
    if (ativo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::dialogs().message(ui::MessageKind::Information, kInformeSituacao);
        // The search does not run with both boxes unchecked.
        ui::Abort();
    }
    // Rebuilding the SQL closes the query, which is where earlier ticks are lost.
    MontaConsulta();
    filtroAtivo_.clear();
    if (ativo) {
        const std::string coluna = db::QuoteIdentifier(colunaAtivo_);
        // Only one checked box adds a filter line that compares the flag as text, so 1/0 and S/N
        // columns work alike; with both boxes checked, an empty line is added and every row is
        // listed.
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            filtroAtivo_ = " AND " + coluna + "::text IN " + kFlagAtivo + " ";
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            filtroAtivo_ = " AND " + coluna + "::text IN " + kFlagInativo + " ";
        // After the ORDER BY marker the line continues the WHERE line that the search puts before it.
        Query.SQL().Add(filtroAtivo_);
    }
    Pesquisa();
    if (melhorLargura_) cxGrid1->ApplyBestFit();
    if (Query.IsEmpty()) return;
    Query.First();
    // Exactly one row found is taken at once by pressing OK.
    if (Query.RecordCount() == 1) B_OK->click();
}

void TF_PesquisaGlobal5Report::Localizar1Click() {
    B_LocalizaClick();
    cxGrid1DBTableView1->setFocus();
}

// Column indexes are those of cxGrid1's model; a column without a field does nothing.
void TF_PesquisaGlobal5Report::DBGrid1TitleClick(int column) {
    // The active-row line stays in force under the new order.
    if (const db::Field* campo = cxGrid1->Model()->field(column))
        ui::SortByTitleClick(Query, campo->FieldName(), false, filtroAtivo_);
}

void TF_PesquisaGlobal5Report::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5Report::cxGrid1DblClick() {
    // There is nothing to pick in a closed or empty list.
    if (!Query.Active() || Query.IsEmpty()) return;
    // In multi-select, the double-clicked row is ticked in memory before OK is pressed.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.Edit();
        Query.FieldByName(kSel).SetValue(db::Value(std::int64_t{1}));
        Query.Post();
    }
    B_OK->click();
}

void TF_PesquisaGlobal5Report::MarcaTodos(const std::function<int(int)>& novo) {
    // The bookmark and disabled controls keep the grid still during the walk. The guard returns to
    // the starting row if it still exists and re-enables controls even when a post fails.
    if (!Query.Active() || Query.IsEmpty()) return;
    const db::Bookmark marca = Query.GetBookmark();
    Query.DisableControls();
    const auto fim = qScopeGuard([this, marca] {
        if (Query.BookmarkValid(marca)) Query.GotoBookmark(marca);
        Query.EnableControls();
    });
    db::Field& sel = Query.FieldByName(kSel);
    for (Query.First(); !Query.Eof(); Query.Next()) {
        // Each row's new value is computed from its current value; only the inverting lambda uses
        // it.
        const int atual = static_cast<int>(sel.AsInteger());
        Query.Edit();
        sel.SetValue(db::Value(std::int64_t{novo(atual)}));
        Query.Post();
    }
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { MarcaTodos([](int) { return 1; }); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { MarcaTodos([](int) { return 0; }); }

// 1 becomes 0, and any other value becomes 1.
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { MarcaTodos([](int atual) { return atual == 1 ? 0 : 1; }); }

QStringList TF_PesquisaGlobal5Report::Resultado() const {
    QStringList lista;
    // For single-select, or a multi-select list of exactly one row, the result is every column of
    // the current row as text, ticked or not; an empty list gives an empty result.
    if (!parametrosPesquisa.utilizaMultiplasSelecao || Query.RecordCount() == 1) {
        if (!Query.IsEmpty())
            for (int i = 0; i < Query.FieldCount(); ++i) lista << QString::fromStdString(Query.FieldAt(i).AsString());
        return lista;
    }
    // Otherwise the result is the ResultField column of each ticked row, a 0-based field index
    // where SEL counts. Example: fields SEL, ID and NOME with ResultField 1 return the IDs of the
    // rows whose SEL is 1.
    const int sel = Query.FieldByName(kSel).Index();
    for (int row = 0; row < Query.RecordCount(); ++row)
        if (db::ToInteger(Query.ValueAt(row, sel)) == 1)
            lista << QString::fromStdString(db::ToText(Query.ValueAt(row, parametrosPesquisa.ResultField)));
    return lista;
}

QColor TF_PesquisaGlobal5Report::CorDoTexto(int row) const {
    // Looked up by name on every call; with no flag column, every row is black.
    const db::Field* flag = colunaAtivo_.empty() ? nullptr : Query.FindField(colunaAtivo_);
    if (!flag) return Qt::black;
    return ativo(Query.ValueAt(row, flag->Index())) ? QColor(Qt::black) : QColor(Qt::red);
}

}  // namespace kavri

/*
 * Runs a picker dialog over two lists of titles that share the same columns, "Correspondentes"
 * above "Similares", each from a query whose statement the caller has set. On each show, FormShow
 * keeps both statements as they stand and reopens them in key order. It also fills the column box
 * with the lists' field names, leaving out ROWID. The search joins the chosen column, operator and
 * typed word into one extra condition and reopens both lists with it. OK stores the key of the
 * current row of the focused list in Result; cancel or Esc leaves Result NULL.
 */
#include "U_PesquisaTitulosComSimilaridade.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "db/SqlText.h"
#include "framework/TextoDigitado.h"
#include "framework/U_RotinasInterface.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

// The key column: it is a grid column, the sort of both statements and the field OK reads into
// Result.
constexpr const char* kChaveTitulo = "Chave Título";
// The views show both lists sorted by the key.
constexpr std::string_view kOrdemChave = "ORDER BY \"Chave Título\"";

// Light grey for every other row of both grids.
const QColor kCorLinhaAlternada{0xF4, 0xF4, 0xF4};

// The same name goes in both arguments of ColumnOf, and the width is set on the copy that is
// returned.
ui::GridColumn coluna(const char* nome, int largura) {
    ui::GridColumn c = ui::ColumnOf(QString::fromUtf8(nome), QString::fromUtf8(nome));
    c.Width = largura;
    return c;
}

}  // namespace

// The data sources must exist before MontaControles, because MontaGrade binds each grid to one.
// The connections must come after it, since it creates the buttons, views and radios they attach
// to.
TF_PesquisaTitulosComSimilaridade::TF_PesquisaTitulosComSimilaridade(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("F_PesquisaTitulosComSimilaridade"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(1040, 600);
    Q_Correspondentes.Name = "Q_Correspondentes";
    Q_Similares.Name = "Q_Similares";
    DS_Correspondentes = new ui::DataSource(this, &Q_Correspondentes);
    DS_Similares = new ui::DataSource(this, &Q_Similares);
    MontaControles();

    ui::connectGuarded(b_detalhe, &QAbstractButton::clicked, this, [this] { b_detalheClick(); });
    // A double-click on a row of either list takes the same path as OK.
    for (ui::QueryTableView* view : {view_Correspondente, view_Similares})
        ui::connectGuarded(view, &QAbstractItemView::doubleClicked, this, [this] { view_CorrespondenteDblClick(); });
    ui::connectGuarded(RadioMaiuscula, &QAbstractButton::clicked, this, [this] { RadioMaiusculaClick(); });
    ui::connectGuarded(RadioMinuscula, &QAbstractButton::clicked, this, [this] { RadioMinusculaClick(); });
    // FormShow runs on every show, so the kept statements and the column box are read fresh each
    // time the dialog opens.
    OnShow = [this] { FormShow(); };
    FormCreate();
}

void TF_PesquisaTitulosComSimilaridade::MontaControles() {
    // The inherited exit button becomes OK and the details button becomes cancel. Their handlers
    // are B_SairClick and b_detalheClick.
    B_Sair->setText(QStringLiteral("&OK"));
    SetTag(B_Sair, 1);
    b_detalhe->setText(QStringLiteral("&Cancela"));
    SetTag(b_detalhe, 2);
    // Esc leaves without a title, as "&Cancela" does (FormKeyPress): the key
    // that closes every window must not link one. The entry still presses "&OK".
    Sair1->setShortcut(QKeySequence());
    SetTag(B_Localiza, 3);
    SetTag(b_imprime, 4);
    SetTag(b_grafico, 5);
    // Printing and the chart have no use in a picker, so they are both hidden and disabled.
    for (QToolButton* b : {b_imprime, b_grafico}) {
        b->hide();
        b->setEnabled(false);
    }

    Panel1 = new QWidget(Panel_Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operator list comes from the shared search operators. FormShow later selects the entry
    // at index 2.
    ComboBox2->addItems(OperadoresIniciadoPrimeiro());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Upper case is the starting mode; the radio chosen decides how B_LocalizaClick converts the
    // typed word.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    auto* painel = new QGridLayout(Panel1);
    painel->addWidget(ComboBox1, 0, 0);
    painel->addWidget(ComboBox2, 0, 1);
    painel->addWidget(Word_Search, 0, 2);
    painel->addWidget(RadioMaiuscula, 0, 3);
    painel->addWidget(RadioMinuscula, 0, 4);
    // Only the word box grows when the panel widens.
    painel->setColumnStretch(2, 1);

    Splitter1 = new QSplitter(Qt::Vertical, Panel_Client);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither list can be dragged down to nothing, so both stay visible.
    Splitter1->setChildrenCollapsible(false);
    GroupBox_Correspondentes = new QGroupBox(QStringLiteral(" Correspondentes "), Splitter1);
    GroupBox_Correspondentes->setObjectName(QStringLiteral("GroupBox_Correspondentes"));
    GroupBox_Similares = new QGroupBox(QStringLiteral(" Similares "), Splitter1);
    GroupBox_Similares->setObjectName(QStringLiteral("GroupBox_Similares"));
    grd_Correspondente = new ui::GridControl(GroupBox_Correspondentes);
    grd_Correspondente->setObjectName(QStringLiteral("grd_Correspondente"));
    grd_Similares = new ui::GridControl(GroupBox_Similares);
    grd_Similares->setObjectName(QStringLiteral("grd_Similares"));
    MontaGrade(grd_Correspondente, DS_Correspondentes);
    MontaGrade(grd_Similares, DS_Similares);
    view_Correspondente = grd_Correspondente->View();
    view_Correspondente->setObjectName(QStringLiteral("view_Correspondente"));
    view_Similares = grd_Similares->View();
    view_Similares->setObjectName(QStringLiteral("view_Similares"));
    // Each group box holds exactly one grid, created as its child above, and findChild finds it so
    // the layout can take it.
    for (QGroupBox* g : {GroupBox_Correspondentes, GroupBox_Similares}) {
        auto* l = new QVBoxLayout(g);
        l->setContentsMargins(4, 4, 4, 4);
        l->addWidget(g->findChild<ui::GridControl*>());
    }

    auto* cliente = new QVBoxLayout(Panel_Client);
    cliente->setContentsMargins(4, 4, 4, 4);
    cliente->addWidget(Panel1);
    cliente->addWidget(Splitter1, 1);
    // Tab goes through the search controls first, then the upper list, then the lower one.
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, RadioMinuscula);
    setTabOrder(RadioMinuscula, grd_Correspondente);
    setTabOrder(grd_Correspondente, grd_Similares);
}

// Binds one grid to its source and gives it the six columns both statements return, in the same
// order. AddColumn returns each column's index, and the money columns' indexes are kept for the
// cell style below.
void TF_PesquisaTitulosComSimilaridade::MontaGrade(ui::GridControl* grade, ui::DataSource* fonte) {
    grade->SetDataSource(fonte);
    grade->AddColumn(coluna(kChaveTitulo, 110));
    grade->AddColumn(coluna("N° Titulo", 110));
    const int valor = grade->AddColumn(coluna("Valor", 110));
    ui::GridColumn aberto = coluna("Valor Aberto", 110);
    // Thousands separators and two decimals, with a minus sign on negative amounts.
    aberto.DisplayFormat = QStringLiteral(",0.00;-,0.00");
    const int valorAberto = grade->AddColumn(aberto);
    grade->AddColumn(coluna("Razão Social Fornecedor", 280));
    grade->AddColumn(coluna("Nome Fantasia Fornecedor", 280));
    ui::QueryTableView* view = grade->View();
    view->setReadOnly(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->SetSortIndicator(0, Qt::AscendingOrder);  // the statements end ordered by the key
    grade->SetRowColour([](int row) -> std::optional<QColor> {
        // Rows 1, 3, 5 and so on get the grey; row 0 and the other even rows keep the default
        // colour.
        if (row % 2 == 1) return kCorLinhaAlternada;
        return std::nullopt;
    });
    // "Valor" is a text the statement formats as money: right-aligned like the open amount.
    grade->SetCellStyle([valor, valorAberto](int, int column, ui::CellStyle& style) {
        if (column == valor || column == valorAberto) style.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    });
}

void TF_PesquisaTitulosComSimilaridade::FormShow() {
    // Cleared first so that any way of closing other than OK leaves Result NULL.
    Result = db::Value{};
    // These are the statements as the caller left them, with no ORDER BY. Every later reopen
    // starts again from them, so searches never add up.
    SQL_Correspondentes_Original = Q_Correspondentes.SQL().Text();
    SQL_Similares_Original = Q_Similares.SQL().Text();
    B_Localiza->show();
    Panel1->show();
    OrganizaBotoesToolBar(ToolBar1);
    AbreLista(Q_Correspondentes, SQL_Correspondentes_Original, {}, {});
    AbreLista(Q_Similares, SQL_Similares_Original, {}, {});

    ComboBox1->clear();
    // The field names come from the upper list only; the lower list is assumed to have the same
    // columns.
    for (int i = 0; i < Q_Correspondentes.FieldCount(); ++i)
        ComboBox1->addItem(QString::fromStdString(Q_Correspondentes.FieldAt(i).FieldName()));
    ComboBox1->setCurrentIndex(0);
    // Going from the end keeps the remaining indexes valid while items are removed. ROWID is
    // matched in any case.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i).toUpper() == u"ROWID") ComboBox1->removeItem(i);
    ComboBox2->setCurrentIndex(2);
    // The word box starts focused and selected, so typing replaces the old word.
    Word_Search->setFocus();
    Word_Search->selectAll();
}

// Close comes before SetText, since the statement of an open query is replaced here. The result is
// "<original><condition> ORDER BY "Chave Título"". The condition begins with " AND", so it extends
// the caller's closing condition, and the word is bound only when a condition was added. The ORDER
// BY always goes last, after any condition.
void TF_PesquisaTitulosComSimilaridade::AbreLista(db::Query& lista, const std::string& original, const std::string& condicao,
                                                  const std::string& palavra) {
    lista.Close();
    lista.SQL().SetText(original);
    if (!condicao.empty()) {
        lista.SQL().Add(condicao);
        lista.ParamByName(kParametroPalavra).SetAsString(palavra);
    }
    lista.SQL().Add(std::string(kOrdemChave));
    lista.Open();
}

void TF_PesquisaTitulosComSimilaridade::B_LocalizaClick() {
    // A blank or all-space word undoes any earlier search, and both lists reopen unfiltered.
    if (AparaTexto(Word_Search->text()).isEmpty()) {
        AbreLista(Q_Correspondentes, SQL_Correspondentes_Original, {}, {});
        AbreLista(Q_Similares, SQL_Similares_Original, {}, {});
        return;
    }
    const QString texto = Word_Search->text();
    // The case is converted first and then the result is trimmed. For example, "  abc " with
    // Maiúsculas gives "ABC" after MaiusculasAZ and AparaTexto.
    const QString palavra = AparaTexto(RadioMaiuscula->isChecked() ? MaiusculasAZ(texto) : MinusculasAZ(texto));
    const Comparacao c = Predicado(ComboBox2->currentText(), palavra);
    // The column name is quoted as an identifier because names such as "Razão Social Fornecedor"
    // contain spaces and accents.
    const std::string campo = db::QuoteIdentifier(ComboBox1->currentText().toStdString());
    // The same condition and value go to both lists, so they are always filtered alike.
    const std::string condicao = " AND " + c.Coluna(campo) + " " + c.sql;
    AbreLista(Q_Correspondentes, SQL_Correspondentes_Original, condicao, c.valor);
    AbreLista(Q_Similares, SQL_Similares_Original, condicao, c.valor);
}

void TF_PesquisaTitulosComSimilaridade::B_SairClick() {
    const QWidget* foco = focusWidget();
    // The upper list is chosen only when the focus is on its grid or inside it, such as its view.
    // Any other focus, including the word box or the lower grid, picks "Similares".
    const bool correspondentes = foco && (foco == grd_Correspondente || grd_Correspondente->isAncestorOf(foco));
    const db::Query& lista = correspondentes ? Q_Correspondentes : Q_Similares;
    // A closed or empty list still accepts, but with the integer 0 instead of NULL. That lets a
    // caller tell "nothing chosen" apart from a cancel.
    Result = lista.Active() && !lista.IsEmpty() ? lista.FieldByName(kChaveTitulo).AsValue() : db::Value{std::int64_t{0}};
    done(QDialog::Accepted);
}

void TF_PesquisaTitulosComSimilaridade::b_detalheClick() {
    // A cancel never returns a key, even after a row was selected.
    Result = db::Value{};
    done(QDialog::Rejected);
}

void TF_PesquisaTitulosComSimilaridade::view_CorrespondenteDblClick() { B_SairClick(); }

void TF_PesquisaTitulosComSimilaridade::Word_SearchKeyDown(QKeyEvent* key) {
    // Clicking the button goes through its guarded connection, so the search runs just as if the
    // button had been pressed.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) B_Localiza->click();
}

void TF_PesquisaTitulosComSimilaridade::RadioMaiusculaClick() {
    // Each radio clears the other itself, then hands the focus back to the word box so the search
    // can be run again with Enter.
    RadioMinuscula->setChecked(false);
    Word_Search->setFocus();
}

void TF_PesquisaTitulosComSimilaridade::RadioMinusculaClick() {
    RadioMaiuscula->setChecked(false);
    Word_Search->setFocus();
}

bool TF_PesquisaTitulosComSimilaridade::FormKeyPress(QKeyEvent* key) {
    // Esc is consumed here and works as cancel, so it never reaches the base's handling.
    if (key->matches(QKeySequence::Cancel)) {
        b_detalhe->click();
        return true;
    }
    // The word box's own key step comes before the window's Enter rule.
    if (focusWidget() == Word_Search) Word_SearchKeyDown(key);
    // Word_SearchKeyDown never consumes the key, so the base still gets every key, Enter included.
    return TF_Consult_Form5::FormKeyPress(key);
}

}  // namespace kavri

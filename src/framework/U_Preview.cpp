/*
 * Builds the report preview window: a tool bar with exit and print buttons, a paging group with
 * four page buttons and a page-number box, and a zoom list, all above a ReportViewer and a
 * one-label status bar, plus a pop-up menu whose shortcuts reach the same actions. Conecta wires
 * the buttons and menu items to the viewer, and wires the viewer's PageChanged and StatusChanged
 * signals back into the page box and the status label. The report is not generated when the window
 * is shown: FormShow clears Executed, and the first time the page box gains focus the report is
 * generated once. While the page box holds focus, its key table turns scrolling keys into viewer
 * scrolling and page moves.
 */
#include "U_Preview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/Dialogs.h"
#include "ui/EventGuard.h"

namespace kavri {

namespace {

// The zoom list, in order; the percentages follow the two fitting entries
// and "Tamanho Normal".
const QStringList kZoom = {QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                           QStringLiteral("Tamanho Normal"),    QStringLiteral("10%"),
                           QStringLiteral("25%"),               QStringLiteral("50%"),
                           QStringLiteral("75%"),               QStringLiteral("100%"),
                           QStringLiteral("150%")};
// Positions in kZoom that AdrockComboBox1Change tests; reordering kZoom means changing these too,
// because every entry after kZoomTamanhoNormal is read as a percentage.
constexpr int kZoomLarguraPagina = 0;
constexpr int kZoomPaginaInteira = 1;
constexpr int kZoomTamanhoNormal = 2;
// Page Up and Page Down scroll this many steps inside a page.
constexpr int kPassosPagina = 10;
// Tool bar height; each group box is placed 2 pixels shorter, at 54.
constexpr int kAlturaBarra = 56;

// Page buttons take no focus, so a click leaves the keyboard in the page box, whose key table and
// exit handler both depend on it holding focus.
QToolButton* botaoPagina(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// Conecta has to run after every widget and action exists, because its connections dereference
// each of those pointers.
TF_Preview::TF_Preview(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    MontaBarra();

    // The viewer takes no focus so that scrolling keys reach the page box's key table instead of
    // the viewer.
    ppViewer1 = new report::ReportViewer(Panel_Client);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    auto* status = new QFrame(Panel_Client);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFrameShape(QFrame::StyledPanel);
    L_Status = new QLabel(status);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(4, 1, 4, 1);
    statusLayout->addWidget(L_Status);
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the viewer all spare height; the status frame keeps its natural height.
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(status);

    MontaMenu();
    Conecta();
    // A resize would drop the maximised state: the size first, for restoring.
    resize(800, 600);
    setWindowState(Qt::WindowMaximized);
}

// The tool bar has no layout here, so the group boxes are placed by hand after the buttons added
// through AdicionaBotao.
void TF_Preview::MontaBarra() {
    ToolBar1->setFixedHeight(kAlturaBarra);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime =
        AdicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    for (QToolButton* b : {B_Sair, B_Imprime}) b->setFocusPolicy(Qt::NoFocus);

    GB_Paginacao = new QGroupBox(QStringLiteral("Paginação"), ToolBar1);
    GB_Paginacao->setObjectName(QStringLiteral("GB_Paginacao"));
    B_Primeira = botaoPagina(GB_Paginacao, "B_Primeira", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    B_Anterior = botaoPagina(GB_Paginacao, "B_Anterior", QStringLiteral("<"), QStringLiteral("Página anterior"));
    NumEdit1 = new TNumEdit(GB_Paginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetAlignment(TNumEdit::TAlignment::taCenter);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    B_Proxima = botaoPagina(GB_Paginacao, "B_Proxima", QStringLiteral(">"), QStringLiteral("Próxima página"));
    B_Ultima = botaoPagina(GB_Paginacao, "B_Ultima", QStringLiteral(">|"), QStringLiteral("Última página"));
    auto* paginas = new QHBoxLayout(GB_Paginacao);
    paginas->setContentsMargins(4, 0, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Primeira, B_Anterior, NumEdit1, B_Proxima, B_Ultima})
        paginas->addWidget(w);

    GB_Zoom = new QGroupBox(QStringLiteral("Zoom"), ToolBar1);
    GB_Zoom->setObjectName(QStringLiteral("GB_Zoom"));
    AdrockComboBox1 = new QComboBox(GB_Zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->addItems(kZoom);
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    auto* zoom = new QHBoxLayout(GB_Zoom);
    zoom->setContentsMargins(4, 0, 4, 2);
    zoom->addWidget(AdrockComboBox1);

    // Groups start 8 pixels past the print button and follow each other with 8-pixel gaps; for
    // example, with the print button at x 56 and width 56, the paging group starts at 120, and if
    // it is 200 wide the zoom group starts at 328.
    int x = B_Imprime->x() + B_Imprime->width() + 8;
    for (QGroupBox* g : {GB_Paginacao, GB_Zoom}) {
        g->adjustSize();
        // The width comes from the size hint after adjustSize, so it follows the fonts and
        // contents in use.
        g->setGeometry(x, 0, g->sizeHint().width(), kAlturaBarra - 2);
        x += g->width() + 8;
    }
    // The page box takes the focus first: it starts the generation.
    setTabOrder(NumEdit1, AdrockComboBox1);
}

void TF_Preview::MontaMenu() {
    MainMenu1 = new QMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Each action is also added to the window itself, so its shortcut works while the menu is
    // closed; the menu only opens on a right-click.
    auto item = [this](const char* name, const QString& caption, const QKeySequence& shortcut) {
        QAction* a = MainMenu1->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        addAction(a);
        return a;
    };
    Imprime1 = item("Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = item("IrParaPagina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item("Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = item("Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { MainMenu1->popup(mapToGlobal(p)); });
}

// The menu items click the matching buttons, so the keyboard and the mouse share one handler each.
void TF_Preview::Conecta() {
    ui::connectGuarded(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });
    ui::connectGuarded(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(); });
    ui::connectGuarded(B_Primeira, &QAbstractButton::clicked, this, [this] { ppViewer1->FirstPage(); });
    ui::connectGuarded(B_Anterior, &QAbstractButton::clicked, this, [this] { ppViewer1->PriorPage(); });
    ui::connectGuarded(B_Proxima, &QAbstractButton::clicked, this, [this] { ppViewer1->NextPage(); });
    ui::connectGuarded(B_Ultima, &QAbstractButton::clicked, this, [this] { ppViewer1->LastPage(); });
    // activated is emitted only for the user's choices, so FormShow's setCurrentIndex does not run
    // AdrockComboBox1Change.
    ui::connectGuarded(AdrockComboBox1, &QComboBox::activated, this, [this] { AdrockComboBox1Change(); });
    ui::connectGuarded(Imprime1, &QAction::triggered, this, [this] { B_Imprime->click(); });
    ui::connectGuarded(IrParaPagina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    ui::connectGuarded(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
    ui::connectGuarded(ppViewer1, &report::ReportViewer::PageChanged, this, [this] { ppViewer1PageChange(); });
    ui::connectGuarded(ppViewer1, &report::ReportViewer::StatusChanged, this, [this] { ppViewer1StatusChange(); });
    NumEdit1->OnEnter = [this] { NumEdit1Enter(); };
    NumEdit1->OnExit = [this] { NumEdit1Exit(); };
    OnShow = [this] { FormShow(); };
    // Keys reach the page box's table only while it holds focus; otherwise the short-circuit
    // answers false and the key is left untaken.
    OnKeyDown = [this](QKeyEvent* key) { return focusWidget() == NumEdit1 && NumEdit1KeyDown(key); };
}

// The viewer keeps a pointer to Report, so the report must outlive the modal run; the call blocks
// until the window closes.
void TF_Preview::Execute(const report::Report& Report) {
    ppViewer1->SetReport(&Report);
    ui::dialogs().execModal(*this);
}

// Resetting Executed makes each showing generate the report again, on the page box's first focus.
void TF_Preview::FormShow() {
    Executed = false;
    AdrockComboBox1->setCurrentIndex(kZoomLarguraPagina);
}

// Executed keeps later focus changes from regenerating the report during the same showing.
void TF_Preview::NumEdit1Enter() {
    if (Executed) return;
    ppViewer1->Generate();
    Executed = true;
}

// Leaving the page box jumps to the number typed in it.
void TF_Preview::NumEdit1Exit() { VaiParaPagina(); }

// The box's value is truncated to an int, so 3.0 becomes page 3.
void TF_Preview::VaiParaPagina() { ppViewer1->GotoPage(int(NumEdit1->Value())); }

bool TF_Preview::NumEdit1KeyDown(QKeyEvent* key) {
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    // Only Ctrl alone counts: with Ctrl+Shift, Home and End act as if pressed without modifiers.
    const bool soCtrl = key->modifiers() == Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: VaiParaPagina(); return true;
    case Qt::Key_PageUp:
        // At the top of a page, Page Up moves to the previous page and shows its bottom, so
        // reading continues upward across the page break; otherwise it scrolls up ten single
        // steps, for example 200 pixels with a step of 20.
        if (v->value() == v->minimum()) {
            ppViewer1->PriorPage();
            v->setValue(v->maximum());
        } else {
            v->setValue(v->value() - kPassosPagina * v->singleStep());
        }
        return true;
    case Qt::Key_PageDown:
        // Mirror of Page Up: at the bottom it moves to the next page and shows its top.
        if (v->value() == v->maximum()) {
            ppViewer1->NextPage();
            v->setValue(v->minimum());
        } else {
            v->setValue(v->value() + kPassosPagina * v->singleStep());
        }
        return true;
    // Ctrl+Home goes to the first page; Home alone goes to the top of the current page.
    case Qt::Key_Home:
        if (soCtrl)
            ppViewer1->FirstPage();
        else
            v->setValue(v->minimum());
        return true;
    // Ctrl+End goes to the last page; End alone goes to the bottom of the current page.
    case Qt::Key_End:
        if (soCtrl)
            ppViewer1->LastPage();
        else
            v->setValue(v->maximum());
        return true;
    // The arrow keys move one single step; QScrollBar::setValue clamps the value to the bar's
    // range.
    case Qt::Key_Up: v->setValue(v->value() - v->singleStep()); return true;
    case Qt::Key_Down: v->setValue(v->value() + v->singleStep()); return true;
    case Qt::Key_Left: h->setValue(h->value() - h->singleStep()); return true;
    case Qt::Key_Right: h->setValue(h->value() + h->singleStep()); return true;
    // Returning false lets the key go on to its normal handling in the page box.
    default: return false;
    }
}

// Entries past "Tamanho Normal" are read as numbers with the final "%" chopped off, so "150%"
// gives 150.
void TF_Preview::AdrockComboBox1Change() {
    const int entrada = AdrockComboBox1->currentIndex();
    if (entrada == kZoomLarguraPagina)
        ppViewer1->SetZoomToPageWidth();
    else if (entrada == kZoomPaginaInteira)
        ppViewer1->SetZoomToWholePage();
    else if (entrada == kZoomTamanhoNormal)
        ppViewer1->SetZoomPercent(100);
    else if (entrada > kZoomTamanhoNormal)
        ppViewer1->SetZoomPercent(AdrockComboBox1->currentText().chopped(1).toInt());
    // Returning focus to the page box restores its key table, and on the first focus of a showing
    // it also generates the report.
    NumEdit1->setFocus();
}

void TF_Preview::B_ImprimeClick() {
    const report::Report* relatorio = ppViewer1->GetReport();
    // Print to file is offered when there is no report, or when the report allows it.
    const auto printer = ui::dialogs().choosePrinter(windowTitle(), !relatorio || relatorio->printToFileAllowed);
    // Printing happens only when the dialog returns a printer.
    if (printer) ppViewer1->Print(*printer);
}

// Closing the window ends the modal run started by Execute.
void TF_Preview::B_SairClick() { close(); }

// Keeps the page box in step with the viewer, whichever button, key or menu moved the page.
void TF_Preview::ppViewer1PageChange() { NumEdit1->SetValue(ppViewer1->CurrentPage()); }

void TF_Preview::ppViewer1StatusChange() { L_Status->setText(ppViewer1->StatusText()); }

}  // namespace kavri

/*
 * Builds the tool bar frame every window shares, and routes Qt's show, activate, key and close
 * events through the base's own step, then the assignable handler, inside ui::guarded. Closing is
 * decided in PodeFechar, reached both from closeEvent and from done(); fechando_ keeps done() from
 * asking a second time when the agreed closeEvent itself calls it. AdicionaBotao lays buttons out
 * by hand at the right end of ToolBar1 and tags each with the count of buttons already there.
 */
#include "C_Global_Form.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QVariant>

#include "ui/EventGuard.h"
#include "ui/KeyPreview.h"

namespace kavri {

// A control that never got a tag reads as 0, since an invalid QVariant converts to 0.
int Tag(const QWidget* control) { return control->property("tag").toInt(); }
void SetTag(QWidget* control, int tag) { control->setProperty("tag", tag); }

namespace {

QFrame* whitePanel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    // Without auto fill the palette's white Window colour is never painted and the panel shows its
    // parent's background.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Qt::white);
    f->setPalette(p);
    return f;
}

}  // namespace

TF_ToolBarForm::TF_ToolBarForm(QWidget* parent, const Estilo& estilo) : QDialog(parent), estilo_(estilo) {
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_ToolBar = whitePanel(this, "Panel_ToolBar");
    auto* strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    Panel_TopToolBar = whitePanel(Panel_ToolBar, "Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(2);
    ToolBar1 = whitePanel(Panel_ToolBar, "ToolBar1");
    // For example, 26 + 14 = 40 for the newer family with the glyph above, and just 25 for the
    // filter dialogs.
    ToolBar1->setFixedHeight(estilo_.botao.height() + (estilo_.glifoAcima ? 14 : 0));
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    strip->addWidget(Panel_TopToolBar);
    strip->addWidget(ToolBar1);
    strip->addWidget(Bevel_Panel);
    layout->addWidget(Panel_ToolBar);

    Panel_Client = new QWidget(this);
    Panel_Client->setObjectName(QStringLiteral("Panel_Client"));
    layout->addWidget(Panel_Client, 1);

    // OnKeyDown is copied before the call so a handler that reassigns OnKeyDown while running
    // keeps its own function alive.
    new ui::KeyPreview(this, [this](QKeyEvent* key) {
        if (auto handler = OnKeyDown; handler && handler(key)) return true;
        return FormKeyPress(key);
    });
}

bool TF_ToolBarForm::FormKeyPress(QKeyEvent*) { return false; }

bool TF_ToolBarForm::event(QEvent* event) {
    // The base handles the event first, so DoActivate and OnActivate run once the activation has
    // taken effect; their outcome never changes the returned value.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        ui::guarded(this, [this] {
            DoActivate();
            if (auto handler = OnActivate) handler();
        });
    return handled;
}

void TF_ToolBarForm::RunShow() {
    DoShow();
    if (auto handler = OnShow) handler();
}

void TF_ToolBarForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, so only
    // shows the program asks for run DoShow and OnShow.
    if (!event->spontaneous()) ui::guarded(this, [this] { RunShow(); });
}

bool TF_ToolBarForm::PodeFechar() {
    // Stays false when anything in the guard raises, which is how a raising handler keeps the
    // window open.
    bool pode = false;
    ui::guarded(this, [&] {
        bool canClose = true;
        if (auto query = OnCloseQuery) query(canClose);
        if (!canClose) return;
        // Hide is the default; DoClose can set None to keep the window open, and then OnClose is
        // not called.
        CloseAction action = CloseAction::Hide;
        DoClose(action);
        if (action == CloseAction::None) return;
        if (auto handler = OnClose) handler(action);
        pode = action != CloseAction::None;
    });
    return pode;
}

void TF_ToolBarForm::closeEvent(QCloseEvent* event) {
    if (!PodeFechar()) return event->ignore();
    // QDialog::closeEvent can call done(), which must not ask the handlers again.
    fechando_ = true;
    QDialog::closeEvent(event);
    fechando_ = false;
}

void TF_ToolBarForm::done(int result) {
    // A refusal leaves the window open and its result unchanged.
    if (fechando_ || PodeFechar()) QDialog::done(result);
}

TF_ToolBarForm::Saida TF_ToolBarForm::MontaJanelaSimples(const QString& dicaBotao, const QString& legendaItem,
                                                        std::function<void()> aoClicarBotao,
                                                        std::function<void()> aoEscolherItem) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Saida s;
    s.botao = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), dicaBotao);
    s.menu = new QMenu(this);
    s.menu->setObjectName(QStringLiteral("PopupMenu3"));
    s.item = s.menu->addAction(legendaItem);
    s.item->setObjectName(QStringLiteral("Sair1"));
    // The item is added to the window too, because a menu that is not showing fires no shortcuts;
    // this is what makes Esc work.
    s.item->setShortcut(Qt::Key_Escape);
    addAction(s.item);
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(this, &QWidget::customContextMenuRequested, this,
                       [this, menu = s.menu](const QPoint& p) { menu->popup(mapToGlobal(p)); });
    ui::connectGuarded(s.botao, &QAbstractButton::clicked, this, std::move(aoClicarBotao));
    ui::connectGuarded(s.item, &QAction::triggered, this, std::move(aoEscolherItem));
    return s;
}

QToolButton* TF_ToolBarForm::AdicionaBotao(const QString& name, const QString& caption, const QString& hint) {
    // Only direct children count, so tool buttons inside other widgets of the strip play no part.
    const auto existing = ToolBar1->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    int x = 0;
    // x ends up at the right edge of the rightmost visible button: two visible 70-wide buttons at
    // 0 and 70 give x = 140. Hidden buttons leave no gap.
    for (const QToolButton* b : existing)
        if (!b->isHidden()) x = std::max(x, b->x() + b->width());
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(estilo_.glifoAcima ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
    b->setGeometry(x, 0, estilo_.botao.width(), ToolBar1->height());
    // Hidden buttons count too, so the third button gets tag 2 even when an earlier one is hidden.
    SetTag(b, int(existing.size()));
    return b;
}

QToolButton* TF_ToolBarForm::AdicionaBotao(const QString& name, const QString& caption, const QString& hint,
                                           QAction* item) {
    QToolButton* b = AdicionaBotao(name, caption, hint);
    // An icon text of its own keeps the caption's mnemonic on the button.
    item->setIconText(caption);
    item->setToolTip(hint);
    b->setDefaultAction(item);
    return b;
}

// The default Estilo: 70 by 26 buttons, caption only, no separator.
TF_Global_Form::TF_Global_Form(QWidget* parent) : TF_Global_Form(parent, Estilo{}) {}

TF_Global_Form::TF_Global_Form(QWidget* parent, const Estilo& estilo) : TF_ToolBarForm(parent, estilo) {}

void TF_Global_Form::B_SairClick() { close(); }

// Glyph above and separator on; the separator is added last, so it lies under Bevel_Panel.
TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TF_ToolBarForm(parent, Estilo{{70, 26}, true, true}) {
    Panel_Separator_1 = new QFrame(Panel_ToolBar);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFrameShape(QFrame::HLine);
    Panel_ToolBar->layout()->addWidget(Panel_Separator_1);
}

}  // namespace kavri

#pragma once
// The plain windows' frame: a white tool bar strip across the top
// (Panel_ToolBar with Panel_TopToolBar, ToolBar1 and Bevel_Panel) above the
// window's own controls (Panel_Client), and the window's assignable event
// handlers. TF_Global_Form also closes on B_SairClick.
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QToolButton>
#include <functional>

class QKeyEvent;

namespace kavri {

// What a close handler leaves to happen: None keeps the window open.
enum class CloseAction { None, Hide };

// Tool bar buttons are placed by hand, left to right, in the order of their
// tags (OrganizaBotoesToolBar); the tag is the widget property "tag".
int Tag(const QWidget* control);
void SetTag(QWidget* control, int tag);

class TF_ToolBarForm : public QDialog {
    Q_OBJECT
public:
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Panel_Client;

    // The window's event handlers; an empty one is detached, assigning it
    // again re-attaches it. Each runs inside the error guard, after its base
    // window's own step (DoShow, DoActivate, DoClose): no base fills them.
    // OnShow: each time the window is shown (also by exec).
    std::function<void()> OnShow;
    // OnActivate: each time the window becomes the active one.
    std::function<void()> OnActivate;
    // OnCloseQuery, then OnClose: when the window is asked to close (close(),
    // done(), accept(), reject(), Esc, the title bar). canClose false, the
    // action None or a handler that raises keeps the window open.
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction& action)> OnClose;
    // OnKeyDown: every key pressed in the window, before its control and
    // before FormKeyPress; true swallows the key, so does a handler that raises.
    std::function<bool(QKeyEvent* key)> OnKeyDown;

    // The window's key rules, for the keys OnKeyDown let pass; true swallows
    // the key. None here.
    virtual bool FormKeyPress(QKeyEvent* key);

    // A flat button at the right end of ToolBar1, tagged with its position.
    QToolButton* AdicionaBotao(const QString& name, const QString& caption, const QString& hint);
    // The same, mirroring the menu entry `item`: the button shows the item's
    // icon text (set to `caption`), tool tip (set to `hint`) and enabled
    // state, and a click triggers the item, so the handler connects to the
    // item's triggered and disabling the item disables the button.
    QToolButton* AdicionaBotao(const QString& name, const QString& caption, const QString& hint, QAction* item);

    void done(int result) override;

protected:
    // The single windows' frame: window flags, the exit button and the
    // context menu whose exit item answers Esc.
    struct Saida {
        QToolButton* botao;
        QMenu* menu;
        QAction* item;
    };
    Saida MontaJanelaSimples(const QString& dicaBotao, const QString& legendaItem, std::function<void()> aoClicarBotao,
                             std::function<void()> aoEscolherItem);

    struct Estilo {
        QSize botao{70, 26};
        bool glifoAcima = false;      // glyph above the caption (the newer family)
        bool separador = false;       // Panel_Separator_1 under the strip
    };
    explicit TF_ToolBarForm(QWidget* parent, const Estilo& estilo);

    // A base window's own step for each event, run just before the window's
    // handler of the same event. A close that the base's step keeps open
    // (action None) runs no OnClose.
    virtual void DoShow() {}
    virtual void DoActivate() {}
    virtual void DoClose(CloseAction&) {}
    // What a show runs: the base's step, then OnShow.
    void RunShow();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs OnCloseQuery and OnClose; true when the window may close.
    bool PodeFechar();

    Estilo estilo_;
    bool fechando_ = false;  // a close already agreed reaches done() through QDialog::closeEvent
};

class TF_Global_Form : public TF_ToolBarForm {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);

    virtual void B_SairClick();

protected:
    explicit TF_Global_Form(QWidget* parent, const Estilo& estilo);
};

class TF_Global_Form5 : public TF_ToolBarForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    QFrame* Panel_Separator_1;
};

}  // namespace kavri

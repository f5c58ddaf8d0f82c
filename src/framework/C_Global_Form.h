#pragma once
// The plain windows' frame: a white tool bar strip across the top
// (Panel_ToolBar with Panel_TopToolBar, ToolBar1 and Bevel_Panel) above the
// window's own controls (Panel_Client). TF_Global_Form also closes on B_SairClick.
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QToolButton>
#include <functional>

class QKeyEvent;

namespace kavri {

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

    // A flat button at the right end of ToolBar1, tagged with its position.
    QToolButton* AdicionaBotao(const QString& name, const QString& caption, const QString& hint);

protected:
    // The single windows' frame: window flags, the key preview, the exit
    // button and the context menu whose exit item answers Esc.
    struct Saida {
        QToolButton* botao;
        QMenu* menu;
        QAction* item;
    };
    Saida MontaJanelaSimples(const QString& dicaBotao, const QString& legendaItem, std::function<void()> aoClicarBotao,
                             std::function<void()> aoEscolherItem, std::function<bool(QKeyEvent*)> aoTeclar);

    struct Estilo {
        QSize botao{70, 26};
        bool glifoAcima = false;      // glyph above the caption (the newer family)
        bool separador = false;       // Panel_Separator_1 under the strip
    };
    explicit TF_ToolBarForm(QWidget* parent, const Estilo& estilo);

private:
    Estilo estilo_;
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

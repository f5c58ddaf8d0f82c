#include "C_Single_Form.h"

#include <QCoreApplication>

#include "TeclaEnter.h"
#include "ui/EventGuard.h"

namespace kavri {

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Cerra la pantalla"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Salir"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    addAction(Sair1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu3->popup(mapToGlobal(p)); });
    connect(B_Sair, &QAbstractButton::clicked, this, ui::guard(this, [this] { B_SairClick(); }));
    connect(Sair1, &QAction::triggered, this, ui::guard(this, [this] { Sair1Click(); }));
    new ui::KeyPreview(this, [this](QKeyEvent* key) { return FormKeyPress(key); });
    FormCreate();
}

void TF_Single_Form::FormCreate() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TF_Single_Form::Sair1Click() { B_Sair->click(); }

bool TF_Single_Form::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridOuProximo); }

}  // namespace kavri

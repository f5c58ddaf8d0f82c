#include "C_Single_Form5.h"

#include <QCoreApplication>

#include "TeclaEnter.h"
#include "ui/EventGuard.h"

namespace kavri {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Sair"));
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

void TF_Single_Form5::FormCreate() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridMemoGridPack); }

}  // namespace kavri

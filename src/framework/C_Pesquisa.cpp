/*
 * Builds the common search dialog: Panel1 above a read-only, row-selecting grid over Query, OK and
 * Cancela on the tool bar, and two context menus whose entries carry the keys. Double click and
 * Enter in the grid click B_OK, and Esc clicks B_Cancela, so every path ends in done() with
 * Accepted or Rejected. Exibe resets the result and runs the window modally; ValorColuna then
 * reads the chosen row.
 */
#include "C_Pesquisa.h"

#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include "ui/Dialogs.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

// The action goes on both the menu and alvo because a shortcut fires only for an action attached
// to a widget; contexto limits where it fires.
QAction* entrada(QMenu* menu, QWidget* alvo, const char* nome, const QString& legenda, const QKeySequence& atalho,
                 Qt::ShortcutContext contexto) {
    QAction* a = menu->addAction(legenda);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(atalho);
    a->setShortcutContext(contexto);
    alvo->addAction(a);
    return a;
}

}  // namespace

TF_PesquisaBase::TF_PesquisaBase(QWidget* parent, const Estilo& estilo, const QString& legendaPesquisar,
                                 const QString& legendaLocalizar)
    : TF_ToolBarForm(parent, estilo) {
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(640, 420);
    Query.Name = "Query";
    DataSource1 = new ui::DataSource(this, &Query);

    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), {});
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {});

    auto* layout = new QVBoxLayout(Panel_Client);
    Panel1 = new QFrame(Panel_Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    DBGrid1 = new ui::DBGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);
    // The grid fits its columns to heading and values; the last one reaches the dialog's edge.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Both OK1 and Localizar1 use Return, with widget scope, so focus decides: Return in the grid
    // accepts, Return in the word box searches. Esc and F3 work anywhere in the window.
    OK1 = entrada(PopupMenu1, DBGrid1, "OK1", QStringLiteral("OK"), Qt::Key_Return, Qt::WidgetShortcut);
    Cancela1 = entrada(PopupMenu1, this, "Cancela1", QStringLiteral("Cancela"), Qt::Key_Escape, Qt::WindowShortcut);
    Pesquisar1 = entrada(PopupMenu1, this, "Pesquisar1", legendaPesquisar, Qt::Key_F3, Qt::WindowShortcut);
    Localizar1 = entrada(PopupMenu2, Word_Search, "Localizar1", legendaLocalizar, Qt::Key_Return, Qt::WidgetShortcut);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(DBGrid1, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    ui::connectGuarded(Word_Search, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu2->popup(Word_Search->mapToGlobal(p)); });

    ui::connectGuarded(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(); });
    ui::connectGuarded(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(); });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    ui::connectGuarded(DBGrid1, &ui::QueryTableView::TitleClick, this, [this](int c) { DBGrid1TitleClick(c); });
    ui::connectGuarded(OK1, &QAction::triggered, this, [this] { OK1Click(); });
    ui::connectGuarded(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(); });
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(); });
    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
}

void TF_PesquisaBase::B_OKClick() { done(QDialog::Accepted); }

void TF_PesquisaBase::B_CancelaClick() { done(QDialog::Rejected); }

// Going through click() means a disabled B_OK also ignores the double click.
void TF_PesquisaBase::DBGrid1DblClick() { B_OK->click(); }

void TF_PesquisaBase::OK1Click() { B_OK->click(); }

void TF_PesquisaBase::Cancela1Click() { B_Cancela->click(); }

bool TF_PesquisaBase::Exibe() {
    // Reset so a window closed by Esc or the title bar after an earlier OK does not count as a
    // choice.
    setResult(QDialog::Rejected);
    return ui::dialogs().execModal(*this) == QDialog::Accepted;
}

db::Value TF_PesquisaBase::ValorColuna(int coluna) const {
    // A closed or empty Query gives a NULL value. The column is 1-based: ValorColuna(1) reads
    // field 0.
    if (!Query.Active() || Query.IsEmpty()) return {};
    return Query.FieldAt(coluna - 1).AsValue();
}

}  // namespace kavri

/*
 * Builds the tool bar, context menu and shortcuts the browse windows share, and gives them the
 * rights read and the listing print. Each menu entry is a second route to its button: triggering
 * it clicks the button, so the button's virtual handler, overridden by the descendant, is the one
 * place a command runs. A disabled button ignores its entry too. The descendants' show steps call
 * LeDireitos and SincronizaMenu, and their print handlers call ImprimeListagem.
 */
#include "C_EntryGrid.h"

#include "Manipuladores.h"
#include "U_Listagem.h"
#include "U_Listagem5.h"
#include "ui/EventGuard.h"

namespace kavri {

TF_EntryGridBase::TF_EntryGridBase(QWidget* parent, const Estilo& estilo, const QString& dicaSair)
    : TF_ToolBarForm(parent, estilo) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = AdicionaBotao(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    B_Exclui = AdicionaBotao(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    B_Filtro = AdicionaBotao(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    B_Print = AdicionaBotao(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                            QStringLiteral("Imprime relatório de conferência"));
    // Only the Exit hint is given by the descendant; every other caption and hint is fixed here.
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), dicaSair);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // A right-click anywhere in the window opens PopupMenu1 at the clicked point, mapped to screen
    // coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(this, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    // The caption is copied from the button once, at creation. The shortcut is scoped to the
    // window and the action is added to the window, so the key works without the menu open. The
    // entry calls click(), which does nothing while the button is disabled.
    auto entrada = [this](const char* nome, QToolButton* botao, const QKeySequence& atalho) {
        QAction* a = PopupMenu1->addAction(botao->text());
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, botao, &QAbstractButton::click);
        return a;
    };
    Novo1 = entrada("Novo1", B_Novo, Qt::Key_Insert);
    Altera1 = entrada("Altera1", B_Altera, QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = entrada("Exclui1", B_Exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = entrada("Filtro1", B_Filtro, QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = entrada("Imprime1", B_Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1 = entrada("Sair1", B_Sair, QKeySequence(Qt::ALT | Qt::Key_F4));

    // Liga binds each button to its virtual handler, so a descendant's override serves the button,
    // its menu entry and its shortcut alike.
    Liga(B_Novo, this, &TF_EntryGridBase::B_NovoClick);
    Liga(B_Altera, this, &TF_EntryGridBase::B_AlteraClick);
    Liga(B_Exclui, this, &TF_EntryGridBase::B_ExcluiClick);
    Liga(B_Filtro, this, &TF_EntryGridBase::B_FiltroClick);
    Liga(B_Print, this, &TF_EntryGridBase::B_PrintClick);
    Liga(B_Sair, this, &TF_EntryGridBase::B_SairClick);
}

void TF_EntryGridBase::B_SairClick() { close(); }

void TF_EntryGridBase::LeDireitos(const std::function<void()>& aplica) {
    try {
        LeDireitosEm(*this);
    } catch (...) {
        // aplica runs exactly once on either path; on a failure it runs before the exception is
        // rethrown.
        aplica();
        throw;
    }
    aplica();
}

void TF_EntryGridBase::SincronizaMenu() {
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
}

namespace {

template <class Listagem, class Grade>
void Visualiza(Grade* grade, const QString& titulo) {
    // The listing lives only for this call; its title label is set after CriaRelatorio has built
    // the report from the grid and before the preview.
    Listagem listagem;
    listagem.CriaRelatorio(grade);
    listagem.QRLabel1->text = titulo;
    listagem.Preview();
}

}  // namespace

void TF_EntryGridBase::ImprimeListagem(const QString& titulo, bool listagemAntiga) {
    // The first grid that is set wins: Grid, then cxGridTV, then cxGridBandTV. listagemAntiga only
    // matters for Grid; with no grid set, nothing is printed.
    if (Grid && listagemAntiga)
        Visualiza<TF_Listagem>(Grid, titulo);
    else if (Grid)
        Visualiza<TF_Listagem5>(Grid, titulo);
    else if (cxGridTV)
        Visualiza<TF_Listagem5>(cxGridTV, titulo);
    else if (cxGridBandTV)
        Visualiza<TF_Listagem5>(cxGridBandTV, titulo);
}

}  // namespace kavri

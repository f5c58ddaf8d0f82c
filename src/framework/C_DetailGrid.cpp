/*
 * Provides a base detail window that edits one row of a query. The row is set as MainTable by
 * NovoRegistro, AlteraRegistro, ConsultaRegistro or Exclui, each of which reads rights and undoes
 * any earlier read-only state first. Executa shows the window modally, and after it returns it
 * cancels unsaved edits and restores saved states. Read-only mode records each control's state in
 * SavedObjects, disables everything that could write, and RestauraEstados reverts it. Saving and
 * deleting run inside EmTransacao. On closing, the user is asked about pending changes, not
 * counting values written only by the show.
 */
#include "C_DetailGrid.h"

#include <QLineEdit>
#include <QPushButton>

#include "Manipuladores.h"
#include "RetratoDaLinha.h"
#include "TeclaEnter.h"
#include "U_RotinasBD.h"
#include "db/Database.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/FieldDataLink.h"
#include "ui/FocusEvents.h"
#include "ui/QueryTableView.h"

namespace kavri {
namespace {

const QString kSemPermissao = QStringLiteral("Usuário sem permissão para esta operação.");

bool editando(const db::Query* q) {
    // A null query counts as not editing.
    return q && (q->State() == db::DataSetState::Edit || q->State() == db::DataSetState::Insert);
}

QAction* entrada(QMenu* menu, const char* nome, const QString& legenda, const QKeySequence& atalho) {
    QAction* a = menu->addAction(legenda);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(atalho);
    return a;
}

// A data-aware one-line edit: the family whose typed text reaches its column on exit.
ui::FocusEvents* editDeDados(QWidget* w) {
    // Only a QLineEdit with a FieldDataLink as a direct child qualifies; the result is still null
    // if it does not derive from FocusEvents.
    if (!qobject_cast<QLineEdit*>(w) || !w->findChild<ui::FieldDataLink*>(QString(), Qt::FindDirectChildrenOnly))
        return nullptr;
    return dynamic_cast<ui::FocusEvents*>(w);
}

}  // namespace

TF_DetailGrid::TF_DetailGrid(QWidget* parent, const Estilo& estilo, const Diferencas& d)
    : TF_ToolBarForm(parent, estilo), saidaNaGravacao_(d.saidaNaGravacao) {
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), d.dicaNovo);
    B_Grava = AdicionaBotao(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), d.dicaGrava);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), d.dicaSair);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = entrada(PopupMenu1, "Novo1", QStringLiteral("&Novo"), Qt::Key_Insert);
    Grava1 = entrada(PopupMenu1, "Grava1", QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = entrada(PopupMenu1, "Sair1", QStringLiteral("&Sair"), Qt::Key_Escape);
    // Adding the first menu's actions to the window makes Insert, Ctrl+S and Esc work without the
    // menu being open.
    addActions({Novo1, Grava1, Sair1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui::connectGuarded(this, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = entrada(PopupMenu2, "Adiciona1", QStringLiteral("&Adiciona"), Qt::Key_Insert);
    Modifica1 = entrada(PopupMenu2, "Modifica1", QStringLiteral("&Modifica"), d.atalhoModifica);
    Exclui1 = entrada(PopupMenu2, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    siLang = new ui::TsiLang(this);
    siLang->addText(Sair1, {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")});
    siLang->addText(Exclui1, {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")});
    siLang->addText(Adiciona1, {QStringLiteral("&Adiciona"), QStringLiteral("&Añade"), QStringLiteral("&Adds")});

    Liga(B_Novo, this, &TF_DetailGrid::B_NovoClick);
    Liga(B_Grava, this, &TF_DetailGrid::B_GravaClick);
    Liga(B_Sair, this, &TF_DetailGrid::B_SairClick);
    ui::connectGuarded(Novo1, &QAction::triggered, this, [this] { B_Novo->click(); });
    ui::connectGuarded(Grava1, &QAction::triggered, this, [this] { B_Grava->click(); });
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
    FormCreate();
}

void TF_DetailGrid::FormCreate() {
    // Empty defaults let GravaRegistro and Exclui call OnCommit without checking for null.
    OnCommit = [](int) {};
    OnCancel = [] {};
}

void TF_DetailGrid::LeDireitos() { LeDireitosEm(*this); }

void TF_DetailGrid::HabilitaNovo() {
    B_Novo->setEnabled(!NO_Insert);
    Novo1->setEnabled(!NO_Insert);
}

void TF_DetailGrid::RestauraEstados() {
    for (const TSavedObject& s : SavedObjects) {
        // Only the window's own entry carries a DataSet; it gets back its OnShow and the table's
        // read-only flag. The other entries are matched by their widget type.
        if (s.DataSet) {
            OnShow = s.OnShow;
            s.DataSet->SetReadOnly(s.ReadOnly);
        } else if (auto* grid = qobject_cast<ui::QueryTableView*>(s.SavedObject)) {
            grid->setReadOnly(s.ReadOnly);
        } else if (auto* botao = qobject_cast<QAbstractButton*>(s.SavedObject)) {
            botao->setEnabled(s.Enabled);
        } else if (auto* acao = qobject_cast<QAction*>(s.SavedObject)) {
            acao->setEnabled(s.Enabled);
        }
    }
    // The list is emptied, so a second call restores nothing twice.
    SavedObjects.clear();
}

void TF_DetailGrid::EntraSomenteLeitura() {
    // Restoring first means states are saved from the real values, not from controls already
    // disabled by an earlier call.
    RestauraEstados();
    SavedObjects.push_back({this, QString::fromLatin1(metaObject()->className()), true, MainTable && MainTable->ReadOnly(),
                            OnShow, MainTable});
    OnShow = nullptr;
    if (MainTable) MainTable->SetReadOnly(true);
    // Buttons of every kind, menu entries and grids of both families, so that nothing writes.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        // Only tool and push buttons are disabled; B_Sair is left so the window can still be
        // closed.
        if (b == B_Sair || (!qobject_cast<QToolButton*>(b) && !qobject_cast<QPushButton*>(b))) continue;
        SavedObjects.push_back({b, QString::fromLatin1(b->metaObject()->className()), b->isEnabled(), false, {}, nullptr});
        b->setEnabled(false);
    }
    for (QMenu* menu : findChildren<QMenu*>())
        for (QAction* a : menu->actions()) {
            // Sair1 stays enabled, so Esc still closes the window.
            if (a == Sair1 || a->isSeparator()) continue;
            SavedObjects.push_back({a, QStringLiteral("QAction"), a->isEnabled(), false, {}, nullptr});
            a->setEnabled(false);
        }
    for (ui::QueryTableView* grid : findChildren<ui::QueryTableView*>()) {
        SavedObjects.push_back({grid, QString::fromLatin1(grid->metaObject()->className()), true, grid->isReadOnly(), {}, nullptr});
        grid->setReadOnly(true);
    }
}

void TF_DetailGrid::Executa() {
    ui::dialogs().execModal(*this);
    // Leaving the modal window in any way other than a save drops an edit or insert left open.
    if (editando(MainTable)) MainTable->Cancel();
    RestauraEstados();
    SaveObjectsNow = false;
}

void TF_DetailGrid::NovoRegistro(db::Query& query) {
    MainTable = &query;
    LeDireitos();
    RestauraEstados();
    SaveObjectsNow = false;
    HabilitaNovo();
    // Without insert rights the window is never shown.
    if (NO_Insert) {
        ui::dialogs().message(ui::MessageKind::Warning, kSemPermissao);
        return;
    }
    Novo();
    Executa();
}

void TF_DetailGrid::AlteraRegistro(db::Query& query) {
    MainTable = &query;
    LeDireitos();
    RestauraEstados();
    HabilitaNovo();
    // Without update rights, the flag makes the next FormActivate turn the window read-only.
    SaveObjectsNow = NO_Update;
    Altera();
    Executa();
}

void TF_DetailGrid::ConsultaRegistro(db::Query& query) {
    MainTable = &query;
    RestauraEstados();
    SaveObjectsNow = false;
    // The save and new entries are switched off while the row is being viewed. Their earlier
    // states are handed to FimConsulta afterwards.
    const bool gravaAntes = Grava1->isEnabled();
    const bool novoAntes = Novo1->isEnabled();
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(false);
    for (QToolButton* b : {B_Grava, B_Novo}) b->setEnabled(false);
    Executa();
    FimConsulta(gravaAntes, novoAntes);
}

void TF_DetailGrid::Novo() { MainTable->Insert(); }

void TF_DetailGrid::Altera() { MainTable->Edit(); }

void TF_DetailGrid::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid::Grava() {
    if (saidaNaGravacao_) ExecutaOnExit();
    GravaRegistro();
}

void TF_DetailGrid::GravaRegistro() {
    EmTransacao(
        [this] {
            if (editando(MainTable)) MainTable->Post();
            MainTable->ApplyUpdates();
            OnCommit(0);
        },
        [this] { Altera(); });
    MainTable->CommitUpdates();
}

void TF_DetailGrid::EmTransacao(const std::function<void()>& passos, const std::function<void()>& aoFalhar) {
    db::Database& db = *MainTable->GetDatabase();
    // An open outer transaction is joined rather than nested. Commit and rollback only happen if a
    // transaction is still open when the steps end.
    if (!db.InTransaction()) db.StartTransaction();
    try {
        passos();
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Rollback();
        aoFalhar();
        // The failure handler runs after the rollback, and then the same exception goes on to the
        // caller.
        throw;
    }
}

void TF_DetailGrid::Exclui(db::Query& query, bool perguntar, int resposta) {
    MainTable = &query;
    LeDireitos();
    RestauraEstados();
    if (NO_Delete) {
        ui::dialogs().message(ui::MessageKind::Warning, kSemPermissao);
        return;
    }
    // When not asking, the caller's resposta decides. Anything other than Yes deletes nothing.
    if (perguntar)
        resposta = int(ui::dialogs().message(ui::MessageKind::Question, TextoExcluir(), ui::MessageButtons::YesNo));
    if (resposta != int(ui::Answer::Yes)) return;
    EmTransacao(
        [this] {
            MainTable->Delete();
            MainTable->ApplyUpdates();
            OnCommit(1);
        },
        [this] { Cancela(); });
    MainTable->CommitUpdates();
}

void TF_DetailGrid::ExecutaOnExit() {
    QWidget* ativo = focusWidget();
    ui::FocusEvents* edit = ativo ? editDeDados(ativo) : nullptr;
    if (!edit) return;
    // The handler is detached so that clearing the focus does not also run it. It then runs once,
    // explicitly, below.
    std::function<void()> saida = std::move(edit->OnExit);
    edit->OnExit = nullptr;
    struct Religa {
        ui::FocusEvents* edit;
        std::function<void()>& saida;
        QWidget* controle;
        // This runs even when Abort throws, so the handler is put back and a visible, enabled
        // control gets the focus again.
        ~Religa() {
            edit->OnExit = saida;
            if (controle->isVisible() && controle->isEnabled()) controle->setFocus(Qt::OtherFocusReason);
        }
    } religa{edit, saida, ativo};
    // Taking the focus away is what makes the data link write the typed text to its column.
    ativo->clearFocus();
    // A text the column refused kept the focus where it was: nothing is saved.
    if (focusWidget() == ativo) ui::Abort();
    if (saida) saida();
}

void TF_DetailGrid::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid::FormActivate() {
    // This is a one-shot: the read-only switch happens on the first activation only.
    if (!SaveObjectsNow) return;
    SaveObjectsNow = false;
    EntraSomenteLeitura();
}

void TF_DetailGrid::FormClose(CloseAction& action) {
    // A window with no table, or one that is read-only, closes without asking.
    if (!MainTable || SomenteLeitura()) return;
    if (!saidaNaGravacao_ && editando(MainTable)) ExecutaOnExit();
    // Only cached updates with pending changes raise the question. Cancel sets the action to None
    // and keeps the window open.
    if (!MainTable->CachedUpdates() || !AlteracoesPendentes()) return;
    switch (ui::dialogs().message(ui::MessageKind::Question, TextoFechar(), ui::MessageButtons::YesNoCancel)) {
    case ui::Answer::Yes: Grava(); break;
    case ui::Answer::No: Cancela(); break;
    default: action = CloseAction::None;
    }
}

void TF_DetailGrid::DoShow() {
    // While escritas lives, until FormShow returns, every field write on the row is recorded with
    // its value. Writes made by the show alone can then be told apart from the user's.
    escritasDaMostra_.clear();
    // The row the show starts from: a window's show may hand over the query it edits (MainTable) on its way.
    const db::Query* linha = MainTable;
    const EscritasAteOFim escritas(linha, [this](const db::Field& f, const db::Value&) {
        escritasDaMostra_[f.FieldName()] = f.AsValue();
    });
    FormShow();
}

bool TF_DetailGrid::SemValorProprio(const db::Field& f) const { return db::ToText(f.OldValue()).empty(); }

// A field written by the show counts as unchanged in Edit state only when it still holds the value
// the show wrote, and either it had no old value or the update object does not store it. For
// example, a field filled from an empty old value and left untouched does not count.
bool TF_DetailGrid::EscritaDaMostraSemPergunta(const db::Field& f) const {
    // A new row counts as changed by every value it holds, the show's too.
    if (MainTable->State() != db::DataSetState::Edit) return false;
    const auto escrita = escritasDaMostra_.find(f.FieldName());
    if (escrita == escritasDaMostra_.end() || !db::SameValue(f.AsValue(), escrita->second)) return false;
    const db::UpdateSQL* gravacao = MainTable->UpdateObject();
    return SemValorProprio(f) || (gravacao && !gravacao->Stores(f.FieldName()));
}

bool TF_DetailGrid::AlteracoesPendentes() const {
    // Pending cached updates count first; otherwise the row is compared field by field, skipping
    // writes made by the show.
    return MainTable->UpdatesPending() ||
           RegistroAlterado(MainTable, [this](const db::Field& f) { return EscritaDaMostraSemPergunta(f); });
}

bool TF_DetailGrid::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridMemo); }

void TF_DetailGrid::B_NovoClick() {
    // The new row is created right after the save, and RunShow runs the show again so that the new
    // row's values are written by it.
    if (!saidaNaGravacao_) ExecutaOnExit();
    Grava();
    Novo();
    RunShow();
}

void TF_DetailGrid::B_GravaClick() {
    if (!saidaNaGravacao_) ExecutaOnExit();
    Grava();
    // close goes through FormClose, which finds nothing pending after a successful save.
    close();
}

void TF_DetailGrid::B_SairClick() { close(); }

}  // namespace kavri

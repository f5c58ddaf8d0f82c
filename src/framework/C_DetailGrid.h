#pragma once
// The record-editor protocol both detail-grid windows follow. An editor owns
// no data: the caller hands over its query (cached updates, an update object)
// at each entry point; the editor puts it in the insert or edit state, shows
// itself modally and saves the row in one transaction (a caller's
// transaction is taken over and ended here), running OnCommit inside it.
//
// View-only mode (a user without the update right in AlteraRegistro): at the
// first activation every button and menu entry but "&Sair" is disabled and
// the query and every grid turn read-only; every entry point, and the end of
// each run, gives the saved states back.
//
// Rights the protocol reads are enforced: without the insert right "&Novo"
// is disabled and NovoRegistro refuses; without the delete right
// ExcluiRegistro refuses. Both write nothing.
#include <QMenu>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "C_Global_Form.h"
#include "DireitosUsuario.h"
#include "db/Query.h"
#include "ui/LangDispatcher.h"

namespace kavri {

namespace ui {
class QueryTableView;
}

// One state saved by view-only mode: entry 0 the window's show handler and
// the edited query's read-only switch, the others a button, a menu entry or a grid.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    std::function<void()> OnShow;
    db::Query* DataSet = nullptr;
};

class TF_DetailGrid : public TF_ToolBarForm {
    Q_OBJECT
public:
    db::Query* MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Run inside the save (0) and the delete (1) transactions, before the commit.
    std::function<void(int)> OnCommit;
    // A second hook; the protocol never runs it.
    std::function<void()> OnCancel;
    QWidget* FirstTabField = nullptr;
    bool SaveObjectsNow = false;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // For the sub-record grids of descendants, which bind them.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    ui::TsiLang* siLang;

    void NovoRegistro(db::Query& query);
    void AlteraRegistro(db::Query& query);
    void ConsultaRegistro(db::Query& query);

    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    // The focused data-aware edit's text into its column and its exit handler run once.
    void ExecutaOnExit();

    // The base's steps, run before the window's OnShow, OnActivate and
    // OnClose; a window overrides one and calls the base's where it wants it.
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(CloseAction& action);
    bool FormKeyPress(QKeyEvent* key) override;
    // Wired by the base; a window overrides one (a check before the save,
    // two commands as one) and calls the base's.
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

protected:
    struct Diferencas {
        QString dicaNovo, dicaGrava, dicaSair;
        QKeySequence atalhoModifica;
        bool saidaNaGravacao;  // the exit handler runs inside Grava, else in the buttons and the close
    };
    TF_DetailGrid(QWidget* parent, const Estilo& estilo, const Diferencas& diferencas);

    void FormCreate();
    // The show, its writes into the row kept as the show's own (EscritasDaMostra).
    void DoShow() override;
    void DoActivate() override { FormActivate(); }
    void DoClose(CloseAction& action) override { FormClose(action); }
    // Grava's transaction alone, no field's exit handler run: for a save a step of the window makes itself.
    void GravaRegistro();
    // Whether the row holds changes that closing the window asks about. On a stored row, a column that still holds
    // what the show wrote asks nothing where the row held nothing of its own there or the save never stores it (a
    // description); a show's write over a value the row held asks.
    bool AlteracoesPendentes() const;
    // What the window's last show wrote into the row, by column, however the show ended: the row as the clerk
    // first sees it.
    const std::map<std::string, db::Value>& EscritasDaMostra() const { return escritasDaMostra_; }
    // Whether the row holds nothing of its own in the column: by default, it was read empty.
    virtual bool SemValorProprio(const db::Field& f) const;
    // Asks when perguntar, else takes resposta; only Yes (6) deletes.
    void Exclui(db::Query& query, bool perguntar, int resposta);
    virtual QString TextoExcluir() const = 0;
    virtual QString TextoFechar() const = 0;
    // The end of ConsultaRegistro, with the states of Grava1 and Novo1 from before it.
    virtual void FimConsulta(bool gravaAntes, bool novoAntes) = 0;

private:
    // The steps in the database's transaction (a caller's taken over, else one
    // of its own), committed; on failure rolled back, aoFalhar run and the failure passed on.
    void EmTransacao(const std::function<void()>& passos, const std::function<void()>& aoFalhar);
    void LeDireitos();
    void RestauraEstados();
    void EntraSomenteLeitura();
    bool SomenteLeitura() const { return !SavedObjects.empty(); }
    void HabilitaNovo();
    // The modal run, the row's edit or insert cancelled afterwards and the saved states given back.
    void Executa();

    bool EscritaDaMostraSemPergunta(const db::Field& f) const;

    bool saidaNaGravacao_;
    std::map<std::string, db::Value> escritasDaMostra_;
};

}  // namespace kavri

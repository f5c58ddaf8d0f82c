/*
 * Runs the newer browse window around a query it owns. MainTable keeps cached updates through
 * UPD_MainTable and reports open, post and delete to the window's handlers. Q_Criterio_Filtro2
 * keeps the filter criteria between uses, copying rows into and back out of each filter dialog. At
 * show the rights are read and the buttons set twice, before and after MainTable opens, because
 * Ativa_Desativa_Botoes joins the rights with whether a row exists. Captions come from the
 * window's own language dispatcher, and two search buttons are placed between Exclui and Filtro.
 */
#include "C_EntryGrid5.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <memory>

#include "Manipuladores.h"
#include "TeclaEnter.h"
#include "U_RotinasInterface.h"
#include "ui/TitleSort.h"

namespace kavri {
namespace {

void habilita(QToolButton* botao, bool ligado) {
    // A hidden button keeps its state, so the hidden B_Pesquisa_Principal is never enabled here.
    if (!botao->isHidden()) botao->setEnabled(ligado);
}

}  // namespace

void CopiaCriterios(db::Query& source, db::Query& target) {
    // The target is reopened before copying, then each source row is appended and posted. Fields
    // are matched by position up to the shorter list: a 3-field source into a 2-field target
    // copies the first 2. The source cursor ends at Eof.
    target.Close();
    target.Open();
    for (source.First(); !source.Eof(); source.Next()) {
        target.Append();
        for (int i = 0; i < source.FieldCount() && i < target.FieldCount(); ++i)
            target.FieldAt(i).SetValue(source.FieldAt(i).AsValue());
        target.Post();
    }
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_EntryGridBase(parent, Estilo{{70, 26}, true, false}, QStringLiteral("Fechar a janela")) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal =
        AdicionaBotao(QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"), QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal->hide();
    // The search buttons stand after Exclui, before Filtro.
    SetTag(B_Localiza, Tag(B_Filtro));
    SetTag(B_Pesquisa_Principal, Tag(B_Filtro) + 1);
    for (QToolButton* b : {B_Filtro, B_Print, B_Sair}) SetTag(b, Tag(b) + 2);
    OrganizaBotoesToolBar(ToolBar1);

    MainTable.Name = "MainTable";
    MainTable.SetCachedUpdates(true);
    MainTable.SetUpdateObject(&UPD_MainTable);
    MainTable.Base.AfterOpen = [this](db::Query&) { MainTableAfterOpen(); };
    MainTable.Base.AfterPost = [this](db::Query&) { MainTableAfterPost(); };
    MainTable.Base.AfterDelete = [this](db::Query&) { MainTableAfterDelete(); };
    DS_MainTable = new ui::DataSource(this, &MainTable);
    Q_Criterio_Filtro2.Name = "Q_Criterio_Filtro2";
    Q_Criterio_Filtro2.SQL().SetText(kSqlCriterios);
    // Rows that CopiaCriterios posts stay in this query's cache; nothing here applies them.
    Q_Criterio_Filtro2.SetCachedUpdates(true);

    siLang_F_EntryGrid5 = new ui::TsiLang(this);
    siLang_F_EntryGrid5->addString(QStringLiteral("IDS_0"), {QStringLiteral("Listagem "), QStringLiteral("Listado"),
                                                             QStringLiteral("Report")});
    // B_Localiza has no menu entry, and B_Pesquisa_Principal gets no translation.
    const std::pair<std::pair<QToolButton*, QAction*>, ui::Translations> textos[] = {
        {{B_Novo, Novo1}, {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")}},
        {{B_Altera, Altera1}, {QStringLiteral("&Altera"), QStringLiteral("&Edita"), QStringLiteral("&Edit")}},
        {{B_Exclui, Exclui1}, {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")}},
        {{B_Localiza, nullptr}, {QStringLiteral("&Localiza"), QStringLiteral("En&contra"), QStringLiteral("&Find")}},
        {{B_Filtro, Filtro1}, {QStringLiteral("&Filtro"), QStringLiteral("&Filtro"), QStringLiteral("&Filter")}},
        {{B_Print, Imprime1}, {QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")}},
        {{B_Sair, Sair1}, {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")}},
    };
    for (const auto& [alvos, traducao] : textos) {
        siLang_F_EntryGrid5->addText(alvos.first, traducao);
        if (alvos.second) siLang_F_EntryGrid5->addText(alvos.second, traducao);
    }
    siLang_F_EntryGrid5->apply();

    Liga(B_Localiza, this, &TF_EntryGrid5::B_LocalizaClick);
}

TF_EntryGrid5::~TF_EntryGrid5() { MainTable.Close(); }

void TF_EntryGrid5::FormShow() {
    // The criteria are opened first, so they are ready for the filter dialog to copy.
    Q_Criterio_Filtro2.Open();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // This first pass runs before MainTable opens and sees no row; the second pass, after the
    // open, enables Altera, Print and Exclui when the result is not empty.
    LeDireitos([this] { Ativa_Desativa_Botoes(); });
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    habilita(B_Novo, !NO_Insert);
    // Altera needs only a current row, not the update right.
    const bool linha = MainTable.Active() && !MainTable.IsEmpty();
    habilita(B_Altera, linha);
    habilita(B_Print, linha);
    habilita(B_Exclui, linha && !NO_Delete);
    SincronizaMenu();
    // Imprime1 is synced here, since SincronizaMenu covers only Novo1, Altera1 and Exclui1.
    Imprime1->setEnabled(B_Print->isEnabled());
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent* key) { return TrataEnter(this, key, RegraEnter::DataGridOuProximo); }

void TF_EntryGrid5::B_LocalizaClick() {
    // The whole effect: the focused control, if any, loses keyboard focus.
    if (QWidget* f = focusWidget()) f->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick() {
    // F_FiltroGlobal2 points at the dialog only while it lives. The guard is declared after the
    // owner, so it runs first and clears the pointer before the dialog is deleted, on a normal
    // return and on a throw.
    const std::unique_ptr<TF_FiltroGlobal2> dialogo(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = dialogo.get();
    const auto solta = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    // The saved criteria go in; only a dialog ending with OK has its criteria copied back, so any
    // other ending keeps the saved ones.
    CopiaCriterios(Q_Criterio_Filtro2, dialogo->Q_Criterio);
    dialogo->Filtro(MainTable);
    if (dialogo->OK) CopiaCriterios(dialogo->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick() {
    // The prefix is translated and the title appended; a data grid is printed in the newer listing
    // as well.
    ImprimeListagem(siLang_F_EntryGrid5->GetTextOrDefault(QStringLiteral("IDS_0")) + windowTitle(), false);
}

void TF_EntryGrid5::CliqueTitulo(ui::QueryTableView* grid, int column) {
    db::Query* q = grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
    const db::Field* f = grid->Model() ? grid->Model()->field(column) : nullptr;
    // No data source, data set or field at that column means no sort.
    if (q && f) ui::SortByTitleClick(*q, f->FieldName(), false, {}, ui::WhereMarker::WhenMissing);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::GridControl* view, int column) {
    // The same marker rule applies to a grid control, sorted by column index.
    view->SortByColumn(column, ui::WhereMarker::WhenMissing);
}

}  // namespace kavri

// Both browse windows over a live query of items: the buttons by the rights
// and the rows, the two filters, title-click sorts, the row refreshed from
// the server, the listing and the window's end.
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "ModalDriver.h"
#include "PdfReader.h"
#include "ServerFailure.h"
#include "WindowFixture.h"
#include "db/DatabaseError.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_FiltroGlobal.h"
#include "framework/U_Preview.h"
#include "framework/U_Relatorio_Default.h"
#include "report/ReportRenderer.h"
#include "ui/DBGrid.h"
#include "ui/EventGuard.h"
#include "ui/LangDispatcher.h"

namespace kavri::test {
namespace {

constexpr const char* kSqlItens =
    "SELECT id, nome, valor, grupo FROM item\nWHERE id >= :minimo\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY id\n";

// Both windows list the items from id :minimo on and write back name and value.
void MontaItens(QWidget& janela, db::Query& q, db::UpdateSQL& upd, const char* sql) {
    janela.setWindowTitle(QStringLiteral("Itens"));
    q.SQL().SetText(sql);
    q.ParamByName("minimo").SetAsInteger(1);
    upd.ModifySQL().SetText("UPDATE item SET nome = :nome, valor = :valor WHERE id = :OLD_id");
}

// The title list's shape: its own query, cached, in a data grid.
class Lista2 : public TF_EntryGrid2 {
public:
    Lista2() {
        Q_Item.Name = "Q_Item";
        Q_Item.SetCachedUpdates(true);
        Q_Item.SetUpdateObject(&Upd_Item);
        MontaItens(*this, Q_Item, Upd_Item, kSqlItens);
        Q_Item.AfterOpen = [this](db::Query&) { ++aberturas; };
        auto* layout = new QVBoxLayout(Panel_Client);
        grade = new ui::DBGrid(Panel_Client);
        grade->SetDataSource(new ui::DataSource(this, &Q_Item));
        layout->addWidget(grade);
        edit = new QLineEdit(Panel_Client);
        layout->addWidget(edit);
        ui::connectGuarded(grade, &ui::QueryTableView::TitleClick, this, [this](int c) { OnCliqueTitulo(grade, c); });
        Grid = grade;
        MainTable = &Q_Item;
    }
    db::Query Q_Item{kDataBase};
    db::UpdateSQL Upd_Item;
    ui::DBGrid* grade;
    QLineEdit* edit;
    int aberturas = 0;
};

// The criteria go at the WHERE marker, in place of the lines up to the sort.
constexpr const char* kSqlItens5 =
    "SELECT id, nome, valor, grupo FROM item\n/* Clausula WHERE */\nWHERE id >= :minimo\n/* Clausula ORDER BY */\nORDER BY id\n";

// The bank list's shape: the base's own query in the pack's grid.
class Lista5 : public TF_EntryGrid5 {
public:
    Lista5() {
        MontaItens(*this, MainTable, UPD_MainTable, kSqlItens5);
        UPD_MainTable.InsertSQL().SetText("INSERT INTO item (id, nome) VALUES (:id, :nome)");
        UPD_MainTable.DeleteSQL().SetText("DELETE FROM item WHERE id = :OLD_id");
        auto* layout = new QVBoxLayout(Panel_Client);
        pack = new ui::GridControl(Panel_Client);
        pack->SetDataSource(DS_MainTable);
        for (const char* campo : {"ID", "NOME", "VALOR"})
            pack->AddColumn(ui::ColumnOf(QString::fromLatin1(campo), QString::fromLatin1(campo)));
        layout->addWidget(pack);
        grade = new ui::DBGrid(Panel_Client);
        grade->SetDataSource(DS_MainTable);
        layout->addWidget(grade);
        edit = new QLineEdit(Panel_Client);
        layout->addWidget(edit);
        cxGridTV = pack;
    }
    ui::GridControl* pack;
    ui::DBGrid* grade;
    QLineEdit* edit;
};

class EntryGrid : public WindowFixture {
protected:
    void direito(const char* nome, const char* valor) {
        execSql(host_.get(), std::string("SELECT set_config('kavri.") + nome + "', '" + valor + "', false)");
    }
    void filtra(const std::function<void(TF_FiltroGlobal&)>& passos) {
        dialogs_.onModal = [passos](QDialog& w) {
            passos(dynamic_cast<TF_FiltroGlobal&>(w));
            return w.result();
        };
    }
    static std::string ids(db::Query& q) {
        std::string r;
        for (int row = 0; row < q.RecordCount(); ++row) r += (r.empty() ? "" : ",") + db::ToText(q.ValueAt(row, 0));
        return r;
    }
    static std::string nomes(db::Query& q) {
        std::string r;
        for (int row = 0; row < q.RecordCount(); ++row)
            r += (r.empty() ? "" : ",") + db::ToText(q.ValueAt(row, q.FieldByName("NOME").Index()));
        return r;
    }
};

struct Direitos {
    const char* noInsert;
    const char* noUpdate;
    const char* noDelete;
    bool novo, exclui;
    const char* altera;
};

class Direitos2 : public EntryGrid, public ::testing::WithParamInterface<Direitos> {};

TEST_P(Direitos2, TheOlderWindowReadsTheRightsAtEveryShow) {
    const Direitos& c = GetParam();
    Lista2 janela;
    janela.show();
    EXPECT_TRUE(janela.B_Novo->isEnabled() && janela.B_Exclui->isEnabled());
    EXPECT_EQ(janela.B_Altera->text(), "&Altera");
    janela.hide();
    direito("no_insert", c.noInsert);
    direito("no_update", c.noUpdate);
    direito("no_delete", c.noDelete);
    janela.show();
    EXPECT_EQ(janela.B_Novo->isEnabled(), c.novo);
    EXPECT_EQ(janela.B_Exclui->isEnabled(), c.exclui);
    EXPECT_EQ(janela.B_Altera->text(), c.altera);
    EXPECT_TRUE(janela.B_Altera->isEnabled()) << "a user without the right still opens a record to look at it";
    EXPECT_EQ(janela.Novo1->isEnabled(), c.novo);
    EXPECT_EQ(janela.Exclui1->isEnabled(), c.exclui);
    EXPECT_TRUE(janela.Altera1->isEnabled());
    EXPECT_FALSE(janela.B_Print->isEnabled()) << "until a descendant enables it";
    EXPECT_EQ(ids(janela.Q_Item), "1,2,3");
}

INSTANTIATE_TEST_SUITE_P(Casos, Direitos2,
                         ::testing::Values(Direitos{"1", "", "", false, true, "&Altera"},
                                           Direitos{"", "1", "", true, true, "&Visualiza"},
                                           Direitos{"", "", "1", true, false, "&Altera"},
                                           Direitos{"2", "0", "", true, true, "&Altera"},
                                           Direitos{"1", "1", "1", false, false, "&Visualiza"}));

struct Linhas5 {
    const char* noInsert;
    const char* noDelete;
    int minimo;  // 4 leaves the query empty
    bool novo, altera, exclui, imprime;
};

class Direitos5 : public EntryGrid, public ::testing::WithParamInterface<Linhas5> {};

TEST_P(Direitos5, TheNewerWindowEnablesByTheRightsAndACurrentRow) {
    const Linhas5& c = GetParam();
    direito("no_insert", c.noInsert);
    direito("no_delete", c.noDelete);
    Lista5 janela;
    janela.MainTable.ParamByName("minimo").SetAsInteger(c.minimo);
    janela.show();
    EXPECT_EQ(janela.B_Novo->isEnabled(), c.novo);
    EXPECT_EQ(janela.B_Altera->isEnabled(), c.altera);
    EXPECT_EQ(janela.B_Exclui->isEnabled(), c.exclui);
    EXPECT_EQ(janela.B_Print->isEnabled(), c.imprime);
    const std::pair<QAction*, QToolButton*> pares[] = {{janela.Novo1, janela.B_Novo},
                                                       {janela.Altera1, janela.B_Altera},
                                                       {janela.Exclui1, janela.B_Exclui},
                                                       {janela.Imprime1, janela.B_Print}};
    for (const auto& [entrada, botao] : pares)
        EXPECT_EQ(entrada->isEnabled(), botao->isEnabled()) << entrada->objectName().toStdString();
    EXPECT_TRUE(janela.B_Pesquisa_Principal->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Casos, Direitos5,
                         ::testing::Values(Linhas5{"", "", 1, true, true, true, true},
                                           Linhas5{"1", "", 1, false, true, true, true},
                                           Linhas5{"", "1", 1, true, true, false, true},
                                           Linhas5{"", "", 4, true, false, false, false},
                                           Linhas5{"1", "1", 4, false, false, false, false}));

// Rights that cannot be read allow nothing, also after an earlier show allowed all.
TEST_F(EntryGrid, ARightsReadThatFailsLeavesNothingAllowed) {
    Lista2 antiga;
    antiga.show();
    ASSERT_TRUE(antiga.B_Novo->isEnabled());
    antiga.hide();
    Lista5 nova;
    {
        FailingFunction falha("pkg_kavri.get_no_insert()");
        antiga.show();
        nova.show();
    }
    ASSERT_EQ(dialogs_.messageTexts().size(), 2) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_TRUE(dialogs_.messageTexts()[0].startsWith("falha provocada")) << dialogs_.messageTexts()[0].toStdString();
    EXPECT_FALSE(antiga.B_Novo->isEnabled());
    EXPECT_FALSE(antiga.B_Exclui->isEnabled());
    EXPECT_EQ(antiga.B_Altera->text(), "&Visualiza");
    EXPECT_FALSE(antiga.Novo1->isEnabled());
    EXPECT_FALSE(nova.B_Novo->isEnabled());
    EXPECT_FALSE(nova.B_Exclui->isEnabled());
    EXPECT_FALSE(nova.Novo1->isEnabled());
}

// The window's own handlers on itself and on its query: none replaces a step of the base.
class Lista5ComEventos : public Lista5 {
public:
    Lista5ComEventos() {
        OnShow = [this] { eventos += "show;"; };
        OnClose = [this](CloseAction&) { eventos += "close;"; };
        MainTable.AfterOpen = [this](db::Query&) { eventos += "open;"; };
        MainTable.AfterPost = [this](db::Query&) { eventos += "post;"; };
        MainTable.AfterDelete = [this](db::Query&) { eventos += "delete;"; };
    }
    void B_NovoClick() override {
        MainTable.Append();
        MainTable.FieldByName("ID").SetAsInteger(4);
        MainTable.FieldByName("NOME").SetAsString("Delta");
        MainTable.Post();
    }
    std::string eventos;
};

TEST_F(EntryGrid, TheNewerWindowsButtonsFollowTheFirstPostAndTheLastDeleteWhateverHandlersTheWindowSets) {
    Lista5ComEventos janela;
    janela.MainTable.ParamByName("minimo").SetAsInteger(4);
    janela.show();
    ASSERT_FALSE(janela.B_Altera->isEnabled());
    EXPECT_TRUE(janela.Q_Criterio_Filtro2.Active()) << "the base's show step ran";
    janela.B_Novo->click();
    EXPECT_TRUE(janela.B_Altera->isEnabled() && janela.B_Exclui->isEnabled() && janela.B_Print->isEnabled());
    EXPECT_TRUE(janela.Altera1->isEnabled() && janela.Imprime1->isEnabled());
    janela.MainTable.Delete();
    EXPECT_FALSE(janela.B_Altera->isEnabled() || janela.B_Exclui->isEnabled() || janela.B_Print->isEnabled());
    EXPECT_FALSE(janela.Exclui1->isEnabled());
    janela.MainTable.Close();
    janela.MainTable.ParamByName("minimo").SetAsInteger(1);
    janela.MainTable.Open();
    EXPECT_TRUE(janela.B_Altera->isEnabled()) << "after an open";
    janela.close();
    EXPECT_FALSE(janela.Q_Criterio_Filtro2.Active()) << "the base's close step ran";
    EXPECT_EQ(janela.eventos, "open;show;post;delete;open;close;");
}

struct SegundoFiltro {
    const char* criterio;  // nullptr: the dialog is cancelled
    const char* ids;
    bool reaberta;
};

class Filtro2 : public EntryGrid, public ::testing::WithParamInterface<SegundoFiltro> {};

TEST_P(Filtro2, ASecondFilterReopensOnlyWhenTheSqlChanged) {
    Lista2 janela;
    janela.show();
    filtra([](TF_FiltroGlobal& f) {
        f.MemoWhere->setPlainText("\"nome\" = 'Alpha'");
        f.B_OK->click();
    });
    janela.B_Filtro->click();
    ASSERT_EQ(ids(janela.Q_Item), "1");
    EXPECT_EQ(janela.GetCriterioFiltro(), "\"nome\" = 'Alpha'");
    EXPECT_EQ(janela.GetSQLPrincipal(), kSqlItens);
    EXPECT_TRUE(janela.Q_Item.ReadOnlyOpen()) << "the typed criterion opens read-only";
    EXPECT_FALSE(janela.Q_Item.ReadOnly()) << "the rows stay editable";

    execSql("UPDATE item SET nome = 'Alpha' WHERE id = 2");
    const int antes = janela.aberturas;
    const SegundoFiltro& c = GetParam();
    filtra([&](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.MemoWhere->toPlainText(), "\"nome\" = 'Alpha'") << "the dialog starts from the last criterion";
        if (!c.criterio) return f.B_Cancela->click();
        f.MemoWhere->setPlainText(c.criterio);
        f.B_OK->click();
    });
    janela.B_Filtro->click();
    EXPECT_EQ(ids(janela.Q_Item), c.ids);
    EXPECT_EQ(janela.aberturas - antes, c.reaberta ? 1 : 0);
    EXPECT_EQ(janela.GetCriterioFiltro(), c.criterio && c.reaberta ? c.criterio : "\"nome\" = 'Alpha'");
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, Filtro2,
                         ::testing::Values(SegundoFiltro{"\"nome\" = 'Alpha'", "1", false},
                                           SegundoFiltro{nullptr, "1", false},
                                           SegundoFiltro{"\"nome\" = 'ALPHA'", "", true},
                                           SegundoFiltro{"\"nome\" = 'alpha' OR \"id\" = 3", "3", true}));

TEST_F(EntryGrid, AHiddenFilterKeepsItsConditionAndTheQueryParameters) {
    Lista2 janela;
    janela.Q_Item.ParamByName("minimo").SetAsInteger(2);
    janela.show();
    janela.AplicaFiltro(QStringLiteral("\"valor\" > 1"));
    EXPECT_TRUE(dialogs_.asks().isEmpty()) << "nothing is shown";
    EXPECT_EQ(ids(janela.Q_Item), "3");
    EXPECT_EQ(janela.ULTIMA_CONDICAO_EXTRA, "\"valor\" > 1");

    filtra([](TF_FiltroGlobal& f) {
        f.MemoWhere->setPlainText("\"id\" >= 1");
        f.B_OK->click();
    });
    janela.B_Filtro->click();
    EXPECT_EQ(ids(janela.Q_Item), "3") << "the extra condition still holds, and so does :minimo";
    EXPECT_EQ(janela.ULTIMA_CONDICAO_EXTRA, "\"valor\" > 1");
    EXPECT_EQ(db::ToText(janela.Q_Item.ParamByName("minimo").AsValue()), "2");
}

// Clicks the title of the grid's column of the field.
void clicaTitulo(QTableView& grade, const db::Query& q, const char* campo) {
    QHeaderView* h = grade.horizontalHeader();
    const int coluna = q.FieldByName(campo).Index();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(coluna) + 4, h->height() / 2));
}

TEST_F(EntryGrid, TheOlderWindowsTitleClicksAlternateAndLeadTheFiltersSort) {
    Lista2 janela;
    janela.show();
    const char* ordens[] = {"2,1,3", "3,1,2", "2,1,3"};
    const char* direcoes[] = {" ASC /* ORDER ASC */", " DESC /* ORDER DESC */", " ASC /* ORDER ASC */"};
    for (int vez = 0; vez < 3; ++vez) {
        clicaTitulo(*janela.grade, janela.Q_Item, "VALOR");
        EXPECT_EQ(ids(janela.Q_Item), ordens[vez]) << vez;
        const std::string sql = janela.Q_Item.SQL().Text();
        EXPECT_TRUE(sql.ends_with(std::string("/* Clausula ORDER BY */\nORDER BY \"valor\"") + direcoes[vez] + "\n")) << sql;
    }
    EXPECT_EQ(janela.ULTIMO_ORDER_BY_Filtro, "\"valor\"");

    // A filter without a sort holds the first SQL, its marker and all, in parentheses.
    filtra([](TF_FiltroGlobal& f) {
        EXPECT_EQ(f.OrdemEscolhida(), "valor") << "the filter starts from the title click's sort";
        f.SetOrdemEscolhida(QString());
        f.MemoWhere->setPlainText("\"id\" <> 1");
        f.B_OK->click();
    });
    janela.B_Filtro->click();
    ASSERT_EQ(ids(janela.Q_Item), "2,3");
    clicaTitulo(*janela.grade, janela.Q_Item, "NOME");
    clicaTitulo(*janela.grade, janela.Q_Item, "NOME");
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(ids(janela.Q_Item), "3,2") << "sorted descending, still filtered";
}

TEST_F(EntryGrid, TheNewerWindowSortsAscendingFromTheDataGridAndAlternatesInThePacksView) {
    Lista5 janela;
    janela.show();
    ui::connectGuarded(janela.grade, &ui::QueryTableView::TitleClick, &janela,
                       [&](int c) { janela.CliqueTitulo(janela.grade, c); });
    ui::connectGuarded(janela.pack->View(), &ui::QueryTableView::TitleClick, &janela,
                       [&](int c) { janela.CliqueTituloCxGrid(janela.pack, c); });
    for (int vez = 0; vez < 2; ++vez) {
        clicaTitulo(*janela.grade, janela.MainTable, "VALOR");
        EXPECT_EQ(ids(janela.MainTable), "2,1,3");
    }
    const std::string sql = janela.MainTable.SQL().Text();
    EXPECT_TRUE(sql.ends_with("WHERE id >= :minimo\n/* Clausula ORDER BY */\nORDER BY \"valor\"\n")) << sql;

    const Qt::SortOrder indicador[] = {Qt::AscendingOrder, Qt::DescendingOrder, Qt::AscendingOrder};
    janela.MainTable.First();
    for (int vez = 0; vez < 3; ++vez) {
        clicaTitulo(*janela.pack->View(), janela.MainTable, "NOME");
        EXPECT_EQ(nomes(janela.MainTable), vez == 1 ? "Gamma,Beta,Alpha" : "Alpha,Beta,Gamma") << vez;
        EXPECT_EQ(janela.pack->View()->SortColumn(), 1);
        EXPECT_EQ(janela.pack->View()->SortOrder(), indicador[vez]);
    }
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
}

// The newer window adds the WHERE marker only where the text has none, in
// both views, so a later filter finds one place to put its criteria.
TEST_F(EntryGrid, TheNewerWindowsTitleClickKeepsOneWhereMarker) {
    struct Caso {
        const char* sql;
        const char* fim;
    };
    for (const Caso& c : {Caso{"SELECT id, nome, valor, grupo FROM item\n/* Clausula WHERE */\nWHERE id >= :minimo\n",
                               "/* Clausula WHERE */\nWHERE id >= :minimo\n/* Clausula ORDER BY */\nORDER BY \"nome\"\n"},
                          Caso{"SELECT id, nome, valor, grupo FROM item\nWHERE id >= :minimo\n/* Clausula ORDER BY */\nORDER BY id\n",
                               "WHERE id >= :minimo\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"nome\"\n"}}) {
        for (const bool pack : {false, true}) {
            Lista5 janela;
            janela.MainTable.Close();
            janela.MainTable.SQL().SetText(c.sql);
            janela.MainTable.ParamByName("minimo").SetAsInteger(0);
            janela.MainTable.Open();
            janela.show();
            if (pack)
                janela.CliqueTituloCxGrid(janela.pack, janela.MainTable.FieldByName("NOME").Index());
            else
                janela.CliqueTitulo(janela.grade, janela.MainTable.FieldByName("NOME").Index());
            const std::string sql = janela.MainTable.SQL().Text();
            EXPECT_TRUE(sql.ends_with(c.fim)) << (pack ? "pack: " : "grid: ") << sql;
            EXPECT_EQ(nomes(janela.MainTable), "Alpha,Beta,Gamma");
        }
    }
}

TEST_F(EntryGrid, CriteriaAreKeptBetweenUsesOfTheNewerFilter) {
    Lista5 janela;
    janela.show();
    dialogs_.onModal = [&](QDialog& w) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(w);
        EXPECT_EQ(janela.F_FiltroGlobal2, &f);
        EXPECT_TRUE(f.Q_Criterio.IsEmpty());
        f.Q_Criterio.Append();
        f.Q_Criterio.FieldByName("CAMPO").SetAsString("nome");
        f.Q_Criterio.FieldByName("VALOR1").SetAsString("Beta");
        f.Q_Criterio.Post();
        f.B_OK->click();
        return w.result();
    };
    janela.B_Filtro->click();
    EXPECT_EQ(ids(janela.MainTable), "2");
    EXPECT_EQ(janela.F_FiltroGlobal2, nullptr);
    EXPECT_TRUE(janela.findChildren<TF_FiltroGlobal2*>().isEmpty()) << "the dialog is released";

    dialogs_.onModal = [&](QDialog& w) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(w);
        EXPECT_EQ(f.Q_Criterio.RecordCount(), 1);
        EXPECT_EQ(f.Q_Criterio.FieldByName("VALOR1").AsString(), "Beta");
        EXPECT_EQ(f.Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
        f.Q_Criterio.Edit();
        f.Q_Criterio.FieldByName("VALOR1").SetAsString("Gamma");
        f.Q_Criterio.Post();
        f.B_Cancela->click();
        return w.result();
    };
    janela.B_Filtro->click();
    EXPECT_EQ(ids(janela.MainTable), "2");
    ASSERT_EQ(janela.Q_Criterio_Filtro2.RecordCount(), 1);
    EXPECT_EQ(janela.Q_Criterio_Filtro2.FieldByName("VALOR1").AsString(), "Beta") << "a cancelled dialog keeps the rows";

    janela.close();
    EXPECT_FALSE(janela.Q_Criterio_Filtro2.Active());
    EXPECT_TRUE(janela.MainTable.Active());
}

TEST_F(EntryGrid, ARefreshedRowTakesTheServersValuesAndOtherRowsKeepTheirPendingEdits) {
    Lista2 janela;
    janela.show();
    db::Query& q = janela.Q_Item;
    q.Edit();
    q.FieldByName("NOME").SetAsString("Alfa");
    q.Post();
    execSql("UPDATE item SET nome = 'Bravo', valor = 2.00 WHERE id = 2; DELETE FROM item WHERE id = 3");

    ASSERT_TRUE(q.Locate("ID", {db::Value(std::int64_t(2))}));
    janela.AtualizaValueFields("ID");
    EXPECT_EQ(nomes(q), "Alfa,Bravo,Gamma");
    EXPECT_EQ(q.FieldByName("VALOR").AsMoney().Cents(), 200);
    EXPECT_EQ(q.GetUpdateStatus(), db::UpdateStatus::Unmodified);
    ASSERT_TRUE(q.Locate("ID", {db::Value(std::int64_t(3))}));
    janela.AtualizaValueFields("ID");
    EXPECT_EQ(nomes(q), "Alfa,Bravo,Gamma") << "a row gone from the server is left as it is";
    EXPECT_EQ(q.RecordCount(), 3);

    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Seen("SELECT nome FROM item WHERE id = 1"), "Alpha") << "the refresh wrote nothing";
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Seen("SELECT string_agg(nome, ',' ORDER BY id) FROM item"), "Alfa,Bravo");
}

TEST_F(EntryGrid, ARefreshOverUnwrittenChangesIsRefused) {
    Lista2 janela;
    janela.show();
    db::Query& q = janela.Q_Item;
    execSql("UPDATE item SET nome = 'Servidor' WHERE id = 1");
    for (bool postada : {false, true}) {
        q.Edit();
        q.FieldByName("NOME").SetAsString("Digitado");
        if (postada) q.Post();
        EXPECT_THROW(janela.AtualizaValueFields("ID"), std::logic_error) << postada;
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "Digitado");
    }
    EXPECT_THROW(janela.AtualizaValueFields("NADA"), db::DatabaseError) << "a key that is no field of the query";
}

struct Impressao {
    bool nova;
    int idioma;
    const char* titulo;
    const char* sistema;  // the frame's spelling tells the two listings apart
    const char* legendaAltera;
};

class Imprime : public EntryGrid, public ::testing::WithParamInterface<Impressao> {};

TEST_P(Imprime, TheListingIsTitledByTheCaption) {
    const Impressao& c = GetParam();
    ui::TsiLangDispatcher idiomas;
    idiomas.setActiveLanguage(c.idioma);
    std::unique_ptr<TF_EntryGridBase> janela;
    if (c.nova)
        janela = std::make_unique<Lista5>();
    else
        janela = std::make_unique<Lista2>();
    janela->show();
    janela->B_Print->setEnabled(true);
    EXPECT_EQ(janela->B_Altera->text(), c.legendaAltera);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("listagem.pdf"));
    QString titulo, sistema;
    dialogs_.onModal = [&](QDialog& w) {
        // Both listings are built on this frame.
        const auto* relatorio = static_cast<const TF_Relatorio_Default*>(dynamic_cast<TF_Preview&>(w).ppViewer1->GetReport());
        titulo = relatorio->QRLabel1->text;
        sistema = relatorio->QRLabel4->text;
        report::ExportReportPdf(*relatorio, pdf);
        return int(QDialog::Rejected);
    };
    janela->B_Print->click();
    EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(sistema, QString::fromUtf8(c.sistema));
    const QString texto = PdfPageText(pdf, 1);
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.titulo))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Gamma"))) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Imprime,
    ::testing::Values(Impressao{false, 3, "Listagem Itens", "KAVRI - Sistemas Corporativos", "&Altera"},
                      Impressao{true, 1, "Listagem Itens", " KAVRI - Sistemas Corporativos", "&Altera"},
                      Impressao{true, 2, "ListadoItens", " KAVRI - Sistemas Corporativos", "&Edita"},
                      Impressao{true, 3, "ReportItens", " KAVRI - Sistemas Corporativos", "&Edit"}));

struct Atalho {
    QKeySequence tecla;
    QToolButton* TF_EntryGridBase::*botao;
};

TEST_F(EntryGrid, EachShortCutClicksItsButton) {
    Lista5 janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const Atalho atalhos[] = {{Qt::Key_Insert, &TF_EntryGridBase::B_Novo},
                              {QKeySequence(Qt::ALT | Qt::Key_Return), &TF_EntryGridBase::B_Altera},
                              {QKeySequence(Qt::CTRL | Qt::Key_Delete), &TF_EntryGridBase::B_Exclui},
                              {QKeySequence(Qt::CTRL | Qt::Key_F), &TF_EntryGridBase::B_Filtro},
                              {QKeySequence(Qt::CTRL | Qt::Key_P), &TF_EntryGridBase::B_Print},
                              {QKeySequence(Qt::ALT | Qt::Key_F4), &TF_EntryGridBase::B_Sair}};
    for (const Atalho& a : atalhos) {
        janela.show();
        janela.grade->setFocus();
        QSignalSpy clique(janela.*a.botao, &QAbstractButton::clicked);
        QTest::keySequence(&janela, a.tecla);
        EXPECT_EQ(clique.count(), 1) << a.tecla.toString().toStdString();
    }
    EXPECT_FALSE(janela.isVisible()) << "Alt+F4 closed the window";
}

TEST_F(EntryGrid, EnterMovesOnByEachWindowsRuleAndLocalizaTakesTheFocusOff) {
    Lista2 antiga;
    Lista5 nova;
    for (TF_EntryGridBase* j : std::initializer_list<TF_EntryGridBase*>{&antiga, &nova}) {
        j->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(j));
    }
    antiga.activateWindow();
    antiga.grade->setFocus();
    antiga.grade->SetSelectedIndex(0);
    QTest::keyClick(antiga.grade, Qt::Key_Return);
    EXPECT_EQ(antiga.focusWidget(), antiga.edit) << "the older window always moves to the next control";

    nova.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&nova));
    nova.grade->setFocus();
    nova.grade->SetSelectedIndex(0);
    QTest::keyClick(nova.grade, Qt::Key_Return);
    EXPECT_EQ(nova.focusWidget(), nova.grade);
    EXPECT_EQ(nova.grade->SelectedIndex(), 1) << "the newer one moves to the grid's next column";
    nova.edit->setFocus();
    QTest::keyClick(nova.edit, Qt::Key_Return);
    EXPECT_NE(nova.focusWidget(), nova.edit);
    nova.B_Localiza->click();
    EXPECT_EQ(nova.focusWidget(), nullptr) << "Localiza takes the focus off every control";
}

TEST_F(EntryGrid, TheOlderWindowClosesAQueryThatOutlivesIt) {
    q_.SQL().SetText("SELECT * FROM item");
    {
        Lista2 janela;
        janela.MainTable = &q_;
        janela.show();
        EXPECT_TRUE(q_.Active());
    }
    EXPECT_FALSE(q_.Active());
}

}  // namespace
}  // namespace kavri::test

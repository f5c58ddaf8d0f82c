#pragma once
// The search dialogs' tests: a small table of people on the suite database
// and a way to drive a dialog while its modal run is scripted.
#include <QApplication>
#include <QDialog>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {

// The table is made once per suite: the tests only read it (and check that
// nothing they did changed it).
class PesquisaFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        execSql(
            "DROP TABLE IF EXISTS pesq_item;"
            "CREATE TABLE pesq_item (id integer PRIMARY KEY, nome varchar(40), valor numeric(14,2), data date);"
            "INSERT INTO pesq_item VALUES"
            " (1, 'JOÃO DA SILVA', 10.00, '2024-01-05'),"
            " (2, 'Joao Souza', 250.50, '2024-02-10'),"
            " (3, 'MARIA SILVA', 99.99, '2024-03-15'),"
            " (4, 'O''BRIEN', 10.00, NULL),"
            " (5, NULL, 0, '2024-01-05'),"
            " (6, 'ANA_100%', 5, '2024-12-31')");
    }
    void SetUp() override {
        host_ = connectSuite();
        db_ = std::make_unique<db::Database>("Data_Base");
        db_->Attach(host_.get());
    }
    void TearDown() override {
        db_.reset();
        host_.reset();
    }

    // The modal run shows the window offscreen, runs the user's steps and
    // ends as the window ended (Cancel when the steps left it open).
    void durante(const std::function<void(QDialog&)>& passos) {
        dialogs_.onModal = [passos](QDialog& janela) {
            janela.show();
            QApplication::setActiveWindow(&janela);
            passos(janela);
            if (janela.isVisible()) janela.reject();
            return janela.result();
        };
    }

    static std::set<int> ids(db::Query& q, const char* campo = "ID") {
        std::set<int> r;
        if (!q.Active()) return r;
        const db::Bookmark marca = q.GetBookmark();
        for (q.First(); !q.Eof(); q.Next()) r.insert(int(q.FieldByName(campo).AsInteger()));
        if (marca.IsSet()) q.GotoBookmark(marca);
        return r;
    }

    PgConnPtr host_;
    std::unique_ptr<db::Database> db_;
    ui::ScriptedDialogs dialogs_;
    ui::DialogsScope scope_{dialogs_};

    static std::string tabela() { return queryValue("SELECT string_agg(id || ':' || coalesce(nome, '-'), ',' ORDER BY id) FROM pesq_item"); }
};

}  // namespace kavri::test

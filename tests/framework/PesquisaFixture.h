#pragma once
// The search dialogs' tests: a small table of people on the suite database
// and a way to drive a dialog while its modal run is scripted.
#include <QApplication>
#include <QDialog>
#include <functional>
#include <set>

#include "WindowFixture.h"

namespace kavri::test {

class PesquisaFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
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

    static std::string tabela() { return queryValue("SELECT string_agg(id || ':' || coalesce(nome, '-'), ',' ORDER BY id) FROM pesq_item"); }
};

}  // namespace kavri::test

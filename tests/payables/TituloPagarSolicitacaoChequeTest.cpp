// The cheque request of the list's selected titles: printed first, then
// marked, all or nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "HostFixture.h"
#include "PdfReader.h"
#include "ServerFailure.h"
#include "TituloPagarLinhas.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "ui/EventGuard.h"
#include "ui/ScriptedDialogs.h"

namespace kavri::test {
namespace {

class SolicitacaoCheque : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        {
            TituloPagarLinhas linhas(host_.get());
            linhas.writeBase();
            for (int chave : {1, 2, 3}) {
                TituloRow r;
                r.chave = chave;
                r.fornecedor = 100 + chave;
                r.numero = "CH-" + std::to_string(chave);
                r.valor = "200.00";
                r.vencimento = "current_date - 2";
                linhas.title(r);
            }
        }
        hostExec("UPDATE kavri_fin.titulo_pagar SET mora_diaria = 1.50, desconto = 10 WHERE sequencial_titulo_pagar = 2");
        titulos_.SQL().SetText("select * from kavri_fin.titulo_pagar order by sequencial_titulo_pagar");
        titulos_.Open();
    }
    void TearDown() override {
        titulos_.Close();
        HostFixture::TearDown();
    }
    QList<db::Bookmark> selecao(std::initializer_list<int> rows) {
        QList<db::Bookmark> b;
        for (int r : rows) b << titulos_.BookmarkAt(r);
        return b;
    }
    void solicita(const QList<db::Bookmark>& s) { ui::guarded(nullptr, [&] { SolicitaCheque(titulos_, s); }); }
    static std::string marcados() {
        return committedValue("SELECT coalesce(string_agg(sequencial_titulo_pagar::text, ',' ORDER BY 1), '-')"
                              " FROM kavri_fin.titulo_pagar WHERE pedido_cheque = 1");
    }
    QString pdf() const { return pasta_.filePath(QStringLiteral("cheque.pdf")); }

    QTemporaryDir pasta_;
    db::Query titulos_{"Data_Base"};
};

TEST_F(SolicitacaoCheque, MarksExactlyTheSelectedTitlesOnceTheyPrinted) {
    dialogs_.answerPrinter(pdf());
    solicita(selecao({0, 1}));
    EXPECT_EQ(marcados(), "1,2");
    const QString t = PdfPageText(pdf(), 1).simplified();
    EXPECT_TRUE(t.contains(QStringLiteral("CH-1"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("CH-2")));
    EXPECT_FALSE(t.contains(QStringLiteral("CH-3")));
    // Two days late at 1,50 a day and 10 % off 200,00.
    EXPECT_TRUE(t.contains(QStringLiteral("200,00 3,00 20,00"))) << t.toStdString();
    EXPECT_EQ(titulos_.RecNo(), 1);
}

TEST_F(SolicitacaoCheque, NothingSelectedNothingMarked) {
    dialogs_.answerPrinter(pdf());
    solicita({});
    EXPECT_EQ(marcados(), "-");
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(SolicitacaoCheque, ACancelledPrintMarksNothing) {
    dialogs_.answerPrinter(QString());  // the print dialog is cancelled
    solicita(selecao({0}));
    EXPECT_EQ(marcados(), "-");
}

TEST_F(SolicitacaoCheque, AFailedPrintMarksNothing) {
    dialogs_.answerPrinter(pasta_.filePath(QStringLiteral("sem-pasta/cheque.pdf")));
    solicita(selecao({0, 2}));
    EXPECT_EQ(marcados(), "-");
}

TEST_F(SolicitacaoCheque, AFailedMarkLeavesNoTitleMarked) {
    dialogs_.answerPrinter(pdf());
    execSql("CREATE FUNCTION kavri_fin.falha_marca() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN IF NEW.sequencial_titulo_pagar = 3 THEN RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$;"
            "CREATE TRIGGER falha_marca BEFORE UPDATE ON kavri_fin.titulo_pagar FOR EACH ROW"
            " EXECUTE FUNCTION kavri_fin.falha_marca()");
    solicita(selecao({0, 2}));
    EXPECT_EQ(marcados(), "-");
}

}  // namespace
}  // namespace kavri::test

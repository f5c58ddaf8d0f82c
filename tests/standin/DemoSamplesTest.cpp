// The demo database with the sample DDA files written on the day it is
// seeded, as scripts/demo.sh does: each sample imports through the window as
// its own layout, is listed in the window's default period and links its own
// titles, so that importing all three links no title twice; the seeded file
// and its slips hold what an import of the layout picked stores, are listed
// with every layout, and picking a layout leaves the imported files as stored.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"
#include "dda/ImportacaoDDA.h"
#include "dda/U_IntegracaoDDA.h"

namespace kavri::test {
namespace {

class DemoSamples : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
        ASSERT_TRUE(samples_.isValid());
        QProcess writer;
        writer.start(KAVRI_SAMPLE_WRITER,
                     {samples_.path(), QString::fromStdString(value("SELECT to_char(current_date, 'YYYYMMDD')"))});
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }
    void TearDown() override {
        window_.reset();
        HostFixture::TearDown();
    }

    std::string value(const std::string& sql) { return hostValue(sql); }
    // The layout the demo picks, as scripts/demo.sh sets it: standin/demo/layout.sql with psql's variables.
    void pickLayout(const std::string& bankKind, const std::string& layout) {
        std::ifstream in(sourcePath("standin/demo/layout.sql"));
        QString sql = QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
        ASSERT_FALSE(sql.isEmpty());
        sql.replace(":'tipo_banco'", QString::fromStdString("'" + bankKind + "'"));
        sql.replace(":'layout'", QString::fromStdString("'" + layout + "'"));
        hostExec(sql.toStdString());
    }
    // The currencies stored in the slips of the imports from, to id, each once.
    std::string currencies(const std::string& from, const std::string& to) {
        return value("SELECT string_agg(DISTINCT coalesce(moeda, '-'), ' ') FROM kavri_fin.importacao_dda_item"
                     " WHERE id_importacao_dda BETWEEN " + from + " AND " + to);
    }
    int listed() const { return window_->cxGridDDA->Model()->rowCount(); }
    // The listed slips of the seeded file, known by their numbers.
    QStringList listedSeeded() const {
        const QAbstractItemModel& m = *window_->cxGridDDA->Model();
        QStringList numbers;
        for (int r = 0; r < m.rowCount(); ++r) {
            const QString n = m.index(r, window_->cxGridDDA->ColumnByField("NUMERO_PAGAMENTO")).data().toString();
            if (n.startsWith("DOC-0001")) numbers << n;
        }
        numbers.sort();
        return numbers;
    }

    QTemporaryDir samples_;
    std::unique_ptr<TF_IntegracaoDDA> window_;
};

TEST_F(DemoSamples, EachLayoutsSampleImportsAsItselfAndLinksItsOwnTitles) {
    struct Case {
        const char* file;
        const char* bankKind;
        const char* layout;
        // The file record's bank and communication code, then each slip's supplier and title in file order.
        const char* imported;
        // The currency a slip of the layout stores: the samples write "009" at CNAB 500's 274-276, kept as
        // text, and "09" at CNAB 240's 146-147, stored as a number.
        const char* currency;
        // The seeded files as the layout's import stores them: each one's bank, communication code (CNAB 500: the
        // header's, 12345678 as the samples write it; Bradesco CNAB 240: its return number once more, 90 to 92;
        // Santander: none) and its slips' modality, 30 for a slip of the importing bank; the seeded slips are all
        // of bank 237.
        const char* seededFiles;
        // Whether the layout's communication code is the company's, the same in each of its files (CNAB 500: the
        // header's; Santander: none), not the file's number: company 1's seeded files then hold the code that the
        // import of its sample stored.
        bool sampleCode;
    };
    const Case cases[] = {
        {"bradesco_cnab500.ret", "BR", "CNAB500", "237 12345678 101:NF-4714 104:NF-4715 102:CT-2003 103:-", "009",
         "237 12345678 30, 237 12345678 30, 237 12345678 30", true},
        {"bradesco_cnab240.ret", "BR", "CNAB240", "237 1 105:NF-4711 104:NF-4713 103:FAT-3001 102:- -:-", "9",
         "237 90 30, 237 91 30, 237 92 30", false},
        {"santander_cnab240.ret", "SA", "CNAB240", "33 - 102:CT-2002 103:FAT-3003 105:- -:-", "9",
         "33 - 31, 33 - 31, 33 - 31", true},
    };
    const std::string seeded = value("SELECT max(id_importacao_dda) FROM kavri_fin.importacao_dda");
    const QStringList seededSlips{"DOC-000101", "DOC-000102", "DOC-000103", "DOC-000104"};
    std::vector<std::pair<std::string, std::string>> imports;  // each import's id and the currency it stored
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        pickLayout(c.bankKind, c.layout);
        EXPECT_EQ(currencies("0", seeded), c.currency) << "the seeded slips";
        EXPECT_EQ(value("SELECT string_agg(f, ', ' ORDER BY id_importacao_dda) FROM ("
                        " SELECT i.id_importacao_dda, i.codigo_banco || ' ' || coalesce(i.codigo_comunicacao::text, '-') ||"
                        "        ' ' || string_agg(DISTINCT ii.modalidade_pagamento, ' ') AS f"
                        "   FROM kavri_fin.importacao_dda i JOIN kavri_fin.importacao_dda_item ii USING (id_importacao_dda)"
                        "  WHERE i.id_importacao_dda <= " + seeded + " GROUP BY i.id_importacao_dda) s"),
                  c.seededFiles);
        for (const auto& [id, currency] : imports)
            EXPECT_EQ(currencies(id, id), currency) << "import " << id << ", after the layout is picked";
        window_ = std::make_unique<TF_IntegracaoDDA>();
        window_->show();
        EXPECT_EQ(listedSeeded(), seededSlips) << "the seeded file, listed with the layout";
        const int before = listed();
        dialogs_.answerFile(samples_.filePath(QString::fromLatin1(c.file)));
        window_->b_imprime->click();
        ASSERT_EQ(dialogs_.messageTexts().value(dialogs_.messageTexts().size() - 1), dda::kImportacaoConcluida);
        const std::string id = value("SELECT max(id_importacao_dda) FROM kavri_fin.importacao_dda");
        EXPECT_EQ(value("SELECT i.codigo_banco || ' ' || coalesce(i.codigo_comunicacao::text, '-') || ' ' ||"
                        " string_agg(coalesce(ii.codigo_fornecedor::text, '-') || ':' || coalesce(t.numero_titulo, '-'),"
                        " ' ' ORDER BY ii.id_importacao_dda_item)"
                        "  FROM kavri_fin.importacao_dda i JOIN kavri_fin.importacao_dda_item ii USING (id_importacao_dda)"
                        "  LEFT JOIN kavri_fin.titulo_pagar t USING (sequencial_titulo_pagar)"
                        " WHERE i.id_importacao_dda = " + id + " AND i.data_arquivo = current_date"
                        " GROUP BY i.codigo_banco, i.codigo_comunicacao"),
                  c.imported);
        EXPECT_EQ(currencies(id, id), c.currency) << "the imported slips";
        if (c.sampleCode) {
            EXPECT_EQ(value("SELECT string_agg(DISTINCT coalesce(codigo_comunicacao::text, '-'), ' ')"
                            "  FROM kavri_fin.importacao_dda"
                            " WHERE codigo_empresa = 1 AND id_importacao_dda <= " + seeded),
                      value("SELECT coalesce(codigo_comunicacao::text, '-') FROM kavri_fin.importacao_dda"
                            " WHERE id_importacao_dda = " + id))
                << "company 1's seeded files and its sample, imported";
        }
        imports.emplace_back(id, c.currency);
        EXPECT_EQ(listed() - before,
                  std::stoi(value("SELECT count(*) FROM kavri_fin.importacao_dda_item WHERE id_importacao_dda = " + id)))
            << "every slip listed in the default period";
        if (const QByteArray dir = qgetenv("KAVRI_PNG_DIR"); !dir.isEmpty())
            window_->grab().save(QString::fromLocal8Bit(dir) + "/demo-" + QString::fromLatin1(c.file) + ".png");
    }
    EXPECT_EQ(value("SELECT string_agg(t.numero_titulo, ', ') FROM kavri_fin.titulo_pagar t"
                    " WHERE (SELECT count(*) FROM kavri_fin.importacao_dda_item ii"
                    "         WHERE ii.sequencial_titulo_pagar = t.sequencial_titulo_pagar) > 1"),
              "")
        << "titles linked to two slips";
}

}  // namespace
}  // namespace kavri::test

// The host's update of a title for electronic payment and its undo, as the
// DDA linking relies on them: the update gives the title one modality row of
// the file's bank, the undo takes out that row and no other, and both record
// their calls. Undoing an import undoes the updates of its ticked slips.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestDb.h"

namespace kavri::test {
namespace {

class TituloDda : public ::testing::Test {
protected:
    void SetUp() override {
        conn_ = connectSuite();
        execSql(conn_.get(),
                "INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa Um');"
                "INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (1, 'PAPELARIA CENTRAL');"
                "INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                "  codigo_fornecedor, numero_titulo, valor, abatimento) VALUES (10, 1, 1, 1, 'NF-10', 1010.00, 10.00);"
                "INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                "  descricao_modalidade, valor) VALUES (90, 10, 'TED', 500.00)");
    }
    std::string value(const std::string& sql) { return queryValue(conn_.get(), sql); }

    PgConnPtr conn_;
};

TEST_F(TituloDda, UpdateGivesOneModalityRowAndTheUndoTakesOutOnlyThatOne) {
    execSql(conn_.get(),
            "SELECT pkg_importacao_dda_item.atualiza_titulo_dda(10, 7, 237);"
            "SELECT pkg_importacao_dda_item.atualiza_titulo_dda(10, 7, 237)");
    EXPECT_EQ(value("SELECT count(*) || ' ' || min(valor) || ' ' || min(codigo_banco_modalidade)"
                    " FROM kavri_fin.titulo_pagar_modalidade WHERE id_importacao_dda = 7"),
              "1 1000.00 237");

    execSql(conn_.get(), "SELECT pkg_importacao_dda_item.desfazer_titulo_dda(10)");
    EXPECT_EQ(value("SELECT string_agg(id_titulo_pagar_modalidade::text, ',') FROM kavri_fin.titulo_pagar_modalidade"), "90");
    // Called also for a title never updated.
    execSql(conn_.get(), "SELECT pkg_importacao_dda_item.desfazer_titulo_dda(10)");
    EXPECT_EQ(value("SELECT string_agg(rotina || ':' || sequencial_titulo_pagar || ':' || coalesce(id_importacao_dda::text, '-')"
                    " || ':' || coalesce(codigo_banco::text, '-'), ' ' ORDER BY id_chamada) FROM pkg_importacao_dda_item.chamada"),
              "atualiza_titulo_dda:10:7:237 atualiza_titulo_dda:10:7:237 desfazer_titulo_dda:10:-:- desfazer_titulo_dda:10:-:-");
}

TEST_F(TituloDda, UpdatingAMissingTitleFails) {
    EXPECT_THROW(execSql(conn_.get(), "SELECT pkg_importacao_dda_item.atualiza_titulo_dda(11, 7, 237)"), std::runtime_error);
    EXPECT_EQ(value("SELECT count(*) FROM kavri_fin.titulo_pagar_modalidade"), "1");
}

// Import 7 holds a ticked slip with a discount occurrence, a ticked slip without one, an unticked linked
// slip and a slip without title; import 8 a ticked slip of its own and one ticked on import 7's title 11.
TEST_F(TituloDda, UndoingAnImportUndoesTheUpdatesAndOccurrencesOfItsTickedSlipsOnly) {
    execSql(conn_.get(),
            "INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
            "  codigo_fornecedor, numero_titulo, valor) VALUES"
            " (11, 1, 1, 1, 'NF-11', 500.00), (12, 1, 1, 1, 'NF-12', 700.00), (13, 1, 1, 1, 'NF-13', 900.00);"
            "INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco, data_importacao) VALUES"
            " (7, 1, 237, now()), (8, 1, 237, now());"
            "INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, sequencial_titulo_pagar,"
            "  valor_doc, atualizado, id_historico_ocorrencia) VALUES"
            " (71, 7, 10, 990.00, 1, 501), (72, 7, 11, 500.00, 1, NULL), (73, 7, 12, 700.00, 0, 502),"
            " (74, 7, NULL, 100.00, 0, NULL), (81, 8, 13, 890.00, 1, 503), (82, 8, 11, 500.00, 1, NULL);"
            "INSERT INTO kavri_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,"
            "  complemento) VALUES (501, 1, 10, '10'), (502, 1, 12, '5'), (503, 1, 13, '10');"
            "SELECT pkg_importacao_dda_item.atualiza_titulo_dda(t, i, 237)"
            "  FROM (VALUES (10, 7), (11, 7), (13, 8)) u(t, i);"
            "TRUNCATE pkg_importacao_dda_item.chamada");

    execSql(conn_.get(), "SELECT pkg_importacao_dda_item.desfazer_importacao_dda(7)");

    EXPECT_EQ(value("SELECT string_agg(rotina || ':' || sequencial_titulo_pagar, ' ' ORDER BY sequencial_titulo_pagar)"
                    " FROM pkg_importacao_dda_item.chamada"),
              "desfazer_titulo_dda:10")
        << "the host's own undo, once per ticked slip whose title no other import holds ticked";
    EXPECT_EQ(value("SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(id_importacao_dda::text, '-'), ' '"
                    " ORDER BY sequencial_titulo_pagar) FROM kavri_fin.titulo_pagar_modalidade"),
              "10:- 11:7 13:8")
        << "the title's own modality and the titles the other import holds ticked stay";
    EXPECT_EQ(value("SELECT string_agg(id_historico_ocorrencia::text, ' ' ORDER BY 1) FROM kavri_fin.historico_ocorrencia"),
              "502 503")
        << "only the ticked slips' occurrences go";
    EXPECT_EQ(value("SELECT string_agg(id_importacao_dda_item::text, ' ' ORDER BY 1) FROM kavri_fin.importacao_dda_item"),
              "81 82");
    EXPECT_EQ(value("SELECT string_agg(id_importacao_dda::text, ' ') FROM kavri_fin.importacao_dda"), "8");
}

}  // namespace
}  // namespace kavri::test

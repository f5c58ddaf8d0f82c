// The host's update of a title for electronic payment and its undo, as the
// DDA linking relies on them: the update gives the title one modality row of
// the file's bank, the undo takes out that row and no other, and both record
// their calls.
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

}  // namespace
}  // namespace kavri::test

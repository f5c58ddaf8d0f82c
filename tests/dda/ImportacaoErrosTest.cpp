// What an import that fails tells the clerk: a slip the server refuses named
// by its line and field, and a failure that is no slip's (a connection
// ended, a statement cancelled or timed out) passed on as the server gave
// it; and what an import leaves in the connection's memory.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>

#include "GeradorDda.h"
#include "HostFixture.h"
#include "PastaArquivos.h"
#include "ServerFailure.h"
#include "ServerInterruption.h"
#include "dda/ImportacaoDDA.h"
#include "db/DatabaseError.h"

namespace kavri::test::dda {
namespace {

using kavri::dda::ImportacaoDDA;
using kavri::dda::LeiauteDda;

class ImportacaoErros : public HostFixture {
protected:
    void Importa(LeiauteDda leiaute, const std::string& bytes) {
        ImportacaoDDA importacao(*db_, dialogs_);
        importacao.Importa(leiaute, pasta_.Grava("retorno.ret", bytes), 1);
    }
    // The import's failure, or a failure of the test when it stored the file.
    db::DatabaseError Falha(LeiauteDda leiaute, const std::string& bytes) {
        try {
            Importa(leiaute, bytes);
        } catch (const db::DatabaseError& e) {
            return e;
        }
        ADD_FAILURE() << "the import did not fail";
        return db::DatabaseError("");
    }
    // What is stored, read on a connection of its own.
    static std::string Gravado() {
        return committedValue("SELECT (SELECT count(*) FROM kavri_fin.importacao_dda) || '/' ||"
                              " (SELECT count(*) FROM kavri_fin.importacao_dda_item)");
    }

    PastaArquivos pasta_;
};

std::string Arquivo500(const std::vector<Detalhe500>& detalhes) {
    std::vector<std::string> linhas{Cabecalho500{}.Linha()};
    for (const auto& d : detalhes) linhas.push_back(d.Linha());
    linhas.push_back(Trailer500());
    return Arquivo(linhas);
}

// A failure while the slips are copied that is not the slip's names no line:
// the clerk would look for a fault in a slip that has none.
TEST_F(ImportacaoErros, AFailureThatIsNoSlipsNamesNoLine) {
    const std::string arquivo = Arquivo500({Detalhe500{}, Detalhe500{}, Detalhe500{}});
    hostExec("SET statement_timeout = '2s'");
    for (const InterruptionCase& c : interruptionCases()) {
        SCOPED_TRACE(c.name);
        const InterruptedInsert interrompida("kavri_fin.importacao_dda_item", 2, c.what);
        const db::DatabaseError e = Falha(LeiauteDda::Bradesco500, arquivo);
        EXPECT_EQ(e.Message(), c.message);
        EXPECT_EQ(e.SqlState(), c.sqlState);
        EXPECT_FALSE(db_->InTransaction());
        EXPECT_EQ(Gravado(), "0/0");
    }
}

// A value the server refuses names the file's field that holds it, as the
// reader names a field it cannot convert: its meaning and its positions.
TEST_F(ImportacaoErros, AValueTheServerRefusesNamesItsField) {
    // A host whose columns are narrower than the file's fields.
    execSql("ALTER TABLE kavri_fin.importacao_dda_item ALTER COLUMN nome_fornecedor TYPE varchar(28),"
            " ALTER COLUMN nosso_numero TYPE varchar(12), ALTER COLUMN numero_nota_fiscal TYPE numeric(3)");
    Detalhe500 nomeLongo;
    nomeLongo.nome = "DISTRIBUIDORA DE PAPEIS DO SUL";
    nomeLongo.notaFiscal = 101;
    const Detalhe500 notaGrande;  // note 1001
    Detalhe500 certo;
    certo.notaFiscal = 101;
    struct Caso {
        const char* nome;
        LeiauteDda leiaute;
        std::string arquivo;
        const char* mensagem;
        const char* sqlState;
    };
    const std::vector<Caso> casos{
        {"a name too long", LeiauteDda::Bradesco500, Arquivo500({certo, nomeLongo}),
         "O boleto da linha 3 do arquivo não pôde ser gravado: um valor é longo demais para a sua coluna (campo nome "
         "do fornecedor, posições 18 a 47). Erro: value too long for type character varying(28)",
         "22001"},
        {"a number too large", LeiauteDda::Bradesco500, Arquivo500({notaGrande}),
         "O boleto da linha 2 do arquivo não pôde ser gravado: um número excede o limite da sua coluna (campo número "
         "da nota fiscal, posições 252 a 261). Erro: numeric field overflow",
         "22003"},
        {"a field of the H line", LeiauteDda::Bradesco240,
         Arquivo({Cabecalho240{}.Linha(), LoteCabecalho240(), SegmentoG{}.Linha(), SegmentoH{}.Linha(),
                  LoteTrailer240(), Trailer240()}),
         "O boleto da linha 3 do arquivo não pôde ser gravado: um valor é longo demais para a sua coluna (campo nosso "
         "número, linha 4, posições 161 a 180). Erro: value too long for type character varying(12)",
         "22001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const db::DatabaseError e = Falha(c.leiaute, c.arquivo);
        EXPECT_EQ(e.Message(), c.mensagem);
        EXPECT_EQ(e.SqlState(), c.sqlState);
        EXPECT_EQ(Gravado(), "0/0");
    }
}

// The file record is one row: its refusal comes as the server gave it, with no line.
TEST_F(ImportacaoErros, ARefusalOfTheFileRecordNamesNoLine) {
    const FailingInsert recusa("kavri_fin.importacao_dda", 1);
    const db::DatabaseError e = Falha(LeiauteDda::Bradesco500, Arquivo500({Detalhe500{}}));
    EXPECT_EQ(e.Message(), "falha provocada");
    EXPECT_EQ(e.SqlState(), "P0001");
    EXPECT_EQ(Gravado(), "0/0");
}

// The file's text streams to the server, and the slips' link goes in
// batches: no buffer of the connection grows to the file's size and stays so
// for the rest of the connection's life. Every batch links its slips.
TEST_F(ImportacaoErros, AnImportLeavesTheConnectionsMemoryAsItFoundIt) {
    const auto emUso = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
    };
    hostExec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
             " codigo_fornecedor, numero_titulo, data_vencimento_original, data_vencimento, valor)"
             " VALUES (2, 1, 1, 103, 'T2', '2026-03-20', '2026-03-22', 1250.00)");
    Importa(LeiauteDda::Bradesco500, Arquivo500({Detalhe500{}}));  // what the first import sets up, once
    Cabecalho500 outro;
    outro.numeroRetorno = 2;
    std::vector<std::string> linhas{outro.Linha()};
    for (int i = 0; i < 9000; ++i) linhas.push_back(Detalhe500{}.Linha());
    linhas.push_back(Trailer500());
    const std::string arquivo = Arquivo(linhas);  // 4.5 MB
    const std::int64_t antes = emUso();
    Importa(LeiauteDda::Bradesco500, arquivo);
    EXPECT_LT(emUso() - antes, 1 << 20);
    EXPECT_EQ(committedValue("SELECT arquivo = " + db_->QuoteLiteral(arquivo) +
                             " FROM kavri_fin.importacao_dda WHERE numero_retorno_banco = 2"),
              "t");
    EXPECT_EQ(committedValue("SELECT count(*) || ':' || count(DISTINCT id_importacao_dda_item) || ':' ||"
                             " (max(id_importacao_dda_item) - min(id_importacao_dda_item))"
                             " FROM kavri_fin.importacao_dda_item i JOIN kavri_fin.importacao_dda a USING (id_importacao_dda)"
                             " WHERE a.numero_retorno_banco = 2 AND i.sequencial_titulo_pagar = 2"
                             " AND i.codigo_fornecedor = 103"),
              "9000:9000:8999");
}

}  // namespace
}  // namespace kavri::test::dda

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

// A CNAB 240 file: its headers, the given record lines, its trailers.
std::string Arquivo240(const std::vector<std::string>& registros, const Cabecalho240& cabecalho = {}) {
    std::vector<std::string> linhas{cabecalho.Linha(), LoteCabecalho240()};
    linhas.insert(linhas.end(), registros.begin(), registros.end());
    linhas.push_back(LoteTrailer240());
    linhas.push_back(Trailer240());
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

// A refusal names the place the refused value was read from: which of a due
// date's three places, which line of G and H a discount stands on, no place
// for a field the layout does not read. A NOT NULL refusal names the column
// the server gives. A state has the clerk's words only for the cause it
// tells; any other cause (a host trigger's division by zero, a value the
// layer cannot convert) comes with the server's text and the line alone.
// Each refused slip follows one that goes in.
TEST_F(ImportacaoErros, ARefusalNamesThePlaceItsValueCameFrom) {
    // The host's rules, each with its undoing.
    const std::string item = "ALTER TABLE kavri_fin.importacao_dda_item ";
    const std::pair<std::string, std::string> vencimentoRecente{
        "CREATE DOMAIN kavri_fin.vencimento_dda AS date CHECK (VALUE >= '2026-03-05');" + item +
            "ALTER COLUMN data_vencimento TYPE kavri_fin.vencimento_dda",
        item + "ALTER COLUMN data_vencimento TYPE date; DROP DOMAIN kavri_fin.vencimento_dda"};
    const std::pair<std::string, std::string> descontoEstreito{item + "ALTER COLUMN valor_desconto TYPE numeric(5,2)",
                                                               item + "ALTER COLUMN valor_desconto TYPE numeric(15,2)"};
    const auto obrigatorio = [&](const std::string& coluna) {
        return std::pair{item + "ALTER COLUMN " + coluna + " SET NOT NULL",
                         item + "ALTER COLUMN " + coluna + " DROP NOT NULL"};
    };
    const std::pair<std::string, std::string> parteDoDesconto{
        "CREATE FUNCTION kavri_fin.parte_desconto_dda() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.valor_desconto / NEW.valor_doc > 0.5 THEN RAISE EXCEPTION 'desconto acima da metade'; END IF;"
        " RETURN NEW; END $$; CREATE TRIGGER parte_desconto_dda BEFORE INSERT ON kavri_fin.importacao_dda_item"
        " FOR EACH ROW EXECUTE FUNCTION kavri_fin.parte_desconto_dda()",
        "DROP TRIGGER parte_desconto_dda ON kavri_fin.importacao_dda_item;"
        " DROP FUNCTION kavri_fin.parte_desconto_dda()"};
    const std::pair<std::string, std::string> pagamentoNumerico{
        "CREATE FUNCTION kavri_fin.pagamento_dda() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.numero_pagamento::numeric = 0 THEN RAISE EXCEPTION 'pagamento zero'; END IF;"
        " RETURN NEW; END $$; CREATE TRIGGER pagamento_dda BEFORE INSERT ON kavri_fin.importacao_dda_item"
        " FOR EACH ROW EXECUTE FUNCTION kavri_fin.pagamento_dda()",
        "DROP TRIGGER pagamento_dda ON kavri_fin.importacao_dda_item; DROP FUNCTION kavri_fin.pagamento_dda()"};
    const std::pair<std::string, std::string> seuNumeroNumerico{
        item + "ALTER COLUMN seu_numero TYPE numeric(15) USING seu_numero::numeric",
        item + "ALTER COLUMN seu_numero TYPE varchar(20)"};

    const std::string certo = SegmentoG{}.Linha();  // due 20/03/2026, no discount
    const auto comVencimento = [](const char* vencimento, const char* emissao, const char* data232) {
        SegmentoG g;
        g.vencimento = vencimento;
        g.emissao = emissao;
        g.data232 = data232;
        return g.Linha();
    };
    SegmentoG descontoG;
    descontoG.codigoDesconto = '1';
    descontoG.desconto = 150000;  // 1,500.00
    SegmentoH segundo;
    segundo.codigo2 = '1';
    segundo.desconto2 = 150000;
    SegmentoH terceiro;
    terceiro.codigo3 = '1';
    terceiro.desconto3 = 150000;
    Cabecalho240 santander;
    santander.banco = "033";
    Detalhe500 semNome;
    semNome.nome = "";
    Detalhe500 descontoSemValor;
    descontoSemValor.valorDoc = 0;
    descontoSemValor.valorDesconto = 500;
    Detalhe500 seuNumeroCerto;
    seuNumeroCerto.seuNumero = "1001";
    Detalhe500 pagamentoCerto;
    pagamentoCerto.numeroPagamento = "1001";
    struct Caso {
        const char* nome;
        std::pair<std::string, std::string> regra;
        LeiauteDda leiaute;
        std::string arquivo;
        const char* mensagem;
        const char* sqlState;
    };
    const std::vector<Caso> casos{
        {"a due date of its own place", vencimentoRecente, LeiauteDda::Bradesco240,
         Arquivo240({certo, comVencimento("01032026", "01032026", "00000000")}),
         "O boleto da linha 4 do arquivo não pôde ser gravado: um valor não atende a uma regra da tabela (campo "
         "vencimento, posições 108 a 115). Erro: value for domain kavri_fin.vencimento_dda violates check constraint "
         "\"vencimento_dda_check\"",
         "23514"},
        {"a due date taken from the issue date", vencimentoRecente, LeiauteDda::Bradesco240,
         Arquivo240({certo, comVencimento("11111111", "01032026", "00000000")}),
         "O boleto da linha 4 do arquivo não pôde ser gravado: um valor não atende a uma regra da tabela (campo "
         "vencimento, posições 182 a 189). Erro: value for domain kavri_fin.vencimento_dda violates check constraint "
         "\"vencimento_dda_check\"",
         "23514"},
        {"a due date taken from 232-239", vencimentoRecente, LeiauteDda::Bradesco240,
         Arquivo240({certo, comVencimento("99999999", "20032026", "01032026")}),
         "O boleto da linha 4 do arquivo não pôde ser gravado: um valor não atende a uma regra da tabela (campo "
         "vencimento, posições 232 a 239). Erro: value for domain kavri_fin.vencimento_dda violates check constraint "
         "\"vencimento_dda_check\"",
         "23514"},
        {"the discount of segment G, its H giving none", descontoEstreito, LeiauteDda::Bradesco240,
         Arquivo240({certo, descontoG.Linha(), SegmentoH{}.Linha()}),
         "O boleto da linha 4 do arquivo não pôde ser gravado: um número excede o limite da sua coluna (campo "
         "desconto, posições 214 a 228). Erro: numeric field overflow",
         "22003"},
        {"the second discount, on an H line past another segment", descontoEstreito, LeiauteDda::Bradesco240,
         Arquivo240({certo, certo, Segmento240('J'), segundo.Linha()}),
         "O boleto da linha 4 do arquivo não pôde ser gravado: um número excede o limite da sua coluna (campo "
         "desconto, linha 6, posições 83 a 95). Erro: numeric field overflow",
         "22003"},
        {"the third discount, its decimals apart", descontoEstreito, LeiauteDda::Bradesco240,
         Arquivo240({certo, certo, terceiro.Linha()}),
         "O boleto da linha 4 do arquivo não pôde ser gravado: um número excede o limite da sua coluna (campo "
         "desconto, linha 5, posições 107 a 117 e 128 a 129). Erro: numeric field overflow",
         "22003"},
        {"a blank name where the host wants one", obrigatorio("nome_fornecedor"), LeiauteDda::Bradesco500,
         Arquivo500({Detalhe500{}, semNome}),
         "O boleto da linha 3 do arquivo não pôde ser gravado: falta um valor obrigatório (campo nome do fornecedor, "
         "posições 18 a 47). Erro: null value in column \"nome_fornecedor\" of relation \"importacao_dda_item\" "
         "violates not-null constraint",
         "23502"},
        {"a field Santander's layout does not read", obrigatorio("nosso_numero"), LeiauteDda::Santander240,
         Arquivo240({certo, SegmentoH{}.Linha()}, santander),
         "O boleto da linha 3 do arquivo não pôde ser gravado: falta um valor obrigatório (campo nosso número). Erro: "
         "null value in column \"nosso_numero\" of relation \"importacao_dda_item\" violates not-null constraint",
         "23502"},
        {"a trigger's division by zero", parteDoDesconto, LeiauteDda::Bradesco500,
         Arquivo500({Detalhe500{}, descontoSemValor}),
         "O boleto da linha 3 do arquivo não pôde ser gravado. Erro: division by zero", "22012"},
        {"a trigger's number that is none", pagamentoNumerico, LeiauteDda::Bradesco500,
         Arquivo500({pagamentoCerto, Detalhe500{}}),
         "O boleto da linha 3 do arquivo não pôde ser gravado: um valor não é um número válido. Erro: invalid input "
         "syntax for type numeric: \"PAG0000000000001\"",
         "22P02"},
        {"a text where the host keeps numbers", seuNumeroNumerico, LeiauteDda::Bradesco500,
         Arquivo500({seuNumeroCerto, Detalhe500{}}),
         "O boleto da linha 3 do arquivo não pôde ser gravado (campo seu número, posições 151 a 165). Erro: 'SEU-1' "
         "não é um valor inteiro válido",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        execSql(c.regra.first);
        const db::DatabaseError e = Falha(c.leiaute, c.arquivo);
        EXPECT_EQ(e.Message(), c.mensagem);
        EXPECT_EQ(e.SqlState(), c.sqlState);
        EXPECT_EQ(Gravado(), "0/0");
        execSql(c.regra.second);
    }
    // Without the rules the same files go in.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_NO_THROW(Importa(c.leiaute, c.arquivo));
        EXPECT_EQ(Gravado().substr(0, 2), "1/");
        execSql("DELETE FROM kavri_fin.importacao_dda_item; DELETE FROM kavri_fin.importacao_dda");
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

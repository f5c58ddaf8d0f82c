// Every host function, procedure, view and sequence the library calls,
// called on the live server over rows written for it: what each returns or
// leaves behind.
#include <gtest/gtest.h>

#include "TestDb.h"

namespace kavri::test {
namespace {

// Keys of their own, apart from the demo data another test of this suite loads.
constexpr const char* kLinhas = R"(
INSERT INTO kavri_fin.indice VALUES (71, 'REAL 71'), (72, 'DOLAR 72');
INSERT INTO kavri_fin.cotacao_indice VALUES (72, '2024-01-01', 5), (72, '2024-02-01', 4);
INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
    (71, 'Empresa 71', 71), (72, 'Empresa 72', 71);
INSERT INTO kavri.usuario_empresa VALUES (session_user, 71);
INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES
    (7101, 'Papelaria Sete Ltda', 'A'), (7102, 'Transportes Sete Ltda', 'B');
INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_favorecido, codigo_cliente,
    numero_titulo, data_emissao, data_vencimento, valor, abatimento, multa, mora_diaria, desconto, data_desconto, despesas,
    codigo_indice, observacao) VALUES
    (7001, 71, 7101, 7102, NULL, 'NF-1', '2024-01-05', '2024-02-10', 1000, 50, 20, 2, 30, '2024-02-05', 10, 71, 'Parcela 1'),
    (7002, 71, 7101, NULL, NULL, 'NF-2', '2024-01-06', '2024-03-10', 500, 0, 0, 0, NULL, NULL, 0, 72, 'Parcela 2'),
    (7003, 71, 7101, NULL, 900, 'NF-3', '2024-01-07', '2024-03-11', 200, 0, 0, 0, NULL, NULL, 0, 71, NULL);
INSERT INTO kavri_fin.pagamento_titulo VALUES
    (7001, '2024-02-01 10:00', 300), (7002, '2024-01-15', 100), (7002, '2024-02-15', 100);
INSERT INTO kavri_fin.titulo_receber VALUES (7070, 400);
INSERT INTO kavri_fin.recebimento_titulo VALUES (7070, '2024-01-20', 150);
INSERT INTO kavri_fin.ocorrencia_pagar_usuario VALUES (75, 'outro_usuario'), (77, session_user);
INSERT INTO kavri_mat.ordem_compra_entregue VALUES (7500, 'OC-2'), (7500, 'OC-1'), (7500, 'OC-2'), (7501, 'OC-9');
INSERT INTO kavri_fis.conta_contabil VALUES (7010, NULL), (7011, 7010);
INSERT INTO kavri_ger.empenho_conta VALUES (3001, 71, 40, 311), (3001, 71, NULL, 399);
INSERT INTO kavri_mat.nota_entrada_custo VALUES (7500, 3001, 40, 100), (7500, 3002, NULL, 200);
INSERT INTO kavri_ger.tabela_rateio_item VALUES (8, 3001, NULL, 33.3333), (8, 3002, NULL, 33.3333), (8, 3003, 40, 33.3333);
)";

// The caller appends a title's sequencial. The result lists that title's cost rows as
// empenho:valor pairs ordered by id_custo_titulo_pagar, e.g. "3001:333.33 3002:666.67".
constexpr const char* kCustos =
    "SELECT string_agg(codigo_empenho || ':' || valor, ' ' ORDER BY id_custo_titulo_pagar)"
    "  FROM kavri_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = ";

// One host object to call: a label for the trace, the statements to run and the exact text
// expected back.
struct Chamada {
    const char* objeto;
    // Statements on one session; the last one's first value counts.
    std::string sql;
    // Compared as text, so numbers must match the server's formatting (e.g. "650.00") and booleans
    // its "t".
    const char* esperado;
};

// The expected values for title 7001 follow from its rows. 1000 less the 50 abatimento less the
// 300 paid on 2024-02-01 leaves 650, and its liquid value is 1000 - 50 = 950. Before the discount
// date of 2024-02-05 the 30 discount gives 620. Between that date and the due date it stays 650.
// Five days past 2024-02-10 add the multa of 20 and 5 × 2 of mora, giving 680. For receivable
// 7070, 400 is open before the payment of 150 on 2024-01-20 and 250 after it.
const Chamada kChamadas[] = {
    {"pkg_kavri.set_empresa / get_empresa", "SELECT pkg_kavri.set_empresa(72); SELECT pkg_kavri.get_empresa()", "72"},
    {"pkg_kavri.get_no_insert", "SELECT set_config('kavri.no_insert', '1', false); SELECT pkg_kavri.get_no_insert()", "1"},
    {"pkg_kavri.get_no_update", "SELECT pkg_kavri.get_no_update()", ""},
    {"pkg_kavri.get_no_delete", "SELECT set_config('kavri.no_delete', '0', false); SELECT pkg_kavri.get_no_delete()", "0"},
    {"kavri.set_nls_parameters", "SELECT kavri.set_nls_parameters(); SHOW DateStyle", "ISO, DMY"},
    {"pkg_erro.mensagem_erro", "SELECT pkg_erro.mensagem_erro('ERROR: duplicate key value violates unique constraint \"pk\"')",
     "Registro já cadastrado."},
    {"pkg_inconsistencia_contabil.grava_inconsistencia",
     "INSERT INTO pkg_inconsistencia_contabil.pendente (codigo_empresa, descricao_erro) VALUES (71, 'Conta inválida');"
     "SELECT pkg_inconsistencia_contabil.grava_inconsistencia();"
     "SELECT (SELECT count(*) FROM kavri_fis.inconsistencia_contabilizacao) || '/' ||"
     "       (SELECT count(*) FROM pkg_inconsistencia_contabil.pendente)",
     "1/0"},
    {"pkg_inconsistencia_contabil.zera_inconsistencia",
     "INSERT INTO pkg_inconsistencia_contabil.pendente (codigo_empresa) VALUES (71);"
     "SELECT pkg_inconsistencia_contabil.zera_inconsistencia(); SELECT count(*) FROM pkg_inconsistencia_contabil.pendente",
     "0"},
    {"kavri.empresas_permitidas",
     "SELECT string_agg(codigo_empresa::text, ',') FROM kavri.empresas_permitidas WHERE codigo_empresa > 70", "71"},
    {"kavri.permissao_empresa", "SELECT kavri.permissao_empresa(71) || ',' || kavri.permissao_empresa(72)", "1,0"},
    {"kavri.so_numero", "SELECT kavri.so_numero('11.222-3/x')", "112223"},
    {"kavri.formata_cnpj", "SELECT kavri.formata_cnpj('11222333000181')", "11.222.333/0001-81"},
    {"kavri.formata_cpf", "SELECT kavri.formata_cpf('12345678909')", "123.456.789-09"},
    {"kavri.formata_rg_inscricao", "SELECT kavri.formata_rg_inscricao('123456789', 'J', 'PR')", "123.456.789"},
    {"pkg_titulo_pagar.valor_aberto", "SELECT pkg_titulo_pagar.valor_aberto(7001, '2024-02-01 12:00')", "650.00"},
    {"pkg_titulo_pagar.valor_atualizado, before the discount date",
     "SELECT pkg_titulo_pagar.valor_atualizado(7001, '2024-02-03')", "620.00"},
    {"pkg_titulo_pagar.valor_atualizado, between discount and due date",
     "SELECT pkg_titulo_pagar.valor_atualizado(7001, '2024-02-07')", "650.00"},
    {"pkg_titulo_pagar.valor_atualizado, five days late", "SELECT pkg_titulo_pagar.valor_atualizado(7001, '2024-02-15')",
     "680.00"},
    {"pkg_titulo_pagar.valor_liquidado, in the payments' quotations",
     "SELECT pkg_titulo_pagar.valor_liquidado(7002, '2024-03-01', 72)::numeric(10,2)", "45.00"},
    {"pkg_titulo_pagar.valor_liquidado, national currency",
     "SELECT pkg_titulo_pagar.valor_liquidado(7001, '2024-03-01', 71)::numeric(10,2)", "300.00"},
    {"pkg_titulo_pagar.valor_pago", "SELECT pkg_titulo_pagar.valor_pago(7002)", "200.00"},
    {"pkg_titulo_pagar.liberacaovencimentopagar",
     "SELECT pkg_titulo_pagar.liberacaovencimentopagar(71, 7101, 'NF-9', session_user, kavri.sysdate() + interval '30 days')", "1"},
    {"pkg_titulo_pagar.concatena_numero_titulo",
     "INSERT INTO kavri.clausula_in (chave, numero) VALUES (0, 7003), (0, 7002), (0, 7001);"
     "SELECT pkg_titulo_pagar.concatena_numero_titulo(7101, NULL)",
     "NF-1, NF-2"},
    {"pkg_titulo_pagar.concatena_numero_titulo, paid on the day",
     "SELECT pkg_titulo_pagar.concatena_numero_titulo(7101, '2024-02-01')", "NF-1"},
    {"pkg_titulo_pagar.concatena_numero_titulo, a client payee", "SELECT pkg_titulo_pagar.concatena_numero_titulo(900, NULL)",
     "NF-3"},
    {"pkg_titulo_pagar.concatena_data_emissao", "SELECT pkg_titulo_pagar.concatena_data_emissao(7101, NULL)",
     "05/01/2024, 06/01/2024"},
    {"pkg_titulo_pagar.concatena_data_vencimento", "SELECT pkg_titulo_pagar.concatena_data_vencimento(7101, NULL)",
     "10/02/2024, 10/03/2024"},
    {"pkg_titulo_pagar.concatena_obs_titulo_recibo", "SELECT pkg_titulo_pagar.concatena_obs_titulo_recibo(7101, NULL)",
     "Parcela 1; Parcela 2"},
    {"kavri_fin.valor_liquido_pagar", "SELECT kavri_fin.valor_liquido_pagar(7001)", "950.00"},
    {"kavri_fin.descricao_titulo", "SELECT kavri_fin.descricao_titulo(7001) || '/' || kavri_fin.descricao_titulo(7002)",
     "Transportes Sete Ltda/Papelaria Sete Ltda"},
    {"kavri_fin.valor_indice",
     "SELECT kavri_fin.valor_indice(72, '2024-01-31')::numeric(6,2) || ',' || kavri_fin.valor_indice(72, '2024-03-01')::numeric(6,2)"
     " || ',' || kavri_fin.valor_indice(71, '2024-03-01')::numeric(6,2)",
     "5.00,4.00,1.00"},
    {"pkg_titulo_receber.valor_aberto",
     "SELECT pkg_titulo_receber.valor_aberto(7070, '2024-01-10') || ',' || pkg_titulo_receber.valor_aberto(7070, '2024-02-01')",
     "400.00,250.00"},
    {"pkg_ocorrencia_pagar.permissao_usuario",
     "SELECT pkg_ocorrencia_pagar.permissao_usuario(75) || ',' || pkg_ocorrencia_pagar.permissao_usuario(76) || ','"
     " || pkg_ocorrencia_pagar.permissao_usuario(77)",
     "0,1,1"},
    {"kavri_mat.situacao_fornecedor", "SELECT kavri_mat.situacao_fornecedor(7102)", "B"},
    {"pkg_ordem_compra_entregue.concatena_ordem_compra", "SELECT pkg_ordem_compra_entregue.concatena_ordem_compra(7500)",
     "OC-1, OC-2"},
    {"kavri_fin.procura_conta_empenho",
     "SELECT kavri_fin.procura_conta_empenho(3001, 71, 40) || ',' || kavri_fin.procura_conta_empenho(3001, 71, 41) || ','"
     " || coalesce(kavri_fin.procura_conta_empenho(3001, 72, 40)::text, '-')",
     "311,399,-"},
    {"pkg_conta_contabil.possui_filhos",
     "SELECT pkg_conta_contabil.possui_filhos(7010) || ',' || pkg_conta_contabil.possui_filhos(7011)", "1,0"},
    {"pkg_nota_entrada_custo.gera_custo_titulo_pagar",
     std::string("SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar(7500, 7001, '2024-02-10');") + kCustos + "7001",
     "3001:333.33 3002:666.67"},
    {"pkg_nota_entrada_custo.gera_custo_titulo_pagar, again: rebuilt, not added",
     std::string("SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar(7500, 7001, '2024-02-10');") +
         "SELECT count(*) || '/' || sum(valor) FROM kavri_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 7001",
     "2/1000.00"},
    {"pkg_tabela_rateio_item.incluir_custo_titulo_pagar",
     std::string("SELECT pkg_tabela_rateio_item.incluir_custo_titulo_pagar(8, 7002);") + kCustos + "7002",
     "3001:166.67 3002:166.67 3003:166.66"},
    {"pkg_tabela_rateio_item.incluir_custo_titulo_pagar, never commits",
     std::string("BEGIN; SELECT pkg_tabela_rateio_item.incluir_custo_titulo_pagar(8, 7003); ROLLBACK;") +
         "SELECT count(*) FROM kavri_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 7003",
     "0"},
    {"sequences",
     "SELECT bool_and(nextval(s) > 0) FROM unnest(ARRAY['kavri_fin.sq_titulo_pagar', 'kavri_fin.sq_importacao_dda',"
     " 'kavri_fin.sq_importacao_dda_item', 'kavri_fin.sq_historico_ocorrencia', 'kavri_fin.sq_custo_titulo_pagar',"
     " 'kavri_fin.sq_titulo_pagar_modalidade', 'kavri_fin.sq_titulo_pagar_anexos']::regclass[]) s",
     "t"},
};

// Table 8 gives each of its three items 33.3333 of title 7002's 500. That comes to 166.67 twice
// and 166.66 for the last, so the shares sum to 500. Note 7500's costs of 100 and 200 split title
// 7001's 1000 into 333.33 and 666.67.
TEST(HostObjects, EachCallGivesWhatTheLibraryReliesOn) {
    // A single session for the whole test, so the session settings made by set_config and
    // set_empresa, and the clausula_in rows, carry over from one entry to the next.
    const PgConnPtr session = connectSuite();
    // Index 72 is quoted 5 from January and 4 from February. Title 7002's two payments of 100 are
    // therefore worth 100/5 + 100/4 = 45 in index 72. Index 71 has no quotation and values at
    // 1.00.
    execSql(session.get(), kLinhas);
    // Entries run in array order, and some rest on earlier ones. The second
    // gera_custo_titulo_pagar call expects the first call's two rows to be replaced, not added to.
    // The later concatena_numero_titulo calls reuse the clausula_in rows that the first one
    // inserted.
    for (const Chamada& c : kChamadas) {
        // The label names the failing object in any message from this entry.
        SCOPED_TRACE(c.objeto);
        // EXPECT rather than ASSERT, so a failing object does not hide the results of the ones
        // after it.
        EXPECT_EQ(queryValue(session.get(), c.sql), c.esperado);
    }
}

}  // namespace
}  // namespace kavri::test

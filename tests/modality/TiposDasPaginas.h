/*
 * Holds, for each bank page, its list of payment kinds and the column writes that a pick, or the
 * show of a stored row, makes; it can also replay them on a test row. RegrasDasPaginas builds the
 * pages once. RegrasDe chooses a page by bank and layout, and TipoDoCodigo or TipoDaLegenda finds
 * a place in a fixed list. Simulacao takes a row through a pick in a set order: steps before, the
 * kind code, the kind's writes, steps after, then the screen configuration. It also runs a show,
 * skips any write whose timing or condition fails, and adds each column it writes to a set the
 * caller owns. LimpasDaEscolha lists the payee columns a pick clears whatever the row holds.
 */
#pragma once
// The kinds of payment of every bank page and what a pick of each writes into
// the row, kept here as the rule gives them and apart from the window's own
// lists: the caption and code of each place of a fixed list, the row steps of
// the kind, the page's steps before and after any pick, and the columns the
// screen configuration writes for a kind at a pick and when a stored row is
// shown. The round trips take from here their answer for every column a pick
// writes.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kavri::test {

// A row's columns by stored name; "<null>" for a column without a value.
using Linha = std::map<std::string, std::string>;

// Marker for an empty column. Em treats a column the row lacks as holding this text, so a missing
// column and one stored as "<null>" compare the same. Comparisons are by string content, never by
// pointer.
inline constexpr const char* kNulo = "<null>";
// Values the test fills in from the host: the supplier's own value of the
// column, and the payee bank the Santander look-up finds (the saved row's, else
// the supplier's, else its entity's active account's).
inline constexpr const char* kDoFornecedor = "<do fornecedor>";
// Both markers are replaced in Simulacao::aplica, which compares by content. kDoFornecedor reads
// the same column name from DoHost::fornecedor. kBancoDaBusca takes DoHost::bancoDaBusca as it is.
inline constexpr const char* kBancoDaBusca = "<banco da busca>";

// Timing filter checked against Simulacao's nova_ flag. Sempre always passes, NaInclusao passes
// only when nova_ is true, and NaAlteracao passes only when it is false.
enum class Quando {
    Sempre,
    NaInclusao,   // on a new row only
    NaAlteracao,  // on a row being changed only
};

using Condicao = bool (*)(const Linha&);

// One column written: a value, or kNulo for a column cleared or emptied (both
// are stored null).
struct Escrita {
    const char* coluna;
    // Either a literal value or one of the markers kNulo, kDoFornecedor or kBancoDaBusca; aplica
    // turns the markers into a value.
    const char* valor;
    Quando quando = Quando::Sempre;
    Condicao se = nullptr;  // written only when it holds for the row as the steps
                            // before left it
};

// A place of a fixed list.
struct TipoDaLista {
    const char* legenda;
    const char* codigo;  // nullptr: the place writes no code
    std::vector<Escrita> escritas;
};

// Writes a page makes for the kinds `codigos` (for every other kind when
// `exceto`; for every kind when empty).
struct Passo {
    // Kind codes this step is limited to. An empty list matches every code whatever exceto holds.
    std::vector<std::string> codigos = {};
    // Inverts the match, so the step runs for every code not in codigos. For example, {"16"} with
    // exceto runs for every kind but 16.
    bool exceto = false;
    std::vector<Escrita> escritas = {};
    bool naMostra = true;  // the screen configuration's write is made again when a
                           // stored row is shown
    bool vale(const std::string& codigo) const {
        // dentro records whether the code appears anywhere in codigos; the loop does not stop at
        // the first hit, but the result is the same.
        bool dentro = false;
        for (const std::string& c : codigos) dentro = dentro || c == codigo;
        // Worked case: codigos {"16"}, exceto true, code "01" gives dentro false, and false !=
        // true holds, so the step applies. With code "16", dentro is true and true != true fails.
        // With an empty codigos, exceto is never looked at.
        return codigos.empty() || dentro != exceto;
    }
};

// One bank page. A pick replays antes, the kind's own writes, depois and, when escolhaConfigura
// holds, configuracao. A show replays mostra, then antes and the kind's writes if mostraEscolha is
// set, then the configuration steps whose naMostra is true.
struct RegrasDaPagina {
    // Bank number that RegrasDe matches. Zero is also the value of the empty page RegrasDe returns
    // when nothing matches.
    int banco = 0;
    // RegrasDe reads this only for bank 237, where it tells the "CNAB 240" page apart from the
    // other one.
    const char* leiaute = "";
    // Name of the page's list control. Nothing shown here reads it; it is kept with the page as
    // data.
    const char* lista = "";
    std::vector<TipoDaLista> tipos = {};   // a fixed list in its order; empty where
                                           // the host's table gives the kinds
    std::vector<Passo> antes = {};         // before the pick
    std::vector<Passo> depois = {};        // after the pick
    std::vector<Passo> configuracao = {};  // the screen configuration (and the newer pages' set-up and clearing)
    bool escolhaConfigura = true;          // a pick runs the screen configuration
    bool mostraEscolha = false;            // the show runs the row steps of the stored kind
                                           // (without writing its code)
    std::vector<Passo> mostra = {};        // further writes the show makes for the stored kind; a kind named
                                           // here without writes is one whose show keeps what its pick writes
};

namespace regras {

// A column the row does not name reads as empty.
inline bool Em(const Linha& l, const char* coluna, const char* valor) {
    // A missing column reads as kNulo, so Em(l, c, kNulo) holds both for an absent column and for
    // one explicitly stored as "<null>".
    const auto v = l.find(coluna);
    return (v == l.end() ? std::string(kNulo) : v->second) == valor;
}
// Only the exact text "1" counts. Any other value, or an empty column, makes the row one without
// FGTS.
inline bool ComFgts(const Linha& l) { return Em(l, "pagamento_fgts", "1"); }
// A row without the FGTS flag is no FGTS payment.
inline bool SemFgts(const Linha& l) { return !ComFgts(l); }
// Conditions used as Escrita::se; each reads the row as earlier writes in the same run have left
// it.
inline bool SemBanco(const Linha& l) { return Em(l, "codigo_banco_fornecedor", kNulo); }
inline bool Banco0(const Linha& l) { return Em(l, "codigo_banco_fornecedor", "0"); }
inline bool Banco399(const Linha& l) { return Em(l, "codigo_banco_fornecedor", "399"); }
inline bool SemChavePix(const Linha& l) { return Em(l, "chave_pix", kNulo); }
inline bool SemTipoChave(const Linha& l) { return Em(l, "tipo_chave", kNulo); }
// True for every value but "05", including an empty key type, since kNulo differs from "05".
inline bool TipoChaveNaoBancario(const Linha& l) { return !Em(l, "tipo_chave", "05"); }
// Same as Em with kNulo; the next five conditions use it to write a default only into an empty
// column.
inline bool Vazia(const Linha& l, const char* coluna) { return Em(l, coluna, kNulo); }
inline bool SemFinalidadeTed(const Linha& l) { return Vazia(l, "finalidade_ted"); }
inline bool SemFinalidadeDoc(const Linha& l) { return Vazia(l, "finalidade_doc"); }
inline bool SemCompTipoServico(const Linha& l) { return Vazia(l, "comp_tipo_servico"); }
inline bool SemFormaPagamento(const Linha& l) { return Vazia(l, "indicativo_forma_pagamento"); }
inline bool SemTipoDocumento(const Linha& l) { return Vazia(l, "tipo_documento"); }

// Makes one clearing write per column, all with the same timing and no condition. The input order
// is kept, which matters because later writes to a column override earlier ones.
inline std::vector<Escrita> Limpas(std::initializer_list<const char*> colunas, Quando quando = Quando::Sempre) {
    std::vector<Escrita> r;
    for (const char* c : colunas) r.push_back({c, kNulo, quando});
    return r;
}
// Takes the left list by value and appends the right one to it, so the sources are left unchanged.
// Order is kept and duplicates are not removed, so a column in both lists is written twice, the
// right side's value last.
inline std::vector<Escrita> operator+(std::vector<Escrita> a, const std::vector<Escrita>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The writes but those of the column.
inline std::vector<Escrita> Sem(std::vector<Escrita> es, const char* coluna) {
    // Drops every write of that column, whatever its value or condition (std::erase_if needs
    // C++20). The two newer-page clearings use it so a forma-de-pagamento value set earlier is not
    // emptied again.
    std::erase_if(es, [coluna](const Escrita& e) { return std::string(e.coluna) == coluna; });
    return es;
}

// Clearings used as building blocks of the kind lists. Every write is Sempre and has no condition,
// so a pick clears these columns on new and stored rows alike.
inline const std::vector<Escrita> kContribuinte = Limpas({"tipo_contribuinte", "id_contribuinte"});
inline const std::vector<Escrita> kInss = Limpas({"codigo_parametro_pag_inss", "id_parametro_pagamento_inss"});
inline const std::vector<Escrita> kAgenciaEConta = Limpas(
    {"codigo_agencia_fornecedor", "digito_agencia_fornecedor", "conta_corrente_fornecedor", "digito_conta_fornecedor"});
inline const std::vector<Escrita> kSoConta = Limpas({"conta_corrente_fornecedor", "digito_conta_fornecedor"});
// Six columns: supplier bank, banco_credito, then the four agency and account columns from
// kAgenciaEConta, in that order.
inline const std::vector<Escrita> kBancoEConta = Limpas({"codigo_banco_fornecedor", "banco_credito"}) + kAgenciaEConta;
inline const std::vector<Escrita> kDadosDoBoleto =
    Limpas({"linha_digitavel_bloco1", "linha_digitavel_bloco2", "linha_digitavel_bloco3", "linha_digitavel_bloco4",
            "data_vencimento_boleto", "data_pagamento_boleto"});
// The PIX transfer's and the QR code's steps on the pages with a PIX sheet of
// their own.
inline const std::vector<Escrita> kPixTransferencia =
    std::vector<Escrita>{{"chave_pix", kDoFornecedor, Quando::Sempre, SemChavePix},
                         {"tipo_chave", kDoFornecedor, Quando::Sempre, SemTipoChave}} +
    kBancoEConta + Limpas({"pix_qrcode"});
// Clears the payee bank and account plus the PIX key and key type. kPixTransferencia instead fills
// the key and type from the supplier when they are empty, then clears the bank, account and
// pix_qrcode. It tests the key before clearing, so a key the row already has stays.
inline const std::vector<Escrita> kPixQrCode = kBancoEConta + Limpas({"tipo_chave", "chave_pix"});

// The newer pages' clearing of a new row, by group of kinds.
inline const std::vector<Escrita> kLimpaContaNova = Limpas({"codigo_barra_boleto",
                                                            "linha_digitavel_bloco1",
                                                            "linha_digitavel_bloco2",
                                                            "linha_digitavel_bloco3",
                                                            "linha_digitavel_bloco4",
                                                            "data_vencimento_boleto",
                                                            "data_pagamento_boleto",
                                                            "valor_documento",
                                                            "id_fgts",
                                                            "numero_lacre_conect_social",
                                                            "digito_lacre_conect_social",
                                                            "indicativo_forma_pagamento",
                                                            "codigo_receita_tributo",
                                                            "numero_referencia_tributo",
                                                            "tipo_contribuinte",
                                                            "id_contribuinte",
                                                            "nome_contribuinte",
                                                            "exercicio",
                                                            "valor_outras_entidades",
                                                            "codigo_parametro_pag_inss",
                                                            "descricao_parametro_pag_inss",
                                                            "id_parametro_pagamento_inss"},
                                                           Quando::NaInclusao);
// Used with the clearing of a new row for boleto kinds on the newer pages. All its writes are
// NaInclusao, so a stored row being changed keeps these columns.
inline const std::vector<Escrita> kLimpaBoletoNovo = Limpas({"codigo_compensacao",
                                                             "comp_tipo_servico",
                                                             "finalidade_ted",
                                                             "indicativo_forma_pagamento",
                                                             "id_fgts",
                                                             "numero_lacre_conect_social",
                                                             "digito_lacre_conect_social",
                                                             "codigo_receita_tributo",
                                                             "numero_referencia_tributo",
                                                             "tipo_contribuinte",
                                                             "id_contribuinte",
                                                             "nome_contribuinte",
                                                             "exercicio",
                                                             "valor_outras_entidades",
                                                             "codigo_parametro_pag_inss",
                                                             "id_parametro_pagamento_inss",
                                                             "descricao_parametro_pag_inss",
                                                             "codigo_barra_boleto",
                                                             "linha_digitavel_bloco1",
                                                             "linha_digitavel_bloco2",
                                                             "linha_digitavel_bloco3",
                                                             "linha_digitavel_bloco4",
                                                             "data_vencimento_boleto",
                                                             "data_pagamento_boleto"},
                                                            Quando::NaInclusao);
// Clearing of a new row for tax kinds on the newer pages; it also empties the boleto lines and
// id_tipo_codbar.
inline const std::vector<Escrita> kLimpaTributoNovo = Limpas(
    {"codigo_compensacao", "comp_tipo_servico", "finalidade_ted", "indicativo_forma_pagamento", "codigo_barra_boleto",
     "linha_digitavel_bloco1", "linha_digitavel_bloco2", "linha_digitavel_bloco3", "linha_digitavel_bloco4",
     "data_vencimento_boleto", "data_pagamento_boleto", "id_tipo_codbar", "valor_documento"},
    Quando::NaInclusao);
// Added only for the tax kinds whose pages list them after kLimpaTributoNovo, so those kinds also
// lose the reference and INSS parameter columns.
inline const std::vector<Escrita> kLimpaReferenciaNova =
    Limpas({"numero_referencia_tributo", "codigo_parametro_pag_inss", "id_parametro_pagamento_inss",
            "descricao_parametro_pag_inss"},
           Quando::NaInclusao);
// First writes of a new row on the newer pages. The supplier bank is emptied only when it holds
// the text "0" (Banco0); any other bank stays.
inline const std::vector<Escrita> kPrimeiroPassoNovo = {{"tipo_pessoa_favorecido", "F", Quando::NaInclusao},
                                                        {"tipo_contribuinte", "2", Quando::NaInclusao},
                                                        {"codigo_banco_fornecedor", kNulo, Quando::NaInclusao, Banco0}};
// The account kinds' defaults written when empty, and those written whatever
// the row holds.
inline const std::vector<Escrita> kPadroesSeVazios = {
    {"finalidade_ted", "5", Quando::NaInclusao, SemFinalidadeTed},
    {"finalidade_doc", "20", Quando::NaInclusao, SemFinalidadeDoc},
    {"comp_tipo_servico", "01", Quando::NaInclusao, SemCompTipoServico},
    {"indicativo_forma_pagamento", "01", Quando::NaInclusao, SemFormaPagamento}};
// Differs from kPadroesSeVazios in that the first three defaults overwrite any value on a new row.
// Only indicativo_forma_pagamento still waits for an empty column.
inline const std::vector<Escrita> kPadroes = {
    {"finalidade_ted", "5", Quando::NaInclusao},
    {"finalidade_doc", "20", Quando::NaInclusao},
    {"comp_tipo_servico", "01", Quando::NaInclusao},
    {"indicativo_forma_pagamento", "01", Quando::NaInclusao, SemFormaPagamento}};

// Shorthands for a write with no condition, limited to new rows or to rows being changed.
inline Escrita NaInclusao(const char* coluna, const char* valor) { return {coluna, valor, Quando::NaInclusao}; }
inline Escrita NaAlteracao(const char* coluna, const char* valor) { return {coluna, valor, Quando::NaAlteracao}; }

// Kind codes for which the bank-356 page clears the payee name and person type after the pick,
// through its depois step.
inline const std::vector<std::string> kTributosDoReal{"16", "17", "18", "20", "22", "23", "24", "25", "26", "27"};

}  // namespace regras

// Built once on first call; C++ initializes the function-local static once, even under concurrent
// first calls. Callers get a reference to the same vector for the whole run.
inline const std::vector<RegrasDaPagina>& RegrasDasPaginas() {
    using namespace regras;
    using V = std::vector<Escrita>;
    // RegrasDe returns the first page that matches, so list order matters: the two bank-237 pages
    // are told apart only by layout. On the bank-33 page, every kind but 01 first takes the
    // looked-up payee bank; kind 01 then sets its own bank "33" in its kind writes. The newer
    // pages have no fixed list, so their kinds act only through configuracao steps.
    static const std::vector<RegrasDaPagina> paginas = {
        {.banco = 1,
         .leiaute = "CNAB 240",
         .lista = "dbFormaLancamento",
         .tipos = {{"Crédito em Conta Corrente", "01", V{{"codigo_banco_fornecedor", "1"}} + kContribuinte},
                   {"Crédito Administrativo", "02", kSoConta + kContribuinte},
                   {"DOC/TED - Documento de Crédito", "03", kContribuinte},
                   {"Cartão Salário", "04", V{{"finalidade_doc", "30"}} + kContribuinte},
                   {"Crédito em Conta Poupança", "05", {NaInclusao("finalidade_doc", "20")}},
                   {"OP à disposição", "10", kBancoEConta},
                   {"Liquidação de Títulos do próprio Banco", "30", {NaInclusao("finalidade_doc", "98")}},
                   {"Pagamento de Títulos de outros Bancos", "31", {NaInclusao("finalidade_doc", "98")}},
                   {"Pagamento de Contas e Tributos com Código de Barras", "11", {NaInclusao("finalidade_doc", "98")}},
                   {"Tributo - DARF Normal", "16", {NaInclusao("finalidade_doc", "98")}},
                   {"Tributo - GPS (Guia da Previdência Social)", "17", {NaInclusao("finalidade_doc", "98")}},
                   {"Tributo - DARF Simples",
                    "18",
                    {NaInclusao("finalidade_doc", "98"), NaInclusao("codigo_receita_tributo", "6106"),
                     NaInclusao("valor_receita_bruta_acumulada", "0")}},
                   {"Tributo - DARJ", "21", {NaInclusao("finalidade_doc", "98")}},
                   {"Tributo - GARE-SP ICMS", "22", {NaInclusao("finalidade_doc", "98")}},
                   {"Tributo - GARE-SP DR", "23", {NaInclusao("finalidade_doc", "98")}},
                   {"Tributo - GARE-SP ITCMD", "24", {NaInclusao("finalidade_doc", "98")}}},
         .antes = {{.escritas =
                        kInss + V{NaInclusao("tipo_pessoa_favorecido", "F"), NaInclusao("finalidade_doc", "20")}}},
         .configuracao = {{.codigos = {"11"}, .escritas = {{"finalidade_doc", "98", Quando::Sempre, SemFgts}}}},
         .mostraEscolha = true},
        {.banco = 33,
         .leiaute = "CNAB 240",
         .lista = "dbFormaLancamentoSantander",
         .tipos =
             {{"Crédito em Conta Corrente", "01", {{"codigo_compensacao", "000"}, {"codigo_banco_fornecedor", "33"}}},
              {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", {{"codigo_compensacao", "700"}}},
              {"Crédito em Conta Poupança", "05", {}},
              {"Ordem de Pagamento/Recibo", "10", kAgenciaEConta},
              {"Pagamento de Contas e Tributos com Código de Barras", "11", {}},
              {"Tributo - DARF Normal", "16", {}},
              {"Tributo - GPS (Guia da Previdência Social)", "17", {}},
              {"Tributo - DARF Simples", "18", {}},
              {"Caixa \"Autenticação\"", "20", {}},
              {"Tributo - GARE SP ICMS", "22", {}},
              {"Tributo - GARE SP DR", "23", {}},
              {"Tributo - GARE SP ITCMD", "24", {}},
              {"Tributo - IPVA SP, RS e MG", "25", {}},
              {"Tributo - LICENCIAMENTO SP, RS e MG", "26", {}},
              {"Tributo - DPVAT SP, RS e MG", "27", {}},
              {"Liquidação de Títulos do Próprio Banco", "30", {}},
              {"Liquidação de Títulos outros Bancos", "31", {}},
              {"Ordem de Crédito por Teleprocessamento - OCT", "35", {}}},
         .antes = {{.escritas = kInss + V{NaInclusao("finalidade_doc", "20")}},
                   {.codigos = {"01"}, .exceto = true, .escritas = {{"codigo_banco_fornecedor", kBancoDaBusca}}}},
         .configuracao = {{.codigos = {"11"}, .escritas = {{"finalidade_doc", "98"}}}}},
        {.banco = 237,
         .leiaute = "PAGFOR",
         .lista = "DBComboBox1",
         .tipos = {{"Crédito Conta Corrente", "01", {{"instrucao", kNulo}, NaInclusao("tipo_documento", "05")}},
                   {"Cheque OP - Ordem Pagamento", "02", {}},
                   {"DOC - Documento Ordem de Crédito", "03", {}},
                   {"Crédito Conta Corrente Real Time", "05", {}},
                   {"TED CIP", "07", {NaInclusao("campo_livre", "C")}},
                   {"TED STR", "08", {}},
                   {"Título de Terceiro (Boleto Bancário)", "31", {}},
                   {"Rastreamento de Titulo (DDA)", "30", {}}},
         .configuracao = {{.codigos = {"01"}, .escritas = {NaInclusao("tipo_documento", "05")}},
                          {.codigos = {"07"}, .escritas = {NaInclusao("campo_livre", "C")}}},
         .escolhaConfigura = false,
         // The show of a stored credit keeps the instruction the row holds: the pick of the kind empties it, and a
         // row that is only shown loses nothing it stores.
         .mostra = {{.codigos = {"01"}}}},
        {.banco = 237,
         .leiaute = "CNAB 240",
         .lista = "DBCBFormaLancamentoBradesco",
         .tipos = {{"Cadastro de favorecidos", "99", {}},
                   {"Cartão Salário", "04", {}},
                   {"Cheque Pagamento / Administrativo", "02", kAgenciaEConta},
                   {"Crédito em Conta Corrente", "01", {}},
                   {"Crédito em Conta Poupança", "05", {}},
                   {"Débito em Conta Corrente", "50", {}},
                   {"Depósito Judicial em Conta Corrente", "71", {}},
                   {"Depósito Judicial em Poupança", "72", {}},
                   {"DOC/TED", "03", {}},
                   {"Extrato de Conta Corrente", "40", {}},
                   {"Extrato de Conta Investimento", "73", {}},
                   {"Extrato para Gestão de Caixa", "70", {}},
                   {"Liquidação de Títulos do Próprio Banco", "30", {}},
                   {"OP à Disposição", "10", {}},
                   {"Pagamento com Autenticação", "20", {}},
                   {"Pagamento de Contas e Tributos com Código de Barras", "11", {}},
                   {"Pagamento de Títulos de Outros Bancos", "31", {}},
                   {"Pix QR-CODE", "47", kPixQrCode},
                   {"Pix Transferência", "45", kPixTransferencia},
                   {"TED - Mesma Titularidade", "43", {}},
                   {"TED - Outra Titularidade", "41", {}},
                   {"TED para Transferência de Conta Investimento", "44", {}},
                   {"Tributo - DARF Normal", "16", {}},
                   {"Tributo - DARF Simples", "18", {}},
                   {"Tributo - DARJ", "21", {}},
                   {"Tributo - DPVAT", "27", {}},
                   {"Tributo - GARE-SP DR", "23", {}},
                   {"Tributo - GARE-SP ICMS", "22", {}},
                   {"Tributo - GARE-SP ITCMD", "24", {}},
                   {"Tributo - GPS (Guia da Previdência Social)", "17", {}},
                   {"Tributo - IPTU - Prefeituras", "19", {}},
                   {"Tributo - IPVA", "25", {}},
                   {"Tributo - Licenciamento", "26", {}}},
         .antes = {{.escritas = {NaInclusao("tipo_pessoa_favorecido", "F"), NaInclusao("tipo_contribuinte", "2"),
                                 NaInclusao("finalidade_doc", "01")}}},
         .depois = {{.codigos = {"16"}, .exceto = true, .escritas = kInss}},
         // The PIX sheet's first service type; a choice the clerk made there
         // stays when the row is shown again.
         .configuracao = {{.codigos = {"45", "47"}, .escritas = {{"finalidade_doc", "01"}}, .naMostra = false}}},
        {.banco = 341,
         .leiaute = "CNAB 240",
         .lista = "dbFormaLancamentoItau",
         .tipos = {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", {}},
                   {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", kAgenciaEConta},
                   {"DOC \"C\"", "03", {}},
                   {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", {}},
                   {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", {}},
                   {"DOC \"D\"", "07", {}},
                   {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", kAgenciaEConta},
                   {"PAGAMENTO DE CONCESSIONÁRIAS", "13", {}},
                   {"DARF NORMAL", "16", {}},
                   {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", {}},
                   {"DARF SIMPLES", "18", {}},
                   {"IPTU", "19", {}},
                   {"GARE - SP ICMS", "22", {}},
                   {"IPVA", "25", {}},
                   {"DPVAT", "27", {}},
                   {"GR-PR - COM CÓDIGO DE BARRAS", "28", {}},
                   {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", {}},
                   {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", {}},
                   {"TED - OUTRO TITULAR", "41", {}},
                   {"TED - MESMO TITULAR", "43", {}},
                   {"CARTÃO SALÁRIO", "60", {}},
                   {"PIX TRANSFERÊNCIA", "45", kPixTransferencia + V{{"finalidade_doc", "20"}}},
                   {"PIX QR-CODE", "47", kPixQrCode + V{{"finalidade_doc", "20"}}}},
         .antes = {{.escritas = {NaInclusao("tipo_pessoa_favorecido", "F"), NaInclusao("tipo_contribuinte", "2"),
                                 NaInclusao("finalidade_doc", "20")}}},
         .depois = {{.codigos = {"16"}, .exceto = true, .escritas = kInss}},
         .configuracao = {{.codigos = {"45", "47"}, .escritas = {{"finalidade_doc", "20"}}}}},
        {.banco = 356,
         .leiaute = "CNAB 240",
         .lista = "dbFormaLancamentoReal",
         .tipos = {{"Crédito em Conta Corrente", "01", V{{"codigo_banco_fornecedor", "356"}} + kContribuinte},
                   {"Cheque Pagamento / Administrativo", "02", kSoConta + kContribuinte},
                   {"DOC / TED", "03", kContribuinte},
                   {"Recibo (OP à Disposição)", "10", V{{"codigo_banco_fornecedor", "356"}} + kSoConta + kContribuinte},
                   {"Pagamento de Contas e Tributos com Código de Barras",
                    "11",
                    {{"finalidade_doc", "22", Quando::NaInclusao, ComFgts},
                     {"finalidade_doc", "98", Quando::NaInclusao, SemFgts}}},
                   {"Tributo - DARF Normal", "16", {NaInclusao("finalidade_doc", "22")}},
                   {"Tributo - GPS (Guia da Previdência Social)", "17", {NaInclusao("finalidade_doc", "22")}},
                   {"Tributo - DARF Simples",
                    "18",
                    {NaInclusao("finalidade_doc", "22"), NaInclusao("codigo_receita_tributo", "6106"),
                     NaInclusao("valor_receita_bruta_acumulada", "0")}},
                   {"Pagamento com Autenticação", "20", {}},
                   {"Tributo - GARE SP ICMS", "22", {NaInclusao("finalidade_doc", "22")}},
                   {"Tributo - GARE SP DR", "23", {NaInclusao("finalidade_doc", "22")}},
                   {"Tributo - GARE SP ITCMD", "24", {NaInclusao("finalidade_doc", "22")}},
                   {"Tributo - IPVA SP", "25", {NaInclusao("finalidade_doc", "22")}},
                   {"Tributo - Licenciamento SP", "26", {{"finalidade_doc", "22"}}},
                   {"Tributo - DPVAT SP", "27", {{"finalidade_doc", "22"}, {"numero_parcela_notificacao", "5"}}},
                   {"Liquidação de Títulos do Próprio Banco", "30", {{"finalidade_doc", "98"}}},
                   {"Pagamento de Títulos de Outros Bancos", "31", V{{"finalidade_doc", "98"}} + kContribuinte},
                   {"TED - Outra Titularidade", "41", kContribuinte},
                   {"TED - Mesma Titularidade", "43", kContribuinte}},
         .antes = {{.escritas = kInss + V{NaInclusao("tipo_pessoa_favorecido", "F"),
                                          NaInclusao("tipo_contribuinte", "2"), NaInclusao("finalidade_doc", "20")}}},
         .depois = {{.codigos = kTributosDoReal,
                     .escritas = Limpas({"razao_social_favorecido", "tipo_pessoa_favorecido"})}},
         .configuracao = {{.codigos = {"11"}, .escritas = {{"finalidade_doc", "98", Quando::Sempre, SemFgts}}}}},
        {.banco = 399,
         .leiaute = "CNAB 240",
         .lista = "DBComboBox2",
         .tipos =
             {{"Crédito Conta Corrente", "01",
               V{NaInclusao("tipo_conta", "1"), {"codigo_banco_fornecedor", "399", Quando::Sempre, SemBanco}} + kInss},
              {"Crédito Administrativo", "02", V{{"codigo_banco_fornecedor", "399", Quando::Sempre, SemBanco}} + kInss},
              {"DOC - Documento de Crédito", "03", kInss},
              {"Crédito em Conta Poupança", "05",
               V{{"tipo_conta", "2"}, {"codigo_banco_fornecedor", "399", Quando::Sempre, SemBanco}} + kInss},
              {"Emissão de Cheque Salário", "07",
               V{{"codigo_banco_fornecedor", "399", Quando::Sempre, SemBanco}} + kInss},
              {"Arrecadação de Tributos Federais",
               "34",
               {{"finalidade_doc", "95"}, {"codigo_banco_fornecedor", "399", Quando::Sempre, SemBanco}}},
              {"Liquidação de Títulos em Carteira de Cobrança no HSBC",
               "30",
               {{"tipo_conta", "1"},
                {"finalidade_doc", "1"},
                {"codigo_banco_fornecedor", "399", Quando::Sempre, SemBanco}}},
              {"Liquidação de Títulos em Carteira em outros Bancos",
               "31",
               {{"tipo_conta", "1"},
                {"finalidade_doc", "1"},
                {"codigo_banco_fornecedor", kNulo, Quando::Sempre, Banco399}}},
              {" ", nullptr, {}}},
         .escolhaConfigura = false},
        {.banco = 409,
         .leiaute = "CNAB 240",
         .lista = "dbFormaLancamentoUnb",
         .tipos =
             {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01",
               kContribuinte + V{NaInclusao("finalidade_doc", "2")}},
              {"Crédito em Conta Corrente do Unibanco", "02",
               kContribuinte + V{NaInclusao("finalidade_doc", "2"),
                                 NaInclusao("codigo_compensacao", "5"),
                                 {"codigo_banco_fornecedor", "409"}}},
              {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03",
               kContribuinte + V{{"finalidade_doc", kNulo}, {"codigo_banco_fornecedor", "409"}}},
              {"Ordem Pagamento/Cheque Administrativo", "04",
               kContribuinte + V{{"codigo_banco_fornecedor", "409"}, NaInclusao("finalidade_doc", "7")}},
              {"Liquidação de Títulos do Próprio Banco", "30", kContribuinte},
              {"Pagamento de Títulos de Outros Bancos", "31", kContribuinte + V{{"finalidade_doc", "9"}}},
              {"Tributo - DARF Simples",
               "05",
               {{"tipo_contribuinte", "1"}, {"finalidade_doc", "6"}, NaInclusao("codigo_receita_tributo", "6106")}},
              {"Tributo - DARF Normal", "06", {{"tipo_contribuinte", "1"}, {"finalidade_doc", "6"}}},
              {"Tributo - GPS (Guia da Previdência Social)",
               "07",
               {{"tipo_contribuinte", "1"}, {"finalidade_doc", "6"}}}},
         .antes = {{.escritas =
                        kInss + V{NaInclusao("tipo_pessoa_favorecido", "F"), NaInclusao("codigo_compensacao", "5")}}}},
        {.banco = 745,
         .leiaute = "CNAB 240",
         .lista = "dbFormaLancamentoCtb",
         .tipos = {{"DOC COMPE", "071", Limpas({"codigo_filial"})},
                   {"Transf. de fundos de uma conta Citibank para outra conta "
                    "Citibank",
                    "072", Limpas({"codigo_filial"})},
                   {"Cheque administrativo", "073", {}},
                   {"Pagamento de título bancário (Ficha de Compensação)", "081", Limpas({"codigo_filial"})},
                   {"TED (novo)", "083", Limpas({"codigo_filial"})}},
         .antes = {{.escritas = kInss + Limpas({"finalidade_doc", "codigo_compensacao"}) +
                                V{NaInclusao("tipo_pessoa_favorecido", "F")}}}},
        // The newer pages take their kinds from the host's table; the set-up
        // comes first, then a new row's clearing.
        {.banco = 41,
         .leiaute = "CNAB 240",
         .lista = "cmbBanrisulModalidade",
         .configuracao =
             {{.escritas = Limpas({"codigo_compensacao", "tipo_chave"}, Quando::NaInclusao)},
              {.codigos = {"03", "05"}, .escritas = {{"codigo_compensacao", "700"}}},
              {.codigos = {"41", "43"}, .escritas = {{"codigo_compensacao", "018"}}},
              {.codigos = {"45"}, .escritas = {{"codigo_compensacao", "009"}}},
              {.escritas = kPrimeiroPassoNovo},
              {.codigos = {"01", "03", "10", "41", "43", "45"}, .escritas = kLimpaContaNova + kPadroesSeVazios},
              {.codigos = {"03"}, .escritas = {NaInclusao("codigo_compensacao", "700")}},
              {.codigos = {"41", "43", "10"}, .escritas = {NaInclusao("codigo_compensacao", "018")}},
              {.codigos = {"01", "45"}, .escritas = Limpas({"codigo_compensacao"}, Quando::NaInclusao)},
              {.codigos = {"45"},
               .escritas =
                   V{NaInclusao("codigo_compensacao", "009")} +
                   V{{"codigo_banco_fornecedor", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"banco_credito", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"codigo_agencia_fornecedor", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"digito_agencia_fornecedor", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"conta_corrente_fornecedor", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"digito_conta_fornecedor", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"chave_pix", kNulo, Quando::NaInclusao, TipoChaveNaoBancario},
                     {"tipo_chave", kNulo, Quando::NaInclusao, TipoChaveNaoBancario}} +
                   Limpas({"pix_qrcode", "linha_digitavel_bloco1", "linha_digitavel_bloco2", "linha_digitavel_bloco3",
                           "linha_digitavel_bloco4", "data_vencimento_boleto", "data_pagamento_boleto"},
                          Quando::NaInclusao) +
                   V{{"chave_pix", kDoFornecedor, Quando::NaInclusao, SemChavePix},
                     {"tipo_chave", kDoFornecedor, Quando::NaInclusao, SemTipoChave}}},
              {.codigos = {"20", "30", "31"}, .escritas = kLimpaBoletoNovo + V{NaInclusao("finalidade_doc", "3")}},
              {.codigos = {"16", "17", "18"}, .escritas = kLimpaTributoNovo + V{NaInclusao("finalidade_doc", "3")}},
              {.codigos = {"17", "18"}, .escritas = kLimpaReferenciaNova}}},
        {.banco = 422,
         .leiaute = "CNAB 240",
         .lista = "cmbSafraModalidade",
         .configuracao = {{.escritas = Limpas({"codigo_compensacao", "tipo_chave"}, Quando::NaInclusao)},
                          {.codigos = {"DOC"}, .escritas = {{"codigo_compensacao", "01"}}},
                          {.codigos = {"TED"}, .escritas = {{"codigo_compensacao", "02"}}},
                          {.codigos = {"CC"}, .escritas = {{"codigo_compensacao", "03"}}},
                          {.codigos = {"CC", "DOC", "TED", "CHQ"},
                           .escritas = {{"tipo_documento", "OUT"}, {"indicativo_forma_pagamento", "01"}}},
                          {.codigos = {"CAB", "COB"},
                           .escritas = {{"tipo_documento", "OUT", Quando::Sempre, SemTipoDocumento},
                                        {"indicativo_forma_pagamento", "01", Quando::Sempre, SemFormaPagamento}}},
                          {.escritas = kPrimeiroPassoNovo + V{NaInclusao("indicativo_forma_pagamento", "01"),
                                                              NaInclusao("tipo_documento", "OUT")}},
                          {.codigos = {"CC", "DOC", "TED", "CHQ"},
                           .escritas = Sem(kLimpaContaNova, "indicativo_forma_pagamento") +
                                       Limpas({"finalidade_doc"}, Quando::NaInclusao)},
                          {.codigos = {"CAB", "COB"},
                           .escritas = Sem(kLimpaBoletoNovo, "indicativo_forma_pagamento") +
                                       Limpas({"finalidade_doc", "id_tipo_codbar"}, Quando::NaInclusao)}}},
        {.banco = 637,
         .leiaute = "CNAB 240",
         .lista = "cmbSofisaModalidade",
         .configuracao = {{.codigos = {"03"}, .escritas = {NaAlteracao("codigo_compensacao", "700")}},
                          {.codigos = {"41", "43", "44"}, .escritas = {NaAlteracao("codigo_compensacao", "018")}},
                          // The set-up clears the other account kinds' channel at every pick, on a stored row
                          // as on a new one; a channel the clerk chose stays when the row is shown again.
                          {.codigos = {"01", "04", "05", "50", "70"},
                           .escritas = Limpas({"codigo_compensacao"}),
                           .naMostra = false},
                          // The PIX sheet's first purpose; a choice the clerk made there
                          // stays when the row is shown again.
                          {.codigos = {"45", "47"}, .escritas = {{"finalidade_doc", "01"}}, .naMostra = false},
                          {.escritas = kPrimeiroPassoNovo},
                          {.codigos = {"01", "03", "04", "05", "41", "43", "44", "50", "70"},
                           .escritas = kLimpaContaNova + kPadroes},
                          {.codigos = {"03"}, .escritas = {NaInclusao("codigo_compensacao", "700")}},
                          {.codigos = {"41", "43", "44"}, .escritas = {NaInclusao("codigo_compensacao", "018")}},
                          {.codigos = {"01", "04", "05", "50", "70"},
                           .escritas = Limpas({"codigo_compensacao"}, Quando::NaInclusao)},
                          {.codigos = {"30", "31"},
                           .escritas = kLimpaBoletoNovo + V{NaInclusao("finalidade_doc", "3")}},
                          {.codigos = {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"},
                           .escritas = kLimpaTributoNovo + V{NaInclusao("finalidade_doc", "3")}},
                          {.codigos = {"17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"},
                           .escritas = kLimpaReferenciaNova},
                          {.codigos = {"45", "47"},
                           .escritas =
                               Limpas({"codigo_banco_fornecedor", "banco_credito", "codigo_agencia_fornecedor",
                                       "digito_agencia_fornecedor", "conta_corrente_fornecedor",
                                       "digito_conta_fornecedor", "tipo_chave", "chave_pix", "pix_qrcode",
                                       "linha_digitavel_bloco1", "linha_digitavel_bloco2", "linha_digitavel_bloco3",
                                       "linha_digitavel_bloco4", "data_vencimento_boleto", "data_pagamento_boleto"},
                                      Quando::NaInclusao)}}},
        {.banco = 756,
         .leiaute = "CNAB 240",
         .lista = "DBLkC_ModalidadeSicoob",
         .configuracao = {{.codigos = {"03"}, .escritas = {NaAlteracao("codigo_compensacao", "700")}},
                          {.codigos = {"41", "43"}, .escritas = {NaAlteracao("codigo_compensacao", "018")}},
                          // As on the Sofisa page.
                          {.codigos = {"01", "05"}, .escritas = Limpas({"codigo_compensacao"}), .naMostra = false},
                          {.escritas = kPrimeiroPassoNovo},
                          {.codigos = {"01", "03", "05", "41", "43"}, .escritas = kLimpaContaNova + kPadroes},
                          {.codigos = {"03"}, .escritas = {NaInclusao("codigo_compensacao", "700")}},
                          {.codigos = {"41", "43"}, .escritas = {NaInclusao("codigo_compensacao", "018")}},
                          {.codigos = {"01", "05"}, .escritas = Limpas({"codigo_compensacao"}, Quando::NaInclusao)},
                          {.codigos = {"30", "31"},
                           .escritas = kLimpaBoletoNovo + V{NaInclusao("finalidade_doc", "3")}},
                          {.codigos = {"16", "17", "18"},
                           .escritas = kLimpaTributoNovo + V{NaInclusao("finalidade_doc", "3")}},
                          {.codigos = {"17", "18"}, .escritas = kLimpaReferenciaNova}}},
    };
    // A reference to the static vector, valid for the rest of the program.
    return paginas;
}

// The layout matters only for bank 237. There, a layout of "CNAB 240" matches the page whose
// layout is "CNAB 240", and any other text matches the "PAGFOR" page. For example, (237, "PAGFOR")
// gives false == false, so the first bank-237 page is taken; (237, "CNAB 240") skips it and takes
// the second.
inline const RegrasDaPagina& RegrasDe(int banco, const std::string& leiaute) {
    for (const RegrasDaPagina& r : RegrasDasPaginas())
        if (r.banco == banco && (banco != 237 || (leiaute == "CNAB 240") == (std::string(r.leiaute) == "CNAB 240")))
            return r;
    // With no match the result is an empty page: bank 0, no kinds and no steps. A pick on it then
    // writes only modalidade_pagamento, plus the PIX clearing for codes 45 and 47 on a stored row.
    static const RegrasDaPagina nenhuma{};
    return nenhuma;
}

// The place of the fixed list with that caption (the list's trailing blanks and
// tabs aside); nullptr when none.
inline const TipoDaLista* TipoDaLegenda(const RegrasDaPagina& r, const std::string& legenda) {
    // Takes a copy, so neither caption is changed. Only trailing blanks and tabs are dropped, so a
    // leading space still counts.
    const auto semFim = [](std::string t) {
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
        return t;
    };
    // The first place whose trimmed caption is equal wins. The bank-399 place " " trims to an
    // empty text, so it matches an empty or all-blank caption.
    for (const TipoDaLista& t : r.tipos)
        if (semFim(t.legenda) == semFim(legenda)) return &t;
    return nullptr;
}
// Places without a code are skipped, so the bank-399 blank place is never found by code. The first
// place with the code wins, and pages with no fixed list always give nullptr.
inline const TipoDaLista* TipoDoCodigo(const RegrasDaPagina& r, const std::string& codigo) {
    for (const TipoDaLista& t : r.tipos)
        if (t.codigo && codigo == t.codigo) return &t;
    return nullptr;
}

// What the host gives the rows where the rule takes a value from it: the
// supplier's PIX key and key type, and the payee bank the Santander look-up
// finds.
struct DoHost {
    // Supplier row. Every column a kDoFornecedor write names must be present here, because aplica
    // reads it with at(), which throws std::out_of_range on a missing key.
    Linha fornecedor;
    // Value written into codigo_banco_fornecedor by a kBancoDaBusca write (bank-33 page, every
    // kind but 01).
    std::string bancoDaBusca;
};

// Runs the writes on the row, a new one or one being changed; `escritas`
// gathers the columns written.
class Simulacao {
public:
    // Keeps references to the row and to the set of written columns, so both must outlive the
    // Simulacao. The host data is copied into host_.
    Simulacao(Linha& linha, bool nova, const DoHost& host, std::set<std::string>& escritas)
        : linha_(linha), nova_(nova), host_(host), escritas_(escritas) {}

    // Writes apply in list order onto the live row. A condition therefore sees the effect of
    // earlier writes in the same run, and a later write to a column overrides an earlier one.
    void aplica(const std::vector<Escrita>& es) {
        for (const Escrita& e : es) {
            // Timing filter: a NaInclusao write is skipped on a stored row and a NaAlteracao write
            // on a new one.
            if ((e.quando == Quando::NaInclusao && !nova_) || (e.quando == Quando::NaAlteracao && nova_)) continue;
            // A write without a condition always passes; with one, the condition is checked
            // against the row as it stands now.
            if (e.se && !e.se(linha_)) continue;
            // Resolves the markers by content. kNulo is not a marker here, so a clear stores the
            // text "<null>", which Em then treats as empty.
            const std::string valor = e.valor == std::string(kDoFornecedor)   ? host_.fornecedor.at(e.coluna)
                                      : e.valor == std::string(kBancoDaBusca) ? host_.bancoDaBusca
                                                                              : std::string(e.valor);
            // Adds the column when the row lacks it, otherwise replaces the value.
            linha_[e.coluna] = valor;
            // Recorded even when the value written equals the one already there, and even for
            // clears; the set never shrinks.
            escritas_.insert(e.coluna);
        }
    }
    // Steps run in list order. For a new row of kind 45 on the bank-41 page, codigo_compensacao is
    // cleared, set to "009", cleared again and finally set to "009" by the steps in turn. With
    // naMostra true, steps flagged naMostra false are skipped.
    void aplica(const std::vector<Passo>& passos, const std::string& codigo, bool naMostra = false) {
        for (const Passo& p : passos)
            if (p.vale(codigo) && (!naMostra || p.naMostra)) aplica(p.escritas);
    }

    // The screen configuration of the row's kind.
    void configura(const RegrasDaPagina& r, const std::string& codigo) { aplica(r.configuracao, codigo); }

    // A pick of the kind of that code in the page's list.
    void escolhe(const RegrasDaPagina& r, const std::string& codigo) {
        // Steps before the pick see the row before its kind code changes, so their conditions read
        // the old values.
        aplica(r.antes, codigo);
        // Written before the kind's own writes and the steps after; none of the shown conditions
        // read this column.
        linha_["modalidade_pagamento"] = codigo;
        escritas_.insert("modalidade_pagamento");
        // Pages without a fixed list, and codes not in it, skip this write; their kinds act only
        // through antes, depois and configuracao.
        if (const TipoDaLista* tipo = TipoDoCodigo(r, codigo)) aplica(tipo->escritas);
        // Steps after the pick override the kind's writes. On bank 237 and 341, for example, every
        // kind but 16 has its INSS columns cleared here.
        aplica(r.depois, codigo);
        // Pages with escolhaConfigura false (the PAGFOR page and bank 399) run no configuration on
        // a pick. Every configuration step runs here, naMostra flag or not.
        if (r.escolhaConfigura) configura(r, codigo);
        // A stored row changed to a PIX kind loses at once the payee account its
        // show would empty.
        if (!nova_ && (codigo == "45" || codigo == "47")) aplica(regras::kBancoEConta);
    }

    // The show of a stored row of the kind: the stored kind's sheet steps, the
    // Banco do Brasil kind rule, the screen configuration, and last the PIX
    // kinds' clearing on every page.
    void mostra(const RegrasDaPagina& r, const std::string& codigo) {
        // Runs first, so later steps override it. A page's step with no writes, such as PAGFOR
        // kind 01, changes nothing, and modalidade_pagamento is never written by a show.
        aplica(r.mostra, codigo);
        // Only the bank-1 page sets this. Its show repeats the steps before the pick and the
        // kind's writes, but not the kind code or the steps after.
        if (r.mostraEscolha) {
            aplica(r.antes, codigo);
            if (const TipoDaLista* tipo = TipoDoCodigo(r, codigo)) aplica(tipo->escritas);
        }
        // Passing true keeps out steps with naMostra false. Bank 237 and 637 therefore do not
        // reset finalidade_doc for PIX, and bank 637 and 756 do not clear a stored channel.
        aplica(r.configuracao, codigo, true);
        using namespace regras;
        // Applied on every page and for new and stored rows alike, since these clears are Sempre
        // without a condition. They also come after the configuration, so they override it.
        if (codigo == "45") aplica(kBancoEConta + Limpas({"pix_qrcode"}));
        if (codigo == "47") aplica(kBancoEConta + Limpas({"tipo_chave", "chave_pix"}));
    }

private:
    // The row under test, owned by the caller; every write lands here directly.
    Linha& linha_;
    // Whether the row is new; it decides which NaInclusao and NaAlteracao writes pass in aplica.
    bool nova_;
    // Copy of the host data taken at construction; later changes to the caller's DoHost are not
    // seen.
    DoHost host_;
    // Caller's set of written column names; it is only added to.
    std::set<std::string>& escritas_;
};

// The payee columns a pick of the kind clears whatever the row holds.
inline std::vector<std::string> LimpasDaEscolha(const RegrasDaPagina& r, const std::string& codigo) {
    // Looks only at the kind's own writes and the steps after the pick. Steps before, the
    // configuration and the PIX clearing of a stored row are not included.
    std::vector<std::string> r2;
    std::vector<Escrita> es;
    if (const TipoDaLista* tipo = TipoDoCodigo(r, codigo)) es = tipo->escritas;
    // A depois step counts only when its code filter matches, as in escolhe.
    for (const Passo& p : r.depois)
        if (p.vale(codigo)) es.insert(es.end(), p.escritas.begin(), p.escritas.end());
    for (const Escrita& e : es) {
        const std::string coluna = e.coluna;
        // Payee columns are those ending in _fornecedor plus the payee's name and person type;
        // banco_credito does not count. For kind 10 on bank 1, kBancoEConta therefore gives five
        // columns.
        const bool doFavorecido = coluna.ends_with("_fornecedor") || coluna == "razao_social_favorecido" ||
                                  coluna == "tipo_pessoa_favorecido";
        // Only plain clears count: an empty value, Sempre timing and no condition. For kind 16 on
        // bank 356, kind 16's NaInclusao write is skipped, and depois adds razao_social_favorecido
        // and tipo_pessoa_favorecido. A column written twice appears twice.
        if (doFavorecido && e.valor == std::string(kNulo) && e.quando == Quando::Sempre && !e.se) r2.push_back(coluna);
    }
    return r2;
}

}  // namespace kavri::test

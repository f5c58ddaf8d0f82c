// The captions, codes and row steps of the nine fixed kind lists but the two
// oldest pages'.
#include <stdexcept>

#include "ModalidadeTipos.h"

namespace kavri::tipos {
namespace {

// The two contributor steps, both with a null value; SemContribuinte copies them to the front of a
// kind's step list.
const Passo kSemContribuinte[] = {{"TIPO_CONTRIBUINTE", nullptr}, {"ID_CONTRIBUINTE", nullptr}};
// Returns the given steps with the contributor steps put first, so they run before the kind's own.
// For example SemContribuinte({{"FINALIDADE_DOC", "30"}}) gives TIPO_CONTRIBUINTE,
// ID_CONTRIBUINTE, then FINALIDADE_DOC; with no argument it gives just the two.
std::vector<Passo> SemContribuinte(std::vector<Passo> mais = {}) {
    // mais is taken by value, so inserting at its front copies the two steps in order ahead of the
    // caller's steps without touching the caller's vector.
    mais.insert(mais.begin(), std::begin(kSemContribuinte), std::end(kSemContribuinte));
    return mais;
}
// The INSS code and key steps, both null-valued; being a vector, operator+ can also take it
// directly, as the Santander list does.
const std::vector<Passo> kSemInss{{"CODIGO_PARAMETRO_PAG_INSS", nullptr}, {"ID_PARAMETRO_PAGAMENTO_INSS", nullptr}};
// Puts the two INSS steps before the given ones, as SemContribuinte does; here the argument has no
// default, so every call names the steps that follow.
std::vector<Passo> SemInss(std::vector<Passo> mais) {
    mais.insert(mais.begin(), kSemInss.begin(), kSemInss.end());
    return mais;
}
// The four agency and account steps, all null-valued, shared by the order-of-payment and cheque
// kinds of several lists.
const std::vector<Passo> kSemAgenciaConta{{"CODIGO_AGENCIA_FORNECEDOR", nullptr}, {"DIGITO_AGENCIA_FORNECEDOR", nullptr},
                                          {"CONTA_CORRENTE_FORNECEDOR", nullptr}, {"DIGITO_CONTA_FORNECEDOR", nullptr}};
// A FINALIDADE_DOC step with its third member set; EsvaziaEmprestadasDoTipo skips every step with
// that member set, and it never clears a step with a non-empty value anyway.
const std::vector<Passo> kFinalidade98{{"FINALIDADE_DOC", "98", true}};
// As kFinalidade98 but with the value 22; the Real tax kinds use it.
const std::vector<Passo> kFinalidade22{{"FINALIDADE_DOC", "22", true}};
// The same column and value as kFinalidade22 but with the third member left out; only the Real
// licensing and DPVAT kinds use it.
const std::vector<Passo> kReal22Sempre{{"FINALIDADE_DOC", "22"}};
// The Banco Real kinds whose pick empties the payee's name and person type.
const std::vector<Passo> kRealSemFavorecido{{"RAZAO_SOCIAL_FAVORECIDO", ""}, {"TIPO_PESSOA_FAVORECIDO", ""}};
// A null-valued branch step, given to four of the five Citibank kinds; the administrative cheque
// kind has no steps.
const std::vector<Passo> kSemFilial{{"CODIGO_FILIAL", nullptr}};
// Contributor type 1 and FINALIDADE_DOC 6 together, the steps of the three Unibanco tax kinds; the
// DARF Simples kind adds its fixed revenue code after them.
const std::vector<Passo> kTributoUnb{{"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"}};
// Appends b's steps after a's and returns the joined copy, so chained sums keep left-to-right
// order: kFinalidade22 + kRealSemFavorecido yields FINALIDADE_DOC first, then the payee name and
// person type.
std::vector<Passo> operator+(std::vector<Passo> a, const std::vector<Passo>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds the kind lists once, for Listas. Each list gives a name, its page, its bank number, a
// step list for the list as a whole and its kinds. Each kind gives its caption, its code, its
// steps in run order and, for some, an Extra marker. Codes are text and keep their leading zeros
// ("01", "071"), because EsvaziaEmprestadasDoTipo compares the stored MODALIDADE_PAGAMENTO text
// with them exactly.
std::vector<Lista> Monta() {
    // There are seven lists, one for each of the bank numbers 1, 33, 237, 341, 356, 409 and 745.
    // ListaDe takes the first match, so a second list for a bank already listed here would never
    // be found.
    return {
        {"dbFormaLancamento", "TabBrasil", 1,
         SemInss({{"TIPO_PESSOA_FAVORECIDO", "F", true}, {"FINALIDADE_DOC", "20", true}}),
         {{"Crédito em Conta Corrente", "01", SemContribuinte({{"CODIGO_BANCO_FORNECEDOR", "1"}})},
          {"Crédito Administrativo", "02",
           SemContribuinte({{"CONTA_CORRENTE_FORNECEDOR", ""}, {"DIGITO_CONTA_FORNECEDOR", ""}})},
          {"DOC/TED - Documento de Crédito", "03", SemContribuinte()},
          {"Cartão Salário", "04", SemContribuinte({{"FINALIDADE_DOC", "30"}})},
          {"Crédito em Conta Poupança", "05", {{"FINALIDADE_DOC", "20", true}}},
          {"OP à disposição", "10", std::vector<Passo>{{"CODIGO_BANCO_FORNECEDOR", nullptr}, {"BANCO_CREDITO", nullptr}} +
                                        kSemAgenciaConta},
          {"Liquidação de Títulos do próprio Banco", "30", kFinalidade98},
          {"Pagamento de Títulos de outros Bancos", "31", kFinalidade98},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", kFinalidade98},
          {"Tributo - DARF Normal", "16", kFinalidade98},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kFinalidade98},
          {"Tributo - DARF Simples", "18",
           kFinalidade98 + std::vector<Passo>{{"CODIGO_RECEITA_TRIBUTO", "6106", true},
                                              {"VALOR_RECEITA_BRUTA_ACUMULADA", "0", true}}},
          {"Tributo - DARJ", "21", kFinalidade98},
          {"Tributo - GARE-SP ICMS", "22", kFinalidade98},
          {"Tributo - GARE-SP DR", "23", kFinalidade98},
          {"Tributo - GARE-SP ITCMD", "24", kFinalidade98}}},
        {"dbFormaLancamentoSantander", "TabSantander", 33, kSemInss + std::vector<Passo>{{"FINALIDADE_DOC", "20", true}},
         {{"Crédito em Conta Corrente", "01", {{"CODIGO_COMPENSACAO", "000"}}, Extra::Santander01},
          {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", {{"CODIGO_COMPENSACAO", "700"}}},
          {"Crédito em Conta Poupança", "05", {}},
          {"Ordem de Pagamento/Recibo", "10", kSemAgenciaConta},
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
          {"Ordem de Crédito por Teleprocessamento - OCT", "35", {}}}},
        {"DBCBFormaLancamentoBradesco", "TabBradescoCNAB240", 237,
         {{"TIPO_PESSOA_FAVORECIDO", "F", true}, {"TIPO_CONTRIBUINTE", "2", true}, {"FINALIDADE_DOC", "01", true}},
         {{"Cadastro de favorecidos \t", "99", {}},
          {"Cartão Salário\t", "04", {}},
          {"Cheque Pagamento / Administrativo\t", "02", kSemAgenciaConta},
          {"Crédito em Conta Corrente\t", "01", {}},
          {"Crédito em Conta Poupança\t", "05", {}},
          {"Débito em Conta Corrente\t", "50", {}},
          {"Depósito Judicial em Conta Corrente\t", "71", {}},
          {"Depósito Judicial em Poupança\t", "72", {}},
          {"DOC/TED\t", "03", {}},
          {"Extrato de Conta Corrente\t", "40", {}},
          {"Extrato de Conta Investimento\t", "73", {}},
          {"Extrato para Gestão de Caixa\t", "70", {}},
          {"Liquidação de Títulos do Próprio Banco", "30", {}},
          {"OP à Disposição\t", "10", {}},
          {"Pagamento com Autenticação\t", "20", {}},
          {"Pagamento de Contas e Tributos com Código de Barras\t", "11", {}},
          {"Pagamento de Títulos de Outros Bancos", "31", {}},
          {"Pix QR-CODE", "47", {}, Extra::PixQRCode},
          {"Pix Transferência", "45", {}, Extra::PixTransferencia},
          {"TED - Mesma Titularidade \t", "43", {}},
          {"TED - Outra Titularidade \t", "41", {}},
          {"TED para Transferência de Conta Investimento\t", "44", {}},
          {"Tributo - DARF Normal\t", "16", {}},
          {"Tributo - DARF Simples\t", "18", {}},
          {"Tributo - DARJ\t", "21", {}},
          {"Tributo - DPVAT\t", "27", {}},
          {"Tributo - GARE-SP DR\t", "23", {}},
          {"Tributo - GARE-SP ICMS\t", "22", {}},
          {"Tributo - GARE-SP ITCMD\t", "24", {}},
          {"Tributo - GPS (Guia da Previdência Social)\t", "17", {}},
          {"Tributo - IPTU - Prefeituras\t", "19", {}},
          {"Tributo - IPVA\t", "25", {}},
          {"Tributo - Licenciamento\t", "26", {}}}},
        {"dbFormaLancamentoItau", "TabItau", 341,
         {{"TIPO_PESSOA_FAVORECIDO", "F", true}, {"TIPO_CONTRIBUINTE", "2", true}, {"FINALIDADE_DOC", "20", true}},
         {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", {}},
          {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", kSemAgenciaConta},
          {"DOC \"C\"", "03", {}},
          {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", {}},
          {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", {}},
          {"DOC \"D\"", "07", {}},
          {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", kSemAgenciaConta},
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
          {"PIX TRANSFERÊNCIA", "45", {}, Extra::PixTransferencia},
          {"PIX QR-CODE", "47", {}, Extra::PixQRCode}}},
        {"dbFormaLancamentoReal", "TabReal", 356,
         SemInss({{"TIPO_PESSOA_FAVORECIDO", "F", true}, {"TIPO_CONTRIBUINTE", "2", true}, {"FINALIDADE_DOC", "20", true}}),
         {{"Crédito em Conta Corrente", "01", SemContribuinte({{"CODIGO_BANCO_FORNECEDOR", "356"}})},
          {"Cheque Pagamento / Administrativo", "02",
           SemContribuinte({{"CONTA_CORRENTE_FORNECEDOR", ""}, {"DIGITO_CONTA_FORNECEDOR", ""}})},
          {"DOC / TED", "03", SemContribuinte()},
          {"Recibo (OP à Disposição)", "10",
           SemContribuinte({{"CODIGO_BANCO_FORNECEDOR", "356"}, {"CONTA_CORRENTE_FORNECEDOR", ""},
                            {"DIGITO_CONTA_FORNECEDOR", ""}})},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", {}, Extra::RealFgts},
          {"Tributo - DARF Normal", "16", kFinalidade22 + kRealSemFavorecido},
          {"Tributo - GPS (Guia da Previdência Social)", "17", kFinalidade22 + kRealSemFavorecido},
          {"Tributo - DARF Simples", "18",
           kFinalidade22 + std::vector<Passo>{{"CODIGO_RECEITA_TRIBUTO", "6106", true},
                                              {"VALOR_RECEITA_BRUTA_ACUMULADA", "0", true}} +
               kRealSemFavorecido},
          {"Pagamento com Autenticação", "20", kRealSemFavorecido},
          {"Tributo - GARE SP ICMS", "22", kFinalidade22 + kRealSemFavorecido},
          {"Tributo - GARE SP DR", "23", kFinalidade22 + kRealSemFavorecido},
          {"Tributo - GARE SP ITCMD", "24", kFinalidade22 + kRealSemFavorecido},
          {"Tributo - IPVA SP", "25", kFinalidade22 + kRealSemFavorecido},
          {"Tributo - Licenciamento SP", "26", kReal22Sempre + kRealSemFavorecido},
          {"Tributo - DPVAT SP", "27",
           kReal22Sempre + std::vector<Passo>{{"NUMERO_PARCELA_NOTIFICACAO", "5"}} + kRealSemFavorecido},
          {"Liquidação de Títulos do Próprio Banco", "30", {{"FINALIDADE_DOC", "98"}}},
          {"Pagamento de Títulos de Outros Bancos", "31", SemContribuinte({{"FINALIDADE_DOC", "98"}})},
          {"TED - Outra Titularidade", "41", SemContribuinte()},
          {"TED - Mesma Titularidade", "43", SemContribuinte()}}},
        {"dbFormaLancamentoUnb", "TabUnibanco", 409,
         SemInss({{"TIPO_PESSOA_FAVORECIDO", "F", true}, {"CODIGO_COMPENSACAO", "5", true}}),
         {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", SemContribuinte({{"FINALIDADE_DOC", "2", true}})},
          {"Crédito em Conta Corrente do Unibanco", "02",
           SemContribuinte({{"FINALIDADE_DOC", "2", true}, {"CODIGO_COMPENSACAO", "5", true},
                            {"CODIGO_BANCO_FORNECEDOR", "409"}})},
          {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03",
           SemContribuinte({{"FINALIDADE_DOC", ""}, {"CODIGO_BANCO_FORNECEDOR", "409"}})},
          {"Ordem Pagamento/Cheque Administrativo", "04",
           SemContribuinte({{"CODIGO_BANCO_FORNECEDOR", "409"}, {"FINALIDADE_DOC", "7", true}})},
          {"Liquidação de Títulos do Próprio Banco", "30", SemContribuinte()},
          {"Pagamento de Títulos de Outros Bancos", "31", SemContribuinte({{"FINALIDADE_DOC", "9"}})},
          {"Tributo - DARF Simples", "05", kTributoUnb + std::vector<Passo>{{"CODIGO_RECEITA_TRIBUTO", "6106", true}}},
          {"Tributo - DARF Normal", "06", kTributoUnb},
          {"Tributo - GPS (Guia da Previdência Social)", "07", kTributoUnb}}},
        {"dbFormaLancamentoCtb", "TabCitibank", 745,
         SemInss({{"FINALIDADE_DOC", nullptr}, {"CODIGO_COMPENSACAO", nullptr}, {"TIPO_PESSOA_FAVORECIDO", "F", true}}),
         {{"DOC COMPE", "071", kSemFilial},
          {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", kSemFilial},
          {"Cheque administrativo", "073", {}},
          {"Pagamento de título bancário (Ficha de Compensação)", "081", kSemFilial},
          {"TED (novo)", "083", kSemFilial}}},
    };
}

}  // namespace

// Monta builds the vector on the first call, and it is kept for the rest of the program. C++ runs
// that first initialisation once even if calls race, and every later call returns the same vector,
// so references into it stay valid.
const std::vector<Lista>& Listas() {
    static const std::vector<Lista> listas = Monta();
    return listas;
}

// Returns the first list whose bank number matches. Bank 237 matches only when cnab240 is true,
// because its only list is the CNAB 240 page's. ListaDe(237, false) and any bank without a list,
// such as 41, reach the throw, while ListaDe(33, false) returns the Santander list.
const Lista& ListaDe(int banco, bool cnab240) {
    for (const Lista& l : Listas())
        if (l.banco == banco && (banco != 237 || cnab240)) return l;
    // The message carries the bank asked for, for example "no kind list of bank 237".
    throw std::logic_error("no kind list of bank " + std::to_string(banco));
}

// True only for positions 0 to 3 and 8; a negative position, 4 to 7 and anything above 8 give
// false.
bool PermiteObservacaoSantander(int posicao) { return posicao >= 0 && (posicao <= 3 || posicao == 8); }

}  // namespace kavri::tipos

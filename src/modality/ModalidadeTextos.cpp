/*
 * Builds SQL text from fixed in-file tables so that grids can be filled without a database table
 * behind them. Each table row becomes one literal select, and the selects are joined with "union
 * all". The GPS codes are then wrapped and sorted by their identifier kind. The Citibank branches
 * are left in table order, with no wrapper. The slip query is a single constant row of markers.
 * The values are pasted between single quotes without escaping, so no table text may hold a single
 * quote.
 */
#include "ModalidadeTextos.h"

#include <string_view>

namespace kavri {
namespace {

// One GPS payment code with its caption and the kind of identifier it needs.
struct CodigoGps {
    int codigo;
    std::string_view descricao;
    // A single digit character. The table uses '1', '2', '3', '6', '7', '8' and '9', and it is
    // emitted as a one-character quoted text.
    char tipo;
};

// Each description ends with the identifier the code expects; the type is that identifier's kind.
constexpr CodigoGps kCodigosGps[] = {
    {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {3204, "GRC Empresa - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {4006, "Pagamento de Débito - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {6440, "Parcelamento de Débito - DEBCAD (Preenchimento exclusivo pelo INSS)", '1'},
    {6009, "Contribuinte Individual - Recolhimento Mensal - Número de Referência", '2'},
    {6106, "Contribuinte Individual - Recolhimento Trimestral - Número de Referência", '2'},
    {6203, "Segurado Facultativo - Recolhimento Mensal - Número de Referência", '2'},
    {6300, "Segurado Facultativo - Recolhimento Trimestral - Número de Referência", '2'},
    {8001, "Pagamento de Débito - Dívida Ativa - Número de Referência", '2'},
    {8109, "Parcelamento de Débito - Dívida Ativa - Número de Referência", '2'},
    {8133, "Pagamento de Débito - Dívida Ativa Ajuizada - Número de Referência", '2'},
    {8141, "Parcelamento de Débito - Dívida Ativa Ajuizada - Número de Referência", '2'},
    {8150, "Pagamento de Débito - Dívida Ativa - Acordo Judicial - Número de Referência", '2'},
    {8168, "Pagamento de Débito - Dívida Ativa - Honorários Advocatícios - Número de Referência", '2'},
    {8176, "Pagamento de Débito - Dívida Ativa - Custas Judiciais - Número de Referência", '2'},
    {8206, "Pagamento de Débito - Dívida Ativa - Leilão - Número de Referência", '2'},
    {8257, "Pagamento de Débito - Dívida Ativa - Depósito Judicial - Número de Referência", '2'},
    {2003, "Simples - CNPJ", '3'},
    {2011, "Simples Reclamatória Trabalhista - CNPJ", '3'},
    {2020, "Simples - Recolhimento sobre a comercialização de produto rural - CNPJ", '3'},
    {2100, "Empresas em Geral CNPJ", '3'},
    {2119, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.) - CNPJ", '3'},
    {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", '3'},
    {2402, "Órgãos do Poder Público - CNPJ", '3'},
    {2437, "Órgãos do Poder Público - Recolhimento sobre aquisição de produto rural do produtor rural pessoa física - CNPJ",
     '3'},
    {2445, "Órgãos do Poder Público - Recolhimento exclusivo para Outras Entidades - CNPJ", '3'},
    {2500, "Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio - CNPJ", '3'},
    {2607, "Recolhimento sobre a comercialização de produto rural - CNPJ", '3'},
    {2615, "Recolhimento sobre a comercialização de produto rural - Recolhimento exclusivo para o SENAR - CNPJ", '3'},
    {2631, "Contribuição retida sobre a NF/fatura da empresa prestadora de serviço - CNPJ", '3'},
    {2640, "Contribuição retida sobre NF/Fatura da prestadora de serviço - uso exclusivo do órgão do poder público - CNPJ",
     '3'},
    {2909, "Reclamatória Trabalhista - CNPJ", '3'},
    {2917, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CNPJ", '3'},
    {3000, "ARO - Aviso para Regularização de Obra - CNPJ", '3'},
    {4103, "Pagamento de Débito - CNPJ", '3'},
    {4316, "Parcelamento de Débito - CNPJ", '3'},
    {5037, "Recolhimento sobre a Folha de Pagamento - Microempreendedor Individual - CNPJ", '3'},
    {5045, "Recolhimento de Contribuição Previdenciária sobre a Receita Bruta - CNPJ", '3'},
    {5053, "Recolhimento de Contribuição Previdenciária sobre a Receita Bruta - Reclamatória Trabalhista - CNPJ", '3'},
    {5061, "Recolhimento sobre a Folha de Pagamento - Cooperativa de Trabalho - CNPJ", '3'},
    {5088, "Recolhimento sobre a Folha de Pagamento - Associação Desportiva - CNPJ", '3'},
    {5096, "Recolhimento sobre a Folha de Pagamento - Agroindústria - CNPJ", '3'},
    {5100, "Recolhimento sobre a Folha de Pagamento - Produtor Rural Pessoa Jurídica - CNPJ", '3'},
    {5118, "Recolhimento sobre a Folha de Pagamento - Consórcio Simplificado de Produtores Rurais - CNPJ", '3'},
    {5126, "Recolhimento sobre a Folha de Pagamento - Empresa Optante pelo Simples - Atividade Concomitante - CNPJ", '3'},
    {5134, "Recolhimento sobre a Folha de Pagamento - Empresa Optante pelo Simples - Anexo IV - CNPJ", '3'},
    {6408, "Parcelamento de Débito - Acordo - CNPJ", '3'},
    {2208, "Empresas em Geral CEI", '6'},
    {2216, "Empresas em Geral - Recolhimento exclusivo para Outras Entidades (SESC, SESI, SENAI, etc.) - CEI", '6'},
    {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", '6'},
    {2429, "Órgãos do Poder Público - CEI", '6'},
    {2658, "Contribuição retida sobre a NF/fatura da empresa prestadora de serviço - CEI", '6'},
    {2682, "Contribuição retida sobre NF/Fatura da prestadora de serviço - uso exclusivo do órgão do poder público - CEI",
     '6'},
    {2704, "Recolhimento sobre a comercialização de produto rural - CEI", '6'},
    {2712, "Recolhimento sobre a comercialização de produto rural - Recolhimento exclusivo para o SENAR - CEI", '6'},
    {2801, "Reclamatória Trabalhista - CEI", '6'},
    {2810, "Reclamatória Trabalhista - Recolhimento exclusivo para Outras Entidades - CEI", '6'},
    {3107, "ARO - Aviso para Regularização de Obra - CEI", '6'},
    {6432, "Parcelamento de Débito - Acordo - CEI", '6'},
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1120, "Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP", '7'},
    {1147, "Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP", '7'},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", '7'},
    {1708, "Reclamatória Trabalhista - NIT/PIS/PASEP", '7'},
    {6467, "Parcelamento de Débito - Acordo - NIT/PIS/PASEP", '7'},
    {6459, "Parcelamento de Débito - Acordo - NB", '8'},
    {9008, "Devolução de Benefício Pago Indevidamente - NB", '8'},
    {9016, "Devolução de Benefício Pago Indevidamente - Parcelamento - NB", '8'},
    {4200, "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
    {4308, "Parcelamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)", '9'},
};

// A branch code is kept as text so that its leading zeros survive in the quoted SQL value.
struct Filial {
    std::string_view codigo;
    std::string_view nome;
};

// Eleven branches, emitted in this order.
constexpr Filial kFiliaisCitiBank[] = {
    {"001", "SÃO PAULO"},      {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
    {"007", "SALVADOR"},       {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"},   {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};

}  // namespace

// The flag puts "\nunion all " before every select except the first, so the chain never starts
// with a union. The first row comes out as: select 1201 as "Código", 'GRC Contribuinte Individual
// - …' as "Descrição", '1' as "Tipo documento".
std::string SqlTipoDocUnb() {
    std::string sql = "select * from (";
    bool primeiro = true;
    for (const CodigoGps& c : kCodigosGps) {
        if (!primeiro) sql += "\nunion all ";
        primeiro = false;
        // Adding c.tipo appends one character, so tipo '3' becomes the text '3' in the query.
        sql += "select " + std::to_string(c.codigo) + " as \"Código\", '" + std::string(c.descricao) +
               "' as \"Descrição\", '" + c.tipo + "' as \"Tipo documento\"";
    }
    // The union is wrapped in a derived table, aliased gps, so that the final order by sorts all
    // rows together and not just the last select. The sort is on the kind text, so rows of the
    // same kind come in no fixed order among themselves.
    return sql + "\n) gps\norder by \"Tipo documento\"";
}

// Same chaining as SqlTipoDocUnb, but with no wrapper and no order by. For example, the first row
// is select '001' as "Código", 'SÃO PAULO' as "Filial".
std::string SqlFilialCitiBank() {
    std::string sql;
    bool primeiro = true;
    for (const Filial& f : kFiliaisCitiBank) {
        if (!primeiro) sql += "\nunion all ";
        primeiro = false;
        sql += "select '" + std::string(f.codigo) + "' as \"Código\", '" + std::string(f.nome) + "' as \"Filial\"";
    }
    return sql;
}

std::string SqlBoleto() {
    // The markers sit inside quoted literals, so the query returns the marker texts themselves as
    // the three column values.
    return "select '/*DESCRICAO_CAMPO*/' as DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' as VALOR_CAMPO,"
           " '/*NOME_CAMPO*/' as NOME_CAMPO";
}

}  // namespace kavri

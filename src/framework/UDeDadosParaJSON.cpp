/*
 * Builds five ordered lists that map data-set columns to JSON keys and kinds, from constant
 * tables. In the slip and printing tables a data-set column is paired with a key, and each list
 * entry is named after that column. The other three tables give only a key and a kind: the entry
 * is named after the key, and both names in its mapping stay empty. The globals start null until
 * CriaCamposJSON fills them; LiberaCamposJSON frees them and leaves them null.
 */
#include "UDeDadosParaJSON.h"

namespace kavri {

// Each global owns its list and, through it, every mapping in it, so resetting the pointer frees
// them all at once.
std::unique_ptr<TListaCamposJSON> CamposTitulo;
std::unique_ptr<TListaCamposJSON> CamposImpressao;
std::unique_ptr<TListaCamposJSON> CamposCedente;
std::unique_ptr<TListaCamposJSON> CamposConta;
std::unique_ptr<TListaCamposJSON> CamposConvenio;

namespace {

using T = TJSONTipoCampo;

// One row of a column-keyed table. The data-set column may be empty, and then the list entry's
// name is empty too. Plain char pointers let the tables be constexpr.
struct Coluna {
    const char* dataSet;
    const char* api;
    TJSONTipoCampo tipo;
};

// One row of a key-only table. The key becomes the list entry's name, and no column name is
// carried.
struct Chave {
    const char* api;
    TJSONTipoCampo tipo;
};

// Slip columns: listed under the data set's column, empty where the data
// set has none.
constexpr Coluna kTitulo[] = {
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", T::tpString},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", T::tpString},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", T::tpString},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco", T::tpString},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ", T::tpString},
        {"EMAIL_FINANCEIRO", "SacadoEmail", T::tpString},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", T::tpString},
        {"BAIRRO", "SacadoEnderecoBairro", T::tpString},
        {"CEP", "SacadoEnderecoCep", T::tpString},
        {"CIDADE", "SacadoEnderecoCidade", T::tpString},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", T::tpString},
        {"ENDERECO", "SacadoEnderecoLogradouro", T::tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", T::tpString},
        {"UF", "SacadoEnderecoUf", T::tpString},
        {"NOME_CLIENTE", "SacadoNome", T::tpString},
        {"SacadoTelefone", "SacadoTelefone", T::tpString},
        {"SacadoCelular", "SacadoCelular", T::tpString},
        {"DATA_EMISSAO", "TituloDataEmissao", T::tpString},
        {"DATA_VENCIMENTO", "TituloDataVencimento", T::tpString},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero", T::tpString},
        {"NUMERO_TITULO", "TituloNumeroDocumento", T::tpString},
        {"VALOR", "TituloValor", T::tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite", T::tpString},
        {"TituloDocEspecie", "TituloDocEspecie", T::tpString},
        {"", "TituloCodDesconto", T::tpString},
        {"DATA_DESCONTO", "TituloDataDesconto", T::tpString},
        {"DESCONTO", "TituloValorDescontoTaxa", T::tpString},
        {"", "TituloCodDesconto2", T::tpString},
        {"", "TituloDataDesconto2", T::tpString},
        {"", "TituloValorDescontoTaxa2", T::tpString},
        {"", "TituloCodigoJuros", T::tpString},
        {"", "TituloDataJuros", T::tpString},
        {"", "TituloValorJuros", T::tpString},
        {"TituloCodigoMulta", "TituloCodigoMulta", T::tpString},
        {"TituloDataMulta", "TituloDataMulta", T::tpString},
        {"MULTA", "TituloValorMultaTaxa", T::tpString},
        {"CODIGO_PROTESTO", "titulocodprotesto", T::tpString},
        {"DIAS_PROTESTO", "TituloPrazoProtesto", T::tpString},
        {"", "TituloCodBaixaDevolucao", T::tpString},
        {"", "TituloPrazoBaixa", T::tpString},
        {"", "TituloSacadorAvalista", T::tpString},
        {"", "TituloSacadorAvalistaEndereco", T::tpString},
        {"", "TituloSacadorAvalistaCidade", T::tpString},
        {"", "TituloSacadorAvalistaCEP", T::tpString},
        {"", "TituloSacadorAvalistaUF", T::tpString},
        {"", "TituloInscricaoSacadorAvalista", T::tpString},
        {"", "TituloEmissaoBoleto", T::tpString},
        {"", "TituloCategoria", T::tpString},
        {"", "TituloPostagemBoleto", T::tpString},
        {"", "TituloCodEmissaoBloqueto", T::tpString},
        {"", "TituloOutrosAcrescimos", T::tpString},
        {"", "TituloInformacoesAdicionais", T::tpString},
        {"", "TituloInstrucoes", T::tpString},
        {"", "TituloParcela", T::tpString},
        {"", "TituloVariacaoCarteira", T::tpString},
        {"", "TituloCodigoReferencia", T::tpString},
        {"", "TituloTipoCobranca", T::tpString},
        {"hibrido", "hibrido", T::tpBoolean},
};

// A single column-keyed row of integer kind. It goes through porColuna like the slip table, so its
// one entry is named after the data-set column.
constexpr Coluna kImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger},
};

// Beneficiary, account and agreement: listed under the JSON key, their
// mappings carry the kind alone.
constexpr Chave kCedente[] = {
        {"CedenteRazaoSocial", T::tpString},
        {"CedenteNomeFantasia", T::tpString},
        {"CedenteCPFCNPJ", T::tpString},
        {"CedenteEnderecoLogradouro", T::tpString},
        {"CedenteEnderecoNumero", T::tpString},
        {"CedenteEnderecoComplemento", T::tpString},
        {"CedenteEnderecoBairro", T::tpString},
        {"CedenteEnderecoCEP", T::tpString},
        {"CedenteEnderecoCidadeIBGE", T::tpString},
        {"CedenteTelefone", T::tpString},
        {"CedenteEmail", T::tpString},
};

// Key-only rows; the list keeps this order.
constexpr Chave kConta[] = {
        {"ContaCodigoBanco", T::tpString},
        {"ContaAgencia", T::tpString},
        {"ContaAgenciaDV", T::tpString},
        {"ContaNumero", T::tpString},
        {"ContaNumeroDV", T::tpString},
        {"ContaTipo", T::tpString},
        {"ContaCodigoBeneficiario", T::tpString},
        {"ContaCodigoEmpresa", T::tpString},
        {"ContaValidacaoAtiva", T::tpBoolean},
        {"ContaImpressaoAtualizada", T::tpBoolean},
};

constexpr Chave kConvenio[] = {
        {"ConvenioNumero", T::tpString},
        {"ConvenioDescricao", T::tpString},
        {"ConvenioCarteira", T::tpString},
        {"ConvenioEspecie", T::tpString},
        {"ConvenioPadraoCNAB", T::tpString},
        {"ConvenioReiniciarDiariamente", T::tpBoolean},
        {"ConvenioNumeroRemessa", T::tpString},
        {"ConvenioUtilizaVan", T::tpBoolean},
        {"Conta", T::tpInteger},
        {"ConvenioDensidaDeRemessa", T::tpInteger},
        {"ConvenioApiId", T::tpString},
        {"ConvenioApiKey", T::tpString},
        {"ConvenioApiSecret", T::tpString},
        {"ConvenioEstacao", T::tpString},
        {"ConvenioNossoNumeroBanco", T::tpBoolean},
};

// One entry per row, in table order. The data-set column serves as both the entry's name and the
// mapping's column, and the API key is stored in the mapping. The array-reference parameter
// deduces N, so a table of any length works. Rows with an empty column all give entries named by
// an empty string, so only the mapping's API key tells those entries apart.
template <std::size_t N>
std::unique_ptr<TListaCamposJSON> porColuna(const Coluna (&colunas)[N]) {
    auto lista = std::make_unique<TListaCamposJSON>();
    for (const Coluna& c : colunas) {
        // fromLatin1 reads the table texts byte for byte; every text in these tables is ASCII.
        const QString coluna = QString::fromLatin1(c.dataSet);
        lista->emplace_back(coluna, std::make_unique<TDeDadosParaJSON>(coluna, QString::fromLatin1(c.api), c.tipo));
    }
    return lista;
}

// Key-only lists: the name of each entry is the API key, and its mapping holds two empty names
// with only the kind set. A reader takes the key from the entry name, because NomeColunaAPI is
// empty here.
template <std::size_t N>
std::unique_ptr<TListaCamposJSON> porChave(const Chave (&chaves)[N]) {
    auto lista = std::make_unique<TListaCamposJSON>();
    for (const Chave& c : chaves)
        lista->emplace_back(QString::fromLatin1(c.api), std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    return lista;
}

}  // namespace

// The names are taken by value and moved into the members.
TDeDadosParaJSON::TDeDadosParaJSON(QString nomeColunaDataSet, QString nomeColunaAPI, TJSONTipoCampo tipoDoCampoJSON)
    : nomeColunaDataSet_(std::move(nomeColunaDataSet)),
      nomeColunaAPI_(std::move(nomeColunaAPI)),
      tipoDoCampoJSON_(tipoDoCampoJSON) {}

// Each assignment replaces the global's earlier list, if there is one, and frees that list's
// mappings. Calling this twice therefore rebuilds the lists and keeps no old ones.
void CriaCamposJSON() {
    CamposTitulo = porColuna(kTitulo);
    CamposImpressao = porColuna(kImpressao);
    CamposCedente = porChave(kCedente);
    CamposConta = porChave(kConta);
    CamposConvenio = porChave(kConvenio);
}

// Resets each of the five globals through a pointer to it. A list that is already null stays null,
// so a second call, or a call before CriaCamposJSON, has no effect.
void LiberaCamposJSON() {
    for (auto* lista : {&CamposTitulo, &CamposImpressao, &CamposCedente, &CamposConta, &CamposConvenio}) lista->reset();
}

}  // namespace kavri

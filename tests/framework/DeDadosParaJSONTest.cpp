// The field map of the bank-slip registration service: each list's
// entries in order, with their names, columns, keys and kinds; built by
// LibInit and gone after LibExit.
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/UDeDadosParaJSON.h"
#include "host/U_Library.h"

namespace kavri::test {
namespace {

using T = TJSONTipoCampo;

// The slip's columns as the service documents them: data-set column and
// key, "-" where the data set has no column.
constexpr const char* kTitulo =
    "LOCAL_PAGAMENTO TituloLocalPagamento; CONTA_CORRENTE_DEFAULT CedenteContaNumero; "
    "DIGITO_CONTA_CORRENTE_DEFAULT CedenteContaNumeroDV; ID_ESPECIE_COBRANCA CedenteConvenioNumero; "
    "CODIGO_BANCO CedenteContaCodigoBanco; CNPJ_CLIENTE SacadoCPFCNPJ; EMAIL_FINANCEIRO SacadoEmail; "
    "ENDERECO_NUMERO_PLUGBOLETO SacadoEnderecoNumero; BAIRRO SacadoEnderecoBairro; "
    "CEP SacadoEnderecoCep; CIDADE SacadoEnderecoCidade; COMPLEMENTO_CEDENTE SacadoEnderecoComplemento; "
    "ENDERECO SacadoEnderecoLogradouro; SacadoEnderecoPais SacadoEnderecoPais; UF SacadoEnderecoUf; "
    "NOME_CLIENTE SacadoNome; SacadoTelefone SacadoTelefone; SacadoCelular SacadoCelular; "
    "DATA_EMISSAO TituloDataEmissao; DATA_VENCIMENTO TituloDataVencimento; "
    "NUMERO_TITULO_BANCO TituloNossoNumero; NUMERO_TITULO TituloNumeroDocumento; VALOR TituloValor; "
    "ACEITE_COBRANCA TituloAceite; TituloDocEspecie TituloDocEspecie; - TituloCodDesconto; "
    "DATA_DESCONTO TituloDataDesconto; DESCONTO TituloValorDescontoTaxa; - TituloCodDesconto2; "
    "- TituloDataDesconto2; - TituloValorDescontoTaxa2; - TituloCodigoJuros; - TituloDataJuros; "
    "- TituloValorJuros; TituloCodigoMulta TituloCodigoMulta; TituloDataMulta TituloDataMulta; "
    "MULTA TituloValorMultaTaxa; CODIGO_PROTESTO titulocodprotesto; DIAS_PROTESTO TituloPrazoProtesto; "
    "- TituloCodBaixaDevolucao; - TituloPrazoBaixa; - TituloSacadorAvalista; "
    "- TituloSacadorAvalistaEndereco; - TituloSacadorAvalistaCidade; - TituloSacadorAvalistaCEP; "
    "- TituloSacadorAvalistaUF; - TituloInscricaoSacadorAvalista; - TituloEmissaoBoleto; "
    "- TituloCategoria; - TituloPostagemBoleto; - TituloCodEmissaoBloqueto; - TituloOutrosAcrescimos; "
    "- TituloInformacoesAdicionais; - TituloInstrucoes; - TituloParcela; - TituloVariacaoCarteira; "
    "- TituloCodigoReferencia; - TituloTipoCobranca; hibrido hibrido";

struct Entrada {
    QString nome;
    QString coluna;
    QString chave;
    TJSONTipoCampo tipo;
    bool operator==(const Entrada&) const = default;
};

void PrintTo(const Entrada& e, std::ostream* os) {
    *os << "{" << e.nome.toStdString() << ", " << e.coluna.toStdString() << ", " << e.chave.toStdString() << ", "
        << int(e.tipo) << "}";
}

std::vector<Entrada> entradas(const TListaCamposJSON& lista) {
    std::vector<Entrada> out;
    for (const auto& [nome, m] : lista) out.push_back({nome, m->NomeColunaDataSet(), m->NomeColunaAPI(), m->TipoDoCampoJSON()});
    return out;
}

std::vector<Entrada> esperadoTitulo() {
    std::vector<Entrada> out;
    for (const QString& par : QString::fromLatin1(kTitulo).split(QStringLiteral("; "))) {
        const QStringList p = par.split(u' ');
        const QString coluna = p[0] == QStringLiteral("-") ? QString() : p[0];
        const T tipo = coluna == QStringLiteral("VALOR")     ? T::tpMoney
                       : coluna == QStringLiteral("hibrido") ? T::tpBoolean
                                                             : T::tpString;
        out.push_back({coluna, coluna, p[1], tipo});
    }
    return out;
}

// Lists named by the key: the mapping carries the kind alone.
std::vector<Entrada> porChave(const std::vector<std::pair<const char*, T>>& chaves) {
    std::vector<Entrada> out;
    for (const auto& [chave, tipo] : chaves) out.push_back({QString::fromLatin1(chave), {}, {}, tipo});
    return out;
}

TEST(CamposJSON, FiveListsInOrderWithExactKeys) {
    LibInit();
    ASSERT_TRUE(CamposTitulo && CamposImpressao && CamposCedente && CamposConta && CamposConvenio);

    const auto titulo = entradas(*CamposTitulo);
    EXPECT_EQ(titulo.size(), 59u);
    EXPECT_EQ(std::count_if(titulo.begin(), titulo.end(), [](const Entrada& e) { return e.nome.isEmpty(); }), 26);
    EXPECT_EQ(titulo, esperadoTitulo());

    EXPECT_EQ(entradas(*CamposImpressao),
              (std::vector<Entrada>{{"TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger}}));

    std::vector<std::pair<const char*, T>> cedente;
    for (const char* k : {"CedenteRazaoSocial", "CedenteNomeFantasia", "CedenteCPFCNPJ", "CedenteEnderecoLogradouro",
                          "CedenteEnderecoNumero", "CedenteEnderecoComplemento", "CedenteEnderecoBairro", "CedenteEnderecoCEP",
                          "CedenteEnderecoCidadeIBGE", "CedenteTelefone", "CedenteEmail"})
        cedente.push_back({k, T::tpString});
    EXPECT_EQ(entradas(*CamposCedente), porChave(cedente));

    EXPECT_EQ(entradas(*CamposConta),
              porChave({{"ContaCodigoBanco", T::tpString}, {"ContaAgencia", T::tpString}, {"ContaAgenciaDV", T::tpString},
                        {"ContaNumero", T::tpString}, {"ContaNumeroDV", T::tpString}, {"ContaTipo", T::tpString},
                        {"ContaCodigoBeneficiario", T::tpString}, {"ContaCodigoEmpresa", T::tpString},
                        {"ContaValidacaoAtiva", T::tpBoolean}, {"ContaImpressaoAtualizada", T::tpBoolean}}));

    EXPECT_EQ(entradas(*CamposConvenio),
              porChave({{"ConvenioNumero", T::tpString}, {"ConvenioDescricao", T::tpString}, {"ConvenioCarteira", T::tpString},
                        {"ConvenioEspecie", T::tpString}, {"ConvenioPadraoCNAB", T::tpString},
                        {"ConvenioReiniciarDiariamente", T::tpBoolean}, {"ConvenioNumeroRemessa", T::tpString},
                        {"ConvenioUtilizaVan", T::tpBoolean}, {"Conta", T::tpInteger},
                        {"ConvenioDensidaDeRemessa", T::tpInteger},
                        {"ConvenioApiId", T::tpString}, {"ConvenioApiKey", T::tpString}, {"ConvenioApiSecret", T::tpString},
                        {"ConvenioEstacao", T::tpString}, {"ConvenioNossoNumeroBanco", T::tpBoolean}}));

    LibExit();
    EXPECT_FALSE(CamposTitulo || CamposImpressao || CamposCedente || CamposConta || CamposConvenio);
}

}  // namespace
}  // namespace kavri::test

// TcbCobranca::Relatorio: the plain-text listing of a collection file.

#include "cbCobranca.h"

#include "cbCampos.h"
#include "cbCodigos.h"
#include "cbFormatoBR.h"

namespace {

using cbArquivo::Aparar;
using cbArquivo::FormatarDataBR;
using cbArquivo::FormatarValorBR;

// True when what Aparar leaves of the text is empty. Blank fields therefore count as absent
// throughout the listing.
bool Vazio(std::string_view ATexto) { return Aparar(ATexto).empty(); }

// Maps each occurrence type to its Portuguese caption. Any value without a case, including one
// added to the enum later, falls to the default label. That default differs from the one given to
// toRetornoOutrasOcorrencias, so the two can be told apart in the listing.
std::string TextoOcorrencia(TTipoOcorrencia ATipo)
{
    switch (ATipo) {
    case toRemessaRegistrar: return "Registrar o título no banco";
    case toRemessaBaixar: return "Baixar o título no banco";
    case toRemessaDebitarEmConta: return "Debitar em conta";
    case toRemessaConcederAbatimento: return "Conceder abatimento";
    case toRemessaCancelarAbatimento: return "Cancelar abatimento";
    case toRemessaConcederDesconto: return "Conceder desconto";
    case toRemessaCancelarDesconto: return "Cancelar desconto";
    case toRemessaAlterarVencimento: return "Alterar vencimento";
    case toRemessaProtestar: return "Protestar o título";
    case toRemessaCancelarInstrucaoProtesto: return "Cancelar instrução de protesto";
    case toRemessaDispensarJuros: return "Dispensar juros";
    case toRemessaAlterarNomeEnderecoSacado: return "Alterar nome e endereço do sacado";
    case toRemessaOutrasOcorrencias: return "Outras ocorrências de remessa";
    case toRetornoRegistroConfirmado: return "Registro do título foi confirmado";
    case toRetornoRegistroRecusado: return "Registro do título foi recusado";
    case toRetornoComandoRecusado: return "Comando recusado";
    case toRetornoLiquidado: return "O título foi liquidado";
    case toRetornoBaixado: return "O título foi baixado";
    case toRetornoRecebimentoInstrucaoBaixar: return "Recebimento de instrução para baixar título";
    case toRetornoBaixaOuLiquidacaoEstornada: return "Baixa / liquidação estornada";
    case toRetornoTituloEmSer: return "Título em ser";
    case toRetornoRecebimentoInstrucaoConcederAbatimento: return "Recebimento de instrução para conceder abatimento";
    case toRetornoAbatimentoConcedido: return "Abatimento concedido";
    case toRetornoRecebimentoInstrucaoCancelarAbatimento: return "Recebimento de instrução para cancelar abatimento";
    case toRetornoAbatimentoCancelado: return "Abatimento cancelado";
    case toRetornoRecebimentoInstrucaoConcederDesconto: return "Recebimento de instrução para conceder desconto";
    case toRetornoDescontoConcedido: return "Desconto concedido";
    case toRetornoRecebimentoInstrucaoCancelarDesconto: return "Recebimento de instrução para cancelar desconto";
    case toRetornoDescontoCancelado: return "Desconto cancelado";
    case toRetornoRecebimentoInstrucaoAlterarDados: return "Recebimento de instrução para alterar dados";
    case toRetornoDadosAlterados: return "Dados alterados";
    case toRetornoRecebimentoInstrucaoAlterarVencimento: return "Recebimento de instrução para alterar vencimento";
    case toRetornoVencimentoAlterado: return "Vencimento alterado";
    case toRetornoRecebimentoInstrucaoProtestar: return "Recebimento de instrução para protestar título";
    case toRetornoProtestado: return "Título protestado";
    case toRetornoRecebimentoInstrucaoSustarProtesto: return "Recebimento de instrução para sustar protesto";
    case toRetornoProtestoSustado: return "Protesto sustado";
    case toRetornoDebitoEmConta: return "Debitado em conta";
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado: return "Recebimento de instrução para alterar nome do sacado";
    case toRetornoNomeSacadoAlterado: return "Nome do sacado alterado";
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return "Recebimento instrução para alterar endereço do sacado";
    case toRetornoEnderecoSacadoAlterado: return "Endereço do sacado alterado";
    case toRetornoEncaminhadoACartorio: return "Título encaminhado para cartório";
    case toRetornoRetiradoDeCartorio: return "Título retirado do cartório";
    case toRetornoRecebimentoInstrucaoDispensarJuros: return "Recebimento de instrucão para dispensar juros";
    case toRetornoJurosDispensados: return "Juros dispensados";
    case toRetornoManutencaoTituloVencido: return "Manutenção de título vencido";
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return "Recebimento de instrução para alterar tipo de cobrança";
    case toRetornoTipoCobrancaAlterado: return "Tipo de cobrança alterado";
    case toRetornoDespesasProtesto: return "Despesas com protesto";
    case toRetornoDespesasSustacaoProtesto: return "Despesas com sustação de protesto";
    case toRetornoProtestoOuSustacaoEstornado: return "Protesto ou sustação estornado";
    case toRetornoDebitoTarifas: return "Débito de tarifas";
    case toRetornoOutrasOcorrencias: return "Outra ocorrência de retorno";
    default: return "Outra ocorrência não identificada";
    }
}

// laOutro breaks out of the switch and ends at the same "Outro" that any value outside the
// enumerators reaches. With no default label, an enumerator left unlisted can still be flagged by
// a compiler's switch warning.
std::string TextoLayout(TLayoutArquivo ALayout)
{
    switch (ALayout) {
    case laCNAB240: return "CNAB240";
    case laCNAB400: return "CNAB400";
    case laOutro: break;
    }
    return "Outro";
}

std::string TextoMovimento(TTipoMovimento AMovimento)
{
    switch (AMovimento) {
    case tmRemessa: return "Remessa";
    case tmRetorno: return "Retorno";
    case tmRemessaTeste: return "Remessa - Teste";
    case tmRetornoTeste: return "Retorno - Teste";
    case tmOutro: break;
    }
    return "Outro";
}

// Copies the view Aparar returns into an owned string, so the result can be joined with operator+.
std::string Trim(std::string_view ATexto) { return std::string(Aparar(ATexto)); }

// Appends the lines of one party. The name line carries the document number, masked according to
// the inscription type. The address line appears only when some address field is non-blank. The
// bank line appears only when the bank code is non-blank.
void LinhasParte(std::vector<std::string>& R, const TcbPessoa& AParte)
{
    // No default: an inscription type outside these three writes no name line at all, while the
    // address and bank lines are still tested.
    switch (AParte.TipoInscricao) {
    case tiPessoaFisica:
        R.push_back(" Nome / CPF      : " + AParte.Nome + " / "
                    + FormatarMascara("!000\\.000\\.000\\-00;0; ", AParte.NumeroCPFCGC));
        break;
    case tiPessoaJuridica:
        R.push_back(" Nome / CNPJ     : " + AParte.Nome + " / "
                    + FormatarMascara("!##\\.###\\.###\\/####\\-##;0; ", AParte.NumeroCPFCGC));
        break;
    case tiOutro:
        R.push_back(" Nome / Inscrição: " + AParte.Nome + " / " + AParte.NumeroCPFCGC);
        break;
    }
    const TcbEndereco& e = AParte.Endereco;
    // The seven fields are joined and tested as one, so a single non-blank field prints the whole
    // line. Empty fields keep their separators, e.g. an empty Complemento gives "Rua 10  -
    // Bairro".
    if (!Vazio(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP))
        R.push_back(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro + " - "
                    + e.Cidade + " - " + e.Estado + " - " + FormatarMascara("#####\\-##;0; ", e.CEP));
    const TcbContaBancaria& conta = AParte.ContaBancaria;
    // Only the bank code decides whether the line is written. Agency, account and digit go through
    // Trim; the bank's code, digit and name do not.
    if (!Vazio(conta.Banco.Codigo()))
        R.push_back(" Banco/Ag./Conta : " + conta.Banco.Codigo() + "-" + conta.Banco.Digito() + " - "
                    + conta.Banco.Nome() + " / " + Trim(conta.CodigoAgencia) + " / " + Trim(conta.NumeroConta) + "-"
                    + Trim(conta.DigitoConta));
}

// Writes the block of one título, opened by an empty line and closed by an empty line and an
// 80-dash rule. The three lambdas skip blank text, zero dates and amounts that are not above zero.
void LinhasTitulo(std::vector<std::string>& R, const TcbTitulo& T)
{
    const auto texto = [&R](const char* ARotulo, const std::string& AValor) {
        if (!Vazio(AValor))
            R.push_back(ARotulo + AValor);
    };
    // A TDateTime of 0 stands for an unset date, so its line is omitted.
    const auto data = [&R](const char* ARotulo, TDateTime AData) {
        if (AData != 0)
            R.push_back(ARotulo + FormatarDataBR(AData));
    };
    // Only strictly positive amounts print, so zero and negative values vanish. ValorDocumento
    // below bypasses this test and always prints.
    const auto valor = [&R](const char* ARotulo, Currency AValor) {
        if (AValor > Currency())
            R.push_back(ARotulo + FormatarValorBR(AValor));
    };

    R.emplace_back();
    R.push_back("Tipo ocorrência  : " + TextoOcorrencia(T.TipoOcorrencia));
    texto("Motivo rejeição  : ", T.MotivoRejeicaoComando);
    texto("Seu número       : ", T.SeuNumero);
    // The check digit comes from CalcularDigitoNossoNumero and is appended only when the cedente's
    // account has ImprimirDigitoBoleto equal to 1.
    if (!Vazio(T.NossoNumero))
        R.push_back("Nosso número     : " + T.NossoNumero
                    + (T.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? "-" + T.CalcularDigitoNossoNumero() : ""));
    texto("Carteira         : ", T.Carteira);
    texto("Número documento : ", T.NumeroDocumento);
    data("Data documento   : ", T.DataDocumento);
    data("Data vencimento  : ", T.DataVencimento);
    data("Data ocorrência  : ", T.DataOcorrencia);
    data("Data crédito     : ", T.DataCredito);
    R.push_back("Valor documento  : " + FormatarValorBR(T.ValorDocumento));
    valor("Despesa cobrança : ", T.ValorDespesaCobranca);
    data("Abatimento até   : ", T.DataAbatimento);
    valor("Valor abatimento : ", T.ValorAbatimento);
    // With a discount date set, the amount is captioned as a per-day value after that date.
    // Without one, it is the plain discount. Nothing prints when the amount is not positive.
    if (T.ValorDesconto > Currency()) {
        if (T.DataDesconto != 0) {
            data("Desconto até     : ", T.DataDesconto);
            valor("Vr. desconto/dia : ", T.ValorDesconto);
        } else {
            valor("Valor desconto   : ", T.ValorDesconto);
        }
    }
    // Same choice as for the discount: with a start date the value is a daily interest, otherwise
    // a flat mora amount.
    if (T.ValorMoraJuros > Currency()) {
        if (T.DataMoraJuros != 0) {
            data("Juros a partir de: ", T.DataMoraJuros);
            valor("Valor juros/dia  : ", T.ValorMoraJuros);
        } else {
            valor("Valor mora/juros : ", T.ValorMoraJuros);
        }
    }
    valor("Outros acréscimos: ", T.ValorOutrosCreditos);
    valor("Valor IOF        : ", T.ValorIOF);
    // Printed only when a credit date exists. The value is documento − despesa − abatimento −
    // desconto + mora + outros créditos − outras despesas. For example, 100,00 − 2,00 − 0 − 5,00 +
    // 1,50 + 0 − 0 gives 94,50.
    if (T.DataCredito != 0)
        R.push_back("Valor do crédito : "
                    + FormatarValorBR(T.ValorDocumento - T.ValorDespesaCobranca - T.ValorAbatimento - T.ValorDesconto
                                      + T.ValorMoraJuros + T.ValorOutrosCreditos - T.ValorOutrasDespesas));
    data("Protestar em     : ", T.DataProtesto);
    data("Baixar em        : ", T.DataBaixa);

    R.emplace_back("CEDENTE");
    LinhasParte(R, T.Cedente);
    // Code and digit are tested together. A blank code with a digit still prints, as "-" followed
    // by that digit.
    if (!Vazio(T.Cedente.CodigoCedente + T.Cedente.DigitoCodigoCedente))
        R.push_back(" Código cedente  : " + Trim(T.Cedente.CodigoCedente) + "-" + Trim(T.Cedente.DigitoCodigoCedente));
    R.emplace_back("SACADO");
    LinhasParte(R, T.Sacado);

    std::string instrucoes;
    // The instructions are joined by newlines into one string and pushed as a single entry, so
    // that entry holds embedded line breaks. When every instruction is blank, the caption is
    // skipped.
    for (std::size_t i = 0; i < T.Instrucoes.size(); ++i)
        instrucoes += (i > 0 ? "\n" : "") + T.Instrucoes[i];
    if (!Vazio(instrucoes)) {
        R.emplace_back("<INSTRUÇÕES>     :");
        R.push_back(instrucoes);
    }
    R.emplace_back();
    R.emplace_back(80, '-');
}

} // namespace

// Builds the header between two 80-character '=' rules, then one block per título in Titulos
// order. The lines carry no trailing newline. An empty Titulos yields only the header.
std::vector<std::string> TcbCobranca::Relatorio() const
{
    std::vector<std::string> R;
    R.emplace_back(80, '=');
    R.emplace_back();
    R.push_back("Nome do arquivo  : " + NomeArquivo);
    R.push_back("Número do arquivo: " + std::to_string(NumeroArquivo));
    R.push_back("Data do arquivo  : " + cbArquivo::FormatarDataHoraBR(DataArquivo));
    R.push_back("Layout do arquivo: " + TextoLayout(LayoutArquivo));
    R.push_back("Tipo de movimento: " + TextoMovimento(TipoMovimento));
    R.emplace_back();
    R.emplace_back(80, '=');
    for (int i = 0; i < Titulos.Count(); ++i)
        LinhasTitulo(R, Titulos[i]);
    return R;
}

/*
 * Maps inscription kinds to and from their CNAB codes, builds a title's bank number and payer
 * address, and raises the refusal of an unknown occurrence.
 */
#include "cbOcorrencias.h"

#include "cbRegistroArquivo.h"

namespace cbArquivo {

std::string TipoInscricao400(TTipoInscricao ATipo)
{
    switch (ATipo) {
    case tiPessoaFisica: return "01";
    case tiPessoaJuridica: return "02";
    case tiOutro: break;
    }
    // Both tiOutro and any value outside the enumeration end here.
    return "03";
}

TTipoInscricao TipoInscricaoLido400(std::string_view ACodigo)
{
    return ACodigo == "01" ? tiPessoaFisica : ACodigo == "02" ? tiPessoaJuridica : tiOutro;
}

TTipoInscricao TipoInscricaoLido240(std::string_view ACodigo)
{
    return ACodigo == "1" ? tiPessoaFisica : ACodigo == "2" ? tiPessoaJuridica : tiOutro;
}

std::string NumeroBanco(const TcbTitulo& ATitulo)
{
    std::string numero;
    // Right-aligned and zero-filled: bank code "41" becomes "041", and a longer ASCII code keeps
    // its last three characters.
    AcrescentarCampo(numero, ATitulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0');
    return numero;
}

std::string EnderecoSacado(const TcbTitulo& ATitulo)
{
    const TcbEndereco& e = ATitulo.Sacado.Endereco;
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

void RecusarOcorrencia(const TcbTitulo& ATitulo)
{
    throw ECobranca(FormatarMensagem(kMsgOcorrenciaInvalida, {ATitulo.NossoNumero, ATitulo.SeuNumero}));
}

} // namespace cbArquivo

/*
 * Holds the CNAB 400 record work shared by the bank-specific files: the trailer, the assembly of a
 * remittance around bank-supplied header and detail builders, the common fields of a return detail
 * and the loop over a return's details. LinhasRemessa400 takes function pointers and
 * LerDetalhes400 takes a callable, so each bank supplies only the records that differ.
 */
#include "cbCnab400.h"

#include "cbCampos.h"
#include "cbOcorrencias.h"
#include "cbRegistroArquivo.h"

namespace cbArquivo {

std::string Trailer400(int ASequencia)
{
    // The sequence sits at 395 to 400, the same place the headers and details put theirs.
    return TcbRegistro(kTamanho400).Num(1, 1, "9").Brancos(2, 393).Num(395, 6, std::to_string(ASequencia)).Fim();
}

std::vector<std::string> LinhasRemessa400(const TcbCobranca& ACobranca, const std::string& ABanco,
                                          const std::string& ANomeBanco,
                                          std::string (*AHeader)(const TcbCobranca&, const TcbTitulo&),
                                          std::string (*ADetalhe)(const TcbTitulo&, int))
{
    const TcbTituloList& titulos = ACobranca.Titulos;
    std::vector<std::string> linhas;
    linhas.reserve(static_cast<std::size_t>(titulos.Count()) + 2);
    // titulos[0] is read before the loop, so the list must not be empty. Its header is built
    // before any bank check, and the loop then checks every title, the first included.
    linhas.push_back(AHeader(ACobranca, titulos[0]));
    for (int i = 0; i < titulos.Count(); ++i) {
        const TcbTitulo& T = titulos[i];
        if (NumeroBanco(T) != ABanco)
            throw ECobranca(FormatarMensagem(kMsgTituloOutroBanco, {ABanco, ANomeBanco}));
        // Header is 1, title i is i + 2 and the trailer is count + 2. Three titles give details 2,
        // 3 and 4 and trailer 5.
        linhas.push_back(ADetalhe(T, i + 2));
    }
    linhas.push_back(Trailer400(titulos.Count() + 2));
    return linhas;
}

std::unique_ptr<TcbTitulo> TituloDoDetalhe400(std::string_view L, const std::string& ABanco,
                                              const std::string& ANomeCedente)
{
    auto titulo = std::make_unique<TcbTitulo>();
    TcbTitulo& T = *titulo;
    // Only the common fields are set here; each bank's reader adds account, numbers, occurrence
    // and the remaining amounts.
    T.Cedente.ContaBancaria.Banco.SetCodigo(ABanco);
    T.Cedente.Nome = ANomeCedente;
    T.Cedente.TipoInscricao = TipoInscricaoLido400(Trecho(L, 2, 2));
    T.Cedente.NumeroCPFCGC = Texto(L, 4, 14);
    T.Cedente.ContaBancaria.CodigoAgencia = Texto(L, 18, 4);
    T.Sacado.Nome = Texto(L, 325, 30);
    return titulo;
}

void LerValores400(std::string_view L, TcbTitulo& T)
{
    T.ValorDespesaCobranca = Valor(Trecho(L, 176, 13));
    T.ValorIOF = Valor(Trecho(L, 215, 13));
    T.ValorAbatimento = Valor(Trecho(L, 228, 13));
    T.ValorDesconto = Valor(Trecho(L, 241, 13));
    T.ValorMoraJuros = Valor(Trecho(L, 267, 13));
    // Only other credits is trimmed before Valor; the other five amounts are passed exactly as
    // cut.
    T.ValorOutrosCreditos = Valor(Aparar(Trecho(L, 280, 13)));
}

void LerDetalhes400(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno, std::size_t APosNumero,
                    const TLerDetalhe400& ALer)
{
    const std::string_view header = Retorno.front();
    const std::string nomeCedente = TextoAparado(header, 47, 30);
    const TDateTime dataArquivo = DataDDMMAA(Trecho(header, 95, 6));
    // Trimmed, so a blank-padded number reads as its digits alone. Its position is given by the
    // caller (390 or 109 in these files).
    const auto numeroArquivo = static_cast<std::int32_t>(Inteiro(Aparar(Trecho(header, APosNumero, 5))));

    TcbTituloList titulos;
    // Skips the header line and the last line. Among the rest, only lines whose first byte is "1"
    // become titles, in file order.
    for (std::size_t i = 1; i + 1 < Retorno.size(); ++i) {
        if (Trecho(Retorno[i], 1, 1) == "1")
            titulos.Insert(titulos.Count(), ALer(Retorno[i], nomeCedente));
    }

    ACobranca.Titulos = std::move(titulos);
    ACobranca.DataArquivo = dataArquivo;
    ACobranca.NumeroArquivo = numeroArquivo;
}

} // namespace cbArquivo

/*
 * Picks the CNAB layout of bank 104's files and hands over to the matching routine. Remittance
 * follows the layout already set, while a return file is identified by the length of its first
 * line and records the layout it finds. Layout problems are refused with ECobranca messages.
 */
#include "cbArquivo104.h"

#include "cbOcorrencias.h"

namespace cbArquivo104 {

bool GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa)
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
    // laOutro has no remittance routine, so it answers false.
    case laOutro: break;
    }
    return false;
}

bool LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno)
{
    // An empty file is refused before front() is read.
    if (Retorno.empty())
        throw ECobranca(cbArquivo::kMsgRetornoVazio);
    const std::size_t tamanho = Retorno.front().size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    }
    // The layout is set to laOutro before refusing, so the caller sees it after the failure; a
    // 399-byte first line gives "Tamanho de registro inválido: 399".
    ACobranca.LayoutArquivo = laOutro;
    throw ECobranca(FormatarMensagem("Tamanho de registro inválido: %d", {std::to_string(tamanho)}));
}

void ConferirTamanhoRetorno(TcbCobranca& ACobranca, std::string_view AHeader, std::size_t ATamanho,
                            TLayoutArquivo ALayout)
{
    if (AHeader.size() != ATamanho) {
        // The layout is marked unknown before refusing, so a failed check leaves no CNAB layout
        // behind.
        ACobranca.LayoutArquivo = laOutro;
        throw ECobranca(FormatarMensagem("Tamanho de registro diferente de %d bytes. Tamanho = %d bytes",
                                         {std::to_string(ATamanho), std::to_string(AHeader.size())}));
    }
    ACobranca.LayoutArquivo = ALayout;
}

} // namespace cbArquivo104

// The file operations of the three banks that have remittance and return files.

#include "cbArquivo104.h"
#include "cbCnab400Itau.h"
#include "cbCob104.h"
#include "cbCob341.h"
#include "cbCob653.h"

// Banks 341 and 653 share the Itaú CNAB 400 routines; each passes its own Codigo() and
// GetNomeBanco(), so the shared code works with the right bank.
bool TcbBanco341::GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const
{
    return cbCnab400Itau::GerarRemessa(ACobranca, Remessa, Codigo(), GetNomeBanco());
}

bool TcbBanco341::LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const
{
    return cbCnab400Itau::LerRetorno(ACobranca, Retorno, Codigo(), GetNomeBanco());
}

bool TcbBanco653::GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const
{
    return cbCnab400Itau::GerarRemessa(ACobranca, Remessa, Codigo(), GetNomeBanco());
}

bool TcbBanco653::LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const
{
    return cbCnab400Itau::LerRetorno(ACobranca, Retorno, Codigo(), GetNomeBanco());
}

// Bank 104 passes no code or name; its routines pick the layout from LayoutArquivo or from the
// file's line length.
bool TcbBanco104::GerarRemessa(TcbCobranca& ACobranca, std::vector<std::string>& Remessa) const
{
    return cbArquivo104::GerarRemessa(ACobranca, Remessa);
}

bool TcbBanco104::LerRetorno(TcbCobranca& ACobranca, const std::vector<std::string>& Retorno) const
{
    return cbArquivo104::LerRetorno(ACobranca, Retorno);
}

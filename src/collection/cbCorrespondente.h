#pragma once
// The banks of the correspondent layout (707, 224, 246, 212, 643, 604) share
// the check digit and free field; they differ only in their slip texts.

#include "cbBancoRegra.h"
#include "cbCobranca.h"

#include <string>

class TcbBancoCorrespondente : public TcbBancoRegra {
public:
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;

protected:
    using TcbBancoRegra::TcbBancoRegra;
};

// Banks 212 and 246 print the same slip texts too.
class TcbBancoCorrespondenteAgencia5 : public TcbBancoCorrespondente {
public:
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;

protected:
    using TcbBancoCorrespondente::TcbBancoCorrespondente;
};

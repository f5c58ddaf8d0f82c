#pragma once
// Rules of bank 021 (Banestes).

#include "cbBancoRegra.h"

class TcbBanco021 final : public TcbBancoRegra {
public:
    TcbBanco021()
        : TcbBancoRegra("021")
    {
    }

    std::string GetNomeBanco() const override;
    std::string CalcularDigitoNossoNumero(const TcbTitulo& ATitulo) const override;
    std::string GetCampoLivreCodigoBarra(const TcbTitulo& ATitulo) const override;
    void FormatarBoleto(const TcbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const override;
};

// The two check digits of the ASBACE key.
int Modulo10Banestes(const std::string& ATexto);
// Raises the first digit (9 wraps to 0) while the remainder is 1; the caller sees the change.
int Modulo11Banestes(const std::string& ATexto, int& APrimeiroDigito);
std::string CalcularDuploDigito(const std::string& ATexto);

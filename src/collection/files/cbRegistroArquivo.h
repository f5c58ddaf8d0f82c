#pragma once
// A fixed-width record of a remittance file, built field by field in
// position order. Each call names the field's position and width as the
// record layout does, so a slip in the layout shows up as a gap or an overlap.

#include "cbTipos.h"

#include <cstddef>
#include <string>
#include <string_view>

class TcbTitulo;

namespace cbArquivo {

class TcbRegistro {
public:
    // ATitulo names the title in refusals of values that do not fit.
    TcbRegistro(std::size_t ATamanho, const TcbTitulo* ATitulo = nullptr);

    // Right-aligned, zero-filled.
    TcbRegistro& Num(std::size_t APos, std::size_t ALargura, std::string_view AValor);
    // Left-aligned, blank-filled.
    TcbRegistro& Alfa(std::size_t APos, std::size_t ALargura, std::string_view AValor);
    // Left-aligned, zero-filled (postal codes).
    TcbRegistro& AlfaZeros(std::size_t APos, std::size_t ALargura, std::string_view AValor);
    // Right-aligned, blank-filled (state abbreviations).
    TcbRegistro& AlfaDireita(std::size_t APos, std::size_t ALargura, std::string_view AValor);
    TcbRegistro& Brancos(std::size_t APos, std::size_t ALargura);
    TcbRegistro& Zeros(std::size_t APos, std::size_t ALargura);
    // Cents with leading zeros; a negative value or one too long for the field is refused.
    TcbRegistro& Valor(std::size_t APos, std::size_t ALargura, Currency AValor);
    // A non-negative count; one too long for the field is refused with AMensagem
    // (placeholders: the count, the nosso número, the seu número).
    TcbRegistro& Contagem(std::size_t APos, std::size_t ALargura, long ADias, std::string_view AMensagem);
    // ddmmyy, ddmmyyyy or hhmmss of the date-time.
    TcbRegistro& Data(std::size_t APos, std::string_view AFormato, TDateTime AData);

    // The finished record; it must fill its whole width.
    std::string Fim();

private:
    TcbRegistro& Campo(std::size_t APos, std::size_t ALargura, std::string_view AValor, bool AEsquerda,
                       char APreenchimento);
    [[noreturn]] void Recusar(std::string_view AMensagem, std::string_view AQuantidade) const;

    std::string FLinha;
    std::size_t FTamanho;
    const TcbTitulo* FTitulo;
};

// Appends FormatarCampo(AValor, ALargura, AEsquerda, APreenchimento) to ALinha.
// Plain ASCII, nearly every field, is laid out in place under the same rules
// without the formatter's allocations.
void AcrescentarCampo(std::string& ALinha, std::string_view AValor, std::size_t ALargura, bool AEsquerda,
                      char APreenchimento);

inline constexpr const char* kMsgValorInvalido = "Valor inválido em remessa - Nosso número: %s / Seu número: %s";

} // namespace cbArquivo

#pragma once
// A fixed-width record of a remittance file, built field by field in
// position order. Each call names the field's position and width as the
// record layout does, so a slip in the layout shows up as a gap or an overlap.

#include "cbRegraUtil.h"
#include "cbTipos.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

class TcbTitulo;

namespace cbArquivo {

class TcbRegistro {
public:
    // ATitulo names the title in refusals of values that do not fit.
    TcbRegistro(std::size_t ATamanho, const TcbTitulo* ATitulo = nullptr);

    // Right-aligned, zero-filled. A value that would lose anything but leading zeros is refused,
    // naming ACampo (or the positions), so the file never points at another title than the slip.
    TcbRegistro& Num(std::size_t APos, std::size_t ALargura, std::string_view AValor, const char* ACampo = nullptr);
    // Left-aligned, blank-filled; a longer value is cut.
    TcbRegistro& Alfa(std::size_t APos, std::size_t ALargura, std::string_view AValor);
    // An identifier the return brings back: as Alfa, but a value that would lose anything but
    // trailing blanks is refused as Num refuses it.
    TcbRegistro& AlfaChecado(std::size_t APos, std::size_t ALargura, std::string_view AValor, const char* ACampo);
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
    [[noreturn]] void RecusarLongo(std::size_t APos, std::size_t ALargura, std::string_view AValor,
                                   const char* ACampo) const;
    // AMensagem's placeholders: ADados, then the title's nosso número and seu número.
    [[noreturn]] void Recusar(std::string_view AMensagem, std::initializer_list<std::string_view> ADados) const;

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
inline constexpr const char* kMsgCampoLongo =
    "%s \"%s\" não cabe em %s posições em remessa - Nosso número: %s / Seu número: %s";

using cbRegra::kCampoAgencia;
using cbRegra::kCampoCarteira;
using cbRegra::kCampoCodigoCedente;
using cbRegra::kCampoConta;
using cbRegra::kCampoDigitoAgencia;
using cbRegra::kCampoDigitoConta;
using cbRegra::kCampoDigitoNossoNumero;
using cbRegra::kCampoInscricaoCedente;
using cbRegra::kCampoInscricaoSacado;
using cbRegra::kCampoNossoNumero;
using cbRegra::kCampoNumeroArquivo;
using cbRegra::kCampoNumeroDocumento;
using cbRegra::kCampoSeuNumero;

} // namespace cbArquivo

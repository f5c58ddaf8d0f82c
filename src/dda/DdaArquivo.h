#pragma once
// The DDA return files read without the database: which lines are records,
// the header and every item column, cut at fixed byte positions. Bradesco
// CNAB 500, and the CNAB 240 of Bradesco and Santander.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CamposDda.h"
#include "db/Value.h"

namespace kavri::dda {

// 237 for both Bradesco layouts, 33 for Santander.
int BancoDoLeiaute(LeiauteDda leiaute);
// Bytes per line, line break not counted.
int TamanhoRegistro(LeiauteDda leiaute);

// The file is refused: the text shown to the user, with its icon.
class ArquivoRecusado : public std::runtime_error {
public:
    enum class Icone { Erro, Aviso };
    ArquivoRecusado(const std::string& mensagem, Icone icone) : std::runtime_error(mensagem), icone_(icone) {}
    Icone GetIcone() const { return icone_; }

private:
    Icone icone_;
};

// A field that the layout asks to be a number, an amount or a date does not convert.
class CampoInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kEstruturaInvalida = "Estrutura do arquivo inválida!";
inline constexpr const char* kNaoERetorno =
    "Atenção! Arquivo não pode ser importado porque não é um arquivo de Retorno! Por favor, verifique! ";

// The bytes of positions de to ate (1-based, both included) of a line; the
// part beyond the line's end is simply missing.
std::string_view Campo(std::string_view linha, int de, int ate);

// One DDA slip: its detail line and, in CNAB 240, the H line that completes it.
struct RegistroDda {
    std::string_view linha;
    std::string_view segmentoH;  // empty when none
    int numeroLinha = 0;         // 1-based line of the record in the file
    int numeroLinhaH = 0;        // the H line's, 0 when none
};

struct EstruturaDda {
    std::vector<std::string_view> linhas;  // views into the bytes read
    std::vector<RegistroDda> registros;    // in file order
};

// The first pass: lines split at CR LF, LF or CR; every line must have the
// layout's length, a CNAB 500 file must open with its header (record type
// "0") and end with its trailer ("9"), and in CNAB 240 every H must complete
// a G that has none yet; otherwise "Estrutura do arquivo inválida!" (error
// icon). An empty file passes, to fail on its header's numbers.
EstruturaDda LeEstrutura(std::string_view bytes, LeiauteDda leiaute);
// The structure points into the bytes: they must outlive it.
EstruturaDda LeEstrutura(const std::string&& bytes, LeiauteDda leiaute) = delete;

struct CabecalhoDda {
    std::string cnpj;                     // as in the header, trimmed
    db::Value codigoComunicacao;          // CNAB 500: the code; Bradesco 240: the sequence number; Santander: NULL
    db::Value codigoConvenio;             // CNAB 240: trimmed agreement code; CNAB 500: NULL
    std::int64_t numeroRetorno = 0;
    db::Date dataArquivo;
};

// The return-file test (a refusal with the warning icon), then the header's
// numbers and date, which must convert; a CNAB 240 header must then name the
// layout's bank (another refusal with the warning icon). The CNAB 500 header
// carries no bank: that layout is Bradesco's alone.
CabecalhoDda LeCabecalho(const EstruturaDda& estrutura, LeiauteDda leiaute);

struct ItemDda {
    std::array<db::Value, kColunas> valores;  // NULL unless set
    std::string raizCnpj;                     // the first eight bytes of the payee's CNPJ, trimmed (UTF-8)
    OrigemItem origem;                        // its lines and the place each column was read from

    db::Value& operator[](Coluna c) { return valores[static_cast<int>(c)]; }
    const db::Value& operator[](Coluna c) const { return valores[static_cast<int>(c)]; }
};

// A slip field layout row: where a field sits in the 44-digit bar code.
struct CampoBoleto {
    std::int64_t posicao = 0;  // 1-based
    std::int64_t tamanho = 0;
    db::Value idTipoCodbar;
};
// The first bar-code row (type 0) per bank and field name.
using LeiautesBoleto = std::map<int, std::map<std::string, CampoBoleto, std::less<>>>;

// Every column of one slip from its record(s). CNAB 240 needs the slip field
// layout of the bar code's bank: without a usable "VALOR_DOCUMENTO" row the
// file is refused with "Boleto não configurado, Banco: ..." (warning icon).
ItemDda LeItem(const RegistroDda& registro, LeiauteDda leiaute, const LeiautesBoleto& leiautes);

// The whole file as stored: each line decoded, followed by CR LF.
std::string TextoArquivo(const EstruturaDda& estrutura);
// Whether the bytes the structure was read from are that text already:
// ASCII without NUL, every line ended by CR LF.
bool TextoIgualAosBytes(std::string_view bytes, const EstruturaDda& estrutura);

// amount * percentage / 100 in cents, an exact half cent to the even cent;
// the percentage in hundredths (250 is 2.50%). None when no money column holds it.
std::optional<std::int64_t> PercentualEmCentavos(std::int64_t centavos, std::int64_t centesimosPercentual);

}  // namespace kavri::dda

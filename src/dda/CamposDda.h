#pragma once
// The item columns of the DDA layouts and the places of the records they are
// read from, in one table: the reader takes every field at the place the
// table gives, notes which place gave each column, and a refusal names the
// field by that note.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavri::dda {

enum class LeiauteDda { Bradesco500, Bradesco240, Santander240 };

// The item columns that the import writes, in insert order.
enum class Coluna {
    TIPO_INSCRICAO_FORNECEDOR,
    CODIGO_FORNECEDOR,
    CNPJ_FORNECEDOR,
    NOME_FORNECEDOR,
    CNPJ_FILIAL,
    CODIGO_BANCO_FORNECEDOR,
    AGENCIA_FORNECEDOR,
    DIGITO_AGENCIA_FORNECEDOR,
    NUMERO_CONTA_FORNECEDOR,
    DIGITO_CONTA_FORNECEDOR,
    NUMERO_PAGAMENTO,
    CARTEIRA,
    NOSSO_NUMERO,
    SEU_NUMERO,
    DATA_VENCIMENTO,
    DATA_EMISSAO_DOC,
    VALOR_DOC,
    VALOR_PAGAMENTO,
    VALOR_DESCONTO,
    VALOR_ACRESCIMO,
    TIPO_DOCUMENTO,
    NUMERO_NOTA_FISCAL,
    SERIE_NOTA_FISCAL,
    MODALIDADE_PAGAMENTO,
    DATA_EFETIVACAO_PAG,
    MOEDA,
    SITUACAO_AGENDAMENTO,
    TIPO_MOVIMENTO,
    CODIGO_MOVIMENTO,
    FINALIDADE_DOC,
    TIPO_CONTA,
    RECONHECIMENTO_DIVIDA,
    CODIGO_MOTIVO_ALEGACAO,
    DIGITO_CODIGO_BARRA,
    CAMPO_LIVRE,
    CODIGO_BARRA_BOLETO,
    ID_TIPO_CODBAR,
    FATOR_VENCIMENTO,
    SEQUENCIAL_TITULO_PAGAR,
    Quantidade
};
inline constexpr int kColunas = static_cast<int>(Coluna::Quantidade);
// Column names in lower case, as the table has them.
const std::array<const char*, kColunas>& NomesColunas();

// Positions de to ate (1-based, both included) of a record: of the slip's
// line, or of the H line that completes it. An amount's last two positions
// are its decimals, unless they stand apart, from position decimais on. de 0:
// no place, the column is left empty or written by the layout itself.
struct Posicoes {
    int de = 0;
    int ate = 0;
    bool linhaH = false;
    int decimais = 0;
};

// The positions as a refusal names them: "posições 107 a 117 e 128 a 129".
std::string PosicoesPorExtenso(const Posicoes& p);

// Place fonte (counted from 0) of a column in a layout. A column read from
// one place has it as place 0; one that some records leave empty without
// reading it has no place as place 0.
const Posicoes& LugarDaColuna(LeiauteDda leiaute, Coluna coluna, std::uint8_t fonte = 0);

// Where the reader took one slip's columns from.
struct OrigemItem {
    int linha = 0;   // 1-based line of the slip in the file
    int linhaH = 0;  // its H line, 0 when none
    std::array<std::uint8_t, kColunas> fontes{};  // each column's place, as LugarDaColuna counts them
};

// The place asked for is noted as the column's origin.
class LugaresDoItem {
public:
    LugaresDoItem(LeiauteDda leiaute, OrigemItem& origem) : leiaute_(leiaute), origem_(origem) {}
    const Posicoes& operator()(Coluna coluna, std::uint8_t fonte = 0) const;
    LeiauteDda Leiaute() const { return leiaute_; }

private:
    LeiauteDda leiaute_;
    OrigemItem& origem_;
};

// The origins of a file's slips, kept small: each slip's lines and the place
// of every column the layout reads from more than one.
class OrigensItens {
public:
    explicit OrigensItens(LeiauteDda leiaute = LeiauteDda::Bradesco500);
    void Reserva(std::size_t itens);
    void Acrescenta(const OrigemItem& origem);
    OrigemItem operator[](std::size_t item) const;

private:
    std::vector<Coluna> variaveis_;
    std::vector<std::array<int, 2>> linhas_;
    std::vector<std::uint8_t> fontes_;  // variaveis_.size() per slip
};

// The file field an item column was read from, as a refusal names it: what
// it means and where it stands ("nome do fornecedor, posições 78 a 107"; a
// field of the slip's H line names that line). Only the meaning for a column
// the slip's record gave no place; empty for a column not of the item.
std::string CampoDaColuna(LeiauteDda leiaute, std::string_view coluna, const OrigemItem& origem);

}  // namespace kavri::dda

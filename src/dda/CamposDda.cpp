/*
 * Keeps, for each item column, the record positions that each DDA layout reads it from, and turns
 * a reader's notes about those positions into field names for refusal messages. kCamposItem holds
 * a name and up to four places per column for CNAB 500 and for CNAB 240; Bradesco500 uses the
 * first set, and both 240 layouts use the second. LugaresDoItem returns a place and records its
 * index in an OrigemItem. OrigensItens stores those records compactly, and CampoDaColuna later
 * rebuilds a field's meaning and positions from a stored index.
 */
#include "CamposDda.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace kavri::dda {
namespace {

// A column's places in one layout, in the order the reader counts them.
struct Lugares {
    // At most four places per column: Em fills lista in order and counts them in quantos.
    std::array<Posicoes, 4> lista{};
    // Filled entries; 0 means the column has no place in the layout, and lista[0] keeps its
    // default Posicoes with de 0.
    std::uint8_t quantos = 0;
};

constexpr Lugares Em(std::initializer_list<Posicoes> lugares) {
    Lugares l;
    for (const Posicoes& p : lugares) l.lista[l.quantos++] = p;
    return l;
}

// As place 0 it means the column is read from a later place only in some records and is left
// unread otherwise.
constexpr Posicoes kNenhum{};
// Marks a place that lies on the slip's H line instead of its own line.
constexpr bool kH = true;

struct CampoItem {
    const char* nome;
    Lugares cnab500;
    Lugares cnab240;
};

// In the order of Coluna. CNAB 240 cuts the amount to pay, the factor, the
// free field and the check digit out of the bar code, 18 to 61, where the
// bank's slip field layout says; its three discounts come from segment G,
// then from H twice, each replacing the one before.
constexpr std::array<CampoItem, kColunas> kCamposItem = {{
    {"tipo de inscrição do fornecedor", Em({{2, 2}}), Em({{62, 62}})},
    {"fornecedor", {}, {}},
    {"CNPJ do fornecedor", Em({{4, 17}}), Em({{64, 77}})},
    {"nome do fornecedor", Em({{18, 47}}), Em({{78, 107}})},
    {"filial do CNPJ do fornecedor", Em({{12, 15}}), {}},
    {"banco do fornecedor", Em({{96, 98}}), Em({{18, 20}})},
    {"agência do fornecedor", Em({{99, 103}}), Em({{163, 167}})},
    {"dígito da agência do fornecedor", Em({{104, 104}}), Em({{168, 168}})},
    {"conta do fornecedor", Em({{105, 117}}), {}},
    {"dígito da conta do fornecedor", Em({{118, 119}}), {}},
    {"número do pagamento", Em({{120, 135}}), Em({{148, 162}})},
    {"carteira", Em({{136, 138}}), Em({{179, 179}})},
    {"nosso número", Em({{139, 150}}), Em({kNenhum, {161, 180, kH}})},
    {"seu número", Em({{151, 165}}), Em({{148, 162}})},
    // CNAB 240: the date, or the issue date for "11111111", or 232-239 for "99999999".
    {"vencimento", Em({{166, 173}}), Em({{108, 115}, {182, 189}, {232, 239}})},
    {"emissão do documento", Em({{174, 181}}), Em({{182, 189}})},
    {"valor do documento", Em({{195, 204}}), Em({{116, 130}})},
    {"valor a pagar", Em({{205, 219}}), Em({{18, 61}})},
    {"desconto", Em({{220, 234}}), Em({kNenhum, {214, 228}, {83, 95, kH}, {107, 117, kH, 128}})},
    {"acréscimo", Em({{235, 249}}), {}},
    {"tipo do documento", Em({{250, 251}}), {}},
    {"número da nota fiscal", Em({{252, 261}}), {}},
    {"série da nota fiscal", Em({{262, 263}}), {}},
    {"modalidade de pagamento", Em({{264, 265}}), {}},
    {"data do pagamento efetuado", Em({{266, 273}}), {}},
    // CNAB 500: 400 for a slip of another bank in modality 30.
    {"moeda", Em({{274, 276}, {400, 400}}), Em({{146, 147}})},
    {"situação do agendamento", Em({{277, 278}}), {}},
    {"tipo de movimento", Em({{289, 289}}), {}},
    {"código de movimento", Em({{290, 291}}), {}},
    {"finalidade do DOC", Em({kNenhum, {381, 382}}), {}},
    {"tipo de conta", Em({{479, 479}}), {}},
    {"reconhecimento da dívida", Em({kNenhum, {401, 402}}), {}},
    {"motivo da alegação", Em({kNenhum, {403, 406}}), {}},
    {"dígito do código de barras", Em({kNenhum, {399, 399}}), Em({kNenhum, {18, 61}})},
    {"campo livre", Em({kNenhum, {374, 398}}), Em({kNenhum, {18, 61}})},
    {"código de barras", {}, Em({{18, 61}})},
    {"tipo de código de barras", {}, {}},
    {"fator de vencimento", {}, Em({kNenhum, {18, 61}})},
    {"título vinculado", {}, {}},
}};
// A row left out of the initializer would get a null nome and fail this check; rows in the wrong
// order still pass.
static_assert(std::all_of(kCamposItem.begin(), kCamposItem.end(), [](const CampoItem& c) { return c.nome; }),
              "one row for every column");

const Lugares& LugaresDaColuna(LeiauteDda leiaute, Coluna coluna) {
    const CampoItem& campo = kCamposItem[static_cast<std::size_t>(coluna)];
    // Both CNAB 240 layouts share the cnab240 places.
    return leiaute == LeiauteDda::Bradesco500 ? campo.cnab500 : campo.cnab240;
}

}  // namespace

const std::array<const char*, kColunas>& NomesColunas() {
    // Kept in Coluna order, because CampoDaColuna takes a name's index as the column's value.
    static const std::array<const char*, kColunas> nomes = {
        "tipo_inscricao_fornecedor", "codigo_fornecedor", "cnpj_fornecedor", "nome_fornecedor", "cnpj_filial",
        "codigo_banco_fornecedor", "agencia_fornecedor", "digito_agencia_fornecedor", "numero_conta_fornecedor",
        "digito_conta_fornecedor", "numero_pagamento", "carteira", "nosso_numero", "seu_numero", "data_vencimento",
        "data_emissao_doc", "valor_doc", "valor_pagamento", "valor_desconto", "valor_acrescimo", "tipo_documento",
        "numero_nota_fiscal", "serie_nota_fiscal", "modalidade_pagamento", "data_efetivacao_pag", "moeda",
        "situacao_agendamento", "tipo_movimento", "codigo_movimento", "finalidade_doc", "tipo_conta",
        "reconhecimento_divida", "codigo_motivo_alegacao", "digito_codigo_barra", "campo_livre",
        "codigo_barra_boleto", "id_tipo_codbar", "fator_vencimento", "sequencial_titulo_pagar"};
    return nomes;
}

std::string PosicoesPorExtenso(const Posicoes& p) {
    std::string texto = "posições " + std::to_string(p.de) + " a " + std::to_string(p.ate);
    // Example: {107, 117, kH, 128} gives "posições 107 a 117 e 128 a 129", the decimals being the
    // two bytes that start at decimais.
    if (p.decimais != 0) texto += " e " + std::to_string(p.decimais) + " a " + std::to_string(p.decimais + 1);
    return texto;
}

const Posicoes& LugarDaColuna(LeiauteDda leiaute, Coluna coluna, std::uint8_t fonte) {
    const Lugares& lugares = LugaresDaColuna(leiaute, coluna);
    // A column with no place has none as its place 0.
    if (fonte >= std::max<std::uint8_t>(lugares.quantos, 1))
        throw std::logic_error(std::string("A coluna ") + NomesColunas()[static_cast<std::size_t>(coluna)] +
                               " não tem o lugar " + std::to_string(fonte) + " no leiaute");
    return lugares.lista[fonte];
}

const Posicoes& LugaresDoItem::operator()(Coluna coluna, std::uint8_t fonte) const {
    const Posicoes& p = LugarDaColuna(leiaute_, coluna, fonte);
    // Noted only after the lookup succeeds, so an index that throws is never stored as an origin.
    origem_.fontes[static_cast<std::size_t>(coluna)] = fonte;
    return p;
}

OrigensItens::OrigensItens(LeiauteDda leiaute) {
    // Only columns with more than one place need an index kept; every other column can only be
    // read at place 0, which is the default of OrigemItem::fontes.
    for (int c = 0; c < kColunas; ++c)
        if (LugaresDaColuna(leiaute, static_cast<Coluna>(c)).quantos > 1) variaveis_.push_back(static_cast<Coluna>(c));
}

void OrigensItens::Reserva(std::size_t itens) {
    linhas_.reserve(itens);
    // Each slip adds exactly variaveis_.size() indices to fontes_.
    fontes_.reserve(itens * variaveis_.size());
}

void OrigensItens::Acrescenta(const OrigemItem& origem) {
    linhas_.push_back({origem.linha, origem.linhaH});
    // Slip i's indices sit at i * variaveis_.size() onward, in variaveis_ order. For Bradesco500,
    // six columns have two places, so slip 2 uses fontes_[12] to fontes_[17].
    for (const Coluna c : variaveis_) fontes_.push_back(origem.fontes[static_cast<std::size_t>(c)]);
}

OrigemItem OrigensItens::operator[](std::size_t item) const {
    OrigemItem origem;
    // at() checks the item index; after it passes, the unchecked reads stay in range because each
    // Acrescenta adds one line pair and one full block of indices.
    origem.linha = linhas_.at(item)[0];
    origem.linhaH = linhas_[item][1];
    for (std::size_t v = 0; v < variaveis_.size(); ++v)
        origem.fontes[static_cast<std::size_t>(variaveis_[v])] = fontes_[item * variaveis_.size() + v];
    return origem;
}

std::string CampoDaColuna(LeiauteDda leiaute, std::string_view coluna, const OrigemItem& origem) {
    const auto& nomes = NomesColunas();
    const auto achada = std::find(nomes.begin(), nomes.end(), coluna);
    // A name that is not an item column gives an empty string.
    if (achada == nomes.end()) return {};
    const auto c = static_cast<std::size_t>(achada - nomes.begin());
    const Posicoes& p = LugarDaColuna(leiaute, static_cast<Coluna>(c), origem.fontes[c]);
    std::string texto = kCamposItem[c].nome;
    // A no-place entry gives only the meaning, such as "nosso número" for a CNAB 240 slip read at
    // place 0.
    if (p.de == 0) return texto;
    if (p.linhaH) texto += ", linha " + std::to_string(origem.linhaH);
    return texto + ", " + PosicoesPorExtenso(p);
}

}  // namespace kavri::dda

#include "DdaArquivo.h"

#include <algorithm>
#include <chrono>

#include "Windows1252.h"

namespace kavri::dda {
namespace {

// Amounts above this many cents fit no money column.
constexpr std::int64_t kLimiteCentavos = 10'000'000'000'000'000;

bool EhBranco(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Trims as the host's engine does: every byte up to the blank.
std::string_view Apara(std::string_view s) {
    while (!s.empty() && EhBranco(s.front())) s.remove_prefix(1);
    while (!s.empty() && EhBranco(s.back())) s.remove_suffix(1);
    return s;
}

bool SoDigitos(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits only, at most 18 of them, so the value fits.
std::optional<std::int64_t> Inteiro(std::string_view s) {
    if (!SoDigitos(s) || s.size() > 18) return std::nullopt;
    std::int64_t n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

db::Value Texto(std::string_view bytes) {
    const std::string_view t = Apara(bytes);
    if (t.empty()) return {};
    return db::Value(Windows1252ParaUtf8(t));
}

db::Value Dinheiro(std::int64_t centavos) { return db::Value(db::Money::FromCents(centavos)); }

enum class OrdemData { AnoMesDia, DiaMesAno };

std::optional<db::Date> DataDe(std::string_view s, OrdemData ordem) {
    if (s.size() != 8 || !SoDigitos(s)) return std::nullopt;
    const auto parte = [&](int de, int n) { return static_cast<int>(*Inteiro(s.substr(de, n))); };
    const int ano = ordem == OrdemData::AnoMesDia ? parte(0, 4) : parte(4, 4);
    const int mes = ordem == OrdemData::AnoMesDia ? parte(4, 2) : parte(2, 2);
    const int dia = ordem == OrdemData::AnoMesDia ? parte(6, 2) : parte(0, 2);
    const std::chrono::year_month_day ymd{std::chrono::year(ano), std::chrono::month(mes), std::chrono::day(dia)};
    if (ano < 1 || !ymd.ok()) return std::nullopt;
    return db::Date::FromYmd(ano, mes, dia);
}

// Cuts the fields of one line and converts them; a failure names the line
// and the positions.
class Leitor {
public:
    Leitor(std::string_view linha, int numeroLinha) : linha_(linha), numero_(numeroLinha) {}

    std::string_view Bruto(int de, int ate) const { return Campo(linha_, de, ate); }
    std::string_view Aparado(int de, int ate) const { return Apara(Bruto(de, ate)); }
    db::Value Texto(int de, int ate) const { return dda::Texto(Bruto(de, ate)); }

    std::int64_t Numero(std::string_view s, int de, int ate) const {
        const auto n = Inteiro(s);
        if (!n) Falha(s, de, ate);
        return *n;
    }
    db::Value Numero(int de, int ate) const { return db::Value(Numero(Aparado(de, ate), de, ate)); }
    // The registration kind is read as it stands, blanks included.
    db::Value NumeroSemAparar(int de, int ate) const { return db::Value(Numero(Bruto(de, ate), de, ate)); }
    db::Value NumeroOuVazio(int de, int ate) const {
        if (Aparado(de, ate).empty()) return {};
        return Numero(de, ate);
    }
    // Whole part and cents, each trimmed.
    std::int64_t Centavos(int deInteiro, int ateInteiro, int deCentavos, int ateCentavos) const {
        const std::string_view inteiro = Aparado(deInteiro, ateInteiro);
        const std::string_view centavos = Aparado(deCentavos, ateCentavos);
        if (inteiro.size() > 14) Falha(inteiro, deInteiro, ateInteiro);
        return Numero(inteiro, deInteiro, ateInteiro) * 100 + Numero(centavos, deCentavos, ateCentavos);
    }
    std::optional<db::Date> Data(int de, int ate, OrdemData ordem) const { return DataDe(Bruto(de, ate), ordem); }
    db::Date DataObrigatoria(int de, int ate, OrdemData ordem) const {
        const auto d = Data(de, ate, ordem);
        if (!d) Falha(Bruto(de, ate), de, ate);
        return *d;
    }
    static db::Value Valor(const std::optional<db::Date>& d) { return d ? db::Value(*d) : db::Value{}; }

    [[noreturn]] void Falha(std::string_view valor, int de, int ate) const {
        throw CampoInvalido("'" + Windows1252ParaUtf8(valor) + "' não é um valor válido (linha " +
                            std::to_string(numero_) + ", posições " + std::to_string(de) + " a " +
                            std::to_string(ate) + ")");
    }

private:
    std::string_view linha_;
    int numero_;
};

// A bank as the refusals name it: the layouts' banks by code and name, any
// other as the file writes it.
std::string BancoPorExtenso(std::optional<std::int64_t> codigo, std::string_view bytes) {
    if (codigo == 237) return "237 - Bradesco";
    if (codigo == 33) return "033 - Santander";
    return Windows1252ParaUtf8(bytes);
}

ItemDda LeItem500(const RegistroDda& r) {
    const Leitor l(r.linha, r.numeroLinha);
    ItemDda item;
    item.numeroLinha = r.numeroLinha;
    item.raizCnpj = Windows1252ParaUtf8(l.Aparado(4, 11));
    item[Coluna::TIPO_INSCRICAO_FORNECEDOR] = l.NumeroSemAparar(2, 2);
    item[Coluna::CNPJ_FORNECEDOR] = l.Texto(4, 17);
    item[Coluna::CNPJ_FILIAL] = l.Texto(12, 15);
    item[Coluna::NOME_FORNECEDOR] = l.Texto(18, 47);
    item[Coluna::CODIGO_BANCO_FORNECEDOR] = l.Numero(96, 98);
    item[Coluna::AGENCIA_FORNECEDOR] = l.Texto(99, 103);
    item[Coluna::DIGITO_AGENCIA_FORNECEDOR] = l.Texto(104, 104);
    item[Coluna::NUMERO_CONTA_FORNECEDOR] = l.Numero(105, 117);
    item[Coluna::DIGITO_CONTA_FORNECEDOR] = l.Texto(118, 119);
    item[Coluna::NUMERO_PAGAMENTO] = l.Texto(120, 135);
    item[Coluna::CARTEIRA] = l.Texto(136, 138);
    item[Coluna::NOSSO_NUMERO] = l.Texto(139, 150);
    item[Coluna::SEU_NUMERO] = l.Texto(151, 165);
    // "00000000" and any date that does not convert leave the column empty.
    item[Coluna::DATA_VENCIMENTO] = Leitor::Valor(l.Data(166, 173, OrdemData::AnoMesDia));
    item[Coluna::DATA_EMISSAO_DOC] = Leitor::Valor(l.Data(174, 181, OrdemData::AnoMesDia));
    item[Coluna::VALOR_DOC] = Dinheiro(l.Centavos(195, 202, 203, 204));
    item[Coluna::VALOR_PAGAMENTO] = Dinheiro(l.Centavos(205, 217, 218, 219));
    item[Coluna::VALOR_DESCONTO] = Dinheiro(l.Centavos(220, 232, 233, 234));
    item[Coluna::VALOR_ACRESCIMO] = Dinheiro(l.Centavos(235, 247, 248, 249));
    item[Coluna::TIPO_DOCUMENTO] = l.Texto(250, 251);
    item[Coluna::NUMERO_NOTA_FISCAL] = l.Numero(252, 261);
    item[Coluna::SERIE_NOTA_FISCAL] = l.Texto(262, 263);
    item[Coluna::MODALIDADE_PAGAMENTO] = l.Texto(264, 265);
    item[Coluna::DATA_EFETIVACAO_PAG] = Leitor::Valor(l.Data(266, 273, OrdemData::AnoMesDia));
    item[Coluna::MOEDA] = l.Texto(274, 276);
    item[Coluna::SITUACAO_AGENDAMENTO] = l.Texto(277, 278);
    item[Coluna::TIPO_MOVIMENTO] = l.Numero(289, 289);
    item[Coluna::CODIGO_MOVIMENTO] = l.Texto(290, 291);
    const std::string_view tipoConta = l.Aparado(479, 479);
    if (!tipoConta.empty() && tipoConta != "0") item[Coluna::TIPO_CONTA] = l.Numero(479, 479);

    // Positions 374-406 hold bar-code fields only for a slip of another bank in modality 30.
    if (l.Aparado(264, 265) == "30" && l.Aparado(96, 98) != "237") {
        item[Coluna::CAMPO_LIVRE] = l.Texto(374, 398);
        item[Coluna::DIGITO_CODIGO_BARRA] = l.NumeroOuVazio(399, 399);
        item[Coluna::MOEDA] = l.NumeroOuVazio(400, 400);
        item[Coluna::RECONHECIMENTO_DIVIDA] = l.NumeroOuVazio(401, 402);
        item[Coluna::CODIGO_MOTIVO_ALEGACAO] = l.NumeroOuVazio(403, 406);
    } else {
        const std::string_view finalidade = l.Aparado(381, 382);
        if (!finalidade.empty() && finalidade != "00") item[Coluna::FINALIDADE_DOC] = l.Numero(381, 382);
    }
    return item;
}

// A discount of a CNAB 240 record: codes 1, 3 and 4 give an amount, 2, 5 and
// 6 a percentage of the amount to pay; any other code gives nothing.
void AplicaDesconto(ItemDda& item, const Leitor& l, int posCodigo, int deInteiro, int ateInteiro, int deDecimais,
                    int ateDecimais, std::int64_t pagamentoCentavos) {
    const std::string_view codigo = l.Bruto(posCodigo, posCodigo);
    if (codigo.size() != 1 || codigo[0] < '1' || codigo[0] > '6') return;
    const std::int64_t valor = l.Centavos(deInteiro, ateInteiro, deDecimais, ateDecimais);
    const bool percentual = codigo[0] == '2' || codigo[0] == '5' || codigo[0] == '6';
    if (!percentual) {
        item[Coluna::VALOR_DESCONTO] = Dinheiro(valor);
        return;
    }
    const auto desconto = PercentualEmCentavos(pagamentoCentavos, valor);
    if (!desconto) l.Falha(l.Bruto(deInteiro, ateInteiro), deInteiro, ateInteiro);
    item[Coluna::VALOR_DESCONTO] = Dinheiro(*desconto);
}

// The bar-code part a layout row names; none when the row is missing or its
// field leaves the 44 digits.
std::optional<std::string_view> CampoDoBoleto(std::string_view codigoBarras, const CampoBoleto* campo) {
    if (!campo || campo->posicao < 1 || campo->tamanho < 1 || campo->posicao + campo->tamanho - 1 > 44)
        return std::nullopt;
    return Apara(Campo(codigoBarras, static_cast<int>(campo->posicao),
                       static_cast<int>(campo->posicao + campo->tamanho - 1)));
}

ItemDda LeItem240(const RegistroDda& r, LeiauteDda leiaute, const LeiautesBoleto& leiautes) {
    const Leitor g(r.linha, r.numeroLinha);
    ItemDda item;
    item.numeroLinha = r.numeroLinha;
    item.raizCnpj = Windows1252ParaUtf8(g.Aparado(64, 71));

    const std::string_view codigoBarras = g.Bruto(18, 61);
    item[Coluna::CODIGO_BARRA_BOLETO] = db::Value(Windows1252ParaUtf8(codigoBarras));
    const std::int64_t banco = g.Numero(g.Aparado(18, 20), 18, 20);
    item[Coluna::CODIGO_BANCO_FORNECEDOR] = db::Value(banco);
    item[Coluna::TIPO_INSCRICAO_FORNECEDOR] = g.NumeroSemAparar(62, 62);
    item[Coluna::CNPJ_FORNECEDOR] = g.Texto(64, 77);
    item[Coluna::NOME_FORNECEDOR] = g.Texto(78, 107);

    const std::string_view vencimento = g.Bruto(108, 115);
    if (vencimento == "11111111")
        item[Coluna::DATA_VENCIMENTO] = db::Value(g.DataObrigatoria(182, 189, OrdemData::DiaMesAno));
    else if (vencimento == "99999999")
        item[Coluna::DATA_VENCIMENTO] = db::Value(g.DataObrigatoria(232, 239, OrdemData::DiaMesAno));
    else
        item[Coluna::DATA_VENCIMENTO] = Leitor::Valor(g.Data(108, 115, OrdemData::DiaMesAno));

    item[Coluna::VALOR_DOC] = Dinheiro(g.Centavos(116, 128, 129, 130));
    item[Coluna::MOEDA] = g.NumeroOuVazio(146, 147);
    item[Coluna::NUMERO_PAGAMENTO] = g.Texto(148, 162);
    item[Coluna::SEU_NUMERO] = g.Texto(148, 162);
    item[Coluna::AGENCIA_FORNECEDOR] = g.Texto(163, 167);
    item[Coluna::DIGITO_AGENCIA_FORNECEDOR] = g.Texto(168, 168);
    item[Coluna::CARTEIRA] = g.Texto(179, 179);
    item[Coluna::DATA_EMISSAO_DOC] = Leitor::Valor(g.Data(182, 189, OrdemData::DiaMesAno));

    const auto banco_ = leiautes.find(static_cast<int>(banco));
    const auto linha = [&](std::string_view nome) -> const CampoBoleto* {
        if (banco_ == leiautes.end()) return nullptr;
        const auto c = banco_->second.find(nome);
        return c == banco_->second.end() ? nullptr : &c->second;
    };
    const CampoBoleto* valorDocumento = linha("VALOR_DOCUMENTO");
    const auto valor = CampoDoBoleto(codigoBarras, valorDocumento);
    if (!valor)
        throw ArquivoRecusado("Boleto não configurado, Banco: " + Windows1252ParaUtf8(g.Bruto(18, 20)) +
                                  "! Por favor, verifique! ",
                              ArquivoRecusado::Icone::Aviso);
    if (valor->size() < 3 || valor->size() > 16 || !SoDigitos(*valor))
        g.Falha(*valor, 18, 61);
    const std::int64_t pagamento = *Inteiro(*valor);
    item[Coluna::VALOR_PAGAMENTO] = Dinheiro(pagamento);
    item[Coluna::ID_TIPO_CODBAR] = valorDocumento->idTipoCodbar;
    if (const auto fator = CampoDoBoleto(codigoBarras, linha("FATOR_VENCIMENTO"))) item[Coluna::FATOR_VENCIMENTO] = Texto(*fator);
    if (const auto livre = CampoDoBoleto(codigoBarras, linha("CAMPO_LIVRE"))) item[Coluna::CAMPO_LIVRE] = Texto(*livre);
    if (const auto digito = CampoDoBoleto(codigoBarras, linha("DIGITO_CODIGO_BARRA")); digito && !digito->empty())
        item[Coluna::DIGITO_CODIGO_BARRA] = db::Value(g.Numero(*digito, 18, 61));

    const int importador = BancoDoLeiaute(leiaute);
    item[Coluna::MODALIDADE_PAGAMENTO] = db::Value(std::string(banco == importador ? "30" : "31"));
    item[Coluna::FINALIDADE_DOC] = db::Value(std::int64_t{3});
    item[Coluna::TIPO_CONTA] = db::Value(std::int64_t{1});

    AplicaDesconto(item, g, 205, 214, 226, 227, 228, pagamento);
    if (!r.segmentoH.empty()) {
        const Leitor h(r.segmentoH, r.numeroLinha + 1);
        AplicaDesconto(item, h, 74, 83, 93, 94, 95, pagamento);
        // The third discount takes its decimals from 128-129, not 118-119.
        AplicaDesconto(item, h, 98, 107, 117, 128, 129, pagamento);
        if (leiaute == LeiauteDda::Bradesco240) item[Coluna::NOSSO_NUMERO] = h.Texto(161, 180);
    }
    return item;
}

}  // namespace

int BancoDoLeiaute(LeiauteDda leiaute) { return leiaute == LeiauteDda::Santander240 ? 33 : 237; }

int TamanhoRegistro(LeiauteDda leiaute) { return leiaute == LeiauteDda::Bradesco500 ? 500 : 240; }

std::string_view Campo(std::string_view linha, int de, int ate) {
    if (de < 1 || ate < de || static_cast<std::size_t>(de) > linha.size()) return {};
    const std::size_t inicio = static_cast<std::size_t>(de - 1);
    return linha.substr(inicio, std::min<std::size_t>(static_cast<std::size_t>(ate - de + 1), linha.size() - inicio));
}

EstruturaDda LeEstrutura(std::string_view bytes, LeiauteDda leiaute) {
    EstruturaDda e;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        e.linhas.push_back(bytes.substr(inicio, i - inicio));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < bytes.size()) e.linhas.push_back(bytes.substr(inicio));

    const std::size_t tamanho = static_cast<std::size_t>(TamanhoRegistro(leiaute));
    const bool cnab240 = leiaute != LeiauteDda::Bradesco500;
    for (const std::string_view l : e.linhas)
        if (l.size() != tamanho) throw ArquivoRecusado(kEstruturaInvalida, ArquivoRecusado::Icone::Erro);
    // Every CNAB 500 line between the first and the last is a slip: without its
    // header or its trailer a file would lose a slip or take one for the header.
    if (!cnab240 && !e.linhas.empty() &&
        (e.linhas.size() < 2 || Campo(e.linhas.front(), 1, 1) != "0" || Campo(e.linhas.back(), 1, 1) != "9"))
        throw ArquivoRecusado(kEstruturaInvalida, ArquivoRecusado::Icone::Erro);
    for (std::size_t i = 0; i < e.linhas.size(); ++i) {
        const std::string_view l = e.linhas[i];
        const int numero = static_cast<int>(i + 1);
        if (!cnab240) {
            if (i > 0 && i + 1 < e.linhas.size()) e.registros.push_back({l, {}, numero});
            continue;
        }
        if (Campo(l, 8, 8) != "3") continue;
        const std::string_view segmento = Campo(l, 14, 14);
        if (segmento == "G") {
            e.registros.push_back({l, {}, numero});
        } else if (segmento == "H") {
            // An H completes the last G only once; an H with no G of its own is a broken file.
            if (e.registros.empty() || !e.registros.back().segmentoH.empty())
                throw ArquivoRecusado(kEstruturaInvalida, ArquivoRecusado::Icone::Erro);
            e.registros.back().segmentoH = l;
        }
    }
    return e;
}

CabecalhoDda LeCabecalho(const EstruturaDda& estrutura, LeiauteDda leiaute) {
    const std::string_view linha = estrutura.linhas.empty() ? std::string_view{} : estrutura.linhas.front();
    const Leitor l(linha, 1);
    CabecalhoDda c;
    if (leiaute == LeiauteDda::Bradesco500) {
        if (l.Bruto(106, 106) == "0") throw ArquivoRecusado(kNaoERetorno, ArquivoRecusado::Icone::Aviso);
        c.codigoComunicacao = l.Numero(2, 9);
        c.cnpj = Windows1252ParaUtf8(l.Aparado(11, 25));
        c.numeroRetorno = std::get<std::int64_t>(l.Numero(74, 78));
        c.dataArquivo = l.DataObrigatoria(79, 86, OrdemData::AnoMesDia);
        return c;
    }
    if (l.Bruto(143, 143) == "1") throw ArquivoRecusado(kNaoERetorno, ArquivoRecusado::Icone::Aviso);
    c.cnpj = Windows1252ParaUtf8(l.Aparado(19, 32));
    c.codigoConvenio = l.Texto(33, 52);
    c.dataArquivo = l.DataObrigatoria(144, 151, OrdemData::DiaMesAno);
    c.numeroRetorno = std::get<std::int64_t>(l.Numero(158, 163));
    if (leiaute == LeiauteDda::Bradesco240) c.codigoComunicacao = db::Value(c.numeroRetorno);
    // The file header opens with the bank that wrote the file: another bank's
    // file would be stored as the layout's bank's.
    const std::string_view banco = l.Bruto(1, 3);
    const std::optional<std::int64_t> codigo = Inteiro(banco);
    if (codigo != BancoDoLeiaute(leiaute))
        throw ArquivoRecusado("O banco do arquivo selecionado (" + BancoPorExtenso(codigo, banco) +
                                  ") não é o banco do layout configurado (" +
                                  BancoPorExtenso(BancoDoLeiaute(leiaute), {}) + ")! Por favor, verifique! ",
                              ArquivoRecusado::Icone::Aviso);
    return c;
}

const std::array<const char*, kColunas>& NomesColunas() {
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

namespace {

// Where a field stands: positions de to ate of the slip's line, or of the
// line after it (the H line); no positions (de 0) when the layout writes the
// column itself or takes it from more than one place.
struct Posicoes {
    int de = 0;
    int ate = 0;
    bool linhaH = false;
};

struct CampoItem {
    const char* nome;
    Posicoes cnab500;
    Posicoes cnab240;
};

// In the order of Coluna. The bar code's parts stand in its positions, 18 to 61.
constexpr std::array<CampoItem, kColunas> kCamposItem = {{
    {"tipo de inscrição do fornecedor", {2, 2}, {62, 62}},
    {"fornecedor", {}, {}},
    {"CNPJ do fornecedor", {4, 17}, {64, 77}},
    {"nome do fornecedor", {18, 47}, {78, 107}},
    {"filial do CNPJ do fornecedor", {12, 15}, {}},
    {"banco do fornecedor", {96, 98}, {18, 20}},
    {"agência do fornecedor", {99, 103}, {163, 167}},
    {"dígito da agência do fornecedor", {104, 104}, {168, 168}},
    {"conta do fornecedor", {105, 117}, {}},
    {"dígito da conta do fornecedor", {118, 119}, {}},
    {"número do pagamento", {120, 135}, {148, 162}},
    {"carteira", {136, 138}, {179, 179}},
    {"nosso número", {139, 150}, {161, 180, true}},
    {"seu número", {151, 165}, {148, 162}},
    {"vencimento", {166, 173}, {108, 115}},
    {"emissão do documento", {174, 181}, {182, 189}},
    {"valor do documento", {195, 204}, {116, 130}},
    {"valor a pagar", {205, 219}, {18, 61}},
    {"desconto", {220, 234}, {}},
    {"acréscimo", {235, 249}, {}},
    {"tipo do documento", {250, 251}, {}},
    {"número da nota fiscal", {252, 261}, {}},
    {"série da nota fiscal", {262, 263}, {}},
    {"modalidade de pagamento", {264, 265}, {}},
    {"data do pagamento efetuado", {266, 273}, {}},
    {"moeda", {}, {146, 147}},
    {"situação do agendamento", {277, 278}, {}},
    {"tipo de movimento", {289, 289}, {}},
    {"código de movimento", {290, 291}, {}},
    {"finalidade do DOC", {381, 382}, {}},
    {"tipo de conta", {479, 479}, {}},
    {"reconhecimento da dívida", {401, 402}, {}},
    {"motivo da alegação", {403, 406}, {}},
    {"dígito do código de barras", {399, 399}, {18, 61}},
    {"campo livre", {374, 398}, {18, 61}},
    {"código de barras", {}, {18, 61}},
    {"tipo de código de barras", {}, {}},
    {"fator de vencimento", {}, {18, 61}},
    {"título vinculado", {}, {}},
}};

}  // namespace

std::string CampoDaColuna(LeiauteDda leiaute, std::string_view coluna, int numeroLinha) {
    const auto& nomes = NomesColunas();
    const auto achada = std::find(nomes.begin(), nomes.end(), coluna);
    if (achada == nomes.end()) return {};
    const CampoItem& campo = kCamposItem[static_cast<std::size_t>(achada - nomes.begin())];
    const Posicoes& p = leiaute == LeiauteDda::Bradesco500 ? campo.cnab500 : campo.cnab240;
    std::string texto = campo.nome;
    if (p.de == 0) return texto;
    if (p.linhaH) texto += ", linha " + std::to_string(numeroLinha + 1);
    return texto + ", posições " + std::to_string(p.de) + " a " + std::to_string(p.ate);
}

ItemDda LeItem(const RegistroDda& registro, LeiauteDda leiaute, const LeiautesBoleto& leiautes) {
    return leiaute == LeiauteDda::Bradesco500 ? LeItem500(registro) : LeItem240(registro, leiaute, leiautes);
}

std::string TextoArquivo(const EstruturaDda& estrutura) {
    std::string texto;
    for (const std::string_view l : estrutura.linhas) {
        texto += Windows1252ParaUtf8(l);
        texto += "\r\n";
    }
    return texto;
}

bool TextoIgualAosBytes(std::string_view bytes, const EstruturaDda& estrutura) {
    std::size_t tamanho = 0;
    for (const std::string_view l : estrutura.linhas) tamanho += l.size() + 2;
    // Two bytes per line break can only be CR LF each.
    return tamanho == bytes.size() && std::all_of(bytes.begin(), bytes.end(), [](char c) {
               return c != '\0' && static_cast<unsigned char>(c) < 0x80;
           });
}

std::optional<std::int64_t> PercentualEmCentavos(std::int64_t centavos, std::int64_t centesimosPercentual) {
    if (centavos < 0 || centesimosPercentual < 0) return std::nullopt;
    // c * p / 10000 with c = c1 * 10000 + c0 and p = p1 * 10000 + p0: c1 * p +
    // c0 * p1 whole, and c0 * p0 (below 10^8) gives the rest; each product
    // that leaves 64 bits is out of every money column anyway.
    const auto c1 = static_cast<std::uint64_t>(centavos / 10000), c0 = static_cast<std::uint64_t>(centavos % 10000);
    const auto p = static_cast<std::uint64_t>(centesimosPercentual);
    const std::uint64_t p1 = p / 10000, p0 = p % 10000;
    std::uint64_t q = 0, parte = 0;
    if (__builtin_mul_overflow(c1, p, &q) || __builtin_mul_overflow(c0, p1, &parte) ||
        __builtin_add_overflow(q, parte, &q) || __builtin_add_overflow(q, c0 * p0 / 10000, &q))
        return std::nullopt;
    const std::uint64_t resto = c0 * p0 % 10000;
    if (resto > 5000 || (resto == 5000 && q % 2 != 0)) ++q;
    if (q >= static_cast<std::uint64_t>(kLimiteCentavos)) return std::nullopt;
    return static_cast<std::int64_t>(q);
}

}  // namespace kavri::dda

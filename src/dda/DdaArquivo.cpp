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

// Cuts the fields of a record (its line, and the H line of a CNAB 240 slip)
// and converts them; a failure names the line and the positions.
class Leitor {
public:
    Leitor(std::string_view linha, int numero) : linha_(linha), numero_(numero) {}
    explicit Leitor(const RegistroDda& r)
        : linha_(r.linha), numero_(r.numeroLinha), linhaH_(r.segmentoH), numeroH_(r.numeroLinhaH) {}

    std::string_view Bruto(const Posicoes& p) const { return Campo(p.linhaH ? linhaH_ : linha_, p.de, p.ate); }
    std::string_view Aparado(const Posicoes& p) const { return Apara(Bruto(p)); }
    db::Value Texto(const Posicoes& p) const { return dda::Texto(Bruto(p)); }

    std::int64_t Numero(std::string_view s, const Posicoes& p) const {
        const auto n = Inteiro(s);
        if (!n) Falha(s, p);
        return *n;
    }
    db::Value Numero(const Posicoes& p) const { return db::Value(Numero(Aparado(p), p)); }
    // The registration kind is read as it stands, blanks included.
    db::Value NumeroSemAparar(const Posicoes& p) const { return db::Value(Numero(Bruto(p), p)); }
    db::Value NumeroOuVazio(const Posicoes& p) const {
        if (Aparado(p).empty()) return {};
        return Numero(p);
    }
    // An amount's whole part and its two decimals.
    static Posicoes ParteInteira(const Posicoes& p) { return {p.de, p.decimais != 0 ? p.ate : p.ate - 2, p.linhaH}; }
    static Posicoes Decimais(const Posicoes& p) {
        const int de = p.decimais != 0 ? p.decimais : p.ate - 1;
        return {de, de + 1, p.linhaH};
    }
    // Whole part and decimals, each trimmed.
    std::int64_t Centavos(const Posicoes& p) const {
        const Posicoes inteiro = ParteInteira(p);
        const std::string_view digitos = Aparado(inteiro);
        if (digitos.size() > 14) Falha(digitos, inteiro);
        return Numero(digitos, inteiro) * 100 + Numero(Aparado(Decimais(p)), Decimais(p));
    }
    std::optional<db::Date> Data(const Posicoes& p, OrdemData ordem) const { return DataDe(Bruto(p), ordem); }
    db::Date DataObrigatoria(const Posicoes& p, OrdemData ordem) const {
        const auto d = Data(p, ordem);
        if (!d) Falha(Bruto(p), p);
        return *d;
    }
    static db::Value Valor(const std::optional<db::Date>& d) { return d ? db::Value(*d) : db::Value{}; }

    // The field's bytes: an amount whose decimals stand apart, both parts.
    [[noreturn]] void Falha(const Posicoes& p) const {
        if (p.decimais == 0) Falha(Bruto(p), p);
        Falha(std::string(Bruto(ParteInteira(p))).append(Bruto(Decimais(p))), p);
    }
    [[noreturn]] void Falha(std::string_view valor, const Posicoes& p) const {
        throw CampoInvalido("'" + Windows1252ParaUtf8(valor) + "' não é um valor válido (linha " +
                            std::to_string(p.linhaH ? numeroH_ : numero_) + ", " + PosicoesPorExtenso(p) + ")");
    }

private:
    std::string_view linha_;
    int numero_;
    std::string_view linhaH_;
    int numeroH_ = 0;
};

// A bank as the refusals name it: the layouts' banks by code and name, any
// other as the file writes it.
std::string BancoPorExtenso(std::optional<std::int64_t> codigo, std::string_view bytes) {
    if (codigo == 237) return "237 - Bradesco";
    if (codigo == 33) return "033 - Santander";
    return Windows1252ParaUtf8(bytes);
}

// A new item of the record: its lines, with every column empty.
ItemDda ItemDoRegistro(const RegistroDda& r) {
    ItemDda item;
    item.origem.linha = r.numeroLinha;
    item.origem.linhaH = r.numeroLinhaH;
    return item;
}

// The root of the payee's CNPJ: its first eight bytes.
std::string RaizCnpj(const Leitor& l, const Posicoes& cnpj) {
    return Windows1252ParaUtf8(l.Aparado({cnpj.de, cnpj.de + 7, cnpj.linhaH}));
}

ItemDda LeItem500(const RegistroDda& r) {
    const Leitor l(r);
    ItemDda item = ItemDoRegistro(r);
    const LugaresDoItem em(LeiauteDda::Bradesco500, item.origem);
    item.raizCnpj = RaizCnpj(l, em(Coluna::CNPJ_FORNECEDOR));
    item[Coluna::TIPO_INSCRICAO_FORNECEDOR] = l.NumeroSemAparar(em(Coluna::TIPO_INSCRICAO_FORNECEDOR));
    for (const Coluna c : {Coluna::CNPJ_FORNECEDOR, Coluna::CNPJ_FILIAL, Coluna::NOME_FORNECEDOR,
                           Coluna::AGENCIA_FORNECEDOR, Coluna::DIGITO_AGENCIA_FORNECEDOR,
                           Coluna::DIGITO_CONTA_FORNECEDOR, Coluna::NUMERO_PAGAMENTO, Coluna::CARTEIRA,
                           Coluna::NOSSO_NUMERO, Coluna::SEU_NUMERO, Coluna::TIPO_DOCUMENTO, Coluna::SERIE_NOTA_FISCAL,
                           Coluna::MODALIDADE_PAGAMENTO, Coluna::MOEDA, Coluna::SITUACAO_AGENDAMENTO,
                           Coluna::CODIGO_MOVIMENTO})
        item[c] = l.Texto(em(c));
    for (const Coluna c : {Coluna::CODIGO_BANCO_FORNECEDOR, Coluna::NUMERO_CONTA_FORNECEDOR,
                           Coluna::NUMERO_NOTA_FISCAL, Coluna::TIPO_MOVIMENTO})
        item[c] = l.Numero(em(c));
    // "00000000" and any date that does not convert leave the column empty.
    for (const Coluna c : {Coluna::DATA_VENCIMENTO, Coluna::DATA_EMISSAO_DOC, Coluna::DATA_EFETIVACAO_PAG})
        item[c] = Leitor::Valor(l.Data(em(c), OrdemData::AnoMesDia));
    for (const Coluna c :
         {Coluna::VALOR_DOC, Coluna::VALOR_PAGAMENTO, Coluna::VALOR_DESCONTO, Coluna::VALOR_ACRESCIMO})
        item[c] = Dinheiro(l.Centavos(em(c)));
    const Posicoes& tipoConta = em(Coluna::TIPO_CONTA);
    if (const std::string_view t = l.Aparado(tipoConta); !t.empty() && t != "0")
        item[Coluna::TIPO_CONTA] = l.Numero(tipoConta);

    // Positions 374-406 hold bar-code fields only for a slip of another bank in modality 30.
    if (l.Aparado(em(Coluna::MODALIDADE_PAGAMENTO)) == "30" &&
        l.Aparado(em(Coluna::CODIGO_BANCO_FORNECEDOR)) != "237") {
        item[Coluna::CAMPO_LIVRE] = l.Texto(em(Coluna::CAMPO_LIVRE, 1));
        item[Coluna::MOEDA] = l.NumeroOuVazio(em(Coluna::MOEDA, 1));
        for (const Coluna c :
             {Coluna::DIGITO_CODIGO_BARRA, Coluna::RECONHECIMENTO_DIVIDA, Coluna::CODIGO_MOTIVO_ALEGACAO})
            item[c] = l.NumeroOuVazio(em(c, 1));
    } else {
        const Posicoes& finalidade = em(Coluna::FINALIDADE_DOC, 1);
        if (const std::string_view f = l.Aparado(finalidade); !f.empty() && f != "00")
            item[Coluna::FINALIDADE_DOC] = l.Numero(finalidade);
    }
    return item;
}

// The three discounts of a CNAB 240 slip: each code's position, on the line
// of its amount, and the amount's place among the discount's.
struct DescontoCnab240 {
    int codigo;
    std::uint8_t lugar;
};
constexpr std::array<DescontoCnab240, 3> kDescontos240{{{205, 1}, {74, 2}, {98, 3}}};

// A discount of a CNAB 240 record: codes 1, 3 and 4 give an amount, 2, 5 and
// 6 a percentage of the amount to pay; any other code gives nothing.
void AplicaDesconto(ItemDda& item, const Leitor& l, const LugaresDoItem& em, const DescontoCnab240& desconto,
                    std::int64_t pagamentoCentavos) {
    const Posicoes& lugar = LugarDaColuna(em.Leiaute(), Coluna::VALOR_DESCONTO, desconto.lugar);
    const std::string_view codigo = l.Bruto({desconto.codigo, desconto.codigo, lugar.linhaH});
    if (codigo.size() != 1 || codigo[0] < '1' || codigo[0] > '6') return;
    const std::int64_t valor = l.Centavos(em(Coluna::VALOR_DESCONTO, desconto.lugar));
    const bool percentual = codigo[0] == '2' || codigo[0] == '5' || codigo[0] == '6';
    if (!percentual) {
        item[Coluna::VALOR_DESCONTO] = Dinheiro(valor);
        return;
    }
    const auto centavos = PercentualEmCentavos(pagamentoCentavos, valor);
    // Too large a percentage: the whole field, as a refusal of its column names it.
    if (!centavos) l.Falha(lugar);
    item[Coluna::VALOR_DESCONTO] = Dinheiro(*centavos);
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
    const Leitor g(r);
    ItemDda item = ItemDoRegistro(r);
    const LugaresDoItem em(leiaute, item.origem);
    item.raizCnpj = RaizCnpj(g, em(Coluna::CNPJ_FORNECEDOR));

    const Posicoes& lugarBarras = em(Coluna::CODIGO_BARRA_BOLETO);
    const std::string_view codigoBarras = g.Bruto(lugarBarras);
    item[Coluna::CODIGO_BARRA_BOLETO] = db::Value(Windows1252ParaUtf8(codigoBarras));
    const Posicoes& lugarBanco = em(Coluna::CODIGO_BANCO_FORNECEDOR);
    const std::int64_t banco = g.Numero(g.Aparado(lugarBanco), lugarBanco);
    item[Coluna::CODIGO_BANCO_FORNECEDOR] = db::Value(banco);
    item[Coluna::TIPO_INSCRICAO_FORNECEDOR] = g.NumeroSemAparar(em(Coluna::TIPO_INSCRICAO_FORNECEDOR));
    for (const Coluna c : {Coluna::CNPJ_FORNECEDOR, Coluna::NOME_FORNECEDOR, Coluna::NUMERO_PAGAMENTO,
                           Coluna::SEU_NUMERO, Coluna::AGENCIA_FORNECEDOR, Coluna::DIGITO_AGENCIA_FORNECEDOR,
                           Coluna::CARTEIRA})
        item[c] = g.Texto(em(c));

    // "11111111" takes the issue date, "99999999" the date of 232-239; either must convert.
    const std::string_view vencimento = g.Bruto(em(Coluna::DATA_VENCIMENTO));
    if (vencimento == "11111111" || vencimento == "99999999") {
        const Posicoes& outra = em(Coluna::DATA_VENCIMENTO, vencimento == "11111111" ? 1 : 2);
        item[Coluna::DATA_VENCIMENTO] = db::Value(g.DataObrigatoria(outra, OrdemData::DiaMesAno));
    } else {
        item[Coluna::DATA_VENCIMENTO] = Leitor::Valor(g.Data(em(Coluna::DATA_VENCIMENTO), OrdemData::DiaMesAno));
    }

    item[Coluna::VALOR_DOC] = Dinheiro(g.Centavos(em(Coluna::VALOR_DOC)));
    item[Coluna::MOEDA] = g.NumeroOuVazio(em(Coluna::MOEDA));
    item[Coluna::DATA_EMISSAO_DOC] = Leitor::Valor(g.Data(em(Coluna::DATA_EMISSAO_DOC), OrdemData::DiaMesAno));

    const auto banco_ = leiautes.find(static_cast<int>(banco));
    const auto linha = [&](std::string_view nome) -> const CampoBoleto* {
        if (banco_ == leiautes.end()) return nullptr;
        const auto c = banco_->second.find(nome);
        return c == banco_->second.end() ? nullptr : &c->second;
    };
    const CampoBoleto* valorDocumento = linha("VALOR_DOCUMENTO");
    const auto valor = CampoDoBoleto(codigoBarras, valorDocumento);
    if (!valor)
        throw ArquivoRecusado("Boleto não configurado, Banco: " + Windows1252ParaUtf8(g.Bruto(lugarBanco)) +
                                  "! Por favor, verifique! ",
                              ArquivoRecusado::Icone::Aviso);
    const Posicoes& lugarPagamento = em(Coluna::VALOR_PAGAMENTO);
    if (valor->size() < 3 || valor->size() > 16 || !SoDigitos(*valor)) g.Falha(*valor, lugarPagamento);
    const std::int64_t pagamento = *Inteiro(*valor);
    item[Coluna::VALOR_PAGAMENTO] = Dinheiro(pagamento);
    item[Coluna::ID_TIPO_CODBAR] = valorDocumento->idTipoCodbar;
    // A part the bank's layout does not give leaves its column empty, unread.
    if (const auto fator = CampoDoBoleto(codigoBarras, linha("FATOR_VENCIMENTO"))) {
        em(Coluna::FATOR_VENCIMENTO, 1);
        item[Coluna::FATOR_VENCIMENTO] = Texto(*fator);
    }
    if (const auto livre = CampoDoBoleto(codigoBarras, linha("CAMPO_LIVRE"))) {
        em(Coluna::CAMPO_LIVRE, 1);
        item[Coluna::CAMPO_LIVRE] = Texto(*livre);
    }
    if (const auto digito = CampoDoBoleto(codigoBarras, linha("DIGITO_CODIGO_BARRA"))) {
        const Posicoes& lugar = em(Coluna::DIGITO_CODIGO_BARRA, 1);
        if (!digito->empty()) item[Coluna::DIGITO_CODIGO_BARRA] = db::Value(g.Numero(*digito, lugar));
    }

    const int importador = BancoDoLeiaute(leiaute);
    item[Coluna::MODALIDADE_PAGAMENTO] = db::Value(std::string(banco == importador ? "30" : "31"));
    item[Coluna::FINALIDADE_DOC] = db::Value(std::int64_t{3});
    item[Coluna::TIPO_CONTA] = db::Value(std::int64_t{1});

    AplicaDesconto(item, g, em, kDescontos240[0], pagamento);
    if (!r.segmentoH.empty()) {
        AplicaDesconto(item, g, em, kDescontos240[1], pagamento);
        AplicaDesconto(item, g, em, kDescontos240[2], pagamento);
        if (leiaute == LeiauteDda::Bradesco240) item[Coluna::NOSSO_NUMERO] = g.Texto(em(Coluna::NOSSO_NUMERO, 1));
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
            e.registros.back().numeroLinhaH = numero;
        }
    }
    return e;
}

CabecalhoDda LeCabecalho(const EstruturaDda& estrutura, LeiauteDda leiaute) {
    const std::string_view linha = estrutura.linhas.empty() ? std::string_view{} : estrutura.linhas.front();
    const Leitor l(linha, 1);
    CabecalhoDda c;
    if (leiaute == LeiauteDda::Bradesco500) {
        if (l.Bruto({106, 106}) == "0") throw ArquivoRecusado(kNaoERetorno, ArquivoRecusado::Icone::Aviso);
        c.codigoComunicacao = l.Numero({2, 9});
        c.cnpj = Windows1252ParaUtf8(l.Aparado({11, 25}));
        c.numeroRetorno = std::get<std::int64_t>(l.Numero({74, 78}));
        c.dataArquivo = l.DataObrigatoria({79, 86}, OrdemData::AnoMesDia);
        return c;
    }
    if (l.Bruto({143, 143}) == "1") throw ArquivoRecusado(kNaoERetorno, ArquivoRecusado::Icone::Aviso);
    c.cnpj = Windows1252ParaUtf8(l.Aparado({19, 32}));
    c.codigoConvenio = l.Texto({33, 52});
    c.dataArquivo = l.DataObrigatoria({144, 151}, OrdemData::DiaMesAno);
    c.numeroRetorno = std::get<std::int64_t>(l.Numero({158, 163}));
    if (leiaute == LeiauteDda::Bradesco240) c.codigoComunicacao = db::Value(c.numeroRetorno);
    // The file header opens with the bank that wrote the file: another bank's
    // file would be stored as the layout's bank's.
    const std::string_view banco = l.Bruto({1, 3});
    const std::optional<std::int64_t> codigo = Inteiro(banco);
    if (codigo != BancoDoLeiaute(leiaute))
        throw ArquivoRecusado("O banco do arquivo selecionado (" + BancoPorExtenso(codigo, banco) +
                                  ") não é o banco do layout configurado (" +
                                  BancoPorExtenso(BancoDoLeiaute(leiaute), {}) + ")! Por favor, verifique! ",
                              ArquivoRecusado::Icone::Aviso);
    return c;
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

#include "ImportacaoDDA.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <sys/mman.h>
#include <unistd.h>

#include "RecusaBoleto.h"
#include "db/CopyIn.h"
#include "db/DatabaseError.h"
#include "ui/EventGuard.h"

namespace kavri::dda {
namespace {

// The earlier import of the same file: same company, bank, code (the
// communication code in CNAB 500, the agreement in CNAB 240), return number
// and file date. Another company's import of equal numbers is another file.
std::string SqlAnterior(bool convenio) {
    return std::string(R"(SELECT id_importacao_dda
  FROM kavri_fin.importacao_dda
 WHERE codigo_empresa = :codigo_empresa
   AND codigo_banco = :codigo_banco
   AND )") + (convenio ? "codigo_convenio_banco" : "codigo_comunicacao") + R"( = :codigo
   AND numero_retorno_banco = :numero_retorno_banco
   AND data_arquivo = :data_arquivo
 ORDER BY id_importacao_dda
 LIMIT 1)";
}

constexpr const char* kSqlEmpresa = R"(SELECT codigo_empresa,
       kavri.formata_cnpj(cgc) AS cgc,
       EXISTS (SELECT 1 FROM kavri.empresas_permitidas p WHERE p.codigo_empresa = e.codigo_empresa) AS permitida
  FROM kavri_fis.empresa e
 WHERE to_char(kavri.so_numero(cgc)::numeric, 'FM000000000000000')
     = to_char(kavri.so_numero(:cgc)::numeric, 'FM000000000000000')
 ORDER BY codigo_empresa)";

constexpr const char* kSqlLeiautes = R"(SELECT codigo_banco, nome_campo, posicao, tamanho, id_tipo_codbar
  FROM kavri_fin.config_boleto
 WHERE tipo = 0
   AND nome_campo IN ('VALOR_DOCUMENTO', 'FATOR_VENCIMENTO', 'CAMPO_LIVRE', 'DIGITO_CODIGO_BARRA')
 ORDER BY codigo_banco, nome_campo, ordem, sequencial_config_boleto)";

// Two sessions importing one file queue here; the second then sees the first's import.
constexpr const char* kSqlBloqueio = "SELECT pg_advisory_xact_lock(hashtext(:identidade)::bigint)";

constexpr const char* kSqlDesfaz = "SELECT pkg_importacao_dda_item.desfazer_importacao_dda(:id_importacao_dda)";

// The file record's key, and the server's clock for its import date.
constexpr const char* kSqlNovoArquivo =
    "SELECT nextval('kavri_fin.sq_importacao_dda') AS id, kavri.sysdate() AS data_importacao";

// The file's text goes with its record (a later update would write the long
// text twice), the text last: it streams in pieces.
const std::vector<std::string>& ColunasArquivo() {
    static const std::vector<std::string> colunas{
        "id_importacao_dda", "codigo_empresa",        "codigo_banco",          "codigo_comunicacao",
        "numero_retorno_banco", "data_importacao",    "data_arquivo",          "codigo_convenio_banco",
        "arquivo"};
    return colunas;
}

// For a batch of slips at once, given as arrays in file order: the
// supplier found by the CNPJ root (own CNPJ first, then head office) and the
// open title of those suppliers with the slip's value and original due date
// in the chosen company (0: the user's companies), the earliest due date
// first; and the slip's item key. Each supplier of a slip is one probe of the
// title index. The arrays are constants to the planner, so its estimates
// follow the file; they are read once. The roots compare byte by byte: a
// root is digits, and the database's collation would make every sort of them
// pay for locale rules.
constexpr const char* kSqlVinculos = R"(WITH item AS MATERIALIZED (
    SELECT x.n, x.raiz COLLATE "C" AS raiz, x.valor, x.vencimento
      FROM unnest(:raizes::text[], :valores::numeric[], :vencimentos::date[]) WITH ORDINALITY
           AS x(raiz, valor, vencimento, n)
), grupo AS (
    SELECT f.raiz, f.codigo_fornecedor, min(f.ordem) AS ordem
      FROM (SELECT codigo_fornecedor, substr(kavri.so_numero(cgc), 1, 8) COLLATE "C" AS raiz, 1 AS ordem
              FROM kavri_mat.fornecedor
            UNION ALL
            SELECT codigo_fornecedor, substr(kavri.so_numero(cgc_matriz), 1, 8) COLLATE "C", 2 FROM kavri_mat.fornecedor) f
     WHERE f.raiz IN (SELECT raiz FROM item)
     GROUP BY f.raiz, f.codigo_fornecedor
), primeiro AS (
    SELECT DISTINCT ON (raiz) raiz, codigo_fornecedor FROM grupo ORDER BY raiz, ordem, codigo_fornecedor
), empresa AS (
    SELECT codigo_empresa FROM kavri.empresas_permitidas WHERE :empresa::integer = 0
    UNION ALL
    SELECT :empresa::integer WHERE :empresa::integer <> 0
), titulo AS (
    SELECT DISTINCT ON (i.n) i.n, t.sequencial_titulo_pagar, t.codigo_fornecedor
      FROM item i
      JOIN grupo g ON g.raiz = i.raiz
      CROSS JOIN LATERAL (
            -- Two branches, so that a dated slip's probe asks the index for its date too.
            SELECT t.sequencial_titulo_pagar, t.codigo_fornecedor, t.data_vencimento
              FROM kavri_fin.titulo_pagar t
             WHERE t.codigo_fornecedor = g.codigo_fornecedor
               AND t.valor = i.valor
               AND t.data_vencimento_original = i.vencimento
               AND t.codigo_empresa_local IN (SELECT codigo_empresa FROM empresa)
               AND t.data_baixa IS NULL
            UNION ALL
            SELECT t.sequencial_titulo_pagar, t.codigo_fornecedor, t.data_vencimento
              FROM kavri_fin.titulo_pagar t
             WHERE t.codigo_fornecedor = g.codigo_fornecedor
               AND t.valor = i.valor
               AND i.vencimento IS NULL
               AND t.codigo_empresa_local IN (SELECT codigo_empresa FROM empresa)
               AND t.data_baixa IS NULL
             ORDER BY 3, 1
             LIMIT 1) t
     ORDER BY i.n, t.data_vencimento, t.sequencial_titulo_pagar
)
SELECT i.n, p.codigo_fornecedor AS fornecedor, t.sequencial_titulo_pagar, t.codigo_fornecedor AS fornecedor_titulo,
       nextval('kavri_fin.sq_importacao_dda_item') AS id
  FROM item i
  LEFT JOIN primeiro p ON p.raiz = i.raiz
  LEFT JOIN titulo t ON t.n = i.n)";

// Asks for the pages of a buffer about to be written whole in one call: one
// fault per page costs several times more. Only a hint; kernels before 5.14
// refuse it and the pages come as they are written.
void PreparaPaginas(char* inicio, std::size_t tamanho) {
    const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t de = (reinterpret_cast<std::uintptr_t>(inicio) + pagina - 1) & ~(pagina - 1);
    const std::uintptr_t ate = (reinterpret_cast<std::uintptr_t>(inicio) + tamanho) & ~(pagina - 1);
#ifdef MADV_POPULATE_WRITE
    if (ate > de) ::madvise(reinterpret_cast<void*>(de), ate - de, MADV_POPULATE_WRITE);
#endif
}

// The file's bytes in one buffer of their size.
std::string LeBytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("Não foi possível abrir o arquivo " + caminho);
    const auto tamanho = static_cast<std::size_t>(in.tellg());
    std::string bytes;
    bytes.reserve(tamanho);
    PreparaPaginas(bytes.data(), tamanho);
    bytes.resize(tamanho);
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("Não foi possível ler o arquivo " + caminho);
    return bytes;
}

// A one-dimensional array literal ('{"a",NULL}'), element by element.
class LiteralLista {
public:
    void Poe(std::string_view elemento) {
        Separa();
        texto_ += '"';
        for (const char c : elemento) {
            if (c == '"' || c == '\\') texto_ += '\\';
            texto_ += c;
        }
        texto_ += '"';
    }
    void PoeNulo() {
        Separa();
        texto_ += "NULL";
    }
    std::string Fecha() && { return std::move(texto_) + '}'; }

private:
    void Separa() {
        if (texto_.size() > 1) texto_ += ',';
    }

    std::string texto_ = "{";
};

// The link's three lists of a batch of slips.
struct ListasVinculo {
    LiteralLista raizes, valores, vencimentos;

    // Their texts; the lists start again empty.
    std::array<std::string, 3> Fecha() {
        std::array<std::string, 3> textos{std::move(raizes).Fecha(), std::move(valores).Fecha(),
                                          std::move(vencimentos).Fecha()};
        *this = {};
        return textos;
    }
};

// The columns the link gives; each slip's row ends with them.
constexpr std::array kColunasVinculo = {Coluna::CODIGO_FORNECEDOR, Coluna::SEQUENCIAL_TITULO_PAGAR};

bool EhDoVinculo(Coluna c) {
    return std::find(kColunasVinculo.begin(), kColunasVinculo.end(), c) != kColunasVinculo.end();
}

// The columns read from the file, in their order; then the keys and the
// columns of the link.
const std::vector<std::string>& ColunasItem() {
    static const std::vector<std::string> colunas = [] {
        std::vector<std::string> c;
        for (int i = 0; i < kColunas; ++i)
            if (!EhDoVinculo(static_cast<Coluna>(i))) c.push_back(NomesColunas()[static_cast<std::size_t>(i)]);
        c.insert(c.end(), {"id_importacao_dda_item", "id_importacao_dda"});
        for (const Coluna v : kColunasVinculo) c.push_back(NomesColunas()[static_cast<std::size_t>(v)]);
        return c;
    }();
    return colunas;
}
constexpr std::size_t kColunasLidas = kColunas - kColunasVinculo.size();

// Rows gathered before each hand-over to the COPY.
constexpr std::size_t kBlocoCopia = 1 << 16;

// Slips linked by one statement. Its arrays go as bound parameters, which
// libpq's output buffer grows to hold and keeps for the connection's life: a
// bounded batch keeps that buffer small (some 270 kB of arrays), whatever
// the file's size.
constexpr std::size_t kBoletosPorLote = 8192;

}  // namespace

struct ImportacaoDDA::Itens {
    // A slip's key, its supplier and its first link.
    struct Vinculo {
        db::Value chave;
        db::Value fornecedor;
        db::Value titulo;
    };

    // The file's layout, which says where each column's field stands.
    LeiauteDda leiaute = LeiauteDda::Bradesco500;
    // The columns read of each slip in COPY's text form, one slip after the
    // other; fins[i] is where slip i's columns end.
    std::string linhas;
    std::vector<std::size_t> fins;
    // Where each slip's columns were read.
    OrigensItens origens;
    // The link's input as array literals, one element per slip, in batches
    // of kBoletosPorLote slips.
    struct Lote {
        std::string raizes;
        std::string valores;
        std::string vencimentos;
    };
    std::vector<Lote> lotes;
    std::vector<Vinculo> vinculos;

    std::size_t Quantidade() const { return fins.size(); }
    void FechaLote(std::array<std::string, 3> textos) {
        lotes.push_back({std::move(textos[0]), std::move(textos[1]), std::move(textos[2])});
    }

    // Reads every slip once: checked, written to its row, its link's input kept.
    static Itens Le(const EstruturaDda& estrutura, LeiauteDda leiaute, const LeiautesBoleto& leiautes,
                    const db::CopyColumns& colunas) {
        Itens itens;
        itens.leiaute = leiaute;
        itens.fins.reserve(estrutura.registros.size());
        itens.origens = OrigensItens(leiaute);
        itens.origens.Reserva(estrutura.registros.size());
        ListasVinculo listas;
        for (const RegistroDda& r : estrutura.registros) {
            if (itens.Quantidade() > 0 && itens.Quantidade() % kBoletosPorLote == 0) itens.FechaLote(listas.Fecha());
            const ItemDda item = LeItem(r, leiaute, leiautes);
            std::size_t coluna = 0;
            int c = 0;
            try {
                for (; c < kColunas; ++c)
                    if (!EhDoVinculo(static_cast<Coluna>(c))) colunas.Append(itens.linhas, coluna++, item.valores[c]);
            } catch (const db::DatabaseError& e) {
                throw RecusaDoBoleto(leiaute, item.origem, NomesColunas()[static_cast<std::size_t>(c)], e);
            }
            itens.fins.push_back(itens.linhas.size());
            itens.origens.Acrescenta(item.origem);
            if (item.raizCnpj.empty())
                listas.raizes.PoeNulo();
            else
                listas.raizes.Poe(item.raizCnpj);
            listas.valores.Poe(db::ToMoney(item[Coluna::VALOR_DOC]).ToString(2));
            const db::Value& vencimento = item[Coluna::DATA_VENCIMENTO];
            if (db::IsNull(vencimento))
                listas.vencimentos.PoeNulo();
            else
                listas.vencimentos.Poe(db::ToDate(vencimento).ToIso());
        }
        if (itens.Quantidade() > 0) itens.FechaLote(listas.Fecha());
        return itens;
    }
};

void ImportacaoDDA::Recusa(const ArquivoRecusado& recusa) {
    dialogos_.message(recusa.GetIcone() == ArquivoRecusado::Icone::Erro ? ui::MessageKind::Error
                                                                         : ui::MessageKind::Warning,
                      QString::fromUtf8(recusa.what()));
    ui::Abort();
}

void ImportacaoDDA::Importa(LeiauteDda leiaute, const std::string& caminho, int empresaTela, db::Query* lista) {
    std::string bytes = LeBytes(caminho);
    EstruturaDda estrutura;
    CabecalhoDda cabecalho;
    try {
        estrutura = LeEstrutura(bytes, leiaute);
        if (AposPrimeiraLeitura) AposPrimeiraLeitura();
        cabecalho = LeCabecalho(estrutura, leiaute);
    } catch (const ArquivoRecusado& r) {
        Recusa(r);
    }

    // The company is looked up first, for the duplicate test; its refusals come after the question.
    const EmpresaArquivo empresaArquivo = EmpresaDoArquivo(cabecalho);
    std::optional<std::int64_t> anterior;
    if (empresaArquivo.codigo) anterior = ProcuraAnterior(leiaute, cabecalho, *empresaArquivo.codigo);
    if (anterior && dialogos_.message(ui::MessageKind::Question, QString::fromUtf8(kJaImportado),
                                      ui::MessageButtons::YesNo) != ui::Answer::Yes)
        ui::Abort();
    const int empresa = ConfereEmpresa(empresaArquivo, empresaTela);

    // The slips are read before the transaction opens, so that no message
    // waits with it open.
    const db::CopyColumns colunas(db_, "kavri_fin.importacao_dda_item", ColunasItem());
    const db::CopyColumns colunasArquivo(db_, "kavri_fin.importacao_dda", ColunasArquivo());
    Itens itens;
    try {
        const LeiautesBoleto leiautes = leiaute == LeiauteDda::Bradesco500 ? LeiautesBoleto{} : LeLeiautesBoleto();
        itens = Itens::Le(estrutura, leiaute, leiautes, colunas);
    } catch (const ArquivoRecusado& r) {
        Recusa(r);
    }
    // The file as stored; most files are it already, and their bytes go as they are.
    std::string texto = TextoIgualAosBytes(bytes, estrutura) ? std::move(bytes) : TextoArquivo(estrutura);
    estrutura = {};
    bytes = {};

    for (;;) {
        if (!db_.InTransaction()) db_.StartTransaction();
        try {
            Bloqueia(leiaute, cabecalho, empresa);
            // An import of this file committed meanwhile by another session
            // sends this one back to the question.
            const std::optional<std::int64_t> agora = ProcuraAnterior(leiaute, cabecalho, empresa);
            if (agora != anterior) {
                db_.Rollback();
                anterior = agora;
                if (anterior && dialogos_.message(ui::MessageKind::Question, QString::fromUtf8(kJaImportado),
                                                  ui::MessageButtons::YesNo) != ui::Answer::Yes)
                    ui::Abort();
                continue;
            }
            if (anterior) {
                db::Query desfaz(db_);
                desfaz.Name = "Q_DesfazImportacaoDDA";
                desfaz.SQL().SetText(kSqlDesfaz);
                desfaz.ParamByName("id_importacao_dda").SetAsInteger(*anterior);
                desfaz.ExecSQL();
            }
            VinculaTitulos(itens, empresaTela);
            const std::int64_t id = InsereArquivo(colunasArquivo, leiaute, cabecalho, empresa, texto);
            InsereItens(id, colunas, itens);
            if (lista && lista->UpdatesPending()) lista->ApplyUpdates();
            db_.Commit();
            break;
        } catch (...) {
            if (db_.InTransaction()) db_.Rollback();
            throw;
        }
    }
    if (lista && lista->UpdatesPending()) lista->CommitUpdates();
    dialogos_.message(ui::MessageKind::Information, QString::fromUtf8(kImportacaoConcluida));
}

std::optional<std::int64_t> ImportacaoDDA::ProcuraAnterior(LeiauteDda leiaute, const CabecalhoDda& cabecalho,
                                                          int empresa) {
    db::Query q(db_);
    q.Name = "Q_ImportacaoAnterior";
    const bool convenio = leiaute != LeiauteDda::Bradesco500;
    q.SQL().SetText(SqlAnterior(convenio));
    q.ParamByName("codigo_empresa").SetAsInteger(empresa);
    q.ParamByName("codigo_banco").SetAsInteger(BancoDoLeiaute(leiaute));
    q.ParamByName("codigo").SetValue(convenio ? cabecalho.codigoConvenio : cabecalho.codigoComunicacao);
    q.ParamByName("numero_retorno_banco").SetAsInteger(cabecalho.numeroRetorno);
    q.ParamByName("data_arquivo").SetAsDate(cabecalho.dataArquivo);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.FieldByName("id_importacao_dda").AsInteger();
}

ImportacaoDDA::EmpresaArquivo ImportacaoDDA::EmpresaDoArquivo(const CabecalhoDda& cabecalho) {
    db::Query q(db_);
    q.Name = "Q_EmpresaArquivo";
    q.SQL().SetText(kSqlEmpresa);
    q.ParamByName("cgc").SetAsString(cabecalho.cnpj);
    q.Open();
    if (q.IsEmpty()) return {};
    return {static_cast<int>(q.FieldByName("codigo_empresa").AsInteger()), q.FieldByName("permitida").AsBoolean()};
}

int ImportacaoDDA::ConfereEmpresa(const EmpresaArquivo& empresa, int empresaTela) {
    if (!empresa.codigo) Recusa(ArquivoRecusado(kCnpjDesconhecido, ArquivoRecusado::Icone::Aviso));
    // "All companies" means all the companies the user may work in.
    const bool outra = empresaTela != 0 ? *empresa.codigo != empresaTela : !empresa.permitida;
    if (outra) Recusa(ArquivoRecusado(kOutraEmpresa, ArquivoRecusado::Icone::Aviso));
    return *empresa.codigo;
}

LeiautesBoleto ImportacaoDDA::LeLeiautesBoleto() {
    db::Query q(db_);
    q.Name = "Q_Banco";
    q.SQL().SetText(kSqlLeiautes);
    q.Open();
    LeiautesBoleto leiautes;
    for (q.First(); !q.Eof(); q.Next()) {
        auto& campos = leiautes[static_cast<int>(q.FieldByName("codigo_banco").AsInteger())];
        // Only the first row of a bank and field counts.
        campos.try_emplace(q.FieldByName("nome_campo").AsString(),
                           CampoBoleto{q.FieldByName("posicao").AsInteger(), q.FieldByName("tamanho").AsInteger(),
                                       q.FieldByName("id_tipo_codbar").IsNull()
                                           ? db::Value{}
                                           : db::Value(q.FieldByName("id_tipo_codbar").AsInteger())});
    }
    return leiautes;
}

void ImportacaoDDA::Bloqueia(LeiauteDda leiaute, const CabecalhoDda& cabecalho, int empresa) {
    const db::Value& codigo = leiaute == LeiauteDda::Bradesco500 ? cabecalho.codigoComunicacao : cabecalho.codigoConvenio;
    db::Query q(db_);
    q.Name = "Q_BloqueioImportacaoDDA";
    q.SQL().SetText(kSqlBloqueio);
    q.ParamByName("identidade")
        .SetAsString("importacao_dda|" + std::to_string(empresa) + "|" + std::to_string(BancoDoLeiaute(leiaute)) +
                     "|" + db::ToText(codigo) + "|" +
                     std::to_string(cabecalho.numeroRetorno) + "|" + cabecalho.dataArquivo.ToIso());
    q.ExecSQL();
}

void ImportacaoDDA::VinculaTitulos(Itens& itens, int empresaTela) {
    itens.vinculos.assign(itens.Quantidade(), Itens::Vinculo{});
    if (itens.vinculos.empty()) return;
    // The planner prices every slip's probe high: compiling the statement
    // (JIT) would cost more than running it, and a file's import is its only
    // run. The slips' list and the hashes over it grow with the file: given
    // memory in proportion (1 kB a slip, 4 MB to 256 MB), they stay off disk.
    {
        db::Query ajuste(db_);
        ajuste.Name = "Q_AjusteVinculo";
        ajuste.SQL().SetText("SELECT set_config('jit', 'off', true), set_config('work_mem', :memoria, true)");
        const std::size_t kb = std::clamp<std::size_t>(itens.Quantidade(), 4096, 262144);
        ajuste.ParamByName("memoria").SetAsString(std::to_string(kb) + "kB");
        ajuste.Open();
    }
    std::vector<std::int64_t> chaves;
    chaves.reserve(itens.Quantidade());
    for (std::size_t lote = 0; lote < itens.lotes.size(); ++lote) {
        db::Query q(db_);
        q.Name = "Q_VinculoTitulos";
        q.SQL().SetText(kSqlVinculos);
        q.ParamByName("raizes").SetAsString(itens.lotes[lote].raizes);
        q.ParamByName("valores").SetAsString(itens.lotes[lote].valores);
        q.ParamByName("vencimentos").SetAsString(itens.lotes[lote].vencimentos);
        q.ParamByName("empresa").SetAsInteger(empresaTela);
        q.Open();
        const std::size_t inicio = lote * kBoletosPorLote;
        const db::Field& n = q.FieldByName("n");
        const db::Field& titulo = q.FieldByName("sequencial_titulo_pagar");
        const db::Field& fornecedorTitulo = q.FieldByName("fornecedor_titulo");
        const db::Field& fornecedor = q.FieldByName("fornecedor");
        const db::Field& id = q.FieldByName("id");
        for (q.First(); !q.Eof(); q.Next()) {
            Itens::Vinculo& v = itens.vinculos.at(inicio + static_cast<std::size_t>(n.AsInteger() - 1));
            if (!titulo.IsNull()) {
                v.titulo = db::Value(titulo.AsInteger());
                v.fornecedor = db::Value(fornecedorTitulo.AsInteger());
            } else if (!fornecedor.IsNull()) {
                v.fornecedor = db::Value(fornecedor.AsInteger());
            }
            chaves.push_back(id.AsInteger());
        }
    }
    // The keys the statements took, ascending in file order.
    std::sort(chaves.begin(), chaves.end());
    for (std::size_t i = 0; i < chaves.size(); ++i) itens.vinculos[i].chave = db::Value(chaves[i]);
}

std::int64_t ImportacaoDDA::InsereArquivo(const db::CopyColumns& colunas, LeiauteDda leiaute,
                                          const CabecalhoDda& cabecalho, int empresa, const std::string& texto) {
    db::Query novo(db_);
    novo.Name = "Q_SqImportacaoDDA";
    novo.SQL().SetText(kSqlNovoArquivo);
    novo.Open();
    const std::int64_t id = novo.FieldByName("id").AsInteger();
    const std::vector<db::Value> valores{db::Value(id),
                                         db::Value(std::int64_t{empresa}),
                                         db::Value(std::int64_t{BancoDoLeiaute(leiaute)}),
                                         cabecalho.codigoComunicacao,
                                         db::Value(cabecalho.numeroRetorno),
                                         novo.FieldByName("data_importacao").AsValue(),
                                         db::Value(cabecalho.dataArquivo),
                                         cabecalho.codigoConvenio};
    try {
        db::CopyInRow(db_, colunas, valores, texto);
    } catch (const db::BatchError& e) {
        throw e.Cause();  // the file's one row: a line number would point into the file
    }
    return id;
}

void ImportacaoDDA::InsereItens(std::int64_t idImportacao, const db::CopyColumns& colunas, const Itens& itens) {
    if (itens.Quantidade() == 0) return;
    const db::Value arquivo(idImportacao);
    std::size_t linha = 0;
    try {
        db::CopyIn(db_, colunas, [&](std::string& bloco) {
            for (; linha < itens.Quantidade() && bloco.size() < kBlocoCopia; ++linha) {
                const std::size_t inicio = linha == 0 ? 0 : itens.fins[linha - 1];
                bloco.append(itens.linhas, inicio, itens.fins[linha] - inicio);
                const Itens::Vinculo& v = itens.vinculos[linha];
                colunas.Append(bloco, kColunasLidas, v.chave);
                colunas.Append(bloco, kColunasLidas + 1, arquivo);
                colunas.Append(bloco, kColunasLidas + 2, v.fornecedor);
                colunas.Append(bloco, kColunasLidas + 3, v.titulo);
                bloco += '\n';
            }
            return linha < itens.Quantidade();
        });
    } catch (const db::BatchError& e) {
        // The batch counts its rows; the clerk looks for the slip's line and field.
        if (e.Row() >= itens.Quantidade()) throw;
        throw RecusaDoBoleto(itens.leiaute, itens.origens[e.Row()], e.Column(), e.Cause());
    }
}

}  // namespace kavri::dda

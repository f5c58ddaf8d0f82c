#include "ImportacaoDDA.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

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

// The file's text goes with its record: a later update would write the long text twice.
constexpr const char* kSqlInsereArquivo = R"(INSERT INTO kavri_fin.importacao_dda
    (id_importacao_dda, codigo_empresa, codigo_banco, codigo_comunicacao, numero_retorno_banco,
     data_importacao, data_arquivo, codigo_convenio_banco, arquivo)
VALUES (:id_importacao_dda, :codigo_empresa, :codigo_banco, :codigo_comunicacao, :numero_retorno_banco,
        kavri.sysdate(), :data_arquivo, :codigo_convenio_banco, :arquivo))";

// The item keys, in file order.
constexpr const char* kSqlChavesItens = R"(SELECT nextval('kavri_fin.sq_importacao_dda_item') AS id
  FROM generate_series(1, :quantidade)
 ORDER BY 1)";

// For every slip at once: the supplier found by the CNPJ root (own CNPJ
// first, then head office) and the open title of those suppliers with the
// slip's value and original due date in the chosen company (0: the user's
// companies), the earliest due date first. Each supplier of a slip is one
// probe of the title index, whatever the planner guesses of the slips' count.
constexpr const char* kSqlVinculos = R"(WITH item AS (
    SELECT * FROM json_to_recordset(:itens::json) AS x(n integer, raiz text, valor numeric, vencimento date)
), grupo AS (
    SELECT f.raiz, f.codigo_fornecedor, min(f.ordem) AS ordem
      FROM (SELECT codigo_fornecedor, substr(kavri.so_numero(cgc), 1, 8) AS raiz, 1 AS ordem FROM kavri_mat.fornecedor
            UNION ALL
            SELECT codigo_fornecedor, substr(kavri.so_numero(cgc_matriz), 1, 8), 2 FROM kavri_mat.fornecedor) f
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
SELECT i.n, p.codigo_fornecedor AS fornecedor, t.sequencial_titulo_pagar, t.codigo_fornecedor AS fornecedor_titulo
  FROM item i
  LEFT JOIN primeiro p ON p.raiz = i.raiz
  LEFT JOIN titulo t ON t.n = i.n
 ORDER BY i.n)";

std::string LeBytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw std::runtime_error("Não foi possível abrir o arquivo " + caminho);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void JsonTexto(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string JsonItens(const std::vector<ItemDda>& itens) {
    std::string json = "[";
    json.reserve(itens.size() * 64);
    for (std::size_t n = 0; n < itens.size(); ++n) {
        const ItemDda& i = itens[n];
        if (n > 0) json += ',';
        json += "{\"n\":" + std::to_string(n) + ",\"raiz\":";
        if (i.raizCnpj.empty())
            json += "null";
        else
            JsonTexto(json, i.raizCnpj);
        json += ",\"valor\":" + db::ToMoney(i[Coluna::VALOR_DOC]).ToString(2);
        json += ",\"vencimento\":";
        const db::Value& venc = i[Coluna::DATA_VENCIMENTO];
        json += db::IsNull(venc) ? std::string("null") : "\"" + db::ToDate(venc).ToIso() + "\"";
        json += '}';
    }
    return json + "]";
}

// The keys first, then the columns of the item in their order.
const std::vector<std::string>& ColunasItem() {
    static const std::vector<std::string> colunas = [] {
        std::vector<std::string> c{"id_importacao_dda_item", "id_importacao_dda"};
        c.insert(c.end(), NomesColunas().begin(), NomesColunas().end());
        return c;
    }();
    return colunas;
}

}  // namespace

void ImportacaoDDA::Recusa(const ArquivoRecusado& recusa) {
    dialogos_.message(recusa.GetIcone() == ArquivoRecusado::Icone::Erro ? ui::MessageKind::Error
                                                                         : ui::MessageKind::Warning,
                      QString::fromUtf8(recusa.what()));
    ui::Abort();
}

void ImportacaoDDA::Importa(LeiauteDda leiaute, const std::string& caminho, int empresaTela, db::Query* lista) {
    const std::string bytes = LeBytes(caminho);
    EstruturaDda estrutura;
    CabecalhoDda cabecalho;
    std::vector<ItemDda> itens;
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
    try {
        const LeiautesBoleto leiautes = leiaute == LeiauteDda::Bradesco500 ? LeiautesBoleto{} : LeLeiautesBoleto();
        itens.reserve(estrutura.registros.size());
        for (const RegistroDda& r : estrutura.registros) itens.push_back(LeItem(r, leiaute, leiautes));
    } catch (const ArquivoRecusado& r) {
        Recusa(r);
    }
    const std::string texto = TextoArquivo(estrutura);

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
            const std::int64_t id = InsereArquivo(leiaute, cabecalho, empresa, texto);
            InsereItens(id, itens);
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

void ImportacaoDDA::VinculaTitulos(std::vector<ItemDda>& itens, int empresaTela) {
    if (itens.empty()) return;
    db::Query q(db_);
    q.Name = "Q_VinculoTitulos";
    q.SQL().SetText(kSqlVinculos);
    q.ParamByName("itens").SetAsString(JsonItens(itens));
    q.ParamByName("empresa").SetAsInteger(empresaTela);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        ItemDda& item = itens.at(static_cast<std::size_t>(q.FieldByName("n").AsInteger()));
        const db::Field& titulo = q.FieldByName("sequencial_titulo_pagar");
        if (!titulo.IsNull()) {
            item[Coluna::SEQUENCIAL_TITULO_PAGAR] = db::Value(titulo.AsInteger());
            item[Coluna::CODIGO_FORNECEDOR] = db::Value(q.FieldByName("fornecedor_titulo").AsInteger());
        } else if (!q.FieldByName("fornecedor").IsNull()) {
            item[Coluna::CODIGO_FORNECEDOR] = db::Value(q.FieldByName("fornecedor").AsInteger());
        }
    }
}

std::int64_t ImportacaoDDA::InsereArquivo(LeiauteDda leiaute, const CabecalhoDda& cabecalho, int empresa,
                                          const std::string& texto) {
    db::Query seq(db_);
    seq.Name = "Q_SqImportacaoDDA";
    seq.SQL().SetText("SELECT nextval('kavri_fin.sq_importacao_dda') AS id");
    seq.Open();
    const std::int64_t id = seq.FieldByName("id").AsInteger();

    db::Query q(db_);
    q.Name = "Q_InsereImpotacaoDDA";
    q.SQL().SetText(kSqlInsereArquivo);
    q.ParamByName("id_importacao_dda").SetAsInteger(id);
    q.ParamByName("codigo_empresa").SetAsInteger(empresa);
    q.ParamByName("codigo_banco").SetAsInteger(BancoDoLeiaute(leiaute));
    q.ParamByName("codigo_comunicacao").SetValue(cabecalho.codigoComunicacao);
    q.ParamByName("numero_retorno_banco").SetAsInteger(cabecalho.numeroRetorno);
    q.ParamByName("data_arquivo").SetAsDate(cabecalho.dataArquivo);
    q.ParamByName("codigo_convenio_banco").SetValue(cabecalho.codigoConvenio);
    q.ParamByName("arquivo").SetAsString(texto);
    q.ExecSQL();
    return id;
}

void ImportacaoDDA::InsereItens(std::int64_t idImportacao, const std::vector<ItemDda>& itens) {
    if (itens.empty()) return;
    db::Query q(db_);
    q.Name = "Q_InsereImpotacaoDDAItem";
    q.SQL().SetText(kSqlChavesItens);
    q.ParamByName("quantidade").SetAsInteger(static_cast<std::int64_t>(itens.size()));
    q.Open();
    std::vector<db::Value> chaves;
    chaves.reserve(itens.size());
    for (q.First(); !q.Eof(); q.Next()) chaves.push_back(q.FieldByName("id").AsValue());
    const db::Value arquivo(idImportacao);
    db::CopyIn(db_, "kavri_fin.importacao_dda_item", ColunasItem(), itens.size(),
               [&](std::size_t linha, std::size_t coluna) -> const db::Value& {
                   if (coluna == 0) return chaves[linha];
                   if (coluna == 1) return arquivo;
                   return itens[linha].valores[coluna - 2];
               });
}

}  // namespace kavri::dda

/*
 * Holds shared database helpers: each builds its own db::Query on kDataBase, runs it and returns
 * one value, one row or nothing, so calls share no state and can come in any order. Lookups by key
 * paste the program's table, column and condition texts into the SQL and bind the key as a
 * parameter. Other helpers edit a caller's query text, collect values into the clausula_in table
 * under a key, detect unsaved record changes, and open a query into a variable the caller owns.
 */
#include "U_RotinasBD.h"

#include "db/DatabaseError.h"
#include "db/SqlText.h"
#include "ui/FieldText.h"

namespace kavri {
namespace {

// Capitals for a to z only; accented letters stay as they are.
std::string upperAscii(std::string s) {
    // Only the 26 ASCII letters change; accented bytes pass through untouched.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// For example, tabela "empresa", campos "nome" and chave "codigo" give "SELECT nome FROM empresa
// WHERE codigo = :1"; the parentheses keep an OR inside condicao from escaping the key test.
void setBuscaSql(db::Query& q, ProgramText tabela, ProgramText campos, ProgramText chave, ProgramText condicao) {
    q.SQL().Add("SELECT " + campos.str() + " FROM " + tabela.str() + " WHERE " + chave.str() + " = :1");
    if (!condicao.empty()) q.SQL().Add("AND (" + condicao.str() + ")");
}

// A key as text: numbers with a dot, dates in ISO form, so the server reads them whatever its settings.
std::string keyText(const db::Value& v) {
    // Dates and timestamps are sent in ISO form; every other value goes through db::ToText.
    if (std::holds_alternative<db::Date>(v)) return std::get<db::Date>(v).ToIso();
    if (std::holds_alternative<db::DateTime>(v)) return std::get<db::DateTime>(v).ToIso();
    return db::ToText(v);
}

// Trims spaces only, not tabs: "  seq_x  " becomes "seq_x", and an all-blank name becomes empty.
std::string trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

QString NomeEmpresa(double empresa) {
    // A code of 0 or less returns without touching the database; a code with no row gives an empty
    // name.
    if (empresa <= 0) return QStringLiteral("<Todas>");
    db::Query q(kDataBase);
    q.SQL().Add("SELECT razao_social AS nome FROM kavri_fis.empresa WHERE codigo_empresa = :empresa");
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.Open();
    return QString::fromStdString(upperAscii(q.IsEmpty() ? std::string() : q.FieldByName("NOME").AsString()));
}

// A missing row, a NULL column, bytes QImage cannot decode, or any std::exception all give
// nullptr.
std::unique_ptr<QImage> LogotipoEmpresa() {
    try {
        db::Query q(kDataBase);
        q.SQL().Add("SELECT logotipo FROM kavri_fis.empresa");
        q.SQL().Add(" WHERE codigo_empresa = pkg_kavri.get_empresa()");
        q.Open();
        if (q.IsEmpty() || q.FieldByName("LOGOTIPO").IsNull()) return nullptr;
        const db::Bytes bytes = q.FieldByName("LOGOTIPO").AsBytes();
        auto image = std::make_unique<QImage>();
        if (!image->loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString UsuarioBanco() {
    db::Query q(kDataBase);
    q.SQL().Add("SELECT session_user AS \"USER\"");
    q.Open();
    return QString::fromStdString(q.FieldByName("USER").AsString());
}

// The session role's oid, read as an integer.
int CodigoUsuarioBanco() {
    db::Query q(kDataBase);
    q.SQL().Add("SELECT oid::integer AS \"CODIGO_USER\" FROM pg_roles WHERE rolname = session_user");
    q.Open();
    return static_cast<int>(q.FieldByName("CODIGO_USER").AsInteger());
}

// The key is bound as text made by keyText; the result is the first column of the first row, or an
// empty db::Value when no row matches.
db::Value BuscaValor(ProgramText tabela, ProgramText campos, ProgramText chave, ProgramText condicao,
                     const db::Value& valor) {
    db::Query q(kDataBase);
    setBuscaSql(q, tabela, campos, chave, condicao);
    q.ParamByName("1").SetAsString(keyText(valor));
    q.Open();
    if (q.IsEmpty()) return {};
    return q.FieldAt(0).AsValue();
}

// Unlike BuscaValor, the key is bound with its own type; only the first row is read, and a NULL
// column becomes an empty string, so NULL and '' look alike.
std::optional<std::vector<CampoRegistro>> BuscaRegistro(ProgramText tabela, ProgramText campos, ProgramText chave,
                                                       ProgramText condicao, const db::Value& valor) {
    db::Query q(kDataBase);
    setBuscaSql(q, tabela, campos, chave, condicao);
    q.ParamByName("1").SetValue(valor);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    std::vector<CampoRegistro> campos_;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.FieldAt(i);
        campos_.push_back({f.FieldName(), f.DataType(), f.IsNull() ? std::string() : f.AsString()});
    }
    return campos_;
}

db::Value ValorConfiguracao(ProgramText coluna) {
    db::Query q(kDataBase);
    // The column name is pasted in; only the first row of the table is read.
    q.SQL().Add("SELECT " + coluna.str() + " FROM kavri.config_kavri");
    q.Open();
    if (q.IsEmpty()) return {};
    return q.FieldAt(0).AsValue();
}

int EmpresaAtual() {
    db::Query q(kDataBase);
    q.SQL().Add("SELECT pkg_kavri.get_empresa() AS empresa");
    q.Open();
    return static_cast<int>(q.FieldByName("EMPRESA").AsInteger());
}

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca) {
    return QString::fromStdString(db::ReplaceText(texto.toStdString(), procura.toStdString(), troca.toStdString()));
}

void SubstituiTextoSQL(db::Query& query, const QString& procura, const QString& troca) {
    db::ReplaceTextInLines(query.SQL(), procura.toStdString(), troca.toStdString());
}

void AlternaTrechosSQL(db::Query& query, const std::vector<std::string>& nomes, bool ativar) {
    db::SwitchPassages(query.SQL(), nomes, ativar);
}

// The name is trimmed and bound as a parameter to nextval; only db::DatabaseError is rewrapped, so
// other exceptions pass through unchanged.
double ProximoSequencial(ProgramText sequencia) {
    const std::string nome = trimBlanks(sequencia.view());
    try {
        db::Query q(kDataBase);
        q.SQL().Add("SELECT nextval(:sequencia) AS sequencial");
        q.ParamByName("sequencia").SetAsString(nome);
        q.Open();
        return q.FieldByName("SEQUENCIAL").AsFloat();
    } catch (const db::DatabaseError& e) {
        // The server's own text stays with the statement for the technical details.
        throw db::DatabaseError("Sequence " + nome + " não existe!", e.Message() + "\n" + e.Statement(), e.SqlState());
    }
}

QDateTime DataHoraServidor() {
    db::Query q(kDataBase);
    q.SQL().Add("SELECT kavri.sysdate() AS \"Data\"");
    q.Open();
    return ui::toQDateTime(q.FieldByName("Data").AsDateTime());
}

// A null, closed or empty query reports no change; only data fields count, minus those semMudanca
// excuses.
bool RegistroAlterado(const db::Query* query, const std::function<bool(const db::Field&)>& semMudanca) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    const db::DataSetState state = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        const db::Field& f = query->FieldAt(i);
        if (f.Kind() != db::FieldKind::Data || (semMudanca && semMudanca(f))) continue;
        // A modified blob counts in any state; in Edit a field counts when its new and old values
        // differ as text; in Insert any non-NULL field counts; in other states only blobs can
        // count.
        if (f.DataType() == db::FieldType::Blob && f.Modified()) return true;
        if (state == db::DataSetState::Edit && db::ToText(f.AsValue()) != db::ToText(f.OldValue())) return true;
        if (state == db::DataSetState::Insert && !f.IsNull()) return true;
    }
    return false;
}

// Removes every row stored under the key.
void LimpaClausulaIn(int chave) {
    db::Query q(kDataBase);
    q.SQL().Add("DELETE FROM kavri.clausula_in WHERE chave = :Chave");
    q.ParamByName("Chave").SetAsInteger(chave);
    q.ExecSQL();
}

// The value's type picks the target column before any query runs; the value always travels as a
// string parameter, with numbers through db::ToText, dates in ISO form and texts as they are.
void GravaClausulaIn(int chave, const db::Value& valor) {
    std::string coluna;
    std::string texto;
    if (std::holds_alternative<std::int64_t>(valor) || std::holds_alternative<double>(valor) ||
        std::holds_alternative<db::Money>(valor) || std::holds_alternative<db::Decimal>(valor)) {
        // This fragment closes the column list opened by the INSERT text below.
        coluna = "numero ) ";
        texto = db::ToText(valor);
    } else if (std::holds_alternative<db::Date>(valor) || std::holds_alternative<db::DateTime>(valor)) {
        coluna = "data )";
        texto = keyText(valor);
    } else if (std::holds_alternative<std::string>(valor)) {
        coluna = "caracter ) ";
        texto = std::get<std::string>(valor);
    } else {
        throw std::runtime_error("Tipo de dado inválido!");
    }
    db::Query q(kDataBase);
    q.SQL().Add("INSERT INTO kavri.clausula_in ( chave , ");
    q.SQL().Add(coluna);
    q.SQL().Add("VALUES ( :CHAVE , :DADOS )");
    q.ParamByName("CHAVE").SetAsInteger(chave);
    q.ParamByName("DADOS").SetAsString(texto);
    q.ExecSQL();
}

db::Query& AbreConsulta(std::unique_ptr<db::Query>& query, const std::string& sql) {
    // Assigning destroys the caller's previous query first; the new one is stored before Open, so
    // it stays in the variable even if Open throws.
    query = std::make_unique<db::Query>(std::string("data_base"));
    query->SQL().SetText(sql);
    query->Open();
    return *query;
}

int EntidadeAtiva(double idEntidade) {
    db::Query q(kDataBase);
    q.SQL().Add(" select ativa ");
    q.SQL().Add("   from kavri_ven.entidade ");
    q.SQL().Add("  where id_entidade = :id_entidade ");
    q.ParamByName("id_entidade").SetAsFloat(idEntidade);
    q.Open();
    // An entity with no row reads as 0.
    return q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName("ATIVA").AsInteger());
}

int VerificaLiberacaoVencimento(double empresa, double fornecedor, const QString& numeroTitulo,
                                const QString& usuarioLiberado, const QDateTime& vencimento) {
    db::Query q(kDataBase);
    // Returns the server function's integer verdict for the given company, supplier, title, user
    // and due date.
    q.SQL().Add("SELECT pkg_titulo_pagar.liberacaovencimentopagar(:codigo_empresa, :codigo_fornecedor, :numero_titulo,");
    q.SQL().Add("       :usuario_liberado, :data_vencimento) AS liberacao");
    q.SQL().Add("  FROM kavri.dual");
    q.ParamByName("codigo_empresa").SetAsFloat(empresa);
    q.ParamByName("codigo_fornecedor").SetAsFloat(fornecedor);
    q.ParamByName("numero_titulo").SetAsString(numeroTitulo.toStdString());
    q.ParamByName("usuario_liberado").SetAsString(usuarioLiberado.toStdString());
    q.ParamByName("data_vencimento").SetAsDateTime(ui::fromQDateTime(vencimento));
    q.Open();
    return static_cast<int>(q.FieldByName("LIBERACAO").AsInteger());
}

}  // namespace kavri

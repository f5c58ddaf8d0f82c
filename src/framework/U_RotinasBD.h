#pragma once
// Shared database routines. Each runs on a transient query on "Data_Base"
// and keeps no state between calls. Table, column and condition texts are
// the program's own (ProgramText); values always travel as parameters.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProgramText.h"
#include "db/Query.h"
#include "db/Value.h"

namespace kavri {

inline constexpr const char* kDataBase = "Data_Base";

// One column of a row read by BuscaRegistro: its name, type and value as text ("" for NULL).
struct CampoRegistro {
    std::string nome;
    db::FieldType tipo;
    std::string valor;
};

// Company name in capitals (letters a-z only), or "<Todas>" for a code of 0 or less.
QString NomeEmpresa(double empresa);
// The session company's logo, or none (also on any failure).
std::unique_ptr<QImage> LogotipoEmpresa();
QString UsuarioBanco();
int CodigoUsuarioBanco();

// First column of "SELECT campos FROM tabela WHERE chave = :1 [AND (condicao)]", or NULL.
db::Value BuscaValor(ProgramText tabela, ProgramText campos, ProgramText chave, ProgramText condicao,
                     const db::Value& valor);
// The whole row of the same select, or none.
std::optional<std::vector<CampoRegistro>> BuscaRegistro(ProgramText tabela, ProgramText campos, ProgramText chave,
                                                       ProgramText condicao, const db::Value& valor);
// A column of the host's one-row configuration table, or NULL when it is empty.
db::Value ValorConfiguracao(ProgramText coluna);
// The session's current company.
int EmpresaAtual();

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca);
// SubstituiTexto on each line of the query's SQL (closes the query).
void SubstituiTextoSQL(db::Query& query, const QString& procura, const QString& troca);
// Switches the named optional passages of the query's SQL on or off (closes the query).
void AlternaTrechosSQL(db::Query& query, const std::vector<std::string>& nomes, bool ativar);

// Next value of a host sequence; any failure reads "Sequence <name> não existe!".
double ProximoSequencial(ProgramText sequencia);
QDateTime DataHoraServidor();
// Whether the current record of an open query holds a change; a column for which `semMudanca` answers true
// is not counted.
bool RegistroAlterado(const db::Query* query, const std::function<bool(const db::Field&)>& semMudanca = {});

void LimpaClausulaIn(int chave);
// Numbers go to NUMERO, dates to DATA, texts to CARACTER; anything else: "Tipo de dado inválido!".
void GravaClausulaIn(int chave, const db::Value& valor);

// A new query on "data_base" with the text, opened; stored in the caller's variable.
db::Query& AbreConsulta(std::unique_ptr<db::Query>& query, const std::string& sql);
int EntidadeAtiva(double idEntidade);

template <class T>
T IIf(bool condicao, T seVerdadeiro, T seFalso) {
    return condicao ? seVerdadeiro : seFalso;
}

int VerificaLiberacaoVencimento(double empresa, double fornecedor, const QString& numeroTitulo,
                                const QString& usuarioLiberado, const QDateTime& vencimento);

}  // namespace kavri

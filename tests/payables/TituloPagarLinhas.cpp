#include "TituloPagarLinhas.h"

#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"

namespace kavri::test {

void GravaNumaTransacao(db::Query& q) {
    db::Database& db = *q.GetDatabase();
    db.StartTransaction();
    try {
        if (q.State() != db::DataSetState::Browse) q.Post();
        q.ApplyUpdates();
        db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Rollback();
        throw;
    }
    q.CommitUpdates();
}

void TituloPagarLinhas::writeBase() {
    execSql(conn_,
            "INSERT INTO kavri_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'REAL', 'R$', ',0.00');"
            "UPDATE kavri_fis.empresa SET codigo_indice = 1;"
            "INSERT INTO kavri.config_kavri (moeda_nacional) VALUES (1);"
            "INSERT INTO kavri_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
            " (1, 'DUP', 'DUPLICATA'), (2, 'TIT', 'TÍTULO'), (3, 'NF', 'NOTA FISCAL')");
    for (int especie : {1, 2, 3}) userSpecies(especie);
}

void TituloPagarLinhas::userSpecies(int especie, bool permitida) {
    const std::string e = std::to_string(especie);
    execSql(conn_, permitida ? "INSERT INTO kavri_fin.especie_titulo_usuario (id_especie_titulo, usuario)"
                               " VALUES (" + e + ", upper(session_user)) ON CONFLICT DO NOTHING"
                             : "DELETE FROM kavri_fin.especie_titulo_usuario WHERE id_especie_titulo = " + e);
}

void TituloPagarLinhas::title(const TituloRow& r) {
    execSql(conn_,
            "INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
            " codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao,"
            " data_vencimento_original, data_vencimento, data_baixa, valor, codigo_indice, usuario_criacao,"
            " situacao_aprovacao) VALUES (" +
                std::to_string(r.chave) + ", " + std::to_string(r.empresa) + ", " + std::to_string(r.local) + ", " +
                std::to_string(r.fornecedor) + ", '" + r.numero + "', " + std::to_string(r.especie) + ", '" +
                r.origem + "', " + r.emissao + ", " + r.vencimento + ", " + r.vencimento + ", " +
                r.baixa.value_or("NULL") + ", " + r.valor + ", " + std::to_string(r.indice) + ", " +
                r.usuarioCriacao + ", '" + r.situacaoAprovacao + "')");
}

void TituloPagarLinhas::approval(long long chave, char tipo) {
    execSql(conn_, "INSERT INTO kavri_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES (" +
                       std::to_string(chave) + ", '" + std::string(1, tipo) + "', session_user, now())");
}

void TituloPagarLinhas::parameters(int empresa, std::optional<int> local, std::optional<int> dias,
                                   std::optional<int> altera) {
    auto n = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("NULL"); };
    execSql(conn_, "INSERT INTO kavri_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar,"
                   " dias_vencimento_futuro_pagar, altera_titulo_pagar) VALUES (" +
                       std::to_string(empresa) + ", " + n(local) + ", " + n(dias) + ", " + n(altera) + ")");
}

void TituloPagarLinhas::config(const std::string& column, const std::string& sqlValue) {
    execSql(conn_, "UPDATE kavri.config_kavri SET " + column + " = " + sqlValue);
}

}  // namespace kavri::test

#include "HostRows.h"

#include "TestDb.h"

namespace kavri::test {
namespace {

std::optional<std::string> number(const std::optional<int>& n) {
    return n ? std::optional<std::string>(std::to_string(*n)) : std::nullopt;
}

std::optional<std::string> text(const std::string& s) { return s.empty() ? std::nullopt : std::optional(s); }

}  // namespace

void HostRows::writeBase() {
    company(1, "Comércio Exemplo Ltda", "11.222.333/0001-81");
    company(2, "Exemplo Filial Norte Ltda", "11.222.333/0002-62");
    company(3, "Outra Empresa S.A.", "55.666.777/0001-10");
    userCompanies({1, 2});
    employee(EmployeeRights{});
    supplier(101, "Papelaria Central S.A.", "44.555.666/0001-43");
    supplier(102, "Papelaria Central Filial", "44.555.666/0002-24");
    supplier(103, "Papelaria Representações", "99.888.777/0001-00", "44.555.666/0001-43");
    supplier(104, "Transportes Rápidos Ltda", "77.888.999/0001-04");
    bank({1, "BANCO DO BRASIL S.A.", "PAGFOR BB", "CNAB 240"});
    bank({33, "BANCO SANTANDER S.A.", "PAGFOR SANTANDER", "CNAB 240"});
    bank({237, "BANCO BRADESCO S.A.", "PAGFOR BRADESCO", "CNAB 240"});
    bank({341, "BANCO ITAU S.A.", "SISPAG ITAU", "CNAB 240"});
    bank({104, "CAIXA ECONOMICA FEDERAL", std::nullopt, std::nullopt});
    account(1, 1, 237, "BRADESCO MOVIMENTO", "12345-6");
    execSql(conn_, "UPDATE kavri_fin.banco SET sequencial_conta_corrente = 1 WHERE codigo_banco = 237");
    execSql(conn_, "INSERT INTO kavri_fin.tipo_codbar (id_tipo_codbar, descricao) VALUES (1, 'BOLETO BANCÁRIO')");
    for (int banco : {237, 33, 341}) slipLayout(banco);
}

void HostRows::clear() {
    execSql(conn_,
            "DELETE FROM kavri_fin.config_boleto; DELETE FROM kavri_fin.tipo_codbar;"
            "UPDATE kavri_fin.banco SET sequencial_conta_corrente = NULL;"
            "DELETE FROM kavri_fin.conta_corrente; DELETE FROM kavri_fin.agencia; DELETE FROM kavri_fin.banco;"
            "DELETE FROM kavri_fin.conta_corrente_entidade; DELETE FROM kavri_mat.fornecedor;"
            "DELETE FROM kavri_ven.entidade; DELETE FROM kavri_rh.funcionario;"
            "DELETE FROM kavri.usuario_empresa; DELETE FROM kavri_fis.empresa");
    rights({});
}

void HostRows::company(int codigo, const std::string& razaoSocial, const std::string& cgc) {
    execSql(conn_, "INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, cgc) VALUES ($1, $2, $3)",
            {std::to_string(codigo), razaoSocial, text(cgc)});
}

void HostRows::userCompanies(const std::vector<int>& empresas) {
    execSql(conn_, "DELETE FROM kavri.usuario_empresa WHERE upper(usuario) = upper(session_user)");
    for (int empresa : empresas)
        execSql(conn_, "INSERT INTO kavri.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, $1)",
                {std::to_string(empresa)});
}

void HostRows::rights(const ProgramRights& rights) {
    const auto flag = [](bool denied) { return std::string(denied ? "1" : ""); };
    execSql(conn_,
            "SELECT set_config('kavri.no_insert', $1, false), set_config('kavri.no_update', $2, false),"
            " set_config('kavri.no_delete', $3, false)",
            {flag(rights.noInsert), flag(rights.noUpdate), flag(rights.noDelete)});
}

void HostRows::employee(const std::optional<EmployeeRights>& rights) {
    execSql(conn_, "DELETE FROM kavri_rh.funcionario WHERE upper(username) = upper(session_user)");
    if (!rights) return;
    execSql(conn_,
            "INSERT INTO kavri_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar,"
            " alterar_distribuicao, permite_excluir_distrib_fin, permite_excluir_ocorrencia)"
            " SELECT coalesce(max(codigo_funcionario), 0) + 1, 'USUÁRIO ' || upper(session_user), session_user,"
            " $1, $2, $3, $4 FROM kavri_rh.funcionario",
            {number(rights->visualizarTituloPagar), number(rights->alterarDistribuicao),
             number(rights->permiteExcluirDistribFin), number(rights->permiteExcluirOcorrencia)});
}

void HostRows::supplier(int codigo, const std::string& razaoSocial, const std::string& cgc,
                        const std::optional<std::string>& cgcMatriz) {
    const std::string c = std::to_string(codigo);
    execSql(conn_, "INSERT INTO kavri_ven.entidade (id_entidade, nome) VALUES ($1, $2)", {c, razaoSocial});
    execSql(conn_,
            "INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, id_entidade)"
            " VALUES ($1, $2, $3, $4, $1)",
            {c, razaoSocial, text(cgc), cgcMatriz});
}

void HostRows::bank(const BankRow& row) {
    execSql(conn_,
            "INSERT INTO kavri_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor)"
            " VALUES ($1, $2, $3, $4)",
            {std::to_string(row.codigo), row.nome, row.remessaPagamentoEletronico, row.leiautePagfor});
}

void HostRows::account(int sequencialConta, int sequencialAgencia, int banco, const std::string& nome,
                       const std::string& numeroConta) {
    execSql(conn_,
            "INSERT INTO kavri_fin.agencia (sequencial_agencia, codigo_banco) VALUES ($1, $2)"
            " ON CONFLICT (sequencial_agencia) DO NOTHING",
            {std::to_string(sequencialAgencia), std::to_string(banco)});
    execSql(conn_,
            "INSERT INTO kavri_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, nome, numero_conta)"
            " VALUES ($1, $2, $3, $4)",
            {std::to_string(sequencialConta), std::to_string(sequencialAgencia), nome, numeroConta});
}

void HostRows::entityAccount(const EntityAccountRow& row) {
    execSql(conn_,
            "INSERT INTO kavri_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
            " id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, ativa)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
            {std::to_string(row.id), std::to_string(row.entidade), number(row.favorecido), std::to_string(row.banco),
             text(row.agencia), text(row.digitoAgencia), text(row.conta), text(row.digitoConta),
             row.ativa ? "1" : "0"});
}

void HostRows::slipLayout(int banco) {
    execSql(conn_,
            "INSERT INTO kavri_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao,"
            " tamanho, descricao, tipo, id_tipo_codbar) SELECT nextval('kavri_fin.sq_config_boleto'), o, $1, n, p, t,"
            " d, 0, 1 FROM (VALUES (1, 'DIGITO_CODIGO_BARRA', 5, 1, 'DIGITO'), (2, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'),"
            " (3, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'), (4, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE')) v(o, n, p, t, d)",
            {std::to_string(banco)});
}

}  // namespace kavri::test

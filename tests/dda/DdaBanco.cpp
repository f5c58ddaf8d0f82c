#include "DdaBanco.h"

#include <unistd.h>

#include <fstream>

namespace kavri::test::dda {

void LimpaBanco(PGconn* conn) {
    execSql(conn,
            "DELETE FROM kavri_fin.historico_ocorrencia; DELETE FROM pkg_importacao_dda_item.chamada;"
            "DELETE FROM kavri_fin.importacao_dda_item; DELETE FROM kavri_fin.importacao_dda;"
            "DELETE FROM kavri_fin.item_pagamento_eletronico; DELETE FROM kavri_fin.pagamento_eletronico;"
            "DELETE FROM kavri_fin.titulo_pagar_modalidade; DELETE FROM kavri_fin.historico_ocorrencia;"
            "DELETE FROM kavri_fin.ocorrencia_pagar; DELETE FROM kavri_fin.titulo_pagar;"
            "DELETE FROM kavri_mat.nota_entrada; DELETE FROM kavri_fis.modelo_documento_efd;"
            "DELETE FROM kavri_mat.fornecedor; DELETE FROM kavri_fin.config_boleto; DELETE FROM kavri_fin.tipo_codbar;"
            "DELETE FROM kavri_fin.parametro_dda_usuario; DELETE FROM kavri_fin.parametro_eletronico_dda;"
            "DELETE FROM kavri.usuario_empresa; DELETE FROM kavri_fis.empresa; DELETE FROM kavri_fin.especie_titulo;"
            "DELETE FROM kavri_ven.entidade; DELETE FROM kavri_fin.indice; DELETE FROM kavri.config_kavri");
}

void PreparaBanco(PGconn* conn) {
    LimpaBanco(conn);
    execSql(conn,
            "INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, cgc) VALUES"
            " (1, 'Comércio Exemplo Ltda', '11.222.333/0001-81'),"
            " (2, 'Exemplo Filial Norte Ltda', '11.222.333/0002-62'),"
            " (3, 'Outra Empresa S.A.', '55.666.777/0001-10');"
            "INSERT INTO kavri.usuario_empresa VALUES (session_user, 1), (session_user, 2);"
            "INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES"
            " (101, 'Papelaria Central S.A.', '44.555.666/0001-43', NULL),"
            " (102, 'Papelaria Central Filial', '44.555.666/0002-24', NULL),"
            " (103, 'Papelaria Representações', '99.888.777/0001-00', '44.555.666/0001-43'),"
            " (104, 'Transportes Rápidos Ltda', '77.888.999/0001-04', NULL);"
            "INSERT INTO kavri_fin.tipo_codbar VALUES (1, 'BOLETO BANCÁRIO');");
    for (int banco : {237, 33, 341}) GravaLeiauteBoleto(conn, banco);
}

void GravaLeiauteBoleto(PGconn* conn, int banco) {
    const std::string b = std::to_string(banco);
    execSql(conn,
            "INSERT INTO kavri_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao,"
            " tamanho, descricao, tipo, id_tipo_codbar) SELECT nextval('kavri_fin.sq_config_boleto'), o, " + b +
                ", n, p, t, d, 0, 1 FROM (VALUES (1, 'DIGITO_CODIGO_BARRA', 5, 1, 'DIGITO'),"
                " (2, 'FATOR_VENCIMENTO', 6, 4, 'FATOR'), (3, 'VALOR_DOCUMENTO', 10, 10, 'VALOR'),"
                " (4, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE')) v(o, n, p, t, d)");
}

PastaArquivos::PastaArquivos()
    : pasta_(std::filesystem::temp_directory_path() / ("kavri_dda_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(pasta_);
}

PastaArquivos::~PastaArquivos() {
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
}

std::string PastaArquivos::Grava(const std::string& nome, const std::string& bytes) {
    const auto caminho = pasta_ / nome;
    std::ofstream(caminho, std::ios::binary) << bytes;
    return caminho.string();
}

}  // namespace kavri::test::dda

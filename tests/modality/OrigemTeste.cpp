#include "OrigemTeste.h"

#include "framework/U_RotinasBD.h"
#include "payables/TituloModalidadeConsulta.h"

namespace kavri::test {
namespace {

constexpr const char* kSqlTitulo = R"(select t.sequencial_titulo_pagar, t.codigo_fornecedor, f.razao_social as razao_social_fornecedor,
       f.tipo_pessoa as tipo_pessoa_fornecedor, f.cgc as cgc_fornecedor, t.codigo_favorecido,
       fav.cgc as cgc_favorecido, fav.razao_social as razao_favorecido, t.codigo_empresa_local, t.data_emissao,
       t.observacao_pagfor, cast(null as varchar(5)) as finalidade_doc,
       fav.codigo_banco as codigo_banco_favorecido_cce, cast(fav.codigo_agencia as varchar) as agencia_favorecido_cce,
       cast(fav.conta_corrente_fornecedor as varchar) as conta_favorecido_cce, fav.digito_agencia as digito_agencia_cce,
       fav.digito_conta_corrente as digito_conta_favorecido_cce
  from kavri_fin.titulo_pagar t
  join kavri_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
  left join kavri_mat.fornecedor fav on fav.codigo_fornecedor = t.codigo_favorecido
 where t.sequencial_titulo_pagar = :sequencial)";

}  // namespace

OrigemTeste::OrigemTeste(double sequencialTitulo) {
    titulo_.Name = "Q_TituloPagar";
    titulo_.SQL().SetText(kSqlTitulo);
    // Cached, as the title list's query: the window writes two of its columns.
    titulo_.SetCachedUpdates(true);

    MontaTituloModalidade(modalidade_, upd_);
    // A new row's defaults, as the title-detail window gives them.
    modalidade_.AfterInsert = [this](db::Query& q) {
        q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(ProximoSequencial("kavri_fin.sq_titulo_pagar_modalidade"));
        q.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(titulo_.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
        q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
        q.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
        q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
    };
    AbreTitulo(sequencialTitulo);
}

void OrigemTeste::AbreTitulo(double sequencialTitulo) {
    titulo_.Close();
    titulo_.ParamByName("sequencial").SetAsFloat(sequencialTitulo);
    titulo_.Open();
    modalidade_.Close();
    modalidade_.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(sequencialTitulo);
    modalidade_.Open();
}

void OrigemTeste::VaiPara(double idModalidade) {
    modalidade_.Locate("ID_TITULO_PAGAR_MODALIDADE", {db::Value(idModalidade)});
}

}  // namespace kavri::test

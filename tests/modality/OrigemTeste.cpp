#include "OrigemTeste.h"

#include "framework/U_RotinasBD.h"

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

constexpr const char* kSqlModalidade = R"(select m.id_titulo_pagar_modalidade, m.sequencial_titulo_pagar,
       coalesce(m.codigo_banco_fornecedor, f.codigo_banco, c.codigo_banco) as codigo_banco_fornecedor,
       coalesce(m.codigo_agencia_fornecedor, cast(f.codigo_agencia as varchar), c.agencia) as codigo_agencia_fornecedor,
       coalesce(m.digito_agencia_fornecedor, f.digito_agencia, c.digito_agencia) as digito_agencia_fornecedor,
       coalesce(m.conta_corrente_fornecedor, cast(f.conta_corrente_fornecedor as varchar), c.conta) as conta_corrente_fornecedor,
       coalesce(m.digito_conta_fornecedor, f.digito_conta_corrente, c.digito_conta) as digito_conta_fornecedor,
       coalesce(m.tipo_pessoa_favorecido, f.tipo_pessoa) as tipo_pessoa_favorecido,
       coalesce(m.tipo_chave, f.tipo_chave) as tipo_chave, coalesce(m.chave_pix, f.chave_pix) as chave_pix,
       bc.nome as banco_credito, bm.nome as banco_modalidade, bm.leiaute_pagfor,
       m.valor, m.modalidade_pagamento, m.descricao_modalidade, m.razao_social_favorecido, m.cnpj_cpf_favorecido,
       m.tipo_conta, m.tipo_documento, m.campo_livre, m.hora_consulta_saldo, m.codigo_compensacao, m.codigo_filial,
       m.comp_tipo_servico, m.finalidade_ted, m.finalidade_doc, m.codigo_banco_modalidade, m.id_tipo_codbar,
       m.moeda, m.digito_codigo_barra, m.reconhecimento_divida, m.codigo_motivo_alegacao, m.pix_qrcode,
       m.razao_social_pagador, m.cnpj_cpf_pagador, m.codigo_indice,
       m.codigo_banco, m.carteira, m.nosso_numero, m.fator_vencimento, m.valor_documento, m.codigo_barra_boleto,
       m.linha_digitavel_boleto, m.data_vencimento_boleto, m.data_pagamento_boleto, m.pagamento_fgts,
       m.tipo_contribuinte, m.codigo_receita_tributo, m.id_parametro_pagamento_inss,
       m.tipo_pessoa_pagador, m.razao_social_sacador, m.tipo_pessoa_sacador, m.cnpj_cpf_sacador, m.id_contribuinte,
       m.valor_receita_bruta_acumulada, m.valor_outras_entidades, m.numero_parcela_notificacao, m.exercicio,
       m.numero_referencia_tributo, m.id_fgts, m.codigo_divida_ativa, m.inscricao_estadual, m.valor_honorario,
       m.numero_lacre_conect_social, m.digito_lacre_conect_social, m.indicativo_forma_pagamento, m.nome_contribuinte,
       substr(m.linha_digitavel_boleto, 1, 12) as linha_digitavel_bloco1,
       substr(m.linha_digitavel_boleto, 13, 12) as linha_digitavel_bloco2,
       substr(m.linha_digitavel_boleto, 25, 12) as linha_digitavel_bloco3,
       substr(m.linha_digitavel_boleto, 37, 12) as linha_digitavel_bloco4,
       inss.codigo as codigo_parametro_pag_inss, substr(inss.descricao, 1, 250) as descricao_parametro_pag_inss
  from kavri_fin.titulo_pagar_modalidade m
  join kavri_fin.titulo_pagar t on t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
  join kavri_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
  left join lateral (select cc.codigo_banco, cc.agencia, cc.digito_agencia, cc.conta, cc.digito_conta
                       from kavri_fin.conta_corrente_entidade cc
                      where cc.id_entidade = f.id_entidade and cc.ativa = 1
                      order by cc.id_conta_corrente_entidade
                      limit 1) c on true
  left join kavri_fin.banco bc on bc.codigo_banco = coalesce(m.codigo_banco_fornecedor, f.codigo_banco, c.codigo_banco)
  left join kavri_fin.banco bm on bm.codigo_banco = m.codigo_banco_modalidade
  left join kavri_rh.parametro_pagamento_inss inss on inss.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
 where m.sequencial_titulo_pagar = :sequencial
 order by m.id_titulo_pagar_modalidade)";

// Every stored column the window writes.
constexpr const char* kColunas[] = {
    "sequencial_titulo_pagar", "codigo_banco_fornecedor", "codigo_agencia_fornecedor", "digito_agencia_fornecedor",
    "conta_corrente_fornecedor", "digito_conta_fornecedor", "tipo_pessoa_favorecido", "tipo_chave", "chave_pix",
    "valor", "modalidade_pagamento", "descricao_modalidade", "razao_social_favorecido", "cnpj_cpf_favorecido",
    "tipo_conta", "tipo_documento", "campo_livre", "hora_consulta_saldo", "codigo_compensacao", "codigo_filial",
    "comp_tipo_servico", "finalidade_ted", "finalidade_doc", "codigo_banco_modalidade", "id_tipo_codbar", "moeda",
    "digito_codigo_barra", "reconhecimento_divida", "codigo_motivo_alegacao", "pix_qrcode", "razao_social_pagador",
    "cnpj_cpf_pagador", "codigo_indice",
    "codigo_banco", "carteira", "nosso_numero", "fator_vencimento", "valor_documento", "codigo_barra_boleto",
    "linha_digitavel_boleto", "data_vencimento_boleto", "data_pagamento_boleto", "pagamento_fgts",
    "tipo_contribuinte", "codigo_receita_tributo", "id_parametro_pagamento_inss",
    "tipo_pessoa_pagador", "razao_social_sacador", "tipo_pessoa_sacador", "cnpj_cpf_sacador", "id_contribuinte",
    "valor_receita_bruta_acumulada", "valor_outras_entidades", "numero_parcela_notificacao", "exercicio",
    "numero_referencia_tributo", "id_fgts", "codigo_divida_ativa", "inscricao_estadual", "valor_honorario",
    "numero_lacre_conect_social", "digito_lacre_conect_social", "indicativo_forma_pagamento", "nome_contribuinte"};

}  // namespace

OrigemTeste::OrigemTeste(double sequencialTitulo) {
    titulo_.Name = "Q_TituloPagar";
    titulo_.SQL().SetText(kSqlTitulo);
    // Cached, as the title list's query: the window writes two of its columns.
    titulo_.SetCachedUpdates(true);

    std::string modifica = "update kavri_fin.titulo_pagar_modalidade set ";
    std::string insere = "insert into kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade";
    std::string valores = ") values (:id_titulo_pagar_modalidade";
    bool primeiro = true;
    for (const char* c : kColunas) {
        modifica += std::string(primeiro ? "" : ", ") + c + " = :" + c;
        insere += std::string(", ") + c;
        valores += std::string(", :") + c;
        primeiro = false;
    }
    upd_.ModifySQL().SetText(modifica + " where id_titulo_pagar_modalidade = :OLD_id_titulo_pagar_modalidade");
    upd_.InsertSQL().SetText(insere + valores + ")");
    upd_.DeleteSQL().SetText(
        "delete from kavri_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = :OLD_id_titulo_pagar_modalidade");
    modalidade_.Name = "Q_Titulo_Modalidade";
    modalidade_.SQL().SetText(kSqlModalidade);
    modalidade_.SetCachedUpdates(true);
    modalidade_.SetUpdateObject(&upd_);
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
    for (db::Query* q : {&titulo_, &modalidade_}) {
        q->Close();
        q->ParamByName("sequencial").SetAsFloat(sequencialTitulo);
        q->Open();
    }
}

void OrigemTeste::VaiPara(double idModalidade) {
    modalidade_.Locate("ID_TITULO_PAGAR_MODALIDADE", {db::Value(idModalidade)});
}

}  // namespace kavri::test

/*
 * Configures a caller's query and update object over the payment-modality rows of one payable
 * title. The select completes each row's payee account, person type and PIX key from the supplier
 * and from the first active account (lowest id) of the supplier's entity, and adds bank names, the
 * INSS parameter and the title's totals; the insert, update and delete statements write the table.
 * The exported kSqlTotalModalidade repeats on every row of a title the sum of rows without a
 * rejected item and the sum of rows with a settlement: rows of 100 (rejected) and 50 (settled)
 * give 50 and 50 on both rows, and a title without rows gives no row.
 */
#include "TituloModalidadeConsulta.h"

namespace kavri {
namespace {

// The payee account falls back column by column: the row's, the supplier's, the entity's first active account.
// A row with a rejected item counts as rejected, else as paid when an item is paid.
constexpr const char* kSqlTituloModalidade = R"(/*PRG #4044*/
SELECT m.id_titulo_pagar_modalidade,
       coalesce(m.codigo_banco_fornecedor, f.codigo_banco, c.codigo_banco) AS codigo_banco_fornecedor,
       coalesce(m.codigo_agencia_fornecedor, CAST(f.codigo_agencia AS varchar), c.agencia) AS codigo_agencia_fornecedor,
       coalesce(m.digito_agencia_fornecedor, f.digito_agencia, c.digito_agencia) AS digito_agencia_fornecedor,
       coalesce(m.conta_corrente_fornecedor, CAST(f.conta_corrente_fornecedor AS varchar), c.conta)
           AS conta_corrente_fornecedor,
       coalesce(m.digito_conta_fornecedor, f.digito_conta_corrente, c.digito_conta) AS digito_conta_fornecedor,
       coalesce(m.tipo_pessoa_favorecido, f.tipo_pessoa) AS tipo_pessoa_favorecido,
       coalesce(m.tipo_chave, f.tipo_chave) AS tipo_chave, coalesce(m.chave_pix, f.chave_pix) AS chave_pix,
       bc.nome AS banco_credito, bm.nome AS banco_modalidade, bm.leiaute_pagfor,
       inss.codigo AS codigo_parametro_pag_inss, substr(inss.descricao, 1, 250) AS descricao_parametro_pag_inss,
       tot.valor_total_liquidado, tot.valor_total_rejeitado, tot.valor_total_lancado,
       substr(m.linha_digitavel_boleto, 1, 12) AS linha_digitavel_bloco1,
       substr(m.linha_digitavel_boleto, 13, 12) AS linha_digitavel_bloco2,
       substr(m.linha_digitavel_boleto, 25, 12) AS linha_digitavel_bloco3,
       substr(m.linha_digitavel_boleto, 37, 12) AS linha_digitavel_bloco4,
       m.sequencial_titulo_pagar, m.valor, m.modalidade_pagamento, m.descricao_modalidade,
       m.razao_social_favorecido, m.cnpj_cpf_favorecido, m.tipo_conta, m.tipo_documento, m.campo_livre,
       m.instrucao, m.carteira, m.hora_consulta_saldo, m.codigo_compensacao, m.codigo_filial,
       m.indicativo_forma_pagamento, m.comp_tipo_servico, m.finalidade_ted, m.finalidade_doc,
       m.codigo_banco_modalidade, m.codigo_banco, m.codigo_barra_boleto, m.linha_digitavel_boleto,
       m.digito_codigo_barra, m.fator_vencimento, m.valor_documento, m.nosso_numero, m.moeda,
       m.id_tipo_codbar, m.data_vencimento_boleto, m.data_pagamento_boleto, m.razao_social_pagador,
       m.tipo_pessoa_pagador, m.cnpj_cpf_pagador, m.razao_social_sacador, m.tipo_pessoa_sacador,
       m.cnpj_cpf_sacador, m.codigo_empresa_local, m.id_parametro_pagamento_inss, m.tipo_contribuinte,
       m.id_contribuinte, m.nome_contribuinte, m.codigo_receita_tributo, m.numero_referencia_tributo,
       m.codigo_divida_ativa, m.inscricao_estadual, m.numero_parcela_notificacao, m.exercicio, m.renavam,
       m.novo_renavam, m.unidade_federativa, m.codigo_municipio, m.placa, m.valor_receita_bruta_acumulada,
       m.valor_honorario, m.valor_outras_entidades, m.pagamento_fgts, m.id_fgts,
       m.numero_lacre_conect_social, m.digito_lacre_conect_social, m.codigo_rastreamento,
       m.reconhecimento_divida, m.codigo_motivo_alegacao, m.codigo_indice, m.pix_qrcode
  FROM kavri_fin.titulo_pagar_modalidade m
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN LATERAL (SELECT cc.codigo_banco, cc.agencia, cc.digito_agencia, cc.conta, cc.digito_conta
                       FROM kavri_fin.conta_corrente_entidade cc
                      WHERE cc.id_entidade = f.id_entidade AND cc.ativa = 1
                      ORDER BY cc.id_conta_corrente_entidade
                      LIMIT 1) c ON true
  LEFT JOIN kavri_fin.banco bc ON bc.codigo_banco = coalesce(m.codigo_banco_fornecedor, f.codigo_banco, c.codigo_banco)
  LEFT JOIN kavri_fin.banco bm ON bm.codigo_banco = m.codigo_banco_modalidade
  LEFT JOIN kavri_rh.parametro_pagamento_inss inss ON inss.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
 CROSS JOIN LATERAL (
       SELECT coalesce(sum(CASE WHEN r.retorno = 'O' THEN x.valor END), 0) AS valor_total_liquidado,
              coalesce(sum(CASE WHEN r.retorno = 'R' THEN x.valor END), 0) AS valor_total_rejeitado,
              coalesce(sum(x.valor), 0) AS valor_total_lancado
         FROM kavri_fin.titulo_pagar_modalidade x
         LEFT JOIN LATERAL (SELECT i.retorno FROM kavri_fin.item_pagamento_eletronico i
                             WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade
                             ORDER BY CASE i.retorno WHEN 'R' THEN 0 WHEN 'O' THEN 1 ELSE 2 END
                             LIMIT 1) r ON true
        WHERE x.sequencial_titulo_pagar = m.sequencial_titulo_pagar) tot
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY m.id_titulo_pagar_modalidade)";

// Lists the same written columns as the update plus id_titulo_pagar_modalidade. The id is bound
// from the row like any other column, so a new row needs its id before it is stored.
constexpr const char* kSqlInsereModalidade = R"(/*PRG #4044*/
INSERT INTO kavri_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
    tipo_conta, tipo_documento, campo_livre, instrucao, carteira, hora_consulta_saldo, codigo_compensacao,
    codigo_filial, indicativo_forma_pagamento, comp_tipo_servico, finalidade_ted, finalidade_doc,
    codigo_banco_modalidade, codigo_banco, codigo_barra_boleto, linha_digitavel_boleto, digito_codigo_barra,
    fator_vencimento, valor_documento, nosso_numero, moeda, id_tipo_codbar, data_vencimento_boleto,
    data_pagamento_boleto, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador,
    tipo_pessoa_sacador, cnpj_cpf_sacador, codigo_empresa_local, id_parametro_pagamento_inss,
    tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo,
    codigo_divida_ativa, inscricao_estadual, numero_parcela_notificacao, exercicio, renavam, novo_renavam,
    unidade_federativa, codigo_municipio, placa, valor_receita_bruta_acumulada, valor_honorario,
    valor_outras_entidades, pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social,
    codigo_rastreamento, reconhecimento_divida, codigo_motivo_alegacao, codigo_indice, tipo_chave, chave_pix,
    pix_qrcode)
VALUES (
    :ID_TITULO_PAGAR_MODALIDADE, :SEQUENCIAL_TITULO_PAGAR, :VALOR, :MODALIDADE_PAGAMENTO,
    :DESCRICAO_MODALIDADE, :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO,
    :CODIGO_BANCO_FORNECEDOR, :CODIGO_AGENCIA_FORNECEDOR, :DIGITO_AGENCIA_FORNECEDOR,
    :CONTA_CORRENTE_FORNECEDOR, :DIGITO_CONTA_FORNECEDOR, :TIPO_CONTA, :TIPO_DOCUMENTO, :CAMPO_LIVRE,
    :INSTRUCAO, :CARTEIRA, :HORA_CONSULTA_SALDO, :CODIGO_COMPENSACAO, :CODIGO_FILIAL,
    :INDICATIVO_FORMA_PAGAMENTO, :COMP_TIPO_SERVICO, :FINALIDADE_TED, :FINALIDADE_DOC,
    :CODIGO_BANCO_MODALIDADE, :CODIGO_BANCO, :CODIGO_BARRA_BOLETO, :LINHA_DIGITAVEL_BOLETO,
    :DIGITO_CODIGO_BARRA, :FATOR_VENCIMENTO, :VALOR_DOCUMENTO, :NOSSO_NUMERO, :MOEDA, :ID_TIPO_CODBAR,
    :DATA_VENCIMENTO_BOLETO, :DATA_PAGAMENTO_BOLETO, :RAZAO_SOCIAL_PAGADOR, :TIPO_PESSOA_PAGADOR,
    :CNPJ_CPF_PAGADOR, :RAZAO_SOCIAL_SACADOR, :TIPO_PESSOA_SACADOR, :CNPJ_CPF_SACADOR, :CODIGO_EMPRESA_LOCAL,
    :ID_PARAMETRO_PAGAMENTO_INSS, :TIPO_CONTRIBUINTE, :ID_CONTRIBUINTE, :NOME_CONTRIBUINTE,
    :CODIGO_RECEITA_TRIBUTO, :NUMERO_REFERENCIA_TRIBUTO, :CODIGO_DIVIDA_ATIVA, :INSCRICAO_ESTADUAL,
    :NUMERO_PARCELA_NOTIFICACAO, :EXERCICIO, :RENAVAM, :NOVO_RENAVAM, :UNIDADE_FEDERATIVA, :CODIGO_MUNICIPIO,
    :PLACA, :VALOR_RECEITA_BRUTA_ACUMULADA, :VALOR_HONORARIO, :VALOR_OUTRAS_ENTIDADES, :PAGAMENTO_FGTS,
    :ID_FGTS, :NUMERO_LACRE_CONECT_SOCIAL, :DIGITO_LACRE_CONECT_SOCIAL, :CODIGO_RASTREAMENTO,
    :RECONHECIMENTO_DIVIDA, :CODIGO_MOTIVO_ALEGACAO, :CODIGO_INDICE, :TIPO_CHAVE, :CHAVE_PIX, :PIX_QRCODE))";

// Like the insert, it writes the payee account, person type and PIX key as the row shows them: the supplier's
// where the row had none of its own.
constexpr const char* kSqlAlteraModalidade = R"(/*PRG #4044*/
UPDATE kavri_fin.titulo_pagar_modalidade
   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, valor = :VALOR,
       modalidade_pagamento = :MODALIDADE_PAGAMENTO, descricao_modalidade = :DESCRICAO_MODALIDADE,
       razao_social_favorecido = :RAZAO_SOCIAL_FAVORECIDO, tipo_pessoa_favorecido = :TIPO_PESSOA_FAVORECIDO,
       cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO, codigo_banco_fornecedor = :CODIGO_BANCO_FORNECEDOR,
       codigo_agencia_fornecedor = :CODIGO_AGENCIA_FORNECEDOR,
       digito_agencia_fornecedor = :DIGITO_AGENCIA_FORNECEDOR,
       conta_corrente_fornecedor = :CONTA_CORRENTE_FORNECEDOR,
       digito_conta_fornecedor = :DIGITO_CONTA_FORNECEDOR, tipo_conta = :TIPO_CONTA,
       tipo_documento = :TIPO_DOCUMENTO, campo_livre = :CAMPO_LIVRE, instrucao = :INSTRUCAO,
       carteira = :CARTEIRA, hora_consulta_saldo = :HORA_CONSULTA_SALDO,
       codigo_compensacao = :CODIGO_COMPENSACAO, codigo_filial = :CODIGO_FILIAL,
       indicativo_forma_pagamento = :INDICATIVO_FORMA_PAGAMENTO, comp_tipo_servico = :COMP_TIPO_SERVICO,
       finalidade_ted = :FINALIDADE_TED, finalidade_doc = :FINALIDADE_DOC,
       codigo_banco_modalidade = :CODIGO_BANCO_MODALIDADE, codigo_banco = :CODIGO_BANCO,
       codigo_barra_boleto = :CODIGO_BARRA_BOLETO, linha_digitavel_boleto = :LINHA_DIGITAVEL_BOLETO,
       digito_codigo_barra = :DIGITO_CODIGO_BARRA, fator_vencimento = :FATOR_VENCIMENTO,
       valor_documento = :VALOR_DOCUMENTO, nosso_numero = :NOSSO_NUMERO, moeda = :MOEDA,
       id_tipo_codbar = :ID_TIPO_CODBAR, data_vencimento_boleto = :DATA_VENCIMENTO_BOLETO,
       data_pagamento_boleto = :DATA_PAGAMENTO_BOLETO, razao_social_pagador = :RAZAO_SOCIAL_PAGADOR,
       tipo_pessoa_pagador = :TIPO_PESSOA_PAGADOR, cnpj_cpf_pagador = :CNPJ_CPF_PAGADOR,
       razao_social_sacador = :RAZAO_SOCIAL_SACADOR, tipo_pessoa_sacador = :TIPO_PESSOA_SACADOR,
       cnpj_cpf_sacador = :CNPJ_CPF_SACADOR, codigo_empresa_local = :CODIGO_EMPRESA_LOCAL,
       id_parametro_pagamento_inss = :ID_PARAMETRO_PAGAMENTO_INSS, tipo_contribuinte = :TIPO_CONTRIBUINTE,
       id_contribuinte = :ID_CONTRIBUINTE, nome_contribuinte = :NOME_CONTRIBUINTE,
       codigo_receita_tributo = :CODIGO_RECEITA_TRIBUTO,
       numero_referencia_tributo = :NUMERO_REFERENCIA_TRIBUTO, codigo_divida_ativa = :CODIGO_DIVIDA_ATIVA,
       inscricao_estadual = :INSCRICAO_ESTADUAL, numero_parcela_notificacao = :NUMERO_PARCELA_NOTIFICACAO,
       exercicio = :EXERCICIO, renavam = :RENAVAM, novo_renavam = :NOVO_RENAVAM,
       unidade_federativa = :UNIDADE_FEDERATIVA, codigo_municipio = :CODIGO_MUNICIPIO, placa = :PLACA,
       valor_receita_bruta_acumulada = :VALOR_RECEITA_BRUTA_ACUMULADA, valor_honorario = :VALOR_HONORARIO,
       valor_outras_entidades = :VALOR_OUTRAS_ENTIDADES, pagamento_fgts = :PAGAMENTO_FGTS,
       id_fgts = :ID_FGTS, numero_lacre_conect_social = :NUMERO_LACRE_CONECT_SOCIAL,
       digito_lacre_conect_social = :DIGITO_LACRE_CONECT_SOCIAL, codigo_rastreamento = :CODIGO_RASTREAMENTO,
       reconhecimento_divida = :RECONHECIMENTO_DIVIDA, codigo_motivo_alegacao = :CODIGO_MOTIVO_ALEGACAO,
       codigo_indice = :CODIGO_INDICE, tipo_chave = :TIPO_CHAVE, chave_pix = :CHAVE_PIX,
       pix_qrcode = :PIX_QRCODE
 WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE)";

// Only the id is bound; no other column decides which row goes.
constexpr const char* kSqlExcluiModalidade = R"(/*PRG #4044*/
DELETE FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE)";

}  // namespace

// A row counts once however many electronic-payment items or settlements refer to it.
const char* const kSqlTotalModalidade = R"(/*PRG #4044*/
SELECT coalesce(sum(m.valor) OVER (), 0)
           - coalesce(sum(CASE WHEN s.rejeitada THEN m.valor END) OVER (), 0) AS valor_total,
       coalesce(sum(CASE WHEN s.baixada THEN m.valor END) OVER (), 0) AS valor_modalidade_baixada
  FROM kavri_fin.titulo_pagar_modalidade m
 CROSS JOIN LATERAL (
       SELECT EXISTS (SELECT 1 FROM kavri_fin.item_pagamento_eletronico i
                       WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade AND i.retorno = 'R')
                  AS rejeitada,
              EXISTS (SELECT 1 FROM kavri_fin.pagamento_titulo p
                       WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade) AS baixada) s
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)";

// Only configures: it neither opens the query nor binds :SEQUENCIAL_TITULO_PAGAR, which the caller
// must do before the rows are read. All three statements are set before the update object is
// attached.
void MontaTituloModalidade(db::Query& Q_Titulo_Modalidade, db::UpdateSQL& Upd_Titulo_Modalidade) {
    Q_Titulo_Modalidade.Name = "Q_Titulo_Modalidade";
    // Rows come in id order. The supplier's agency and account are cast to varchar so each
    // coalesce mixes one type; the key type and PIX key fall back to the supplier only, never to
    // the entity account. banco_credito is joined on the same coalesced code as the account. Every
    // row carries the whole title's totals from tot, where each row takes one return, R before O
    // before any other: rows of 100 (items R and O), 50 (item O) and 30 (no item) give liquidated
    // 50, rejected 100 and posted 180.
    Q_Titulo_Modalidade.SQL().SetText(kSqlTituloModalidade);
    // Cached updates are on, and the three statements below are the update object's, one each for
    // inserted, edited and deleted rows.
    Q_Titulo_Modalidade.SetCachedUpdates(true);
    // Computed values of the select (bank names, totals, leiaute_pagfor, the INSS code and its
    // description cut to 250 characters, and the four 12-character pieces of the typeable line
    // from positions 1, 13, 25 and 37) are not among the inserted columns. The payee account,
    // person type, key type and PIX key go in as the select shows them, so values taken from the
    // supplier or its entity become the row's own.
    Upd_Titulo_Modalidade.InsertSQL().SetText(kSqlInsereModalidade);
    // Every written column except the id is set, on the row matched by
    // :OLD_ID_TITULO_PAGAR_MODALIDADE, so an edit through this statement never changes
    // id_titulo_pagar_modalidade.
    Upd_Titulo_Modalidade.ModifySQL().SetText(kSqlAlteraModalidade);
    // The delete is matched on the same key as the update.
    Upd_Titulo_Modalidade.DeleteSQL().SetText(kSqlExcluiModalidade);
    // The query gets the update object's address, so Upd_Titulo_Modalidade must live as long as
    // the query uses it.
    Q_Titulo_Modalidade.SetUpdateObject(&Upd_Titulo_Modalidade);
}

}  // namespace kavri

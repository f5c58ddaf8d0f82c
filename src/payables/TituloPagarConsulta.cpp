/*
 * SQL text of the payable-title list query and of the insert, update and delete statements that
 * write its rows back. The list joins each title to its index, species, companies, supplier or
 * client, banks and payee account. It keeps only titles whose company and local company are both
 * in empresas_permitidas, and adds computed values: approval and visa data, payment bank details
 * and sales-order references. Each marked passage, between CRITERIO-x(I) and CRITERIO-x(F),
 * appears both in the ov subquery and in the outer WHERE. Example: a title in a foreign index with
 * valor 1000, origin 'T' and a contract rate of 5.10 gets valor_titulo 5100. Without that rate, it
 * uses the day's index value.
 */
#include "TituloPagarConsulta.h"

namespace kavri {

// OBSERVACAO is read whole: a title changed here writes it back as it was read.
const char* const kSqlTituloPagar = R"(SELECT /*PRG #4043*/
       T.sequencial_titulo_pagar, T.codigo_empresa, T.codigo_empresa_local, T.codigo_fornecedor,
       T.codigo_favorecido, T.id_conta_corrente_entidade, T.numero_titulo, T.numero_titulo_banco,
       T.sequencial_especie_titulo, T.origem, T.data_emissao, T.data_vencimento_original, T.data_vencimento,
       T.valor, T.codigo_indice, T.multa, T.mora_diaria, T.abatimento, T.despesas, T.desconto_diario,
       T.juros_multa, T.juros_mora, T.valor_juros, T.desconto, T.data_desconto, T.tipo_desconto,
       T.modalidade_pagamento, T.codigo_usuario, T.usuario_criacao, T.sequencial_nota_entrada,
       T.id_adiantamento_fornecedor, T.sequencial_romaneio, T.valor_documento, T.valor_fechamento_cambio,
       T.id_contrato, T.id_contrato_cambio, T.documento, T.codigo_empenho, T.codigo_objeto_custo,
       T.codigo_banco, T.observacao, T.observacao_pagfor, T.campo_livre, T.codigo_banco_fornecedor,
       T.codigo_agencia_fornecedor, T.digito_agencia_fornecedor, T.conta_corrente_fornecedor,
       T.digito_conta_fornecedor, T.tipo_documento, T.finalidade_doc, T.tipo_conta, T.instrucao, T.carteira,
       T.fator_vencimento, T.digito_codigo_barra, T.nosso_numero, T.razao_social_favorecido,
       T.tipo_pessoa_favorecido, T.cnpj_cpf_favorecido, T.valor_carteira, T.taxa_boleto,
       T.data_fechamento_cambio, T.compra_gado_aprovada, T.id_boletim_ocorrencia_dev,
       T.id_boletim_ocorrencia_gnre, T.sequencial_tributacao_entrada, T.id_cte_viagem, T.id_ordem_venda,
       T.data_baixa, T.valor_pago, T.justificativa, T.usuario_baixa, T.codigo_tipo_baixa,
       T.numero_recno_dataflex, T.finalidade_cheque, T.finalidade_titulo, T.codigo_representante,
       T.codigo_cliente, T.pedido_cheque, T.ano_nosso_numero, T.status_pagfor, T.data_baixa_pagfor,
       T.usuario_aprovacao_pagto, T.data_aprovacao_pagto, T.situacao_aprovacao, T.usuario_redirecionamento,
       T.data_integracao, T.data_envio, T.data_criacao, T.excluir_fluxo_caixa, T.data_redirecionamento,
       T.id_integracao_contabil, T.titulo_icms_frete, T.pagamento_antecipado_liberado,
       CASE WHEN t.codigo_indice <> cfg.moeda_nacional
            THEN t.valor * CASE WHEN t.origem = 'T' THEN COALESCE(cc.valor_cambio, ix.valor_hoje) ELSE ix.valor_hoje END
            ELSE t.valor END AS valor_titulo,
       e.codigo_especie, f.razao_social AS favorecido, i.mascara, i.cifra, i.descricao AS descricao_indice,
       to_char(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' || to_char(ix.valor_hoje, 'FM9990D000') AS cotacao_dia,
       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE) AS valor_liquido,
       CASE WHEN t.codigo_indice <> cfg.moeda_nacional THEN (t.valor - ix.liquidado) * ix.valor_hoje
            ELSE pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE) END AS valor_atualizado,
       CASE WHEN t.codigo_indice <> cfg.moeda_nacional THEN t.valor - ix.liquidado
            ELSE pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, :HOJE) / NULLIF(ix.valor_hoje, 0)
            END AS valor_atualizado_dolar,
       ix.liquidado AS valor_liquido_dolar,
       pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, :HOJE) AS valor_aberto,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN l.cgc ELSE f.cgc END AS cgc_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN l.razao_social ELSE f.razao_social END AS razao_social_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN l.tipo_pessoa ELSE f.tipo_pessoa END AS tipo_pessoa_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN t.codigo_cliente ELSE t.codigo_fornecedor END
           AS codigo_cliente_fornecedor,
       (SELECT a.usuario FROM kavri_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V'
         ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC LIMIT 1) AS usuario_visto,
       (SELECT to_char(max(a.data), 'DD/MM/YYYY HH24:MI:SS') FROM kavri_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V') AS data_visto,
       (SELECT a.usuario FROM kavri_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A'
         ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC LIMIT 1) AS usuario_aprovacao,
       (SELECT to_char(max(a.data), 'DD/MM/YYYY HH24:MI:SS') FROM kavri_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A') AS data_aprovacao,
       f.codigo_banco AS codigo_banco_f, f.codigo_agencia AS codigo_agencia_f, f.digito_agencia AS digito_agencia_f,
       f.conta_corrente AS conta_corrente_f, f.digito_conta_corrente AS digito_conta_corrente_f,
       f.nome_fantasia AS nome_fantasia_fornecedor, favorecido.razao_social AS razao_favorecido,
       p.razao_social AS razao_social_empresa, local.razao_social AS razao_social_local,
       e.descricao AS descricao_especie_titulo, b.nome AS nome_banco,
       CASE t.situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
                                 WHEN 'R' THEN 'Não Aprovado' END AS situacao,
       CASE WHEN t.data_baixa IS NULL AND EXISTS (
                 SELECT 1 FROM kavri_fin.titulo_pagar_modalidade m
                   JOIN kavri_fin.item_pagamento_eletronico ipe
                        ON ipe.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                  WHERE m.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND ipe.retorno IS NULL)
            THEN 1 ELSE 0 END AS retorno,
       (SELECT count(*) FROM kavri_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'A') AS existe_aprovacao,
       (SELECT count(*) FROM kavri_fin.titulo_pagar_aprovacao a
         WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND a.tipo = 'V') AS existe_visto,
       to_char(t.data_redirecionamento, 'DD/MM/YYYY HH24:MI:SS') AS data_hora_redirecionamento,
       CASE WHEN t.tipo_desconto = 'V' THEN '$' ELSE '%' END AS desc_tipo_desconto,
       (SELECT CASE WHEN count(DISTINCT m.descricao_modalidade) > 1 THEN 'DIVERSAS' ELSE max(m.descricao_modalidade) END
          FROM kavri_fin.titulo_pagar_modalidade m
         WHERE m.sequencial_titulo_pagar = t.sequencial_titulo_pagar) AS descricao_modalidade_pagamento,
       pg.codigo_banco_pagamento, pg.codigo_agencia_pagamento, pg.numero_conta_pagamento, pg.documento_pagamento,
       (SELECT count(*) FROM kavri_fin.contrato_cambio c
         WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar) AS contrato_cambio,
       cc.valor_cambio, ix.valor_hoje AS cotacao_hoje, t.valor AS valor_total,
       CAST(:ABERTO AS varchar) AS p_aberto, CAST(:VENCIDO AS varchar) AS p_vencido,
       CAST(:LIQUIDADO AS varchar) AS p_liquidado, CAST(:CHAVE AS numeric) AS p_chave, CAST(:HOJE AS date) AS p_hoje,
       CAST(:USUARIO AS varchar) AS usuario, CAST(:EMPRESA AS numeric) AS p_empresa,
       CAST(:NUMERO_TITULO AS varchar) AS p_numero_titulo, CAST(:CODIGO_ESPECIE AS varchar) AS p_codigo_especie,
       CAST(:NUMERO_TITULO_BANCO AS varchar) AS p_numero_titulo_banco, CAST(:FAVORECIDO AS varchar) AS p_favorecido,
       CAST(:NOME_FANTASIA AS varchar) AS p_nome_fantasia, CAST(:DATA_EMISSAO AS date) AS p_data_emissao,
       CAST(:DATA_VENCIMENTO AS date) AS p_data_vencimento, CAST(:DATA_BAIXA AS date) AS p_data_baixa,
       CAST(:VALOR AS numeric) AS p_valor, CAST(:RETORNO_PAGFOR AS integer) AS p_retorno_pagfor,
       CAST(:NUMERO_ORDEM_VENDA AS varchar) AS p_numero_ordem_venda,
       CAST(:NUMERO_REFERENCIA_FRIGORIFICO AS varchar) AS p_numero_ref_frigorifico,
       CAST(:NUMERO_REFERENCIA_CLIENTE AS varchar) AS p_numero_referencia_cliente,
       ov.numero_ordem_venda, ov.numero_referencia_frigorifico, ov.numero_referencia_cliente,
       COALESCE(cce.cgc_favorecido, f_fav_cce.cgc) AS cgc_favorecido,
       COALESCE(cce.codigo_banco, f_fav_cce.codigo_banco) || '-' || COALESCE(bfav_cce.nome, bfav.nome) AS banco_fav,
       COALESCE(cce.agencia, f_fav_cce.codigo_agencia) || '-' || COALESCE(cce.digito_agencia, f_fav_cce.digito_agencia)
           AS codigo_agencia_fav,
       COALESCE(cce.conta, f_fav_cce.conta_corrente) || '-'
           || COALESCE(cce.digito_conta, f_fav_cce.digito_conta_corrente) AS conta_corrente_fav,
       COALESCE(cce.tipo_pessoa_favorecido, f_fav_cce.tipo_pessoa) AS tipo_pessoa_favorecido_cce,
       COALESCE(cce.codigo_banco, f_fav_cce.codigo_banco) AS codigo_banco_favorecido_cce,
       COALESCE(cce.conta, f_fav_cce.conta_corrente) AS conta_favorecido_cce,
       COALESCE(cce.digito_conta, f_fav_cce.digito_conta_corrente) AS digito_conta_favorecido_cce,
       COALESCE(cce.agencia, f_fav_cce.codigo_agencia) AS agencia_favorecido_cce,
       COALESCE(cce.digito_agencia, f_fav_cce.digito_agencia) AS digito_agencia_cce
  FROM kavri_fin.titulo_pagar t
  JOIN kavri_fin.indice i ON i.codigo_indice = t.codigo_indice
  JOIN kavri_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  JOIN kavri_fis.empresa p ON p.codigo_empresa = t.codigo_empresa
  JOIN kavri_fis.empresa local ON local.codigo_empresa = t.codigo_empresa_local
  LEFT JOIN (SELECT max(c.moeda_nacional) AS moeda_nacional FROM kavri.config_kavri c) cfg ON true
  LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN kavri_fin.cliente l ON l.codigo_cliente = t.codigo_cliente
  LEFT JOIN kavri_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN kavri_mat.fornecedor favorecido ON favorecido.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN kavri_fin.banco bfav ON bfav.codigo_banco = favorecido.codigo_banco
  LEFT JOIN kavri_fin.conta_corrente_entidade cce ON cce.id_conta_corrente_entidade = t.id_conta_corrente_entidade
  LEFT JOIN kavri_fin.banco bfav_cce ON bfav_cce.codigo_banco = cce.codigo_banco
  LEFT JOIN kavri_mat.fornecedor f_fav_cce ON f_fav_cce.id_entidade = cce.id_entidade_favorecido
        AND f_fav_cce.codigo_fornecedor = (SELECT min(x.codigo_fornecedor) FROM kavri_mat.fornecedor x
                                            WHERE x.id_entidade = cce.id_entidade_favorecido)
  LEFT JOIN kavri_fin.contrato_cambio cc ON cc.id_contrato_cambio = t.id_contrato_cambio
  CROSS JOIN LATERAL (
        SELECT kavri_fin.valor_indice(t.codigo_indice, :HOJE) AS valor_hoje,
               round(pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, :HOJE, t.codigo_indice), 2)
                   AS liquidado
       ) ix
  LEFT JOIN LATERAL (
        SELECT CASE WHEN count(DISTINCT ag.codigo_banco) > 1 THEN 'DIVERSOS'
                    ELSE COALESCE(CAST(max(ag.codigo_banco) AS varchar), '0') END AS codigo_banco_pagamento,
               CASE WHEN count(DISTINCT ag.codigo_agencia) > 1 THEN 'DIVERSAS'
                    ELSE COALESCE(max(ag.codigo_agencia), '0') END AS codigo_agencia_pagamento,
               CASE WHEN count(DISTINCT co.numero_conta) > 1 THEN 'DIVERSAS'
                    ELSE COALESCE(max(co.numero_conta), '0') END AS numero_conta_pagamento,
               CASE WHEN count(DISTINCT mb.sequencial_movimento) > 1 THEN 'DIVERSOS'
                    ELSE COALESCE(max('(' || mb.especie || ') ' || mb.documento), '0') END AS documento_pagamento
          FROM kavri_fin.pagamento_titulo pt
          LEFT JOIN kavri_fin.movimento_bancario mb ON mb.sequencial_movimento = pt.sequencial_movimento
          LEFT JOIN kavri_fin.conta_corrente co ON co.sequencial_conta_corrente = mb.sequencial_conta_corrente
          LEFT JOIN kavri_fin.agencia ag ON ag.sequencial_agencia = co.sequencial_agencia
         WHERE pt.sequencial_titulo_pagar = t.sequencial_titulo_pagar
       ) pg ON true
  LEFT JOIN (
        SELECT x.sequencial_titulo_pagar,
               CAST(string_agg(DISTINCT CAST(o.id_ordem_venda AS varchar), ',') AS varchar(100)) AS numero_ordem_venda,
               CAST(string_agg(DISTINCT o.numero_referencia_frigorifico, ',') AS varchar(100))
                   AS numero_referencia_frigorifico,
               CAST(string_agg(DISTINCT o.numero_referencia_cliente, ',') AS varchar(100)) AS numero_referencia_cliente
          FROM (SELECT tv.sequencial_titulo_pagar, tv.sequencial_nota_entrada AS nota
                  FROM kavri_fin.titulo_pagar tv
                 WHERE NOT EXISTS (SELECT 1 FROM kavri_mat.vencimentos_nota vn
                                    WHERE vn.sequencial_titulo_pagar = tv.sequencial_titulo_pagar)
                UNION
                SELECT vn.sequencial_titulo_pagar, vn.sequencial_nota_entrada FROM kavri_mat.vencimentos_nota vn) x
          JOIN kavri_fin.titulo_pagar tv ON tv.sequencial_titulo_pagar = x.sequencial_titulo_pagar
          LEFT JOIN kavri_fin.especie_titulo ev ON ev.sequencial_especie_titulo = tv.sequencial_especie_titulo
          LEFT JOIN kavri_mat.fornecedor fv ON fv.codigo_fornecedor = tv.codigo_fornecedor
          JOIN kavri_mat.nota_entrada_invoice ni ON ni.sequencial_nota_entrada = x.nota
          JOIN kavri_ven.invoice iv ON iv.id_invoice = ni.id_invoice
          JOIN kavri_ven.ordem_venda o ON o.id_ordem_venda = iv.id_ordem_venda
         WHERE tv.codigo_empresa IN (SELECT pe.codigo_empresa FROM kavri.empresas_permitidas pe)
                 /*CRITERIO-A(I)*/ AND tv.data_baixa IS NULL /*CRITERIO-A(F)*/
                 /*CRITERIO-B(I)*/ AND tv.data_vencimento >= :HOJE /*CRITERIO-B(F)*/
                 /*CRITERIO-C(I)*/ AND tv.data_vencimento < :HOJE /*CRITERIO-C(F)*/
                 /*CRITERIO-D(I)*/ AND tv.data_baixa > DATE '1500-01-01' /*CRITERIO-D(F)*/
                 /*CRITERIO-F(I)*/ AND (tv.data_vencimento >= :HOJE OR tv.data_baixa > DATE '1500-01-01') /*CRITERIO-F(F)*/
                 /*CRITERIO-U(I)*/ AND upper(tv.usuario_criacao) = upper(:USUARIO) /*CRITERIO-U(F)*/
                 /*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM kavri_fin.especie_titulo_usuario eu
                       WHERE eu.id_especie_titulo = tv.sequencial_especie_titulo
                         AND upper(eu.usuario) = upper(:USUARIO)) /*CRITERIO-U2(F)*/
                 /*CRITERIO-E(I)*/ AND tv.codigo_empresa = :EMPRESA /*CRITERIO-E(F)*/
                 /*CRITERIO-R(I)*/ AND tv.data_baixa IS NULL AND EXISTS (SELECT 1 FROM kavri_fin.titulo_pagar_modalidade m
                        JOIN kavri_fin.item_pagamento_eletronico ipe ON ipe.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
                       WHERE m.sequencial_titulo_pagar = tv.sequencial_titulo_pagar
                         AND ipe.retorno IS NULL) /*CRITERIO-R(F)*/
                 /*CRITERIO-00(I)*/ AND tv.numero_titulo = :NUMERO_TITULO /*CRITERIO-00(F)*/
                 /*CRITERIO-01(I)*/ AND tv.sequencial_titulo_pagar = :CHAVE /*CRITERIO-01(F)*/
                 /*CRITERIO-02(I)*/ AND ev.codigo_especie = :CODIGO_ESPECIE /*CRITERIO-02(F)*/
                 /*CRITERIO-03(I)*/ AND tv.numero_titulo_banco = :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/
                 /*CRITERIO-04(I)*/ AND fv.razao_social = :FAVORECIDO /*CRITERIO-04(F)*/
                 /*CRITERIO-05(I)*/ AND fv.nome_fantasia = :NOME_FANTASIA /*CRITERIO-05(F)*/
                 /*CRITERIO-06(I)*/ AND tv.data_emissao = :DATA_EMISSAO /*CRITERIO-06(F)*/
                 /*CRITERIO-07(I)*/ AND tv.data_vencimento = :DATA_VENCIMENTO /*CRITERIO-07(F)*/
                 /*CRITERIO-08(I)*/ AND tv.data_baixa = :DATA_BAIXA /*CRITERIO-08(F)*/
                 /*CRITERIO-09(I)*/ AND tv.valor = :VALOR /*CRITERIO-09(F)*/
                 /*CRITERIO-10(I)*/ AND CAST(tv.codigo_fornecedor AS varchar) = :CODIGO_FORNECEDOR /*CRITERIO-10(F)*/
         GROUP BY x.sequencial_titulo_pagar
       ) ov ON ov.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE t.codigo_empresa IN (SELECT pe.codigo_empresa FROM kavri.empresas_permitidas pe)
   AND t.codigo_empresa_local IN (SELECT pe.codigo_empresa FROM kavri.empresas_permitidas pe)
 /*CRITERIO-A(I)*/ AND t.data_baixa IS NULL /*CRITERIO-A(F)*/
 /*CRITERIO-B(I)*/ AND t.data_vencimento >= :HOJE /*CRITERIO-B(F)*/
 /*CRITERIO-C(I)*/ AND t.data_vencimento < :HOJE /*CRITERIO-C(F)*/
 /*CRITERIO-D(I)*/ AND t.data_baixa > DATE '1500-01-01' /*CRITERIO-D(F)*/
 /*CRITERIO-F(I)*/ AND (t.data_vencimento >= :HOJE OR t.data_baixa > DATE '1500-01-01') /*CRITERIO-F(F)*/
 /*CRITERIO-U(I)*/ AND upper(t.usuario_criacao) = upper(:USUARIO) /*CRITERIO-U(F)*/
 /*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM kavri_fin.especie_titulo_usuario eu
       WHERE eu.id_especie_titulo = t.sequencial_especie_titulo
         AND upper(eu.usuario) = upper(:USUARIO)) /*CRITERIO-U2(F)*/
 /*CRITERIO-E(I)*/ AND t.codigo_empresa = :EMPRESA /*CRITERIO-E(F)*/
 /*CRITERIO-R(I)*/ AND t.data_baixa IS NULL AND EXISTS (SELECT 1 FROM kavri_fin.titulo_pagar_modalidade m
        JOIN kavri_fin.item_pagamento_eletronico ipe ON ipe.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade
       WHERE m.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         AND ipe.retorno IS NULL) /*CRITERIO-R(F)*/
 /*CRITERIO-00(I)*/ AND t.numero_titulo = :NUMERO_TITULO /*CRITERIO-00(F)*/
 /*CRITERIO-01(I)*/ AND t.sequencial_titulo_pagar = :CHAVE /*CRITERIO-01(F)*/
 /*CRITERIO-02(I)*/ AND e.codigo_especie = :CODIGO_ESPECIE /*CRITERIO-02(F)*/
 /*CRITERIO-03(I)*/ AND t.numero_titulo_banco = :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/
 /*CRITERIO-04(I)*/ AND f.razao_social = :FAVORECIDO /*CRITERIO-04(F)*/
 /*CRITERIO-05(I)*/ AND f.nome_fantasia = :NOME_FANTASIA /*CRITERIO-05(F)*/
 /*CRITERIO-06(I)*/ AND t.data_emissao = :DATA_EMISSAO /*CRITERIO-06(F)*/
 /*CRITERIO-07(I)*/ AND t.data_vencimento = :DATA_VENCIMENTO /*CRITERIO-07(F)*/
 /*CRITERIO-08(I)*/ AND t.data_baixa = :DATA_BAIXA /*CRITERIO-08(F)*/
 /*CRITERIO-09(I)*/ AND t.valor = :VALOR /*CRITERIO-09(F)*/
 /*CRITERIO-10(I)*/ AND CAST(t.codigo_fornecedor AS varchar) = :CODIGO_FORNECEDOR /*CRITERIO-10(F)*/
 /*CRITERIO-11(I)*/ AND ov.numero_ordem_venda = :NUMERO_ORDEM_VENDA /*CRITERIO-11(F)*/
 /*CRITERIO-12(I)*/ AND ov.numero_referencia_frigorifico = :NUMERO_REFERENCIA_FRIGORIFICO /*CRITERIO-12(F)*/
 /*CRITERIO-13(I)*/ AND ov.numero_referencia_cliente = :NUMERO_REFERENCIA_CLIENTE /*CRITERIO-13(F)*/
/* Clausula WHERE */
/* Clausula ORDER BY */)";

// Dates are stored at the day; the charges a null as 0, the bank's number a null as ".".
const char* const kSqlInsereTituloPagar = R"(INSERT /*PRG #4043*/ INTO kavri_fin.titulo_pagar (
    sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, codigo_favorecido,
    id_conta_corrente_entidade, numero_titulo, numero_titulo_banco, sequencial_especie_titulo, origem,
    data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria,
    abatimento, despesas, desconto_diario, juros_multa, juros_mora, valor_juros, desconto, data_desconto,
    tipo_desconto, modalidade_pagamento, codigo_usuario, usuario_criacao, sequencial_nota_entrada,
    id_adiantamento_fornecedor, sequencial_romaneio, valor_documento, valor_fechamento_cambio, id_contrato,
    id_contrato_cambio, documento, codigo_empenho, codigo_objeto_custo, codigo_banco, observacao,
    observacao_pagfor, campo_livre, codigo_banco_fornecedor, codigo_agencia_fornecedor,
    digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento,
    finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra, nosso_numero,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, valor_carteira, taxa_boleto,
    data_fechamento_cambio, compra_gado_aprovada, id_boletim_ocorrencia_dev, id_boletim_ocorrencia_gnre,
    sequencial_tributacao_entrada, id_cte_viagem, id_ordem_venda)
VALUES (
    :SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :CODIGO_FORNECEDOR, :CODIGO_FAVORECIDO,
    :ID_CONTA_CORRENTE_ENTIDADE, :NUMERO_TITULO, COALESCE(:NUMERO_TITULO_BANCO, '.'),
    :SEQUENCIAL_ESPECIE_TITULO, :ORIGEM, date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)),
    date_trunc('day', CAST(:DATA_VENCIMENTO_ORIGINAL AS timestamp)),
    date_trunc('day', CAST(:DATA_VENCIMENTO AS timestamp)), :VALOR, :CODIGO_INDICE, COALESCE(:MULTA, 0),
    COALESCE(:MORA_DIARIA, 0), COALESCE(:ABATIMENTO, 0), COALESCE(:DESPESAS, 0), COALESCE(:DESCONTO_DIARIO, 0),
    COALESCE(:JUROS_MULTA, 0), COALESCE(:JUROS_MORA, 0), COALESCE(:VALOR_JUROS, 0), :DESCONTO,
    date_trunc('day', CAST(:DATA_DESCONTO AS timestamp)), :TIPO_DESCONTO, :MODALIDADE_PAGAMENTO,
    :CODIGO_USUARIO, :USUARIO_CRIACAO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ADIANTAMENTO_FORNECEDOR,
    :SEQUENCIAL_ROMANEIO, COALESCE(:VALOR_DOCUMENTO, 0), :VALOR_FECHAMENTO_CAMBIO, :ID_CONTRATO,
    :ID_CONTRATO_CAMBIO, :DOCUMENTO, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CODIGO_BANCO, :OBSERVACAO,
    :OBSERVACAO_PAGFOR, :CAMPO_LIVRE, :CODIGO_BANCO_FORNECEDOR, :CODIGO_AGENCIA_FORNECEDOR,
    :DIGITO_AGENCIA_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR, :DIGITO_CONTA_FORNECEDOR, :TIPO_DOCUMENTO,
    :FINALIDADE_DOC, :TIPO_CONTA, :INSTRUCAO, :CARTEIRA, :FATOR_VENCIMENTO, :DIGITO_CODIGO_BARRA, :NOSSO_NUMERO,
    :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO, :VALOR_CARTEIRA, :TAXA_BOLETO,
    :DATA_FECHAMENTO_CAMBIO, :COMPRA_GADO_APROVADA, :ID_BOLETIM_OCORRENCIA_DEV, :ID_BOLETIM_OCORRENCIA_GNRE,
    :SEQUENCIAL_TRIBUTACAO_ENTRADA, :ID_CTE_VIAGEM, :ID_ORDEM_VENDA))";

// Keyed on OLD_SEQUENCIAL_TITULO_PAGAR, so the stored row is found by the key it was read with.
// The key, codigo_usuario, sequencial_nota_entrada, id_adiantamento_fornecedor and
// sequencial_romaneio are not in the SET list, so they keep their stored values. So do the
// settlement and approval columns. Unlike the insert, a null valor_fechamento_cambio is stored as
// 0 here, and valor_documento is stored as given.
const char* const kSqlAlteraTituloPagar = R"(UPDATE /*PRG #4043*/ kavri_fin.titulo_pagar
   SET codigo_empresa = :CODIGO_EMPRESA, codigo_empresa_local = :CODIGO_EMPRESA_LOCAL,
       codigo_fornecedor = :CODIGO_FORNECEDOR, codigo_favorecido = :CODIGO_FAVORECIDO,
       id_conta_corrente_entidade = :ID_CONTA_CORRENTE_ENTIDADE, numero_titulo = :NUMERO_TITULO,
       numero_titulo_banco = COALESCE(:NUMERO_TITULO_BANCO, '.'),
       sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO, origem = :ORIGEM,
       data_emissao = date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)),
       data_vencimento_original = date_trunc('day', CAST(:DATA_VENCIMENTO_ORIGINAL AS timestamp)),
       data_vencimento = date_trunc('day', CAST(:DATA_VENCIMENTO AS timestamp)), valor = :VALOR,
       codigo_indice = :CODIGO_INDICE, multa = COALESCE(:MULTA, 0), mora_diaria = COALESCE(:MORA_DIARIA, 0),
       abatimento = COALESCE(:ABATIMENTO, 0), despesas = COALESCE(:DESPESAS, 0),
       desconto_diario = COALESCE(:DESCONTO_DIARIO, 0), juros_multa = COALESCE(:JUROS_MULTA, 0),
       juros_mora = COALESCE(:JUROS_MORA, 0), valor_juros = COALESCE(:VALOR_JUROS, 0), desconto = :DESCONTO,
       data_desconto = date_trunc('day', CAST(:DATA_DESCONTO AS timestamp)), tipo_desconto = :TIPO_DESCONTO,
       modalidade_pagamento = :MODALIDADE_PAGAMENTO, usuario_criacao = :USUARIO_CRIACAO,
       valor_documento = :VALOR_DOCUMENTO, valor_fechamento_cambio = COALESCE(:VALOR_FECHAMENTO_CAMBIO, 0),
       id_contrato = :ID_CONTRATO, id_contrato_cambio = :ID_CONTRATO_CAMBIO, documento = :DOCUMENTO,
       codigo_empenho = :CODIGO_EMPENHO, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,
       codigo_banco = :CODIGO_BANCO, observacao = :OBSERVACAO, observacao_pagfor = :OBSERVACAO_PAGFOR,
       campo_livre = :CAMPO_LIVRE, codigo_banco_fornecedor = :CODIGO_BANCO_FORNECEDOR,
       codigo_agencia_fornecedor = :CODIGO_AGENCIA_FORNECEDOR,
       digito_agencia_fornecedor = :DIGITO_AGENCIA_FORNECEDOR,
       conta_corrente_fornecedor = :CONTA_CORRENTE_FORNECEDOR,
       digito_conta_fornecedor = :DIGITO_CONTA_FORNECEDOR, tipo_documento = :TIPO_DOCUMENTO,
       finalidade_doc = :FINALIDADE_DOC, tipo_conta = :TIPO_CONTA, instrucao = :INSTRUCAO, carteira = :CARTEIRA,
       fator_vencimento = :FATOR_VENCIMENTO, digito_codigo_barra = :DIGITO_CODIGO_BARRA,
       nosso_numero = :NOSSO_NUMERO, razao_social_favorecido = :RAZAO_SOCIAL_FAVORECIDO,
       tipo_pessoa_favorecido = :TIPO_PESSOA_FAVORECIDO, cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO,
       valor_carteira = :VALOR_CARTEIRA, taxa_boleto = :TAXA_BOLETO,
       data_fechamento_cambio = :DATA_FECHAMENTO_CAMBIO, compra_gado_aprovada = :COMPRA_GADO_APROVADA,
       id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV,
       id_boletim_ocorrencia_gnre = :ID_BOLETIM_OCORRENCIA_GNRE,
       sequencial_tributacao_entrada = :SEQUENCIAL_TRIBUTACAO_ENTRADA, id_cte_viagem = :ID_CTE_VIAGEM,
       id_ordem_venda = :ID_ORDEM_VENDA
 WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR)";

// The statement removes only the kavri_fin.titulo_pagar row with the key the record was read with.
const char* const kSqlExcluiTituloPagar = R"(DELETE /*PRG #4043*/ FROM kavri_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR)";

}  // namespace kavri

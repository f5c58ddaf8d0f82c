#include "U_Titulo_Pagar_DataPagamento_Consultas.h"

namespace kavri::recibo {

// The selected titles (key 0 of the value list) of permitted companies, with their payee.
#define KAVRI_TITULOS_SELECIONADOS                                                                    \
    "select t.*, coalesce(t.codigo_cliente, t.codigo_fornecedor) favorecido\n"                        \
    "  from kavri_fin.titulo_pagar t\n"                                                               \
    " where t.sequencial_titulo_pagar in (select c.numero from kavri.clausula_in c where c.chave = 0)\n" \
    "   and t.codigo_empresa in (select p.codigo_empresa from kavri.empresas_permitidas p)\n"

// Every payment source of the selected titles of a payee, one row each:
// payments with their bank movement, invoice payments, reversals and, with
// the flag "N", occurrences that carry a value. Other flags keep to the
// payment transactions of value-list key 12.
#define KAVRI_FORMAS_PAGAMENTO                                                                                   \
    "select 1 fonte, p.data_pagamento data, b.descricao tipo_descricao,\n"                                       \
    "       concat('(', m.especie, ') ', m.documento) documento, p.valor valor_liquido\n"                         \
    "  from kavri_fin.pagamento_titulo p\n"                                                                       \
    "  join sel t on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar\n"                                     \
    "  left join kavri_fin.tipo_baixa b on b.codigo_tipo_baixa = p.codigo_tipo_baixa\n"                           \
    "  left join kavri_fin.movimento_bancario m on m.sequencial_movimento = p.sequencial_movimento\n"              \
    " where (cast(:lista_valor_liquidado as text) = 'N'\n"                                                        \
    "        or p.id_transacao_pagar in (select c.numero from kavri.clausula_in c where c.chave = 12))\n"         \
    "union all\n"                                                                                                 \
    "select 2, f.data, b.descricao, concat('(', f.codigo_especie, ') ', t.numero_titulo), f.valor\n"              \
    "  from kavri_fin.pagamento_fatura f\n"                                                                       \
    "  join sel t on t.sequencial_titulo_pagar = f.sequencial_titulo_pagar\n"                                     \
    "  left join kavri_fin.tipo_baixa b on b.codigo_tipo_baixa = f.codigo_tipo_baixa\n"                           \
    " where (cast(:lista_valor_liquidado as text) = 'N'\n"                                                        \
    "        or f.id_transacao_pagar in (select c.numero from kavri.clausula_in c where c.chave = 12))\n"         \
    "union all\n"                                                                                                 \
    "select 3, e.data, b.descricao, concat('(', m.especie, ') ', m.documento), -et.valor\n"                       \
    "  from kavri_fin.estorno_pagamento e\n"                                                                      \
    "  join kavri_fin.estorno_pagamento_titulo et on et.id_estorno_pagamento = e.id_estorno_pagamento\n"          \
    "  join sel t on t.sequencial_titulo_pagar = et.sequencial_titulo_pagar\n"                                    \
    "  left join kavri_fin.tipo_baixa b on b.codigo_tipo_baixa = e.codigo_tipo_baixa\n"                           \
    "  left join kavri_fin.movimento_bancario m\n"                                                                \
    "         on m.sequencial_movimento = coalesce(e.sequencial_movimento_gerado, e.sequencial_movimento_estornado)\n" \
    " where (cast(:lista_valor_liquidado as text) = 'N'\n"                                                        \
    "        or e.id_transacao_pagar in (select c.numero from kavri.clausula_in c where c.chave = 12))\n"         \
    "union all\n"                                                                                                 \
    "select 4, h.data, o.descricao, '(OCOR.)', h.valor\n"                                                         \
    "  from kavri_fin.historico_ocorrencia h\n"                                                                   \
    "  join sel t on t.sequencial_titulo_pagar = h.sequencial_titulo_pagar\n"                                    \
    "  join kavri_fin.ocorrencia_pagar o on o.id_ocorrencia_pagar = h.id_ocorrencia_pagar\n"                      \
    " where cast(:lista_valor_liquidado as text) = 'N'\n"                                                         \
    "   and o.complemento = 1 and o.tipo_complemento = 'N' and o.atualiza_titulo = 1\n"                           \
    "   and o.campo_modificacao = 'A'\n"

// A day as receipts write it: "05 de março de 2025".
#define KAVRI_DATA_EXTENSO(d)                                                                          \
    "to_char(" d ", 'DD') || ' de ' || (array['janeiro','fevereiro','março','abril','maio','junho','julho'," \
    "'agosto','setembro','outubro','novembro','dezembro'])[extract(month from " d ")::int] || ' de ' || "  \
    "to_char(" d ", 'YYYY')"

#define KAVRI_PTBR(v) "translate(to_char(" v ", 'FM99,999,990.00'), ',.', '.,')"

const std::string_view kSqlEmpresaReport = R"(select e.codigo_empresa, e.razao_social, e.uf,
       concat(e.endereco, ' ', e.numero) filial,
       concat(e.cidade, '-', e.cep) endereco_empresa,
       e.cidade, concat(e.cidade, ' - ', e.uf) cidade_uf, e.fone fax, e.cgc,
       case when e.tipo_pessoa = 'J' then kavri.formata_cnpj(e.cgc) else kavri.formata_cpf(e.cgc) end cgc_formatado,
       e.inscricao_estadual,
       kavri.formata_rg_inscricao(e.inscricao_estadual, e.tipo_pessoa, e.uf) inscricao_estadual_formatado
  from kavri_fis.empresa e
 where e.codigo_empresa = :codigo_empresa)";

const std::string_view kSqlFirma = R"(select e.codigo_empresa, e.razao_social, e.uf,
       concat(e.endereco, ' ', e.numero) filial, concat(e.cidade, '-', e.cep) endereco_empresa,
       e.cidade, concat(e.cidade, ' - ', e.uf) cidade_uf, e.fone fax, e.cgc, e.inscricao_estadual
  from kavri_fis.empresa e
 where e.codigo_empresa = :codigo_empresa)";

// One row per payee, company and settled flag. With layouts C and D only titles paid on the date count.
const std::string_view kSqlRecibo =
    "with sel as (" KAVRI_TITULOS_SELECIONADOS
    "   and (coalesce((select k.imprime_recibo_pagar from kavri.config_kavri k limit 1), '') not in ('LAYOUT_C', 'LAYOUT_D')\n"
    "        or exists (select 1 from kavri_fin.pagamento_titulo p\n"
    "                    where p.sequencial_titulo_pagar = t.sequencial_titulo_pagar\n"
    "                      and p.data_pagamento::date = cast(:data as date)))\n"
    "), base as (\n"
    "select s.*, kavri_fin.valor_liquido_pagar(s.sequencial_titulo_pagar) valor_liquido,\n"
    "       case when s.data_baixa is not null then 1 else 0 end baixa_liquidada,\n"
    "       greatest(coalesce(s.data_baixa, kavri.sysdate())::date - s.data_vencimento::date, 0) dias_atraso,\n"
    "       greatest(s.data_vencimento_original::date - coalesce(s.data_baixa, kavri.sysdate())::date, 0) dias_antes\n"
    "  from sel s)\n"
    "select " KAVRI_DATA_EXTENSO("coalesce(cast(:data as date), kavri.sysdate()::date)") " atual_emissao,\n"
    "       b.codigo_empresa, sum(b.valor_liquido) valor_liquido,\n"
    "       coalesce(c.tipo_pessoa, f.tipo_pessoa) tipo_pessoa, b.favorecido codigo_fornecedor,\n"
    "       coalesce(c.razao_social, f.razao_social) razao_social_fornecedor,\n"
    "       concat(coalesce(c.endereco, f.endereco), ' ', coalesce(c.numero, f.numero)) endereco_fornecedor,\n"
    "       coalesce(c.uf, f.uf) uf, coalesce(c.cidade, f.cidade) cidade_fornecedor,\n"
    "       coalesce(c.cgc, f.cgc) cnpj, coalesce(c.fone, f.fone) fone,\n"
    "       f.codigo_banco, concat(f.codigo_agencia, '-', f.digito_agencia) codigo_agencia,\n"
    "       concat(f.conta_corrente, '-', f.digito_conta_corrente) conta_corrente_fornecedor,\n"
    "       e.razao_social razao_social_empresa, e.cidade cidade_empresa,\n"
    "       case when coalesce(c.tipo_pessoa, f.tipo_pessoa) = 'J' then kavri.formata_cnpj(coalesce(c.cgc, f.cgc))\n"
    "            else kavri.formata_cpf(coalesce(c.cgc, f.cgc)) end cgc,\n"
    "       sum(case when b.data_vencimento_original < kavri.sysdate() then coalesce(b.multa, 0) else 0 end\n"
    "           + coalesce(b.mora_diaria, 0) * b.dias_atraso + coalesce(b.valor_juros, 0)) acrescimos,\n"
    "       sum(case when b.valor = b.valor_liquido then 0 else b.dias_atraso * coalesce(b.desconto, 0) end\n"
    "           + coalesce(b.abatimento, 0) + coalesce(b.desconto_diario, 0) * b.dias_antes) descontos,\n"
    "       pkg_titulo_pagar.concatena_numero_titulo(b.favorecido, cast(:data as timestamp)) numero_titulo,\n"
    "       trim(pkg_titulo_pagar.concatena_data_emissao(b.favorecido, cast(:data as timestamp))) emissao,\n"
    "       pkg_titulo_pagar.concatena_data_vencimento(b.favorecido, cast(:data as timestamp)) vencimento,\n"
    "       trim(pkg_titulo_pagar.concatena_obs_titulo_recibo(b.favorecido, cast(:data as timestamp))) observacao,\n"
    "       sum(b.valor) valor_total,\n"
    "       case when cast(:lista_valor_liquidado as text) = 'N' then sum(sum(b.valor)) over (partition by b.favorecido)\n"
    "            else sum(b.valor_liquido) end valor_titulo,\n"
    "       b.baixa_liquidada,\n"
    "       case when cast(:lista_valor_liquidado as text) = 'N' then 0 else b.sequencial_titulo_pagar end\n"
    "            sequencial_titulo_pagar\n"
    "  from base b\n"
    "  join kavri_fis.empresa e on e.codigo_empresa = b.codigo_empresa\n"
    "  left join kavri_fin.cliente c on c.codigo_cliente = b.codigo_cliente\n"
    "  left join kavri_mat.fornecedor f on b.codigo_cliente is null and f.codigo_fornecedor = b.codigo_fornecedor\n"
    " group by b.favorecido, b.codigo_empresa, b.baixa_liquidada,\n"
    "          case when cast(:lista_valor_liquidado as text) = 'N' then 0 else b.sequencial_titulo_pagar end,\n"
    "          c.tipo_pessoa, f.tipo_pessoa, c.razao_social, f.razao_social, c.endereco, f.endereco, c.numero,\n"
    "          f.numero, c.uf, f.uf, c.cidade, f.cidade, c.cgc, f.cgc, c.fone, f.fone, f.codigo_banco,\n"
    "          f.codigo_agencia, f.digito_agencia, f.conta_corrente, f.digito_conta_corrente, e.razao_social, e.cidade\n"
    " order by b.favorecido, b.codigo_empresa, b.baixa_liquidada";

const std::string_view kSqlReciboLayoutA =
    "select a.*, a.multa + a.mora_diaria + a.valor_juros acrescimos, a.desconto + a.abatimento + a.desconto_diario descontos\n"
    "  from (\n"
    "select v.valor, v.numero_titulo, v.dias * coalesce(v.mora_diaria, 0) mora_diaria, coalesce(v.valor_juros, 0) valor_juros,\n"
    "       case when v.valor = v.valor_liquido then 0 else v.dias * coalesce(v.multa, 0) end multa,\n"
    "       case when v.valor = v.valor_liquido then 0 else v.dias * coalesce(v.desconto, 0) end desconto,\n"
    "       coalesce(v.abatimento, 0) abatimento, coalesce(v.desconto_diario, 0) desconto_diario, v.dias,\n"
    "       v.data_vencimento, v.valor_liquido, v.sequencial_titulo_pagar,\n"
    "       coalesce(c.tipo_pessoa, f.tipo_pessoa) tipo_pessoa, v.razao_social,\n"
    "       concat(coalesce(c.endereco, f.endereco), ' ', coalesce(c.numero, f.numero)) endereco,\n"
    "       coalesce(c.uf, f.uf) uf, coalesce(c.cidade, f.cidade) cidade, coalesce(c.cgc, f.cgc) cnpj,\n"
    // A supplier without bank data prints none, not a lone "-".
    "       coalesce(c.fone, f.fone) fone, f.codigo_banco,\n"
    "       f.codigo_agencia || coalesce('-' || f.digito_agencia, '') codigo_agencia,\n"
    "       f.conta_corrente || coalesce('-' || f.digito_conta_corrente, '') conta_corrente_fornecedor,\n"
    "       e.razao_social razao_social_empresa, e.cidade cidade_empresa,\n"
    "       upper(e.cidade) || ', ' || " KAVRI_DATA_EXTENSO("v.data_vencimento") " data_vencimento_desc,\n"
    "       'Recebemos de ' || upper(e.razao_social) recebemos_de,\n"
    "       case when coalesce(c.tipo_pessoa, f.tipo_pessoa) = 'J' then kavri.formata_cnpj(coalesce(c.cgc, f.cgc))\n"
    "            else kavri.formata_cpf(coalesce(c.cgc, f.cgc)) end cgc\n"
    "  from kavri_fin.v_titulo_pagar v\n"
    "  join kavri_fis.empresa e on e.codigo_empresa = v.codigo_empresa\n"
    "  left join kavri_fin.cliente c on c.codigo_cliente = v.codigo_cliente\n"
    "  left join kavri_mat.fornecedor f on v.codigo_cliente is null and f.codigo_fornecedor = v.codigo_fornecedor\n"
    " where v.sequencial_titulo_pagar in (select c0.numero from kavri.clausula_in c0 where c0.chave = 0)) a\n"
    " order by a.numero_titulo";

// A payment counts for a receipt when its settlement type pays (pagar 1) and is of kind B, C or D.
const std::string_view kSqlHistoricoPagamento =
    "with sel as (" KAVRI_TITULOS_SELECIONADOS "   and coalesce(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor\n"
    "), pag as (\n"
    "select p.sequencial_titulo_pagar, p.data_pagamento data, p.valor, p.codigo_tipo_baixa, p.observacao,\n"
    "       m.documento, cc.sequencial_agencia, p.data_pagamento ordem\n"
    "  from kavri_fin.pagamento_titulo p\n"
    "  left join kavri_fin.movimento_bancario m on m.sequencial_movimento = p.sequencial_movimento\n"
    "  left join kavri_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente\n"
    "union all\n"
    "select f.sequencial_titulo_pagar, f.data, f.valor, f.codigo_tipo_baixa, f.observacao, null, null, f.data\n"
    "  from kavri_fin.pagamento_fatura f\n"
    "), conta as (\n"
    "select p.*, b.descricao tipo_descricao, b.codigo_tipo_baixa tipo\n"
    "  from pag p join kavri_fin.tipo_baixa b on b.codigo_tipo_baixa = p.codigo_tipo_baixa\n"
    " where b.pagar = 1 and b.tipo in ('B', 'C', 'D'))\n"
    "select p.data data_pagamento, t.data_baixa,\n"
    "       sum(p.valor) over () total_valor_liquido,\n"
    "       (select count(*) from conta q where q.sequencial_titulo_pagar = t.sequencial_titulo_pagar) qtd_baixas,\n"
    "       concat(p.tipo_descricao, d.numero, d.banco, d.valor) descricao,\n"
    "       t.sequencial_titulo_pagar, 'Título No. ' || t.numero_titulo || ': ' numero_titulo, p.observacao\n"
    "  from conta p\n"
    "  join sel t on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar\n"
    "  left join kavri_fin.agencia a on a.sequencial_agencia = p.sequencial_agencia\n"
    "  left join kavri_fin.banco bc on bc.codigo_banco = a.codigo_banco\n"
    "  left join kavri_fin.indice i on i.codigo_indice = t.codigo_indice\n"
    // The payment's type, then each part of its description only with its value.
    "  cross join lateral (select\n"
    "       case when p.tipo <> 29 then ' Nº ' || nullif(trim(p.documento), '') end numero,\n"
    "       case when a.codigo_banco is not null\n"
    "            then concat(' do Banco ', a.codigo_banco, ' - ' || nullif(trim(bc.nome), '')) end banco,\n"
    "       case when (select count(*) from conta q where q.sequencial_titulo_pagar = t.sequencial_titulo_pagar) > 1\n"
    "            then ' no valor de ' || coalesce(i.cifra, '') || " KAVRI_PTBR("p.valor") " end valor) d\n"
    " where p.data::date = cast(:data as date)\n"
    " order by t.sequencial_titulo_pagar, p.ordem";

const std::string_view kSqlFormaPagamento =
    "with sel as (" KAVRI_TITULOS_SELECIONADOS "   and coalesce(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor\n"
    "), formas as (" KAVRI_FORMAS_PAGAMENTO ")\n"
    "select rpad('Tipo: ' || coalesce(f.tipo_descricao, ''), 30) tipo, rpad('Documento: ' || f.documento, 35) documento,\n"
    "       'Data: ' || to_char(f.data, 'DD/MM/YYYY') data, 'Valor : ' || " KAVRI_PTBR("f.valor_liquido") " valor\n"
    "  from formas f\n"
    " order by f.data, f.fonte";

const std::string_view kSqlPagamento =
    "with sel as (" KAVRI_TITULOS_SELECIONADOS "   and coalesce(t.codigo_cliente, t.codigo_fornecedor) = :codigo_fornecedor\n"
    "), formas as (" KAVRI_FORMAS_PAGAMENTO ")\n"
    "select coalesce(sum(f.valor_liquido), 0) valor_pago from formas f";

const std::string_view kSqlDataPagamento = R"(select max(p.data) data
  from (select data_pagamento data, codigo_tipo_baixa from kavri_fin.pagamento_titulo where sequencial_titulo_pagar = :chave
        union all
        select data, codigo_tipo_baixa from kavri_fin.pagamento_fatura where sequencial_titulo_pagar = :chave) p
  join kavri_fin.tipo_baixa b on b.codigo_tipo_baixa = p.codigo_tipo_baixa
 where b.pagar = 1 and b.tipo in ('B', 'C', 'D'))";

}  // namespace kavri::recibo

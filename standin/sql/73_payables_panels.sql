-- What the title editor's header lookups, origin, currency and read-only
-- panels read: contracts and their types, academic people, cost-split
-- tables, the entity view and the entry-invoice due dates.

ALTER TABLE kavri_fin.tipo_contrato ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit integer;
ALTER TABLE kavri_fin.contrato
    ADD COLUMN IF NOT EXISTS codigo_empresa  integer,
    ADD COLUMN IF NOT EXISTS data_emissao    timestamp(0),
    ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0),
    ADD COLUMN IF NOT EXISTS valor           numeric(15,2);

CREATE TABLE IF NOT EXISTS kavri_acad.pessoa (
    id_pessoa integer PRIMARY KEY
);
ALTER TABLE kavri_acad.pessoa ADD COLUMN IF NOT EXISTS nome varchar(100);
ALTER TABLE kavri_acad.matricula
    ADD COLUMN IF NOT EXISTS ano      integer,
    ADD COLUMN IF NOT EXISTS situacao varchar(20);

-- The header of a cost-split table (its items are tabela_rateio_item).
CREATE TABLE IF NOT EXISTS kavri_ger.tabela_rateio (
    id_tabela_rateio integer PRIMARY KEY
);
ALTER TABLE kavri_ger.tabela_rateio ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- The entities the sales area knows.
CREATE OR REPLACE VIEW kavri_ven.v_entidade AS
SELECT e.id_entidade, e.nome, e.ativa FROM kavri_ven.entidade e;

-- Payments of a title in detail, and the bank movements' reconciliation and user.
ALTER TABLE kavri_fin.pagamento_titulo
    ADD COLUMN IF NOT EXISTS usuario                    varchar(60),
    ADD COLUMN IF NOT EXISTS data_criacao               timestamp(0),
    ADD COLUMN IF NOT EXISTS acrescimo1                 numeric(15,2),
    ADD COLUMN IF NOT EXISTS acrescimo2                 numeric(15,2),
    ADD COLUMN IF NOT EXISTS desconto1                  numeric(15,2),
    ADD COLUMN IF NOT EXISTS desconto2                  numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_liquido              numeric(15,2),
    ADD COLUMN IF NOT EXISTS moeda_pagamento            integer,
    ADD COLUMN IF NOT EXISTS valor_cotacao              numeric(15,6),
    ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(12);
ALTER TABLE kavri_fin.movimento_bancario
    ADD COLUMN IF NOT EXISTS situacao     char(1),
    ADD COLUMN IF NOT EXISTS usuario      varchar(60),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
ALTER TABLE kavri.config_kavri
    ADD COLUMN IF NOT EXISTS moeda_estrangeira2        integer,
    ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0;

-- Invoice settlements, approved and awaiting approval, and the return invoices that rebate them.
ALTER TABLE kavri_fin.pagamento_fatura
    ADD COLUMN IF NOT EXISTS id_pagamento_fatura     numeric(12),
    ADD COLUMN IF NOT EXISTS usuario                 varchar(60),
    ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0),
    ADD COLUMN IF NOT EXISTS acrescimo1              numeric(15,2),
    ADD COLUMN IF NOT EXISTS acrescimo2              numeric(15,2),
    ADD COLUMN IF NOT EXISTS desconto1               numeric(15,2),
    ADD COLUMN IF NOT EXISTS desconto2               numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_liquido           numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_bruto             numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_cotacao           numeric(15,6),
    ADD COLUMN IF NOT EXISTS origem_lancamento       varchar(5);
-- The workflow's settlements awaiting approval have the settlements' shape and a situation ('P' pending).
CREATE TABLE IF NOT EXISTS kavri_ger.pagamento_fatura_wf (LIKE kavri_fin.pagamento_fatura INCLUDING ALL);
ALTER TABLE kavri_ger.pagamento_fatura_wf ADD COLUMN IF NOT EXISTS situacao char(1);
CREATE TABLE IF NOT EXISTS kavri_mat.nota_devolucao (
    id_nota_devolucao numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_mat.nota_devolucao ADD COLUMN IF NOT EXISTS numero_nota_saida varchar(20);
CREATE TABLE IF NOT EXISTS kavri_mat.nota_devolucao_abatimento (
    id_nota_devolucao   numeric(12) NOT NULL,
    id_pagamento_fatura numeric(12) NOT NULL
);

-- Entry invoices: categories, due-date rows paid, cattle settlements.
CREATE TABLE IF NOT EXISTS kavri_mat.categoria_nota_entrada (
    id_categoria_nota_entrada integer PRIMARY KEY
);
ALTER TABLE kavri_mat.categoria_nota_entrada
    ADD COLUMN IF NOT EXISTS numero_categoria integer,
    ADD COLUMN IF NOT EXISTS descricao        varchar(60);
ALTER TABLE kavri_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_categoria_nota_entrada integer;
ALTER TABLE kavri_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);
CREATE TABLE IF NOT EXISTS kavri_pec.acerto (
    id_acerto numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_pec.acerto
    ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12),
    ADD COLUMN IF NOT EXISTS data                 timestamp(0),
    ADD COLUMN IF NOT EXISTS valor_adiantamento   numeric(15,2);
CREATE TABLE IF NOT EXISTS kavri_pec.acerto_nota_fiscal (
    id_acerto               numeric(12) NOT NULL,
    sequencial_nota_entrada numeric(12) NOT NULL
);
CREATE TABLE IF NOT EXISTS kavri_pec.acerto_forma_pagamento (
    id_acerto               numeric(12) NOT NULL,
    sequencial_titulo_pagar numeric(12)
);

-- Advances: travel advances, supplier advances reimbursed by receivables, payments made with an advance.
CREATE TABLE IF NOT EXISTS kavri_ven.adiantamento_viagem (
    id_adiantamento_viagem numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_ven.adiantamento_viagem ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12);
CREATE TABLE IF NOT EXISTS kavri_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.adiantamento_fornecedor
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12),
    ADD COLUMN IF NOT EXISTS valor_adiantamento      numeric(15,2);
CREATE TABLE IF NOT EXISTS kavri_fin.adiantamento_resarcimento (
    id_adiantamento_fornecedor numeric(12) NOT NULL,
    sequencial_titulo_receber  numeric(12) NOT NULL
);
CREATE TABLE IF NOT EXISTS kavri_fin.pagamento_tit_com_adiantamento (
    sequencial_titulo_pagar        numeric(12) NOT NULL,
    sequencial_titulo_adiantamento numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.pagamento_tit_com_adiantamento ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);
ALTER TABLE kavri_fin.parametros
    ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento   numeric(12),
    ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira integer;

-- Cancelled electronic payments and cancelled settlements.
ALTER TABLE kavri_fin.pagamento_eletronico ADD COLUMN IF NOT EXISTS numero_pagamento numeric(12);
CREATE TABLE IF NOT EXISTS kavri_fin.historico_cancelamento_pagfor (
    sequencial_titulo_pagar numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.historico_cancelamento_pagfor
    ADD COLUMN IF NOT EXISTS sequencial_pagamento       numeric(12),
    ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(12),
    ADD COLUMN IF NOT EXISTS data_pagamento             timestamp(0),
    ADD COLUMN IF NOT EXISTS retorno                    char(1),
    ADD COLUMN IF NOT EXISTS data_baixa                 timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario                    varchar(60),
    ADD COLUMN IF NOT EXISTS data                       timestamp(0);
CREATE TABLE IF NOT EXISTS kavri_fin.historico_cancelamento_liquida (
    tipo         char(1) NOT NULL,
    id_documento numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.historico_cancelamento_liquida
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
    ADD COLUMN IF NOT EXISTS data         timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario      varchar(60),
    ADD COLUMN IF NOT EXISTS valor        numeric(15,2);

-- A supplier's block ('B') beside its registration situation, so an active supplier can be blocked.
ALTER TABLE kavri_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueio char(1);
CREATE OR REPLACE FUNCTION kavri_mat.situacao_fornecedor(p_fornecedor numeric) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce(bloqueio, situacao)::text FROM kavri_mat.fornecedor WHERE codigo_fornecedor = p_fornecedor
$$;

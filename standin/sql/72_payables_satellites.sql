-- What the title satellites read and write: occurrences and their types,
-- the receipts' payments, invoice payments, reversals and payment
-- transactions, the cheque-request view and the host's month arithmetic.

ALTER TABLE kavri.config_kavri
    ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(20);

ALTER TABLE kavri_fin.ocorrencia_pagar
    ADD COLUMN IF NOT EXISTS complemento       numeric(1);

ALTER TABLE kavri_fin.historico_ocorrencia
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12),
    ADD COLUMN IF NOT EXISTS origem                  char(1);

-- Occurrences that belong to a logistics occurrence are deleted there only.
CREATE TABLE IF NOT EXISTS kavri_fin.ocorrencia_logistica (
    id_ocorrencia_logistica numeric(12) NOT NULL,
    id_historico_ocorrencia numeric(12) NOT NULL
);

ALTER TABLE kavri_mat.fornecedor
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero   varchar(10),
    ADD COLUMN IF NOT EXISTS cidade   varchar(60),
    ADD COLUMN IF NOT EXISTS uf       char(2),
    ADD COLUMN IF NOT EXISTS fone     varchar(20);
ALTER TABLE kavri_fin.cliente
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero   varchar(10),
    ADD COLUMN IF NOT EXISTS cidade   varchar(60),
    ADD COLUMN IF NOT EXISTS uf       char(2),
    ADD COLUMN IF NOT EXISTS fone     varchar(20);

-- Settlement types: a payment counts for a receipt when pagar is 1 and tipo 'B', 'C' or 'D'.
ALTER TABLE kavri_fin.tipo_baixa ADD COLUMN IF NOT EXISTS pagar numeric(1);

-- A payment row's value is its net value.
ALTER TABLE kavri_fin.pagamento_titulo
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa       integer,
    ADD COLUMN IF NOT EXISTS observacao              varchar(500),
    ADD COLUMN IF NOT EXISTS id_transacao_pagar      numeric(12);

-- Payments of titles through an invoice.
CREATE TABLE IF NOT EXISTS kavri_fin.pagamento_fatura (
    sequencial_titulo_pagar numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.pagamento_fatura
    ADD COLUMN IF NOT EXISTS data               timestamp(0),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa  integer,
    ADD COLUMN IF NOT EXISTS valor              numeric(15,2),
    ADD COLUMN IF NOT EXISTS codigo_especie     varchar(10),
    ADD COLUMN IF NOT EXISTS observacao         varchar(500),
    ADD COLUMN IF NOT EXISTS id_transacao_pagar numeric(12);

-- Reversed payments: the reversed and the generated bank movement.
CREATE TABLE IF NOT EXISTS kavri_fin.estorno_pagamento (
    id_estorno_pagamento numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.estorno_pagamento
    ADD COLUMN IF NOT EXISTS sequencial_movimento_estornado numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_movimento_gerado    numeric(12),
    ADD COLUMN IF NOT EXISTS data                           timestamp(0),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa              integer,
    ADD COLUMN IF NOT EXISTS id_transacao_pagar             numeric(12);
CREATE TABLE IF NOT EXISTS kavri_fin.estorno_pagamento_titulo (
    id_estorno_pagamento    numeric(12) NOT NULL,
    sequencial_titulo_pagar numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.estorno_pagamento_titulo ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- Payment transactions carried out, and a title's net value inside one.
CREATE TABLE IF NOT EXISTS kavri_fin.transacao_pagar_efetuada (
    id_transacao_pagar numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.transacao_pagar_efetuada ADD COLUMN IF NOT EXISTS data timestamp(0);
CREATE TABLE IF NOT EXISTS kavri_fin.temp_transacao_titulo_pagar (
    id_transacao_pagar      numeric(12) NOT NULL,
    sequencial_titulo_pagar numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.temp_transacao_titulo_pagar ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2);

-- The titles with their payee's name, as the cheque request and receipt A print them.
CREATE OR REPLACE VIEW kavri_fin.v_titulo_pagar AS
    SELECT t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_fornecedor, t.codigo_cliente, t.numero_titulo,
           t.data_emissao, t.data_vencimento, t.data_baixa, t.valor, t.valor_pago, t.desconto, t.mora_diaria,
           t.multa, t.abatimento, t.desconto_diario, t.valor_juros, t.observacao, t.pedido_cheque,
           kavri_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) AS valor_liquido,
           coalesce(c.razao_social, f.razao_social) AS razao_social,
           greatest(kavri.sysdate()::date - t.data_vencimento::date, 0) AS dias
      FROM kavri_fin.titulo_pagar t
      LEFT JOIN kavri_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
      LEFT JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor;

-- The host engine's month arithmetic: a start on the last day of its month
-- lands on the last day of the target month.
CREATE OR REPLACE FUNCTION kavri.add_months(p_data timestamp, p_meses integer) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_data::date = (date_trunc('month', p_data) + interval '1 month - 1 day')::date
                THEN (date_trunc('month', p_data) + make_interval(months => p_meses + 1) - interval '1 day')
                     + (p_data - date_trunc('day', p_data))
                ELSE p_data + make_interval(months => p_meses) END
$$;

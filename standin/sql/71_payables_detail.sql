-- What the title detail window reads beyond the title list: its configuration
-- switches and masks, and the title columns of its panels and checks.
ALTER TABLE kavri.config_kavri
    ADD COLUMN IF NOT EXISTS moeda_nacional           integer,
    ADD COLUMN IF NOT EXISTS moeda_estrangeira1       integer,
    ADD COLUMN IF NOT EXISTS calculo_faturamento      varchar(20),
    ADD COLUMN IF NOT EXISTS plano_contas_unificado   numeric(1),
    ADD COLUMN IF NOT EXISTS aprovacao_pagamento      numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_academico        numeric(1),
    ADD COLUMN IF NOT EXISTS data_sistema_custo_ne    timestamp(0),
    ADD COLUMN IF NOT EXISTS mascara_cnpj             varchar(30),
    ADD COLUMN IF NOT EXISTS mascara_cpf              varchar(30);

ALTER TABLE kavri_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS pedido_cheque                 numeric(1),
    ADD COLUMN IF NOT EXISTS numero_recno_dataflex         numeric(12),
    ADD COLUMN IF NOT EXISTS data_integracao               timestamp(0),
    ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric(12),
    ADD COLUMN IF NOT EXISTS data_fechamento_cambio        timestamp(0),
    ADD COLUMN IF NOT EXISTS valor_fechamento_cambio       numeric(15,4),
    ADD COLUMN IF NOT EXISTS observacao_pagfor             varchar(2000),
    ADD COLUMN IF NOT EXISTS taxa_boleto                   numeric(15,2) DEFAULT 0;

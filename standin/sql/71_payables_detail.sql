-- What the title detail window reads beyond the title list: its configuration
-- switches and masks.
ALTER TABLE kavri.config_kavri
    ADD COLUMN IF NOT EXISTS moeda_estrangeira1       integer,
    ADD COLUMN IF NOT EXISTS calculo_faturamento      varchar(20),
    ADD COLUMN IF NOT EXISTS plano_contas_unificado   numeric(1),
    ADD COLUMN IF NOT EXISTS data_sistema_custo_ne    timestamp(0),
    ADD COLUMN IF NOT EXISTS mascara_cnpj             varchar(30),
    ADD COLUMN IF NOT EXISTS mascara_cpf              varchar(30);

-- The host's registers that several windows read: banks with their agencies
-- and current accounts, the accounts entities hold in favour of others, the
-- employees with their rights, and the social-security payment codes. Each
-- window adds the columns it alone reads.
CREATE SCHEMA IF NOT EXISTS kavri_acad;
CREATE SCHEMA IF NOT EXISTS kavri_pec;

-- Banks: name, electronic-payment set-up, default accounts, and the cheque
-- print layout (a line and a column per printed item, for up to three
-- cheques on a sheet).
CREATE TABLE IF NOT EXISTS kavri_fin.banco (
    codigo_banco integer PRIMARY KEY
);
ALTER TABLE kavri_fin.banco
    ADD COLUMN IF NOT EXISTS nome                         varchar(60),
    ADD COLUMN IF NOT EXISTS home_page                    varchar(100),
    ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico varchar(60),
    ADD COLUMN IF NOT EXISTS leiaute_pagfor               varchar(20),
    ADD COLUMN IF NOT EXISTS procedure_imprime_boleto     varchar(60),
    ADD COLUMN IF NOT EXISTS sequencial_conta_corrente    numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_conta_garantida   numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca    numeric(12),
    ADD COLUMN IF NOT EXISTS taxa                         numeric(15,2),
    ADD COLUMN IF NOT EXISTS endereco                     varchar(100),
    ADD COLUMN IF NOT EXISTS cidade                       varchar(60),
    ADD COLUMN IF NOT EXISTS cep                          varchar(10),
    ADD COLUMN IF NOT EXISTS incide_fluxo                 numeric(1),
    ADD COLUMN IF NOT EXISTS quantidade_linhas            numeric(5),
    ADD COLUMN IF NOT EXISTS largura                      numeric(5),
    ADD COLUMN IF NOT EXISTS impressao_oitavos            numeric(5),
    ADD COLUMN IF NOT EXISTS quantidade_cheques           numeric(5),
    ADD COLUMN IF NOT EXISTS linha_valor                  numeric(5),
    ADD COLUMN IF NOT EXISTS linha_extenso1               numeric(5),
    ADD COLUMN IF NOT EXISTS linha_extenso2               numeric(5),
    ADD COLUMN IF NOT EXISTS linha_nominal                numeric(5),
    ADD COLUMN IF NOT EXISTS linha_data                   numeric(5),
    ADD COLUMN IF NOT EXISTS linha_ano                    numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_valor                 numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_extenso1              numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_extenso2              numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_nominal               numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_data                  numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_ano                   numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_valor_cheque2         numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2      numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2      numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2       numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_data_cheque2          numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_ano_cheque2           numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_valor_cheque3         numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3      numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3      numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3       numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_data_cheque3          numeric(5),
    ADD COLUMN IF NOT EXISTS coluna_ano_cheque3           numeric(5);

-- The agencies of a bank and the company's current accounts at them.
CREATE TABLE IF NOT EXISTS kavri_fin.agencia (
    sequencial_agencia numeric(12) PRIMARY KEY,
    codigo_banco       integer NOT NULL REFERENCES kavri_fin.banco
);
CREATE TABLE IF NOT EXISTS kavri_fin.conta_corrente (
    sequencial_conta_corrente numeric(12) PRIMARY KEY,
    sequencial_agencia        numeric(12) NOT NULL REFERENCES kavri_fin.agencia
);
ALTER TABLE kavri_fin.conta_corrente
    ADD COLUMN IF NOT EXISTS nome         varchar(60),
    ADD COLUMN IF NOT EXISTS numero_conta varchar(20);
CREATE INDEX IF NOT EXISTS conta_corrente_agencia ON kavri_fin.conta_corrente (sequencial_agencia);
CREATE INDEX IF NOT EXISTS agencia_banco ON kavri_fin.agencia (codigo_banco);

-- Bank accounts an entity holds, in favour of itself or of another entity
-- (ativa 1: in use). Agency and account are texts.
CREATE TABLE IF NOT EXISTS kavri_fin.conta_corrente_entidade (
    id_conta_corrente_entidade numeric(12) PRIMARY KEY,
    id_entidade                integer NOT NULL REFERENCES kavri_ven.entidade
);
ALTER TABLE kavri_fin.conta_corrente_entidade
    ADD COLUMN IF NOT EXISTS id_entidade_favorecido integer REFERENCES kavri_ven.entidade,
    ADD COLUMN IF NOT EXISTS codigo_banco           integer,
    ADD COLUMN IF NOT EXISTS agencia                varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia         varchar(2),
    ADD COLUMN IF NOT EXISTS conta                  varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta           varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido char(1),
    ADD COLUMN IF NOT EXISTS ativa                  numeric(1) DEFAULT 1;
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade ON kavri_fin.conta_corrente_entidade (id_entidade);

-- Employees, found by their database user; the flags are rights (0 or
-- null: not allowed).
CREATE TABLE IF NOT EXISTS kavri_rh.funcionario (
    codigo_funcionario integer PRIMARY KEY
);
ALTER TABLE kavri_rh.funcionario
    ADD COLUMN IF NOT EXISTS nome                        varchar(100),
    ADD COLUMN IF NOT EXISTS username                    varchar(60),
    ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar     numeric(1),
    ADD COLUMN IF NOT EXISTS alterar_distribuicao        numeric(1),
    ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1),
    ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia  numeric(1);

-- Social-security (GPS) payment codes.
CREATE TABLE IF NOT EXISTS kavri_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_rh.parametro_pagamento_inss
    ADD COLUMN IF NOT EXISTS codigo    integer,
    ADD COLUMN IF NOT EXISTS descricao varchar(1000);

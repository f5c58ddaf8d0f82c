-- The title detail's cost rows, modality rows and attachments as their
-- checks and windows read them: commitment groups, the cost objects an
-- employee may use, the unified chart's accounts with their cost objects and
-- branches, and the stored attachments of titles and entry invoices.

CREATE TABLE IF NOT EXISTS kavri_ger.grupo_empenho (
    codigo_grupo_empenho integer PRIMARY KEY
);
ALTER TABLE kavri_ger.grupo_empenho
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS tipo      char(1);

CREATE TABLE IF NOT EXISTS kavri_ger.objeto_custo_funcionario (
    codigo_objeto_custo numeric(12) NOT NULL,
    codigo_funcionario  integer NOT NULL
);

ALTER TABLE kavri_fis.conta_contabil
    ADD COLUMN IF NOT EXISTS conta               numeric(20),
    ADD COLUMN IF NOT EXISTS descricao           varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_empresa      integer,
    ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS kavri_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil integer NOT NULL,
    codigo_objeto_custo   numeric(12) NOT NULL
);

-- A company's branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE IF NOT EXISTS kavri_fis.filial (
    codigo_empresa        integer NOT NULL,
    codigo_empresa_filial integer NOT NULL
);

CREATE TABLE IF NOT EXISTS kavri_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos  numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.titulo_pagar_anexos
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12),
    ADD COLUMN IF NOT EXISTS descricao               varchar(200),
    ADD COLUMN IF NOT EXISTS nome_arquivo            varchar(500),
    ADD COLUMN IF NOT EXISTS arquivo                 bytea,
    ADD COLUMN IF NOT EXISTS usuario                 varchar(60),
    ADD COLUMN IF NOT EXISTS data_cadastro           timestamp(0);

CREATE TABLE IF NOT EXISTS kavri_mat.nota_entrada_anexos (
    id_nota_entrada_anexos  numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_mat.nota_entrada_anexos
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12),
    ADD COLUMN IF NOT EXISTS descricao               varchar(200),
    ADD COLUMN IF NOT EXISTS nome_arquivo            varchar(500),
    ADD COLUMN IF NOT EXISTS arquivo                 bytea;


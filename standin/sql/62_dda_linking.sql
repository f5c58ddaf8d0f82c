-- Linking DDA slips to titles: the occurrence types and the occurrences
-- recorded on a title, the payment-modality rows the title update gives, and
-- the host's update of a title for electronic payment with its undo.

-- Occurrence types of payable titles (the DDA parameters name the discount and surcharge ones).
CREATE TABLE IF NOT EXISTS kavri_fin.ocorrencia_pagar (
    id_ocorrencia_pagar numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.ocorrencia_pagar ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- One row per occurrence of a payable title (discounts and surcharges of the DDA linking among them).
CREATE TABLE IF NOT EXISTS kavri_fin.historico_ocorrencia (
    id_historico_ocorrencia numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.historico_ocorrencia
    ADD COLUMN IF NOT EXISTS id_ocorrencia_pagar     numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12) REFERENCES kavri_fin.titulo_pagar,
    ADD COLUMN IF NOT EXISTS data                    timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario                 varchar(60),
    ADD COLUMN IF NOT EXISTS complemento             varchar(100),
    ADD COLUMN IF NOT EXISTS observacao              varchar(2000),
    ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON kavri_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- Payment-modality rows of a title; id_importacao_dda marks the rows the DDA title update gave.
CREATE TABLE IF NOT EXISTS kavri_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12) REFERENCES kavri_fin.titulo_pagar,
    ADD COLUMN IF NOT EXISTS descricao_modalidade    varchar(100),
    ADD COLUMN IF NOT EXISTS valor                   numeric(15,2),
    ADD COLUMN IF NOT EXISTS modalidade_pagamento    varchar(3),
    ADD COLUMN IF NOT EXISTS codigo_banco_modalidade integer,
    ADD COLUMN IF NOT EXISTS id_importacao_dda       numeric(12);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo ON kavri_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

CREATE SCHEMA IF NOT EXISTS pkg_importacao_dda_item;

-- Every call of the title update and its undo, in order; the tests read it.
CREATE TABLE pkg_importacao_dda_item.chamada (
    id_chamada              bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    rotina                  varchar(30) NOT NULL,
    sequencial_titulo_pagar numeric(12),
    id_importacao_dda       numeric(12),
    codigo_banco            integer
);

-- Hands the title to electronic payment for the DDA file and bank: one modality row of the file's bank for the
-- title's open amount, replacing the one an earlier update gave. Never commits.
CREATE FUNCTION pkg_importacao_dda_item.atualiza_titulo_dda(p_sequencial_titulo_pagar numeric, p_id_importacao_dda numeric,
                                                            p_codigo_banco numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamada (rotina, sequencial_titulo_pagar, id_importacao_dda, codigo_banco)
    VALUES ('atualiza_titulo_dda', p_sequencial_titulo_pagar, p_id_importacao_dda, p_codigo_banco);
    DELETE FROM kavri_fin.titulo_pagar_modalidade
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar AND id_importacao_dda IS NOT NULL;
    INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, descricao_modalidade,
                                                   valor, modalidade_pagamento, codigo_banco_modalidade, id_importacao_dda)
    SELECT nextval('kavri_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, 'PAGAMENTO DDA',
           pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, kavri.sysdate()::date), '31', p_codigo_banco,
           p_id_importacao_dda
      FROM kavri_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título % não encontrado', p_sequencial_titulo_pagar USING ERRCODE = 'P0002';
    END IF;
END $$;

-- Undoes the update of the title: takes out the modality rows the update gave, none other. Called also for titles
-- never updated. Never commits.
CREATE FUNCTION pkg_importacao_dda_item.desfazer_titulo_dda(p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO pkg_importacao_dda_item.chamada (rotina, sequencial_titulo_pagar)
    VALUES ('desfazer_titulo_dda', p_sequencial_titulo_pagar);
    DELETE FROM kavri_fin.titulo_pagar_modalidade
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar AND id_importacao_dda IS NOT NULL;
END $$;

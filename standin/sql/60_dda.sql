-- DDA integration: the parameter tables, the imported files and their slips,
-- the tables the DDA listing joins, and the slip field layout the CNAB 240
-- imports read.
ALTER TABLE kavri_mat.fornecedor ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);

-- Entry invoices and their fiscal document models.
CREATE TABLE IF NOT EXISTS kavri_fis.modelo_documento_efd (
    id_modelo_documento_efd integer PRIMARY KEY
);
ALTER TABLE kavri_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS codigo varchar(5);

CREATE TABLE IF NOT EXISTS kavri_mat.nota_entrada (
    sequencial_nota_entrada numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS id_modelo_documento_efd integer REFERENCES kavri_fis.modelo_documento_efd,
    ADD COLUMN IF NOT EXISTS especie varchar(10),
    ADD COLUMN IF NOT EXISTS serie varchar(5),
    ADD COLUMN IF NOT EXISTS nota_entrada numeric(12),
    ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);

ALTER TABLE kavri_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(12) REFERENCES kavri_mat.nota_entrada;
-- The open titles of a supplier by value and original due date, as the DDA links look them up: the index alone
-- answers a probe.
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON kavri_fin.titulo_pagar
    (codigo_fornecedor, valor, data_vencimento_original)
    INCLUDE (codigo_empresa_local, data_vencimento, sequencial_titulo_pagar) WHERE data_baixa IS NULL;

-- Payment modalities of a title and the electronic payments (PAGFOR) that carry them.
CREATE TABLE IF NOT EXISTS kavri_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12) REFERENCES kavri_fin.titulo_pagar,
    ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(100),
    ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo ON kavri_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS kavri_fin.pagamento_eletronico (
    sequencial_pagamento numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.pagamento_eletronico
    ADD COLUMN IF NOT EXISTS data timestamp(0),
    ADD COLUMN IF NOT EXISTS data_pagamento timestamp(0);

CREATE TABLE IF NOT EXISTS kavri_fin.item_pagamento_eletronico (
    id_titulo_pagar_modalidade numeric(12) NOT NULL,
    sequencial_pagamento       numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.item_pagamento_eletronico ADD COLUMN IF NOT EXISTS retorno char(1);

-- DDA parameters (the window uses the first row) and the users allowed to link similar titles.
CREATE TABLE kavri_fin.parametro_eletronico_dda (
    id_parametro_eletronico_dda numeric(12) PRIMARY KEY,
    utiliza_dda                 numeric(1),
    tipo_banco                  varchar(2),
    layout                      varchar(10),
    utiliza_similaridade        numeric(1),
    margem_valor                numeric(7,2),
    ocorrencia_desconto         numeric(12),
    ocorrencia_acrescimo        numeric(12)
);
CREATE TABLE kavri_fin.parametro_dda_usuario (
    id_parametro_eletronico_dda numeric(12) NOT NULL REFERENCES kavri_fin.parametro_eletronico_dda,
    usuario                     varchar(60) NOT NULL
);

-- One row per imported DDA file.
CREATE TABLE kavri_fin.importacao_dda (
    id_importacao_dda     numeric(12) PRIMARY KEY,
    codigo_empresa        integer NOT NULL REFERENCES kavri_fis.empresa,
    codigo_banco          integer NOT NULL,
    codigo_comunicacao    numeric(12),
    numero_retorno_banco  numeric(10),
    data_importacao       timestamp(0) NOT NULL,
    data_arquivo          date,
    codigo_convenio_banco varchar(20),
    arquivo               text COMPRESSION lz4  -- megabytes per file: lz4 writes them several times faster
);
CREATE INDEX importacao_dda_retorno ON kavri_fin.importacao_dda (codigo_banco, numero_retorno_banco, data_arquivo);

-- One row per DDA slip of a file.
CREATE TABLE kavri_fin.importacao_dda_item (
    id_importacao_dda_item    numeric(12) PRIMARY KEY,
    id_importacao_dda         numeric(12) NOT NULL REFERENCES kavri_fin.importacao_dda,
    sequencial_titulo_pagar   numeric(12) REFERENCES kavri_fin.titulo_pagar,
    tipo_inscricao_fornecedor numeric(2),
    codigo_fornecedor         integer,
    cnpj_fornecedor           varchar(20),
    nome_fornecedor           varchar(60),
    cnpj_filial               varchar(10),
    codigo_banco_fornecedor   numeric(5),
    agencia_fornecedor        varchar(10),
    digito_agencia_fornecedor varchar(2),
    numero_conta_fornecedor   numeric(15),
    digito_conta_fornecedor   varchar(2),
    numero_pagamento          varchar(20),
    carteira                  varchar(5),
    nosso_numero              varchar(25),
    seu_numero                varchar(20),
    data_vencimento           date,
    data_emissao_doc          date,
    valor_doc                 numeric(15,2),
    valor_pagamento           numeric(15,2),
    valor_desconto            numeric(15,2),
    valor_acrescimo           numeric(15,2),
    tipo_documento            varchar(5),
    numero_nota_fiscal        numeric(12),
    serie_nota_fiscal         varchar(5),
    modalidade_pagamento      varchar(3),
    data_efetivacao_pag       date,
    moeda                     varchar(5),
    situacao_agendamento      varchar(5),
    tipo_movimento            numeric(2),
    codigo_movimento          varchar(5),
    finalidade_doc            numeric(3),
    tipo_conta                numeric(2),
    reconhecimento_divida     numeric(3),
    codigo_motivo_alegacao    numeric(5),
    digito_codigo_barra       numeric(2),
    campo_livre               varchar(30),
    codigo_barra_boleto       varchar(44),
    id_tipo_codbar            numeric(12),
    fator_vencimento          varchar(10),
    atualizado                numeric(1),
    id_historico_ocorrencia   numeric(12)
);
CREATE INDEX importacao_dda_item_importacao ON kavri_fin.importacao_dda_item (id_importacao_dda);
CREATE INDEX importacao_dda_item_titulo ON kavri_fin.importacao_dda_item (sequencial_titulo_pagar);

-- Bar-code kinds and the slip field layout per bank (type 0 bar code, 1 typed line).
CREATE TABLE IF NOT EXISTS kavri_fin.tipo_codbar (
    id_tipo_codbar numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.tipo_codbar ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS kavri_fin.config_boleto (
    sequencial_config_boleto numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.config_boleto
    ADD COLUMN IF NOT EXISTS ordem numeric(6),
    ADD COLUMN IF NOT EXISTS codigo_banco integer,
    ADD COLUMN IF NOT EXISTS nome_campo varchar(30),
    ADD COLUMN IF NOT EXISTS posicao numeric(3),
    ADD COLUMN IF NOT EXISTS tamanho numeric(3),
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS tipo numeric(1),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar numeric(12) REFERENCES kavri_fin.tipo_codbar;

-- Undoes an import: the title updates (unless another import's slip holds the title ticked) and occurrences
-- of its ticked slips, its slips and its file record.
CREATE SCHEMA IF NOT EXISTS pkg_importacao_dda_item;
CREATE OR REPLACE FUNCTION pkg_importacao_dda_item.desfazer_importacao_dda(p_id_importacao_dda numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_item record;
BEGIN
    FOR v_item IN
        SELECT sequencial_titulo_pagar, id_historico_ocorrencia
          FROM kavri_fin.importacao_dda_item
         WHERE id_importacao_dda = p_id_importacao_dda AND atualizado = 1 AND sequencial_titulo_pagar IS NOT NULL
    LOOP
        -- A slip of another import may hold the same title ticked: its update stays.
        IF NOT EXISTS (SELECT 1 FROM kavri_fin.importacao_dda_item o
                        WHERE o.sequencial_titulo_pagar = v_item.sequencial_titulo_pagar AND o.atualizado = 1
                          AND o.id_importacao_dda <> p_id_importacao_dda) THEN
            PERFORM pkg_importacao_dda_item.desfazer_titulo_dda(v_item.sequencial_titulo_pagar);
        END IF;
        DELETE FROM kavri_fin.historico_ocorrencia WHERE id_historico_ocorrencia = v_item.id_historico_ocorrencia;
    END LOOP;
    DELETE FROM kavri_fin.importacao_dda_item WHERE id_importacao_dda = p_id_importacao_dda;
    DELETE FROM kavri_fin.importacao_dda WHERE id_importacao_dda = p_id_importacao_dda;
END $$;

-- The payment-modality window: the columns of a title's modality rows, the
-- supplier's bank account and PIX key, and the per-bank lists of kinds, DOC and
-- TED purposes and service complements it offers.
ALTER TABLE kavri_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS razao_social_favorecido        varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido         char(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido            varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor        integer,
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor      varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor      varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor      varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor        varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_conta                     varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_documento                 varchar(3),
    ADD COLUMN IF NOT EXISTS campo_livre                    varchar(25),
    ADD COLUMN IF NOT EXISTS instrucao                      varchar(40),
    ADD COLUMN IF NOT EXISTS carteira                       varchar(3),
    ADD COLUMN IF NOT EXISTS hora_consulta_saldo            time(0),
    ADD COLUMN IF NOT EXISTS codigo_compensacao             varchar(3),
    ADD COLUMN IF NOT EXISTS codigo_filial                  varchar(3),
    ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento     varchar(2),
    ADD COLUMN IF NOT EXISTS comp_tipo_servico              varchar(3),
    ADD COLUMN IF NOT EXISTS finalidade_ted                 varchar(5),
    ADD COLUMN IF NOT EXISTS finalidade_doc                 varchar(5),
    ADD COLUMN IF NOT EXISTS codigo_banco                   integer,
    ADD COLUMN IF NOT EXISTS codigo_barra_boleto            varchar(48),
    ADD COLUMN IF NOT EXISTS linha_digitavel_boleto         varchar(48),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra            varchar(1),
    ADD COLUMN IF NOT EXISTS fator_vencimento               varchar(4),
    ADD COLUMN IF NOT EXISTS valor_documento                numeric(15,2),
    ADD COLUMN IF NOT EXISTS nosso_numero                   varchar(20),
    ADD COLUMN IF NOT EXISTS moeda                          varchar(1),
    ADD COLUMN IF NOT EXISTS id_tipo_codbar                 numeric(12),
    ADD COLUMN IF NOT EXISTS data_vencimento_boleto         date,
    ADD COLUMN IF NOT EXISTS data_pagamento_boleto          date,
    ADD COLUMN IF NOT EXISTS razao_social_pagador           varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador            char(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador               varchar(20),
    ADD COLUMN IF NOT EXISTS razao_social_sacador           varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador            char(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador               varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local           integer,
    ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss    numeric(12),
    ADD COLUMN IF NOT EXISTS tipo_contribuinte              numeric(2),
    ADD COLUMN IF NOT EXISTS id_contribuinte                varchar(20),
    ADD COLUMN IF NOT EXISTS nome_contribuinte              varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_receita_tributo         varchar(6),
    ADD COLUMN IF NOT EXISTS numero_referencia_tributo      varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_divida_ativa            varchar(20),
    ADD COLUMN IF NOT EXISTS inscricao_estadual             varchar(20),
    ADD COLUMN IF NOT EXISTS numero_parcela_notificacao     varchar(20),
    ADD COLUMN IF NOT EXISTS exercicio                      varchar(8),
    ADD COLUMN IF NOT EXISTS renavam                        varchar(20),
    ADD COLUMN IF NOT EXISTS novo_renavam                   varchar(20),
    ADD COLUMN IF NOT EXISTS unidade_federativa             varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_municipio               varchar(10),
    ADD COLUMN IF NOT EXISTS placa                          varchar(10),
    ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada  numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_honorario                numeric(15,2),
    ADD COLUMN IF NOT EXISTS valor_outras_entidades         numeric(15,2),
    ADD COLUMN IF NOT EXISTS pagamento_fgts                 numeric(1),
    ADD COLUMN IF NOT EXISTS id_fgts                        varchar(20),
    ADD COLUMN IF NOT EXISTS numero_lacre_conect_social     varchar(20),
    ADD COLUMN IF NOT EXISTS digito_lacre_conect_social     varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_rastreamento            varchar(30),
    ADD COLUMN IF NOT EXISTS reconhecimento_divida          varchar(1),
    ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao         varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_indice                  integer,
    ADD COLUMN IF NOT EXISTS tipo_chave                     varchar(2),
    ADD COLUMN IF NOT EXISTS chave_pix                      varchar(77),
    ADD COLUMN IF NOT EXISTS pix_qrcode                     varchar(500);

-- The supplier's own bank account and PIX key (the account is a number there).
ALTER TABLE kavri_mat.fornecedor
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor numeric(20),
    ADD COLUMN IF NOT EXISTS tipo_conta                varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_chave                varchar(2),
    ADD COLUMN IF NOT EXISTS chave_pix                 varchar(77);

-- Kinds of electronic payment per paying bank, and the DOC purposes, service
-- complements and TED purposes each bank's file takes.
CREATE TABLE IF NOT EXISTS kavri_fin.modalidade_pagto_banco (
    codigo_banco         integer NOT NULL,
    modalidade_pagamento varchar(3) NOT NULL,
    descricao_modalidade varchar(60) NOT NULL,
    tipo                 varchar(10),
    eviar_observacao     numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_banco, modalidade_pagamento)
);
CREATE TABLE IF NOT EXISTS kavri_fin.finalidade_doc_pagto (
    codigo_banco             integer NOT NULL,
    finalidade_doc           varchar(5) NOT NULL,
    descricao_finalidade_doc varchar(60) NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_doc)
);
CREATE TABLE IF NOT EXISTS kavri_fin.comp_tipo_servico_pagto (
    codigo_banco                integer NOT NULL,
    comp_tipo_servico           varchar(3) NOT NULL,
    descricao_comp_tipo_servico varchar(60) NOT NULL,
    PRIMARY KEY (codigo_banco, comp_tipo_servico)
);
CREATE TABLE IF NOT EXISTS kavri_fin.finalidade_ted_pagto (
    codigo_banco             integer NOT NULL,
    finalidade_ted           varchar(5) NOT NULL,
    descricao_finalidade_ted varchar(60) NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_ted)
);
CREATE OR REPLACE VIEW kavri_fin.v_descricao_modalidade_pagto AS
    SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
      FROM kavri_fin.modalidade_pagto_banco;
CREATE OR REPLACE VIEW kavri_fin.v_finalidade_doc_pagto AS
    SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco FROM kavri_fin.finalidade_doc_pagto;
CREATE OR REPLACE VIEW kavri_fin.v_comp_tipo_servico_pagto AS
    SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco FROM kavri_fin.comp_tipo_servico_pagto;
CREATE OR REPLACE VIEW kavri_fin.v_finalidade_ted_pagto AS
    SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco FROM kavri_fin.finalidade_ted_pagto;

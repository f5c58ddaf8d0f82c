-- Payable titles as the title list, its record rules and the title detail
-- window read and write them: the title's columns, approvals, species per
-- user, the per-company parameters, contracts, exchange contracts, payments,
-- sales orders, commitments, academic enrolments and the audit log.

ALTER TABLE kavri_fin.indice
    ADD COLUMN IF NOT EXISTS cifra   varchar(5),
    ADD COLUMN IF NOT EXISTS mascara varchar(30);

ALTER TABLE kavri_fin.especie_titulo
    ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;

ALTER TABLE kavri.config_kavri
    ADD COLUMN IF NOT EXISTS moeda_nacional           integer,
    ADD COLUMN IF NOT EXISTS aprovacao_pagamento      numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_academico        numeric(1),
    ADD COLUMN IF NOT EXISTS ativa_log_auditoria      numeric(1),
    ADD COLUMN IF NOT EXISTS recibo_titulo_pagar      numeric(1);

ALTER TABLE kavri_mat.fornecedor
    ADD COLUMN IF NOT EXISTS nome_fantasia         varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_banco          integer,
    ADD COLUMN IF NOT EXISTS codigo_agencia        varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia        varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente        varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2);

ALTER TABLE kavri_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS codigo_empresa    integer,
    ADD COLUMN IF NOT EXISTS codigo_fornecedor integer,
    ADD COLUMN IF NOT EXISTS origem            char(1),
    ADD COLUMN IF NOT EXISTS data_entrada      timestamp(0),
    ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0);

ALTER TABLE kavri_fin.banco ADD COLUMN IF NOT EXISTS codigo_banco_compensacao varchar(5);
ALTER TABLE kavri_fin.agencia
    ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
    ADD COLUMN IF NOT EXISTS nome           varchar(60);
ALTER TABLE kavri_fin.conta_corrente
    ADD COLUMN IF NOT EXISTS digito_conta   varchar(2),
    ADD COLUMN IF NOT EXISTS codigo_empresa integer;
ALTER TABLE kavri_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS cgc_favorecido varchar(20);
ALTER TABLE kavri_rh.funcionario ADD COLUMN IF NOT EXISTS codigo_empresa integer;

ALTER TABLE kavri_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade    numeric(12),
    ADD COLUMN IF NOT EXISTS desconto_diario               numeric(15,2) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS juros_multa                   numeric(15,2) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS juros_mora                    numeric(15,2) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS valor_juros                   numeric(15,2) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor    numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric(12),
    ADD COLUMN IF NOT EXISTS valor_fechamento_cambio       numeric(15,4),
    ADD COLUMN IF NOT EXISTS id_contrato                   numeric(12),
    ADD COLUMN IF NOT EXISTS id_contrato_cambio            numeric(12),
    ADD COLUMN IF NOT EXISTS documento                     varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_empenho                numeric(20),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric(12),
    ADD COLUMN IF NOT EXISTS observacao_pagfor             varchar(2000),
    ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       integer,
    ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
    ADD COLUMN IF NOT EXISTS tipo_documento                varchar(2),
    ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(5),
    ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
    ADD COLUMN IF NOT EXISTS instrucao                     varchar(60),
    ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        char(1),
    ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(20),
    ADD COLUMN IF NOT EXISTS valor_carteira                numeric(15,2) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS taxa_boleto                   numeric(15,2) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS data_fechamento_cambio        timestamp(0),
    ADD COLUMN IF NOT EXISTS compra_gado_aprovada          numeric(1),
    ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev     numeric(12),
    ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre    numeric(12),
    ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(12),
    ADD COLUMN IF NOT EXISTS id_cte_viagem                 numeric(12),
    ADD COLUMN IF NOT EXISTS id_ordem_venda                numeric(12),
    ADD COLUMN IF NOT EXISTS justificativa                 varchar(500),
    ADD COLUMN IF NOT EXISTS usuario_baixa                 varchar(60),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             integer,
    ADD COLUMN IF NOT EXISTS numero_recno_dataflex         numeric(12),
    ADD COLUMN IF NOT EXISTS finalidade_cheque             varchar(100),
    ADD COLUMN IF NOT EXISTS finalidade_titulo             varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_representante          integer,
    ADD COLUMN IF NOT EXISTS pedido_cheque                 numeric(1),
    ADD COLUMN IF NOT EXISTS ano_nosso_numero              numeric(4),
    ADD COLUMN IF NOT EXISTS status_pagfor                 varchar(5),
    ADD COLUMN IF NOT EXISTS data_baixa_pagfor             timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto       varchar(60),
    ADD COLUMN IF NOT EXISTS data_aprovacao_pagto          timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario_redirecionamento      varchar(60),
    ADD COLUMN IF NOT EXISTS data_integracao               timestamp(0),
    ADD COLUMN IF NOT EXISTS data_envio                    timestamp(0),
    ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0) DEFAULT now(),
    ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa           numeric(1),
    ADD COLUMN IF NOT EXISTS data_redirecionamento         timestamp(0),
    ADD COLUMN IF NOT EXISTS id_integracao_contabil        numeric(12),
    ADD COLUMN IF NOT EXISTS titulo_icms_frete             numeric(1),
    ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1);

-- Payments of a title through a bank movement of a company account.
CREATE TABLE IF NOT EXISTS kavri_fin.movimento_bancario (
    sequencial_movimento numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.movimento_bancario
    ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(12),
    ADD COLUMN IF NOT EXISTS especie                   varchar(10),
    ADD COLUMN IF NOT EXISTS documento                 varchar(30),
    ADD COLUMN IF NOT EXISTS data                      timestamp(0),
    ADD COLUMN IF NOT EXISTS valor                     numeric(15,2);
ALTER TABLE kavri_fin.pagamento_titulo ADD COLUMN IF NOT EXISTS sequencial_movimento numeric(12);

ALTER TABLE kavri_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_modalidade varchar(3);
ALTER TABLE kavri_fin.custo_titulo_pagar ADD COLUMN IF NOT EXISTS percentual numeric(9,4);
ALTER TABLE kavri_fin.historico_ocorrencia ADD COLUMN IF NOT EXISTS valor numeric(15,2);
-- Occurrence types that change the title: a numeric complement that sets the rebate ('A', 'A').
ALTER TABLE kavri_fin.ocorrencia_pagar
    ADD COLUMN IF NOT EXISTS tipo_complemento  char(1),
    ADD COLUMN IF NOT EXISTS campo_modificacao char(1),
    ADD COLUMN IF NOT EXISTS tipo_modificacao  char(1),
    ADD COLUMN IF NOT EXISTS atualiza_titulo   numeric(1);

-- Visas ('V'), approvals ('A') and rejections ('R') of a title.
CREATE TABLE IF NOT EXISTS kavri_fin.titulo_pagar_aprovacao (
    id_titulo_pagar_aprovacao bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY
);
ALTER TABLE kavri_fin.titulo_pagar_aprovacao
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12) NOT NULL,
    ADD COLUMN IF NOT EXISTS tipo                    char(1) NOT NULL,
    ADD COLUMN IF NOT EXISTS usuario                 varchar(60),
    ADD COLUMN IF NOT EXISTS data                    timestamp(0);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON kavri_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);

-- The species each database user (in capitals) may use.
CREATE TABLE IF NOT EXISTS kavri_fin.especie_titulo_usuario (
    id_especie_titulo integer NOT NULL,
    usuario           varchar(60) NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);

-- Financial parameters per company.
CREATE TABLE IF NOT EXISTS kavri_fin.parametros (
    codigo_empresa integer PRIMARY KEY
);
ALTER TABLE kavri_fin.parametros
    ADD COLUMN IF NOT EXISTS id_parametro                   numeric(12),
    ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar integer,
    ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   integer,
    ADD COLUMN IF NOT EXISTS dias_minimo_vencimento         integer,
    ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1);
CREATE TABLE IF NOT EXISTS kavri_fin.parametros_empenho (
    id_parametro   numeric(12) NOT NULL,
    codigo_empenho numeric(20) NOT NULL
);
ALTER TABLE kavri_fin.parametros_empenho ADD COLUMN IF NOT EXISTS dias_minimo_vencimento integer;

-- The collection place a user gets for titles of a company.
CREATE TABLE IF NOT EXISTS kavri_fin.parametro_local_cobranca (
    codigo_empresa       integer NOT NULL,
    usuario              varchar(60) NOT NULL,
    codigo_empresa_local integer NOT NULL
);

CREATE TABLE IF NOT EXISTS kavri_fin.cliente (
    codigo_cliente integer PRIMARY KEY
);
ALTER TABLE kavri_fin.cliente
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS cgc          varchar(20),
    ADD COLUMN IF NOT EXISTS tipo_pessoa  char(1);

-- Contracts (a title of origin 'T' names one) and their types ('FO', 'DP', 'CG' may carry titles).
CREATE TABLE IF NOT EXISTS kavri_fin.tipo_contrato (
    id_tipo_contrato numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.tipo_contrato
    ADD COLUMN IF NOT EXISTS tipo      varchar(2),
    ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS kavri_fin.contrato (
    id_contrato numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.contrato
    ADD COLUMN IF NOT EXISTS id_tipo_contrato  numeric(12),
    ADD COLUMN IF NOT EXISTS codigo_fornecedor integer,
    ADD COLUMN IF NOT EXISTS numero_contrato   varchar(30),
    ADD COLUMN IF NOT EXISTS descricao         varchar(100);
CREATE TABLE IF NOT EXISTS kavri_fin.contrato_cambio (
    id_contrato_cambio numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.contrato_cambio
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12),
    ADD COLUMN IF NOT EXISTS numero_contrato         varchar(30),
    ADD COLUMN IF NOT EXISTS valor_cambio            numeric(15,4),
    ADD COLUMN IF NOT EXISTS data                    timestamp(0);

CREATE TABLE IF NOT EXISTS kavri_fin.tipo_baixa (
    codigo_tipo_baixa integer PRIMARY KEY
);
ALTER TABLE kavri_fin.tipo_baixa
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS tipo      varchar(2);

-- Conversions: a title converted into others.
CREATE TABLE IF NOT EXISTS kavri_fin.conversao_titulo_pagar (
    sequencial_conversao numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.conversao_titulo_pagar
    ADD COLUMN IF NOT EXISTS data           timestamp(0),
    ADD COLUMN IF NOT EXISTS codigo_empresa integer;
CREATE TABLE IF NOT EXISTS kavri_fin.item_conversao_pagar (
    sequencial_conversao      numeric(12) NOT NULL,
    sequencial_titulo_origem  numeric(12),
    sequencial_titulo_destino numeric(12)
);
ALTER TABLE kavri_fin.item_conversao_pagar ADD COLUMN IF NOT EXISTS valor numeric(15,2);

-- Offsets of payables against receivables: a receivable settlement paid by a
-- payment transaction that settles payable titles.
CREATE TABLE IF NOT EXISTS kavri_fin.transacao_receber_pagar (
    id_transacao_receber_pagar numeric(12) PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS kavri_fin.recebimento_fatura (
    id_recebimento_fatura numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.recebimento_fatura
    ADD COLUMN IF NOT EXISTS id_transacao_receber_pagar numeric(12),
    ADD COLUMN IF NOT EXISTS codigo_cliente             integer,
    ADD COLUMN IF NOT EXISTS valor                      numeric(15,2);
CREATE TABLE IF NOT EXISTS kavri_fin.transacao_liquidacao (
    id_transacao_liquidacao numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_fin.transacao_liquidacao
    ADD COLUMN IF NOT EXISTS id_transacao_receber_pagar numeric(12),
    ADD COLUMN IF NOT EXISTS codigo_indice              integer;
CREATE TABLE IF NOT EXISTS kavri_fin.transacao_titulo_pagar (
    id_transacao_liquidacao numeric(12) NOT NULL,
    sequencial_titulo_pagar numeric(12) NOT NULL
);
ALTER TABLE kavri_fin.transacao_titulo_pagar ADD COLUMN IF NOT EXISTS valor numeric(15,2);
CREATE TABLE IF NOT EXISTS kavri_fin.transacao_tipo_baixa (
    id_transacao_liquidacao numeric(12) NOT NULL,
    codigo_tipo_baixa       integer NOT NULL
);

-- Sales orders reached from a title through its entry invoice.
CREATE TABLE IF NOT EXISTS kavri_ven.ordem_venda (
    id_ordem_venda numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_ven.ordem_venda
    ADD COLUMN IF NOT EXISTS descricao                     varchar(100),
    ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
    ADD COLUMN IF NOT EXISTS numero_referencia_cliente     varchar(30);
CREATE TABLE IF NOT EXISTS kavri_ven.invoice (
    id_invoice numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_ven.invoice ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(12);
CREATE TABLE IF NOT EXISTS kavri_mat.nota_entrada_invoice (
    sequencial_nota_entrada numeric(12) NOT NULL,
    id_invoice              numeric(12) NOT NULL
);
-- The due dates of an entry invoice: each a title of its own.
CREATE TABLE IF NOT EXISTS kavri_mat.vencimentos_nota (
    sequencial_nota_entrada numeric(12) NOT NULL,
    sequencial_titulo_pagar numeric(12) NOT NULL
);
ALTER TABLE kavri_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0);

-- Commitments and cost objects of the cost allocation.
CREATE TABLE IF NOT EXISTS kavri_ger.empenho (
    codigo_empenho numeric(20) PRIMARY KEY
);
ALTER TABLE kavri_ger.empenho
    ADD COLUMN IF NOT EXISTS descricao                varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_grupo_empenho     integer,
    ADD COLUMN IF NOT EXISTS ativo                    numeric(1) DEFAULT 1,
    ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro  numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS kavri_ger.objeto_custo (
    codigo_objeto_custo numeric(12) PRIMARY KEY
);
ALTER TABLE kavri_ger.objeto_custo
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS ativo     numeric(1) DEFAULT 1;

-- Accounting parameters by name, and the accounting histories.
CREATE TABLE IF NOT EXISTS kavri_fis.parametro_contabil (
    nome varchar(60) PRIMARY KEY
);
ALTER TABLE kavri_fis.parametro_contabil
    ADD COLUMN IF NOT EXISTS valor_n numeric(15,4),
    ADD COLUMN IF NOT EXISTS valor_c varchar(200);
CREATE TABLE IF NOT EXISTS kavri_fis.historico (
    id_historico integer PRIMARY KEY
);
ALTER TABLE kavri_fis.historico
    ADD COLUMN IF NOT EXISTS codigo_historico integer,
    ADD COLUMN IF NOT EXISTS descricao        varchar(100);

-- Academic enrolments: an enrolment of a series of a course of a company.
CREATE TABLE IF NOT EXISTS kavri_acad.curso (
    id_curso integer PRIMARY KEY
);
ALTER TABLE kavri_acad.curso
    ADD COLUMN IF NOT EXISTS codigo_empresa integer,
    ADD COLUMN IF NOT EXISTS descricao      varchar(100);
CREATE TABLE IF NOT EXISTS kavri_acad.serie (
    id_serie integer PRIMARY KEY
);
ALTER TABLE kavri_acad.serie
    ADD COLUMN IF NOT EXISTS id_curso  integer,
    ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS kavri_acad.matricula (
    id_matricula integer PRIMARY KEY
);
ALTER TABLE kavri_acad.matricula
    ADD COLUMN IF NOT EXISTS id_serie              integer,
    ADD COLUMN IF NOT EXISTS id_pessoa_contratante integer;

-- The host's audit log.
CREATE TABLE IF NOT EXISTS kavri.log_kavri (
    id_log_kavri bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY
);
ALTER TABLE kavri.log_kavri
    ADD COLUMN IF NOT EXISTS usuario    varchar(60),
    ADD COLUMN IF NOT EXISTS data       timestamp(0),
    ADD COLUMN IF NOT EXISTS form       varchar(100),
    ADD COLUMN IF NOT EXISTS action     varchar(100),
    ADD COLUMN IF NOT EXISTS observacao varchar(4000);

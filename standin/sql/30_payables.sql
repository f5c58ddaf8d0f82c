-- Suppliers, entities and payable titles.
CREATE TABLE kavri_ven.entidade (
    id_entidade integer PRIMARY KEY,
    nome        varchar(100),
    ativa       integer NOT NULL DEFAULT 1
);

CREATE TABLE kavri_mat.fornecedor (
    codigo_fornecedor integer PRIMARY KEY,
    razao_social      varchar(100) NOT NULL,
    cgc               varchar(20),
    tipo_pessoa       char(1) NOT NULL DEFAULT 'J',
    situacao          char(1) NOT NULL DEFAULT 'A',
    id_entidade       integer REFERENCES kavri_ven.entidade,
    codigo_fornecedor_matriz integer
);

CREATE FUNCTION kavri_mat.situacao_fornecedor(p_fornecedor numeric) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT situacao::text FROM kavri_mat.fornecedor WHERE codigo_fornecedor = p_fornecedor
$$;

CREATE TABLE kavri_fin.especie_titulo (
    sequencial_especie_titulo integer PRIMARY KEY,
    codigo_especie            varchar(10) NOT NULL,
    descricao                 varchar(60),
    necessita_aprovacao       integer NOT NULL DEFAULT 0
);

CREATE TABLE kavri_fin.titulo_pagar (
    sequencial_titulo_pagar    numeric(12) PRIMARY KEY,
    codigo_empresa             integer NOT NULL REFERENCES kavri_fis.empresa,
    codigo_empresa_local       integer REFERENCES kavri_fis.empresa,
    codigo_fornecedor          integer REFERENCES kavri_mat.fornecedor,
    codigo_favorecido          integer REFERENCES kavri_mat.fornecedor,
    numero_titulo              varchar(30) NOT NULL,
    numero_titulo_banco        varchar(30),
    sequencial_especie_titulo  integer REFERENCES kavri_fin.especie_titulo,
    origem                     char(1),
    data_emissao               timestamp(0),
    data_vencimento_original   timestamp(0),
    data_vencimento            timestamp(0),
    data_baixa                 timestamp(0),
    valor                      numeric(15,2) NOT NULL DEFAULT 0,
    valor_pago                 numeric(15,2),
    codigo_indice              integer REFERENCES kavri_fin.indice,
    desconto                   numeric(15,2),
    data_desconto              timestamp(0),
    tipo_desconto              char(1),
    abatimento                 numeric(15,2) DEFAULT 0,
    multa                      numeric(15,2) DEFAULT 0,
    mora_diaria                numeric(15,2) DEFAULT 0,
    despesas                   numeric(15,2) DEFAULT 0,
    modalidade_pagamento       varchar(3) DEFAULT '00',
    codigo_banco               integer,
    codigo_usuario             integer,
    usuario_criacao            varchar(60),
    observacao                 varchar(2000),
    situacao_aprovacao         char(1) DEFAULT 'N'
);

-- Payments and rebates recorded against a title.
CREATE TABLE kavri_fin.pagamento_titulo (
    sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES kavri_fin.titulo_pagar,
    data_pagamento          timestamp(0) NOT NULL,
    valor                   numeric(15,2) NOT NULL
);

CREATE SCHEMA pkg_titulo_pagar;

-- Open amount of a title on a date: face value less rebate less what was paid up to the date.
CREATE FUNCTION pkg_titulo_pagar.valor_aberto(p_titulo numeric, p_data timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= coalesce(p_data, kavri.sysdate()) THEN 0
                ELSE greatest(t.valor - coalesce(t.abatimento, 0)
                              - coalesce((SELECT sum(p.valor) FROM kavri_fin.pagamento_titulo p
                                           WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                             AND p.data_pagamento <= coalesce(p_data, kavri.sysdate())), 0), 0)
           END
      FROM kavri_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- Paid amount of a title.
CREATE FUNCTION pkg_titulo_pagar.valor_pago(p_titulo numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(valor), 0) FROM kavri_fin.pagamento_titulo WHERE sequencial_titulo_pagar = p_titulo
$$;

-- Short due dates need a release: rows name who released which title of which supplier.
CREATE TABLE kavri_fin.liberacao_vencimento (
    codigo_empresa    integer NOT NULL,
    codigo_fornecedor integer NOT NULL,
    numero_titulo     varchar(30) NOT NULL,
    usuario_liberado  varchar(60) NOT NULL,
    data_vencimento   timestamp(0) NOT NULL
);
-- 1 when the due date is released (or far enough away), 0 when a short due date is not released.
CREATE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(p_empresa numeric, p_fornecedor numeric, p_numero text,
                                                          p_usuario text, p_vencimento timestamp) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_vencimento::date > kavri.sysdate()::date + 2 THEN 1
                WHEN EXISTS (SELECT 1 FROM kavri_fin.liberacao_vencimento l
                              WHERE l.codigo_empresa = p_empresa AND l.codigo_fornecedor = p_fornecedor
                                AND l.numero_titulo = p_numero AND upper(l.usuario_liberado) = upper(p_usuario)
                                AND l.data_vencimento::date = p_vencimento::date) THEN 1
                ELSE 0 END
$$;

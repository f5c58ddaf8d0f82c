-- Host functions and procedures the payable-title windows, the receipts, the
-- cost allocation and the occurrences call, with the least tables they read.

-- The payee of a receipt is the title's client when it has one.
ALTER TABLE kavri_fin.titulo_pagar ADD COLUMN IF NOT EXISTS codigo_cliente integer;

-- Quotations of an index by day; the national currency has none.
CREATE TABLE kavri_fin.cotacao_indice (
    codigo_indice integer NOT NULL REFERENCES kavri_fin.indice,
    data          date NOT NULL,
    valor         numeric(15,6) NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);

-- An index's quotation on a date: the last one up to that day; 1 for an
-- index never quoted, null before its first quotation.
CREATE FUNCTION kavri_fin.valor_indice(p_indice numeric, p_data timestamp) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kavri_fin.cotacao_indice WHERE codigo_indice = p_indice) THEN
        RETURN 1;
    END IF;
    RETURN (SELECT c.valor FROM kavri_fin.cotacao_indice c
             WHERE c.codigo_indice = p_indice AND c.data <= p_data::date
             ORDER BY c.data DESC LIMIT 1);
END $$;

-- Updated value on a date: the open amount, with the fine and the daily
-- charge once overdue, less the discount up to its date.
CREATE FUNCTION pkg_titulo_pagar.valor_atualizado(p_titulo numeric, p_data timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t      kavri_fin.titulo_pagar%ROWTYPE;
    quando timestamp := coalesce(p_data, kavri.sysdate());
    aberto numeric := pkg_titulo_pagar.valor_aberto(p_titulo, quando);
    atraso integer;
BEGIN
    SELECT * INTO t FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF aberto = 0 THEN
        RETURN 0;
    END IF;
    atraso := quando::date - t.data_vencimento::date;
    IF atraso > 0 THEN
        aberto := aberto + coalesce(t.multa, 0) + coalesce(t.mora_diaria, 0) * atraso;
    ELSIF quando::date <= t.data_desconto::date THEN
        aberto := greatest(aberto - coalesce(t.desconto, 0), 0);
    END IF;
    RETURN round(aberto, 2);
END $$;

-- What was paid up to a date, in the currency of the index: each payment
-- divided by the index's quotation on its day.
CREATE FUNCTION pkg_titulo_pagar.valor_liquidado(p_titulo numeric, p_data timestamp, p_indice numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT round(coalesce(sum(p.valor / kavri_fin.valor_indice(p_indice, p.data_pagamento)), 0), 6)
              FROM kavri_fin.pagamento_titulo p
             WHERE p.sequencial_titulo_pagar = p_titulo
               AND p.data_pagamento <= coalesce(p_data, kavri.sysdate()));
END $$;

-- Net value to pay: face value less rebate and discount, plus fine and expenses.
CREATE FUNCTION kavri_fin.valor_liquido_pagar(p_titulo numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT greatest(t.valor - coalesce(t.abatimento, 0) - coalesce(t.desconto, 0)
                            + coalesce(t.multa, 0) + coalesce(t.despesas, 0), 0)
              FROM kavri_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo);
END $$;

-- A title's description: the name of whom it is paid to.
CREATE FUNCTION kavri_fin.descricao_titulo(p_titulo numeric) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT f.razao_social::text
              FROM kavri_fin.titulo_pagar t
              JOIN kavri_mat.fornecedor f ON f.codigo_fornecedor = coalesce(t.codigo_favorecido, t.codigo_fornecedor)
             WHERE t.sequencial_titulo_pagar = p_titulo);
END $$;

-- Receipt texts: one column of the payee's titles selected under key 0 of
-- the value list (with a date, only those paid on that day), by key, joined.
CREATE FUNCTION pkg_titulo_pagar.titulos_recibo(p_favorecido numeric, p_data timestamp)
RETURNS SETOF kavri_fin.titulo_pagar LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN QUERY
        SELECT t.* FROM kavri_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM kavri.clausula_in c WHERE c.chave = 0)
           AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_favorecido
           AND (p_data IS NULL OR EXISTS (SELECT 1 FROM kavri_fin.pagamento_titulo p
                                           WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                             AND p.data_pagamento::date = p_data::date))
         ORDER BY t.sequencial_titulo_pagar;
END $$;

CREATE FUNCTION pkg_titulo_pagar.concatena_numero_titulo(p_favorecido numeric, p_data timestamp) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT string_agg(t.numero_titulo, ', ') FROM pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t);
END $$;

CREATE FUNCTION pkg_titulo_pagar.concatena_data_emissao(p_favorecido numeric, p_data timestamp) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', ')
              FROM pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t);
END $$;

CREATE FUNCTION pkg_titulo_pagar.concatena_data_vencimento(p_favorecido numeric, p_data timestamp) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ')
              FROM pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t);
END $$;

CREATE FUNCTION pkg_titulo_pagar.concatena_obs_titulo_recibo(p_favorecido numeric, p_data timestamp) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT string_agg(t.observacao, '; ') FROM pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t);
END $$;

-- Receivable titles and what was received on them.
CREATE TABLE kavri_fin.titulo_receber (
    sequencial_titulo_receber numeric(12) PRIMARY KEY,
    valor                     numeric(15,2) NOT NULL DEFAULT 0
);
CREATE TABLE kavri_fin.recebimento_titulo (
    sequencial_titulo_receber numeric(12) NOT NULL REFERENCES kavri_fin.titulo_receber,
    data_recebimento          timestamp(0) NOT NULL,
    valor                     numeric(15,2) NOT NULL
);

CREATE SCHEMA pkg_titulo_receber;
-- Open amount of a receivable on a date: its value less what was received up to then.
CREATE FUNCTION pkg_titulo_receber.valor_aberto(p_titulo numeric, p_data timestamp DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT greatest(r.valor - coalesce((SELECT sum(b.valor) FROM kavri_fin.recebimento_titulo b
                                                 WHERE b.sequencial_titulo_receber = r.sequencial_titulo_receber
                                                   AND b.data_recebimento <= coalesce(p_data, kavri.sysdate())), 0), 0)
              FROM kavri_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_titulo);
END $$;

-- Occurrence types kept to some users: a type listed here is theirs alone.
CREATE TABLE kavri_fin.ocorrencia_pagar_usuario (
    id_ocorrencia_pagar integer NOT NULL,
    usuario             varchar(60) NOT NULL,
    PRIMARY KEY (id_ocorrencia_pagar, usuario)
);

CREATE SCHEMA pkg_ocorrencia_pagar;
-- 1 when the connected user may use the occurrence type.
CREATE FUNCTION pkg_ocorrencia_pagar.permissao_usuario(p_ocorrencia numeric) RETURNS integer LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kavri_fin.ocorrencia_pagar_usuario WHERE id_ocorrencia_pagar = p_ocorrencia)
       OR EXISTS (SELECT 1 FROM kavri_fin.ocorrencia_pagar_usuario
                   WHERE id_ocorrencia_pagar = p_ocorrencia AND upper(usuario) = upper(session_user)) THEN
        RETURN 1;
    END IF;
    RETURN 0;
END $$;

-- Purchase orders delivered by an entry invoice.
CREATE TABLE kavri_mat.ordem_compra_entregue (
    sequencial_nota_entrada numeric(12) NOT NULL,
    numero_ordem_compra     varchar(20) NOT NULL
);

CREATE SCHEMA pkg_ordem_compra_entregue;
-- The invoice's orders, in order, each once.
CREATE FUNCTION pkg_ordem_compra_entregue.concatena_ordem_compra(p_nota numeric) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT string_agg(DISTINCT o.numero_ordem_compra, ', ' ORDER BY o.numero_ordem_compra)
              FROM kavri_mat.ordem_compra_entregue o WHERE o.sequencial_nota_entrada = p_nota);
END $$;

-- The chart of accounts: each account under its parent.
CREATE TABLE kavri_fis.conta_contabil (
    codigo_conta_contabil     integer PRIMARY KEY,
    codigo_conta_contabil_pai integer REFERENCES kavri_fis.conta_contabil
);

CREATE SCHEMA pkg_conta_contabil;
-- 1 when the account has sub-accounts, 0 for a leaf.
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_conta numeric) RETURNS integer LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN CASE WHEN EXISTS (SELECT 1 FROM kavri_fis.conta_contabil WHERE codigo_conta_contabil_pai = p_conta)
                THEN 1 ELSE 0 END;
END $$;

-- Which cost objects a commitment may use in a company, and the accounting
-- account number it posts to (a row without object serves every object).
CREATE TABLE kavri_ger.empenho_conta (
    codigo_empenho      numeric(20) NOT NULL,
    codigo_empresa      integer NOT NULL REFERENCES kavri_fis.empresa,
    codigo_objeto_custo numeric(12),
    conta               numeric(20)
);

-- The account number of a commitment in a company for a cost object.
CREATE FUNCTION kavri_fin.procura_conta_empenho(p_empenho numeric, p_empresa numeric, p_objeto numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT e.conta FROM kavri_ger.empenho_conta e
             WHERE e.codigo_empenho = p_empenho AND e.codigo_empresa = p_empresa
               AND (e.codigo_objeto_custo = p_objeto OR e.codigo_objeto_custo IS NULL)
             ORDER BY e.codigo_objeto_custo NULLS LAST LIMIT 1);
END $$;

-- The cost rows of a title: its value split over commitments and cost objects.
CREATE TABLE kavri_fin.custo_titulo_pagar (
    id_custo_titulo_pagar   numeric(12) PRIMARY KEY,
    sequencial_titulo_pagar numeric(12) NOT NULL REFERENCES kavri_fin.titulo_pagar,
    codigo_empenho          numeric(20),
    codigo_objeto_custo     numeric(12),
    valor                   numeric(15,2) NOT NULL DEFAULT 0,
    observacao              varchar(500),
    id_historico            integer,
    origem                  varchar(1)
);

-- Replaces a title's cost rows by its value split in proportion to the
-- weights given per commitment and object; the cents rounding leaves go to
-- the last row, so the rows add up to the title's value.
CREATE FUNCTION kavri_fin.reparte_custo_titulo_pagar(p_titulo numeric, p_empenhos numeric[], p_objetos numeric[],
                                                     p_pesos numeric[]) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    v_valor numeric;
    v_soma  numeric := (SELECT sum(p) FROM unnest(p_pesos) p);
BEGIN
    SELECT valor INTO v_valor FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
    IF v_valor IS NULL OR coalesce(v_soma, 0) = 0 THEN
        RETURN;
    END IF;
    DELETE FROM kavri_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
    INSERT INTO kavri_fin.custo_titulo_pagar
           (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
        SELECT nextval('kavri_fin.sq_custo_titulo_pagar'), p_titulo, i.empenho, i.objeto,
               i.parte + CASE WHEN i.n = i.itens THEN v_valor - i.partes ELSE 0 END
          FROM (SELECT x.empenho, x.objeto, x.n, count(*) OVER () AS itens,
                       round(x.peso * v_valor / v_soma, 2) AS parte,
                       sum(round(x.peso * v_valor / v_soma, 2)) OVER () AS partes
                  FROM unnest(p_empenhos, p_objetos, p_pesos) WITH ORDINALITY AS x(empenho, objeto, peso, n)) i
         ORDER BY i.n;
END $$;

-- An entry invoice's cost split, by commitment and cost object.
CREATE TABLE kavri_mat.nota_entrada_custo (
    sequencial_nota_entrada numeric(12) NOT NULL,
    codigo_empenho          numeric(20) NOT NULL,
    codigo_objeto_custo     numeric(12),
    valor                   numeric(15,2) NOT NULL
);

CREATE SCHEMA pkg_nota_entrada_custo;
-- Rebuilds the title's cost rows from the invoice's split (the due date
-- does not change the split in the stand-in).
CREATE FUNCTION pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_nota numeric, p_titulo numeric, p_vencimento timestamp)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM kavri_fin.reparte_custo_titulo_pagar(p_titulo, array_agg(c.codigo_empenho ORDER BY c.codigo_empenho, c.codigo_objeto_custo),
                                                 array_agg(c.codigo_objeto_custo ORDER BY c.codigo_empenho, c.codigo_objeto_custo),
                                                 array_agg(c.valor ORDER BY c.codigo_empenho, c.codigo_objeto_custo))
       FROM kavri_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = p_nota;
END $$;

-- Cost-split tables: the percentage of each commitment and cost object.
CREATE TABLE kavri_ger.tabela_rateio_item (
    id_tabela_rateio    integer NOT NULL,
    codigo_empenho      numeric(20) NOT NULL,
    codigo_objeto_custo numeric(12),
    percentual          numeric(7,4) NOT NULL
);

CREATE SCHEMA pkg_tabela_rateio_item;
-- Replaces the title's cost rows by the table's split of its value.
CREATE FUNCTION pkg_tabela_rateio_item.incluir_custo_titulo_pagar(p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM kavri_fin.reparte_custo_titulo_pagar(p_sequencial_titulo_pagar,
                                                 array_agg(i.codigo_empenho ORDER BY i.codigo_empenho, i.codigo_objeto_custo),
                                                 array_agg(i.codigo_objeto_custo ORDER BY i.codigo_empenho, i.codigo_objeto_custo),
                                                 array_agg(i.percentual ORDER BY i.codigo_empenho, i.codigo_objeto_custo))
       FROM kavri_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio;
END $$;

-- The bank registry: the bar-code types of each bank (one the bank's default),
-- the key of a new slip layout row taken from its sequence when a statement
-- leaves it out, the slip columns of the title that layouts name, and the view
-- of the layout rows with the bar-code type each row belongs to.
ALTER TABLE kavri_fin.tipo_codbar
    ADD COLUMN IF NOT EXISTS codigo_banco        integer,
    ADD COLUMN IF NOT EXISTS codigo_barra_padrao numeric(1);

ALTER TABLE kavri_fin.titulo_pagar
    ADD COLUMN IF NOT EXISTS campo_livre         varchar(25),
    ADD COLUMN IF NOT EXISTS carteira            varchar(3),
    ADD COLUMN IF NOT EXISTS fator_vencimento    varchar(10),
    ADD COLUMN IF NOT EXISTS digito_codigo_barra numeric(1),
    ADD COLUMN IF NOT EXISTS nosso_numero        varchar(20),
    ADD COLUMN IF NOT EXISTS valor_documento     numeric(15,2);

ALTER TABLE kavri_fin.config_boleto
    ALTER COLUMN sequencial_config_boleto SET DEFAULT nextval('kavri_fin.sq_config_boleto');
CREATE INDEX IF NOT EXISTS config_boleto_banco ON kavri_fin.config_boleto (codigo_banco, tipo);

-- A row without a bar-code type of its own belongs to its bank's default type.
CREATE OR REPLACE VIEW kavri_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao, c.tamanho, c.descricao, c.tipo,
       coalesce(c.id_tipo_codbar,
                (SELECT min(t.id_tipo_codbar)
                   FROM kavri_fin.tipo_codbar t
                  WHERE t.codigo_banco = c.codigo_banco AND t.codigo_barra_padrao = 1)) AS id_tipo_codbar
  FROM kavri_fin.config_boleto c;

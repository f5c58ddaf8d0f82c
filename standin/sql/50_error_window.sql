-- The host's error messages and the accounting inconsistencies of a failed
-- online posting, as the error window uses them.
CREATE SCHEMA IF NOT EXISTS pkg_erro;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;

-- Known technical texts (a fragment of the text) and the message the user sees.
CREATE TABLE pkg_erro.mensagem_conhecida (
    trecho   varchar(400) PRIMARY KEY,
    mensagem varchar(4000) NOT NULL
);
INSERT INTO pkg_erro.mensagem_conhecida (trecho, mensagem) VALUES
    ('duplicate key value violates unique constraint', 'Registro já cadastrado.'),
    ('violates foreign key constraint', 'O registro está relacionado a outros registros.'),
    ('violates not-null constraint', 'Campo obrigatório não informado.'),
    ('value too long for type', 'Valor maior que o tamanho do campo.'),
    ('permission denied', 'Usuário sem permissão para esta operação.');

-- The user's message for a technical text: the longest known fragment it
-- holds, else the text itself.
CREATE FUNCTION pkg_erro.mensagem_erro(p_texto text) RETURNS text LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT m.mensagem FROM pkg_erro.mensagem_conhecida m
                      WHERE p_texto LIKE '%' || m.trecho || '%'
                      ORDER BY length(m.trecho) DESC LIMIT 1), p_texto)
$$;

-- The inconsistencies recorded for the user, kept per database session.
CREATE TABLE kavri_fis.inconsistencia_contabilizacao_rows (
    codigo_empresa integer,
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
SELECT kavri.por_sessao('kavri_fis.inconsistencia_contabilizacao_rows', 'kavri_fis', 'inconsistencia_contabilizacao');
CREATE INDEX inconsistencia_contabilizacao_session ON kavri_fis.inconsistencia_contabilizacao_rows (session_pid);

-- What the failed posting left to record, per session (the posting itself
-- belongs to the host; tests fill this table as it would).
CREATE TABLE pkg_inconsistencia_contabil.pendente_rows (
    codigo_empresa integer,
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
SELECT kavri.por_sessao('pkg_inconsistencia_contabil.pendente_rows', 'pkg_inconsistencia_contabil', 'pendente');

-- Records the session's pending inconsistencies in the list the user sees.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO kavri_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
        SELECT codigo_empresa, data, chave, especie, documento, descricao_erro FROM pkg_inconsistencia_contabil.pendente;
    DELETE FROM pkg_inconsistencia_contabil.pendente;
END $$;

-- Forgets what is still pending for the session.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM pkg_inconsistencia_contabil.pendente;
END $$;

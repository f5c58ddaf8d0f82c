-- Host tables kept per database session. A session is its backend's pid and
-- start time: a pid comes back once its backend has ended, and the new
-- session must not see the rows the old one left. Row-level security holds
-- every role but the superuser to its own session's rows, in the table and
-- through its view, which runs as its caller: owned by the superuser, it
-- would pass the policy.

-- Start of the calling session's backend. The statistics hide it from a role
-- that is not the logged-in user (the library's role after SET ROLE), so the
-- owner reads it.
CREATE FUNCTION kavri.session_start() RETURNS timestamptz
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
    SELECT backend_start FROM pg_stat_get_activity(pg_backend_pid())
$$;

-- Makes p_tabela per session: stamps each row with its session, lets each
-- session read and write only its own rows, and creates the view
-- p_esquema.p_visao of the table's other columns over the session's rows.
CREATE FUNCTION kavri.por_sessao(p_tabela regclass, p_esquema text, p_visao text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    -- The sub-select runs once per statement, not once per row.
    propria constant text := 'session_pid = pg_backend_pid() AND session_start = (SELECT kavri.session_start())';
    colunas text;
BEGIN
    SELECT string_agg(quote_ident(attname), ', ' ORDER BY attnum) INTO colunas
      FROM pg_attribute WHERE attrelid = p_tabela AND attnum > 0 AND NOT attisdropped;
    EXECUTE format('ALTER TABLE %s ADD COLUMN session_pid integer NOT NULL DEFAULT pg_backend_pid(),'
                   ' ADD COLUMN session_start timestamptz NOT NULL DEFAULT kavri.session_start()', p_tabela);
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', p_tabela);
    EXECUTE format('ALTER TABLE %s FORCE ROW LEVEL SECURITY', p_tabela);
    EXECUTE format('CREATE POLICY propria_sessao ON %s USING (%s)', p_tabela, propria);
    -- The superuser passes the policy: the view filters too. As a security
    -- barrier it filters before a caller's own function sees a row (the hand-over holds a password).
    EXECUTE format('CREATE VIEW %I.%I WITH (security_invoker, security_barrier) AS SELECT %s FROM %s WHERE %s',
                   p_esquema, p_visao, colunas, p_tabela, propria);
END $$;
REVOKE ALL ON FUNCTION kavri.por_sessao(regclass, text, text) FROM PUBLIC;

-- The session hand-over: the host writes the connection parameters, the password among them.
CREATE TABLE kavri.kavri_session_rows (
    name        varchar(100) NOT NULL,
    c_value     varchar(4000),
    n_value     numeric
);
SELECT kavri.por_sessao('kavri.kavri_session_rows', 'kavri', 'kavri_session');

-- The session's value lists.
CREATE TABLE kavri.clausula_in_rows (
    chave       integer NOT NULL,
    numero      numeric,
    data        timestamp(0),
    caracter    varchar(4000)
);
SELECT kavri.por_sessao('kavri.clausula_in_rows', 'kavri', 'clausula_in');
CREATE INDEX clausula_in_rows_session ON kavri.clausula_in_rows (session_pid, chave);

-- The host's one-row table for expressions that need a FROM.
CREATE VIEW kavri.dual AS SELECT 'X'::varchar(1) AS dummy;

-- The server clock. A session (or a database) can move it with the setting
-- kavri.clock_offset, an interval such as '3 hours' or '-10 minutes'.
CREATE FUNCTION kavri.sysdate() RETURNS timestamp(0) LANGUAGE sql VOLATILE AS $$
    SELECT (clock_timestamp() + coalesce(nullif(current_setting('kavri.clock_offset', true), ''), '0')::interval)::timestamp(0)
$$;

-- National settings of the session: dates as day/month/year.
CREATE FUNCTION kavri.set_nls_parameters() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('DateStyle', 'ISO, DMY', false);
END $$;

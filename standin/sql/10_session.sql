-- Host tables kept per database session: each connection sees and deletes only its own rows.
CREATE TABLE kavri.kavri_session_rows (
    session_pid integer NOT NULL DEFAULT pg_backend_pid(),
    name        varchar(100) NOT NULL,
    c_value     varchar(4000),
    n_value     numeric
);
CREATE VIEW kavri.kavri_session AS
    SELECT name, c_value, n_value FROM kavri.kavri_session_rows WHERE session_pid = pg_backend_pid();

CREATE TABLE kavri.clausula_in_rows (
    session_pid integer NOT NULL DEFAULT pg_backend_pid(),
    chave       integer NOT NULL,
    numero      numeric,
    data        timestamp(0),
    caracter    varchar(4000)
);
CREATE INDEX clausula_in_rows_session ON kavri.clausula_in_rows (session_pid, chave);
CREATE VIEW kavri.clausula_in AS
    SELECT chave, numero, data, caracter FROM kavri.clausula_in_rows WHERE session_pid = pg_backend_pid();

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

-- Companies, the user's permitted companies and the session company.
CREATE TABLE kavri_fin.indice (
    codigo_indice integer PRIMARY KEY,
    descricao     varchar(60) NOT NULL
);

CREATE TABLE kavri_fis.empresa (
    codigo_empresa     integer PRIMARY KEY,
    razao_social       varchar(100) NOT NULL,
    cgc                varchar(20),
    tipo_pessoa        char(1) NOT NULL DEFAULT 'J',
    inscricao_estadual varchar(20),
    endereco           varchar(100),
    numero             varchar(10),
    cidade             varchar(60),
    uf                 char(2),
    cep                varchar(10),
    fone               varchar(20),
    codigo_indice      integer REFERENCES kavri_fin.indice,
    logotipo           bytea
);

-- Which database users may work in which company.
CREATE TABLE kavri.usuario_empresa (
    usuario        varchar(60) NOT NULL,
    codigo_empresa integer NOT NULL REFERENCES kavri_fis.empresa,
    PRIMARY KEY (usuario, codigo_empresa)
);
CREATE VIEW kavri.empresas_permitidas AS
    SELECT codigo_empresa FROM kavri.usuario_empresa WHERE upper(usuario) = upper(session_user);

CREATE FUNCTION kavri.permissao_empresa(p_empresa numeric) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM kavri.empresas_permitidas WHERE codigo_empresa = p_empresa) THEN 1 ELSE 0 END
$$;

-- The host's one-row configuration table; each window names the columns it reads.
CREATE TABLE kavri.config_kavri (
    nome_sistema varchar(60),
    versao       varchar(20)
);

-- Session package: current company and the current program's access rights.
CREATE SCHEMA pkg_kavri;
CREATE FUNCTION pkg_kavri.set_empresa(p_empresa numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('kavri.empresa', p_empresa::text, false);
END $$;
CREATE FUNCTION pkg_kavri.get_empresa() RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('kavri.empresa', true), ''), '1')::numeric::integer
$$;
-- Rights of the current program: 1 denies; set by the host per program.
CREATE FUNCTION pkg_kavri.get_no_insert() RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('kavri.no_insert', true), '')::integer
$$;
CREATE FUNCTION pkg_kavri.get_no_update() RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('kavri.no_update', true), '')::integer
$$;
CREATE FUNCTION pkg_kavri.get_no_delete() RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('kavri.no_delete', true), '')::integer
$$;

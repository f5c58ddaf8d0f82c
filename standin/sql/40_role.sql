-- The database role the library enables on a connection of its own. The
-- role's password is a deployment setting: the library reads it from its
-- configuration, and the host checks it against the stored hash.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kavri_user') THEN
        CREATE ROLE kavri_user NOLOGIN;
    END IF;
    -- The host's own login. Its session carries the library's role when the
    -- host hands the connection over.
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kavri_host') THEN
        CREATE ROLE kavri_host LOGIN NOSUPERUSER;
    END IF;
END $$;
GRANT kavri_user TO kavri_host;

CREATE TABLE kavri.role_senha (
    rolname    name PRIMARY KEY,
    senha_hash text NOT NULL
);
REVOKE ALL ON kavri.role_senha FROM PUBLIC;

-- Only the owner reads the hashes.
CREATE FUNCTION kavri.senha_role_confere(p_role text, p_senha text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
    SELECT EXISTS (SELECT 1 FROM kavri.role_senha
                    WHERE rolname = lower(p_role) AND senha_hash = md5(coalesce(p_senha, '') || lower(p_role)))
$$;

-- Enables the role for the session when the password matches.
CREATE FUNCTION kavri.set_role(p_role text, p_senha text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF NOT kavri.senha_role_confere(p_role, p_senha) THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role %', upper(p_role);
    END IF;
    PERFORM set_config('role', lower(p_role), false);
END $$;

-- The library's role reaches every host object.
DO $$
DECLARE s text;
BEGIN
    FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'kavri%' OR nspname LIKE 'pkg\_%' LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO kavri_user', s);
        EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO kavri_user', s);
        EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO kavri_user', s);
    END LOOP;
END $$;
REVOKE ALL ON kavri.role_senha FROM kavri_user;

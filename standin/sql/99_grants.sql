-- The library's role reads the host's objects and writes only the tables it
-- writes, with the statements it runs on each (its own and those of the host
-- packages it calls, which run with its rights). It never gets TRIGGER,
-- TRUNCATE or REFERENCES: a trigger one session creates runs inside every
-- other session's writes (the hand-over's password among them), and TRUNCATE
-- passes the per-session rows' policy. Of a sequence it takes new keys
-- (USAGE) and neither reads nor sets it. The host's own login keeps the host's
-- data: it reads and writes every table and moves every sequence, and gets no
-- TRIGGER, TRUNCATE or REFERENCES either.
DO $$
DECLARE s text;
BEGIN
    FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'kavri%' OR nspname LIKE 'pkg\_%' LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO kavri_user, kavri_host', s);
        EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO kavri_user', s);
        EXECUTE format('GRANT USAGE ON ALL SEQUENCES IN SCHEMA %I TO kavri_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kavri_host', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO kavri_host', s);
    END LOOP;
END $$;
REVOKE ALL ON kavri.role_senha FROM kavri_user, kavri_host;

-- Per-session rows, through their views: the hand-over is read and deleted,
-- the value lists cleared and filled, the pending inconsistencies recorded
-- into the user's list and forgotten, and that list emptied once shown.
GRANT DELETE ON kavri.kavri_session, kavri.kavri_session_rows TO kavri_user;
GRANT INSERT, DELETE ON kavri.clausula_in, kavri.clausula_in_rows TO kavri_user;
GRANT INSERT, DELETE ON kavri_fis.inconsistencia_contabilizacao, kavri_fis.inconsistencia_contabilizacao_rows TO kavri_user;
GRANT DELETE ON pkg_inconsistencia_contabil.pendente, pkg_inconsistencia_contabil.pendente_rows TO kavri_user;

-- The title list's log.
GRANT INSERT ON kavri.log_kavri TO kavri_user;
-- The bank registry and its slip field layout.
GRANT INSERT, UPDATE, DELETE ON kavri_fin.banco, kavri_fin.config_boleto TO kavri_user;
-- The payable titles and what the title windows keep with them.
GRANT INSERT, UPDATE, DELETE ON kavri_fin.titulo_pagar, kavri_fin.custo_titulo_pagar, kavri_fin.historico_ocorrencia,
    kavri_fin.titulo_pagar_anexos, kavri_fin.titulo_pagar_modalidade TO kavri_user;
-- The supplier's bank data written from the modality window.
GRANT UPDATE ON kavri_mat.fornecedor TO kavri_user;
-- An entry invoice's due dates unlinked by the title's origin change.
GRANT DELETE ON kavri_mat.vencimentos_nota TO kavri_user;
-- DDA imports: the file and its items (copied in), the links, and the undo of an import.
GRANT INSERT, DELETE ON kavri_fin.importacao_dda TO kavri_user;
GRANT INSERT, UPDATE, DELETE ON kavri_fin.importacao_dda_item TO kavri_user;
GRANT INSERT ON pkg_importacao_dda_item.chamada TO kavri_user;


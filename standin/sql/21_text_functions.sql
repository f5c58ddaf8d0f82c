-- The host's text helpers.
CREATE FUNCTION kavri.so_numero(p_texto text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')
$$;

CREATE FUNCTION kavri.formata_cnpj(p_cnpj text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN length(d) = 14
                THEN substr(d,1,2)||'.'||substr(d,3,3)||'.'||substr(d,6,3)||'/'||substr(d,9,4)||'-'||substr(d,13,2)
                ELSE p_cnpj END
      FROM (SELECT lpad(kavri.so_numero(p_cnpj), 14, '0') AS d) x
$$;

CREATE FUNCTION kavri.formata_cpf(p_cpf text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN length(d) = 11
                THEN substr(d,1,3)||'.'||substr(d,4,3)||'.'||substr(d,7,3)||'-'||substr(d,10,2)
                ELSE p_cpf END
      FROM (SELECT lpad(kavri.so_numero(p_cpf), 11, '0') AS d) x
$$;

-- State registration: digits grouped by three for companies, as typed otherwise.
CREATE FUNCTION kavri.formata_rg_inscricao(p_inscricao text, p_tipo_pessoa text, p_uf text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_tipo_pessoa = 'J' AND kavri.so_numero(p_inscricao) IS NOT NULL
                THEN trim(regexp_replace(kavri.so_numero(p_inscricao), '(\d{3})(?=\d)', '\1.', 'g'))
                ELSE p_inscricao END
$$;

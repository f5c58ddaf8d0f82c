-- The DDA layout the demo imports, run by psql on the freshly seeded demo
-- database with the variables tipo_banco ('BR', 'SA') and layout ('CNAB240',
-- 'CNAB500'). The seeded slips then hold their currency as an import of that
-- layout stores it: CNAB 500 keeps its three characters ("009"), CNAB 240
-- converts its two digits ("09") to a number.
UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = :'tipo_banco', layout = :'layout';
UPDATE kavri_fin.importacao_dda_item SET moeda = CASE :'layout' WHEN 'CNAB500' THEN '009' ELSE '9' END;

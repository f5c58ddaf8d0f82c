-- The DDA layout the demo imports, run by psql on the freshly seeded demo
-- database with the variables tipo_banco ('BR', 'SA') and layout ('CNAB240',
-- 'CNAB500'). The seeded files, the ones without a file text (an import
-- stores its file's), and their slips then hold what an import of that
-- layout stores: the importing bank (237 Bradesco, 33 Santander) and the
-- communication code, in CNAB 500 the file header's (12345678, the code the
-- demo's CNAB 500 files carry), in Bradesco CNAB 240 the return number once
-- more, from Santander none; each slip modality 30 when its bank is the
-- importing bank, else 31, and its currency as the layout keeps it: CNAB 500
-- its three characters ("009"), CNAB 240 its two digits ("09") converted to
-- a number. Imported files stay as their import stored them.
UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = :'tipo_banco', layout = :'layout';
UPDATE kavri_fin.importacao_dda
   SET codigo_banco = CASE :'tipo_banco' WHEN 'SA' THEN 33 ELSE 237 END,
       codigo_comunicacao = CASE WHEN :'tipo_banco' = 'SA' THEN NULL
                                 WHEN :'layout' = 'CNAB500' THEN 12345678
                                 ELSE numero_retorno_banco END
 WHERE arquivo IS NULL;
UPDATE kavri_fin.importacao_dda_item ii
   SET moeda = CASE :'layout' WHEN 'CNAB500' THEN '009' ELSE '9' END,
       modalidade_pagamento = CASE WHEN ii.codigo_banco_fornecedor = i.codigo_banco THEN '30' ELSE '31' END
  FROM kavri_fin.importacao_dda i
 WHERE i.id_importacao_dda = ii.id_importacao_dda AND i.arquivo IS NULL;

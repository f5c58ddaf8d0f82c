-- Demo data for the host program: two companies, suppliers and open payable titles.
INSERT INTO kavri_fin.indice VALUES (1, 'REAL'), (2, 'DOLAR');

INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, inscricao_estadual, endereco, numero, cidade, uf, cep, fone, codigo_indice) VALUES
    (1, 'Comércio Exemplo Ltda', '11.222.333/0001-81', 'J', '123456789', 'Rua das Flores', '100', 'Curitiba', 'PR', '80000-000', '(41) 3333-0000', 1),
    (2, 'Exemplo Filial Norte Ltda', '11.222.333/0002-62', 'J', '987654321', 'Av. Brasil', '2000', 'Londrina', 'PR', '86000-000', '(43) 3333-0000', 1);

INSERT INTO kavri.usuario_empresa SELECT u, e FROM (VALUES (session_user::text)) s(u), (VALUES (1), (2)) c(e);
INSERT INTO kavri.config_kavri VALUES ('KAVRI', '1.0');

INSERT INTO kavri_ven.entidade VALUES (1, 'Papelaria Central', 1), (2, 'Transportes Rápidos', 1), (3, 'Energia do Sul', 1);
INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade) VALUES
    (101, 'Papelaria Central S.A.', '44.555.666/0001-43', 'J', 'A', 1),
    (102, 'Transportes Rápidos Ltda', '77.888.999/0001-04', 'J', 'A', 2),
    (103, 'Energia do Sul S.A.', '12.345.678/0001-95', 'J', 'A', 3);

INSERT INTO kavri_fin.especie_titulo VALUES (1, 'DP', 'Duplicata', 0), (2, 'NF', 'Nota Fiscal', 0);

INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
                                    sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
                                    valor, codigo_indice, usuario_criacao)
SELECT nextval('kavri_fin.sq_titulo_pagar'), 1, 1, f, n, 1, 'D', current_date - 10, current_date + d, current_date + d, v, 1, session_user
  FROM (VALUES (101, 'NF-1001', 5, 1250.00), (101, 'NF-1002', 12, 830.40), (102, 'CT-2001', 7, 4300.00),
               (103, 'FAT-3001', 3, 987.65), (103, 'FAT-3002', 33, 1012.10)) t(f, n, d, v);

-- DDA: Bradesco CNAB 240 parameters, the bar-code layout of banks 237, 33 and
-- 341, suppliers sharing a CNPJ root or a head office, and titles for the
-- slips of the sample files in standin/demo/dda/ (file date 10/03/2026).
INSERT INTO kavri_fin.parametro_eletronico_dda VALUES (1, 1, 'BR', 'CNAB240', 1, 5, NULL, NULL);
INSERT INTO kavri_fin.parametro_dda_usuario VALUES (1, session_user);
INSERT INTO kavri_fin.tipo_codbar VALUES (1, 'BOLETO BANCÁRIO');
INSERT INTO kavri_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao, tamanho,
                                     descricao, tipo, id_tipo_codbar)
SELECT nextval('kavri_fin.sq_config_boleto'), o, b, n, p, t, d, 0, 1
  FROM (VALUES (237), (33), (341)) bancos(b),
       (VALUES (1, 'DIGITO_CODIGO_BARRA', 5, 1, 'DIGITO VERIFICADOR'), (2, 'FATOR_VENCIMENTO', 6, 4, 'FATOR DE VENCIMENTO'),
               (3, 'VALOR_DOCUMENTO', 10, 10, 'VALOR DO DOCUMENTO'), (4, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE')) campos(o, n, p, t, d);

INSERT INTO kavri_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, cgc_matriz) VALUES
    (104, 'Papelaria Central Filial Ltda', '44.555.666/0002-24', 'J', 'A', NULL),
    (105, 'Papelaria Representações Ltda', '99.888.777/0001-00', 'J', 'A', '44.555.666/0001-43');

INSERT INTO kavri_fis.modelo_documento_efd VALUES (55, '55');
INSERT INTO kavri_mat.nota_entrada VALUES (9001, 55, 'NFE', '1', 4711, 1250.00);
INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
                                    sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento,
                                    valor, codigo_indice, usuario_criacao, sequencial_nota_entrada)
SELECT nextval('kavri_fin.sq_titulo_pagar'), 1, 1, f, n, 1, 'D', DATE '2026-03-01', o, v, val, 1, session_user, nota
  FROM (VALUES (105, 'NF-4711', DATE '2026-03-20', DATE '2026-03-20', 1250.00, 9001),
               (101, 'NF-4712', DATE '2026-03-20', DATE '2026-03-24', 1250.00, NULL),
               (104, 'NF-4713', DATE '2026-03-25', DATE '2026-03-25', 830.40, NULL)) t(f, n, o, v, val, nota);

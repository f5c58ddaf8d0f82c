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

-- Keys of new rows.
CREATE SEQUENCE kavri_fin.sq_titulo_pagar;
CREATE SEQUENCE kavri_fin.sq_importacao_dda;
CREATE SEQUENCE kavri_fin.sq_importacao_dda_item;
CREATE SEQUENCE kavri_fin.sq_historico_ocorrencia;
CREATE SEQUENCE kavri_fin.sq_custo_titulo_pagar;
CREATE SEQUENCE kavri_fin.sq_titulo_pagar_modalidade;
CREATE SEQUENCE kavri_fin.sq_titulo_pagar_anexos;
CREATE SEQUENCE kavri_fin.sq_config_boleto;

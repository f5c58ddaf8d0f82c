-- The station's serial bar-code reader settings the payment-modality window
-- opens its port with, one row per company and workstation.
CREATE TABLE IF NOT EXISTS kavri_pcp.parametro_balanca (
    codigo_empresa integer NOT NULL,
    estacao        varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, estacao)
);
ALTER TABLE kavri_pcp.parametro_balanca
    ADD COLUMN IF NOT EXISTS porta_leitor          varchar(200),
    ADD COLUMN IF NOT EXISTS bits_segundos_leitor  integer,
    ADD COLUMN IF NOT EXISTS bits_dados_leitor     integer,
    ADD COLUMN IF NOT EXISTS bits_parada_leitor    numeric(3,1),
    ADD COLUMN IF NOT EXISTS paridade_leitor       varchar(20),
    ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(20);

-- The title editor's payment-modality rows: whether the payee's CNPJ or CPF is checked before a row is saved.
ALTER TABLE kavri.config_kavri ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1);

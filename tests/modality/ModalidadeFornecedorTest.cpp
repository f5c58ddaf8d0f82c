// "Atualizar Fornecedor" on the live stand-in: the account path and the PIX
// path, empty fields as NULL, one supplier row or nothing, the commit before
// the confirmation, and a refused PIX key.
#include "ModalidadeFixture.h"
#include "ServerFailure.h"

namespace kavri::test {
namespace {

class Fornecedor : public ModalidadeFixture {
protected:
    std::string fornecedor(int codigo) {
        // concat_ws drops NULL columns, so a cleared agency and its digit leave five fields
        // instead of seven, and a row whose seven columns are all NULL reads as an empty string.
        return committedValue("SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia,"
                              " conta_corrente_fornecedor, digito_conta_corrente, tipo_chave, chave_pix)"
                              " FROM kavri_mat.fornecedor WHERE codigo_fornecedor = " + std::to_string(codigo));
    }
    void atualiza() {
        // The Yes is queued before the click because the confirmation is asked inside the button's
        // handler.
        dialogs_.answer(ui::Answer::Yes);
        janela->B_AtualizaCadForn->click();
    }
    const QString kConfirma = QStringLiteral(
        "Confirma a atualização dos dados referente\n a banco, agência e conta-corrente no cadastro do fornecedor?");
    const QString kFalhou = QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!");
};

TEST_F(Fornecedor, TheAccountPathWritesThePayeeAccountAndAnEmptyFieldAsNull) {
    // Kind 45 on paying bank 1 still takes the account path, so the key columns keep the
    // supplier's values.
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "1, '45'");
    mostra(1, 1);
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
    campo("CODIGO_AGENCIA_FORNECEDOR").Clear();
    campo("DIGITO_AGENCIA_FORNECEDOR").Clear();
    campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("4455");
    campo("DIGITO_CONTA_FORNECEDOR").SetAsString("7");
    atualiza();
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{kConfirma, "Dados atualizados!"}));
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(fornecedor(101), "237|4455|7|02|PAPELARIA@EXEMPLO.COM.BR");
    // The NULL agency and digit cannot be told apart from missing columns in the joined string, so
    // they are checked directly.
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_mat.fornecedor WHERE codigo_agencia IS NULL"
                             " AND digito_agencia IS NULL AND codigo_fornecedor = 101"),
              "1");
    // Supplier 102 has none of the values written, so only the title's own supplier is touched.
    EXPECT_EQ(fornecedor(102), "");
}

TEST_F(Fornecedor, ThePixPathWritesTheKeyForItsFourBanks) {
    for (int banco : {341, 237, 41, 637}) {
        // Emptied each round so row key 1 can be inserted again for the next bank.
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
        linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, tipo_chave, chave_pix",
              std::to_string(banco) + ", '45', '02', 'novo@exemplo.com'");
        mostra(1, 1);
        // Cleared so each bank's messages are checked alone; the PIX path shows no "Dados
        // atualizados!".
        dialogs_.clear();
        atualiza();
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{kConfirma}) << banco;
        // The account is kept and the key is stored in upper case.
        EXPECT_EQ(fornecedor(101), "341|1234|5|98765|0|02|NOVO@EXEMPLO.COM") << banco;
        // The stored key is reset so the next bank must write it again to pass.
        hostExec("UPDATE kavri_mat.fornecedor SET chave_pix = 'X' WHERE codigo_fornecedor = 101");
        janela.reset();
    }
}

TEST_F(Fornecedor, NoChangesNothing) {
    // Payee bank 1 would show up as codigo_banco = 1 on any supplier row if the update ran.
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor", "341, '01', 1");
    mostra(1, 1);
    dialogs_.answer(ui::Answer::No);
    janela->B_AtualizaCadForn->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kConfirma});
    EXPECT_EQ(fornecedor(101), "341|1234|5|98765|0|02|PAPELARIA@EXEMPLO.COM.BR");
}

TEST_F(Fornecedor, AnUnknownSupplierGivesTheFailureAndChangesNothing) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor", "341, '01', 1");
    mostra(1, 1);
    origem->Q_TituloPagar().Edit();
    // The title points to a supplier with no row, so the update changes nothing and reports
    // failure.
    origem->Q_TituloPagar().FieldByName("CODIGO_FORNECEDOR").SetAsInteger(999);
    atualiza();
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{kConfirma, kFalhou}));
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_mat.fornecedor WHERE codigo_banco = 1"), "0");
}

TEST_F(Fornecedor, AFailedCommitShowsTheFailureAndNoConfirmation) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor", "341, '01', 1");
    mostra(1, 1);
    // The commit on the supplier table fails while this object lives, so the values are not kept.
    FailingCommit falha("kavri_mat.fornecedor");
    atualiza();
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{kConfirma, kFalhou}));
    EXPECT_EQ(fornecedor(101), "341|1234|5|98765|0|02|PAPELARIA@EXEMPLO.COM.BR");
}

TEST_F(Fornecedor, ARefusedPixKeyShowsItsMessageThenTheFailure) {
    // Key type 03 with a three-character key is refused, since that type needs 11 or 14
    // characters.
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, tipo_chave, chave_pix", "237, '45', '03', '123'");
    mostra(1, 1);
    atualiza();
    EXPECT_EQ(dialogs_.messageTexts(),
              (QStringList{kConfirma, "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.",
                           kFalhou}));
    EXPECT_EQ(fornecedor(101), "341|1234|5|98765|0|02|PAPELARIA@EXEMPLO.COM.BR");
}

}  // namespace
}  // namespace kavri::test

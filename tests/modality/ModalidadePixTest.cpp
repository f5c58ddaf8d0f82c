// The PIX keys of the four places: typing, leaving the key, the key type's
// change and the Banrisul key type and clearing house, on the live stand-in.
#include <QRadioButton>

#include "ModalidadeFixture.h"

namespace kavri::test {
namespace {

// Fixture for the PIX tests. lugares pairs each key-type group with its key memo, and clica clicks
// a single option as a user would.
class Pix : public ModalidadeFixture {
protected:
    struct Lugar {
        ui::DBRadioGroup* tipo;
        ui::DBMemo* chave;
    };
    // Four pairs are returned, and KeyPressesAndExitsAtEveryPlace runs every key case at each of
    // them.
    std::vector<Lugar> lugares() const {
        return {{janela->cxTipoChave, janela->memoChave},
                {janela->cxDBRG_tipo_chave_pix, janela->DBM_chave_pix},
                {janela->ckb_Sofisa_tipo_chave_pix, janela->edt_Sofisa_chave_pix},
                {janela->ckb_Banrisul_tipo_chave_pix, janela->edt_Banrisul_chave_pix}};
    }
    // A user's click on option `i` of the group.
    static void clica(ui::CustomRadioGroup* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
};

// Each case sets either digitado or colado, never both.
struct CasoChave {
    const char* tipo;      // TIPO_CHAVE
    const char* digitado;  // typed key by key
    const char* colado;    // else the key as pasted
    const char* chave;     // CHAVE_PIX after the exit
    const char* mensagem;  // empty: the exit passes
};

TEST_F(Pix, KeyPressesAndExitsAtEveryPlace) {
    // Type 01 keeps only the digits of a typed key and adds "+55", so "11987654321999" becomes
    // "+5511987654321", while a pasted key stays as it was pasted. E-mail keys are upper-cased.
    // Types 04 and none upper-case the key and cut it at 40 characters.
    const CasoChave casos[] = {
        {"01", "123", nullptr, "+55123", ""},
        {"01", "a", nullptr, "", ""},
        {"01", "11987654321999", nullptr, "+5511987654321", ""},
        {"01", nullptr, "11987654321", "11987654321", ""},
        {"02", nullptr, "", "", ""},
        {"02", nullptr, "fulano@exemplo.com", "FULANO@EXEMPLO.COM", ""},
        {"02", nullptr, "fulano.exemplo.com", "fulano.exemplo.com",
         "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."},
        {"03", "1a2.3", nullptr, "123", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."},
        {"03", nullptr, "123456789012", "123456789012", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."},
        {"03", nullptr, "  12345678901  ", "  12345678901  ", ""},
        {"03", nullptr, "12345678000195", "12345678000195", ""},
        {"04", nullptr, "3f2a-9b7c", "3F2A-9B7C", ""},
        {"04", "0123456789abcdef0123456789abcdef0123456789", nullptr, "0123456789ABCDEF0123456789ABCDEF01234567", ""},
        {"", "0123456789abcdef0123456789abcdef0123456789", nullptr, "0123456789ABCDEF0123456789ABCDEF01234567", ""},
    };
    // A single bank-341, kind-45 row is shown once, and every case reuses it, resetting the key
    // type and the key first.
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento", "341, '45'");
    mostra(1, 1);
    for (const Lugar& l : lugares()) {
        for (const CasoChave& c : casos) {
            // The dialogs are cleared first, so each case compares only the messages it raised.
            dialogs_.clear();
            if (*c.tipo) campo("TIPO_CHAVE").SetAsString(c.tipo);
            else campo("TIPO_CHAVE").Clear();
            campo("CHAVE_PIX").Clear();
            if (c.digitado) {
                l.chave->setFocus();
                QTest::keyClicks(l.chave, QString::fromUtf8(c.digitado));
            } else {
                // setPlainText bypasses the key handlers and stands in for a paste.
                l.chave->setPlainText(QString::fromUtf8(c.colado));
            }
            // Leaving the field runs the exit check that produces the stored key and any message.
            sai(l.chave);
            const std::string onde = l.chave->objectName().toStdString() + " " + c.tipo + " " +
                                     (c.digitado ? c.digitado : c.colado);
            EXPECT_EQ(texto("CHAVE_PIX"), c.chave) << onde;
            const QStringList esperadas = *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
            EXPECT_EQ(dialogs_.messageTexts(), esperadas) << onde;
        }
    }
}

// A click on cxDBRG_tipo_chave_pix changes the type to "01" but keeps the key. A click on
// cxTipoChave changes the type to "02" and nulls the key.
TEST_F(Pix, OnlyTheItauKeyTypeChangeEmptiesTheKey) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, tipo_chave, chave_pix", "341, '45', '02', 'A@B.COM'");
    mostra(1, 1);
    clica(janela->cxDBRG_tipo_chave_pix, 0);
    EXPECT_EQ(texto("TIPO_CHAVE"), "01");
    EXPECT_EQ(texto("CHAVE_PIX"), "A@B.COM");
    clica(janela->cxTipoChave, 1);
    EXPECT_EQ(texto("TIPO_CHAVE"), "02");
    EXPECT_TRUE(campo("CHAVE_PIX").IsNull());
}

// Options 0 and 2 make the supplier's bank, branch and digit fields read-only and disable the bank
// button. Option 4 unlocks all of them.
TEST_F(Pix, TheBanrisulKeyTypeLocksThePayeeBankFieldsButForBankDetails) {
    linha(1, 2, "codigo_banco_modalidade, modalidade_pagamento", "41, '45'");
    mostra(2, 1);
    const std::pair<int, bool> casos[] = {{0, false}, {4, true}, {2, false}};
    for (const auto& [opcao, editavel] : casos) {
        clica(janela->ckb_Banrisul_tipo_chave_pix, opcao);
        for (ui::DBEdit* e : {janela->edtBanrisulBancoFornecedor, janela->edtBanrisulAgenciaFornecedor,
                              janela->edtBanrisulDigitoContaCorrenteFornecedor})
            EXPECT_EQ(e->isReadOnly(), !editavel) << opcao << " " << e->objectName().toStdString();
        EXPECT_EQ(janela->btnBanrisulBancoFornecedor->isEnabled(), editavel) << opcao;
    }
}

// On kind "01", option 2 of the clearing house raises the warning, nulls the key and its type, and
// leaves the PIX panel enabled.
TEST_F(Pix, TheBanrisulClearingHouseOffersPixOnlyForPixTransfers) {
    linha(1, 2, "codigo_banco_modalidade, modalidade_pagamento, tipo_chave, chave_pix", "41, '01', '04', 'ABC'");
    mostra(2, 1);
    clica(janela->rgpBanrisulCamaraCompensacao, 2);
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""});
    EXPECT_EQ(dialogs_.lastAsk().caption, QStringLiteral(".:: Opção Não Disponível ::."));
    EXPECT_TRUE(campo("CHAVE_PIX").IsNull());
    EXPECT_TRUE(campo("TIPO_CHAVE").IsNull());
    EXPECT_TRUE(janela->pnlBanrisulPix->isEnabled());

    dialogs_.clear();
    // Option 1 raises no message, writes "018", disables the PIX panel and makes the key
    // read-only.
    clica(janela->rgpBanrisulCamaraCompensacao, 1);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "018");
    EXPECT_FALSE(janela->pnlBanrisulPix->isEnabled());
    EXPECT_TRUE(janela->edt_Banrisul_chave_pix->isReadOnly());
}

}  // namespace
}  // namespace kavri::test

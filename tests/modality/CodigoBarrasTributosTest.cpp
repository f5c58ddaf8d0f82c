// The utility and tax sheets: a collection code decoded into the row, the
// four typed blocks checked and joined, the layout switch, on the live stand-in.
#include <QTest>

#include "ModalidadeFixture.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

// Modulus 10, due 15/03/2025, 123,45; its four blocks with their digits.
const char* kCodigoTributo = "81640000001234500012025031500000000000000000";
// The code's 44 characters cut into four runs of 11, each followed by its check digit: block 1 is
// 81640000001 then 3.
const char* kBlocos[] = {"816400000013", "234500012021", "503150000001", "000000000000"};
// Due 31/12/2024, 5,00, modulus 11.
const char* kCodigo2024 = "81970000000050000012024123100000000000000000";

// Each test opens a sheet by the bank written into row 1, then types into its edits and leaves
// them so the exit handlers run.
class Tributo : public ModalidadeFixture {
protected:
    // Row 1 of title 1, kind "11", on bank `banco`'s page.
    void abreBanco(int banco) {
        // The document value starts at 9.99, which lets a test tell whether the decode wrote
        // VALOR_DOCUMENTO.
        linha(1, 1, "codigo_banco_modalidade, codigo_banco_fornecedor, modalidade_pagamento, valor_documento",
              std::to_string(banco) + ", 341, '11', 9.99");
        mostra(1, 1);
    }
    // Types into `edit` and leaves it for `proximo`, as the user does.
    void digita(ui::DBEdit* edit, const char* texto, QWidget* proximo) {
        // Focus first, so the later move to `proximo` is an exit from this edit.
        edit->setFocus();
        // Typed text replaces whatever the edit held.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(texto));
        // An empty text types nothing, so Delete clears the selection and the edit ends empty.
        if (!*texto) QTest::keyClick(edit, Qt::Key_Delete);
        // Moving the focus away is what makes the edit's exit handling run.
        proximo->setFocus();
    }
};

TEST_F(Tributo, TheCodeFillsBlocksLineValueAndDueDate) {
    abreBanco(33);
    digita(janela->edtCodBarraSantanderCtaTriComCodigoBarra, kCodigoTributo, janela->edtDataPagamentoSantanderCtaTriComCodigoBarra);
    // On failure the messages are printed joined by '|'.
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(texto("CODIGO_BARRA_BOLETO"), kCodigoTributo);
    EXPECT_EQ(texto("DATA_VENCIMENTO_BOLETO"), "15/03/2025");
    EXPECT_EQ(texto("LINHA_DIGITAVEL_BOLETO"), std::string(kBlocos[0]) + kBlocos[1] + kBlocos[2] + kBlocos[3]);
    EXPECT_EQ(texto("LINHA_DIGITAVEL_BLOCO3"), kBlocos[2]);
    EXPECT_EQ(campo("VALOR").AsMoney().Cents(), 12345);
    EXPECT_EQ(campo("VALOR_DOCUMENTO").AsMoney().Cents(), 12345) << "Santander writes both";
    // Once the code supplies a due date, the clerk can no longer edit it.
    EXPECT_TRUE(janela->edtDataVencimentoSantanderCtaTriComCodigoBarra->isReadOnly());
}

TEST_F(Tributo, OtherSheetsWriteTheValueOnlyAndUseTheirOwnEdits) {
    abreBanco(756);
    digita(janela->EdtCodBarraSicoobCtaTriComCodigoBarra, kCodigoTributo, janela->EdtDataPagamentoSicoobCtaTriComCodigoBarra);
    EXPECT_EQ(campo("VALOR").AsMoney().Cents(), 12345);
    // The Sicoob sheet leaves VALOR_DOCUMENTO at the row's 9.99.
    EXPECT_EQ(campo("VALOR_DOCUMENTO").AsMoney().Cents(), 999);
    EXPECT_TRUE(janela->EdtDataVencimentoSicoobCtaTriComCodigoBarra->isReadOnly());
    // The Santander sheet's edit is untouched by a Sicoob decode.
    EXPECT_FALSE(janela->edtDataVencimentoSantanderCtaTriComCodigoBarra->isReadOnly());
}

TEST_F(Tributo, ADueDateBeforeTheIssueIsNone) {
    // Issue date 10/01/2025, so the code's 31/12/2024 falls before it.
    hostExec("UPDATE kavri_fin.titulo_pagar SET data_emissao = '2025-01-10' WHERE sequencial_titulo_pagar = 1");
    abreBanco(33);
    campo("DATA_VENCIMENTO_BOLETO").SetAsDate(db::Date::FromYmd(2025, 2, 1));
    digita(janela->edtCodBarraSantanderCtaTriComCodigoBarra, kCodigo2024, janela->edtDataPagamentoSantanderCtaTriComCodigoBarra);
    // The date set before typing survives because the code's date is dropped.
    EXPECT_EQ(texto("DATA_VENCIMENTO_BOLETO"), "01/02/2025");
    // The due date stays writable so the clerk can type it.
    EXPECT_FALSE(janela->edtDataVencimentoSantanderCtaTriComCodigoBarra->isReadOnly());
    // The value is still taken from the code even though its date is dropped.
    EXPECT_EQ(campo("VALOR").AsMoney().Cents(), 500);
}

TEST_F(Tributo, AWrongCodeLeavesOnlyTheTypedCode) {
    abreBanco(33);
    QString errado = QString::fromLatin1(kCodigoTributo);
    // Index 3 is the first check digit, the 4 of 8164, so 5 makes it wrong.
    errado[3] = u'5';
    digita(janela->edtCodBarraSantanderCtaTriComCodigoBarra, errado.toLatin1().constData(),
           janela->edtDataPagamentoSantanderCtaTriComCodigoBarra);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Atenção! Dígito Verificador não confere!"});
    EXPECT_EQ(texto("CODIGO_BARRA_BOLETO"), errado.toStdString());
    EXPECT_TRUE(texto("LINHA_DIGITAVEL_BOLETO").empty());
    // VALOR is not written by a code that fails its check.
    EXPECT_EQ(campo("VALOR").AsMoney().Cents(), 10000);
}

TEST_F(Tributo, TheFourBlocksMakeTheCodeOnlyWhenComplete) {
    abreBanco(237);
    ASSERT_EQ(paginasVisiveis(), QStringList{"TabBradescoCNAB240"});
    // Leaving the paying bank configures the screen again, which sets the bar-code layout: leave it first.
    janela->edtDataPagamentoCtaTriComCodigoBarra->setFocus();
    // The item index is set, then itemChosen is emitted so the layout handler runs as it would on
    // a click.
    janela->rgTipoLayoutBradescoCtaTriComCodigoBarra->SetItemIndex(1);
    emit janela->rgTipoLayoutBradescoCtaTriComCodigoBarra->itemChosen(1);
    // In the typed-line layout the code edit is locked and the blocks take input.
    EXPECT_TRUE(janela->edtCodBarraBradescoCtaTriComCodigoBarra->isReadOnly());
    EXPECT_FALSE(janela->edtLinDig4BradescoCtaTriComCodigoBarra->isReadOnly());
    ui::DBEdit* blocos[] = {janela->edtLinDig1BradescoCtaTriComCodigoBarra, janela->edtLinDig2BradescoCtaTriComCodigoBarra,
                            janela->edtLinDig3BradescoCtaTriComCodigoBarra, janela->edtLinDig4BradescoCtaTriComCodigoBarra};
    for (int i = 0; i < 3; ++i) digita(blocos[i], kBlocos[i], janela->edtDataPagamentoCtaTriComCodigoBarra);
    // Blocks are stored as they are left, but the code is only built once block 4 is filled.
    EXPECT_TRUE(texto("CODIGO_BARRA_BOLETO").empty()) << "block 4 is still empty";
    EXPECT_EQ(texto("LINHA_DIGITAVEL_BLOCO3"), kBlocos[2]);
    digita(blocos[3], kBlocos[3], janela->edtDataPagamentoCtaTriComCodigoBarra);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    // The code rebuilt from the four blocks equals the original 44 characters.
    EXPECT_EQ(texto("CODIGO_BARRA_BOLETO"), kCodigoTributo);
    EXPECT_EQ(texto("DATA_VENCIMENTO_BOLETO"), "15/03/2025");
    EXPECT_EQ(campo("VALOR").AsMoney().Cents(), 12345);
}

TEST_F(Tributo, ABlockRefusedNamesWhy) {
    struct Caso {
        int bloco;
        const char* primeiro;
        const char* texto;
        QString mensagem;
    };
    // The cases are an 11-digit block, a block typed while block 1 is empty, and a last digit
    // changed so the check digit fails. The messages are compared exactly, spelling included.
    const Caso casos[] = {
        {1, kBlocos[0], "23450001202", "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
        {1, "", kBlocos[1],
         "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."},
        {1, kBlocos[0], "234500012022", "Atenção! Dígito Verificardo não confere!"}};
    abreBanco(637);
    janela->RdGTipoLayoutTributosSofisa->SetItemIndex(1);
    emit janela->RdGTipoLayoutTributosSofisa->itemChosen(1);
    for (const Caso& c : casos) {
        // Each case expects exactly one message, so earlier ones are cleared.
        dialogs_.clear();
        // Block 1 is set on the column directly, which decides whether block 2 counts as typed
        // early.
        campo("LINHA_DIGITAVEL_BLOCO1").SetAsString(c.primeiro);
        digita(janela->EdtLinDig2SofisaCtaTriComCodigoBarra, c.texto, janela->cxDBDateEdit2);
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{c.mensagem});
    }
    // After a refused block the focus stays on block 2.
    EXPECT_EQ(janela->focusWidget(), janela->EdtLinDig2SofisaCtaTriComCodigoBarra);
    // On the Sofisa sheet an early block sends the focus to the code edit.
    campo("LINHA_DIGITAVEL_BLOCO1").Clear();
    // Leaving block 2 while block 1 is empty moves the focus to the code edit.
    janela->cxDBDateEdit2->setFocus();
    EXPECT_EQ(janela->focusWidget(), janela->EdtCodBarraSofisaCtaTriComCodigoBarra);
}

TEST_F(Tributo, InTheBarCodeLayoutTheBlocksAreReadOnlyAndTheirExitIsIdle) {
    abreBanco(41);
    // Layout "B" is the bar-code layout, so the code edit opens and the blocks and value lock.
    ui::guarded(janela.get(), [&] { janela->ConfiguraLayoutTributo(QStringLiteral("B")); });
    EXPECT_TRUE(janela->edtLinDig2BanrisulCtaTriComCodigoBarra->isReadOnly());
    EXPECT_FALSE(janela->EdtCodBarraBanrisulCtaTriComCodigoBarra->isReadOnly());
    EXPECT_TRUE(janela->edtValorBanrisulCtaTriComCodigoBarra->isReadOnly());
    // Text in a locked block followed by an exit raises no message: the block's exit does nothing
    // in this layout.
    janela->edtLinDig2BanrisulCtaTriComCodigoBarra->setText(QStringLiteral("123"));
    janela->edtLinDig2BanrisulCtaTriComCodigoBarra->setFocus();
    janela->edtDatapagamentoBanrisulCtaTriComCodigoBarra->setFocus();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
}

TEST_F(Tributo, TheClearButtonsEmptyTheirEditsAndColumns) {
    abreBanco(756);
    digita(janela->EdtCodBarraSicoobCtaTriComCodigoBarra, kCodigoTributo, janela->EdtDataPagamentoSicoobCtaTriComCodigoBarra);
    // SpeedButton30 empties the code column and its edit.
    janela->SpeedButton30->click();
    EXPECT_TRUE(texto("CODIGO_BARRA_BOLETO").empty());
    EXPECT_TRUE(janela->EdtCodBarraSicoobCtaTriComCodigoBarra->text().isEmpty());
    // SpeedButton32 empties the typed-line column and the block edits.
    janela->SpeedButton32->click();
    EXPECT_TRUE(texto("LINHA_DIGITAVEL_BOLETO").empty());
    EXPECT_TRUE(janela->EdtLinDig1SicoobCtaTriComCodigoBarra->text().isEmpty());
}

}  // namespace
}  // namespace kavri::test

// The Banrisul, Safra, Sofisa and Sicoob pages: the set-up and field clearing
// that the screen configuration runs, and their kind lists' picks.
#include "ModalidadeFixture.h"
#include "modality/ModalidadeTela.h"
#include "ui/RadioGroup.h"

namespace kavri::test {
namespace {

// Tests the modality pages of banks 41, 422, 637 and 756. Each test builds a row through the
// fixture: alterada shows a stored row of title 1 in edit, and nova shows a fresh row and brings
// its bank's page. The test then picks kinds with tipo() and checks the sheets, the column values
// and whether controls are enabled. SetUp seeds bar-code type 10 and collects every exception the
// ui layer reports into erros, and TearDown fails the test if any arrived. Inside a loop, fim must
// end each case so the next one starts with no window and an empty modality table.
class Novas : public ModalidadeFixture {
protected:
    void SetUp() override {
        ModalidadeFixture::SetUp();
        // Bar-code type 10, on bank code 341, is the row that two tests later write into
        // ID_TIPO_CODBAR before they check whether a kind pick drops it.
        hostExec("INSERT INTO kavri_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)"
                 " VALUES (10, 'BOLETO ITAU', 341, 1)");
        // The handler is installed after the base SetUp, so only errors raised from here on are
        // collected. Each message is appended as UTF-8 text.
        ui::setErrorHandler([this](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override {
        // The handler is reset before the check, so nothing raised during the base TearDown lands
        // in this fixture's list.
        ui::setErrorHandler({});
        // The messages are joined with '|' so that every collected error shows in one failure
        // line.
        EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
        ModalidadeFixture::TearDown();
    }
    QStringList erros;
    // Row 1 of title 1 on `banco` with the columns given, shown in edit.
    void alterada(int banco, const std::string& colunas = {}, const std::string& valores = {}) {
        // Values must be SQL literals with their own quotes. For example, alterada(41,
        // "codigo_compensacao", "'999'") inserts columns "codigo_banco_modalidade,
        // codigo_compensacao" with values "41, '999'".
        linha(1, 1, "codigo_banco_modalidade" + (colunas.empty() ? "" : ", " + colunas),
              std::to_string(banco) + (valores.empty() ? "" : ", " + valores));
        mostra(1, 1);
    }
    // A new row of title 1 on `banco`, its page shown.
    void nova(int banco) {
        // The bank is written to the field only after the row is shown, and then MostraTabBanco is
        // called through ui::guarded to bring that bank's page.
        mostra(1, 0);
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(banco);
        ui::guarded(janela.get(), [&] { janela->MostraTabBanco(); });
    }
    void fim() {
        // The window is released before its origin, and then every modality row is deleted, so the
        // next loop case's linha or nova starts on an empty table.
        janela.reset();
        origem.reset();
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade");
    }
    // IsNull tells a cleared column apart from one that holds an empty string, which is why tests
    // use it where a column must be emptied rather than blanked.
    bool nulo(const char* coluna) { return campo(coluna).IsNull(); }
    // The window as it stands, for a look, when KAVRI_PNG_DIR names a folder.
    void retrato(const std::string& nome) {
        // Nothing is saved when KAVRI_PNG_DIR is unset or empty. For example, retrato("637-45")
        // saves "<dir>/Novas-637-45.png".
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/Novas-" + QString::fromStdString(nome) + ".png");
    }
    bool ativo(const char* nome) { return c(nome)->isEnabled(); }
    // rotulo expects the named control to be a QLabel, and escolhido expects a CustomRadioGroup.
    QString rotulo(const char* nome) { return qobject_cast<QLabel*>(c(nome))->text(); }
    int escolhido(const char* grupo) { return qobject_cast<ui::CustomRadioGroup*>(c(grupo))->ItemIndex(); }
    // Every tab of the page control hidden and the control itself.
    bool semFolha(const char* abasNome) {
        // The result is true only when no tab of the control is visible and the control itself is
        // hidden. Any visible tab returns false at once.
        QTabWidget* t = janela->findChild<QTabWidget*>(QString::fromLatin1(abasNome));
        for (QWidget* folha : ui::Paginas(t))
            if (ui::AbaVisivel(t, folha)) return false;
        // Visibility is measured against the widget that pagina returns for the control, so the
        // answer does not depend on the window being shown on screen.
        return !t->isVisibleTo(pagina(t));
    }
};

TEST_F(Novas, EveryControlThePagesNameExists) {
    alterada(41);
    // A single window shown on bank 41 must hold the controls that all four page descriptions
    // name.
    for (const tela::PaginaNova* p : {&tela::Banrisul(), &tela::Safra(), &tela::Sofisa(), &tela::Sicoob()}) {
        std::vector<const char*> nomes{p->abas,          p->conta,           p->boleto,     p->contas,
                                       p->tributo,       p->pix,             p->favorecido, p->camara,
                                       p->bancoFornecedor, p->bancoFornecedorTT, p->layout, p->rotuloExercicio,
                                       p->exercicio,     p->codigoBarraTT,   p->rotuloBanco, p->rotuloTipo};
        nomes.insert(nomes.end(), p->referencia.begin(), p->referencia.end());
        // Null names are skipped, because a page description leaves out the controls its page
        // lacks.
        for (const char* n : nomes)
            if (n) {
                EXPECT_NE(janela->findChild<QWidget*>(QString::fromLatin1(n)), nullptr) << n;
            }
    }
}

// Every case starts from a stored row whose channel is '999'. Kinds 03 and 05 rewrite the channel
// to "700", 41 and 43 to "018", and 45 to "009". Kinds 01 and 10 keep "999" and enable the
// clearing-house group. Only 45 enables the PIX panel and makes the key editable.
TEST_F(Novas, BanrisulChannelsOfAChangedRow) {
    struct Caso {
        const char* tipo;
        const char* canal;
        bool grupo;
        bool pix;
    } casos[] = {{"03", "700", false, false}, {"05", "700", false, false}, {"41", "018", false, false},
                 {"43", "018", false, false}, {"45", "009", false, true},  {"01", "999", true, false},
                 {"10", "999", true, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        alterada(41, "codigo_compensacao", "'999'");
        tipo(k.tipo);
        EXPECT_EQ(abasVisiveis("tabBanrisulContaCorrente"), QStringList{"tabBanrisulContaCorrente"});
        EXPECT_TRUE(visivel("pgcBanrisulTipoDocumentos"));
        EXPECT_EQ(texto("CODIGO_COMPENSACAO"), k.canal);
        EXPECT_EQ(ativo("rgpBanrisulCamaraCompensacao"), k.grupo);
        EXPECT_EQ(ativo("pnlBanrisulPix"), k.pix);
        EXPECT_EQ(janela->edt_Banrisul_chave_pix->isReadOnly(), !k.pix);
        // The key type's click step last: the supplier's e-mail key locks the payee account of a PIX row.
        EXPECT_EQ(janela->edtBanrisulContaCorrenteFornecedor->isReadOnly(), k.pix);
        // A changed row is not cleared.
        EXPECT_EQ(texto("TIPO_CONTRIBUINTE"), "");
        fim();
    }
}

// On a new row the slip, exercise, purpose and channel columns are filled before the pick. Kind 10
// writes "018" and clears the slip and tax columns. Kind 01 clears the channel and enables the
// group. Kind 05 writes "700" and keeps the typed columns.
TEST_F(Novas, BanrisulNewRowsByKind) {
    struct Caso {
        const char* tipo;
        const char* canal;  // nullptr: cleared
        bool grupo;
        bool limpa;  // slip and tax columns cleared, account defaults written
    } casos[] = {{"10", "018", false, true}, {"01", nullptr, true, true}, {"05", "700", false, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        nova(41);
        for (const auto& [coluna, valor] : {std::pair{"CODIGO_BARRA_BOLETO", "123"}, {"EXERCICIO", "122025"},
                                             {"FINALIDADE_DOC", "07"}, {"CODIGO_COMPENSACAO", "999"}})
            campo(coluna).SetAsString(valor);
        tipo(k.tipo);
        EXPECT_EQ(abasVisiveis("tabBanrisulContaCorrente"), QStringList{"tabBanrisulContaCorrente"});
        // A null canal in the case means the column must be null, not merely empty.
        if (k.canal) EXPECT_EQ(texto("CODIGO_COMPENSACAO"), k.canal);
        else EXPECT_TRUE(nulo("CODIGO_COMPENSACAO"));
        EXPECT_EQ(ativo("rgpBanrisulCamaraCompensacao"), k.grupo);
        EXPECT_EQ(texto("TIPO_PESSOA_FAVORECIDO"), "F");
        EXPECT_EQ(nulo("CODIGO_BARRA_BOLETO"), k.limpa);
        EXPECT_EQ(nulo("EXERCICIO"), k.limpa);
        // Step one's taxpayer type is cleared again with the tax columns.
        EXPECT_EQ(texto("TIPO_CONTRIBUINTE"), k.limpa ? "" : "2");
        // Banrisul writes its defaults only where the row has none.
        EXPECT_EQ(texto("FINALIDADE_DOC"), "07");
        // The account defaults are checked only for the kinds that clear the slip and tax columns.
        if (k.limpa) {
            EXPECT_EQ(texto("FINALIDADE_TED"), "5");
            EXPECT_EQ(texto("COMP_TIPO_SERVICO"), "01");
            EXPECT_EQ(texto("INDICATIVO_FORMA_PAGAMENTO"), "01");
        }
        fim();
    }
}

// The kind picked before the last one decides whether bar-code type 10 survives. On bank 41, "30"
// then "01" loses it, while "03" then "01" keeps it. An "11" in between changes nothing:
// "30","11","01" still loses. On bank 637, "50" loses and "44" keeps, and on 756 "31" then "41"
// loses.
TEST_F(Novas, ThePreviousKindDecidesTheBarCodeType) {
    struct Caso {
        int banco;
        std::vector<const char*> tipos;
        bool perde;
    } casos[] = {{41, {"30", "01"}, true}, {41, {"03", "01"}, false}, {41, {"03", "11", "01"}, false},
                 {41, {"30", "11", "01"}, true}, {637, {"50", "01"}, true}, {637, {"44", "01"}, false},
                 {756, {"31", "41"}, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.banco) + " " + k.tipos.front() + " " + k.tipos[1]);
        nova(k.banco);
        const tela::PaginaNova& p = k.banco == 41 ? tela::Banrisul() : k.banco == 637 ? tela::Sofisa() : tela::Sicoob();
        campo("ID_TIPO_CODBAR").SetAsInteger(10);
        for (const char* t : k.tipos) {
            // Both labels are set to "ANTES" just before the last pick. An empty label afterwards
            // therefore proves that this pick cleared it.
            if (t == k.tipos.back())
                for (const char* r : {p.rotuloBanco, p.rotuloTipo}) qobject_cast<QLabel*>(c(r))->setText("ANTES");
            tipo(t);
        }
        EXPECT_EQ(nulo("ID_TIPO_CODBAR"), k.perde);
        EXPECT_EQ(rotulo(p.rotuloBanco).isEmpty(), k.perde);
        EXPECT_EQ(rotulo(p.rotuloTipo).isEmpty(), k.perde);
        // V_ModalidadePagamento follows the last kind picked, whatever happened to the bar-code
        // type.
        EXPECT_EQ(janela->V_ModalidadePagamento, QString::fromLatin1(k.tipos.back()));
        fim();
    }
}

// The loop runs once for bank 637 and once for bank 756, each time on a stored row and then on a
// new one.
TEST_F(Novas, SofisaAndSicoobChannelFromTheSetUpOnAChangeFromTheClearingOnANewRow) {
    for (int banco : {637, 756}) {
        // Bank 756's clearing-house group goes by this name on the window.
        const char* camara = banco == 637 ? "rgpSofisaCamaraCompensacao" : "cxDBRadioGroup28";
        SCOPED_TRACE(banco);
        // On a stored row the channel follows each pick: "41" gives "018", "03" gives "700", and
        // "01" empties it and enables the group.
        alterada(banco, "codigo_compensacao", "'999'");
        tipo("41");
        EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "018");
        EXPECT_FALSE(ativo(camara));
        tipo("03");
        EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "700");
        tipo("01");
        EXPECT_TRUE(nulo("CODIGO_COMPENSACAO"));
        EXPECT_TRUE(ativo(camara));
        fim();

        // On a new row "41" again gives "018". Unlike bank 41 in BanrisulNewRowsByKind, the
        // purpose "07" is replaced.
        nova(banco);
        campo("FINALIDADE_DOC").SetAsString("07");
        tipo("41");
        EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "018");
        EXPECT_FALSE(ativo(camara));
        // Written whatever the row held.
        EXPECT_EQ(texto("FINALIDADE_DOC"), "20");
        fim();
    }
}

// In the caption's format, DDMMAAAA allows 8 characters and MMAAAA allows 6. The reference
// controls are visible only for kind "16", on bank 41 or 637.
TEST_F(Novas, TaxesCaptionTheExerciseAndHideThePayee) {
    struct Caso {
        int banco;
        const char* tipo;
        const char* legenda;
        int tamanho;
        bool referencia;
    } casos[] = {{41, "16", "Exercício (DDMMAAAA)", 8, true},  {41, "17", "Exercício (MMAAAA)", 6, false},
                 {41, "18", "Exercício (DDMMAAAA)", 8, false}, {637, "27", "Exercício (MMAAAA)", 6, false},
                 {637, "16", "Exercício (DDMMAAAA)", 8, true}, {756, "18", "Exercício (DDMMAAAA)", 8, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.banco) + " " + k.tipo);
        nova(k.banco);
        const tela::PaginaNova& p = k.banco == 41 ? tela::Banrisul() : k.banco == 637 ? tela::Sofisa() : tela::Sicoob();
        campo("NUMERO_REFERENCIA_TRIBUTO").SetAsString("REF-1");
        campo("CODIGO_BARRA_BOLETO").SetAsString("123");
        tipo(k.tipo);
        // Exactly one sheet, the page's tax sheet, must be visible after the pick.
        EXPECT_EQ(abasVisiveis(p.tributo), QStringList{QString::fromLatin1(p.tributo)});
        EXPECT_EQ(rotulo(p.rotuloExercicio), QString::fromUtf8(k.legenda));
        EXPECT_EQ(qobject_cast<QLineEdit*>(c(p.exercicio))->maxLength(), k.tamanho);
        for (const char* r : p.referencia) EXPECT_EQ(visivel(r), k.referencia) << r;
        EXPECT_FALSE(visivel(p.favorecido));
        // A new row: the bar code cleared, the reference kept for "16" only, the hidden payee's name emptied.
        EXPECT_TRUE(nulo("CODIGO_BARRA_BOLETO"));
        EXPECT_EQ(nulo("NUMERO_REFERENCIA_TRIBUTO"), !k.referencia);
        // Every tax case writes purpose "3", whichever bank it is on.
        EXPECT_EQ(texto("FINALIDADE_DOC"), "3");
        EXPECT_EQ(texto("RAZAO_SOCIAL_FAVORECIDO"), "");
        retrato(std::to_string(k.banco) + "-" + k.tipo);
        fim();
    }
}

// The stored row's channel is '02'. CHQ keeps it, hides the clearing-house panel and retitles the
// account sheet. DOC shows the panel, selects option 0, writes "01" and disables the group. CC
// writes "03". CAB shows the title sheet and resets both of its groups to option 0.
TEST_F(Novas, SafraChequeDocAndSlips) {
    alterada(422, "codigo_compensacao", "'02'");
    tipo("CHQ");
    EXPECT_FALSE(visivel("pnlSafraCamaraCompensacao"));
    // The title is read from the tab, so it checks that the same sheet is renamed for each kind.
    EXPECT_EQ(janela->pgcSafraTipoDocumentos->tabText(janela->pgcSafraTipoDocumentos->indexOf(c("tabSafraContaCorrente"))),
              QStringLiteral("Cheque Administrativo"));
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "02");
    EXPECT_EQ(texto("TIPO_DOCUMENTO"), "OUT");
    EXPECT_EQ(texto("INDICATIVO_FORMA_PAGAMENTO"), "01");
    tipo("DOC");
    EXPECT_TRUE(visivel("pnlSafraCamaraCompensacao"));
    EXPECT_EQ(janela->pgcSafraTipoDocumentos->tabText(janela->pgcSafraTipoDocumentos->indexOf(c("tabSafraContaCorrente"))),
              QStringLiteral("DOC / TED / Crédito em Conta"));
    EXPECT_EQ(escolhido("rgpSafraCamaraCompensacao"), 0);
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "01");
    EXPECT_FALSE(ativo("rgpSafraCamaraCompensacao"));
    retrato("422-DOC");
    tipo("CC");
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "03");
    tipo("CAB");
    EXPECT_EQ(abasVisiveis("tabSafraTitulo"), QStringList{"tabSafraTitulo"});
    EXPECT_EQ(janela->pgcSafraTipoDocumentos->tabText(janela->pgcSafraTipoDocumentos->indexOf(c("tabSafraTitulo"))),
              QStringLiteral("Liquidação de cobrança"));
    EXPECT_EQ(escolhido("rgSafraTipoDocumentoTT"), 0);
    EXPECT_EQ(escolhido("rgSafraCodigoOcorrenciaTT"), 0);
    fim();

    // A new slip row loses its bar-code type and purpose; the document type and payment
    // form are the ones every Safra kind writes.
    nova(422);
    // These values are preset so that COB can be seen to null them.
    campo("ID_TIPO_CODBAR").SetAsInteger(10);
    campo("FINALIDADE_DOC").SetAsString("07");
    tipo("COB");
    EXPECT_TRUE(nulo("ID_TIPO_CODBAR"));
    EXPECT_TRUE(nulo("FINALIDADE_DOC"));
    EXPECT_TRUE(nulo("CODIGO_COMPENSACAO"));
    EXPECT_EQ(texto("TIPO_DOCUMENTO"), "OUT");
    EXPECT_EQ(texto("INDICATIVO_FORMA_PAGAMENTO"), "01");
    EXPECT_EQ(janela->V_ModalidadePagamento, QStringLiteral("COB"));
}

// The PIX key type present before the configuration decides the outcome. "05" keeps the supplier
// bank "341", the account "98765" and the key type. "01" or a null type switches the key type to
// "02" and leaves the bank and account empty. Every case fills the e-mail key and nulls the QR
// code.
TEST_F(Novas, BanrisulPixKeepsThePayeeAccountOnlyForBankDetails) {
    struct Caso {
        const char* chave;  // key type before the kind is chosen
        bool mantem;
    } casos[] = {{"05", true}, {"01", false}, {nullptr, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.chave ? k.chave : "none");
        nova(41);
        campo("MODALIDADE_PAGAMENTO").SetAsString("45");
        if (k.chave) campo("TIPO_CHAVE").SetAsString(k.chave);
        else campo("TIPO_CHAVE").Clear();
        campo("CHAVE_PIX").Clear();
        campo("PIX_QRCODE").SetAsString("QR");
        // Kind 45 is written straight to the field, and the configuration is then called directly,
        // without tipo().
        ui::guarded(janela.get(), [&] { janela->ConfiguraTelaModalidade(); });
        EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "009");
        EXPECT_EQ(texto("CODIGO_BANCO_FORNECEDOR"), k.mantem ? "341" : "");
        EXPECT_EQ(texto("CONTA_CORRENTE_FORNECEDOR"), k.mantem ? "98765" : "");
        EXPECT_EQ(texto("TIPO_CHAVE"), k.mantem ? "05" : "02");
        EXPECT_EQ(texto("CHAVE_PIX"), "PAPELARIA@EXEMPLO.COM.BR");
        EXPECT_TRUE(nulo("PIX_QRCODE"));
        EXPECT_TRUE(ativo("pnlBanrisulPix"));
        // The payee account stays editable only where the supplier's bank details were kept.
        EXPECT_EQ(janela->edtBanrisulContaCorrenteFornecedor->isReadOnly(), !k.mantem);
        retrato(std::string("41-45-") + (k.chave ? k.chave : "none"));
        fim();
    }
}

// Option 0 makes the bar-code edit editable and the block edits read-only. Option 1 and no option
// (-1) do the reverse.
TEST_F(Novas, UtilitiesLayoutFollowsTheSheetsGroup) {
    struct Caso {
        int opcao;
        bool codigo;  // the bar code typed, not the blocks
    } casos[] = {{0, true}, {1, false}, {-1, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.opcao);
        alterada(41);
        // The option is set before the kind is picked, so the sheet reads the group as it stands.
        janela->RdGTipoLayoutTributosBanrisul->SetItemIndex(k.opcao);
        tipo("11");
        EXPECT_EQ(abasVisiveis("tabBanrisulContasTributosComCodigoBarras"),
                  QStringList{"tabBanrisulContasTributosComCodigoBarras"});
        EXPECT_EQ(janela->EdtCodBarraBanrisulCtaTriComCodigoBarra->isReadOnly(), !k.codigo);
        EXPECT_EQ(janela->EdtLinDig1BanrisulCtaTriComCodigoBarra->isReadOnly(), k.codigo);
        fim();
    }
}

// A kind's sheet follows the text of its list. On bank 41, "" and "99" hide the page control, "1"
// and "0, 4" bring the account sheet, and "2" brings the TT sheet. On bank 422, "CA" brings the
// title sheet and "XX" hides. On bank 637, "2" brings the tax sheet and "47" the PIX sheet. On
// bank 756, "" hides.
TEST_F(Novas, KindsBelongToAGroupByItsListText) {
    struct Caso {
        int banco;
        const char* tipo;
        const char* folha;  // nullptr: the page control hidden
    } casos[] = {{41, "", nullptr},
                 {41, "99", nullptr},
                 {41, "1", "tabBanrisulContaCorrente"},
                 {41, "0, 4", "tabBanrisulContaCorrente"},
                 {41, "2", "tabBanrisulTT"},
                 {422, "CA", "tabSafraTitulo"},
                 {422, "XX", nullptr},
                 {637, "2", "tabSofisaTributo"},
                 {637, "47", "tabSofisaPIX"},
                 {756, "", nullptr}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.banco) + " '" + k.tipo + "'");
        alterada(k.banco);
        const tela::PaginaNova& p = k.banco == 41    ? tela::Banrisul()
                                    : k.banco == 422 ? tela::Safra()
                                    : k.banco == 637 ? tela::Sofisa()
                                                     : tela::Sicoob();
        tipo(k.tipo);
        if (k.folha) EXPECT_EQ(abasVisiveis(k.folha), QStringList{QString::fromLatin1(k.folha)});
        else EXPECT_TRUE(semFolha(p.abas));
        fim();
    }
}

TEST_F(Novas, SofisaPixSheet) {
    // With kind "45" the key-type group is on and the QR code is off, and the stored purpose "07"
    // becomes "01". Kind "47" turns the key off and the QR code on.
    alterada(637, "finalidade_doc", "'07'");
    tipo("45");
    EXPECT_EQ(abasVisiveis("tabSofisaPIX"), QStringList{"tabSofisaPIX"});
    EXPECT_TRUE(ativo("ckb_Sofisa_tipo_chave_pix"));
    EXPECT_FALSE(ativo("edt_sofisa_pix_qrcode"));
    EXPECT_EQ(texto("FINALIDADE_DOC"), "01");
    retrato("637-45");
    tipo("47");
    EXPECT_FALSE(ativo("edt_Sofisa_chave_pix"));
    EXPECT_TRUE(ativo("edt_sofisa_pix_qrcode"));
    fim();

    // A new row loses the payee account and the keys, and the kind last cleared stays.
    nova(637);
    tipo("03");
    campo("CHAVE_PIX").SetAsString("X");
    tipo("47");
    EXPECT_TRUE(nulo("CODIGO_BANCO_FORNECEDOR"));
    EXPECT_TRUE(nulo("CHAVE_PIX"));
    EXPECT_EQ(janela->V_ModalidadePagamento, QStringLiteral("03"));
}

// With notaFechada set to 1, the configuration still runs inside altera: the channel reads "700"
// and the group is disabled. After the window returns, both the field and the stored column hold
// "999" again.
TEST_F(Novas, AViewOnlyRowIsConfiguredItsWritesCancelledOnReturn) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, codigo_compensacao", "41, '03', '999'");
    abre(1);
    origem->notaFechada = 1;
    std::string canal;
    bool grupo = true;
    altera(1, [&] {
        canal = texto("CODIGO_COMPENSACAO");
        grupo = janela->rgpBanrisulCamaraCompensacao->isEnabled();
    });
    EXPECT_EQ(canal, "700");
    EXPECT_FALSE(grupo);
    EXPECT_EQ(texto("CODIGO_COMPENSACAO"), "999");
    EXPECT_EQ(hostValue("SELECT codigo_compensacao FROM kavri_fin.titulo_pagar_modalidade"), "999");
}

TEST_F(Novas, ThePickWritesTheDescriptionWhileTheRowIsEdited) {
    // One description per bank gives each list an entry to find by its text.
    hostExec("INSERT INTO kavri_fin.modalidade_pagto_banco (codigo_banco, modalidade_pagamento, descricao_modalidade)"
             " VALUES (41, '01', 'Crédito em Conta Corrente'), (41, '30', 'Títulos do Banrisul'),"
             " (422, 'CHQ', 'Cheque Administrativo'), (637, '16', 'Tributo - DARF Normal'), (756, '31', 'Outros Bancos')");
    struct Caso {
        int banco;
        const char* lista;
        const char* codigo;
        const char* descricao;
        const char* folha;
    } casos[] = {{41, "cmbBanrisulModalidade", "30", "Títulos do Banrisul", "tabBanrisulTT"},
                 {422, "cmbSafraModalidade", "CHQ", "Cheque Administrativo", "tabSafraContaCorrente"},
                 {637, "cmbSofisaModalidade", "16", "Tributo - DARF Normal", "tabSofisaTributo"},
                 {756, "DBLkC_ModalidadeSicoob", "31", "Outros Bancos", "TbSDupBancariaSicoob"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.lista);
        alterada(k.banco, "descricao_modalidade", "'ANTES'");
        auto* lista = janela->findChild<ui::DBLookupComboBox*>(QString::fromLatin1(k.lista));
        const int i = lista->findText(QString::fromUtf8(k.descricao));
        // The ASSERT stops the case when the description is missing from the list, so
        // setCurrentIndex never receives -1.
        ASSERT_GE(i, 0);
        lista->setCurrentIndex(i);
        // setCurrentIndex alone does not emit QComboBox::activated, so the signal is emitted by
        // hand to stand in for the user's pick.
        emit lista->activated(i);
        EXPECT_EQ(texto("MODALIDADE_PAGAMENTO"), k.codigo);
        EXPECT_EQ(texto("DESCRICAO_MODALIDADE"), k.descricao);
        EXPECT_EQ(abasVisiveis(k.folha), QStringList{QString::fromLatin1(k.folha)});
        fim();
    }
    // In browse state the description stays; the screen is still configured.
    alterada(41, "modalidade_pagamento, descricao_modalidade", "'16', 'ANTES'");
    // Cancel leaves the row in browse state before the list's change handler runs.
    origem->Q_Titulo_Modalidade().Cancel();
    janela->cmbBanrisulModalidade->setCurrentIndex(0);
    ui::guarded(janela.get(), [&] { janela->cmbBanrisulModalidadeChange(); });
    // In browse state the description stays as it was, but the tax sheet is still brought.
    EXPECT_EQ(texto("DESCRICAO_MODALIDADE"), "ANTES");
    EXPECT_EQ(abasVisiveis("tabBanrisulTributo"), QStringList{"tabBanrisulTributo"});
}

}  // namespace
}  // namespace kavri::test

// The copy of a bank's slip field layout to another bank: every question
// answered both ways over the ticks and the source's and target's rows, the
// refusals before any question, one transaction for the delete and the
// inserts, the target search and name, and the window open for another copy.
#include <optional>
#include <vector>

#include "BancoFixture.h"
#include "ServerFailure.h"
#include "banks/U_BancoCopiaConfigBoleto.h"
#include "framework/U_PesquisaGlobal5.h"

namespace kavri::test {
namespace {

const char* const kSemCodigoBarras =
    "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?";
const char* const kSemLinhaDigitavel =
    "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?";
const char* const kRegrava = "O Banco Destino já possui configurações! Deseja regravá-las?";
const char* const kCopiaEfetuada = "Copia Efetuada!";
const char* const kMarque = "Marque ao menos um Tipo Origem para copiar!";
// The source's base rows of type 0, in name order.
const char* const kOrigemCB = "CAMPO_LIVRE/0,DIGITO_CODIGO_BARRA/0,FATOR_VENCIMENTO/0,VALOR_DOCUMENTO/0";

class Copia : public BancoFixture {
protected:
    TF_Banco lista;

    // Bank 237's detail, its copy window driven by the steps.
    void copia(const std::function<void(TF_BancoCopiaConfigBoleto&)>& passos) {
        mostra(lista, 237);
        em("F_BancoCopiaConfigBoleto", [&](QDialog& w) { passos(dynamic_cast<TF_BancoCopiaConfigBoleto&>(w)); });
        em("F_BancoDetalhe", [&](QDialog&) {
            lista.F_BancoDetalhe->B_CopiaConfig->click();
            lista.F_BancoDetalhe->B_Sair->click();
        });
        lista.B_Altera->click();
    }
    static std::string linhas(int banco) {
        return committedValue("SELECT coalesce(string_agg(nome_campo || '/' || tipo, ',' ORDER BY tipo, nome_campo), '')"
                              " FROM kavri_fin.config_boleto WHERE codigo_banco = " + std::to_string(banco));
    }
    void linha(int banco, const char* campo, int tipo) {
        hostExec("INSERT INTO kavri_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo)"
                 " VALUES (9, " + std::to_string(banco) + ", '" + campo + "', 1, 5, 'D', " + std::to_string(tipo) + ")");
    }
};

struct CasoCopia {
    const char* nome;
    bool origemCB, origemLD;    // the source (237) has rows of the type
    bool destinoCB, destinoLD;  // the target (1) has rows of the type
    bool marcaCB, marcaLD;      // the ticks when "&Ok" is pressed
    std::vector<ui::Answer> respostas;
    std::vector<const char*> mensagens;
    std::string destinoDepois;
    bool cbDepois, ldDepois;
};

class CopiaPorCaso : public Copia, public ::testing::WithParamInterface<CasoCopia> {};

TEST_P(CopiaPorCaso, AsksCopiesOrStops) {
    const CasoCopia& c = GetParam();
    if (!c.origemCB) hostExec("DELETE FROM kavri_fin.config_boleto WHERE codigo_banco = 237");
    if (c.origemLD) linha(237, "ORIGEM_LD", 1);
    if (c.destinoCB) linha(1, "ALVO_CB", 0);
    if (c.destinoLD) linha(1, "ALVO_LD", 1);
    const std::string origemAntes = linhas(237);
    for (ui::Answer a : c.respostas) dialogs_.answer(a);
    bool cb = false, ld = false, aberta = false;
    copia([&](TF_BancoCopiaConfigBoleto& w) {
        w.CheckBox_CodigoBarras->setChecked(c.marcaCB);
        w.CheckBox_LinhaDigitavel->setChecked(c.marcaLD);
        digita(w.Edit_BancoDestino, "1");
        w.B_Ok->click();
        cb = w.CheckBox_CodigoBarras->isChecked();
        ld = w.CheckBox_LinhaDigitavel->isChecked();
        aberta = w.isVisible();
        w.B_Cancela->click();
    });
    QStringList esperadas;
    for (const char* m : c.mensagens) esperadas << QString::fromUtf8(m);
    EXPECT_EQ(dialogs_.messageTexts(), esperadas);
    EXPECT_EQ(linhas(1), c.destinoDepois);
    EXPECT_EQ(linhas(237), origemAntes);
    EXPECT_EQ(cb, c.cbDepois);
    EXPECT_EQ(ld, c.ldDepois);
    EXPECT_TRUE(aberta) << "the window stays open";
    EXPECT_EQ(dialogs_.unscriptedCount(), 0);
}

using A = ui::Answer;
INSTANTIATE_TEST_SUITE_P(
    Casos, CopiaPorCaso,
    ::testing::Values(
        CasoCopia{"AmbosSobreAmbosSim", true, true, true, true, true, true, {A::Yes}, {kRegrava, kCopiaEfetuada},
                  std::string(kOrigemCB) + ",ORIGEM_LD/1", true, true},
        CasoCopia{"AmbosSobreAmbosNao", true, true, true, true, true, true, {A::No}, {kRegrava},
                  "ALVO_CB/0,ALVO_LD/1", true, true},
        CasoCopia{"SoLinhaSubstituiSoLinha", true, true, true, true, false, true, {A::Yes}, {kRegrava, kCopiaEfetuada},
                  "ALVO_CB/0,ORIGEM_LD/1", false, true},
        CasoCopia{"SoLinhaSobreDestinoSemLinha", true, true, true, false, false, true, {}, {kCopiaEfetuada},
                  "ALVO_CB/0,ORIGEM_LD/1", false, true},
        CasoCopia{"SoCodigoSubstituiSoCodigo", true, true, true, true, true, false, {A::Yes}, {kRegrava, kCopiaEfetuada},
                  std::string(kOrigemCB) + ",ALVO_LD/1", true, false},
        CasoCopia{"OrigemSemLinhaSim", true, false, false, false, true, true, {A::Yes},
                  {kSemLinhaDigitavel, kCopiaEfetuada}, kOrigemCB, true, false},
        CasoCopia{"OrigemSemLinhaNao", true, false, false, false, true, true, {A::No}, {kSemLinhaDigitavel}, "", true,
                  true},
        CasoCopia{"OrigemSemCodigoSim", false, true, true, false, true, true, {A::Yes},
                  {kSemCodigoBarras, kCopiaEfetuada}, "ALVO_CB/0,ORIGEM_LD/1", false, true},
        CasoCopia{"OrigemSemCodigoNao", false, true, true, false, true, true, {A::No}, {kSemCodigoBarras}, "ALVO_CB/0",
                  true, true},
        CasoCopia{"DestinoVazio", true, true, false, false, true, true, {}, {kCopiaEfetuada},
                  std::string(kOrigemCB) + ",ORIGEM_LD/1", true, true},
        CasoCopia{"OrigemVaziaAmbosSim", false, false, true, true, true, true, {A::Yes, A::Yes},
                  {kSemCodigoBarras, kSemLinhaDigitavel, kMarque}, "ALVO_CB/0,ALVO_LD/1", false, false},
        CasoCopia{"NenhumMarcado", true, true, true, true, false, false, {}, {kMarque}, "ALVO_CB/0,ALVO_LD/1", false,
                  false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Copia, OpensWithTheSourceShownAndBothTypesTicked) {
    copia([&](TF_BancoCopiaConfigBoleto& w) {
        EXPECT_EQ(w.windowTitle(), "Copiar Configuração do Boleto de um Banco para Outro");
        EXPECT_EQ(w.Label_BancoOrigem->text(), "237 - BANCO BRADESCO S.A.");
        EXPECT_TRUE(w.CheckBox_CodigoBarras->isChecked());
        EXPECT_TRUE(w.CheckBox_LinhaDigitavel->isChecked());
        EXPECT_EQ(w.focusWidget(), w.CheckBox_CodigoBarras);
        EXPECT_EQ(w.Edit_BancoDestino->Decimals(), 0);
        EXPECT_FALSE(w.Edit_BancoDestino->ShowSeparator());
        w.B_Cancela->click();
        EXPECT_FALSE(w.isVisible());
    });
}

TEST_F(Copia, TheSameBankIsRefusedBeforeAnyQuestion) {
    hostExec("DELETE FROM kavri_fin.config_boleto WHERE codigo_banco = 237");  // would ask about the source's rows
    bool focoNoDestino = false;
    copia([&](TF_BancoCopiaConfigBoleto& w) {
        digita(w.Edit_BancoDestino, "237");
        w.CheckBox_CodigoBarras->setFocus();
        w.B_Ok->click();
        focoNoDestino = w.focusWidget() == w.Edit_BancoDestino;
        w.B_Cancela->click();
    });
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Não é permitido fazer a copia para o mesmo banco!"});
    EXPECT_EQ(tipoDaMensagem(0), ui::MessageKind::Error);
    EXPECT_TRUE(focoNoDestino);
}

// An empty box reads as bank 0: the copy would replace bank 0's rows and say it was done.
TEST_F(Copia, AnEmptyOrZeroTargetIsRefusedBeforeAnythingIsDeleted) {
    linha(0, "ALVO_CB", 0);
    for (const char* digitado : {"", "0"}) {
        SCOPED_TRACE(digitado);
        dialogs_.clear();
        bool focoNoDestino = false;
        copia([&](TF_BancoCopiaConfigBoleto& w) {
            digita(w.Edit_BancoDestino, QString::fromLatin1(digitado));
            w.CheckBox_CodigoBarras->setFocus();
            w.B_Ok->click();
            focoNoDestino = w.focusWidget() == w.Edit_BancoDestino;
            w.B_Cancela->click();
        });
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Informe o Banco Destino!"});
        EXPECT_EQ(tipoDaMensagem(0), ui::MessageKind::Error);
        EXPECT_TRUE(focoNoDestino);
        EXPECT_EQ(linhas(0), "ALVO_CB/0");
    }
}

TEST_F(Copia, AFailureAfterTheDeleteLeavesTheDatabaseUnchanged) {
    const std::string antes = linhas(341);
    FailingInsert falha("kavri_fin.config_boleto", 2);
    dialogs_.answer(ui::Answer::Yes);
    copia([&](TF_BancoCopiaConfigBoleto& w) {
        w.CheckBox_LinhaDigitavel->setChecked(false);
        digita(w.Edit_BancoDestino, "341");
        w.B_Ok->click();
        w.B_Cancela->click();
    });
    const QStringList mensagens = dialogs_.messageTexts();
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0], kRegrava);
    EXPECT_TRUE(mensagens[1].contains("falha provocada")) << mensagens[1].toStdString();
    EXPECT_EQ(linhas(341), antes);
    EXPECT_EQ(antes, kOrigemCB);
    EXPECT_FALSE(db_->InTransaction());
}

TEST_F(Copia, TheTargetSearchAndNameThenAnotherCopy) {
    QStringList nomes;
    em("F_PesquisaGlobal5", [&](QDialog&) {
        TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
        EXPECT_EQ(p.ComboBox1->currentText(), "Nome");
        EXPECT_EQ(p.ComboBox2->currentText(), "Iniciado");
        EXPECT_EQ(QString::fromStdString(p.Query.FieldAt(1).FieldName()), "CÓDIGO");
        ASSERT_TRUE(p.Query.Locate("CÓDIGO", {db::Value(std::int64_t{1})}));
        p.B_OK->click();
    });
    dialogs_.answer(ui::Answer::Yes);
    dialogs_.answer(ui::Answer::Yes);
    copia([&](TF_BancoCopiaConfigBoleto& w) {
        w.Edit_BancoDestino->setFocus();
        QTest::keyClick(w.Edit_BancoDestino, Qt::Key_F3);
        nomes << w.Label_NomeDestino->text();
        w.B_Ok->click();
        digita(w.Edit_BancoDestino, "33");
        w.CheckBox_CodigoBarras->setFocus();
        nomes << w.Label_NomeDestino->text();
        w.B_Ok->click();
        digita(w.Edit_BancoDestino, "0");
        w.CheckBox_CodigoBarras->setFocus();
        nomes << w.Label_NomeDestino->text();
        digita(w.Edit_BancoDestino, "9999");
        w.CheckBox_CodigoBarras->setFocus();
        nomes << w.Label_NomeDestino->text();
        w.B_Cancela->click();
    });
    EXPECT_EQ(nomes, (QStringList{"BANCO DO BRASIL S.A.", "BANCO SANTANDER S.A.", "", ""}));
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{kSemLinhaDigitavel, kCopiaEfetuada, kRegrava, kCopiaEfetuada}));
    EXPECT_EQ(linhas(1), kOrigemCB);
    EXPECT_EQ(linhas(33), kOrigemCB);
}

}  // namespace
}  // namespace kavri::test

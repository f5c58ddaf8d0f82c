// A cost row as the clerk reads it in the title window's grid and in the
// cost editor: a stored row opened by a double click and left untouched asks
// nothing, since what the editor's showing writes is no change of his, while
// a changed value asks and is stored (a row opened by "Adiciona" is pending
// from the start, so only stored rows are left untouched here); the cost
// object reads "(code) description" in the editor and in the grid alike,
// before, during and after the editor; the amount shows its two decimals in
// the editor's focused "Valor" and whole in the grid behind, also while a new
// row opened by "Adiciona" is being entered, saved and read again.
#include "Servidos.h"
#include "TextoMostrado.h"
#include "TituloPagarNaJanela.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

namespace kavri::test {
namespace {

const QString kPergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");

class CustoMostrado : public TituloPagarNaJanela {
protected:
    void SetUp() override {
        TituloPagarNaJanela::SetUp();
        destinosDeCusto();
        titulo("valor = 830.40");
        abre();
    }
    void custo(const char* objeto, const char* valor) {
        hostExec(std::string("INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                             " codigo_empenho, codigo_objeto_custo, valor) VALUES (1, 5001, 3101, ") +
                 objeto + ", " + valor + ")");
    }
    TF_Titulo_Pagar_Detalhe_Custo& editor() { return *janela().F_Titulo_Pagar_Detalhe_Custo; }
    // The grid's row as painted: "value|cost object|commitment".
    QString linhaDaGrade(int linha = 0) {
        const ui::DBGrid& g = *janela().DBGrid2;
        if (linha >= g.model()->rowCount()) return QStringLiteral("(no row)");
        return TextoDaCelula(g, linha, 0) + u'|' + TextoDaCelula(g, linha, 1) + u'|' + TextoDaCelula(g, linha, 2);
    }
    void duploClique(int linha = 0) {
        ui::DBGrid& g = *janela().DBGrid2;
        const QPoint ponto = g.visualRect(g.model()->index(linha, 0)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, ponto);
    }
    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    // "Valor" left with Tab and entered again with Shift+Tab: the text it shows with the focus back.
    QString valorAoVoltar() {
        editor().DBEdit1->setFocus();
        tecla(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), editor().DBEdit1);
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), editor().DBEdit1);
        return editor().DBEdit1->text();
    }
    // From "Valor" through the destination fields with Tab, each one's exit run, to the observation.
    void percorreComTab() {
        editor().DBEdit1->setFocus();
        for (int i = 0; i < 8 && QApplication::focusWidget() != editor().DBMemo1; ++i) tecla(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), editor().DBMemo1);
    }
    static std::string armazenado() {
        return committedValue("SELECT valor || '/' || coalesce(codigo_objeto_custo::text, '-')"
                              "  FROM kavri_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 1");
    }
};

struct CasoIntocado {
    const char* nome;
    int unificado;
    const char* objeto;   // the stored row's cost object
    const char* antes;    // the grid's row before the editor, and after it
    const char* durante;  // the grid's row behind the editor
};

class LinhaIntocada : public CustoMostrado, public ::testing::WithParamInterface<CasoIntocado> {};

TEST_P(LinhaIntocada, LeavesWithoutAQuestionAndTheGridReadsAsBefore) {
    const CasoIntocado& c = GetParam();
    linhas().config("plano_contas_unificado", std::to_string(c.unificado));
    if (c.unificado)
        hostExec("INSERT INTO kavri_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
                 " possui_centro_custo) VALUES (900, 3101, 'MATERIAL DE ESCRITORIO', 1, 1);"
                 "INSERT INTO kavri_fis.conta_contabil_objeto_custo VALUES (900, 10)");
    custo(c.objeto, "830.40");
    const std::string guardado = armazenado();
    QString antes, durante, depois, valorAoEntrar, valorVoltando, descricoes;
    QStringList perguntas;
    naJanela(
        [&] {
            clicaAba(janela().TabSheet2);
            antes = linhaDaGrade();
            duploClique();
            depois = linhaDaGrade();
            QTest::mouseClick(janela().B_Sair, Qt::LeftButton);
        },
        [&](QDialog&) {
            TF_Titulo_Pagar_Detalhe_Custo& e = editor();
            valorAoEntrar = e.DBEdit1->hasFocus() ? e.DBEdit1->text() : QStringLiteral("(not focused)");
            valorVoltando = valorAoVoltar();
            percorreComTab();
            ServePostados(e);
            descricoes = e.DBText2->text() + u'|' + e.DBText1->text();
            durante = linhaDaGrade();
            dialogs_.clear();
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            perguntas = dialogs_.messageTexts();
        });
    EXPECT_EQ(perguntas.join('|'), QString()) << c.nome;
    EXPECT_EQ(antes, QString::fromUtf8(c.antes));
    EXPECT_EQ(durante, QString::fromUtf8(c.durante));
    EXPECT_EQ(depois, antes) << "the row left as it was stored";
    EXPECT_EQ(descricoes, QStringLiteral("(3101) Material de escritório|(10) Administração"));
    EXPECT_EQ(valorAoEntrar, QStringLiteral("830,40"));
    EXPECT_EQ(valorVoltando, QStringLiteral("830,40"));
    EXPECT_EQ(armazenado(), guardado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaIntocada,
    ::testing::Values(CasoIntocado{"its stored object", 0, "10", "830,40|(10) Administração|(3101) Material de escritório",
                                   "830,40|(10) Administração|(3101) Material de escritório"},
                      CasoIntocado{"unified: the account's single object filled in by the showing", 1, "NULL",
                                   "830,40||(3101) Material de escritório",
                                   "830,40|(10) Administração|(3101) Material de escritório"}),
    [](const ::testing::TestParamInfo<CasoIntocado>& i) { return i.param.unificado ? "Unificado" : "Empenho"; });

TEST_F(CustoMostrado, AChangedValueStillAsksAndIsStored) {
    custo("10", "830.40");
    QString depois, valorDigitado, valorVoltando;
    QStringList perguntas;
    naJanela(
        [&] {
            clicaAba(janela().TabSheet2);
            duploClique();
            depois = linhaDaGrade();
            QTest::mouseClick(janela().B_Sair, Qt::LeftButton);
        },
        [&](QDialog&) {
            TF_Titulo_Pagar_Detalhe_Custo& e = editor();
            digita(e.DBEdit1, QStringLiteral("500"));
            tecla(Qt::Key_Tab);
            valorDigitado = e.DBEdit1->text();
            valorVoltando = valorAoVoltar();
            dialogs_.clear();
            dialogs_.answer(ui::Answer::Yes);
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            perguntas = dialogs_.messageTexts();
        });
    EXPECT_EQ(perguntas.join('|'), kPergunta);
    EXPECT_EQ(armazenado(), "500.00/10");
    EXPECT_EQ(valorDigitado, QStringLiteral("500,00")) << "left: as the grid shows it";
    EXPECT_EQ(valorVoltando, QStringLiteral("500,00"));
    EXPECT_EQ(depois, QStringLiteral("500,00|(10) Administração|(3101) Material de escritório"));
}

// A title without rows: the new row's proposed value (the whole 830,40) reads whole in the grid behind the editor,
// and the row reads the same while entered, once saved, and with the title opened again.
TEST_F(CustoMostrado, ANewRowReadsWholeAndTheSameWhileEnteredSavedAndReopened) {
    QString vazia, durante, depois, reaberta, valorAoEntrar, valorNaGrade, descricao;
    bool inteiro = false;
    naJanela(
        [&] {
            clicaAba(janela().TabSheet2);
            vazia = linhaDaGrade();
            QTest::mouseClick(janela().b_adiciona, Qt::LeftButton);
            depois = linhaDaGrade();
            QTest::mouseClick(janela().B_Sair, Qt::LeftButton);
        },
        [&](QDialog&) {
            TF_Titulo_Pagar_Detalhe_Custo& e = editor();
            ServePostados(janela());
            valorNaGrade = TextoDaCelula(*janela().DBGrid2, 0, 0);
            inteiro = CelulaInteira(*janela().DBGrid2, 0, 0);
            valorAoEntrar = e.DBEdit1->hasFocus() ? e.DBEdit1->text() : QStringLiteral("(not focused)");
            digita(e.DBEdit3, QStringLiteral("3101"));
            tecla(Qt::Key_Tab);
            digita(e.DBEdit2, QStringLiteral("10"));
            tecla(Qt::Key_Tab);
            ServePostados(e);
            descricao = e.DBText1->text();
            durante = linhaDaGrade();
            guardaImagem(janela(), "custo_grade_atras_do_editor");
            guardaImagem(e, "custo_editor_linha_nova");
            QTest::mouseClick(e.B_Grava, Qt::LeftButton);
        });
    naJanela(
        [&] {
            clicaAba(janela().TabSheet2);
            reaberta = linhaDaGrade();
            QTest::mouseClick(janela().B_Sair, Qt::LeftButton);
        },
        [](QDialog& w) { ADD_FAILURE() << w.objectName().toStdString() << " opened"; });
    EXPECT_EQ(vazia, QStringLiteral("(no row)"));
    EXPECT_EQ(dialogs_.messageTexts().join('|'), QString());
    EXPECT_EQ(valorNaGrade, QStringLiteral("830,40"));
    EXPECT_TRUE(inteiro) << "the amount of the row being entered is drawn whole";
    EXPECT_EQ(valorAoEntrar, QStringLiteral("830,40"));
    EXPECT_EQ(descricao, QStringLiteral("(10) Administração"));
    const QString linha = QStringLiteral("830,40|(10) Administração|(3101) Material de escritório");
    EXPECT_EQ(durante, linha);
    EXPECT_EQ(depois, linha);
    EXPECT_EQ(reaberta, linha);
}

}  // namespace
}  // namespace kavri::test

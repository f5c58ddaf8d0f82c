// Whether what the title window shows fits its room, read as the clerk reads
// it: the cost grid of a title without rows after two rows are added through
// the cost editor, the editor's codes once their descriptions are filled, and
// the occurrence grid after an occurrence is added (to a stored and to a new
// title), every cell painted whole.
// Grabs are saved where KAVRI_PNG_DIR points.
#include <QLabel>

#include "Servidos.h"
#include "TextoMostrado.h"
#include "TituloPagarNaJanela.h"
#include "payables/OcorrenciasTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

namespace kavri::test {
namespace {

// The cells of the grid that paint cut short, as "row,column: text shown".
QStringList celulasCortadas(const QTableView& grade) {
    QStringList out;
    for (int r = 0; r < grade.model()->rowCount(); ++r)
        for (int c = 0; c < grade.model()->columnCount(); ++c)
            if (!grade.isColumnHidden(c) && !CelulaInteira(grade, r, c))
                out << QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(TextoDaCelula(grade, r, c));
    return out;
}

class LargurasTitulo : public TituloPagarNaJanela {
protected:
    void SetUp() override {
        TituloPagarNaJanela::SetUp();
        destinosDeCusto();
        hostExec(R"(
INSERT INTO kavri_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, atualiza_titulo) VALUES
  (16, 'PRORROGAÇÃO DE VENCIMENTO', 1, 'D', NULL, 0);
)");
        titulo();
        abre();
    }
    // The clerk types occurrence 16 with its date in the open editor and saves it.
    void digitaOcorrencia() {
        TF_Titulo_Pagar_Detalhe_Ocorrencia& e = *janela().findChild<OcorrenciasTitulo*>()->F_Titulo_Pagar_Detalhe_Ocorrencia;
        e.DBEdit1->setFocus();
        QTest::keyClicks(e.DBEdit1, QStringLiteral("16"));
        e.DBMemo1->setFocus();
        e.AdrockMaskEdit1->setFocus();
        e.AdrockMaskEdit1->setCursorPosition(0);
        QTest::keyClicks(e.AdrockMaskEdit1, QStringLiteral("05032025"));
        QTest::mouseClick(e.B_Grava, Qt::LeftButton);
    }
};

TEST_F(LargurasTitulo, TheCostGridAndEditorShowTheirValuesWhole) {
    struct Linha {
        const char* valor;
        const char* empenho;
        const char* objeto;
    };
    const Linha linhas[] = {{"600,00", "3101", "10"}, {"400,00", "3102", "23"}};
    int linha = 0;
    QStringList codigosCortados, cortadasNaGrade;
    QStringList mostrados;
    naJanela(
        [&] {
            TF_Titulo_Pagar_Detalhe& j = janela();
            clicaAba(j.TabSheet2);
            QTest::mouseClick(j.b_adiciona, Qt::LeftButton);
            QTest::mouseClick(j.b_adiciona, Qt::LeftButton);
            cortadasNaGrade = celulasCortadas(*j.DBGrid2);
            for (int r = 0; r < j.DBGrid2->model()->rowCount(); ++r)
                mostrados << TextoDaCelula(*j.DBGrid2, r, 0) + '|' + TextoDaCelula(*j.DBGrid2, r, 1) + '|' +
                                 TextoDaCelula(*j.DBGrid2, r, 2);
            guardaImagem(j, "titulo_custo_grade");
        },
        [&](QDialog&) {
            TF_Titulo_Pagar_Detalhe_Custo& e = *janela().F_Titulo_Pagar_Detalhe_Custo;
            const Linha& l = linhas[linha++];
            digita(e.DBEdit1, QString::fromLatin1(l.valor));
            digita(e.DBEdit3, QString::fromLatin1(l.empenho));
            digita(e.DBEdit2, QString::fromLatin1(l.objeto));
            e.DBMemo1->setFocus();
            ASSERT_FALSE(e.DBText2->text().isEmpty()) << "the commitment's description is filled";
            ServePostados(e);  // the layout follows the texts filled
            for (QLabel* descricao : {static_cast<QLabel*>(e.DBText2), static_cast<QLabel*>(e.DBText1)})
                if (!RotuloInteiro(*descricao))
                    codigosCortados << QStringLiteral("%1 \"%2\" in %3 px")
                                           .arg(descricao->objectName(), descricao->text())
                                           .arg(descricao->width());
            for (QLineEdit* codigo : {static_cast<QLineEdit*>(e.DBEdit3), static_cast<QLineEdit*>(e.DBEdit2)})
                if (!TextoCabe(*codigo))
                    codigosCortados << QStringLiteral("%1 \"%2\" in %3 px")
                                           .arg(codigo->objectName(), codigo->text())
                                           .arg(codigo->width());
            guardaImagem(e, linha == 1 ? "titulo_custo_editor" : "titulo_custo_editor_2");
            QTest::mouseClick(e.B_Grava, Qt::LeftButton);
        });
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(dialogs_.messageTexts().join('|').toStdString(), "");
    EXPECT_EQ(codigosCortados.join('|').toStdString(), "");
    EXPECT_EQ(cortadasNaGrade.join('|').toStdString(), "");
    EXPECT_EQ(mostrados.size(), 2) << mostrados.join('\n').toStdString();
}

// A commitment and a cost object with long descriptions, added through the
// editor; the title reopened shows both whole where its grid has the room,
// and a description still cut whole in the cell's tool tip.
TEST_F(LargurasTitulo, LongDescriptionsOfAReopenedTitleShowWholeWhereTheCostGridHasRoom) {
    const QString empenho =
        QStringLiteral("Serviços de manutenção predial e conservação das instalações das sedes e filiais.");
    const QString objeto = QStringLiteral("Centro de distribuição regional sul — armazenagem e expedições");
    hostExec("INSERT INTO kavri_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (3103, '" +
             empenho.toStdString() + "', 1);"
             "INSERT INTO kavri_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (123456, '" +
             objeto.toStdString() + "');"
             "INSERT INTO kavri_ger.objeto_custo_funcionario SELECT 123456, codigo_funcionario"
             " FROM kavri_rh.funcionario WHERE username = session_user;"
             "INSERT INTO kavri_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)"
             " VALUES (3103, 1, 123456);");
    naJanela(
        [&] {
            TF_Titulo_Pagar_Detalhe& j = janela();
            clicaAba(j.TabSheet2);
            QTest::mouseClick(j.b_adiciona, Qt::LeftButton);
            QTest::mouseClick(j.B_Sair, Qt::LeftButton);
        },
        [&](QDialog&) {
            TF_Titulo_Pagar_Detalhe_Custo& e = *janela().F_Titulo_Pagar_Detalhe_Custo;
            digita(e.DBEdit1, QStringLiteral("1000,00"));
            digita(e.DBEdit3, QStringLiteral("3103"));
            digita(e.DBEdit2, QStringLiteral("123456"));
            e.DBMemo1->setFocus();
            QTest::mouseClick(e.B_Grava, Qt::LeftButton);
        });
    ASSERT_EQ(dialogs_.messageTexts().join('|').toStdString(), "");
    ASSERT_EQ(committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar WHERE codigo_empenho = 3103"
                             " AND codigo_objeto_custo = 123456"),
              "1");

    const QString objetoMostrado = QStringLiteral("(123456) ") + objeto;
    const QString empenhoMostrado = QStringLiteral("(3103) ") + empenho;
    struct Vista {
        int livre;  // the grid's room beyond what its columns need
        QString objeto, empenho, dicaObjeto, dicaEmpenho;
    };
    std::vector<Vista> vistas;
    naJanela(
        [&] {
            TF_Titulo_Pagar_Detalhe& j = janela();
            clicaAba(j.TabSheet2);
            const ui::DBGrid& grade = *j.DBGrid2;
            ASSERT_EQ(grade.model()->rowCount(), 1);
            // What the cells need: their texts, the style's margins and the grid line.
            const int margens = 2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1) + 1;
            const QFontMetrics medida = grade.fontMetrics();
            const int precisam = grade.columnWidth(0) + medida.horizontalAdvance(objetoMostrado) + margens +
                                 medida.horizontalAdvance(empenhoMostrado) + margens;
            const auto le = [&] {
                vistas.push_back({grade.viewport()->width() - precisam, TextoDaCelula(grade, 0, 1),
                                  TextoDaCelula(grade, 0, 2), DicaDaCelula(grade, 0, 1), DicaDaCelula(grade, 0, 2)});
            };
            le();
            guardaImagem(j, "titulo_custo_longas");
            // The window widened until the grid has the room, then narrowed back.
            const int largura = j.width();
            if (vistas.back().livre < 0) j.resize(largura - vistas.back().livre + 20, j.height());
            ServePostados(j);
            le();
            guardaImagem(j, "titulo_custo_longas_larga");
            j.resize(largura, j.height());
            ServePostados(j);
            le();
            QTest::mouseClick(j.B_Sair, Qt::LeftButton);
        },
        [](QDialog& w) { ADD_FAILURE() << w.objectName().toStdString() << " opened"; });
    ASSERT_EQ(vistas.size(), 3u);
    for (const Vista& v : vistas) {
        SCOPED_TRACE(v.livre);
        if (v.livre >= 0) {
            EXPECT_EQ(v.objeto, objetoMostrado);
            EXPECT_EQ(v.empenho, empenhoMostrado);
        }
        EXPECT_EQ(v.dicaObjeto, v.objeto == objetoMostrado ? QString() : objetoMostrado);
        EXPECT_EQ(v.dicaEmpenho, v.empenho == empenhoMostrado ? QString() : empenhoMostrado);
    }
    EXPECT_GE(vistas[1].livre, 0) << "the widened window gives the grid its room";
    EXPECT_EQ(vistas[2].objeto, vistas[0].objeto) << "narrowed back, the grid shows what it showed";
    EXPECT_EQ(vistas[2].empenho, vistas[0].empenho);
}

TEST_F(LargurasTitulo, TheOccurrenceGridShowsAnAddedOccurrenceWhole) {
    QStringList cortadas;
    int linhas = 0;
    naJanela(
        [&] {
            TF_Titulo_Pagar_Detalhe& j = janela();
            clicaAba(j.TabSheet5);
            QTest::mouseClick(j.b_add_ocorrencia, Qt::LeftButton);
            const ui::DBGrid& grade = *j.findChild<OcorrenciasTitulo*>()->DBGrid4;
            linhas = grade.model()->rowCount();
            cortadas = celulasCortadas(grade);
            guardaImagem(j, "titulo_ocorrencias_grade");
        },
        [&](QDialog&) { digitaOcorrencia(); });
    EXPECT_EQ(dialogs_.messageTexts().join('|').toStdString(), "");
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(cortadas.join('|').toStdString(), "");
}

// A new title: the occurrence stores the title first, then shows in a grid that was empty when the window opened.
TEST_F(LargurasTitulo, TheOccurrenceGridOfANewTitleShowsItsOccurrenceWhole) {
    QStringList cortadas;
    int linhas = 0;
    dialogs_.onModal = [&](QDialog& w) {
        if (&w != &janela())
            return RunModal(w, [&] {
                       QApplication::setActiveWindow(&w);
                       ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                       digitaOcorrencia();
                   })
                .result;
        return RunModal(w, [&] {
                   TF_Titulo_Pagar_Detalhe& j = janela();
                   db::Query& t = lista().Q_TituloPagar;
                   t.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101);
                   t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Papelaria Central S.A.");
                   t.FieldByName("NUMERO_TITULO").SetAsString("NF-31");
                   t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(db::Date::FromYmd(2030, 1, 10));
                   t.FieldByName("DATA_VENCIMENTO").SetAsDate(db::Date::FromYmd(2030, 1, 10));
                   t.FieldByName("VALOR").SetAsMoney(db::Money::FromCents(31000));
                   clicaAba(j.TabSheet5);
                   QTest::mouseClick(j.b_add_ocorrencia, Qt::LeftButton);
                   const ui::DBGrid& grade = *j.findChild<OcorrenciasTitulo*>()->DBGrid4;
                   linhas = grade.model()->rowCount();
                   cortadas = celulasCortadas(grade);
                   guardaImagem(j, "titulo_novo_ocorrencias_grade");
                   dialogs_.answer(ui::Answer::No);
               })
            .result;
    };
    lista().B_Novo->click();
    EXPECT_EQ(linhas, 1) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(cortadas.join('|').toStdString(), "");
}

}  // namespace
}  // namespace kavri::test

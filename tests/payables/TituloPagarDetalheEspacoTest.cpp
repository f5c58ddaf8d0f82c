// The title window on a laptop's screen and on a larger one (the suite runs
// once per size): on each tab the clerk opens by clicking it, every button,
// figure and field of the page lies inside the screen without scrolling the
// window, and a click at its centre lands on it; the grids give up height to
// the buttons under them, and "Adiciona" opens its editor. Grabs go where
// KAVRI_PNG_DIR points.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "NaTela.h"
#include "TituloPagarDetalheFixture.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "ui/DBText.h"
#include "ui/TabPages.h"

namespace kavri::test {
namespace {

QString Tamanho() { return qEnvironmentVariable("KAVRI_SCREEN"); }

class TituloPagarEspaco : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_EQ(QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height()), Tamanho())
            << "the offscreen screen has the suite's size";
        HostFixture::SetUp();
        loadDemo();
    }

    static QString nome(const QWidget& w) {
        return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    }
    // A control the clerk reads or uses: an edit, box, button, memo, grid or shown figure; not a part of another.
    static bool controle(const QWidget& w) {
        const QWidget* pai = w.parentWidget();
        if (qobject_cast<const QTabBar*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai) ||
            qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractScrollArea*>(pai) ||
            (pai && qobject_cast<const QAbstractScrollArea*>(pai->parentWidget())))
            return false;
        return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
               qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
               qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
               qobject_cast<const ui::DBText*>(&w);
    }
    // Where a click at the centre of `w` lands on the screen.
    static QWidget* sobOCentro(const QWidget& w) { return QApplication::widgetAt(w.mapToGlobal(w.rect().center())); }
    static bool alcancavel(const QWidget& w) {
        const QWidget* onde = sobOCentro(w);
        return Inteiro(w) && onde && (onde == &w || w.isAncestorOf(onde));
    }
    // The clerk clicks where `w`'s centre is drawn on the screen.
    static void clica(const QWidget& w, QPoint ponto = {}) {
        const QPoint global = w.mapToGlobal(ponto.isNull() ? w.rect().center() : ponto);
        QWidget* onde = QApplication::widgetAt(global);
        ASSERT_NE(onde, nullptr) << "nothing under " << nome(w).toStdString();
        QTest::mouseClick(onde, Qt::LeftButton, {}, onde->mapFromGlobal(global));
    }
    void guarda(QWidget& w, const QString& caso) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(pasta) + "/TituloPagarEspaco-" + caso + u'-' + Tamanho() + ".png");
    }
    long long chave(const std::string& numero) {
        return std::stoll(hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = '" +
                                    numero + "'"));
    }

    // What is out of the clerk's reach once the tab of `pagina` is clicked, with no window scroll: the window's
    // frame out of the screen, the window's content scrolled or taller than its view, a control of the page or of
    // `tambem` not shown whole in the screen or not under a click at its centre.
    QStringList naAba(TF_Titulo_Pagar_Detalhe& j, QWidget* pagina, const std::vector<QWidget*>& tambem = {}) {
        QStringList fora;
        QTabBar* barra = j.PageControl1->tabBar();
        const int aba = j.PageControl1->indexOf(pagina);
        clica(*barra, barra->tabRect(aba).center());
        QCoreApplication::processEvents();
        if (j.PageControl1->currentWidget() != pagina) return {barra->tabText(aba) + QStringLiteral(" not current after its click")};
        guarda(j, caso_ + u'-' + pagina->objectName());
        if (!JanelaNaTela(j)) fora << QStringLiteral("the window's frame");
        const QScrollArea* area = j.findChild<QScrollArea*>(QStringLiteral("Panel_Client_Rolagem"));
        if (area->verticalScrollBar()->value() != 0)
            fora << QStringLiteral("the window scrolled by %1").arg(area->verticalScrollBar()->value());
        if (area->widget()->height() > area->viewport()->height())
            fora << QStringLiteral("content %1 high in a view %2 high")
                        .arg(area->widget()->height())
                        .arg(area->viewport()->height());
        std::vector<QWidget*> controles = tambem;
        for (QWidget* w : pagina->findChildren<QWidget*>())
            if (w->isVisible() && controle(*w) && std::find(tambem.begin(), tambem.end(), w) == tambem.end())
                controles.push_back(w);
        for (QWidget* c : controles)
            if (!alcancavel(*c)) {
                const QRect r(c->mapToGlobal(QPoint()), c->size());
                fora << QStringLiteral("%1 at %2,%3 %4x%5").arg(nome(*c)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            }
        return fora;
    }

    // Opens title `numero` for a change and runs `passos` in the shown window; the editors it opens are named in
    // `editores` and closed by their "Sair".
    void mostra(const std::string& numero, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passos) {
        abre(chave(numero));
        caso_ = QString::fromStdString(numero);
        TF_Titulo_Pagar_Detalhe& j = janela();
        dialogs_.onModal = [&](QDialog& w) {
            if (&w == &j)
                return RunModal(w, [&] {
                           QCoreApplication::processEvents();
                           passos(j);
                           QTest::mouseClick(j.B_Sair, Qt::LeftButton);
                       }).result;
            return RunModal(w, [&] {
                       editores.push_back(&w);
                       if (auto* sair = w.findChild<QToolButton*>(QStringLiteral("B_Sair"))) sair->click();
                   }).result;
        };
        j.AlteraRegistro(lista().Q_TituloPagar);
    }
    std::vector<QDialog*> editores;
    QString caso_;  // the title shown, in the grabs' names

    // A tab whose grid stands over its buttons (and figures), the first of them "Adiciona".
    struct AbaComGrade {
        QWidget* pagina;
        ui::DBGrid* grade;
        int linhas;  // the rows of DM-5001 the demo stores there
        std::vector<QWidget*> controles;
        QDialog* editor;  // the window "Adiciona" opens
    };
    // On DM-5001 the tab is clicked: its grid, buttons and figures are in reach, the grid shows the title's rows,
    // and a click at the centre of "Adiciona" opens its editor.
    void comGrade(const std::function<AbaComGrade(TF_Titulo_Pagar_Detalhe&)>& deJanela) {
        QStringList fora;
        mostra("DM-5001", [&](TF_Titulo_Pagar_Detalhe& j) {
            AbaComGrade aba = deJanela(j);
            EXPECT_EQ(aba.grade->Model()->rowCount(), aba.linhas) << "the title's rows";
            aba.controles.push_back(aba.grade);
            fora = naAba(j, aba.pagina, aba.controles);
            clica(*aba.controles.front());
            ASSERT_EQ(editores.size(), 1U) << "\"Adiciona\" opened a window";
            EXPECT_EQ(editores[0], aba.editor);
        });
        EXPECT_TRUE(fora.isEmpty()) << fora.join('\n').toStdString();
    }
};

// As stored, and in dollars, which shows the exchange closing beside the fields.
TEST_F(TituloPagarEspaco, TheDocumentTabShowsItsFieldsUsersAndMemosInsideTheScreen) {
    for (const bool dolar : {false, true}) {
        if (dolar) hostExec("UPDATE kavri_fin.titulo_pagar SET codigo_indice = 2 WHERE numero_titulo = 'DM-5001'");
        QStringList fora;
        mostra("DM-5001", [&](TF_Titulo_Pagar_Detalhe& j) {
            EXPECT_EQ(j.pnlFechamentoCambio->isVisible(), dolar) << "the exchange closing of a title in dollars";
            if (dolar) caso_ += QStringLiteral("-dolar");
            j.PageControl1->setCurrentWidget(j.TabSheet2);  // so that the clerk's click shows it again
            std::vector<QWidget*> usuarios;
            for (const char* campo : {"USUARIO_CRIACAO", "DATA_CRIACAO", "USUARIO_VISTO", "DATA_VISTO",
                                      "USUARIO_APROVACAO", "DATA_APROVACAO"})
                usuarios.push_back(j.findChild<QWidget*>(QString::fromLatin1(campo)));
            ASSERT_TRUE(std::find(usuarios.begin(), usuarios.end(), nullptr) == usuarios.end());
            usuarios.push_back(j.edmObservacao);
            usuarios.push_back(j.pgcObservacao);
            fora = naAba(j, j.TabSheet1, usuarios);
            // The electronic-payment memo, on its own page of the observations.
            QTabBar* observacoes = j.pgcObservacao->tabBar();
            clica(*observacoes, observacoes->tabRect(1).center());
            EXPECT_EQ(j.pgcObservacao->currentWidget(), j.edmObservacaoPagEletronico);
            if (!alcancavel(*j.edmObservacaoPagEletronico)) fora << nome(*j.edmObservacaoPagEletronico);
        });
        EXPECT_TRUE(fora.isEmpty()) << (dolar ? "in dollars\n" : "") << fora.join('\n').toStdString();
    }
}

TEST_F(TituloPagarEspaco, TheCostTabShowsItsButtonsAndFiguresUnderTheGridAndAddOpensTheCostEditor) {
    comGrade([](TF_Titulo_Pagar_Detalhe& j) {
        return AbaComGrade{j.TabSheet2, j.DBGrid2, 2,
                           {j.b_adiciona, j.b_modifica, j.b_exclui, j.DBTextValorTitulo, j.DBTextDistribuido,
                            j.DBTextADistribuir},
                           j.F_Titulo_Pagar_Detalhe_Custo};
    });
}

TEST_F(TituloPagarEspaco, TheModalityTabShowsItsButtonsUnderTheGridAndAddOpensTheModalityWindow) {
    comGrade([](TF_Titulo_Pagar_Detalhe& j) {
        return AbaComGrade{j.TabSheet4, j.DBGrid3, 0, {j.SpeedButton1, j.SpeedButton2, j.SpeedButton3},
                           j.F_Titulo_Pagar_Detalhe_Modalidade};
    });
}

TEST_F(TituloPagarEspaco, TheAttachmentTabShowsItsButtonsUnderTheGridAndAddOpensTheAttachmentEditor) {
    comGrade([](TF_Titulo_Pagar_Detalhe& j) {
        return AbaComGrade{j.tabAnexos, j.cxGridAnexos, 2, {j.B_AdicionaAnexos, j.B_ModificaAnexos, j.B_ExcluiAnexos},
                           j.F_Titulo_Pagar_Detalhe_Anexos};
    });
}

// The other tabs of titles that show them: settlements with their totals, occurrences, invoices, histories.
TEST_F(TituloPagarEspaco, EveryOtherTabShowsItsControlsInsideTheScreen) {
    for (const std::string numero : {"DM-5001", "DM-5004", "DM-5005", "DM-ADT1"}) {
        QStringList fora;
        mostra(numero, [&](TF_Titulo_Pagar_Detalhe& j) {
            for (QWidget* pagina : ui::Paginas(j.PageControl1)) {
                if (!ui::AbaVisivel(j.PageControl1, pagina) || !j.PageControl1->isTabEnabled(j.PageControl1->indexOf(pagina)) ||
                    (pagina == j.TabSheet1 || pagina == j.TabSheet2 || pagina == j.TabSheet4 || pagina == j.tabAnexos))
                    continue;
                for (const QString& f : naAba(j, pagina))
                    fora << j.PageControl1->tabText(j.PageControl1->indexOf(pagina)) + ": " + f;
            }
        });
        EXPECT_TRUE(fora.isEmpty()) << numero << '\n' << fora.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace kavri::test

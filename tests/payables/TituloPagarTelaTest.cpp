// The title window and the payment-modality window on a laptop's screen and
// on a larger one (the suite runs once per screen size): each opens with its
// frame inside the screen's available area, every tab takes the mouse, and
// every control shown, the buttons under the grids included, is in reach,
// scrolling where the screen is too small. Grabs go where KAVRI_PNG_DIR points.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "NaTela.h"
#include "TituloPagarDetalheFixture.h"
#include "modality/ModalidadeTela.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/TabPages.h"

namespace kavri::test {
namespace {

QString Tela() { return qEnvironmentVariable("KAVRI_SCREEN"); }

class TituloPagarTela : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_EQ(QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height()), Tela())
            << "the offscreen screen has the suite's size";
        HostFixture::SetUp();
        loadDemo();
    }
    long long chave(const std::string& numero) {
        return std::stoll(hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = '" +
                                    numero + "'"));
    }
    // The window as the clerk first sees it: the scroll bars settle in calls queued while it was shown.
    static void assenta() { QCoreApplication::processEvents(); }
    static void guarda(QWidget& w, const QString& nome) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + nome + u'-' + Tela() + ".png");
    }
    static QString nome(const QWidget& w) {
        return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    }
    // The window's frame in the screen's available area, or what is out.
    static QStringList foraDaTela(const QWidget& janela) {
        if (JanelaNaTela(janela)) return {};
        const QRect q = janela.frameGeometry();
        return {QStringLiteral("%1 at %2,%3 %4x%5").arg(nome(janela)).arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height())};
    }
    // Every edit, box and button shown inside `parte`, reached whole (scrolled to as a clerk would).
    static QStringList foraDeAlcance(QWidget& parte) {
        QStringList fora;
        for (QWidget* w : parte.findChildren<QWidget*>()) {
            const bool controle = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                  qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
            if (controle && w->isVisible() && !qobject_cast<QTabBar*>(w->parentWidget()) && !AoAlcance(*w))
                fora << nome(*w);
        }
        return fora;
    }
    // Each tab of each bar shown in `janela` clicked where it is drawn, once the bar is scrolled to: it becomes
    // current and its page's controls are in reach. The failures, named.
    static QStringList clicaAbas(QWidget& janela, const QString& prefixo) {
        QStringList falhas;
        for (QTabWidget* abas : janela.findChildren<QTabWidget*>()) {
            if (!abas->isVisible()) continue;
            QTabBar* barra = abas->tabBar();
            for (int i = 0; i < barra->count(); ++i) {
                AoAlcance(*barra);
                const QRect aba = barra->tabRect(i).translated(barra->mapTo(&janela, QPoint()));
                if (!ParteMostrada(*barra).contains(aba)) {
                    falhas << barra->tabText(i) + " fora do alcance";
                    continue;
                }
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
                if (abas->currentIndex() != i) falhas << barra->tabText(i) + " não ficou corrente";
                for (const QString& f : foraDeAlcance(*abas->currentWidget())) falhas << barra->tabText(i) + ": " + f;
                guarda(janela, prefixo + u'-' + abas->objectName() + u'-' + QString::number(i));
            }
        }
        return falhas;
    }
};

TEST_F(TituloPagarTela, TheTitleWindowOpensInsideTheScreenWithEveryTabAndButtonInReach) {
    for (const std::string numero : {"DM-5004", "DM-5002", "NF-4711", "MOD-005"}) {
        SCOPED_TRACE(numero);
        abre(chave(numero));
        TF_Titulo_Pagar_Detalhe& j = janela();
        QStringList fora, falhas, barra;
        int abas = 0;
        dirige([&] {
            assenta();
            fora = foraDaTela(j);
            abas = j.PageControl1->count();
            guarda(j, QString::fromStdString("TituloPagarTela-" + numero));
            for (QToolButton* b : {j.B_Grava, j.B_Sair, j.b_parcela})
                if (!Inteiro(*b)) barra << nome(*b);
            falhas = clicaAbas(j, QString::fromStdString("TituloPagarTela-" + numero));
            // The cost, modality and attachment buttons and the cost totals under their grids.
            for (auto [pagina, controles] :
                 {std::pair<QWidget*, std::vector<QWidget*>>{j.TabSheet2, {j.b_adiciona, j.b_modifica, j.b_exclui,
                                                                         j.DBTextADistribuir, j.DBTextDistribuido}},
                  {j.TabSheet4, {j.SpeedButton1, j.SpeedButton2, j.SpeedButton3}},
                  {j.tabAnexos, {j.B_AdicionaAnexos, j.B_ModificaAnexos, j.B_ExcluiAnexos}}}) {
                if (!ui::AbaVisivel(j.PageControl1, pagina)) continue;
                j.PageControl1->setCurrentWidget(pagina);
                for (QWidget* c : controles)
                    if (!AoAlcance(*c)) falhas << nome(*c);
            }
        });
        j.AlteraRegistro(lista().Q_TituloPagar);
        EXPECT_GE(abas, 8);
        EXPECT_TRUE(fora.isEmpty()) << fora.join('|').toStdString();
        EXPECT_TRUE(barra.isEmpty()) << barra.join('|').toStdString();
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    }
}

// Each bank page of the modality window, opened on a row of its bank (the bank's layout set for the page).
TEST_F(TituloPagarTela, TheModalityWindowOpensInsideTheScreenOnEachBanksPageWithEveryControlInReach) {
    const long long titulo = chave("MOD-005");
    const std::string linha = hostValue("SELECT min(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade"
                                        " WHERE sequencial_titulo_pagar = " + std::to_string(titulo));
    QStringList esperadas, paginas, todas, falhas;
    for (const tela::PaginaDeBanco& p : tela::PaginasDeBanco()) {
        esperadas << QString::fromLatin1(p.pagina);
        const std::string banco = std::to_string(p.banco);
        hostExec("UPDATE kavri_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = " + banco +
                 " WHERE id_titulo_pagar_modalidade = " + linha);
        if (p.cnab240 >= 0)
            hostExec(std::string("UPDATE kavri_fin.banco SET leiaute_pagfor = '") + (p.cnab240 ? "CNAB 240" : "PAGFOR") +
                     "' WHERE codigo_banco = " + banco);
        abre(titulo);
        TF_Titulo_Pagar_Detalhe& j = janela();
        dialogs_.onModal = [&](QDialog& w) {
            if (auto* m = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(&w))
                return RunModal(w, [&] {
                           assenta();
                           if (todas.isEmpty())
                               for (QWidget* pagina : ui::Paginas(m->PageControl1)) todas << pagina->objectName();
                           const QString pagina = m->PageControl1->currentWidget()->objectName();
                           paginas << pagina;
                           falhas << foraDaTela(*m);
                           for (QToolButton* b : {m->B_Grava, m->B_Sair, m->B_AtualizaCadForn, m->B_Leitor})
                               if (!Inteiro(*b)) falhas << pagina + ": " + nome(*b);
                           guarda(*m, "ModalidadeTela-" + pagina);
                           for (const QString& f : clicaAbas(*m, "ModalidadeTela-" + pagina)) falhas << pagina + ": " + f;
                           QTest::mouseClick(m->B_Sair, Qt::LeftButton);
                       }).result;
            return RunModal(w, [&] {
                       j.PageControl1->setCurrentWidget(j.TabSheet4);
                       j.Q_Titulo_Modalidade.First();
                       j.SpeedButton2->click();
                   }).result;
        };
        j.AlteraRegistro(lista().Q_TituloPagar);
    }
    EXPECT_EQ(esperadas, todas) << "every page of the window, in its order";
    EXPECT_EQ(paginas, esperadas);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

}  // namespace
}  // namespace kavri::test

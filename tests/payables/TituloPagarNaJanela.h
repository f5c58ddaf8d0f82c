#pragma once
// The title window opened for change from the list as the clerk opens it,
// with the editors it opens driven from the test, the commitments and cost
// objects the clerk's cost rows use, and grabs of what is shown, saved where
// KAVRI_PNG_DIR points.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "TituloPagarDetalheFixture.h"

namespace kavri::test {

class TituloPagarNaJanela : public TituloPagarDetalheFixture {
protected:
    // Commitments 3101 and 3102 of company 1, with the user's cost objects 10 and 23.
    void destinosDeCusto() {
        hostExec(R"(
INSERT INTO kavri_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'D');
INSERT INTO kavri_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (3101, 'Material de escritório', 1), (3102, 'Fretes e carretos interestaduais', 1);
INSERT INTO kavri_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (10, 'Administração'), (23, 'Logística e distribuição regional');
INSERT INTO kavri_ger.objeto_custo_funcionario
  SELECT o, codigo_funcionario FROM kavri_rh.funcionario, unnest(ARRAY[10, 23]) o WHERE username = session_user;
INSERT INTO kavri_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (3101, 1, 10), (3102, 1, 23);
)");
    }
    // The title opened for change from the list: `passos` run on the detail window, `outras` get its editors.
    void naJanela(const std::function<void()>& passos, const std::function<void(QDialog&)>& outras) {
        dialogs_.onModal = [this, passos, outras](QDialog& w) {
            if (&w != &janela())
                return RunModal(w, [&] {
                           // The editor opened from a click takes the keys, as on the clerk's desktop.
                           QApplication::setActiveWindow(&w);
                           ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                           outras(w);
                       })
                    .result;
            return RunModal(w, passos).result;
        };
        lista().B_Altera->click();
    }
    void clicaAba(QWidget* folha) {
        QTabBar* barra = janela().PageControl1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(janela().PageControl1->indexOf(folha)).center());
    }
    static void digita(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
    static void guardaImagem(QWidget& w, const char* nome) {
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + QLatin1String(nome) + QStringLiteral(".png"));
    }
};

}  // namespace kavri::test

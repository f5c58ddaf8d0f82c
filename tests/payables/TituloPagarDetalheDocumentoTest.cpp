// The "Documento" tab as a clerk types into it: every amount edit refuses a
// text that is no number with the same message, the discount's type is
// locked with its amount and date, and each edit has its caption beside it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <climits>
#include <QMenu>

#include "TituloPagarDetalheFixture.h"

namespace kavri::test {
namespace {

class DocumentoTitulo : public TituloPagarDetalheFixture {
protected:
    // Right button on the edit, then the menu's paste entry.
    static void colaPeloMenu(QLineEdit* e) {
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, e->rect().center(), e->mapToGlobal(e->rect().center()));
        QApplication::sendEvent(e, &pedido);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text().remove(u'&').startsWith(QStringLiteral("Paste"))) a->trigger();
        menu->close();
    }
    // Title 5001 with a discount of 7,00 up to a date, opened for change.
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        titulo("desconto = 7, tipo_desconto = 'V', data_desconto = current_date + 5");
        abre();
    }
};

struct EdicaoInvalida {
    const char* nome;
    bool cola;  // pasted, else typed
};

class TextoQueNaoENumero : public DocumentoTitulo, public ::testing::WithParamInterface<EdicaoInvalida> {};

TEST_P(TextoQueNaoENumero, IsRefusedByEveryAmountEditWithTheSameMessage) {
    const EdicaoInvalida& c = GetParam();
    const QString texto = c.cola ? QString(10000, u'9') + u'x' : QStringLiteral("zq'");
    TF_Titulo_Pagar_Detalhe& j = janela();
    QStringList falhas;
    dirige([&] {
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{j.DBEdit7, j.DBEdit8, j.dbMultaPerc, j.DBEdit9,
                                                               j.dbMoraPerc, j.DBEdit12, j.DBEdit14, j.DBEdit16,
                                                               j.dbEdtTaxaBoleto, j.AdrockDBCalcEdit4}) {
            const QString nome = e->objectName();
            // A number first, accepted; then the clerk clicks back into the edit.
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("7,00"));
            QTest::keyClick(e, Qt::Key_Tab);
            dialogs_.clear();
            if (c.cola) {
                // The edit's own menu, where an exit handler may have sent the focus elsewhere.
                QApplication::clipboard()->setText(texto);
                QTest::mouseClick(e, Qt::RightButton);
                e->selectAll();
                colaPeloMenu(e);
            } else {
                // An exit handler may move the focus on: the clerk clicks until the caret is there.
                for (int clique = 0; clique < 3 && QApplication::focusWidget() != e; ++clique)
                    QTest::mouseClick(e, Qt::LeftButton);
                e->selectAll();
                QTest::keyClicks(e, texto);
            }
            QTest::keyClick(e, Qt::Key_Tab);
            const QStringList mensagens = dialogs_.messageTexts();
            if (mensagens.size() != 1 || !mensagens[0].contains(QStringLiteral("não é um valor decimal válido")))
                falhas << nome + ": " + mensagens.join('|');
            if (e->text() != texto) falhas << nome + " mostra " + e->text().left(20);
            if (QApplication::focusWidget() != e) falhas << nome + " perdeu o foco";
            // Corrected, the clerk moves on.
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("1"));
            QTest::keyClick(e, Qt::Key_Tab);
        }
        j.MainTable->CancelUpdates();
        j.B_Sair->click();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entradas, TextoQueNaoENumero,
                         ::testing::Values(EdicaoInvalida{"typed", false}, EdicaoInvalida{"pasted", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A change from the list on screen locks the discount's amount and date, and its type with them: a click and a key
// on the box change nothing.
TEST_F(DocumentoTitulo, TheDiscountTypeIsLockedWithItsAmountAndDate) {
    lista().show();
    abre();
    TF_Titulo_Pagar_Detalhe& j = janela();
    bool calcEdit = true, data = true, tipo = true;
    QString tipoMostrado;
    dirige([&] {
        calcEdit = j.AdrockDBCalcEdit4->isEnabled();
        data = j.DBDateEdit4->isEnabled();
        tipo = j.DBComboBox1->isEnabled();
        QTest::mouseClick(j.DBComboBox1, Qt::LeftButton);
        QTest::keyClick(j.DBComboBox1, Qt::Key_Up);
        tipoMostrado = j.DBComboBox1->currentText();
        j.B_Sair->click();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_FALSE(calcEdit);
    EXPECT_FALSE(data);
    EXPECT_FALSE(tipo);
    EXPECT_EQ(tipoMostrado, QStringLiteral("$"));
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(comprometido("tipo_desconto"), "V");
}

// The caption nearest to the left of a control on its line, as the window lays them out.
QString legendaAntes(QWidget* janela, QWidget* controle) {
    const QRect c(controle->mapTo(janela, QPoint(0, 0)), controle->size());
    QString melhor;
    int distancia = INT_MAX;
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(janela) || l->text().isEmpty()) continue;
        const QRect r(l->mapTo(janela, QPoint(0, 0)), l->size());
        if (r.right() > c.left() || r.bottom() < c.top() || r.top() > c.bottom()) continue;
        if (c.left() - r.right() < distancia) {
            distancia = c.left() - r.right();
            melhor = l->text();
        }
    }
    return melhor;
}

TEST_F(DocumentoTitulo, EachEditHasItsCaptionBesideIt) {
    TF_Titulo_Pagar_Detalhe& j = janela();
    QStringList vistas;
    dirige([&] {
        for (QWidget* c : std::initializer_list<QWidget*>{j.DBEdit13, j.DBEdit8, j.dbMultaPerc, j.DBEdit9,
                                                           j.dbMoraPerc, j.AdrockDBCalcEdit4, j.DBDateEdit4})
            vistas << c->objectName() + '=' + legendaAntes(&j, c);
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            j.grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/TituloPagarDetalhe-Legendas.png"));
        j.B_Sair->click();
    });
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(vistas.join(u' ').toStdString(),
              "DBEdit13=Local DBEdit8=Multa dbMultaPerc=% DBEdit9=Mora Diária dbMoraPerc=% AdrockDBCalcEdit4=Desconto "
              "DBDateEdit4=Até");
}

}  // namespace
}  // namespace kavri::test

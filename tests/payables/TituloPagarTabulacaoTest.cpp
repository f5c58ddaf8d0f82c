// Tab and Shift+Tab as the clerk walks the title window's "Documento" tab,
// with and without a discount, and the cost editor of a stored row: every
// field once on the way, the same way back, the observation memos left as
// every other field (never a tab typed into them), and so "&Sair" asks
// nothing of a title or row the walk only looked at.
#include <QPlainTextEdit>
#include <ostream>

#include "Servidos.h"
#include "TituloPagarNaJanela.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

namespace kavri::test {
namespace {

const QString kObservacao = QStringLiteral("Pagar na agência");
const QString kObservacaoEletronico = QStringLiteral("Remessa do dia");
const QString kObservacaoCusto = QStringLiteral("Rateio da matriz");

bool dentro(const QWidget* w, const QWidget* pagina) { return w && (w == pagina || pagina->isAncestorOf(w)); }

QString nome(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }

bool tomaTab(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The fields of `pagina` the clerk reaches by Tab: those shown, enabled and taking the focus by Tab.
QStringList campos(const QWidget* pagina) {
    QStringList nomes;
    for (const QWidget* w : pagina->findChildren<QWidget*>())
        if (tomaTab(w)) nomes << nome(w);
    nomes.sort();
    return nomes;
}

// The page's first field in the order the focus takes them, going round the window's chain from the page.
QWidget* primeiroCampo(QWidget* pagina) {
    for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain())
        if (dentro(w, pagina) && tomaTab(w)) return w;
    return nullptr;
}

// How Tab and Shift+Tab walk a page from its first field.
struct Passeio {
    QStringList campos;  // every field of the page once the exits on the way have run, sorted
    QStringList ida;     // the fields Tab takes from the first one, in order, until the focus leaves the page
    bool saiu = false;   // the Tab on the last one left the page
    QStringList volta;   // the fields Shift+Tab takes back from outside, until the focus leaves by the first one
    bool voltou = false;  // the walk back ended leaving the page from the first field
};

void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

Passeio percorre(QWidget& janela, QWidget* pagina) {
    constexpr int limite = 60;  // more presses than the page has fields
    Passeio p;
    ServePostados(janela);
    QWidget* primeiro = primeiroCampo(pagina);
    if (!primeiro) return p;
    primeiro->setFocus();
    ServePostados(janela);
    p.ida << nome(QApplication::focusWidget());
    for (int i = 0; i < limite && !p.saiu; ++i) {
        tecla(Qt::Key_Tab);
        ServePostados(janela);
        if (dentro(QApplication::focusWidget(), pagina)) p.ida << nome(QApplication::focusWidget());
        else p.saiu = true;
    }
    p.campos = campos(pagina);
    if (!p.saiu) return p;
    for (int i = 0; i < limite && !p.voltou; ++i) {
        const QWidget* antes = QApplication::focusWidget();
        tecla(Qt::Key_Backtab);
        ServePostados(janela);
        if (dentro(QApplication::focusWidget(), pagina)) p.volta.prepend(nome(QApplication::focusWidget()));
        else if (dentro(antes, pagina)) p.voltou = true;
    }
    return p;
}

// The walk seen whole: every field once, in the same order both ways.
void confere(const Passeio& p, const QWidget* ultimo) {
    EXPECT_TRUE(p.saiu) << "stuck in " << p.ida.value(p.ida.size() - 1).toStdString();
    EXPECT_TRUE(p.voltou);
    EXPECT_EQ(p.ida.value(p.ida.size() - 1), nome(ultimo));
    QStringList vistos = p.ida;
    vistos.sort();
    EXPECT_EQ(vistos.join(u' '), p.campos.join(u' ')) << "every field once: " << p.ida.join(u' ').toStdString();
    EXPECT_EQ(p.volta.join(u' '), p.ida.join(u' ')) << "Shift+Tab takes the fields back in the order Tab took them";
}

class TabulacaoTitulo : public TituloPagarNaJanela {
protected:
    void SetUp() override {
        TituloPagarNaJanela::SetUp();
        destinosDeCusto();
        titulo("observacao = '" + kObservacao.toStdString() + "', observacao_pagfor = '" +
               kObservacaoEletronico.toStdString() + "'" + desconto());
        hostExec("INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                 " codigo_empenho, codigo_objeto_custo, valor, observacao) VALUES (1, 5001, 3101, 10, 1000, '" +
                 kObservacaoCusto.toStdString() + "')");
        abre();
    }
    static std::string guardado() {
        return comprometido("observacao || '|' || observacao_pagfor") + "|" +
               committedValue("SELECT valor || '|' || observacao FROM kavri_fin.custo_titulo_pagar");
    }
    static QString texto(const QPlainTextEdit* memo) { return memo->toPlainText(); }
    // More "column = value" pairs of the title.
    virtual std::string desconto() const { return {}; }
};

struct CasoDesconto {
    const char* nome;
    const char* sets;
};
void PrintTo(const CasoDesconto& c, std::ostream* os) { *os << c.nome; }

// A discount's exit hands the focus on to its type and date, a zero one to the daily discount.
class DocumentoComTab : public TabulacaoTitulo, public ::testing::WithParamInterface<CasoDesconto> {
protected:
    std::string desconto() const override { return GetParam().sets; }
};

TEST_P(DocumentoComTab, IsWalkedByTabAndBackWithoutATabInItsMemos) {
    const std::string antes = guardado();
    TF_Titulo_Pagar_Detalhe& j = janela();
    Passeio p;
    QString observacao, eletronico;
    QStringList perguntas;
    bool fechou = false;
    naJanela(
        [&] {
            clicaAba(j.TabSheet1);
            p = percorre(j, j.TabSheet1);
            guardaImagem(j, (std::string("titulo_documento_tab_") + GetParam().nome).c_str());
            observacao = texto(j.edmObservacao);
            eletronico = texto(j.edmObservacaoPagEletronico);
            dialogs_.clear();
            QTest::mouseClick(j.B_Sair, Qt::LeftButton);
            perguntas = dialogs_.messageTexts();
            fechou = !j.isVisible();
        },
        [](QDialog& w) { ADD_FAILURE() << w.objectName().toStdString() << " opened"; });
    confere(p, j.edmObservacao);
    EXPECT_EQ(observacao, kObservacao);
    EXPECT_EQ(eletronico, kObservacaoEletronico);
    EXPECT_EQ(perguntas.join(u'|'), QString());
    EXPECT_TRUE(fechou);
    EXPECT_EQ(guardado(), antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, DocumentoComTab,
                         ::testing::Values(CasoDesconto{"SemDesconto", ""},
                                           CasoDesconto{"ComDesconto", ", desconto = 7, tipo_desconto = 'V',"
                                                                       " data_desconto = current_date + 5"}),
                         [](const ::testing::TestParamInfo<CasoDesconto>& i) { return i.param.nome; });

TEST_F(TabulacaoTitulo, TheCostEditorIsWalkedByTabAndBackWithoutATabInItsMemo) {
    const std::string antes = guardado();
    TF_Titulo_Pagar_Detalhe& j = janela();
    Passeio p;
    QString observacao;
    QStringList perguntas;
    bool fechou = false;
    naJanela(
        [&] {
            clicaAba(j.TabSheet2);
            ui::DBGrid& g = *j.DBGrid2;
            const QPoint ponto = g.visualRect(g.model()->index(0, 0)).center();
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseClick(j.B_Sair, Qt::LeftButton);
        },
        [&](QDialog&) {
            TF_Titulo_Pagar_Detalhe_Custo& e = *j.F_Titulo_Pagar_Detalhe_Custo;
            QWidget* ultimo = e.DBMemo1;
            for (QWidget* w : std::initializer_list<QWidget*>{e.DBEdit4, e.btn_historico})
                if (w->isVisible() && w->isEnabled()) ultimo = w;
            p = percorre(e, e.Panel_Client);
            confere(p, ultimo);
            EXPECT_TRUE(p.ida.contains(nome(e.DBMemo1)));
            observacao = texto(e.DBMemo1);
            dialogs_.clear();
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            perguntas = dialogs_.messageTexts();
            fechou = !e.isVisible();
        });
    EXPECT_EQ(p.ida.value(0), QStringLiteral("DBEdit1"));
    EXPECT_EQ(observacao, kObservacaoCusto);
    EXPECT_EQ(perguntas.join(u'|'), QString());
    EXPECT_TRUE(fechou);
    EXPECT_EQ(guardado(), antes);
}

}  // namespace
}  // namespace kavri::test

// The payment-modality window as the clerk sees and works it: tabs clicked
// with the mouse, each demo row opening on the sheet and caption of its kind,
// the payee bank's name beside the bank, labels beside their fields, kinds
// picked from the lists, the FGTS boxes clicked and the captions of the tax
// and account choices.
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "ModalidadeFixture.h"
#include "TestDb.h"

namespace kavri::test {
namespace {

class Vista : public ModalidadeFixture {
protected:
    // A new stored row of title 1 on bank `banco`, shown in edit: each call on a window of its own.
    void mostraLinha(int banco, const std::string& colunas, const std::string& valores) {
        janela.reset();
        ++ultima_;
        linha(ultima_, 1, "codigo_banco_modalidade, " + colunas, std::to_string(banco) + ", " + valores);
        mostra(1, ultima_);
    }

private:
    int ultima_ = 0;
};

// The demo database, loaded the way the host's set-up does.
class VistaDemo : public ModalidadeFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
    struct LinhaDemo {
        int titulo, id;
        std::string numero;
    };
    // Every demo row with a paying bank, title by title.
    std::vector<LinhaDemo> linhasDemo() {
        const QString lista = QString::fromStdString(hostValue(
            "SELECT string_agg(t.sequencial_titulo_pagar || ':' || m.id_titulo_pagar_modalidade || ':' || t.numero_titulo,"
            " ',' ORDER BY t.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade)"
            "  FROM kavri_fin.titulo_pagar_modalidade m JOIN kavri_fin.titulo_pagar t USING (sequencial_titulo_pagar)"
            " WHERE m.codigo_banco_modalidade IS NOT NULL"));
        std::vector<LinhaDemo> r;
        for (const QString& l : lista.split(u',')) {
            const QStringList partes = l.split(u':');
            r.push_back({partes[0].toInt(), partes[1].toInt(), partes[2].toStdString()});
        }
        return r;
    }
    // Runs `passos` in the window opened for a change of each demo row.
    void emCadaLinha(const std::function<void(const LinhaDemo&)>& passos) {
        int titulo = 0;
        for (const LinhaDemo& l : linhasDemo()) {
            if (l.titulo != titulo) abre(titulo = l.titulo);
            altera(l.id, [&] { passos(l); });
        }
    }
    QWidget* paginaVisivel() {
        for (QWidget* p : ui::Paginas(janela->PageControl1))
            if (ui::AbaVisivel(janela->PageControl1, p)) return p;
        return nullptr;
    }
    std::string caso(const LinhaDemo& l) {
        return l.numero + " banco " + texto("CODIGO_BANCO_MODALIDADE") + " tipo " + texto("MODALIDADE_PAGAMENTO");
    }
};

// Each tab of the bar clicked in turn becomes current, and every tab stays inside the bar.
void ClicaCadaAba(QTabWidget* abas, const std::string& caso) {
    QTabBar* barra = abas->tabBar();
    for (int i = 0; i < barra->count(); ++i) {
        if (!barra->isTabVisible(i)) continue;
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        EXPECT_EQ(abas->currentIndex(), i) << caso << " " << abas->objectName().toStdString() << " aba " << i;
        for (int j = 0; j < barra->count(); ++j)
            if (barra->isTabVisible(j)) {
                EXPECT_TRUE(barra->rect().contains(barra->tabRect(j)))
                    << caso << " " << abas->objectName().toStdString() << " aba " << j << " depois de clicar " << i;
            }
    }
}

TEST_F(VistaDemo, EveryVisibleTabOfEachBankPageIsReachedWithTheMouse) {
    emCadaLinha([&](const LinhaDemo& l) {
        ClicaCadaAba(janela->PageControl1, caso(l));
        QWidget* pagina = paginaVisivel();
        ASSERT_NE(pagina, nullptr) << caso(l);
        for (QTabWidget* abas : pagina->findChildren<QTabWidget*>())
            if (abas->isVisible()) ClicaCadaAba(abas, caso(l));
    });
}

// The sheet each bank page opens on for the kinds of the demo rows.
struct Folha {
    int banco;
    const char* tipo;
    const char* folha;
};
constexpr Folha kFolhas[] = {
    {1, "01", "TabCreditoCCBB"},          {1, "16", "TabTributoBB"},
    {33, "01", "TabCreditoCCSantander"},  {33, "03", "TabCreditoCCSantander"},
    {33, "11", "TabContasTributosComCodigoBarrasSantander"},
    {41, "01", "tabBanrisulContaCorrente"}, {41, "45", "tabBanrisulContaCorrente"},
    {237, "01", "TabCreditoCCBradesco"},  {237, "11", "TabContasTributosComCodigoBarras"},
    {237, "22", "TabTributoBradesco"},    {237, "41", "TabCreditoCCBradesco"},
    {341, "30", "TabDupBancariaItau"},    {341, "31", "TabDupBancariaItau"},
    {341, "45", "tbPIX"},                 {356, "25", "TabIpvaReal"},
    {399, "34", "TabSheet1"},             {409, "06", "TabTributoUnb"},
    {422, "CC", "tabSafraContaCorrente"}, {637, "03", "tabSofisaContaCorrente"},
    {745, "073", "TabCreditoCCCtb"},      {756, "01", "TbSCreditoCCSicoob"}};
// The kind list of each bank page.
constexpr std::pair<int, const char*> kListas[] = {
    {1, "dbFormaLancamento"},    {33, "dbFormaLancamentoSantander"}, {41, "cmbBanrisulModalidade"},
    {237, "DBCBFormaLancamentoBradesco"}, {341, "dbFormaLancamentoItau"}, {356, "dbFormaLancamentoReal"},
    {399, "DBComboBox2"},        {409, "dbFormaLancamentoUnb"},      {422, "cmbSafraModalidade"},
    {637, "cmbSofisaModalidade"}, {745, "dbFormaLancamentoCtb"},     {756, "DBLkC_ModalidadeSicoob"}};

TEST_F(VistaDemo, EachDemoRowOpensOnTheSheetOfItsKindWithItsCaptionInTheList) {
    const QByteArray pasta = qgetenv("KAVRI_PNG_DIR");
    int vistas = 0;
    emCadaLinha([&](const LinhaDemo& l) {
        const int banco = static_cast<int>(campo("CODIGO_BANCO_MODALIDADE").AsInteger());
        const std::string tipo = texto("MODALIDADE_PAGAMENTO");
        const char* esperada = nullptr;
        for (const Folha& f : kFolhas)
            if (f.banco == banco && tipo == f.tipo) esperada = f.folha;
        ASSERT_NE(esperada, nullptr) << caso(l) << ": a demo row this table does not know";
        EXPECT_TRUE(aba(esperada)) << caso(l) << " " << esperada;
        EXPECT_EQ(ativa(esperada), esperada) << caso(l);
        EXPECT_TRUE(c(esperada)->isVisible()) << caso(l) << " " << esperada;
        for (const auto& [b, nome] : kListas)
            if (b == banco) {
                auto* lista = qobject_cast<QComboBox*>(c(nome));
                EXPECT_FALSE(lista->currentText().isEmpty()) << caso(l) << " " << nome;
                EXPECT_EQ(lista->currentText().toStdString(), texto("DESCRICAO_MODALIDADE")) << caso(l);
            }
        // Every caption whole, also one the kind set while its sheet was out of sight.
        for (QLabel* rotulo : paginaVisivel()->findChildren<QLabel*>())
            if (rotulo->isVisible() && !rotulo->text().isEmpty()) {
                EXPECT_GE(rotulo->width(), rotulo->sizeHint().width())
                    << caso(l) << " \"" << rotulo->text().toStdString() << "\"";
            }
        if (!pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/modalidade-%1-%2-%3.png")
                                                                     .arg(QString::fromStdString(l.numero))
                                                                     .arg(banco)
                                                                     .arg(QString::fromStdString(tipo)));
        ++vistas;
    });
    EXPECT_GE(vistas, 20) << "the demo rows of every bank page";
    EXPECT_EQ(dialogs_.unscriptedCount(), 0) << dialogs_.messageTexts().join('|').toStdString();
}

// The Banco do Brasil credit kind writes the payee bank 1: the name beside it is bank 1's, not the supplier's bank's.
TEST_F(VistaDemo, ThePayeeBankNameFollowsTheBankAKindWrites) {
    const int titulo = std::stoi(hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar"
                                           " WHERE numero_titulo = 'MOD-001'"));
    const int id = std::stoi(hostValue("SELECT min(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade"
                                       " WHERE sequencial_titulo_pagar = " + std::to_string(titulo) +
                                       " AND codigo_banco_modalidade = 1"));
    abre(titulo);
    QString banco, nome;
    altera(id, [&] {
        banco = qobject_cast<QLineEdit*>(c("dbeCodBancoForn"))->text();
        nome = qobject_cast<QLabel*>(c("dbtBancoCreditoBB"))->text();
    });
    EXPECT_EQ(banco, QStringLiteral("1"));
    EXPECT_EQ(nome.toStdString(), hostValue("SELECT nome FROM kavri_fin.banco WHERE codigo_banco = 1"));
}

// The blank between a label's text and the field that follows it in its row.
int Distancia(QLabel* rotulo) {
    auto* linha = qobject_cast<QBoxLayout*>(rotulo->parentWidget()->layout());
    if (!linha) return -1;
    const int i = linha->indexOf(rotulo);
    QLayoutItem* seguinte = i >= 0 ? linha->itemAt(i + 1) : nullptr;
    if (!seguinte || !seguinte->widget()) return -1;
    const int fimTexto = rotulo->x() + rotulo->contentsRect().left() + rotulo->fontMetrics().horizontalAdvance(rotulo->text());
    return seguinte->widget()->x() - fimTexto;
}

TEST_F(VistaDemo, PayeeLabelsStandBesideTheirFields) {
    int medidos = 0;
    emCadaLinha([&](const LinhaDemo& l) {
        for (QLabel* rotulo : paginaVisivel()->findChildren<QLabel*>()) {
            if (!rotulo->isVisible()) continue;
            if (rotulo->text() != QLatin1String("CNPJ/CPF") && rotulo->text() != QLatin1String("Favorecido")) continue;
            const int distancia = Distancia(rotulo);
            if (distancia < 0) continue;
            ++medidos;
            EXPECT_LE(distancia, 16) << caso(l) << " \"" << rotulo->text().toStdString() << "\"";
        }
    });
    EXPECT_GE(medidos, 10);
}

// The Real credit groups, drawn bold, take the plain font as soon as a credit sheet shows, whatever its caption.
TEST_F(Vista, TheSantanderCreditSheetGivesTheRealCreditGroupsThePlainFont) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade",
          "33, '16', 'Tributo - DARF Normal'");
    mostra(1, 1);
    auto* lista = qobject_cast<QComboBox*>(c("dbFormaLancamentoSantander"));
    for (const char* credito : {"Transferências para outros bancos (DOC, TED CIP e TED STR)",
                                "Crédito em Conta Poupança", "Crédito em Conta Corrente"}) {
        escolheNaLista(lista, QStringLiteral("Tributo - DARF Normal"));
        ASSERT_EQ(ativa("TabTributoSantander"), "TabTributoSantander");
        for (QWidget* g : {c("rgCamaraCompensacaoReal"), c("rgTipoServicoReal")}) {
            QFont f = g->font();
            f.setBold(true);
            g->setFont(f);
        }
        escolheNaLista(lista, QString::fromUtf8(credito));
        EXPECT_EQ(ativa("TabCreditoCCSantander"), "TabCreditoCCSantander") << credito;
        EXPECT_FALSE(c("rgCamaraCompensacaoReal")->font().bold()) << credito;
        EXPECT_FALSE(c("rgTipoServicoReal")->font().bold()) << credito;
    }
}

// Every "Pagamento de FGTS" box, clicked, configures the screen again: the drawer emptied since is filled in again
// from the payee, as every configuration does.
TEST_F(Vista, EveryFgtsBoxClickedConfiguresTheScreenAgain) {
    const struct {
        int banco;
        const char* caixa;
        const char* codigo;  // the sheet's bar-code edit, where the clerk stands before
    } casos[] = {{756, "CkBPgtoFGTSSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
                 {637, "cxDBCheckBox1", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
                 {41, "cxDBCheckBox2", "EdtCodBarraBanrisulCtaTriComCodigoBarra"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caixa);
        mostraLinha(k.banco, "modalidade_pagamento, razao_social_favorecido, pagamento_fgts",
                    "'11', 'PAPELARIA EXEMPLO', 0");
        auto* caixa = qobject_cast<QCheckBox*>(c(k.caixa));
        ASSERT_TRUE(caixa->isVisible());
        // Away from the paying bank first: leaving it shows the page again, which configures the screen too.
        QTest::mouseClick(c(k.codigo), Qt::LeftButton);
        ASSERT_EQ(janela->focusWidget(), c(k.codigo));
        campo("RAZAO_SOCIAL_SACADOR").Clear();
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
        EXPECT_EQ(texto("PAGAMENTO_FGTS"), "1");
        EXPECT_EQ(texto("RAZAO_SOCIAL_SACADOR"), "PAPELARIA EXEMPLO");
    }
}

QStringList Opcoes(QWidget* grupo) {
    QStringList r;
    for (auto* b : grupo->findChildren<QRadioButton*>())
        if (b->isVisible()) r << b->text();
    return r;
}

// The contributor types of the newer pages' tax sheets, shown on a tax row of each.
TEST_F(Vista, TheTaxSheetsOfferTheContributorTypes) {
    const QStringList tipos{"CNPJ", "CPF", "NIT / PIS / PASEP", "CEI", "NB", "Nº do Título", "DEBCAD", "REFERÊNCIA"};
    const struct {
        int banco;
        const char* folha;
    } casos[] = {{41, "tabBanrisulTributo"}, {637, "tabSofisaTributo"}, {756, "TbSTributoSicoob"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.folha);
        mostraLinha(k.banco, "modalidade_pagamento, tipo_contribuinte", "'16', 3");
        ASSERT_EQ(ativa(k.folha), k.folha);
        QWidget* grupo = nullptr;
        for (auto* g : c(k.folha)->findChildren<ui::DBRadioGroup*>())
            if (g->DataLink()->DataField() == QLatin1String("TIPO_CONTRIBUINTE") && g->isVisible()) grupo = g;
        ASSERT_NE(grupo, nullptr);
        EXPECT_EQ(Opcoes(grupo), tipos);
        EXPECT_EQ(qobject_cast<ui::DBRadioGroup*>(grupo)->ItemIndex(), 2) << "type 3 is NIT / PIS / PASEP";
    }
}

TEST_F(Vista, TheHsbcAccountKindsNameTheirCodes) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, tipo_conta",
          "399, '01', 'Crédito Conta Corrente', '2'");
    mostra(1, 1);
    ASSERT_EQ(ativa("TabSheet1"), "TabSheet1");
    EXPECT_EQ(Opcoes(c("AdrockDBRadioGroup6")), (QStringList{"1 - Conta Corrente", "2 - Poupança"}));
    EXPECT_EQ(janela->AdrockDBRadioGroup6->ItemIndex(), 1);
}

// The Unibanco tax kinds caption the exercise with its date format.
TEST_F(Vista, TheUnibancoTaxKindsCaptionTheExercise) {
    linha(1, 1, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade",
          "409, '01', 'Crédito em Conta Corrente de Outros Bancos (DOC / TED)'");
    mostra(1, 1);
    auto* lista = qobject_cast<QComboBox*>(c("dbFormaLancamentoUnb"));
    const std::pair<const char*, const char*> casos[] = {{"Tributo - DARF Simples", "Exercício (AAAAMMDD)"},
                                                         {"Tributo - GPS (Guia da Previdência Social)", "Exercício (AAAAMM)"},
                                                         {"Tributo - DARF Normal", "Exercício (AAAAMMDD)"}};
    for (const auto& [tipo, legenda] : casos) {
        escolheNaLista(lista, QString::fromUtf8(tipo));
        auto* rotulo = qobject_cast<QLabel*>(c("lblExercicioUnb"));
        EXPECT_TRUE(rotulo->isVisible()) << tipo;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(legenda)) << tipo;
    }
}

}  // namespace
}  // namespace kavri::test

// A stored cost row under the unified chart, whose account links a single
// cost object: the cost editor opened on it by a double click shows that
// object. Where the row holds another, the clerk sees one value and the row
// holds another, so "Sair" asks before the editor closes, and answered No
// the stored object stays; where it holds that object already, only the
// description is written, which is no change of his, and "Sair" asks nothing.
#include "Servidos.h"
#include "TituloPagarNaJanela.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

namespace kavri::test {
namespace {

const QString kPerguntaDoCusto = QStringLiteral("Dados alterados. Deseja gravar o registro?");

struct CasoObjeto {
    const char* nome;
    const char* guardado;  // the stored row's cost object
    bool pergunta;         // whether "Sair" asks: the object shown replaces the stored one
};

void PrintTo(const CasoObjeto& c, std::ostream* os) { *os << c.nome; }

class CustoObjeto : public TituloPagarNaJanela, public ::testing::WithParamInterface<CasoObjeto> {
protected:
    void SetUp() override {
        TituloPagarNaJanela::SetUp();
        destinosDeCusto();
        titulo("valor = 830.40");
        // The unified chart's account 3101, with cost centres and the one linked object 10.
        linhas().config("plano_contas_unificado", "1");
        hostExec("INSERT INTO kavri_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,"
                 " possui_centro_custo) VALUES (900, 3101, 'MATERIAL DE ESCRITORIO', 1, 1);"
                 "INSERT INTO kavri_fis.conta_contabil_objeto_custo VALUES (900, 10)");
        abre();
    }
    static std::string objetoGuardado() {
        return committedValue("SELECT coalesce(codigo_objeto_custo::text, '-') FROM kavri_fin.custo_titulo_pagar"
                              " WHERE id_custo_titulo_pagar = 1");
    }
};

TEST_P(CustoObjeto, TheEditorShowsTheAccountsSingleObjectAndAsksOnSairWhereTheRowHoldsAnother) {
    const CasoObjeto& c = GetParam();
    hostExec(std::string("INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                         " codigo_empenho, codigo_objeto_custo, valor) VALUES (1, 5001, 3101, ") +
             c.guardado + ", 830.40)");
    QString codigo, descricao;
    QStringList perguntas;
    bool fechou = false;
    naJanela(
        [&] {
            clicaAba(janela().TabSheet2);
            ui::DBGrid& g = *janela().DBGrid2;
            const QPoint ponto = g.visualRect(g.model()->index(0, 0)).center();
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseClick(janela().B_Sair, Qt::LeftButton);
        },
        [&](QDialog& w) {
            TF_Titulo_Pagar_Detalhe_Custo& e = *janela().F_Titulo_Pagar_Detalhe_Custo;
            ServePostados(e);
            codigo = e.DBEdit2->text();
            descricao = e.DBText1->text();
            dialogs_.clear();
            dialogs_.answer(ui::Answer::No);
            QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            perguntas = dialogs_.messageTexts();
            fechou = !w.isVisible();
        });
    EXPECT_EQ(codigo.trimmed(), QStringLiteral("10")) << c.nome;
    EXPECT_EQ(descricao, QStringLiteral("(10) Administração"));
    EXPECT_EQ(perguntas.join('|'), c.pergunta ? kPerguntaDoCusto : QString()) << c.nome;
    EXPECT_TRUE(fechou) << "the editor closes on \"Sair\"";
    EXPECT_EQ(objetoGuardado(), c.guardado) << "answered No, the row keeps what it held";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CustoObjeto,
    ::testing::Values(CasoObjeto{"another object stored: the one shown replaces it", "23", true},
                      CasoObjeto{"the account's object stored: only its description is written", "10", false}),
    [](const ::testing::TestParamInfo<CasoObjeto>& i) {
        return std::string(i.param.pergunta ? "OutroObjeto" : "ObjetoDaConta") + i.param.guardado;
    });

}  // namespace
}  // namespace kavri::test

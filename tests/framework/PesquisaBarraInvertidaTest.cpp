// The searches a clerk types into, on the host's rows. A backslash typed into
// a search is the character it is: the simple dialog through the title
// window's bank lookup, the two dialogs with operators and the title list's
// search; the word's % and _ stay wildcards. Each row types its word under
// its operator and reads what the search lists. And a lookup's columns show
// their headings and values whole.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <functional>
#include <memory>

#include "TituloPagarDetalheFixture.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"

namespace kavri::test {
namespace {

constexpr const char* kSqlBancos = R"(SELECT nome AS "Banco", codigo_banco AS "Código" FROM kavri_fin.banco)";

// Names found for a word typed under an operator.
using Pesquisa = std::function<QStringList(const QString& operador, const QString& palavra)>;

class BarraInvertida : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        hostExec("INSERT INTO kavri_fin.banco (codigo_banco, nome) VALUES (901, 'C:\\TEMP'), (902, 'ANA_100%'),"
                 " (903, 'FIM\\')");
        for (const auto& [chave, numero] : {std::pair{9001, "C:\\TEMP"}, {9002, "ANA_100%"}, {9003, "FIM\\"}}) {
            TituloRow r;
            r.chave = chave;
            r.numero = numero;
            linhas().title(r);
        }
        titulo();
        abre();
        janela().MainTable->Edit();
    }
    void TearDown() override {
        listaPesquisa_.reset();
        TituloPagarDetalheFixture::TearDown();
    }

    // The word typed into the focused box, and Enter.
    static void digita(QLineEdit* box, const QString& palavra) {
        box->setFocus(Qt::OtherFocusReason);
        box->clear();
        QTest::keyClicks(box, palavra);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QStringList nomes(db::Query& q, int coluna = 0) {
        QStringList r;
        for (int row = 0; q.Active() && row < q.RecordCount(); ++row) r << QString::fromStdString(db::ToText(q.ValueAt(row, coluna)));
        r.sort();
        return r;
    }
    static void operadorDe(QComboBox* lista, const QString& operador) {
        const int i = lista->findText(operador);
        ASSERT_GE(i, 0) << operador.toStdString();
        lista->setCurrentIndex(i);
    }

    // The title window's bank lookup, on the simple dialog: the mode's radio button clicked.
    QStringList bancoDoTitulo(const QString& operador, const QString& palavra) {
        QStringList achados;
        dirige([&] {
            TF_PesquisaGlobal& d = *F_PesquisaGlobal;
            QRadioButton* modo = operador == QLatin1String("Contendo")   ? d.RadioButton1
                                 : operador == QLatin1String("Iniciado") ? d.RadioButton2
                                                                         : d.RadioButton3;
            QTest::mouseClick(modo, Qt::LeftButton);
            digita(d.Word_Search, palavra);
            achados = nomes(d.Query);
            d.B_Cancela->click();
        });
        janela().b_Banco->click();
        return achados;
    }

    // A dialog with operators over the banks, by name, letter case as typed; the dialog opened by `abre`. A
    // search that finds one bank takes it and closes (F_PesquisaGlobal5).
    QStringList dialogoComOperadores(TF_PesquisaOperadores& d, const QString& operador, const QString& palavra,
                                     const std::function<db::Value()>& abre) {
        QStringList achados;
        dirige([&] {
            operadorDe(d.ComboBox2, operador);
            QTest::mouseClick(d.RadioIdentico, Qt::LeftButton);
            digita(d.Word_Search, palavra);
            if (d.isVisible()) {
                achados = nomes(d.Query);
                d.B_Cancela->click();
            }
        });
        const db::Value escolhido = abre();
        if (!db::IsNull(escolhido)) achados << QString::fromStdString(db::ToText(escolhido));
        return achados;
    }

    // The title list's search on "Numero_Titulo", letter case as typed, over every situation. A list of its
    // own: the editor's query is the fixture's list's.
    QStringList listaDeTitulos(const QString& operador, const QString& palavra) {
        if (!listaPesquisa_) {
            listaPesquisa_ = std::make_unique<TF_Titulo_Pagar>();
            listaPesquisa_->show();
        }
        TF_Titulo_Pagar& l = *listaPesquisa_;
        for (QCheckBox* c : {l.CheckBox1, l.CheckBox2, l.CheckBox3})
            if (!c->isChecked()) QTest::mouseClick(c, Qt::LeftButton);
        operadorDe(l.ComboBox1, QStringLiteral("Numero_Titulo"));
        operadorDe(l.ComboBox2, operador);
        QTest::mouseClick(l.RadioIdentico, Qt::LeftButton);
        l.Word_Search->setFocus(Qt::OtherFocusReason);
        l.Word_Search->clear();
        QTest::keyClicks(l.Word_Search, palavra);
        QTest::mouseClick(l.B_Pesquisa, Qt::LeftButton);
        QStringList achados = nomes(l.Q_TituloPagar, l.Q_TituloPagar.FieldByName("NUMERO_TITULO").Index());
        achados.removeAll(QStringLiteral("NF-5001"));  // the editor's title
        return achados;
    }

    std::unique_ptr<TF_Titulo_Pagar> listaPesquisa_;
};

struct CasoBarra {
    const char* operador;
    const char* palavra;
    QStringList achados;
};

// What every search lists, whichever search it is: only bank or title names end in these words.
const CasoBarra kCasos[] = {
    {"Contendo", "\\", {"C:\\TEMP", "FIM\\"}},
    {"Finalizado", "\\", {"FIM\\"}},
    {"Iniciado", "C:\\", {"C:\\TEMP"}},
    {"Contendo", ":\\T", {"C:\\TEMP"}},
    {"Contendo", "_100%", {"ANA_100%"}},  // the word's _ and % are wildcards
    {"Iniciado", "A_A", {"ANA_100%"}},
};

TEST_F(BarraInvertida, EverySearchTakesABackslashAsACharacter) {
    const std::pair<const char*, Pesquisa> pesquisas[] = {
        {"banco do título (F_PesquisaGlobal)", [this](const QString& o, const QString& p) { return bancoDoTitulo(o, p); }},
        {"F_PesquisaGlobal2",
         [this](const QString& o, const QString& p) {
             return dialogoComOperadores(*F_PesquisaGlobal2, o, p,
                                         [] { return F_PesquisaGlobal2->Open(kSqlBancos, 1, 1, 1, pgWordSearch); });
         }},
        {"F_PesquisaGlobal5",
         [this](const QString& o, const QString& p) {
             return dialogoComOperadores(*F_PesquisaGlobal5, o, p,
                                         [] { return F_PesquisaGlobal5->Open(kSqlBancos, 1, 1, 1, pgWordSearch, ""); });
         }},
        {"lista de títulos", [this](const QString& o, const QString& p) { return listaDeTitulos(o, p); }},
    };
    for (const auto& [nome, pesquisa] : pesquisas)
        for (const CasoBarra& c : kCasos) {
            SCOPED_TRACE(std::string(nome) + " " + c.operador + " " + c.palavra);
            dialogs_.clear();
            EXPECT_EQ(pesquisa(QString::fromLatin1(c.operador), QString::fromLatin1(c.palavra)), c.achados);
            EXPECT_EQ(dialogs_.messageTexts(), QStringList{}) << "no server error";
        }
}

// The title window's company lookup: every heading and value whole in its column, the dialog's width used.
TEST_F(BarraInvertida, TheLookupColumnsTakeTheWidthOfTheirHeadingAndValues) {
    QStringList cortadas;
    int usada = 0, disponivel = 0;
    dirige([&] {
        TF_PesquisaGlobal5& d = *F_PesquisaGlobal5;
        QHeaderView* cabecalho = d.DBGrid1->horizontalHeader();
        const QFontMetrics letraCabecalho = cabecalho->fontMetrics();
        const QFontMetrics letra = d.DBGrid1->fontMetrics();
        for (int c = 0; c < d.Query.FieldCount(); ++c) {
            if (d.DBGrid1->isColumnHidden(c)) continue;
            const int largura = cabecalho->sectionSize(c);
            usada += largura;
            const QString titulo = d.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            if (letraCabecalho.horizontalAdvance(titulo) > largura) cortadas << titulo;
            for (int row = 0; row < d.DBGrid1->model()->rowCount(); ++row) {
                const QString texto = d.DBGrid1->model()->index(row, c).data().toString();
                if (letra.horizontalAdvance(texto) > largura) cortadas << texto;
            }
        }
        disponivel = d.DBGrid1->viewport()->width();
        d.grab().save(QStringLiteral("pesquisa_empresa.png"));
        d.B_Cancela->click();
    });
    janela().b_Empresa->click();
    EXPECT_EQ(cortadas, QStringList{});
    EXPECT_GE(usada, disponivel) << "the last column reaches the dialog's edge";
}

}  // namespace
}  // namespace kavri::test

// A modality row the clerk made reopens as it was stored: every kind of every
// bank page (one case a half page) made by keys and mouse, its code and every
// column its pick writes stored as the table of the page's kinds gives them,
// reopened (nothing changed, no question on "Sair") and saved again unchanged
// but for the payee columns it had none of, which take the supplier's, and
// what the show writes, each as the visible edits showed it; a stored row of
// each kind whose show writes (or keeps what its pick writes) saved untouched
// as the show leaves it; and a choice the clerk made in a purpose or
// clearing-house group survives the reopening.
#include <QScreen>
#include <algorithm>
#include <iostream>

#include "IdaVoltaFixture.h"
#include "NaTela.h"

namespace kavri::test {
namespace {

// One case a half of a bank page's kinds.
class IdaVoltaDaPagina : public IdaVolta, public ::testing::WithParamInterface<ParteDaPagina> {
protected:
    // What the page's table gives the columns a new row's kind writes, by column: the row as the title-detail
    // window inserts it with the supplier's account, the page configured for its first kind as the bank is typed,
    // then the pick of the kind when the clerk picked one. The payee's name and identity are left out: the
    // configuration's defaults of the favoured party decide them after the pick.
    Linha novaDepoisDaEscolha(const PaginaDeTipos& p, const std::string& codigo, bool escolhido) {
        const RegrasDaPagina& regras = RegrasDe(p.banco, p.leiaute);
        Linha linha{{"modalidade_pagamento", "01"}, {"pagamento_fgts", "0"}, {"valor_receita_bruta_acumulada", "0"},
                    {"valor_outras_entidades", "0"}, {"codigo_indice", "1"}};
        for (const char* c : kConta) linha[c] = doFornecedor(kTitulo).at(c);
        std::set<std::string> escritas;
        Simulacao simulacao(linha, true, doHost(kTitulo, "<null>"), escritas);
        simulacao.configura(regras, "01");
        if (escolhido) simulacao.escolhe(regras, codigo);
        Linha r;
        for (const std::string& c : escritas)
            if (c != "razao_social_favorecido" && c != "tipo_pessoa_favorecido" && c != "cnpj_cpf_favorecido")
                r[c] = linha.at(c);
        r["modalidade_pagamento"] = linha.at("modalidade_pagamento");
        return r;
    }
};

TEST_P(IdaVoltaDaPagina, EveryKindOfThePageReopensAsStoredAndSavesUnchanged) {
    int tipos = 0, colunasComparadas = 0, perguntasFeitas = 0, colunasMudadas = 0, colunasNasEdits = 0,
        diferentesNasEdits = 0, colunasDaTabela = 0, diferentesDaTabela = 0;
    const PaginaDeTipos& p = GetParam().pagina;
    const QStringList legendas = legendasDa(p);
    ASSERT_FALSE(legendas.isEmpty()) << p.lista;
    for (qsizetype i = GetParam().parte; i < legendas.size(); i += 2) {
        QString legenda = legendas[i];
        bool escolhido = false;
        const std::string id = faz(p, legenda, {}, &escolhido);
        const std::string onde = std::string(p.lista) + " \"" + legenda.toStdString() + "\"";
        ++tipos;
        ASSERT_FALSE(id.empty()) << onde << " not saved: " << dialogs_.messageTexts().join('|').toStdString();
        const auto antes = armazenada(id);
        // The kind's code and every column its pick writes, as the page's table gives them.
        const std::string codigo = codigoDaLegenda(p, legenda);
        EXPECT_FALSE(codigo.empty()) << onde << ": the caption is no kind of the page";
        for (const auto& [coluna, valor] : novaDepoisDaEscolha(p, codigo, escolhido)) {
            const auto gravado = antes.find(coluna);
            if (gravado == antes.end()) continue;
            ++colunasDaTabela;
            if (gravado->second == valor) continue;
            ++diferentesDaTabela;
            ADD_FAILURE() << onde << ": " << coluna << " " << valor << " expected, stored " << gravado->second;
        }
        const auto esperada = gravadaSemMudar(antes, p.leiaute);

        origem->AbreTitulo(kTitulo);
        dialogs_.clear();
        QStringList mudadas, perdidas;
        altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            perdidas = escolhasPerdidas();
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_TRUE(mudadas.isEmpty()) << onde << ": " << mudadas.join(", ").toStdString();
        EXPECT_TRUE(perdidas.isEmpty()) << onde << ": " << perdidas.join(", ").toStdString();
        perguntasFeitas += perguntas();
        EXPECT_EQ(perguntas(), 0) << onde;

        origem->AbreTitulo(kTitulo);
        std::map<std::string, std::string> edits;
        altera(std::stoi(id), [&] {
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        const auto depois = armazenada(id);
        for (const auto& [coluna, valor] : esperada) {
            ++colunasComparadas;
            const auto it = depois.find(coluna);
            const std::string agora = it == depois.end() ? "<ausente>" : it->second;
            if (agora == valor) continue;
            ++colunasMudadas;
            ADD_FAILURE() << onde << ": " << coluna << " " << antes.at(coluna) << " -> " << agora << ", " << valor
                          << " expected";
        }
        const QStringList vistas = diferentesDasEdits(depois, edits, colunasNasEdits);
        diferentesNasEdits += int(vistas.size());
        EXPECT_TRUE(vistas.isEmpty()) << onde << ": " << vistas.join(", ").toStdString();
    }
    EXPECT_EQ(perguntasFeitas, 0);
    EXPECT_EQ(colunasMudadas, 0);
    EXPECT_EQ(diferentesDaTabela, 0);
    EXPECT_GT(colunasNasEdits, 0);
    std::cout << "round trip: " << p.lista << ": " << tipos << " kinds, " << colunasDaTabela
              << " columns of the new row compared with the table of the kinds, " << diferentesDaTabela
              << " differ; " << colunasComparadas << " columns saved again compared with the answer from the first"
              << " save, " << colunasMudadas << " differ; " << colunasNasEdits
              << " compared with the visible edits, " << diferentesNasEdits << " differ; " << perguntasFeitas
              << " questions asked\n";
}

INSTANTIATE_TEST_SUITE_P(Paginas, IdaVoltaDaPagina, ::testing::ValuesIn(PartesDasPaginas()),
                         [](const ::testing::TestParamInfo<ParteDaPagina>& p) { return NomeDaParte(p.param); });

// A stored row of a kind whose show writes into it or keeps what its pick writes, on each page: every column the
// show may clear holds a value of its own, but for the payee columns the kind's pick clears, which it holds none
// of; on the Banco do Brasil and Banco Real pages also a bar-code row marked as an FGTS payment and one not, each
// with a purpose of its own.
class IdaVoltaDaMostra : public IdaVolta, public ::testing::WithParamInterface<PaginaDeTipos> {
protected:
    // The kinds of the page, by code and caption: the table's on a fixed list, the host's on the others.
    std::vector<std::pair<std::string, std::string>> tiposDa(const PaginaDeTipos& p) {
        std::vector<std::pair<std::string, std::string>> r;
        const RegrasDaPagina& regras = RegrasDe(p.banco, p.leiaute);
        for (const TipoDaLista& t : regras.tipos)
            if (t.codigo) r.emplace_back(t.codigo, t.legenda);
        if (!regras.tipos.empty()) return r;
        const QStringList linhas = QString::fromStdString(
            hostValue("SELECT string_agg(modalidade_pagamento || chr(31) || descricao_modalidade, chr(30)"
                      " ORDER BY modalidade_pagamento) FROM kavri_fin.modalidade_pagto_banco WHERE codigo_banco = " +
                      std::to_string(p.banco))).split(QChar(30));
        for (const QString& l : linhas) r.emplace_back(l.section(QChar(31), 0, 0).toStdString(),
                                                       l.section(QChar(31), 1).toStdString());
        return r;
    }
};

// The columns of such a row and their values, apart from the kind.
const std::pair<const char*, const char*> kCheia[] = {
    {"codigo_banco_fornecedor", "237"}, {"codigo_agencia_fornecedor", "'1111'"}, {"digito_agencia_fornecedor", "'1'"},
    {"conta_corrente_fornecedor", "'999999'"}, {"digito_conta_fornecedor", "'9'"},
    {"razao_social_favorecido", "'FAVORECIDO GRAVADO'"}, {"tipo_pessoa_favorecido", "'J'"},
    {"tipo_contribuinte", "1"}, {"id_contribuinte", "'12345678000190'"}, {"id_parametro_pagamento_inss", "7"},
    {"tipo_chave", "'02'"}, {"chave_pix", "'GRAVADA@EXEMPLO.COM.BR'"}, {"pix_qrcode", "'QRCODE GRAVADO'"},
    {"codigo_filial", "'001'"}, {"instrucao", "'INSTRUCAO GRAVADA'"}, {"finalidade_doc", "'07'"},
    {"codigo_indice", "1"}, {"cnpj_cpf_favorecido", "'11111111000191'"}, {"razao_social_sacador", "'SACADOR GRAVADO'"},
    {"tipo_pessoa_sacador", "'J'"}, {"cnpj_cpf_sacador", "'22222222000191'"},
    {"razao_social_pagador", "'PAGADOR GRAVADO'"}, {"tipo_pessoa_pagador", "'J'"},
    {"cnpj_cpf_pagador", "'33333333000191'"}};

TEST_P(IdaVoltaDaMostra, AStoredRowOfAKindWhoseShowWritesSavesUntouchedAsTheShowLeavesIt) {
    const PaginaDeTipos& p = GetParam();
    const RegrasDaPagina& regras = RegrasDe(p.banco, p.leiaute);
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(p.leiaute) +
             "' WHERE codigo_banco = " + std::to_string(p.banco));
    // The kind of each row, and its FGTS flag where it holds one.
    struct Guardada {
        std::string codigo, legenda, fgts;
    };
    std::vector<Guardada> linhas;
    for (const auto& [codigo, legenda] : tiposDa(p)) {
        Linha cheia;
        for (const auto& [coluna, valor] : kCheia) cheia[coluna] = valor;
        std::set<std::string> escritas;
        const Linha antes = cheia;
        Simulacao(cheia, false, doHost(kTitulo, "237"), escritas).mostra(regras, codigo);
        const bool mostraNomeada =
            std::any_of(regras.mostra.begin(), regras.mostra.end(), [&](const Passo& m) { return m.vale(codigo); });
        if (cheia != antes || mostraNomeada || !LimpasDaEscolha(regras, codigo).empty())
            linhas.push_back({codigo, legenda, ""});
    }
    if (p.banco == 1 || p.banco == 356) {
        const std::string legenda = TipoDoCodigo(regras, "11")->legenda;
        linhas.push_back({"11", legenda, "1"});
        linhas.push_back({"11", legenda, "0"});
    }
    int mostradas = 0;
    for (const Guardada& l : linhas) {
        const std::string onde = std::string(p.lista) + " \"" + l.legenda + "\"" +
                                 (l.fgts.empty() ? std::string() : " FGTS " + l.fgts);
        SCOPED_TRACE(onde);
        const auto limpas = LimpasDaEscolha(regras, l.codigo);
        std::string colunas = "descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade";
        std::string valores = "'" + l.legenda + "', '" + l.codigo + "', " + std::to_string(p.banco);
        for (const auto& [coluna, valor] : kCheia)
            if (std::find(limpas.begin(), limpas.end(), coluna) == limpas.end()) {
                colunas += std::string(", ") + coluna;
                valores += std::string(", ") + valor;
            }
        if (!l.fgts.empty()) {
            colunas += ", pagamento_fgts";
            valores += ", " + l.fgts;
        }
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, " + colunas + ") VALUES (nextval('kavri_fin.sq_titulo_pagar_modalidade'), " +
                 std::to_string(kTitulo) + ", 100, " + valores + ")");
        const std::string id = hostValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
        const auto guardada = armazenada(id);
        const auto esperada = gravadaSemMudar(guardada, p.leiaute);
        abre(kTitulo);
        dialogs_.clear();
        QStringList mudadas;
        std::map<std::string, std::string> edits;
        const ModalRun run = altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        ASSERT_FALSE(run.leftOpen) << onde << " not saved: " << dialogs_.messageTexts().join('|').toStdString();
        ++mostradas;
        EXPECT_TRUE(mudadas.isEmpty()) << onde << ": " << mudadas.join(", ").toStdString();
        const auto depois = armazenada(id);
        for (const auto& [coluna, valor] : esperada)
            EXPECT_EQ(depois.at(coluna), valor) << onde << " " << coluna << " stored " << guardada.at(coluna);
        int comparadas = 0;
        const QStringList vistas = diferentesDasEdits(depois, edits, comparadas);
        EXPECT_TRUE(vistas.isEmpty()) << onde << ": " << vistas.join(", ").toStdString();
    }
    EXPECT_EQ(mostradas, int(linhas.size()));
    std::cout << "shown: " << p.lista << ": " << mostradas
              << " stored rows of kinds whose show writes or keeps what the pick writes\n";
}

INSTANTIATE_TEST_SUITE_P(Paginas, IdaVoltaDaMostra, ::testing::ValuesIn(kPaginas),
                         [](const ::testing::TestParamInfo<PaginaDeTipos>& p) { return NomeDaPagina(p.param); });

// The 25 demo rows, five cases of five in the order of their keys.
class IdaVoltaDasLinhas : public IdaVolta, public ::testing::WithParamInterface<int> {};
constexpr int kLinhasPorCaso = 5;

// Every demo row opens and closes without a question, and saving it unchanged stores what it held.
TEST_P(IdaVoltaDasLinhas, EveryDemoRowReopensWithoutTheQuestionAndSavesAsStored) {
    const QStringList linhas = QString::fromStdString(
        committedValue("SELECT string_agg(id_titulo_pagar_modalidade || ':' || sequencial_titulo_pagar, ','"
                       " ORDER BY id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade"))
                                   .split(',');
    ASSERT_EQ(linhas.size(), 25);
    for (const QString& linha : linhas.mid(GetParam() * kLinhasPorCaso, kLinhasPorCaso)) {
        const std::string id = linha.section(':', 0, 0).toStdString();
        const double titulo = linha.section(':', 1, 1).toDouble();
        origem = std::make_unique<OrigemTeste>(titulo);
        janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Modalidade>(*origem);
        const auto antes = armazenada(id);
        const std::string leiaute = hostValue("SELECT coalesce(max(leiaute_pagfor), '') FROM kavri_fin.banco WHERE codigo_banco = " +
                                              (antes.at("codigo_banco_modalidade") == "<null>" ? std::string("0")
                                                                                               : antes.at("codigo_banco_modalidade")));
        const auto esperada = gravadaSemMudar(antes, leiaute);
        dialogs_.clear();
        QStringList mudadas;
        altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(perguntas(), 0) << "row " << id;
        EXPECT_TRUE(mudadas.isEmpty()) << "row " << id << ": " << mudadas.join(", ").toStdString();

        // "Grava" stores the row as it was, a payee column it had none of as its supplier gives it, and what the
        // show's rules write for its kind, as the window showed it; reopened, it asks nothing.
        origem->AbreTitulo(titulo);
        std::map<std::string, std::string> edits;
        altera(std::stoi(id), [&] {
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        const auto depois = armazenada(id);
        for (const auto& [coluna, valor] : esperada)
            EXPECT_EQ(depois.at(coluna), valor) << "row " << id << " " << coluna;
        int comparadas = 0;
        const QStringList vistas = diferentesDasEdits(depois, edits, comparadas);
        EXPECT_TRUE(vistas.isEmpty()) << "row " << id << ": " << vistas.join(", ").toStdString();
        origem->AbreTitulo(titulo);
        dialogs_.clear();
        altera(std::stoi(id), [&] {
            mudadas = alteradas(esperada);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(perguntas(), 0) << "row " << id << " saved";
        EXPECT_TRUE(mudadas.isEmpty()) << "row " << id << " saved: " << mudadas.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Linhas, IdaVoltaDasLinhas, ::testing::Range(0, 25 / kLinhasPorCaso),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Linhas" + std::to_string(i.param * kLinhasPorCaso + 1) + "a" +
                                    std::to_string((i.param + 1) * kLinhasPorCaso);
                         });

// The payment date of each utility and tax sheet takes the digits of a date under the date mask.
TEST_F(IdaVolta, ThePaymentDateOfEveryUtilityPageTakesDigits) {
    const std::pair<PaginaDeTipos, const char*> paginas[] = {
        {{237, "CNAB 240", "DBCBFormaLancamentoBradesco"}, "edtDataPagamentoCtaTriComCodigoBarra"},
        {{33, "CNAB 240", "dbFormaLancamentoSantander"}, "edtDataPagamentoSantanderCtaTriComCodigoBarra"},
        {{41, "CNAB 240", "cmbBanrisulModalidade"}, "edtDatapagamentoBanrisulCtaTriComCodigoBarra"},
        {{637, "CNAB 240", "cmbSofisaModalidade"}, "cxDBDateEdit2"},
        {{756, "CNAB 240", "DBLkC_ModalidadeSicoob"}, "EdtDataPagamentoSicoobCtaTriComCodigoBarra"}};
    for (const auto& [p, nome] : paginas) {
        abreTitulo();
        QString legenda = QStringLiteral("Pagamento de Contas e Tributos com Código de Barras");
        const std::string id = faz(p, legenda, [&, nome = nome] {
            auto* data = janela->findChild<QLineEdit*>(QString::fromLatin1(nome));
            ASSERT_TRUE(data && data->isVisible()) << nome;
            QTest::mouseClick(data, Qt::LeftButton);
            QTest::keyClick(data, Qt::Key_Home);
            QTest::keyClicks(data, QStringLiteral("10022027"));
            EXPECT_EQ(data->text(), QStringLiteral("10/02/2027")) << nome;
        });
        ASSERT_FALSE(id.empty()) << nome << ": " << dialogs_.messageTexts().join('|').toStdString();
        EXPECT_EQ(gravada(id)["data_pagamento_boleto"], "2027-02-10") << nome;
    }
}

// The demo's Bradesco utility row shows its whole 44-digit code.
TEST_F(IdaVolta, TheUtilityCodeEditShowsTheWholeCode) {
    const std::string titulo = hostValue("SELECT sequencial_titulo_pagar FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'MOD-005'");
    const std::string id = hostValue("SELECT id_titulo_pagar_modalidade FROM kavri_fin.titulo_pagar_modalidade"
                                     " WHERE sequencial_titulo_pagar = " + titulo + " AND modalidade_pagamento = '11'");
    origem = std::make_unique<OrigemTeste>(std::stod(titulo));
    janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Modalidade>(*origem);
    QString mostrado;
    int texto = 0, area = 0;
    altera(std::stoi(id), [&] {
        QLineEdit* codigo = janela->edtCodBarraBradescoCtaTriComCodigoBarra;
        mostrado = codigo->text();
        texto = codigo->fontMetrics().horizontalAdvance(mostrado);
        area = codigo->contentsRect().width() - 4;
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeContasTributos.png");
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(mostrado.size(), 44);
    EXPECT_LE(texto, area) << "the code is cut";
}

// A choice the clerk clicked in a group the kind leaves open to him.
struct CasoEscolha {
    PaginaDeTipos pagina;
    const char* tipo;  // the kind's caption in the page's list
    const char* grupo;
    int opcao;
    const char* coluna;
    const char* valor;
};

TEST_F(IdaVolta, AChoiceTheClerkMadeInAGroupSurvivesTheReopening) {
    const CasoEscolha casos[] = {
        {{637, "CNAB 240", "cmbSofisaModalidade"}, "PIX Transferência", "ckb_sofisa_tipo_do_pagamento", 6,
         "finalidade_doc", "07"},
        {{756, "CNAB 240", "DBLkC_ModalidadeSicoob"}, "Crédito em Conta Corrente", "cxDBRadioGroup28", 1,
         "codigo_compensacao", "018"},
        {{637, "CNAB 240", "cmbSofisaModalidade"}, "Crédito em Conta Corrente", "rgpSofisaCamaraCompensacao", 1,
         "codigo_compensacao", "018"},
        {{237, "CNAB 240", "DBCBFormaLancamentoBradesco"}, "Pix Transferência", "cxDBRG_tipo_do_pagamento", 6,
         "finalidade_doc", "07"},
    };
    for (const CasoEscolha& c : casos) {
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(c.pagina.leiaute) +
                 "' WHERE codigo_banco = " + std::to_string(c.pagina.banco));
        abreTitulo();
        QString legenda = QString::fromUtf8(c.tipo);
        const std::string id = faz(c.pagina, legenda, [&] {
            auto* grupo = janela->findChild<ui::DBRadioGroup*>(QString::fromLatin1(c.grupo));
            ASSERT_TRUE(grupo->isVisible() && grupo->isEnabled()) << c.grupo;
            // The clerk moves to the option and presses the space bar.
            QAbstractButton* opcao = grupo->findChildren<QAbstractButton*>()[c.opcao];
            opcao->setFocus(Qt::TabFocusReason);
            QTest::keyClick(opcao, Qt::Key_Space);
            EXPECT_EQ(texto(c.coluna == std::string("finalidade_doc") ? "FINALIDADE_DOC" : "CODIGO_COMPENSACAO"), c.valor)
                << c.grupo << " as clicked";
        });
        ASSERT_FALSE(id.empty()) << c.grupo << ": " << dialogs_.messageTexts().join('|').toStdString();
        ASSERT_EQ(gravada(id)[c.coluna], c.valor) << c.grupo;

        origem->AbreTitulo(kTitulo);
        dialogs_.clear();
        int mostrada = -2;
        altera(std::stoi(id), [&] {
            mostrada = janela->findChild<ui::DBRadioGroup*>(QString::fromLatin1(c.grupo))->ItemIndex();
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(mostrada, c.opcao) << c.grupo;
        EXPECT_EQ(perguntas(), 0) << c.grupo;

        origem->AbreTitulo(kTitulo);
        altera(std::stoi(id), [&] { QTest::mouseClick(janela->B_Grava, Qt::LeftButton); });
        EXPECT_EQ(gravada(id)[c.coluna], c.valor) << c.grupo;
    }
}

// A new row opens on the bank field alone; the page of the bank typed gets its room, within the screen, so that
// its list and the window's buttons are in reach.
TEST_F(IdaVolta, ThePageOfTheBankTypedGetsItsRoomOnTheScreen) {
    abreTitulo();
    QSize antes, depois, pedido;
    bool naTela = false, lista = false, grava = false;
    novo([&] {
        antes = janela->size();
        digitaBanco(237);
        QCoreApplication::processEvents();
        depois = janela->size();
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeNovaLinha237.png");
        pedido = janela->sizeHint().boundedTo(janela->screen()->availableSize() -
                                              (janela->frameGeometry().size() - janela->size()));
        naTela = JanelaNaTela(*janela);
        lista = AoAlcance(*janela->findChild<QComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco")));
        grava = AoAlcance(*janela->B_Grava);
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    EXPECT_GT(depois.height(), antes.height());
    EXPECT_GE(depois.width(), pedido.width());
    EXPECT_GE(depois.height(), pedido.height());
    EXPECT_TRUE(naTela);
    EXPECT_TRUE(lista) << "the kind's list is not shown whole";
    EXPECT_TRUE(grava);
}

}  // namespace
}  // namespace kavri::test

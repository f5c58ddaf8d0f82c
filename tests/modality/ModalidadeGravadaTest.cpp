// A stored row the clerk changes through the window: a slip kind picked gets
// the payee bank's bar-code type and its sliced code, the account the window
// shows is the one saved, the page follows the payee bank the paying bank's
// exit restores, and the exercise takes every format its caption asks for.
#include <QLabel>
#include <algorithm>

#include "IdaVoltaFixture.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

class Gravada : public IdaVolta {
protected:
    // A row of the title stored as the host writes it, with the columns given; its key.
    int guarda(const std::string& colunas, const std::string& valores) {
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, " + colunas + ") VALUES (nextval('kavri_fin.sq_titulo_pagar_modalidade'), " +
                 std::to_string(kTitulo) + ", 100, " + valores + ")");
        return std::stoi(hostValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade"));
    }
    // A row as the DDA tick stores it for the paying bank: a slip of another bank, no payee account of its own.
    int guardaDda(int banco) {
        return guarda("descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, id_importacao_dda",
                      "'PAGAMENTO DDA', '31', " + std::to_string(banco) +
                          ", (SELECT min(id_importacao_dda) FROM kavri_fin.importacao_dda)");
    }
    // The row opened from the title, `passos` inside the window.
    ModalRun muda(int id, const std::function<void()>& passos) {
        abre(kTitulo);
        dialogs_.clear();
        return altera(id, passos);
    }
    void digita(const char* nome, const QString& texto) {
        digita(janela->findChild<QLineEdit*>(QString::fromLatin1(nome)), texto);
    }
    void escolhe(const char* lista, const QString& legenda) {
        escolheNaLista(janela->findChild<QComboBox*>(QString::fromLatin1(lista)), legenda);
    }
    // The edit of the column the window shows.
    ui::DBEdit* editDe(const char* coluna) {
        for (ui::DBEdit* e : janela->findChildren<ui::DBEdit*>())
            if (e->isVisible() && e->DataLink()->DataField() == QLatin1String(coluna)) return e;
        return nullptr;
    }
    // The clerk clicks into the edit, types over what it shows and leaves it with Tab.
    void digita(QLineEdit* edit, const QString& texto) {
        ASSERT_TRUE(edit && edit->isVisible());
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    std::string gravado(int id, const char* coluna) {
        return committedValue("SELECT coalesce(" + std::string(coluna) + "::text, '<null>') FROM"
                              " kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " +
                              std::to_string(id));
    }
};

// A newer page's slip sheet and its edits.
struct PaginaBoleto {
    int banco;
    const char* lista;
    const char* codigo;
};

TEST_F(Gravada, AStoredCreditRowChangedToASlipKindIsSavedWithItsTypeAndItsSlicedCode) {
    const std::string tipo = hostValue("SELECT min(id_tipo_codbar) FROM kavri_fin.tipo_codbar"
                                       " WHERE codigo_banco = 341 AND codigo_barra_padrao = 1");
    ASSERT_FALSE(tipo.empty());
    // The pieces the payee bank's layout cuts from a bar code, and where.
    const std::string pecas = hostValue(
        "SELECT string_agg(lower(nome_campo) || ':' || posicao || ':' || tamanho, ',' ORDER BY ordem)"
        "  FROM kavri_fin.v_config_boleto WHERE id_tipo_codbar = " + tipo + " AND tipo = 0");
    ASSERT_FALSE(pecas.empty());
    const PaginaBoleto paginas[] = {{637, "cmbSofisaModalidade", "edtSofisaCodBarraTT"},
                                    {41, "cmbBanrisulModalidade", "edtBanrisulCodBarraTT"},
                                    {422, "cmbSafraModalidade", "edtSafraCodBarraTT"},
                                    {756, "DBLkC_ModalidadeSicoob", "EdtCodBarraSicoob"}};
    for (const PaginaBoleto& p : paginas) {
        SCOPED_TRACE(p.lista);
        const bool safra = p.banco == 422;
        const int id = guarda("descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor",
                              std::string("'Crédito em Conta Corrente', '") + (safra ? "CC" : "01") + "', " +
                                  std::to_string(p.banco) + ", 341");
        const ModalRun run = muda(id, [&] {
            escolhe(p.lista, safra ? QStringLiteral("Títulos do Banco Safra")
                                   : QStringLiteral("Liquidação de Títulos do Próprio Banco"));
            auto* codigo = janela->findChild<QLineEdit*>(QString::fromLatin1(p.codigo));
            ASSERT_TRUE(codigo->isVisible());
            QTest::mouseClick(codigo, Qt::LeftButton);
            QTest::keyClicks(codigo, kCodigoBoleto);
            QTest::keyClick(codigo, Qt::Key_Return);
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
        EXPECT_EQ(gravado(id, "modalidade_pagamento"), safra ? "CAB" : "30");
        EXPECT_EQ(gravado(id, "id_tipo_codbar"), tipo);
        for (const QString& peca : QString::fromStdString(pecas).split(',')) {
            const QStringList p3 = peca.split(':');
            EXPECT_EQ(gravado(id, p3[0].toLatin1().constData()), kCodigoBoleto.mid(p3[1].toInt() - 1, p3[2].toInt()).toStdString())
                << p3[0].toStdString();
        }
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    }
}

TEST_F(Gravada, ARowStoredWithoutAnAccountIsSavedWithTheAccountTheWindowShows) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 341");
    // Saved as shown, then with the agency corrected: never a part of the account only.
    for (const QString& agencia : {QString(), QStringLiteral("4321")}) {
        SCOPED_TRACE(agencia.toStdString());
        const int id = guardaDda(341);
        std::map<std::string, std::string> mostrado;
        const ModalRun run = muda(id, [&] {
            escolhe("dbFormaLancamentoItau", QStringLiteral("CRÉDITO EM CONTA CORRENTE NO ITAÚ"));
            if (!agencia.isEmpty()) digita(editDe("CODIGO_AGENCIA_FORNECEDOR"), agencia);
            for (const char* coluna : kConta) {
                const QLineEdit* edit = editDe(QString::fromLatin1(coluna).toUpper().toLatin1().constData());
                ASSERT_TRUE(edit) << coluna;
                mostrado[coluna] = edit->text().toStdString();
            }
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
        EXPECT_EQ(mostrado["codigo_banco_fornecedor"], "341");
        EXPECT_EQ(mostrado["codigo_agencia_fornecedor"], agencia.isEmpty() ? "1234" : "4321");
        EXPECT_EQ(mostrado["conta_corrente_fornecedor"], "98765");
        for (const auto& [coluna, valor] : mostrado) EXPECT_EQ(gravado(id, coluna.c_str()), valor) << coluna;
        EXPECT_EQ(gravado(id, "modalidade_pagamento"), "01");
    }
}

TEST_F(Gravada, ThePageShowsWhatThePayeeBankTheBankExitRestoresNeeds) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    const int id = guarda("descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor",
                          "'Rastreamento de Titulo (DDA)', '30', 237, 341");
    bool mostrado = false, depoisDe237 = true, restaurado = false;
    std::string banco;
    muda(id, [&] {
        QWidget* pagina = janela->TabBradesco;
        mostrado = janela->Panel14->isVisibleTo(pagina);
        digita("DBEdit115", QStringLiteral("237"));
        depoisDe237 = janela->Panel14->isVisibleTo(pagina);
        // The clerk goes back to the paying bank and leaves it as it was.
        QTest::mouseClick(janela->DBEdit2, Qt::LeftButton);
        QTest::keyClick(janela->DBEdit2, Qt::Key_Tab);
        banco = texto("CODIGO_BANCO_FORNECEDOR");
        restaurado = janela->Panel14->isVisibleTo(pagina);
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) + "/ModalidadeDDABancoDevolvido.png");
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    EXPECT_TRUE(mostrado);
    EXPECT_FALSE(depoisDe237);
    EXPECT_EQ(banco, "341");
    EXPECT_TRUE(restaurado) << "payee bank 341 without its DDA panel";
}

// A kind whose rule clears, empties or sets the payee account, or whose page leaves it as the supplier gives it.
struct CasoConta {
    int banco;
    const char* leiaute;
    const char* legenda;  // as the page's list holds it
    const char* codigo;
    const char* mais;     // the columns a save of the kind needs, as "col = value" pairs for the insert
};

TEST_F(Gravada, AStoredRowWithoutAnAccountShowsTheAccountItsKindsRuleLeavesAndStoresIt) {
    const CasoConta casos[] = {
        {1, "CNAB 240", "Crédito Administrativo", "02", ""},
        {1, "CNAB 240", "OP à disposição", "10", ""},
        {1, "CNAB 240", "Crédito em Conta Corrente", "01", ""},
        {33, "CNAB 240", "Ordem de Pagamento/Recibo", "10", ""},
        {237, "CNAB 240", "Cheque Pagamento / Administrativo\t", "02", ""},
        {237, "CNAB 240", "Pix Transferência", "45", "tipo_conta, finalidade_doc|'01', '01'"},
        {237, "CNAB 240", "Pix QR-CODE", "47", "tipo_conta, finalidade_doc, pix_qrcode|'01', '01', 'QR'"},
        {341, "CNAB 240", "CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", ""},
        {341, "CNAB 240", "ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", ""},
        {341, "CNAB 240", "PIX TRANSFERÊNCIA", "45", "finalidade_doc|'20'"},
        {341, "CNAB 240", "PIX QR-CODE", "47", "finalidade_doc, pix_qrcode|'20', 'QR'"},
        {356, "CNAB 240", "Cheque Pagamento / Administrativo", "02", ""},
        {356, "CNAB 240", "Recibo (OP à Disposição)", "10", ""}};
    for (const CasoConta& c : casos) {
        const std::string onde = std::to_string(c.banco) + " \"" + c.legenda + "\"";
        SCOPED_TRACE(onde);
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(c.leiaute) +
                 "' WHERE codigo_banco = " + std::to_string(c.banco));
        const QStringList mais = QString::fromUtf8(c.mais).split('|');
        const int id = guarda("descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade" +
                                  (mais.size() > 1 ? ", " + mais[0].toStdString() : std::string()),
                              "'" + std::string(c.legenda) + "', '" + c.codigo + "', " + std::to_string(c.banco) +
                                  (mais.size() > 1 ? ", " + mais[1].toStdString() : std::string()));
        const auto esperada = gravadaSemMudar(armazenada(std::to_string(id)), c.leiaute);
        // Opened and left with "Sair": the account shown as the kind's rule leaves it, no question.
        std::map<std::string, std::string> aberta;
        muda(id, [&] {
            aberta = nasEdits();
            if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
                janela->grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/ModalidadeGravada%1-%2.png")
                                                                         .arg(c.banco)
                                                                         .arg(QString::fromLatin1(c.codigo)));
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        EXPECT_EQ(perguntas(), 0);
        int vistas = 0;
        for (const char* coluna : kConta) {
            const auto edit = aberta.find(coluna);
            if (edit == aberta.end()) continue;
            ++vistas;
            EXPECT_TRUE(ComoNaEdit(esperada.at(coluna), edit->second))
                << coluna << " shown \"" << edit->second << "\", " << esperada.at(coluna) << " expected";
        }
        // The PIX kinds hide the account; every other kind shows it.
        EXPECT_EQ(vistas, std::string(c.codigo) == "45" || std::string(c.codigo) == "47" ? 0 : 5);

        // Saved with "Grava", nothing touched: what was shown is stored.
        std::map<std::string, std::string> edits;
        const ModalRun run = muda(id, [&] {
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
        const auto depois = armazenada(std::to_string(id));
        for (const char* coluna : kConta) EXPECT_EQ(depois.at(coluna), esperada.at(coluna)) << coluna;
        for (const char* coluna : {"tipo_chave", "chave_pix"}) EXPECT_EQ(depois.at(coluna), esperada.at(coluna)) << coluna;
        int comparadas = 0;
        const QStringList diferentes = diferentesDasEdits(depois, edits, comparadas);
        EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join(", ").toStdString();
    }
}

// A stored row with or without an account of its own, of a kind whose rule empties the account (a PIX kind at the
// show) or not, changed by the clerk's pick to a kind that keeps the account, clears part of it or all of it (a PIX
// kind), clears an HSBC payee bank, or empties the payee's person type.
struct CasoTroca {
    PaginaDeTipos pagina;
    const char* legenda;  // the stored kind, as the page's list holds it
    const char* codigo;
    const char* mais;     // the columns the stored row holds besides, as "cols|values" for the insert
    const char* escolhida;
    bool contaVista = true;  // the sheet of the kind picked shows the payee account
    const char* bancoDoFornecedor = nullptr;  // the bank the supplier's register gives for the case, when not its own
};

constexpr PaginaDeTipos bradesco{237, "CNAB 240", "DBCBFormaLancamentoBradesco"};
constexpr PaginaDeTipos itau{341, "CNAB 240", "dbFormaLancamentoItau"};
constexpr PaginaDeTipos sofisa{637, "CNAB 240", "cmbSofisaModalidade"};
constexpr PaginaDeTipos santander{33, "CNAB 240", "dbFormaLancamentoSantander"};
constexpr PaginaDeTipos banrisul{41, "CNAB 240", "cmbBanrisulModalidade"};
constexpr PaginaDeTipos real{356, "CNAB 240", "dbFormaLancamentoReal"};
constexpr PaginaDeTipos hsbc{399, "CNAB 240", "DBComboBox2"};
constexpr const char* pixBradesco = "tipo_conta, finalidade_doc|'01', '01'";
constexpr const char* contaPropria = "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,"
                                     " conta_corrente_fornecedor, digito_conta_fornecedor|237, '1111', '1', '999999', '9'";
const CasoTroca kTrocas[] = {
    {bradesco, "Pix Transferência", "45", pixBradesco, "Crédito em Conta Corrente\t"},
    {bradesco, "Pix Transferência", "45", pixBradesco, "DOC/TED\t"},
    {bradesco, "Pix Transferência", "45", pixBradesco, "Cheque Pagamento / Administrativo\t"},
    {bradesco, "Pix QR-CODE", "47", "tipo_conta, finalidade_doc, pix_qrcode|'01', '01', 'QR'",
     "Crédito em Conta Corrente\t"},
    {bradesco, "Crédito em Conta Corrente\t", "01", "", "Cheque Pagamento / Administrativo\t"},
    {itau, "PIX TRANSFERÊNCIA", "45", "finalidade_doc|'20'", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
    {itau, "PIX QR-CODE", "47", "finalidade_doc, pix_qrcode|'20', 'QR'", "TED - OUTRO TITULAR"},
    {itau, "CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", "", "CHEQUE PAGAMENTO/ADMINISTRATIVO"},
    {sofisa, "PIX Transferência", "45", "", "Crédito em Conta Corrente"},
    {sofisa, "PIX QR-Code", "47", "pix_qrcode|'QR'", "DOC"},
    {santander, "Crédito em Conta Corrente", "01", "", "Ordem de Pagamento/Recibo"},
    {sofisa, "Crédito em Conta Corrente", "01", contaPropria, "PIX Transferência", false},
    {sofisa, "Crédito em Conta Corrente", "01", contaPropria, "PIX QR-Code", false},
    {banrisul, "Crédito em Conta Corrente", "01", contaPropria, "Transferências via PIX"},
    {real, "Crédito em Conta Corrente", "01", "", "Pagamento com Autenticação"},
    {real, "Crédito em Conta Corrente", "01", "", "Tributo - DARF Normal", false},
    {hsbc, "Crédito Conta Corrente", "01", "", "Liquidação de Títulos em Carteira em outros Bancos", true, "399"}};

// One case a change, each in its own process: the whole table in one would run long on a loaded machine.
class Troca : public Gravada, public ::testing::WithParamInterface<CasoTroca> {};

TEST_P(Troca, AStoredRowChangedToAnotherKindShowsTheAccountItStoresAndShowsOnReopening) {
    const CasoTroca& c = GetParam();
    const auto& fornecedor = doFornecedor(kTitulo);
    // The payee account, and the payee's person type where a group shows it.
    std::vector<std::string> colunas(std::begin(kConta), std::end(kConta));
    colunas.push_back("tipo_pessoa_favorecido");
    const auto bancoDoFornecedor = [this](const std::string& banco) {
        hostExec("UPDATE kavri_mat.fornecedor SET codigo_banco = " + banco + " WHERE codigo_fornecedor ="
                 " (SELECT codigo_fornecedor FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = " +
                 std::to_string(kTitulo) + ")");
    };
    const std::string onde = std::string(c.pagina.lista) + " \"" + c.legenda + "\" -> \"" + c.escolhida + "\"";
    SCOPED_TRACE(onde);
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = '" + std::string(c.pagina.leiaute) +
             "' WHERE codigo_banco = " + std::to_string(c.pagina.banco));
    const QStringList mais = QString::fromUtf8(c.mais).split('|');
    const int id = guarda("descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade" +
                              (mais.size() > 1 ? ", " + mais[0].toStdString() : std::string()),
                          "'" + std::string(c.legenda) + "', '" + c.codigo + "', " +
                              std::to_string(c.pagina.banco) +
                              (mais.size() > 1 ? ", " + mais[1].toStdString() : std::string()));
    // The row pays to its own account, or to the supplier's where it holds none, as every row without one; the
    // kind picked keeps it or clears what its pick clears.
    const auto guardada = armazenada(std::to_string(id));
    std::map<std::string, std::string> doRegistro;
    for (const std::string& coluna : colunas)
        doRegistro[coluna] = guardada.at(coluna) != "<null>" ? guardada.at(coluna) : fornecedor.at(coluna);
    if (c.bancoDoFornecedor) {
        bancoDoFornecedor(c.bancoDoFornecedor);
        if (guardada.at("codigo_banco_fornecedor") == "<null>") doRegistro["codigo_banco_fornecedor"] = c.bancoDoFornecedor;
    }
    std::string codigo;
    std::map<std::string, std::string> conta;
    // Changed by the clerk and saved: the payee edits and person-type groups read after the pick.
    std::map<std::string, std::string> escolhida, reaberta, intocada;
    const auto contaNasEdits = [this, &colunas] {
        std::map<std::string, std::string> r;
        auto edits = nasEdits();
        for (ui::DBRadioGroup* g : janela->findChildren<ui::DBRadioGroup*>())
            if (g->isVisible() && g->DataLink()->DataField() == QLatin1String("TIPO_PESSOA_FAVORECIDO")) {
                const QStringList valores = g->Values.isEmpty() ? g->Items() : g->Values;
                edits.emplace("tipo_pessoa_favorecido", valores.value(g->ItemIndex()).toStdString());
            }
        for (const std::string& coluna : colunas)
            if (const auto e = edits.find(coluna); e != edits.end()) r[coluna] = e->second;
        return r;
    };
    ModalRun run = muda(id, [&] {
        escolhe(c.pagina.lista, QString::fromUtf8(c.escolhida));
        codigo = texto("MODALIDADE_PAGAMENTO");
        escolhida = contaNasEdits();
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            janela->grab().save(QString::fromLocal8Bit(pasta) +
                                QStringLiteral("/pix-troca-%1-%2-%3.png")
                                    .arg(c.pagina.banco)
                                    .arg(QString::fromLatin1(c.codigo), QString::fromStdString(codigo)));
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    conta = ContaDepoisDaEscolha(c.pagina, codigo, doRegistro, doRegistro.at("codigo_banco_fornecedor"),
                                 doHost(kTitulo, doRegistro.at("codigo_banco_fornecedor")));
    // A credit kind shows the whole account; a kind that clears a part still shows the payee bank; a PIX or tax
    // sheet shows none of it.
    const auto vistas = std::count_if(std::begin(kConta), std::end(kConta),
                                      [&escolhida](const char* coluna) { return escolhida.count(coluna) > 0; });
    if (c.contaVista) EXPECT_GE(vistas, 1);
    else EXPECT_EQ(vistas, 0);
    for (const auto& [coluna, texto] : escolhida)
        EXPECT_TRUE(ComoNaEdit(conta.at(coluna), texto))
            << "after the pick " << coluna << " shown \"" << texto << "\", " << conta.at(coluna) << " expected";
    const auto gravada = armazenada(std::to_string(id));
    for (const auto& [coluna, valor] : conta) EXPECT_EQ(gravada.at(coluna), valor) << "saved " << coluna;

    // Reopened: the same edits show the same; "Sair" asks nothing.
    muda(id, [&] {
        reaberta = contaNasEdits();
        QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(perguntas(), 0);
    EXPECT_EQ(reaberta, escolhida);

    // Reopened and saved untouched: stored as before.
    run = muda(id, [&] {
        intocada = contaNasEdits();
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(intocada, escolhida);
    const auto deNovo = armazenada(std::to_string(id));
    for (const std::string& coluna : colunas)
        EXPECT_EQ(deNovo.at(coluna), gravada.at(coluna)) << "saved again " << coluna;
    if (c.bancoDoFornecedor) bancoDoFornecedor(fornecedor.at("codigo_banco_fornecedor"));
}

INSTANTIATE_TEST_SUITE_P(Casos, Troca, ::testing::ValuesIn(kTrocas),
                         [](const ::testing::TestParamInfo<CasoTroca>& info) {
                             return "Banco" + std::to_string(info.param.pagina.banco) + "_" + info.param.codigo +
                                    "_" + std::to_string(info.index);
                         });

// A newer page's slip row stored with a payee bank and no bar-code type of its own.
struct CasoTipo {
    int banco;
    const char* codigo;
};

TEST_F(Gravada, AStoredSlipRowWithoutABarCodeTypeShowsAndStoresItsPayeeBanksDefault) {
    const std::string padrao = tipoPadraoDe("341");
    ASSERT_NE(padrao, "<null>");
    const std::string outro = hostValue("SELECT min(id_tipo_codbar) FROM kavri_fin.tipo_codbar WHERE id_tipo_codbar <> " + padrao);
    const CasoTipo casos[] = {{637, "30"}, {41, "30"}, {756, "30"}};
    for (const CasoTipo& c : casos) {
        // A type of its own is kept; none takes the payee bank's.
        for (const std::string& tipo : {std::string("<null>"), outro}) {
            SCOPED_TRACE(std::to_string(c.banco) + " stored type " + tipo);
            const int id = guarda("descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade,"
                                  " codigo_banco_fornecedor, id_tipo_codbar",
                                  "'Liquidação', '" + std::string(c.codigo) + "', " + std::to_string(c.banco) + ", 341, " +
                                      (tipo == "<null>" ? "NULL" : tipo));
            const std::string esperado = tipo == "<null>" ? padrao : tipo;
            QString mostrado;
            muda(id, [&] {
                ui::DBEdit* edit = editDe("ID_TIPO_CODBAR");
                ASSERT_TRUE(edit) << "no bar-code type shown";
                mostrado = edit->text();
                QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
            });
            EXPECT_EQ(mostrado.toStdString(), esperado);
            EXPECT_EQ(perguntas(), 0);
            const ModalRun run = muda(id, [&] { QTest::mouseClick(janela->B_Grava, Qt::LeftButton); });
            ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
            EXPECT_EQ(gravado(id, "id_tipo_codbar"), esperado);
        }
    }
}

// A tax kind whose exercise caption asks for a format, and the exercise typed as it asks.
struct CasoExercicio {
    int banco;
    const char* lista;
    const char* tipo;
    const char* edit;
    const char* rotulo;
    const char* formato;
    const char* exercicio;
};

TEST_F(Gravada, TheExerciseTypedAsItsCaptionAsksIsStoredAndALongerOneRefusedInPortuguese) {
    QStringList erros;
    ui::setErrorHandler([&](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    const CasoExercicio casos[] = {
        {1, "dbFormaLancamento", "Tributo - DARF Normal", "dbeExercicioBB", "lblExercicioBB", "DDMMAAAA", "31122026"},
        {756, "DBLkC_ModalidadeSicoob", "Tributo - DARF Normal", "DBEditExercicioSicoob", "LblExercicioSicoob",
         "DDMMAAAA", "31122026"},
        {33, "dbFormaLancamentoSantander", "Tributo - GPS (Guia da Previdência Social)", "dbeExercicioSantander",
         "lblExercicioSantander", "MMAAAA", "122026"},
        {1, "dbFormaLancamento", "Tributo - GPS (Guia da Previdência Social)", "dbeExercicioBB", "lblExercicioBB",
         "MMAAAA", "2026"}};
    for (const CasoExercicio& c : casos) {
        SCOPED_TRACE(std::string(c.lista) + " " + c.exercicio);
        hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = " + std::to_string(c.banco));
        const int id = guardaDda(c.banco);
        QString legenda;
        const ModalRun run = muda(id, [&] {
            escolhe(c.lista, QString::fromUtf8(c.tipo));
            legenda = janela->findChild<QLabel*>(QString::fromLatin1(c.rotulo))->text();
            digita(c.edit, QString::fromLatin1(c.exercicio));
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        EXPECT_TRUE(legenda.contains(QString::fromLatin1(c.formato))) << legenda.toStdString();
        ASSERT_FALSE(run.leftOpen) << erros.join('|').toStdString() << dialogs_.messageTexts().join('|').toStdString();
        EXPECT_EQ(gravado(id, "exercicio"), c.exercicio);
        EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    }

    // Nine digits, typed and left in the edit as "Grava" is clicked: refused before the server sees them.
    const int id = guardaDda(1);
    const std::string antes = gravado(id, "exercicio");
    bool focado = false;
    const ModalRun run = muda(id, [&] {
        escolhe("dbFormaLancamento", QStringLiteral("Tributo - DARF Normal"));
        auto* edit = janela->findChild<QLineEdit*>(QStringLiteral("dbeExercicioBB"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("311220261"));
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        focado = edit->hasFocus();
    });
    EXPECT_TRUE(run.leftOpen);
    EXPECT_TRUE(dialogs_.messageTexts().contains(
        QStringLiteral("Atenção! O Exercício informado tem mais de 8 dígitos. Verifique!")))
        << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_TRUE(focado);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    EXPECT_EQ(gravado(id, "exercicio"), antes);
    ui::setErrorHandler({});
}

}  // namespace
}  // namespace kavri::test

// A mistaken pick taken back: on every bank page, a stored row paid into its
// own account (237 / 1111-1 / 999999-9, a company) of each kind of the page
// that pays into an account is taken by the clerk to every other kind of its
// list and back to its own before "Grava"; it stores what one pick of its
// own kind stores on a twin row, and shows its own account again when opened
// once more. What the clerk types over the payee account between two picks
// is shown and stored: no later pick gives back over it what the one before
// wrote. The blank item of the HSBC list is no kind and changes nothing; a
// Banrisul row taken to PIX and back keeps its clearing house and saves.
#include <algorithm>
#include <iostream>

#include "IdaVoltaFixture.h"

namespace kavri::test {
namespace {

// A kind that pays into the payee's account as its page's list has it, and the payee bank its pick writes over the
// row's own (empty where the pick keeps it).
struct TipoComConta {
    const char* codigo;
    const char* legenda;
    const char* bancoDaEscolha;
};

// The page's kinds that pay into an account, and how many kinds its list offers.
struct ContasDaPagina {
    int tamanho;
    std::vector<TipoComConta> tipos;
};

ContasDaPagina ContasDa(const PaginaDeTipos& p) {
    const bool cnab240 = std::string(p.leiaute) == "CNAB 240";
    switch (p.banco) {
        case 1:
            return {16, {{"01", "Crédito em Conta Corrente", "1"}, {"03", "DOC/TED - Documento de Crédito", ""},
                         {"04", "Cartão Salário", ""}, {"05", "Crédito em Conta Poupança", ""}}};
        case 33:
            return {18, {{"01", "Crédito em Conta Corrente", "33"},
                         {"03", "Transferências para outros bancos (DOC, TED CIP e TED STR)", ""},
                         {"05", "Crédito em Conta Poupança", ""}}};
        case 41:
            return {14, {{"01", "Crédito em Conta Corrente", ""}, {"03", "DOC", ""}, {"05", "Crédito em Conta Poupança", ""},
                         {"41", "TED - Outra Titularidade", ""}, {"43", "TED - Mesma Titularidade", ""}}};
        case 237:
            if (!cnab240)
                return {8, {{"01", "Crédito Conta Corrente", ""}, {"03", "DOC - Documento Ordem de Crédito", ""},
                            {"05", "Crédito Conta Corrente Real Time", ""}, {"07", "TED CIP", ""}, {"08", "TED STR", ""}}};
            return {33, {{"01", "Crédito em Conta Corrente", ""}, {"03", "DOC/TED", ""}, {"04", "Cartão Salário", ""},
                         {"05", "Crédito em Conta Poupança", ""}, {"41", "TED - Outra Titularidade", ""},
                         {"43", "TED - Mesma Titularidade", ""},
                         {"44", "TED para Transferência de Conta Investimento", ""}}};
        case 341:
            return {23, {{"01", "CRÉDITO EM CONTA CORRENTE NO ITAÚ", ""}, {"03", "DOC \"C\"", ""},
                         {"05", "CRÉDITO EM CONTA POUPANÇA NO ITAÚ", ""},
                         {"06", "CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", ""}, {"07", "DOC \"D\"", ""},
                         {"41", "TED - OUTRO TITULAR", ""}, {"43", "TED - MESMO TITULAR", ""},
                         {"60", "CARTÃO SALÁRIO", ""}}};
        case 356:
            return {19, {{"01", "Crédito em Conta Corrente", "356"}, {"03", "DOC / TED", ""},
                         {"41", "TED - Outra Titularidade", ""}, {"43", "TED - Mesma Titularidade", ""}}};
        case 399:
            return {8, {{"01", "Crédito Conta Corrente", ""}, {"03", "DOC - Documento de Crédito", ""},
                        {"05", "Crédito em Conta Poupança", ""}}};
        case 409:
            return {9, {{"01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", ""},
                        {"02", "Crédito em Conta Corrente do Unibanco", "409"}}};
        case 422: return {6, {{"CC", "Crédito em Conta Corrente", ""}, {"DOC", "DOC", ""}, {"TED", "TED", ""}}};
        case 637:
            return {16, {{"01", "Crédito em Conta Corrente", ""}, {"03", "DOC", ""}, {"04", "Cartão Salário", ""},
                         {"05", "Crédito em Conta Poupança", ""}, {"41", "TED - Outra Titularidade", ""},
                         {"43", "TED - Mesma Titularidade", ""},
                         {"44", "TED para Transferência de Conta Investimento", ""},
                         {"70", "Crédito em Conta Salário", ""}}};
        case 745:
            return {5, {{"071", "DOC COMPE", ""},
                        {"072", "Transf. de fundos de uma conta Citibank para outra conta Citibank", ""},
                        {"083", "TED (novo)", ""}}};
        case 756:
            return {11, {{"01", "Crédito em Conta Corrente", ""}, {"03", "DOC", ""}, {"05", "Crédito em Conta Poupança", ""},
                         {"41", "TED - Outra Titularidade", ""}, {"43", "TED - Mesma Titularidade", ""}}};
        default: return {};
    }
}

// The account the clerk gave the stored rows.
const std::map<std::string, std::string> kContaPropria{
    {"codigo_banco_fornecedor", "237"}, {"codigo_agencia_fornecedor", "1111"}, {"digito_agencia_fornecedor", "1"},
    {"conta_corrente_fornecedor", "999999"}, {"digito_conta_fornecedor", "9"}};

// The own account after one pick of the kind: the payee bank its pick writes, the rest as the clerk gave it.
std::map<std::string, std::string> ContaDepoisDe(const TipoComConta& t) {
    std::map<std::string, std::string> r = kContaPropria;
    if (*t.bancoDaEscolha) r["codigo_banco_fornecedor"] = t.bancoDaEscolha;
    return r;
}

// A case: one kind of the page with its own account, taken through the other kinds at the places `parte`,
// `parte + partes`, ... of the list, so that no case runs long.
struct CasoDeVolta {
    PaginaDeTipos pagina;
    TipoComConta tipo;
    int tamanho;
    int parte;
    int partes;
};

void PrintTo(const CasoDeVolta& c, std::ostream* os) {
    *os << c.pagina.lista << " \"" << c.tipo.legenda << "\" " << c.parte + 1 << "/" << c.partes;
}

// The round trips a case takes at most.
constexpr int kViagensPorCaso = 12;

// The caption as the list has it (some end in a tab); empty when the list has none such.
QString NaLista(const QStringList& legendas, const QString& legenda) {
    for (const QString& l : legendas)
        if (l.trimmed() == legenda.trimmed()) return l;
    return {};
}

class IdaEVolta : public IdaVolta {
protected:
    static inline const std::string kNaoMostrada = "(not shown)";

    QComboBox* lista(const PaginaDeTipos& p) { return janela->findChild<QComboBox*>(QString::fromLatin1(p.lista)); }

    // A row stored by the host, of the page's paying bank and the kind given; its key.
    std::string guarda(const PaginaDeTipos& p, const char* codigo, const QString& legenda, const std::string& colunas,
                       const std::string& valores) {
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade" +
                 (colunas.empty() ? "" : ", " + colunas) + ") VALUES (nextval('kavri_fin.sq_titulo_pagar_modalidade'), " +
                 std::to_string(kTitulo) + ", 100, '" + legenda.toStdString() + "', '" + codigo + "', " +
                 std::to_string(p.banco) + (valores.empty() ? "" : ", " + valores) + ")");
        return hostValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    }
    // A row with the clerk's own account, of a company.
    std::string guardaComConta(const PaginaDeTipos& p, const char* codigo, const QString& legenda,
                               const std::string& colunas = {}, const std::string& valores = {}) {
        return guarda(p, codigo, legenda,
                      "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,"
                      " conta_corrente_fornecedor, digito_conta_fornecedor, tipo_pessoa_favorecido, codigo_indice" +
                          (colunas.empty() ? "" : ", " + colunas),
                      "237, '1111', '1', '999999', '9', 'J', 1" + (valores.empty() ? "" : ", " + valores));
    }

    // The stored row opened with "Modifica", the captions picked in turn from the page's list, `antes` run, then
    // "Grava"; whether the window closed on it.
    bool escolheEGrava(const PaginaDeTipos& p, const std::string& id, const QStringList& legendas,
                       const std::function<void()>& antes = {}) {
        abre(kTitulo);
        dialogs_.clear();
        const ModalRun run = altera(std::stoi(id), [&] {
            for (const QString& legenda : legendas) escolheNaLista(lista(p), legenda);
            if (antes) antes();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        return !run.leftOpen;
    }

    // The stored row opened again: the account its visible edits show, by column ("(not shown)" for one no visible
    // edit shows); left with "Sair", a question answered No.
    std::map<std::string, std::string> contaAoReabrir(const std::string& id) {
        std::map<std::string, std::string> r;
        abre(kTitulo);
        dialogs_.clear();
        altera(std::stoi(id), [&] {
            const auto edits = nasEdits();
            for (const char* c : kConta) {
                const auto e = edits.find(c);
                r[c] = e == edits.end() ? kNaoMostrada : e->second;
            }
            dialogs_.answer(ui::Answer::No);
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        return r;
    }

    // The columns, but the row's key, where the stored row differs from the answer.
    static QStringList diferencas(const std::map<std::string, std::string>& gravada,
                                  const std::map<std::string, std::string>& resposta) {
        QStringList r;
        for (const auto& [coluna, valor] : resposta) {
            if (coluna == "id_titulo_pagar_modalidade") continue;
            const auto g = gravada.find(coluna);
            const std::string guardado = g == gravada.end() ? "(no column)" : g->second;
            if (guardado != valor) r << QString::fromStdString(coluna + ": " + valor + " expected, stored " + guardado);
        }
        return r;
    }
    // The account columns whose edit does not show the value given, or is shown where none is expected (a kind's
    // sheet may show the payee bank alone).
    static QStringList naoMostradas(const std::map<std::string, std::string>& mostrada,
                                    const std::map<std::string, std::string>& conta) {
        QStringList r;
        for (const auto& [coluna, valor] : conta) {
            const std::string& texto = mostrada.at(coluna);
            const bool igual = valor == kNaoMostrada || texto == kNaoMostrada ? valor == texto : ComoNaEdit(valor, texto);
            if (!igual) r << QString::fromStdString(coluna + ": " + valor + " expected, shown \"" + texto + "\"");
        }
        return r;
    }
};

class IdaEVoltaNaPagina : public IdaEVolta, public ::testing::WithParamInterface<CasoDeVolta> {};

TEST_P(IdaEVoltaNaPagina, AStoredOwnAccountRowTakenToAnotherKindAndBackStoresWhatOnePickOfItsKindStores) {
    const CasoDeVolta& c = GetParam();
    const PaginaDeTipos& p = c.pagina;
    const QStringList legendas = legendasDa(p);
    ASSERT_EQ(int(legendas.size()), c.tamanho) << p.lista;
    const QString propria = NaLista(legendas, QString::fromUtf8(c.tipo.legenda));
    ASSERT_FALSE(propria.isEmpty()) << p.lista << " has no \"" << c.tipo.legenda << "\"";
    const std::string onde = std::string(p.lista) + " \"" + c.tipo.legenda + "\"";
    const auto conta = ContaDepoisDe(c.tipo);

    // The answer: a twin row of the same kind and account, its own kind picked once.
    const std::string gemea = guardaComConta(p, c.tipo.codigo, propria);
    ASSERT_TRUE(escolheEGrava(p, gemea, {propria})) << onde << " not saved: "
                                                     << dialogs_.messageTexts().join('|').toStdString();
    const auto umaEscolha = armazenada(gemea);
    for (const auto& [coluna, valor] : conta)
        EXPECT_EQ(umaEscolha.at(coluna), valor) << onde << " picked once: " << coluna;
    // What the reopened twin's sheet shows of the account: the columns its edits show, each as the account reads.
    const auto gemeaNaTela = contaAoReabrir(gemea);
    std::map<std::string, std::string> naTela = gemeaNaTela;
    for (auto& [coluna, texto] : naTela)
        if (texto != kNaoMostrada) texto = conta.at(coluna);
    const QStringList gemeaMostrada = naoMostradas(gemeaNaTela, naTela);
    EXPECT_TRUE(gemeaMostrada.isEmpty()) << onde << " picked once, reopened: " << gemeaMostrada.join(", ").toStdString();
    EXPECT_NE(naTela.at("codigo_banco_fornecedor"), kNaoMostrada) << onde << ": the sheet shows no payee bank";

    int viagens = 0, diferentes = 0, semContaPropria = 0, recusadas = 0;
    for (qsizetype i = c.parte; i < legendas.size(); i += c.partes) {
        if (legendas[i] == propria) continue;
        ++viagens;
        const std::string trecho = onde + " -> \"" + legendas[i].trimmed().toStdString() + "\" -> back";
        SCOPED_TRACE(trecho);
        const std::string id = guardaComConta(p, c.tipo.codigo, propria);
        if (!escolheEGrava(p, id, {legendas[i], propria})) {
            ++recusadas;
            ADD_FAILURE() << trecho << ": not saved: " << dialogs_.messageTexts().join('|').toStdString();
        } else {
            const QStringList fora = diferencas(armazenada(id), umaEscolha);
            if (!fora.isEmpty()) ++diferentes;
            EXPECT_TRUE(fora.isEmpty()) << trecho << ": " << fora.join(", ").toStdString();
            const QStringList semConta = naoMostradas(contaAoReabrir(id), naTela);
            if (!semConta.isEmpty()) ++semContaPropria;
            EXPECT_TRUE(semConta.isEmpty()) << trecho << ", reopened: " << semConta.join(", ").toStdString();
        }
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + id);
    }
    EXPECT_GT(viagens, 0);
    std::cout << "there and back: " << onde << ": " << viagens << " trips, " << recusadas << " not saved, " << diferentes
              << " stored otherwise than one pick, " << semContaPropria << " reopened without its own account\n";
}

std::vector<CasoDeVolta> CasosDeVolta() {
    std::vector<CasoDeVolta> r;
    for (const PaginaDeTipos& p : kPaginas) {
        const ContasDaPagina contas = ContasDa(p);
        const int partes = (contas.tamanho - 1 + kViagensPorCaso - 1) / kViagensPorCaso;
        for (const TipoComConta& t : contas.tipos)
            for (int parte = 0; parte < partes; ++parte) r.push_back({p, t, contas.tamanho, parte, partes});
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Paginas, IdaEVoltaNaPagina, ::testing::ValuesIn(CasosDeVolta()),
                         [](const ::testing::TestParamInfo<CasoDeVolta>& c) {
                             return NomeDaPagina(c.param.pagina) + "_" + c.param.tipo.codigo + "_" +
                                    std::to_string(c.param.parte + 1) + "de" + std::to_string(c.param.partes);
                         });

// The HSBC list's blank last item: a stored kind-31 row without a payee account of its own, of a supplier whose
// bank is 399 (which the show of a slip of other banks clears), saved after the clerk picks the blank item, stores
// what it stores saved untouched, and the list shows its kind.
TEST_F(IdaEVolta, TheBlankItemOfTheHsbcListPicksNoKindAndChangesNothing) {
    const PaginaDeTipos hsbc{399, "CNAB 240", "DBComboBox2"};
    hostExec("UPDATE kavri_mat.fornecedor SET codigo_banco = 399 WHERE codigo_fornecedor = 201");
    const QString outrosBancos = NaLista(legendasDa(hsbc), QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos"));
    ASSERT_FALSE(outrosBancos.isEmpty());
    // The twin: the clerk leaves the paying bank's field for the list as he does to pick, and closes it unpicked.
    const std::string intocada = guarda(hsbc, "31", outrosBancos, {}, {});
    ASSERT_TRUE(escolheEGrava(hsbc, intocada, {}, [&] {
        QComboBox* l = lista(hsbc);
        abreALista(l);
        QAbstractItemView* itens = l->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(itens->window()));
        QTest::keyClick(itens, Qt::Key_Escape);
        EXPECT_FALSE(itens->window()->isVisible()) << "Escape closes the list";
    })) << dialogs_.messageTexts().join('|').toStdString();
    const std::string id = guarda(hsbc, "31", outrosBancos, {}, {});
    QString bancoAntes, bancoDepois, mostrada, folhaAntes, folhaDepois;
    abre(kTitulo);
    dialogs_.clear();
    const ModalRun run = altera(std::stoi(id), [&] {
        QComboBox* l = lista(hsbc);
        const ui::DBEdit* banco = janela->DBEdit13;
        bancoAntes = banco->text();
        folhaAntes = janela->PageControl3->currentWidget()->objectName();
        const int branco = l->findText(QStringLiteral(" "));
        ASSERT_GE(branco, 0) << "the list has no blank item";
        clicaNoItem(l, branco);
        bancoDepois = banco->text();
        mostrada = l->currentText();
        folhaDepois = janela->PageControl3->currentWidget()->objectName();
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(dialogs_.messageTexts().join('|'), QString());
    EXPECT_EQ(bancoDepois, bancoAntes) << "the slip's payee bank as shown";
    EXPECT_EQ(folhaDepois, folhaAntes);
    EXPECT_EQ(mostrada, outrosBancos) << "the list shows the row's kind";
    const QStringList fora = diferencas(armazenada(id), armazenada(intocada));
    EXPECT_TRUE(fora.isEmpty()) << fora.join(", ").toStdString();
}

// A Banrisul credit row stored with the TED clearing house, taken to "Transferências via PIX" (whose pick chooses
// the PIX clearing house) and back to "Crédito em Conta Corrente": the group shows TED again and "Grava" stores it,
// without the refusal kept for a PIX clearing house on another kind.
TEST_F(IdaEVolta, ABanrisulCreditRowTakenToPixAndBackSavesWithTheClearingHouseItHeld) {
    const PaginaDeTipos banrisul{41, "CNAB 240", "cmbBanrisulModalidade"};
    const QStringList legendas = legendasDa(banrisul);
    const QString credito = NaLista(legendas, QStringLiteral("Crédito em Conta Corrente"));
    const QString pix = NaLista(legendas, QStringLiteral("Transferências via PIX"));
    ASSERT_FALSE(credito.isEmpty());
    ASSERT_FALSE(pix.isEmpty());
    const std::string id = guardaComConta(banrisul, "01", credito, "codigo_compensacao", "'018'");
    QString naPix, naVolta;
    const auto escolhida = [this] {
        const ui::DBRadioGroup* g = janela->rgpBanrisulCamaraCompensacao;
        return g->ItemIndex() < 0 ? QStringLiteral("(none)") : g->Items().at(g->ItemIndex());
    };
    const bool gravou = escolheEGrava(banrisul, id, {pix}, [&] {
        naPix = escolhida();
        escolheNaLista(lista(banrisul), credito);
        naVolta = escolhida();
    });
    EXPECT_TRUE(gravou) << dialogs_.messageTexts().join('|').toStdString();
    for (const QString& texto : dialogs_.messageTexts())
        EXPECT_FALSE(texto.contains(QStringLiteral("Somente é permitido PIX"))) << texto.toStdString();
    EXPECT_EQ(naPix, QStringLiteral("PIX")) << "the PIX kind's clearing house";
    EXPECT_EQ(naVolta, QStringLiteral("TED"));
    EXPECT_EQ(armazenada(id).at("codigo_compensacao"), "018");
}

// What the clerk types over the payee account between two picks, by column.
const std::map<std::string, std::string> kContaDigitada{
    {"codigo_banco_fornecedor", "341"}, {"codigo_agencia_fornecedor", "4444"}, {"digito_agencia_fornecedor", "4"},
    {"conta_corrente_fornecedor", "55555"}, {"digito_conta_fornecedor", "5"}};

// A stored own-account row of the kind `propria` picked to `escrita`, whose pick clears or writes payee columns and
// leaves their edits open; the clerk types the columns `digitadas` of kContaDigitada into them, then picks
// `depois` in turn.
struct CasoDigitado {
    PaginaDeTipos pagina;
    const char* propria;
    const char* escrita;
    std::vector<const char*> digitadas;
    std::vector<const char*> depois;
};

void PrintTo(const CasoDigitado& c, std::ostream* os) {
    *os << c.pagina.lista << " \"" << c.propria << "\" -> \"" << c.escrita << "\", typed";
    for (const char* d : c.digitadas) *os << " " << d;
    for (const char* d : c.depois) *os << " -> \"" << d << "\"";
}

class IdaEVoltaDigitada : public IdaEVolta, public ::testing::WithParamInterface<CasoDigitado> {
protected:
    // The visible edit of the column that takes keys.
    ui::DBEdit* editAberta(const char* coluna) {
        const QString campo = QString::fromLatin1(coluna).toUpper();
        for (ui::DBEdit* e : janela->findChildren<ui::DBEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->DataLink()->DataField() == campo) return e;
        return nullptr;
    }
    // The clerk clicks into the edit, selects what it shows, types over it and leaves it with Tab.
    void digita(const char* coluna) {
        ui::DBEdit* edit = editAberta(coluna);
        ASSERT_TRUE(edit) << "no edit of " << coluna << " takes keys";
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromStdString(kContaDigitada.at(coluna)));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus()) << coluna << ": Tab leaves the edit";
        EXPECT_EQ(edit->text().toStdString(), kContaDigitada.at(coluna)) << coluna << " as typed";
    }
    // The text the visible label of the payee bank's name shows; "(not shown)" when none is.
    std::string nomeDoBancoMostrado() {
        for (ui::DBText* t : janela->findChildren<ui::DBText*>())
            if (t->isVisible() && t->DataLink()->DataField() == QLatin1String("BANCO_CREDITO"))
                return t->text().toStdString();
        return kNaoMostrada;
    }
};

TEST_P(IdaEVoltaDigitada, WhatTheClerkTypedBetweenTwoPicksIsShownAndStored) {
    const CasoDigitado& c = GetParam();
    const PaginaDeTipos& p = c.pagina;
    const QStringList legendas = legendasDa(p);
    const auto legenda = [&](const char* texto) {
        const QString l = NaLista(legendas, QString::fromUtf8(texto));
        EXPECT_FALSE(l.isEmpty()) << p.lista << " has no \"" << texto << "\"";
        return l;
    };
    const QString propria = legenda(c.propria);
    const std::string id = guardaComConta(p, codigoDaLegenda(p, propria).c_str(), propria);

    // The answer: each pick gives back what the one before wrote and the clerk left, so the row is the stored one
    // as its show leaves it, with what the clerk typed, then the last pick's writes as the page's table gives them.
    const auto guardada = armazenada(id);
    Linha linha = gravadaSemMudar(guardada, p.leiaute);
    for (const char* coluna : c.digitadas) linha[coluna] = kContaDigitada.at(coluna);
    std::set<std::string> escritas;
    Simulacao(linha, false, doHost(kTitulo, guardada.at("codigo_banco_fornecedor")), escritas)
        .escolhe(RegrasDe(p.banco, p.leiaute), codigoDaLegenda(p, legenda(c.depois.back())));
    std::map<std::string, std::string> conta;
    for (const char* coluna : kConta) conta[coluna] = linha.at(coluna);
    // The payee bank's exit names the bank the clerk typed.
    const std::string& bancoDigitado = kContaDigitada.at("codigo_banco_fornecedor");
    const bool bancoDigitadoFica = std::any_of(c.digitadas.begin(), c.digitadas.end(), [](const char* d) {
        return std::string_view(d) == "codigo_banco_fornecedor";
    }) && conta.at("codigo_banco_fornecedor") == bancoDigitado;
    const std::string nomeDoBanco = hostValue("SELECT nome FROM kavri_fin.banco WHERE codigo_banco = " + bancoDigitado);

    std::map<std::string, std::string> edits;
    std::string nomeMostrado;
    const bool gravou = escolheEGrava(p, id, {legenda(c.escrita)}, [&] {
        for (const char* coluna : c.digitadas) digita(coluna);
        for (const char* depois : c.depois) escolheNaLista(lista(p), legenda(depois));
        edits = nasEdits();
        nomeMostrado = nomeDoBancoMostrado();
    });
    ASSERT_TRUE(gravou) << dialogs_.messageTexts().join('|').toStdString();

    // What the last kind's sheet shows of the account, the typed columns among it.
    std::map<std::string, std::string> mostrada, naTela = conta;
    for (const char* coluna : kConta) {
        const auto e = edits.find(coluna);
        mostrada[coluna] = e == edits.end() ? kNaoMostrada : e->second;
        if (e == edits.end()) naTela[coluna] = kNaoMostrada;
    }
    for (const char* coluna : c.digitadas)
        EXPECT_NE(mostrada.at(coluna), kNaoMostrada) << coluna << ": the last kind's sheet does not show it";
    const QStringList vistas = naoMostradas(mostrada, naTela);
    EXPECT_TRUE(vistas.isEmpty()) << "after the last pick: " << vistas.join(", ").toStdString();
    if (bancoDigitadoFica) {
        EXPECT_EQ(nomeMostrado, nomeDoBanco) << "the payee bank's name";
    }
    const QStringList guardadas = diferencas(armazenada(id), conta);
    EXPECT_TRUE(guardadas.isEmpty()) << "stored: " << guardadas.join(", ").toStdString();
}

const std::vector<const char*> kContaToda(std::begin(kConta), std::end(kConta));

INSTANTIATE_TEST_SUITE_P(
    Paginas, IdaEVoltaDigitada,
    ::testing::Values(
        // The pick writes the payee bank; the clerk types another account whole and goes back.
        CasoDigitado{{1, "CNAB 240", "dbFormaLancamento"}, "DOC/TED - Documento de Crédito",
                     "Crédito em Conta Corrente", kContaToda, {"DOC/TED - Documento de Crédito"}},
        // The same, the bank alone typed, through another kind and back.
        CasoDigitado{{1, "CNAB 240", "dbFormaLancamento"}, "DOC/TED - Documento de Crédito",
                     "Crédito em Conta Corrente", {"codigo_banco_fornecedor"},
                     {"Crédito em Conta Poupança", "DOC/TED - Documento de Crédito"}},
        // The pick writes the bank and empties the account, whose edits it locks: the bank typed stays, the
        // account the clerk left comes back with the next kind.
        CasoDigitado{{356, "CNAB 240", "dbFormaLancamentoReal"}, "DOC / TED", "Recibo (OP à Disposição)",
                     {"codigo_banco_fornecedor"}, {"TED - Outra Titularidade"}},
        CasoDigitado{{409, "CNAB 240", "dbFormaLancamentoUnb"},
                     "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "Crédito em Conta Corrente do Unibanco",
                     {"codigo_banco_fornecedor"},
                     {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)"}},
        // A later pick writes the bank over the typed one; the next gives the typed one back.
        CasoDigitado{{409, "CNAB 240", "dbFormaLancamentoUnb"},
                     "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "Ordem Pagamento/Cheque Administrativo",
                     {"codigo_banco_fornecedor"},
                     {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial",
                      "Crédito em Conta Corrente de Outros Bancos (DOC / TED)"}},
        // The pick clears agency and account; the way back looks the payee bank up again.
        CasoDigitado{{33, "CNAB 240", "dbFormaLancamentoSantander"},
                     "Transferências para outros bancos (DOC, TED CIP e TED STR)", "Ordem de Pagamento/Recibo",
                     {"codigo_agencia_fornecedor", "digito_agencia_fornecedor", "conta_corrente_fornecedor",
                      "digito_conta_fornecedor"},
                     {"Transferências para outros bancos (DOC, TED CIP e TED STR)"}}),
    [](const ::testing::TestParamInfo<CasoDigitado>& c) {
        return NomeDaPagina(c.param.pagina) + "_" + std::to_string(c.index + 1);
    });

}  // namespace
}  // namespace kavri::test

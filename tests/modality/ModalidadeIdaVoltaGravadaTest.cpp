// A stored row the clerk changes: on every bank page, a case each half of its
// kinds, a row stored with its own payee account and clearing house and one
// stored as the DDA tick stores it (no account of its own), and on the Banco
// do Brasil and Banco Real pages one marked as an FGTS payment, are each
// changed through the window to every other kind of the page's list, a slip
// code typed where the kind takes one, saved with "Grava", and read back: the
// kind's code and every column the pick writes as the table of the page's
// kinds gives them, the payee account, the payee bank's bar-code type and the
// pieces its layout cuts from the code; the other columns as the window showed
// them before "Grava".
#include <iostream>

#include "IdaVoltaFixture.h"

namespace kavri::test {
namespace {

// The slip sheets' payee-bank and code edits.
constexpr std::pair<const char*, const char*> kBoletos[] = {
    {"dbtCodBancoFornBB", "edtCodBarBB"},
    {"dbtCodBancoFornSantander", "edtCodBarSantander"},
    {"edtBanrisulBancoFornecedorTT", "edtBanrisulCodBarraTT"},
    {"edBanco", "ed_Codigo_Barra"},
    {"dbtCodBancoFornBradesco", "edtCodBarBradesco"},
    {"dbtCodBancoFornItau", "edtCodBarItau"},
    {"dbtCodBancoFornReal", "edtCodBarReal"},
    {"DBEdit13", "edtCodBarHSBC"},
    {"dbtCodBancoFornUnb", "edtCodBarUnb"},
    {"edtSafraBancoFornecedorTT", "edtSafraCodBarraTT"},
    {"edtSofisaBancoFornecedorTT", "edtSofisaCodBarraTT"},
    {"dbtCodBancoFornCtb", "edtCodBarCtb"},
    {"DBEdtCodBancoFornSicoob", "EdtCodBarraSicoob"}};

// How a stored row of the page was written by the host: a credit row with the account and the TED clearing house
// the clerk gave it (a pick that clears the channel shows in what is stored), the DDA tick's slip row of another
// bank, without an account of its own, and on the pages with an FGTS payment a credit row with its own account
// marked as one, with a purpose of its own.
enum class Guardada { ContaPropria, MarcaDda, Fgts };

struct Caso {
    ParteDaPagina parte;
    Guardada guardada;
};

class IdaVoltaGravada : public IdaVolta, public ::testing::WithParamInterface<Caso> {
protected:
    // The row stored as the host writes it; its key.
    std::string guarda(const PaginaDeTipos& p, Guardada g) {
        const std::string banco = std::to_string(p.banco);
        std::string colunas =
            g == Guardada::MarcaDda
                ? "descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, id_importacao_dda"
                : "descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor,"
                  " codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,"
                  " digito_conta_fornecedor, tipo_pessoa_favorecido, codigo_indice, codigo_compensacao";
        std::string valores =
            g == Guardada::MarcaDda
                ? "'PAGAMENTO DDA', '31', " + banco + ", (SELECT min(id_importacao_dda) FROM kavri_fin.importacao_dda)"
                : std::string("'Crédito em Conta Corrente', '") + (p.banco == 422 ? "CC" : "01") + "', " + banco +
                      ", 237, '1111', '1', '999999', '9', 'J', 1, '018'";
        if (g == Guardada::Fgts) {
            colunas += ", pagamento_fgts, finalidade_doc";
            valores += ", 1, '22'";
        }
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, " + colunas + ") VALUES (nextval('kavri_fin.sq_titulo_pagar_modalidade'), " +
                 std::to_string(kTitulo) + ", 100, " + valores + ")");
        return hostValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    }

    // The pieces the layout of the bar-code type cuts from the typed code, by column, as the host's layout places
    // them.
    std::map<std::string, std::string> pecas(const std::string& tipo) {
        const QString texto = QString::fromStdString(
            hostValue("SELECT string_agg(lower(nome_campo) || ':' || posicao || ':' || tamanho, ',' ORDER BY ordem)"
                      "  FROM kavri_fin.v_config_boleto WHERE id_tipo_codbar = " + tipo + " AND tipo = 0"));
        std::map<std::string, std::string> r;
        for (const QString& peca : texto.split(',', Qt::SkipEmptyParts)) {
            const QStringList p3 = peca.split(':');
            r[p3[0].toStdString()] = kCodigoBoleto.mid(p3[1].toInt() - 1, p3[2].toInt()).toStdString();
        }
        return r;
    }
};

TEST_P(IdaVoltaGravada, EachStoredRowChangedToEveryOtherKindOfItsPageIsStoredAsThePickRulesGiveIt) {
    const PaginaDeTipos& p = GetParam().parte.pagina;
    const Guardada g = GetParam().guardada;
    const char* como = g == Guardada::ContaPropria ? "own account" : g == Guardada::MarcaDda ? "DDA tick" : "FGTS";
    const RegrasDaPagina& regras = RegrasDe(p.banco, p.leiaute);
    const int colunasDaTabela = std::stoi(hostValue(
        "SELECT count(*) FROM information_schema.columns WHERE table_schema = 'kavri_fin'"
        " AND table_name = 'titulo_pagar_modalidade'"));
    int linhasMudadas = 0, boletos = 0, colunasDaResposta = 0, diferentesDaResposta = 0, colunasDaJanela = 0,
        diferentesDaJanela = 0, colunasNasEdits = 0, diferentesNasEdits = 0;
    const QStringList legendas = legendasDa(p);
    ASSERT_FALSE(legendas.isEmpty()) << p.lista;
    // The stored kind shows in the list when the list has it; the clerk picks each of the others.
    QString mostrado;
    {
        const std::string id = guarda(p, g);
        abre(kTitulo);
        altera(std::stoi(id), [&] {
            mostrado = janela->findChild<QComboBox*>(QString::fromLatin1(p.lista))->currentText();
            QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
        });
        hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + id);
    }
    int esperadas = 0;
    for (qsizetype i = GetParam().parte.parte; i < legendas.size(); i += 2) {
        const QString& legenda = legendas[i];
        if (legenda == mostrado) continue;
        ++esperadas;
        const std::string onde = std::string(p.lista) + " " + como + " -> \"" + legenda.toStdString() + "\"";
        SCOPED_TRACE(onde);
        const std::string id = guarda(p, g);
        const auto guardada = armazenada(id);
        const auto mostradaAntes = gravadaSemMudar(guardada, p.leiaute);
        abre(kTitulo);
        dialogs_.clear();
        std::map<std::string, std::string> antes, edits;
        bool codigoDigitado = false;
        const ModalRun run = altera(std::stoi(id), [&] {
            escolheNaLista(janela->findChild<QComboBox*>(QString::fromLatin1(p.lista)), legenda);
            // A slip sheet: the clerk goes through the payee bank as it is, then types the code.
            for (const auto& [nomeBanco, nomeCodigo] : kBoletos) {
                auto* codigo = janela->findChild<QLineEdit*>(QString::fromLatin1(nomeCodigo));
                if (!codigo || !codigo->isVisible()) continue;
                auto* bancoFavorecido = janela->findChild<QLineEdit*>(QString::fromLatin1(nomeBanco));
                if (bancoFavorecido->isVisible() && bancoFavorecido->isEnabled()) {
                    QTest::mouseClick(bancoFavorecido, Qt::LeftButton);
                    QTest::keyClick(bancoFavorecido, Qt::Key_Tab);
                }
                QTest::mouseClick(codigo, Qt::LeftButton);
                QTest::keyClicks(codigo, kCodigoBoleto);
                QTest::keyClick(codigo, Qt::Key_Return);
                codigoDigitado = true;
            }
            antes = mostrada();
            edits = nasEdits();
            QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
        });
        ASSERT_FALSE(run.leftOpen) << onde << " not saved: " << dialogs_.messageTexts().join('|').toStdString();
        ++linhasMudadas;
        const auto depois = armazenada(id);
        const std::string codigo = depois.at("modalidade_pagamento");

        // The answer, from what the host stored, the supplier's register and the pick's writes as the page's table
        // gives them: the kind's code, and every column the pick writes.
        const std::string codigoEsperado = codigoDaLegenda(p, legenda);
        EXPECT_FALSE(codigoEsperado.empty()) << onde << ": the caption is no kind of the page";
        // The payee-bank default: the stored row's own bank, else the supplier's.
        const std::string bancoPadrao = guardada.at("codigo_banco_fornecedor") != "<null>"
                                            ? guardada.at("codigo_banco_fornecedor")
                                            : doFornecedor(kTitulo).at("codigo_banco_fornecedor");
        Linha linha = mostradaAntes;
        linha["codigo_banco_fornecedor"] = bancoPadrao;
        std::set<std::string> escritas;
        Simulacao(linha, false, doHost(kTitulo, bancoPadrao), escritas).escolhe(regras, codigoEsperado);
        std::map<std::string, std::string> resposta;
        for (const char* c : kConta) resposta[c] = linha.at(c);
        for (const std::string& c : escritas)
            if (depois.count(c)) resposta[c] = linha.at(c);
        resposta["finalidade_doc"] = linha.at("finalidade_doc");
        // A Bradesco slip of another bank recomputes the digits of a Bradesco account on its save.
        if (codigo == "31" && resposta.at("codigo_banco_fornecedor") == "237")
            for (const char* c : {"digito_agencia_fornecedor", "digito_conta_fornecedor"}) resposta.erase(c);
        resposta["descricao_modalidade"] = legenda.toStdString();
        // A slip kind with its code: the payee bank's default type, every piece its layout cuts from the code.
        resposta["id_tipo_codbar"] = mostradaAntes.at("id_tipo_codbar");
        if (codigoDigitado) {
            ++boletos;
            resposta["id_tipo_codbar"] = tipoPadraoDe(resposta.at("codigo_banco_fornecedor"));
            EXPECT_NE(resposta.at("id_tipo_codbar"), "<null>") << "the payee bank has no default type";
            for (const auto& [coluna, valor] : pecas(resposta.at("id_tipo_codbar"))) resposta[coluna] = valor;
        }
        for (const auto& [coluna, valor] : resposta) {
            ++colunasDaResposta;
            if (depois.at(coluna) == valor) continue;
            ++diferentesDaResposta;
            ADD_FAILURE() << onde << ": " << coluna << " " << valor << " expected, stored " << depois.at(coluna);
        }
        const QStringList vistas = diferentesDasEdits(depois, edits, colunasNasEdits);
        diferentesNasEdits += int(vistas.size());
        EXPECT_TRUE(vistas.isEmpty()) << onde << ": " << vistas.join(", ").toStdString();
        EXPECT_EQ(int(depois.size()), colunasDaTabela);
        // The columns no pick rule writes: as the window held them.
        for (const auto& [coluna, valor] : depois) {
            const auto mostrada = antes.find(coluna);
            if (mostrada == antes.end() || resposta.count(coluna)) continue;
            ++colunasDaJanela;
            if (mostrada->second == valor) continue;
            ++diferentesDaJanela;
            ADD_FAILURE() << onde << ": " << coluna << " shown " << mostrada->second << ", stored " << valor;
        }
    }
    EXPECT_EQ(linhasMudadas, esperadas);
    EXPECT_EQ(diferentesDaResposta, 0);
    EXPECT_EQ(diferentesDaJanela, 0);
    EXPECT_EQ(diferentesNasEdits, 0);
    std::cout << "stored rows: " << p.lista << " " << como << ": " << legendas.size() << " kinds, " << linhasMudadas
              << " stored rows changed, " << boletos << " of them to a slip kind with its code; " << colunasDaResposta
              << " columns compared with the answer, " << diferentesDaResposta << " differ; " << colunasDaJanela
              << " compared with the row the window held, " << diferentesDaJanela << " differ; " << colunasNasEdits
              << " compared with the visible edits, " << diferentesNasEdits << " differ\n";
}

std::vector<Caso> Casos() {
    std::vector<Caso> r;
    for (const ParteDaPagina& p : PartesDasPaginas()) {
        for (Guardada g : {Guardada::ContaPropria, Guardada::MarcaDda}) r.push_back({p, g});
        if (p.pagina.banco == 1 || p.pagina.banco == 356) r.push_back({p, Guardada::Fgts});
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Paginas, IdaVoltaGravada, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& c) {
                             return NomeDaParte(c.param.parte) + (c.param.guardada == Guardada::ContaPropria ? "_ContaPropria"
                                                                  : c.param.guardada == Guardada::MarcaDda   ? "_MarcaDda"
                                                                                                             : "_Fgts");
                         });

}  // namespace
}  // namespace kavri::test

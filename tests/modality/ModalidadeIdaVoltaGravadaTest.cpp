// A stored row the clerk changes reopens the way round: on every bank page a
// row stored with its own payee account and one stored as the DDA tick stores
// it (no account of its own) are each changed through the window to every
// other kind of the page's list, a slip code typed where the kind takes one,
// saved with "Grava", and read back: every column is stored as the window
// showed it before "Grava", and a slip kind holds its bar-code type and the
// pieces its layout cuts from the code.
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

// The payee account a pick of the kind `codigo` on the page leaves, from the one the row showed: the paying bank's
// exit as the clerk leaves the window's first field puts `bancoPadrao` back, then come the kind's row steps of the
// fixed lists, the older HSBC page's default bank, the PIX kinds' clearing; a column cleared or emptied is stored
// null.
std::map<std::string, std::string> ContaDepoisDaEscolha(const PaginaDeTipos& p, const std::string& codigo,
                                                        std::map<std::string, std::string> conta,
                                                        const std::string& bancoPadrao) {
    const auto limpa = [&conta](std::initializer_list<const char*> colunas, const char* valor) {
        for (const char* c : colunas) conta[c] = valor;
    };
    const auto agenciaEConta = {"codigo_agencia_fornecedor", "digito_agencia_fornecedor", "conta_corrente_fornecedor",
                                "digito_conta_fornecedor"};
    const auto soConta = {"conta_corrente_fornecedor", "digito_conta_fornecedor"};
    const bool cnab240 = std::string(p.leiaute) == "CNAB 240";
    std::string& banco = conta["codigo_banco_fornecedor"];
    banco = bancoPadrao;
    if ((codigo == "45" || codigo == "47") && (p.banco == 341 || (p.banco == 237 && cnab240))) {
        banco = "<null>";
        limpa(agenciaEConta, "<null>");
    }
    switch (p.banco) {
        case 1:
            if (codigo == "01") banco = "1";
            if (codigo == "02") limpa(soConta, "<null>");
            if (codigo == "10") {
                banco = "<null>";
                limpa(agenciaEConta, "<null>");
            }
            break;
        case 33:
            if (codigo == "01" && banco != "33") banco = "33";
            if (codigo == "10") limpa(agenciaEConta, "<null>");
            break;
        case 237:
            if (cnab240 && codigo == "02") limpa(agenciaEConta, "<null>");
            break;
        case 341:
            if (codigo == "02" || codigo == "10") limpa(agenciaEConta, "<null>");
            break;
        case 356:
            if (codigo == "01" || codigo == "10") banco = "356";
            if (codigo == "02" || codigo == "10") limpa(soConta, "<null>");
            break;
        case 399:
            if (banco == "<null>" && codigo != "03" && codigo != "31") banco = "399";
            if (codigo == "31" && banco == "399") banco = "<null>";
            break;
        case 409:
            if (codigo == "02" || codigo == "03" || codigo == "04") banco = "409";
            break;
        default: break;
    }
    return conta;
}

// How a stored row of the page was written by the host.
struct Guardada {
    const char* como;
    std::string colunas, valores;
};

class IdaVoltaGravada : public IdaVolta {
protected:
    // The row stored as the host writes it; its key.
    std::string guarda(const Guardada& g) {
        hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, " + g.colunas + ") VALUES (nextval('kavri_fin.sq_titulo_pagar_modalidade'), " +
                 std::to_string(kTitulo) + ", 100, " + g.valores + ")");
        return hostValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    }

    // The layout's columns of the bar-code type, for the bar code.
    QStringList pecas(const std::string& tipo) {
        return QString::fromStdString(
                   hostValue("SELECT string_agg(DISTINCT lower(nome_campo), ',') FROM kavri_fin.v_config_boleto"
                             " WHERE id_tipo_codbar = " + tipo + " AND tipo = 0"))
            .split(',', Qt::SkipEmptyParts);
    }
};

TEST_F(IdaVoltaGravada, EveryStoredRowChangedToEveryOtherKindOfItsPageIsStoredAsTheWindowShowedIt) {
    const int colunasDaTabela = std::stoi(hostValue(
        "SELECT count(*) FROM information_schema.columns WHERE table_schema = 'kavri_fin'"
        " AND table_name = 'titulo_pagar_modalidade'"));
    int paginas = 0, tipos = 0, linhasMudadas = 0, colunasComparadas = 0, colunasDiferentes = 0, boletos = 0,
        colunasDaResposta = 0, diferentesDaResposta = 0, colunasNasEdits = 0, diferentesNasEdits = 0;
    for (const PaginaDeTipos& p : kPaginas) {
        const QStringList legendas = legendasDa(p);
        ASSERT_FALSE(legendas.isEmpty()) << p.lista;
        ++paginas;
        tipos += int(legendas.size());
        const std::string banco = std::to_string(p.banco);
        const bool safra = p.banco == 422;
        // A credit row with the account the clerk gave it, and the DDA tick's slip row of another bank.
        const Guardada guardadas[] = {
            {"own account",
             "descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor,"
             " codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,"
             " tipo_pessoa_favorecido, codigo_indice",
             std::string("'Crédito em Conta Corrente', '") + (safra ? "CC" : "01") + "', " + banco +
                 ", 237, '1111', '1', '999999', '9', 'J', 1"},
            {"DDA tick", "descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, id_importacao_dda",
             "'PAGAMENTO DDA', '31', " + banco + ", (SELECT min(id_importacao_dda) FROM kavri_fin.importacao_dda)"}};
        int mudadasDaPagina = 0, esperadasDaPagina = 0;
        for (const Guardada& g : guardadas) {
            // The stored kind shows in the list when the list has it; the clerk picks each of the others.
            QString mostrado;
            {
                const std::string id = guarda(g);
                abre(kTitulo);
                altera(std::stoi(id), [&] {
                    mostrado = janela->findChild<QComboBox*>(QString::fromLatin1(p.lista))->currentText();
                    QTest::mouseClick(janela->B_Sair, Qt::LeftButton);
                });
                hostExec("DELETE FROM kavri_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + id);
            }
            const bool listado = legendas.contains(mostrado);
            esperadasDaPagina += int(legendas.size()) - (listado ? 1 : 0);
            for (const QString& legenda : legendas) {
                if (listado && legenda == mostrado) continue;
                const std::string onde = std::string(p.lista) + " " + g.como + " -> \"" + legenda.toStdString() + "\"";
                SCOPED_TRACE(onde);
                const std::string id = guarda(g);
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
                ++mudadasDaPagina;
                const auto depois = armazenada(id);
                // The payee account: the row's own or the supplier's, as the show's rules and the pick leave it;
                // a Bradesco slip of another bank recomputes the digits of a Bradesco account on its save.
                std::map<std::string, std::string> conta;
                for (const char* c : kConta) conta[c] = mostradaAntes.at(c);
                // The payee-bank default: the stored row's own bank, else the supplier's.
                const std::string bancoPadrao = guardada.at("codigo_banco_fornecedor") != "<null>"
                                                    ? guardada.at("codigo_banco_fornecedor")
                                                    : doFornecedor(kTitulo).at("codigo_banco_fornecedor");
                conta = ContaDepoisDaEscolha(p, depois.at("modalidade_pagamento"), conta, bancoPadrao);
                const bool digitosRefeitos = depois.at("modalidade_pagamento") == "31" && conta.at("codigo_banco_fornecedor") == "237";
                for (const auto& [coluna, valor] : conta) {
                    if (digitosRefeitos && QString::fromLatin1(coluna.c_str()).startsWith("digito")) continue;
                    ++colunasDaResposta;
                    if (depois.at(coluna) == valor) continue;
                    ++diferentesDaResposta;
                    ADD_FAILURE() << onde << ": " << coluna << " " << valor << " expected, stored " << depois.at(coluna);
                }
                const QStringList vistas = diferentesDasEdits(depois, edits, colunasNasEdits);
                diferentesNasEdits += int(vistas.size());
                EXPECT_TRUE(vistas.isEmpty()) << onde << ": " << vistas.join(", ").toStdString();
                EXPECT_EQ(int(depois.size()), colunasDaTabela);
                for (const auto& [coluna, valor] : depois) {
                    const auto mostrada = antes.find(coluna);
                    if (mostrada == antes.end()) continue;
                    ++colunasComparadas;
                    if (mostrada->second == valor) continue;
                    ++colunasDiferentes;
                    ADD_FAILURE() << onde << ": " << coluna << " shown " << mostrada->second << ", stored " << valor;
                }
                if (!codigoDigitado) continue;
                // A slip kind: the payee bank's type and every piece its layout cuts from the code.
                ++boletos;
                const std::string tipo = depois.at("id_tipo_codbar");
                ASSERT_NE(tipo, "<null>") << onde;
                for (const QString& peca : pecas(tipo))
                    EXPECT_NE(depois.at(peca.toStdString()), "<null>") << onde << ": " << peca.toStdString();
            }
        }
        EXPECT_EQ(mudadasDaPagina, esperadasDaPagina) << p.lista;
        std::cout << "stored rows: " << p.lista << " lists " << legendas.size() << " kinds, " << mudadasDaPagina
                  << " stored rows changed\n";
    }
    EXPECT_EQ(paginas, int(std::size(kPaginas)));
    EXPECT_GT(boletos, 0);
    EXPECT_EQ(colunasDiferentes, 0);
    EXPECT_EQ(diferentesDaResposta, 0);
    EXPECT_EQ(diferentesNasEdits, 0);
    std::cout << "stored rows: " << paginas << " pages, " << tipos << " kinds, " << linhasMudadas
              << " stored rows changed, " << boletos << " of them to a slip kind with its code, " << colunasComparadas
              << " columns compared with the row the window held, " << colunasDiferentes << " differ; "
              << colunasDaResposta << " payee columns compared with the answer, " << diferentesDaResposta
              << " differ; " << colunasNasEdits << " compared with the visible edits, " << diferentesNasEdits
              << " differ\n";
}

}  // namespace
}  // namespace kavri::test

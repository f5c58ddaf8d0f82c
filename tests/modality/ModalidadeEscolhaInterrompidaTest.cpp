// A pick the payee bank's exit stops part-way: on the newer pages a stored
// payee bank the bank registry lacks is refused with a message as the screen
// is laid out for the kind. What the pick wrote before that still goes back
// at the next pick, so a kind picked by mistake and then the row's own again
// stores what the row's own kind stores.
#include "IdaVoltaFixture.h"

namespace kavri::test {
namespace {

const QString kBancoFornecedorNaoLocalizado = QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!");
constexpr int kLinha = 9301;

class EscolhaInterrompida : public IdaVolta {};

// A Safra administrative cheque whose row keeps the TED clearing ("02") and a payee bank (888) the registry lacks:
// the credit kind writes its clearing ("03") before the bank's exit stops it; the cheque picked again gives the "02"
// back, as the cheque alone writes none.
TEST_F(EscolhaInterrompida, WhatAPickWroteBeforeItStoppedGoesBackAtTheNextPick) {
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 422");
    ASSERT_EQ(hostValue("SELECT count(*) FROM kavri_fin.banco WHERE codigo_banco = 888"), "0");
    linha(kLinha, kTitulo,
          "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_compensacao,"
          " codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
          "422, 'CHQ', 'Cheque Administrativo', '02', 888, 1111, 22222, '3'");
    abre(kTitulo);
    std::string noCredito, deVolta;
    QStringList mensagens;
    const ModalRun run = altera(kLinha, [&] {
        auto* lista = qobject_cast<QComboBox*>(c("cmbSafraModalidade"));
        ASSERT_EQ(lista->currentText(), QStringLiteral("Cheque Administrativo"));
        escolheNaLista(lista, QStringLiteral("Crédito em Conta Corrente"));
        noCredito = texto("CODIGO_COMPENSACAO");
        mensagens = dialogs_.messageTexts();
        escolheNaLista(lista, QStringLiteral("Cheque Administrativo"));
        deVolta = texto("CODIGO_COMPENSACAO");
        dialogs_.clear();
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_EQ(mensagens.front(), kBancoFornecedorNaoLocalizado) << "the credit pick stopped at the payee bank";
    EXPECT_EQ(noCredito, "03") << "the credit kind's clearing, written before it stopped";
    EXPECT_EQ(deVolta, "02");
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    const auto guardada = gravada(std::to_string(kLinha));
    EXPECT_EQ(guardada.at("modalidade_pagamento"), "CHQ");
    EXPECT_EQ(guardada.at("codigo_compensacao"), "02");
    EXPECT_EQ(guardada.at("codigo_banco_fornecedor"), "888");
}

}  // namespace
}  // namespace kavri::test

// A stored Banco Real row of a kind without a payee, stored without the
// payee's or the drawer's person type: opened with "Modifica" and saved with
// "Grava" untouched, it stores what it held where no rule of the show gives a
// default (the drawer's person type stays empty, as the payee's its kind
// empties) and what the show's rules give elsewhere: among them the payer,
// the title's local company, which the show writes into a row without one on
// every page.
#include "IdaVoltaFixture.h"

namespace kavri::test {
namespace {

struct TipoSemFavorecido {
    const char* codigo;
    const char* legenda;
};

class RealIntocada : public IdaVolta, public ::testing::WithParamInterface<TipoSemFavorecido> {};

TEST_P(RealIntocada, SavedUntouchedKeepsThePersonTypesItWasStoredWithout) {
    const TipoSemFavorecido& t = GetParam();
    const PaginaDeTipos real{356, "CNAB 240", "dbFormaLancamentoReal"};
    hostExec("UPDATE kavri_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 356");
    hostExec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
             " valor, descricao_modalidade, modalidade_pagamento, codigo_banco_modalidade, tipo_pessoa_favorecido,"
             " tipo_pessoa_sacador) VALUES (nextval('kavri_fin.sq_titulo_pagar_modalidade'), " +
             std::to_string(kTitulo) + ", 100, '" + t.legenda + "', '" + t.codigo + "', 356, NULL, NULL)");
    const std::string id = hostValue("SELECT max(id_titulo_pagar_modalidade) FROM kavri_fin.titulo_pagar_modalidade");
    const auto guardada = armazenada(id);
    auto resposta = gravadaSemMudar(guardada, real.leiaute);
    const QStringList pagador = QString::fromStdString(
        hostValue("SELECT concat_ws(chr(31), e.razao_social, e.tipo_pessoa, e.cgc) FROM kavri_fis.empresa e"
                  " JOIN kavri_fin.titulo_pagar t ON t.codigo_empresa_local = e.codigo_empresa"
                  " WHERE t.sequencial_titulo_pagar = " + std::to_string(kTitulo)))
                                    .split(QChar(31));
    ASSERT_EQ(pagador.size(), 3) << "the title's local company";
    resposta["razao_social_pagador"] = pagador[0].toStdString();
    resposta["tipo_pessoa_pagador"] = pagador[1].toStdString();
    resposta["cnpj_cpf_pagador"] = pagador[2].toStdString();
    abre(kTitulo);
    QString pessoaMostrada;
    const ModalRun run = altera(std::stoi(id), [&] {
        const ui::DBRadioGroup* g = janela->rgTipoPessoaReal;
        pessoaMostrada = g->ItemIndex() < 0 ? QStringLiteral("(none)") : g->Items().at(g->ItemIndex());
        QTest::mouseClick(janela->B_Grava, Qt::LeftButton);
    });
    ASSERT_FALSE(run.leftOpen) << dialogs_.messageTexts().join('|').toStdString();
    const auto gravada = armazenada(id);
    EXPECT_EQ(gravada.at("tipo_pessoa_sacador"), "<null>");
    EXPECT_EQ(gravada.at("tipo_pessoa_favorecido"), "<null>");
    EXPECT_EQ(pessoaMostrada, QStringLiteral("(none)")) << "the payee's person type as shown";
    for (const auto& [coluna, valor] : resposta) EXPECT_EQ(gravada.at(coluna), valor) << coluna;
}

INSTANTIATE_TEST_SUITE_P(Tipos, RealIntocada,
                         ::testing::Values(TipoSemFavorecido{"16", "Tributo - DARF Normal"},
                                           TipoSemFavorecido{"20", "Pagamento com Autenticação"}),
                         [](const ::testing::TestParamInfo<TipoSemFavorecido>& i) {
                             return std::string("Tipo") + i.param.codigo;
                         });

}  // namespace
}  // namespace kavri::test

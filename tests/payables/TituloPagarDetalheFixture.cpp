#include "TituloPagarDetalheFixture.h"

#include "TestDb.h"

namespace kavri::test {

void TituloPagarDetalheFixture::SetUp() {
    HostFixture::SetUp();
    linhas().writeBase();
}

void TituloPagarDetalheFixture::TearDown() {
    lista_.reset();
    HostFixture::TearDown();
}

void TituloPagarDetalheFixture::titulo(const std::string& sets, long long chave) {
    TituloRow r;
    r.chave = chave;
    r.numero = "NF-" + std::to_string(chave);
    r.valor = "1000.00";
    linhas().title(r);
    if (!sets.empty())
        hostExec("UPDATE kavri_fin.titulo_pagar SET " + sets + " WHERE sequencial_titulo_pagar = " +
                 std::to_string(chave));
}

TF_Titulo_Pagar& TituloPagarDetalheFixture::lista() {
    if (!lista_) lista_ = std::make_unique<TF_Titulo_Pagar>();
    return *lista_;
}

TF_Titulo_Pagar_Detalhe& TituloPagarDetalheFixture::janela() {
    TF_Titulo_Pagar& l = lista();
    if (!l.F_Titulo_Pagar_Detalhe) l.F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(&l);
    return *l.F_Titulo_Pagar_Detalhe;
}

void TituloPagarDetalheFixture::abre(long long chave) {
    db::Query& q = lista().Q_TituloPagar;
    q.Close();
    q.ParamByName("EMPRESA").SetAsInteger(std::stoll(hostValue(
        "SELECT codigo_empresa FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + std::to_string(chave))));
    q.ParamByName("CHAVE").SetAsInteger(chave);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(nome).SetAsString("S");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
}

}  // namespace kavri::test

// The Banrisul, Safra, Sofisa and Sicoob pages as their set-up and field
// clearing read them: controls by name and the kind groups' list texts.
#include "ModalidadeTela.h"

namespace kavri::tela {

// True only when the list text is given, the kind is not empty and the kind appears anywhere in
// the list text. The test is a plain substring search over the comma-separated codes: with kind
// "41", "01, 03, 41" gives true. A null list, such as a group a page lacks, gives false, as does
// an empty kind.
bool NaLista(const char* lista, const QString& tipo) {
    return lista && !tipo.isEmpty() && QString::fromLatin1(lista).contains(tipo);
}

// Built once, on the first call, as a function-local static; every later call returns the same
// object by reference. The quoted code lists are the texts that NaLista searches, one per kind
// group.
const PaginaNova& Banrisul() {
    static const PaginaNova p{
        41, "pgcBanrisulTipoDocumentos", "tabBanrisulContaCorrente", "tabBanrisulTT",
        "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo", nullptr, "PnlBanrisulFavorecido",
        "rgpBanrisulCamaraCompensacao", "edtBanrisulBancoFornecedor", "edtBanrisulBancoFornecedorTT",
        "RdGTipoLayoutTributosBanrisul",
        {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
         "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"},
        "LblExercicioBanrisul", "edtExercicioBanrisul", "edtBanrisulCodBarraTT", "LblBancoFornBanrisul",
        "LblTipoCodigoBarraBanrisul",
        "01, 03, 05, 10, 41, 43, 45", "01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", "20, 30, 31", "11",
        "16, 17, 18", nullptr, "03, 41, 43, 10"};
    return p;
}

// Safra's kind lists hold letter codes such as "CC" and "DOC" rather than two-digit numbers. The
// tribute tabs, the layout group and the tribute controls are null or empty here, so a check of
// those lists with NaLista always answers false.
const PaginaNova& Safra() {
    static const PaginaNova p{
        422, "pgcSafraTipoDocumentos", "tabSafraContaCorrente", "tabSafraTitulo", nullptr, nullptr, nullptr,
        "PnlSafraFavorecido", "rgpSafraCamaraCompensacao", "edtSafraBancoFornecedor", "edtSafraBancoFornecedorTT",
        nullptr, {}, nullptr, nullptr, "edtSafraCodBarraTT", "LblBancoFornSafra", "LblTipoCodigoBarraSafra",
        "CC, DOC, TED, CHQ", "CC, DOC, TED, CHQ", nullptr, "CAB, COB", nullptr, nullptr, nullptr, nullptr};
    return p;
}

// Sofisa fills every tab name, the PIX tab included, and has the longest lists, with 45 and 47 in
// a group that the other pages leave null.
const PaginaNova& Sofisa() {
    static const PaginaNova p{
        637, "pgcSofisaTipoDocumentos", "tabSofisaContaCorrente", "tabSofisaTT",
        "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo", "tabSofisaPIX", "pnlSofisaFavorecido",
        "rgpSofisaCamaraCompensacao", "edtSofisaBancoFornecedor", "edtSofisaBancoFornecedorTT",
        "RdGTipoLayoutTributosSofisa",
        {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
         "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"},
        "LblExercicioSofisa", "edtExercicioSofisa", "edtSofisaCodBarraTT", "LblBancoFornSofisa",
        "LblTipoCodigoBarraSofisa",
        "01, 03, 04, 05, 41, 43, 44, 50, 70", "01, 03, 04, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44",
        "30, 31", "11", "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "45, 47", "03, 41, 43, 44"};
    return p;
}

// Sicoob's controls are named the data-bound way, like "DBEdit156" and "cxDBRadioGroup28", not by
// the bank-prefixed pattern. Callers must use these names as they are written here.
const PaginaNova& Sicoob() {
    static const PaginaNova p{
        756, "PgCSicoob", "TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob",
        "TbSTributoSicoob", nullptr, "PnlFavorecidoCPF_CNPJSicoob", "cxDBRadioGroup28", "DBEdit156",
        "DBEdtCodBancoFornSicoob", "RdGTipoLayoutTributosSicoob",
        {"LblNumeroReferenciaSicoob", "DBEdit189", "LblCodigoPagamentoSicoob", "Edt_CodigoPagamentoSicoob",
         "SpBCodigoPagamentoSicoob", "DBText25"},
        "LblExercicioSicoob", "DBEditExercicioSicoob", "EdtCodBarraSicoob", "LblBancoFornSicoob",
        "LblTipoCodigoBarraSicoob",
        "01, 03, 05, 41, 43", "01, 03, 05, 41, 43", "01, 03, 05, 41, 43", "30, 31", "11", "16, 17, 18", nullptr,
        "03, 41, 43"};
    return p;
}

}  // namespace kavri::tela

// The older Bradesco and HSBC pages, laid out by their own lists and at show:
// one table per page, the row steps and the pick's captions skipped at show.
#include "ModalidadeTela.h"

namespace kavri::tela {
namespace {

// Builds two more page tables in the same Pagina shape, with each kind's effects written out
// inline and an empty every-kind rule list. The builders here can also make a control editable,
// clear a column and run a named step, and each effect may carry a Quando tag that limits it to
// the pick or the show. Doc and CreditoHSBC assemble the sheets that several kinds repeat, and
// Padrao399 adds the default-bank pair. Each page keeps its table in a function-local static that
// is built on the first call.
Efeito E(Acao acao, const char* alvo, bool sim = true, Se se = Se::Sempre, Quando quando = Quando::Sempre) {
    return {acao, QString::fromLatin1(alvo), sim, {}, -1, se, quando};
}
Efeito Sozinha(const char* folha) { return E(Acao::Sozinha, folha); }
Efeito Mostra(const char* alvo, bool sim = true) { return E(Acao::Visivel, alvo, sim); }
Efeito Edita(const char* alvo, bool sim = true) { return E(Acao::Editavel, alvo, sim); }
Efeito Ativo(const char* alvo, bool sim = true) { return E(Acao::Habilita, alvo, sim); }
Efeito Texto(const char* alvo, const QString& texto, Quando quando = Quando::Sempre) {
    return {Acao::Legenda, QString::fromLatin1(alvo), true, texto, -1, Se::Sempre, quando};
}
Efeito Grava(const char* coluna, const char* valor, Se se = Se::Sempre) {
    return {Acao::Grava, QString::fromLatin1(coluna), true, QString::fromLatin1(valor), -1, se};
}
// The column to clear goes in the name field, and se limits when it is cleared.
Efeito Limpa(const char* coluna, Se se = Se::Sempre) { return E(Acao::Limpa, coluna, true, se); }
// Names a step to run. se and quando restrict when it runs.
Efeito Passo(const char* passo, Se se = Se::Sempre, Quando quando = Quando::Sempre) {
    return {Acao::Passo, QString::fromLatin1(passo), true, {}, -1, se, quando};
}

std::vector<Efeito> operator+(std::vector<Efeito> a, const std::vector<Efeito>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The DOC/TED sheet of the older Bradesco page: type group enabled and clicked, both purpose groups enabled.
std::vector<Efeito> Doc(const char* legenda, bool valor, bool hora) {
    // Kind 03 passes valor true and hora false: DBEdit1 stays editable and the time edit and its
    // label are hidden. Kind 07 is the reverse, and kind 08 sets both. The caption goes through
    // fromUtf8 because it may hold accented text.
    return {Mostra("PageControl2"),       Sozinha("TabSheet_doc"),
            Texto("TabSheet_doc", QString::fromUtf8(legenda)), Ativo("AdrockRadioGroup2"),
            Passo("AdrockRadioGroup2Click"), Ativo("AdrockRadioGroup3"),
            Ativo("AdrockRadioGroup4"),     Edita("DBEdit1", valor),
            Mostra("AdrockDBDateTimeEdit4", hora), Mostra("lblHoraConsultaSaldoDoc", hora)};
}

// The HSBC credit sheet: caption, account edits, purpose group and the social-security code.
std::vector<Efeito> CreditoHSBC(const char* legenda, bool agencia, bool conta, bool finalidade, bool inss) {
    // agencia controls DBEdit7 and DBEdit9, conta controls DBEdit8 and DBEdit10, and finalidade
    // controls the purpose group's editability.
    std::vector<Efeito> r{Mostra("PageControl3"), Sozinha("TabSheet1"), Texto("TabSheet1", QString::fromUtf8(legenda)),
                          Edita("DBEdit7", agencia),  Edita("DBEdit9", agencia), Edita("DBEdit8", conta),
                          Edita("DBEdit10", conta),   Edita("AdrockDBRadioGroup12", finalidade)};
    // All four social-security controls follow the single inss flag.
    for (const char* c : {"lblInssHSBC", "DBEdit11", "DBText4", "SpeedButton9"}) r.push_back(Mostra(c, inss));
    // Only kind 34 passes inss true, so every other HSBC credit row also clears both INSS columns.
    if (!inss) {
        r.push_back(Limpa("CODIGO_PARAMETRO_PAG_INSS"));
        r.push_back(Limpa("ID_PARAMETRO_PAGAMENTO_INSS"));
    }
    return r;
}
// Default 399: an empty bank column becomes 399, then the edit's exit step runs (picks only).
std::vector<Efeito> Padrao399(const char* saida) {
    // The write happens only under Se::SemBanco, while the step carries Quando::Escolha.
    return {Grava("CODIGO_BANCO_FORNECEDOR", "399", Se::SemBanco), Passo(saida, Se::Sempre, Quando::Escolha)};
}

}  // namespace

const Pagina& BradescoAntigoLista() {
    // Kinds 01 and 05 swap which controls are visible: 01 shows the document-type group and hides
    // the time edit, and 05 does the opposite. Every effect of kind 30 carries Quando::Escolha.
    // Kind 31 runs edBancoExit only under Se::ComBanco.
    static const Pagina p{
        {{{"01"},
          {Mostra("PageControl2"), Sozinha("TabSheet_cc"), Texto("TabSheet_cc", QStringLiteral("Crédito em Conta Corrente")),
           Edita("DBEdit1"), Grava("INSTRUCAO", ""), Mostra("AdrockRadioGroup5"), Mostra("lblTipoDocumento"),
           Mostra("AdrockDBDateTimeEdit1", false), Mostra("lblHoraConsultaSaldoCC", false),
           Grava("TIPO_DOCUMENTO", "05", Se::Incluindo)}},
         {{"02"}, {Mostra("PageControl2"), Sozinha("TabSheet_ChequeOp"), Edita("DBEdit1", false)}},
         {{"03"}, Doc("DOC - Documento de Ordem de Crédito", true, false)},
         {{"05"},
          {Mostra("PageControl2"), Sozinha("TabSheet_cc"),
           Texto("TabSheet_cc", QStringLiteral("Crédito em Conta Corrente Real Time")), Edita("DBEdit1"),
           Mostra("AdrockRadioGroup5", false), Mostra("lblTipoDocumento", false), Mostra("AdrockDBDateTimeEdit1"),
           Mostra("lblHoraConsultaSaldoCC")}},
         {{"07"}, Doc("TED CIP", false, true) + std::vector<Efeito>{Grava("CAMPO_LIVRE", "C", Se::Incluindo)}},
         {{"08"}, Doc("TED STR", true, true)},
         {{"31"}, {Mostra("PageControl2"), Sozinha("TabSheet_terceiro"), Edita("DBEdit1", false),
                   Passo("edBancoExit", Se::ComBanco)}},
         {{"30"},
          {E(Acao::Visivel, "PageControl2", true, Se::Sempre, Quando::Escolha),
           E(Acao::Sozinha, "TabDDA", true, Se::Sempre, Quando::Escolha),
           Texto("TabDDA", QStringLiteral("Rastreamento de Titulos (DDA)"), Quando::Escolha),
           E(Acao::Visivel, "Panel14", true, Se::BancoOutro, Quando::Escolha),
           E(Acao::Visivel, "Panel14", false, Se::NaoBancoOutro, Quando::Escolha)}}},
        {}};
    return p;
}

const Pagina& HSBCLista() {
    // Every boleto kind writes 1 to TIPO_CONTA and FINALIDADE_DOC, runs DBEdit13Exit at show only
    // when a bank is set, and sets the caption at the pick.
    const auto boleto = [](const char* legenda) {
        return std::vector<Efeito>{Mostra("PageControl3"), Sozinha("TabSheet2"),
                                   Grava("TIPO_CONTA", "1"), Grava("FINALIDADE_DOC", "1"),
                                   Passo("DBEdit13Exit", Se::ComBanco, Quando::Mostra),
                                   Texto("TabSheet2", QString::fromUtf8(legenda), Quando::Escolha)};
    };
    // Kind 03 gets no Padrao399 and kind 07 leaves DBEdit3 alone. Kinds 30 and 31 add a
    // Quando::Mostra caption after the pick caption, and for 31 the two strings differ. Kind 30
    // writes 399 to an empty bank column and runs DBEdit13Exit at the pick. Kind 31 clears the
    // bank column under Se::Banco399.
    static const Pagina p{
        {{{"01"}, CreditoHSBC("Crédito em Conta Corrente", true, true, true, false) + Padrao399("DBEdit6Exit") +
                      std::vector<Efeito>{Grava("TIPO_CONTA", "1", Se::Incluindo), Edita("DBEdit3")}},
         {{"02"}, CreditoHSBC("Crédito Administrativo", true, false, true, false) + Padrao399("DBEdit6Exit") +
                      std::vector<Efeito>{Edita("DBEdit3")}},
         {{"03"}, CreditoHSBC("DOC - Documento de Ordem de Crédito", true, true, true, false) +
                      std::vector<Efeito>{Edita("DBEdit3")}},
         {{"05"}, CreditoHSBC("Crédito em Conta Poupança", false, true, true, false) + Padrao399("DBEdit6Exit") +
                      std::vector<Efeito>{Grava("TIPO_CONTA", "2"), Edita("DBEdit3")}},
         {{"07"}, CreditoHSBC("Emissão de Cheque Salário", false, false, true, false) + Padrao399("DBEdit6Exit")},
         {{"34"}, CreditoHSBC("Arrecadação de Tributos Federeais", false, false, false, true) + Padrao399("DBEdit6Exit") +
                      std::vector<Efeito>{Grava("FINALIDADE_DOC", "95")}},
         {{"30"}, boleto("Liquidação de Títulos em Carteira de Cobrança no HSBC") +
                      std::vector<Efeito>{Texto("TabSheet2", QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC"),
                                                Quando::Mostra),
                                          Grava("CODIGO_BANCO_FORNECEDOR", "399", Se::SemBanco),
                                          Passo("DBEdit13Exit", Se::Sempre, Quando::Escolha)}},
         {{"31"}, boleto("Liquidação de Títulos em Carteira de Cobrança em outros Bancos") +
                      std::vector<Efeito>{Texto("TabSheet2", QStringLiteral("Liquidação de Títulos em Carteira em outros Bancos"),
                                                Quando::Mostra),
                                          Limpa("CODIGO_BANCO_FORNECEDOR", Se::Banco399)}}},
        {}};
    return p;
}

}  // namespace kavri::tela

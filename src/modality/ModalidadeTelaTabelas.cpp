// The kind tables and every-kind rules of the pages that ConfiguraTelaModalidade
// lays out from data.
#include "ModalidadeTela.h"

namespace kavri::tela {
namespace {

// Builds, for each page, a table that maps kind codes to ordered lists of effects on that page's
// sheets, panels, labels, option groups and record columns, plus a list of rules checked against
// every kind. The small builders at the top turn C strings into Efeito values so each table reads
// as data. Paineis expands a mask over a page's tax panels, and L and operator+ join effect lists
// in the order they are written. Each page function keeps its Pagina in a function-local static,
// so the table is built on the first call and the same object is returned after that. The helpers
// in the second anonymous namespace serve the CNAB 240 pages.
Efeito Sozinha(const char* folha) { return {Acao::Sozinha, QString::fromLatin1(folha)}; }
Efeito Ativa(const char* folha) { return {Acao::Ativa, QString::fromLatin1(folha)}; }
// The builders fill Efeito fields by position: action, name, flag, text, option index, condition.
// They pass -1 where no option index applies. Aba sets a sheet's flag to sim under the Se
// condition.
Efeito Aba(const char* folha, bool sim, Se se = Se::Sempre) {
    return {Acao::Aba, QString::fromLatin1(folha), sim, {}, -1, se};
}
// Mostra and Esconde both build Acao::Visivel and differ only in the flag.
Efeito Mostra(const char* alvo, Se se = Se::Sempre) { return {Acao::Visivel, QString::fromLatin1(alvo), true, {}, -1, se}; }
Efeito Esconde(const char* alvo, Se se = Se::Sempre) {
    return {Acao::Visivel, QString::fromLatin1(alvo), false, {}, -1, se};
}
// Ativo takes no Se argument, so its condition is whatever Efeito defaults to.
Efeito Ativo(const char* alvo, bool sim = true) { return {Acao::Habilita, QString::fromLatin1(alvo), sim}; }
Efeito Texto(const char* alvo, const QString& texto) { return {Acao::Legenda, QString::fromLatin1(alvo), true, texto}; }
// Escolhe is the only builder here that sets the option index field.
Efeito Escolhe(const char* alvo, int opcao) { return {Acao::Escolhe, QString::fromLatin1(alvo), true, {}, opcao}; }
// The column name goes in the name field and the value to write goes in the text field.
Efeito Grava(const char* coluna, const char* valor, Se se = Se::Sempre) {
    return {Acao::Grava, QString::fromLatin1(coluna), true, QString::fromLatin1(valor), -1, se};
}
// kGrid and kLayoutTributo name no control; only their action matters to the page.
const Efeito kGrid{Acao::CarregaGrid, {}};
const Efeito kLayoutTributo{Acao::LayoutTributo, {}};

// The kind's caption on a sheet's tab (Santander).
const QString kLegendaTipo = QStringLiteral("%1");
// The Santander tax and IPVA sheets use this caption, with the same %1 placeholder as
// kLegendaTipo.
const QString kLegendaPrefixo = QStringLiteral("Tributos e Impostos SEM código de barras - %1");

// Panels by a mask over `paineis`: 'S' shown, anything else hidden.
std::vector<Efeito> Paineis(const std::vector<const char*>& paineis, const char* mascara) {
    // With Brasil's panels and the mask "S..S..", only pnlDataExercicioBB and
    // pnlValorOutrasEntidadesBB are shown and the other four are hidden. mascara[i] is read for
    // every panel index, so the mask must have at least one character per panel.
    std::vector<Efeito> r;
    for (std::size_t i = 0; i < paineis.size(); ++i)
        r.push_back(mascara[i] == 'S' ? Mostra(paineis[i]) : Esconde(paineis[i]));
    return r;
}

// tipos lists every kind code the row covers. The effects in mais come after efeitos, so the
// written order is kept.
Linha L(QStringList tipos, std::vector<Efeito> efeitos, const std::vector<Efeito>& mais = {}) {
    efeitos.insert(efeitos.end(), mais.begin(), mais.end());
    return {std::move(tipos), std::move(efeitos)};
}

// Enables or disables a label and its edit together with one flag.
std::vector<Efeito> Referencia(const char* rotulo, const char* edit, bool sim) { return {Ativo(rotulo, sim), Ativo(edit, sim)}; }

// The left list is taken by value and the right list appended to it, so a + b + c yields a, then
// b, then c, and leaves the named lists unchanged.
std::vector<Efeito> operator+(std::vector<Efeito> a, const std::vector<Efeito>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Enabled (or shown) unless the kind is one of `tipos`.
TodoTipo Salvo(Acao acao, const char* alvo, QStringList tipos, int opcao = -1) {
    // Salvo and So differ only in the fourth field, false here and true in So. opcao stays -1
    // unless the rule targets one option of a group.
    return {acao, QString::fromLatin1(alvo), std::move(tipos), false, opcao};
}
// Enabled (or shown) only for the kinds `tipos`.
TodoTipo So(Acao acao, const char* alvo, QStringList tipos, int opcao = -1) {
    return {acao, QString::fromLatin1(alvo), std::move(tipos), true, opcao};
}

// These are the six kinds that Brasil sends to its current-account credit sheet.
const QStringList kDinheiro{"01", "02", "03", "04", "05", "10"};

}  // namespace

// Exercicio("MMAAAA") gives "Exercício (MMAAAA)". ExercicioAspas wraps the format in double quotes
// and gives "Exercício (\"MMAAAA\")".
QString Exercicio(const QString& formato) { return QStringLiteral("Exercício (%1)").arg(formato); }
QString ExercicioAspas(const QString& formato) { return QStringLiteral("Exercício (\"%1\")").arg(formato); }

const Pagina& Brasil() {
    // The order of these panels fixes what each mask position means, so every mask here must be
    // six characters long.
    static const std::vector<const char*> paineis{"pnlDataExercicioBB",        "pnlParcelaTributoBB",
                                                  "pnlReceitaTributoBB",       "pnlValorOutrasEntidadesBB",
                                                  "pnlIeTributoBB",            "pnlDividaAtivaTributoBB"};
    // Each tax kind gets the tax sheet alone, hides the favored, FGTS and service-type panels, and
    // sets the year caption before the mask effects. The lambda reads the static paineis without
    // capturing it, which C++ allows for objects with static storage duration.
    const auto tributo = [](const char* mascara, const QString& legenda) {
        return std::vector<Efeito>{Sozinha("TabTributoBB"), Esconde("pnlFavorecidoBB"), Esconde("pnlDadosFavorecidoBB"),
                                   Esconde("pnlFGTSBB"), Esconde("pnlTipoServicoTributoBB"),
                                   Texto("lblExercicioBB", legenda)} +
               Paineis(paineis, mascara);
    };
    // Kind 11 keeps the duplicate sheet active and pairs each FGTS effect under Se::Fgts1 with its
    // opposite under Se::NaoFgts1. It writes 98 to FINALIDADE_DOC only under NaoFgts1, and its
    // all-dot mask hides every tax panel. Kind 21 alone has its own caption, and its mask "S...S."
    // shows pnlDataExercicioBB and pnlIeTributoBB. Among the rules, dbeCodBancoForn is tied to
    // kind 10, option 0 of rgTipoServicoBB to kind 05, and ckPagFGTSBB is shown only for kind 11.
    static const Pagina p{
        {L(kDinheiro, {Sozinha("TabCreditoCCBB"), Mostra("pnlFavorecidoBB"), Mostra("pnlDadosFavorecidoBB")}),
         L({"30", "31"}, {Sozinha("TabDupBancariaBB"), Mostra("pnlFavorecidoBB"), Mostra("pnlDadosFavorecidoBB"), kGrid}),
         L({"11"},
           {Ativa("TabDupBancariaBB"), Aba("TabDupBancariaBB", true), Aba("TabCreditoCCBB", false),
            Aba("TabTributoBB", true, Se::Fgts1), Aba("TabTributoBB", false, Se::NaoFgts1), Mostra("pnlFavorecidoBB"),
            Esconde("pnlDadosFavorecidoBB"), Mostra("pnlFGTSBB", Se::Fgts1), Esconde("pnlFGTSBB", Se::NaoFgts1),
            Esconde("pnlTipoServicoTributoBB"), Grava("FINALIDADE_DOC", "98", Se::NaoFgts1), kGrid},
           Paineis(paineis, "......")),
         L({"16"}, tributo("S..S..", Exercicio("DDMMAAAA"))),
         L({"17"}, tributo("S..S..", Exercicio("MMAAAA"))),
         L({"18"}, tributo("S.SS..", Exercicio("MMAAAA"))),
         L({"21"}, tributo("S...S.", QStringLiteral("Exercício (MMAAAA) / N° Parcela"))),
         L({"22", "23", "24"}, tributo("SS.SSS", Exercicio("MMAAAA")))},
        {Salvo(Acao::Habilita, "dbeCodBancoForn", {"10"}), Salvo(Acao::Habilita, "dbAgFornBB", {"02", "10"}),
         Salvo(Acao::Habilita, "dbDigAgFornBB", {"02", "10"}), Salvo(Acao::Habilita, "dbCcFornBB", {"02", "10"}),
         Salvo(Acao::Habilita, "dbDigCcFornBB", {"02", "10"}), Salvo(Acao::Opcao, "rgTipoServicoBB", {"05"}, 0),
         Salvo(Acao::Habilita, "rgTipoServicoDupBB", {"30", "31"}), Salvo(Acao::Visivel, "pnlTipoServPagBB", {"04"}),
         So(Acao::Visivel, "ckPagFGTSBB", {"11"})}};
    // Every call returns the same static object, so callers may keep the reference.
    return p;
}

const Pagina& Real() {
    // Seven panels, so each mask here has seven characters. The last one,
    // pnlTipoServicoTributoReal, is marked S in every tax mask except kind 11's.
    static const std::vector<const char*> paineis{
        "pnlDataExercicio",        "pnlParcelaTributoReal",     "pnlReceitaTributoReal",    "pnlValorOutrasEntidadesReal",
        "pnlIeTributoReal",        "pnlDividaAtivaTributoReal", "pnlTipoServicoTributoReal"};
    // The same shape as Brasil's tax effects, without the caption, which each row adds itself.
    const auto tributo = [](const char* mascara) {
        return std::vector<Efeito>{Sozinha("TabTributoReal"), Esconde("pnlFavorecidoReal"),
                                   Esconde("pnlDadosFavorecidoReal"), Esconde("pnlFGTSReal")} +
               Paineis(paineis, mascara);
    };
    // favorecido is rebuilt on every call, but it is only read by the static initializer on the
    // first call.
    const auto favorecido = std::vector<Efeito>{Mostra("pnlFavorecidoReal"), Mostra("pnlDadosFavorecidoReal")};
    // Kinds 01, 02, 03 and 10 hide pnlDataExercicio and the FGTS panel before favorecido shows the
    // favored panels. Kinds 16 and 17 share a mask and differ in caption format and in whether the
    // reference pair is enabled. Kind 18's mask "S.SS..S" adds the revenue panel. Kind 19 shows
    // only the service-type panel. pnlParcelaIpvaReal is tied to kind 27 by a Salvo rule.
    static const Pagina p{
        {L({"01", "02", "03", "10"}, {Sozinha("TabCreditoCCReal"), Esconde("pnlDataExercicio"), Esconde("pnlFGTSReal")},
           favorecido),
         L({"20", "41", "43"}, {Sozinha("TabCreditoCCReal")}, favorecido),
         L({"30", "31"}, {Sozinha("TabDupBancariaReal"), kGrid}, favorecido),
         L({"11"},
           {Ativa("TabDupBancariaReal"), Aba("TabDupBancariaReal", true), Aba("TabCreditoCCReal", false),
            Aba("TabIpvaReal", false), Aba("TabTributoReal", true, Se::Fgts1), Aba("TabTributoReal", false, Se::NaoFgts1),
            Mostra("pnlFavorecidoReal"), Esconde("pnlDadosFavorecidoReal"), Mostra("pnlFGTSReal", Se::Fgts1),
            Esconde("pnlFGTSReal", Se::NaoFgts1), Grava("FINALIDADE_DOC", "98", Se::NaoFgts1), kGrid},
           Paineis(paineis, ".......")),
         L({"16"}, tributo("S..S..S") + std::vector<Efeito>{Texto("lblExercicio", ExercicioAspas("DDMMAAAA"))},
           Referencia("lblReferenciaTributo", "dbeReferenciaTributo", true)),
         L({"17"}, tributo("S..S..S") + std::vector<Efeito>{Texto("lblExercicio", ExercicioAspas("MMAAAA"))},
           Referencia("lblReferenciaTributo", "dbeReferenciaTributo", false)),
         L({"18"}, tributo("S.SS..S"), {Texto("lblExercicio", ExercicioAspas("DDMMAAAA"))}),
         L({"19"}, tributo("......S")),
         L({"22", "23", "24"}, tributo("SS..SSS"), {Texto("lblExercicio", ExercicioAspas("MMAAAA"))}),
         L({"25", "26", "27"}, {Sozinha("TabIpvaReal"), Esconde("pnlFavorecidoReal"), Esconde("pnlDadosFavorecidoReal")})},
        {Salvo(Acao::Visivel, "pnlParcelaIpvaReal", {"27"}), Salvo(Acao::Habilita, "dbeCodBancoFornReal", {"01"}),
         Salvo(Acao::Habilita, "psqBancoReal1", {"01"}), Salvo(Acao::Habilita, "dbCcFornReal", {"02", "10"}),
         Salvo(Acao::Habilita, "dbDigCcFornReal", {"02", "10"}),
         Salvo(Acao::Habilita, "rgTipoServicoDupReal", {"30", "31"}), So(Acao::Visivel, "ckPagFGTSReal", {"11"})}};
    return p;
}

const Pagina& Unibanco() {
    // Five panels, so masks here are five characters long.
    static const std::vector<const char*> paineis{"pnlDataExercicioUnb", "pnlReceitaTributoUnb",
                                                  "pnlValorOutrasEntidadesUnb", "pnlTipoServicoTributoUnb",
                                                  "pnlTipoDocumentoTribUnb"};
    // The favored panel is shown but its details are hidden, and the three tax panels outside the
    // mask are always hidden. For example, kind 05 uses "SSSS.", which hides only
    // pnlTipoDocumentoTribUnb, and disables the reference pair.
    const auto tributo = [](const char* mascara, const char* formato, bool referencia) {
        return std::vector<Efeito>{Sozinha("TabTributoUnb"),     Mostra("pnlFavorecidoUnb"),
                                   Esconde("pnlDadosFavorecidoUnb"), Esconde("pnlFGTSUnb"),
                                   Esconde("pnlParcelaTributoUnb"), Esconde("pnlIeTributoUnb"),
                                   Esconde("pnlDividaAtivaTributoUnb"), Texto("lblExercicioUnb", Exercicio(formato))} +
               Paineis(paineis, mascara) + Referencia("lblReferenciaTributoUnb", "dbeReferenciaTributoUnb", referencia);
    };
    // Only kinds 06 and 07 enable the reference pair. Options 0 to 3 of rgTipoServicoUnb are ruled
    // by kinds 01 and 02, option 4 and option 5 by a list holding 04, and option 2 of
    // rgCamaraCompensacaoUnb by kind 01 alone.
    static const Pagina p{
        {L({"01", "02", "03", "04"}, {Sozinha("TabCreditoCCUnb"), Mostra("pnlFavorecidoUnb"), Mostra("pnlDadosFavorecidoUnb")}),
         L({"30", "31"}, {Sozinha("TabDupBancariaUnb"), Mostra("pnlFavorecidoUnb"), Mostra("pnlDadosFavorecidoUnb"), kGrid}),
         L({"05"}, tributo("SSSS.", "AAAAMMDD", false)), L({"06"}, tributo("S.SS.", "AAAAMMDD", true)),
         L({"07"}, tributo("S.SSS", "AAAAMM", true))},
        {So(Acao::Visivel, "pnlReceitaTributoUnb", {"05"}), So(Acao::Visivel, "psqCodPagGPSUnb", {"07"}),
         So(Acao::Opcao, "rgCamaraCompensacaoUnb", {"01"}, 2), So(Acao::Opcao, "rgTipoServicoUnb", {"01", "02"}, 0),
         So(Acao::Opcao, "rgTipoServicoUnb", {"01", "02"}, 1), So(Acao::Opcao, "rgTipoServicoUnb", {"01", "02"}, 2),
         So(Acao::Opcao, "rgTipoServicoUnb", {"01", "02"}, 3), So(Acao::Opcao, "rgTipoServicoUnb", {"04", ""}, 4),
         So(Acao::Opcao, "rgTipoServicoUnb", {"04", ""}, 5)}};
    return p;
}

const Pagina& Citibank() {
    // Kind codes on this page have three digits. pnlFilialCCCtb is shown only for kind 073.
    static const Pagina p{
        {L({"071", "072", "073", "083"}, {Sozinha("TabCreditoCCCtb"), Mostra("pnlFavorecidoCtb"), Mostra("pnlDadosFavorecidoCtb")}),
         L({"081"}, {Sozinha("TabDupBancariaCtb"), Mostra("pnlFavorecidoCtb"), Mostra("pnlDadosFavorecidoCtb"), kGrid})},
        {So(Acao::Visivel, "pnlFilialCCCtb", {"073"})}};
    return p;
}

const Pagina& BradescoAntigo() {
    // This page has no every-kind rules. Kind 31 sets each sheet's flag itself instead of using
    // Sozinha. Kinds 01 and 07 write their columns only under Se::Incluindo. Kind 30 shows Panel14
    // under Se::BancoOutro and hides it under Se::NaoBancoOutro.
    static const Pagina p{
        {L({"01"}, {Sozinha("TabSheet_cc"), Texto("TabSheet_cc", QStringLiteral("Crédito em Conta Corrente")),
                    Grava("TIPO_DOCUMENTO", "05", Se::Incluindo)}),
         L({"02"}, {Sozinha("TabSheet_ChequeOp"), Mostra("PageControl2")}),
         L({"03"}, {Sozinha("TabSheet_doc"), Texto("TabSheet_doc", QStringLiteral("DOC - Documento de Ordem de Crédito")),
                    Mostra("PageControl2")}),
         L({"05"}, {Sozinha("TabSheet_cc"), Texto("TabSheet_cc", QStringLiteral("Crédito em Conta Corrente Real Time")),
                    Mostra("PageControl2")}),
         L({"07"}, {Sozinha("TabSheet_doc"), Texto("TabSheet_doc", QStringLiteral("TED CIP")), Mostra("PageControl2"),
                    Grava("CAMPO_LIVRE", "C", Se::Incluindo)}),
         L({"08"}, {Sozinha("TabSheet_doc"), Texto("TabSheet_doc", QStringLiteral("TED STR")), Mostra("PageControl2")}),
         L({"31"}, {Aba("TabSheet_terceiro", true), Aba("TabSheet_cc", false), Aba("TabSheet_doc", false),
                    Aba("TabSheet_ChequeOp", false), Mostra("PageControl2")}),
         L({"30"}, {Sozinha("TabDDA"), Texto("TabDDA", QStringLiteral("Rastreamento de Titulos (DDA)")),
                    Mostra("PageControl2"), Mostra("Panel14", Se::BancoOutro), Esconde("Panel14", Se::NaoBancoOutro)})},
        {}};
    return p;
}

const Pagina& Santander() {
    static const std::vector<const char*> paineis{
        "pnlDataExercicioSantander",        "pnlParcelaTributoSantander",     "pnlReceitaTributoSantander",
        "pnlValorOutrasEntidadesSantander", "pnlIeTributoSantander",          "pnlDividaAtivaTributoSantander",
        "pnlTipoServicoTributoSantander"};
    // conta drives the visibility of both the account-type and clearing panels through raw Efeito
    // initializers. For example, kind 03 calls credito(true, true), which shows both panels and
    // hides the FGTS panel. Kinds 20 and 35 pass fgts false, so they leave the FGTS panel as it
    // is.
    const auto credito = [](bool conta, bool fgts) {
        std::vector<Efeito> r{Sozinha("TabCreditoCCSantander"), Texto("TabCreditoCCSantander", kLegendaTipo),
                              Mostra("pnlFavorecidoSantander"), Mostra("pnlDadosFavorecidoSantander"),
                              Mostra("pnlTipoServicoSantander"),
                              {Acao::Visivel, QStringLiteral("pnlTipoContaSantander"), conta},
                              {Acao::Visivel, QStringLiteral("pnlCamaraCompensacaoSantander"), conta}};
        if (fgts) r.push_back(Esconde("pnlFGTSSantander"));
        return r;
    };
    // Unlike the credit rows, the tax sheet takes the kLegendaPrefixo caption and hides both
    // favored panels.
    const auto tributo = [](const char* mascara, const char* formato) {
        return std::vector<Efeito>{Sozinha("TabTributoSantander"), Texto("TabTributoSantander", kLegendaPrefixo),
                                   Esconde("pnlFavorecidoSantander"), Esconde("pnlDadosFavorecidoSantander"),
                                   Esconde("pnlFGTSSantander"), Texto("lblExercicioSantander", ExercicioAspas(formato))} +
               Paineis(paineis, mascara);
    };
    // Kind 11 writes 98 to FINALIDADE_DOC with no condition and asks for kLayoutTributo before the
    // grid loads. pnlObservacao is shown only for the listed kinds, which leaves out 35 even
    // though 35 shares a credit row with 20.
    static const Pagina p{
        {L({"01", "05", "10"}, credito(false, true)), L({"03"}, credito(true, true)),
         L({"20", "35"}, credito(false, false)),
         L({"11"}, {Sozinha("TabContasTributosComCodigoBarrasSantander"),
                    Texto("TabContasTributosComCodigoBarrasSantander", kLegendaTipo), Mostra("pnlFavorecidoSantander"),
                    Mostra("pnlDadosFavorecidoSantander"), kLayoutTributo, Grava("FINALIDADE_DOC", "98"), kGrid}),
         L({"16"}, tributo("S..S..S", "DDMMAAAA"),
           Referencia("lblReferenciaTributoSantander", "dbeReferenciaTributoSantander", true)),
         L({"17"}, tributo("S..S..S", "MMAAAA"),
           Referencia("lblReferenciaTributoSantander", "dbeReferenciaTributoSantander", false)),
         L({"18"}, tributo("S.SS..S", "DDMMAAAA")), L({"22", "23", "24"}, tributo("SS..SSS", "MMAAAA")),
         L({"25", "26", "27"}, {Sozinha("TabIpvaSantander"), Texto("TabIpvaSantander", kLegendaPrefixo),
                                Esconde("pnlFavorecidoSantander"), Esconde("pnlDadosFavorecidoSantander")}),
         L({"30", "31"}, {Sozinha("TabDupBancariaSantander"), Texto("TabDupBancariaSantander", kLegendaTipo),
                          Mostra("pnlFavorecidoSantander"), Mostra("pnlDadosFavorecidoSantander"), kGrid})},
        {So(Acao::Visivel, "pnlObservacao", {"01", "03", "05", "10", "20"})}};
    return p;
}

namespace {

// The CNAB 240 tax panels of Bradesco and Itaú: the same columns, each page its names.
std::vector<Efeito> TributoCnab240(const std::vector<const char*>& paineis, const char* rotulo, const char* mascara,
                                   const char* formato) {
    // The mask effects come first, then the year caption. With Bradesco's ten panels, "S..S...SSS"
    // shows the exercise date, other-entities value, payment code, service type and reference
    // number panels.
    return Paineis(paineis, mascara) + std::vector<Efeito>{Texto(rotulo, Exercicio(formato))};
}

std::vector<TodoTipo> Opcoes(const char* grupo, const std::vector<QStringList>& porOpcao) {
    std::vector<TodoTipo> r;
    // The position in porOpcao is the option index. For example,
    // {{"30","31"},{"13","30","31"},{"19","28"}} ties option 1 to kinds 13, 30 and 31.
    for (std::size_t i = 0; i < porOpcao.size(); ++i) r.push_back(So(Acao::Opcao, grupo, porOpcao[i], int(i)));
    return r;
}

std::vector<TodoTipo> ContaSalvo(const std::vector<const char*>& controles) {
    std::vector<TodoTipo> r;
    // Each control, label or edit, gets a Salvo rule tied to kinds 02 and 10.
    for (const char* c : controles) r.push_back(Salvo(Acao::Habilita, c, {"02", "10"}));
    return r;
}

// This is the same by-value append as the Efeito list operator, applied to rule lists.
std::vector<TodoTipo> operator+(std::vector<TodoTipo> a, const std::vector<TodoTipo>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

const Pagina& BradescoCNAB240() {
    // Ten panels, so every mask on this page has ten characters.
    static const std::vector<const char*> paineis{
        "pnlDataExercicioBradesco", "pnlParcelaTributoBradesco",     "pnlReceitaTributoBradesco",
        "pnlValorOutrasEntidadesBradesco", "pnlIeTributoBradesco",   "pnlDividaAtivaTributoBradesco",
        "pnlHonorarioBradesco",     "pnlCodigoPagamentoBradesco",    "pnlTipoServicoTributoBradesco",
        "pnlNumReferenciaBradesco"};
    const std::vector<Efeito> favorecido{Mostra("pnlFavorecidoBradesco"), Mostra("pnlDadosFavorecidoBradesco")};
    const std::vector<Efeito> tributo{Sozinha("TabTributoBradesco"), Mostra("pnlFavorecidoBradesco"),
                                      Esconde("pnlDadosFavorecidoBradesco")};
    // Kind 45 passes true, which enables the key type and key and disables the QR code. Kind 47
    // does the reverse. Both set the flag on each of six sheets by hand and pick option 0 of
    // cxDBRG_tipo_do_pagamento.
    const auto pix = [](bool chave) {
        return std::vector<Efeito>{Aba("TabPix", true),
                                   Aba("TabCreditoCCBradesco", false),
                                   Aba("TabDupBancariaBradesco", false),
                                   Aba("TabTributoBradesco", false),
                                   Aba("TabIpvaBradeco", false),
                                   Aba("TabContasTributosComCodigoBarras", false),
                                   Ativo("cxDBRG_tipo_chave_pix", chave),
                                   Ativo("DBM_chave_pix", chave),
                                   Ativo("DBM_pix_qrcode", !chave),
                                   Escolhe("cxDBRG_tipo_do_pagamento", 0)};
    };
    // rgTipoServicoBradesco gets nine option rules, one per inner list, and
    // rgTipoServicoDupBradesco gets three.
    static const Pagina p{
        {L({"01", "02", "03", "04", "05", "10", "41", "43"}, {Sozinha("TabCreditoCCBradesco")}, favorecido),
         L({"11"}, {Sozinha("TabContasTributosComCodigoBarras"), kLayoutTributo}, favorecido),
         L({"19", "30", "31"}, {Sozinha("TabDupBancariaBradesco"), kGrid}, favorecido),
         L({"16"}, tributo, TributoCnab240(paineis, "lblExercicioBradesco", "S..S...SSS", "DDMMAAAA")),
         L({"17"}, tributo, TributoCnab240(paineis, "lblExercicioBradesco", "S..S....S.", "MMAAAA")),
         L({"18"}, tributo, TributoCnab240(paineis, "lblExercicioBradesco", "S.SS....S.", "DDMMAAAA")),
         L({"22"}, tributo, TributoCnab240(paineis, "lblExercicioBradesco", "SS..SSS.S.", "MMAAAA")),
         L({"25", "27"}, {Sozinha("TabIpvaBradeco"), Mostra("pnlFavorecidoBradesco"), Esconde("pnlDadosFavorecidoBradesco")}),
         L({"45"}, pix(true)), L({"47"}, pix(false))},
        ContaSalvo({"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
                    "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco", "lblDigContaFornBradesco"}) +
            Opcoes("rgTipoServicoBradesco",
                   {{"01", "02", "03", "05", "10", "41"},
                    {"01", "02", "03", "10", "41"},
                    {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
                    {"16", "17", "18", "19", "21", "22", "25", "27"},
                    {"01", "02", "03", "04", "10", "41"},
                    {"01", "02", "03", "05", "10", "41"},
                    {"01", "02", "03", "10", "41"},
                    {"01", "02", "03", "10", "41"},
                    {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}}) +
            Opcoes("rgTipoServicoDupBradesco", {{"30", "31"}, {"13", "30", "31"}, {"19", "28"}})};
    return p;
}

const Pagina& Itau() {
    static const std::vector<const char*> paineis{
        "pnlDataExercicioItau", "pnlParcelaTributoItau",   "pnlReceitaTributoItau",     "pnlValorOutrasEntidadesItau",
        "pnlIeTributoItau",     "pnlDividaAtivaTributoItau", "pnlHonorarioItau",        "pnlCodigoPagamento",
        "pnlTipoServicoTributoItau", "pnlNumReferenciaItau"};
    const std::vector<Efeito> favorecido{Mostra("pnlFavorecidoItau"), Mostra("pnlDadosFavorecidoItau")};
    // Unlike Bradesco, the tax sheet is made active and the other sheets' flags are set one by
    // one. TabCreditoCCItau is left out of that list.
    const std::vector<Efeito> tributo{Ativa("TabTributoItau"),      Aba("TabTributoItau", true),
                                      Aba("TabDupBancariaItau", false), Aba("TabIpvaItau", false),
                                      Aba("tbPIX", false),          Mostra("pnlFavorecidoItau"),
                                      Esconde("pnlDadosFavorecidoItau")};
    // This lambda picks option 2 of cxDBRG_itau_pix, where Bradesco picks option 0 of its group.
    const auto pix = [](bool chave) {
        // The PIX sheet is the one shown, also when the window opens on a PIX row.
        return std::vector<Efeito>{Aba("tbPIX", true),           Ativa("tbPIX"), Aba("TabDupBancariaItau", false),
                                   Aba("TabTributoItau", false), Aba("TabIpvaItau", false),
                                   Ativo("memoQRCode", !chave),  Ativo("cxTipoChave", chave),
                                   Ativo("memoChave", chave),    Escolhe("cxDBRG_itau_pix", 2)};
    };
    // Kinds 30 and 31 show pnlPagadorItau, and kinds 13, 19 and 28 hide it. Both rows load the
    // grid. The Itaú option lists add kinds 13, 28, 29 and 60 to the Bradesco ones.
    static const Pagina p{
        {L({"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, {Sozinha("TabCreditoCCItau")}, favorecido),
         L({"30", "31"}, {Sozinha("TabDupBancariaItau"), Mostra("pnlPagadorItau"), kGrid}, favorecido),
         L({"13", "19", "28"}, {Sozinha("TabDupBancariaItau"), Esconde("pnlPagadorItau"), kGrid}, favorecido),
         L({"16"}, tributo, TributoCnab240(paineis, "lblExercicioItau", "S..S...SSS", "DDMMAAAA")),
         L({"17"}, tributo, TributoCnab240(paineis, "lblExercicioItau", "S..S....S.", "MMAAAA")),
         L({"18"}, tributo, TributoCnab240(paineis, "lblExercicioItau", "S.SS....S.", "DDMMAAAA")),
         L({"22"}, tributo, TributoCnab240(paineis, "lblExercicioItau", "SS..SSS.S.", "MMAAAA")),
         L({"25", "27"}, {Sozinha("TabIpvaItau"), Mostra("pnlFavorecidoItau"), Esconde("pnlDadosFavorecidoItau")}),
         L({"45"}, pix(true)), L({"47"}, pix(false))},
        ContaSalvo({"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
                    "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"}) +
            Opcoes("rgTipoServicoItau",
                   {{"01", "02", "03", "05", "10", "41"},
                    {"01", "02", "03", "10", "41"},
                    {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
                    {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
                    {"01", "02", "03", "10", "41", "60"},
                    {"01", "02", "03", "05", "10", "41"},
                    {"01", "02", "03", "10", "41"},
                    {"01", "02", "03", "10", "41"},
                    {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}}) +
            Opcoes("rgTipoServicoDupItau", {{"13", "30", "31"}, {"13", "30", "31"}, {"19", "28"}})};
    return p;
}

}  // namespace kavri::tela

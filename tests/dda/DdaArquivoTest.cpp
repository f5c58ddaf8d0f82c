// The reading of DDA files without the database: record selection, every
// field position, conversions and refusals, on files from the generator.
#include <gtest/gtest.h>

#include "GeradorDda.h"
#include "dda/DdaArquivo.h"

namespace kavri::test::dda {
namespace {

using kavri::dda::ArquivoRecusado;
using kavri::dda::CampoInvalido;
using kavri::dda::Coluna;
using kavri::dda::ItemDda;
using kavri::dda::LeiauteDda;
using kavri::dda::LeiautesBoleto;

// The FEBRABAN bar code: bank 1-3, currency 4, check digit 5, factor 6-9, amount 10-19, free field 20-44.
LeiautesBoleto LeiautePadrao(std::initializer_list<int> bancos) {
    // Each row is a 1-based start and a length inside the 44-character bar code. For example,
    // amount {10, 10} covers 10-19 and free field {20, 25} covers 20-44. Every listed bank gets
    // the same four rows. Only the amount row carries a Value in its third member.
    LeiautesBoleto l;
    for (int b : bancos) {
        l[b]["VALOR_DOCUMENTO"] = {10, 10, db::Value(std::int64_t{1})};
        l[b]["FATOR_VENCIMENTO"] = {6, 4, {}};
        l[b]["CAMPO_LIVRE"] = {20, 25, {}};
        l[b]["DIGITO_CODIGO_BARRA"] = {5, 1, {}};
    }
    return l;
}

// Runs the two reading stages in order. LeEstrutura splits the bytes into records for the layout,
// then LeItem converts each record using the per-bank bar code rows. A refusal from either stage
// reaches the test as an exception. The default rows cover banks 237, 33 and 341.
std::vector<ItemDda> Le(const std::string& bytes, LeiauteDda leiaute, const LeiautesBoleto& leiautes = LeiautePadrao({237, 33, 341})) {
    const auto e = kavri::dda::LeEstrutura(bytes, leiaute);
    std::vector<ItemDda> itens;
    for (const auto& r : e.registros) itens.push_back(kavri::dda::LeItem(r, leiaute, leiautes));
    return itens;
}

ItemDda Um500(const Detalhe500& d) {
    const auto itens = Le(Arquivo({Cabecalho500{}.Linha(), d.Linha(), Trailer500()}), LeiauteDda::Bradesco500);
    EXPECT_EQ(itens.size(), 1u);
    return itens.at(0);
}

ItemDda Um240(const SegmentoG& g, const SegmentoH* h = nullptr, LeiauteDda leiaute = LeiauteDda::Bradesco240,
              const LeiautesBoleto& leiautes = LeiautePadrao({237, 33, 341})) {
    std::vector<std::string> linhas{Cabecalho240{}.Linha(), LoteCabecalho240(), g.Linha()};
    if (h) linhas.push_back(h->Linha());
    linhas.push_back(LoteTrailer240());
    linhas.push_back(Trailer240());
    const auto itens = Le(Arquivo(linhas), leiaute, leiautes);
    EXPECT_EQ(itens.size(), 1u);
    return itens.at(0);
}

// Amounts with their two decimals.
std::string Txt(const db::Value& v) {
    // Null columns print as "<null>" so expected tables can list empty columns. Money prints with
    // two decimals, so amounts compare as text such as "12.34" or "1250.00".
    if (db::IsNull(v)) return "<null>";
    if (const auto* m = std::get_if<db::Money>(&v)) return m->ToString(2);
    return db::ToText(v);
}

// One row of an expected-column table: the column to read from the item and its Txt rendering.
struct Esperado {
    Coluna coluna;
    std::string valor;
};

TEST(Cnab500, EveryFieldComesFromItsPositions) {
    // The generator's defaults fill every field not set here. The expected rows show several
    // rules: the padded name is trimmed and decoded from Windows-1252; discount 1234 and addition
    // 99 in hundredths read 12.34 and 0.99; the bar code columns and other columns this layout has
    // no source for stay null.
    Detalhe500 d;
    d.nome = Cp1252("  José da Conceição  ");
    d.efetivacao = "20260315";
    d.valorDesconto = 1234;
    d.valorAcrescimo = 99;
    d.tipoMovimento = '1';
    d.codigoMovimento = "02";
    const ItemDda i = Um500(d);
    const std::vector<Esperado> casos = {
        {Coluna::TIPO_INSCRICAO_FORNECEDOR, "2"},      {Coluna::CNPJ_FORNECEDOR, "44555666000143"},
        {Coluna::CNPJ_FILIAL, "0001"},                 {Coluna::NOME_FORNECEDOR, "José da Conceição"},
        {Coluna::CODIGO_BANCO_FORNECEDOR, "237"},      {Coluna::AGENCIA_FORNECEDOR, "01234"},
        {Coluna::DIGITO_AGENCIA_FORNECEDOR, "5"},      {Coluna::NUMERO_CONTA_FORNECEDOR, "1234567"},
        {Coluna::DIGITO_CONTA_FORNECEDOR, "8"},        {Coluna::NUMERO_PAGAMENTO, "PAG0000000000001"},
        {Coluna::CARTEIRA, "009"},                     {Coluna::NOSSO_NUMERO, "000000012345"},
        {Coluna::SEU_NUMERO, "SEU-1"},                 {Coluna::DATA_VENCIMENTO, "20/03/2026"},
        {Coluna::DATA_EMISSAO_DOC, "01/03/2026"},      {Coluna::VALOR_DOC, "1250.00"},
        {Coluna::VALOR_PAGAMENTO, "1250.00"},          {Coluna::VALOR_DESCONTO, "12.34"},
        {Coluna::VALOR_ACRESCIMO, "0.99"},             {Coluna::TIPO_DOCUMENTO, "DM"},
        {Coluna::NUMERO_NOTA_FISCAL, "1001"},          {Coluna::SERIE_NOTA_FISCAL, "1"},
        {Coluna::MODALIDADE_PAGAMENTO, "31"},          {Coluna::DATA_EFETIVACAO_PAG, "15/03/2026"},
        {Coluna::MOEDA, "009"},                        {Coluna::SITUACAO_AGENDAMENTO, "01"},
        {Coluna::TIPO_MOVIMENTO, "1"},                 {Coluna::CODIGO_MOVIMENTO, "02"},
        {Coluna::FINALIDADE_DOC, "1"},                 {Coluna::TIPO_CONTA, "1"},
        {Coluna::CAMPO_LIVRE, "<null>"},               {Coluna::DIGITO_CODIGO_BARRA, "<null>"},
        {Coluna::RECONHECIMENTO_DIVIDA, "<null>"},     {Coluna::CODIGO_MOTIVO_ALEGACAO, "<null>"},
        {Coluna::CODIGO_BARRA_BOLETO, "<null>"},       {Coluna::ID_TIPO_CODBAR, "<null>"},
        {Coluna::FATOR_VENCIMENTO, "<null>"},          {Coluna::CODIGO_FORNECEDOR, "<null>"},
        {Coluna::SEQUENCIAL_TITULO_PAGAR, "<null>"},
    };
    // Streaming the column's name makes a failure say which row of the table broke.
    for (const auto& c : casos)
        EXPECT_EQ(Txt(i[c.coluna]), c.valor) << kavri::dda::NomesColunas()[static_cast<int>(c.coluna)];
    // raizCnpj is the first eight digits of the supplier CNPJ 44555666000143.
    EXPECT_EQ(i.raizCnpj, "44555666");
    EXPECT_EQ(i.origem.linha, 2);
}

TEST(Cnab500, Positions374To406AreReadOneOfTwoWays) {
    struct Caso {
        std::string modalidade, banco;
        bool codigoDeBarras;
    };
    // Of these four cases, only modality 30 with bank 341 reads positions 374-406 as bar code
    // parts. Modality 30 with 237, 31 with 341 and 01 with 104 all take the other reading.
    for (const Caso& c : {Caso{"30", "341", true}, Caso{"30", "237", false}, Caso{"31", "341", false},
                          Caso{"01", "104", false}}) {
        Detalhe500 d;
        d.modalidade = c.modalidade;
        d.banco = c.banco;
        d.campoLivre = "1234567890123456789012345";
        d.digitoBarra = "7";
        d.moedaBarra = "9";
        d.reconhecimento = "01";
        d.motivo = "0042";
        const ItemDda i = Um500(d);
        SCOPED_TRACE(c.modalidade + "/" + c.banco);
        // Read as bar code parts, the fields come through. Numeric ones lose their leading zeros:
        // "01" becomes 1 and "0042" becomes 42. The purpose column stays null.
        if (c.codigoDeBarras) {
            EXPECT_EQ(Txt(i[Coluna::CAMPO_LIVRE]), "1234567890123456789012345");
            EXPECT_EQ(Txt(i[Coluna::DIGITO_CODIGO_BARRA]), "7");
            EXPECT_EQ(Txt(i[Coluna::MOEDA]), "9");
            EXPECT_EQ(Txt(i[Coluna::RECONHECIMENTO_DIVIDA]), "1");
            EXPECT_EQ(Txt(i[Coluna::CODIGO_MOTIVO_ALEGACAO]), "42");
            EXPECT_EQ(Txt(i[Coluna::FINALIDADE_DOC]), "<null>");
        } else {
            // 381-382 sit inside the free field: "89".
            EXPECT_EQ(Txt(i[Coluna::FINALIDADE_DOC]), "89");
            // In the other reading the currency keeps the detail line's "009", and every bar code
            // column stays null.
            EXPECT_EQ(Txt(i[Coluna::MOEDA]), "009");
            EXPECT_EQ(Txt(i[Coluna::CAMPO_LIVRE]), "<null>");
            EXPECT_EQ(Txt(i[Coluna::DIGITO_CODIGO_BARRA]), "<null>");
            EXPECT_EQ(Txt(i[Coluna::RECONHECIMENTO_DIVIDA]), "<null>");
        }
    }
}

TEST(Cnab500, GuardedFieldsGoEmptyAndTheOthersMustConvert) {
    Detalhe500 d;
    // Guarded fields go null instead of failing. The cases are an all-zero date, month 13, a blank
    // date, purpose "00" and account kind '0'.
    d.vencimento = "00000000";
    d.emissao = "20261301";
    d.efetivacao = "        ";
    d.finalidade = "00";
    d.tipoConta = '0';
    const ItemDda i = Um500(d);
    for (Coluna c : {Coluna::DATA_VENCIMENTO, Coluna::DATA_EMISSAO_DOC, Coluna::DATA_EFETIVACAO_PAG,
                     Coluna::FINALIDADE_DOC, Coluna::TIPO_CONTA})
        EXPECT_EQ(Txt(i[c]), "<null>") << kavri::dda::NomesColunas()[static_cast<int>(c)];

    // Fields without such a guard must convert: a blank inscription kind or a letter inside the
    // bank code throws CampoInvalido.
    Detalhe500 blankKind;
    blankKind.tipoInscricao = ' ';
    EXPECT_THROW(Um500(blankKind), CampoInvalido);
    Detalhe500 badBank;
    badBank.banco = "2X7";
    EXPECT_THROW(Um500(badBank), CampoInvalido);
}

TEST(Cnab500, RecordsAreTheLinesBetweenHeaderAndTrailer) {
    const std::string h = Cabecalho500{}.Linha();
    Detalhe500 a, b;
    b.cnpj = "77888999000104";
    std::string nove = b.Linha();
    // Its first byte now matches a trailer's record type, yet it still counts as a detail because
    // it is not the last line.
    nove[0] = '9';
    // A header and trailer with nothing between them give zero records, not a refusal.
    EXPECT_EQ(Le(Arquivo({h, Trailer500()}), LeiauteDda::Bradesco500).size(), 0u);
    // No filter by record type: a line starting with "9" in the middle is a slip.
    const auto itens = Le(Arquivo({h, a.Linha(), nove, a.Linha(), Trailer500()}), LeiauteDda::Bradesco500);
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(Txt(itens[1][Coluna::CNPJ_FORNECEDOR]), "77888999000104");
    EXPECT_EQ(itens[2].origem.linha, 4);
}

// A file cut short would lose its last slip to the trailer's place: without
// its header or its trailer the file is refused.
TEST(Cnab500, AFileWithoutItsHeaderOrTrailerIsRefused) {
    const std::string h = Cabecalho500{}.Linha();
    const std::string d = Detalhe500{}.Linha();
    const std::vector<std::pair<const char*, std::vector<std::string>>> casos = {
        {"no trailer", {h, d, d}},
        {"header only", {h}},
        {"no header", {d, d, Trailer500()}},
    };
    // Each case must throw ArquivoRecusado with kEstruturaInvalida and the error icon. ADD_FAILURE
    // records a normal return without stopping the loop, so every case runs.
    for (const auto& [nome, linhas] : casos) {
        SCOPED_TRACE(nome);
        const std::string bytes = Arquivo(linhas);
        try {
            kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco500);
            ADD_FAILURE() << "not refused";
        } catch (const ArquivoRecusado& r) {
            EXPECT_STREQ(r.what(), kavri::dda::kEstruturaInvalida);
            EXPECT_EQ(r.GetIcone(), ArquivoRecusado::Icone::Erro);
        }
    }
}

TEST(Cnab500, HeaderFieldsAndTheReturnFileTest) {
    Cabecalho500 c;
    c.codigoComunicacao = 87654321;
    c.numeroRetorno = 42;
    const std::string bytes = Arquivo({c.Linha(), Trailer500()});
    const auto e = kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco500);
    // LeCabecalho reads from the structure LeEstrutura produced, so the two calls go in that
    // order.
    const auto cab = kavri::dda::LeCabecalho(e, LeiauteDda::Bradesco500);
    EXPECT_EQ(Txt(cab.codigoComunicacao), "87654321");
    // The CNPJ keeps the 15 digits the header holds. The 500 header has no agreement code, so that
    // column is null.
    EXPECT_EQ(cab.cnpj, "011222333000181");
    EXPECT_EQ(cab.numeroRetorno, 42);
    EXPECT_EQ(cab.dataArquivo.ToString(), "10/03/2026");
    EXPECT_TRUE(db::IsNull(cab.codigoConvenio));

    // A blank position 106 is accepted just like the default.
    c.posicao106 = ' ';
    const std::string branco = Arquivo({c.Linha(), Trailer500()});
    EXPECT_NO_THROW(kavri::dda::LeCabecalho(kavri::dda::LeEstrutura(branco, LeiauteDda::Bradesco500),
                                            LeiauteDda::Bradesco500));
    // A '0' there is refused with kNaoERetorno, and only with the warning icon, unlike the
    // structural refusals.
    c.posicao106 = '0';
    const std::string remessa = Arquivo({c.Linha(), Trailer500()});
    try {
        kavri::dda::LeCabecalho(kavri::dda::LeEstrutura(remessa, LeiauteDda::Bradesco500), LeiauteDda::Bradesco500);
        FAIL() << "not refused";
    } catch (const ArquivoRecusado& r) {
        EXPECT_STREQ(r.what(), kavri::dda::kNaoERetorno);
        EXPECT_EQ(r.GetIcone(), ArquivoRecusado::Icone::Aviso);
    }
    // An empty file fails on the header's numbers.
    EXPECT_THROW(kavri::dda::LeCabecalho(kavri::dda::LeEstrutura(std::string_view{}, LeiauteDda::Bradesco500), LeiauteDda::Bradesco500),
                 CampoInvalido);
}

TEST(Cnab240, EveryFieldOfSegmentsGAndH) {
    SegmentoG g;
    g.nome = Cp1252("Açúcar & Cia");
    // The bar code is built from bank 341, factor 9876, 200000 cents and a free field. The columns
    // cut from it follow LeiautePadrao's positions. So the amount to pay is 2000.00, while the
    // document amount 1250.00 comes from G itself.
    g.codigoBarras = CodigoBarras("341", 9876, 200000, "5555544444333332222211111");
    SegmentoH h;
    const ItemDda i = Um240(g, &h);
    const std::vector<Esperado> casos = {
        {Coluna::CODIGO_BARRA_BOLETO, g.codigoBarras},  {Coluna::CODIGO_BANCO_FORNECEDOR, "341"},
        {Coluna::TIPO_INSCRICAO_FORNECEDOR, "2"},       {Coluna::CNPJ_FORNECEDOR, "44555666000143"},
        {Coluna::NOME_FORNECEDOR, "Açúcar & Cia"},      {Coluna::DATA_VENCIMENTO, "20/03/2026"},
        {Coluna::VALOR_DOC, "1250.00"},                 {Coluna::MOEDA, "9"},
        {Coluna::NUMERO_PAGAMENTO, "DOC-000001"},       {Coluna::SEU_NUMERO, "DOC-000001"},
        {Coluna::AGENCIA_FORNECEDOR, "01234"},          {Coluna::DIGITO_AGENCIA_FORNECEDOR, "5"},
        {Coluna::CARTEIRA, "9"},                        {Coluna::DATA_EMISSAO_DOC, "01/03/2026"},
        {Coluna::VALOR_PAGAMENTO, "2000.00"},           {Coluna::ID_TIPO_CODBAR, "1"},
        {Coluna::FATOR_VENCIMENTO, "9876"},             {Coluna::CAMPO_LIVRE, "5555544444333332222211111"},
        {Coluna::DIGITO_CODIGO_BARRA, std::string(1, g.codigoBarras[4])},
        {Coluna::MODALIDADE_PAGAMENTO, "31"},           {Coluna::FINALIDADE_DOC, "3"},
        {Coluna::TIPO_CONTA, "1"},                      {Coluna::NOSSO_NUMERO, "NN-00000000000000001"},
        {Coluna::VALOR_DESCONTO, "<null>"},             {Coluna::CNPJ_FILIAL, "<null>"},
        {Coluna::NUMERO_CONTA_FORNECEDOR, "<null>"},    {Coluna::DIGITO_CONTA_FORNECEDOR, "<null>"},
        {Coluna::VALOR_ACRESCIMO, "<null>"},            {Coluna::TIPO_DOCUMENTO, "<null>"},
        {Coluna::NUMERO_NOTA_FISCAL, "<null>"},         {Coluna::SERIE_NOTA_FISCAL, "<null>"},
        {Coluna::DATA_EFETIVACAO_PAG, "<null>"},        {Coluna::SITUACAO_AGENDAMENTO, "<null>"},
        {Coluna::TIPO_MOVIMENTO, "<null>"},             {Coluna::CODIGO_MOVIMENTO, "<null>"},
        {Coluna::RECONHECIMENTO_DIVIDA, "<null>"},      {Coluna::CODIGO_MOTIVO_ALEGACAO, "<null>"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Txt(i[c.coluna]), c.valor) << kavri::dda::NomesColunas()[static_cast<int>(c.coluna)];
    EXPECT_EQ(i.raizCnpj, "44555666");
    EXPECT_EQ(i.origem.linha, 3);
}

TEST(Cnab240, DiscountCodesOfSegmentG) {
    struct Caso {
        char codigo;
        std::int64_t campo;  // hundredths
        std::string desconto;
    };
    // Amount to pay 200.00 (from the bar code).
    for (const Caso& c : {Caso{'0', 1000, "<null>"}, Caso{'1', 1000, "10.00"}, Caso{'2', 250, "5.00"},
                          Caso{'3', 1, "0.01"}, Caso{'4', 99999, "999.99"}, Caso{'5', 1, "0.02"},
                          Caso{'6', 3, "0.06"}, Caso{' ', 1000, "<null>"}, Caso{'7', 1000, "<null>"}}) {
        SegmentoG g;
        g.codigoBarras = CodigoBarras("237", 1000, 20000, "0000000000000000000000000");
        g.codigoDesconto = c.codigo;
        g.desconto = c.campo;
        EXPECT_EQ(Txt(Um240(g)[Coluna::VALOR_DESCONTO]), c.desconto) << "code '" << c.codigo << "'";
    }
}

TEST(Cnab240, PercentagesRoundHalfToEven) {
    struct Caso {
        std::int64_t centavos, centesimos, esperado;
    };
    // The expected cents follow cents × hundredths / 10000, with exact halves going to the even
    // cent. 20000 × 250 gives 500. 0.5 goes to 0, 1.5 to 2 and 2.5 to 2. 0.505 is above the half,
    // so it goes to 1.
    for (const Caso& c : {Caso{20000, 250, 500}, Caso{100, 50, 0} /* 0.5 cent */, Caso{300, 50, 2} /* 1.5 */,
                          Caso{500, 50, 2} /* 2.5 */, Caso{101, 50, 1} /* 0.505 */, Caso{1, 10000, 1},
                          Caso{12345, 1234, 1523} /* 1523.373 */})
        EXPECT_EQ(kavri::dda::PercentualEmCentavos(c.centavos, c.centesimos), c.esperado)
            << c.centavos << " x " << c.centesimos;
}

TEST(Cnab240, SegmentHDiscountsReplaceTheEarlierOnes) {
    struct Caso {
        char g, h2, h3;
        std::int64_t v3;
        std::string desconto;
    };
    // G gives 10.00 (code 1); H's second 20.00 (code 1); the third's decimals at 128-129, 118-119 hold noise.
    for (const Caso& c : {Caso{'1', '0', '0', 0, "10.00"}, Caso{'1', '1', '0', 0, "20.00"},
                          Caso{'1', '1', '1', 3007, "30.07"}, Caso{'0', '0', '2', 125, "2.50"} /* 1.25% of 200 */,
                          Caso{'1', '0', '5', 1, "0.02"} /* 0.01% of 200.00 = 0.02 */,
                          Caso{'0', '0', '6', 25, "0.50"}}) {
        SegmentoG g;
        g.codigoBarras = CodigoBarras("237", 1000, 20000, "0000000000000000000000000");
        g.codigoDesconto = c.g;
        g.desconto = 1000;
        SegmentoH h;
        h.codigo2 = c.h2;
        h.desconto2 = 2000;
        h.codigo3 = c.h3;
        h.desconto3 = c.v3;
        EXPECT_EQ(Txt(Um240(g, &h)[Coluna::VALOR_DESCONTO]), c.desconto) << c.g << c.h2 << c.h3;
    }
    // A half cent from a percentage in H: 0.25% of 2.00 = 0.005 -> 0.00; of 6.00 = 0.015 -> 0.02.
    for (auto [centavos, esperado] : {std::pair{200, "0.00"}, std::pair{600, "0.02"}}) {
        SegmentoG g;
        g.codigoBarras = CodigoBarras("237", 1000, centavos, "0000000000000000000000000");
        SegmentoH h;
        h.codigo3 = '2';
        h.desconto3 = 25;
        EXPECT_EQ(Txt(Um240(g, &h)[Coluna::VALOR_DESCONTO]), esperado);
    }
}

TEST(Cnab240, DueDateMarkers) {
    SegmentoG g;
    // Due date 11111111 takes the emission date, and 99999999 takes the date in the generator's
    // data232 field.
    g.vencimento = "11111111";
    g.emissao = "05022026";
    EXPECT_EQ(Txt(Um240(g)[Coluna::DATA_VENCIMENTO]), "05/02/2026");
    g.vencimento = "99999999";
    g.data232 = "31122026";
    EXPECT_EQ(Txt(Um240(g)[Coluna::DATA_VENCIMENTO]), "31/12/2026");
    // An impossible date such as 31/02, or all zeros, leaves the due date null.
    g.vencimento = "31022026";
    EXPECT_EQ(Txt(Um240(g)[Coluna::DATA_VENCIMENTO]), "<null>");
    g.vencimento = "00000000";
    EXPECT_EQ(Txt(Um240(g)[Coluna::DATA_VENCIMENTO]), "<null>");
    // Through a marker the date must convert.
    g.vencimento = "99999999";
    g.data232 = "32122026";
    EXPECT_THROW(Um240(g), CampoInvalido);
    // With the 11111111 marker, an all-zero emission date throws instead of going null.
    g.vencimento = "11111111";
    g.emissao = "00000000";
    EXPECT_THROW(Um240(g), CampoInvalido);
}

TEST(Cnab240, ModalityAndTheTwoBanks) {
    struct Caso {
        LeiauteDda leiaute;
        std::string bancoBoleto, modalidade, nosso;
    };
    // Modality is 30 when the slip's bank is the layout's own bank (237 for Bradesco, 033 for
    // Santander) and 31 otherwise. Nosso número comes from H under Bradesco and stays null under
    // Santander.
    for (const Caso& c : {Caso{LeiauteDda::Bradesco240, "237", "30", "NN-00000000000000001"},
                          Caso{LeiauteDda::Bradesco240, "033", "31", "NN-00000000000000001"},
                          Caso{LeiauteDda::Santander240, "033", "30", "<null>"},
                          Caso{LeiauteDda::Santander240, "237", "31", "<null>"}}) {
        SegmentoG g;
        g.codigoBarras = CodigoBarras(c.bancoBoleto, 1000, 5000, "0000000000000000000000000");
        SegmentoH h;
        const ItemDda i = Um240(g, &h, c.leiaute);
        EXPECT_EQ(Txt(i[Coluna::MODALIDADE_PAGAMENTO]), c.modalidade) << c.bancoBoleto;
        EXPECT_EQ(Txt(i[Coluna::NOSSO_NUMERO]), c.nosso) << c.bancoBoleto;
    }
    // A blank H "nosso número" leaves the column empty for Bradesco too.
    SegmentoG g;
    SegmentoH h;
    h.nossoNumero = "";
    EXPECT_EQ(Txt(Um240(g, &h)[Coluna::NOSSO_NUMERO]), "<null>");
}

TEST(Cnab240, HeaderOfBradescoAndSantander) {
    Cabecalho240 c;
    c.convenio = "  AB-12  ";
    c.sequencia = 77;
    c.dataArquivo = "09032026";
    const std::string bytes = Arquivo({c.Linha(), Trailer240()});
    const auto e = kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco240);
    // Bradesco trims the agreement code, and its sequence 77 serves as both the return number and
    // the communication code.
    const auto b = kavri::dda::LeCabecalho(e, LeiauteDda::Bradesco240);
    EXPECT_EQ(b.cnpj, "11222333000181");
    EXPECT_EQ(Txt(b.codigoConvenio), "AB-12");
    EXPECT_EQ(b.numeroRetorno, 77);
    EXPECT_EQ(Txt(b.codigoComunicacao), "77");
    EXPECT_EQ(b.dataArquivo.ToString(), "09/03/2026");
    c.banco = "033";
    const std::string santander = Arquivo({c.Linha(), Trailer240()});
    const auto s = kavri::dda::LeCabecalho(kavri::dda::LeEstrutura(santander, LeiauteDda::Santander240),
                                           LeiauteDda::Santander240);
    // Santander leaves the communication code null but keeps the return number.
    EXPECT_TRUE(db::IsNull(s.codigoComunicacao));
    EXPECT_EQ(s.numeroRetorno, 77);

    c.codigoRemessa = '1';
    const std::string remessa = c.Linha();
    EXPECT_THROW(kavri::dda::LeCabecalho(kavri::dda::LeEstrutura(remessa, LeiauteDda::Santander240),
                                         LeiauteDda::Santander240),
                 ArquivoRecusado);
}

TEST(Cnab240, GAndHPairing) {
    const std::string cab = Cabecalho240{}.Linha();
    SegmentoG g1, g2;
    g2.cnpj = "77888999000104";
    SegmentoH h;
    h.codigo2 = '1';
    h.desconto2 = 700;
    // Other segments in between are passed over; H completes the G before it.
    const auto itens = Le(Arquivo({cab, LoteCabecalho240(), g1.Linha(), Segmento240('J'), g2.Linha(), h.Linha(),
                                   LoteTrailer240(), Trailer240()}),
                          LeiauteDda::Bradesco240);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(Txt(itens[0][Coluna::VALOR_DESCONTO]), "<null>");
    EXPECT_EQ(Txt(itens[1][Coluna::CNPJ_FORNECEDOR]), "77888999000104");
    EXPECT_EQ(Txt(itens[1][Coluna::VALOR_DESCONTO]), "7.00");

    // An H without a G of its own breaks the file: first, or a second one after the same G.
    for (const auto& linhas : {std::vector<std::string>{cab, h.Linha(), g1.Linha()},
                               std::vector<std::string>{cab, g1.Linha(), h.Linha(), h.Linha()}}) {
        try {
            const std::string bytes = Arquivo(linhas);
            kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco240);
            FAIL() << "not refused";
        } catch (const ArquivoRecusado& r) {
            EXPECT_STREQ(r.what(), kavri::dda::kEstruturaInvalida);
            EXPECT_EQ(r.GetIcone(), ArquivoRecusado::Icone::Erro);
        }
    }
}

// A field of the H line that does not convert is named on the H line itself,
// though another segment stands between it and its G.
TEST(Cnab240, AFieldOfTheHLineIsNamedOnItsOwnLine) {
    struct Caso {
        const char* nome;
        int posicao;  // where the H line gets a letter
        const char* mensagem;
    };
    SegmentoH h;
    h.codigo2 = '1';
    h.codigo3 = '1';
    for (const Caso& c :
         {Caso{"the second discount", 85, "'00X00000000' não é um valor válido (linha 6, posições 83 a 93)"},
          Caso{"the third discount's decimals", 129, "'0X' não é um valor válido (linha 6, posições 128 a 129)"}}) {
        SCOPED_TRACE(c.nome);
        std::string linhaH = h.Linha();
        // Positions are 1-based, hence the minus one.
        linhaH[static_cast<std::size_t>(c.posicao - 1)] = 'X';
        const std::string bytes = Arquivo({Cabecalho240{}.Linha(), LoteCabecalho240(), SegmentoG{}.Linha(),
                                           SegmentoG{}.Linha(), Segmento240('J'), linhaH, LoteTrailer240(),
                                           Trailer240()});
        const auto e = kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco240);
        // Two G lines give two records, and the second one carries the H.
        ASSERT_EQ(e.registros.size(), 2u);
        try {
            kavri::dda::LeItem(e.registros[1], LeiauteDda::Bradesco240, LeiautePadrao({237}));
            ADD_FAILURE() << "read";
        } catch (const CampoInvalido& f) {
            EXPECT_STREQ(f.what(), c.mensagem);
        }
    }
}

// A percentage whose share of the amount to pay leaves every money column is
// refused at the whole field the discount was read from: its whole digits and
// its decimals, wherever they stand.
TEST(Cnab240, ATooLargePercentageIsNamedAtItsWholeField) {
    struct Caso {
        const char* nome;
        char g, h2, h3;
        const char* mensagem;
    };
    // 10,000,000,000.50% of 1,000,000.00 is more than any column holds.
    const std::int64_t percentual = 1'000'000'000'050;
    for (const Caso& c :
         {Caso{"segment G's", '2', '0', '0', "'001000000000050' não é um valor válido (linha 3, posições 214 a 228)"},
          Caso{"the second", '0', '5', '0', "'1000000000050' não é um valor válido (linha 4, posições 83 a 95)"},
          Caso{"the third, its decimals apart", '0', '0', '6',
               "'1000000000050' não é um valor válido (linha 4, posições 107 a 117 e 128 a 129)"}}) {
        SCOPED_TRACE(c.nome);
        SegmentoG g;
        g.codigoBarras = CodigoBarras("237", 1000, 100'000'000, "0000000000000000000000000");
        g.codigoDesconto = c.g;
        g.desconto = percentual;
        SegmentoH h;
        h.codigo2 = c.h2;
        h.desconto2 = percentual;
        h.codigo3 = c.h3;
        h.desconto3 = percentual;
        // Each case sets only one nonzero code, so exactly one field is the one whose percentage
        // overflows.
        try {
            Um240(g, &h);
            ADD_FAILURE() << "read";
        } catch (const CampoInvalido& f) {
            EXPECT_STREQ(f.what(), c.mensagem);
        }
    }
}

TEST(Cnab240, LayoutRowsThatLeaveTheBarCode) {
    SegmentoG g;
    auto semValor = LeiautePadrao({237});
    semValor[237].erase("VALOR_DOCUMENTO");
    auto valorFora = LeiautePadrao({237});
    valorFora[237]["VALOR_DOCUMENTO"] = {40, 10, {}};  // would run to 49
    // Bank 237 counts as unconfigured in three cases: its amount row is missing, its amount row
    // runs past position 44, or only bank 341 has rows. Each is refused with a warning.
    for (const auto& l : {semValor, valorFora, LeiautePadrao({341})}) {
        try {
            Um240(g, nullptr, LeiauteDda::Bradesco240, l);
            FAIL() << "not refused";
        } catch (const ArquivoRecusado& r) {
            EXPECT_STREQ(r.what(), "Boleto não configurado, Banco: 237! Por favor, verifique! ");
            EXPECT_EQ(r.GetIcone(), ArquivoRecusado::Icone::Aviso);
        }
    }
    auto outrosFora = LeiautePadrao({237});
    // Other rows that run past position 44, start at 0 or are missing only leave their own columns
    // null, and reading still succeeds.
    outrosFora[237]["FATOR_VENCIMENTO"] = {44, 2, {}};
    outrosFora[237]["CAMPO_LIVRE"] = {0, 25, {}};
    outrosFora[237].erase("DIGITO_CODIGO_BARRA");
    const ItemDda i = Um240(g, nullptr, LeiauteDda::Bradesco240, outrosFora);
    EXPECT_EQ(Txt(i[Coluna::FATOR_VENCIMENTO]), "<null>");
    EXPECT_EQ(Txt(i[Coluna::CAMPO_LIVRE]), "<null>");
    EXPECT_EQ(Txt(i[Coluna::DIGITO_CODIGO_BARRA]), "<null>");
    EXPECT_EQ(Txt(i[Coluna::VALOR_PAGAMENTO]), "1250.00");

    SegmentoG semBanco;
    // A bar code of 44 blanks has no readable bank number, so it throws CampoInvalido.
    semBanco.codigoBarras = std::string(44, ' ');
    EXPECT_THROW(Um240(semBanco), CampoInvalido);
}

TEST(Estrutura, LineLengthsAndBreaks) {
    const std::string cab = Cabecalho240{}.Linha();
    const std::string g = SegmentoG{}.Linha();
    struct Caso {
        std::string bytes;
        bool aceito;
        std::size_t linhas;
    };
    // Each case passes Arquivo a separator and whether the last line also ends with one. CR LF or
    // LF, with or without a final break, gives three lines. An extra blank line, a 239- or
    // 241-byte line, or a short last line without a break is refused.
    const std::vector<Caso> casos = {
        {Arquivo({cab, g, Trailer240()}, "\r\n", true), true, 3},
        {Arquivo({cab, g, Trailer240()}, "\n", true), true, 3},
        {Arquivo({cab, g, Trailer240()}, "\n", false), true, 3},
        {Arquivo({cab, g, Trailer240()}, "\r\n", false), true, 3},
        {Arquivo({cab, g, Trailer240(), ""}, "\r\n", true), false, 0},  // an extra blank line
        {Arquivo({cab, g.substr(0, 239), Trailer240()}), false, 0},
        {Arquivo({cab, g + " ", Trailer240()}), false, 0},
        {Arquivo({cab, g, Trailer240().substr(0, 239)}, "\r\n", false), false, 0},
    };
    for (std::size_t n = 0; n < casos.size(); ++n) {
        SCOPED_TRACE(n);
        if (casos[n].aceito) {
            const auto e = kavri::dda::LeEstrutura(casos[n].bytes, LeiauteDda::Bradesco240);
            EXPECT_EQ(e.linhas.size(), casos[n].linhas);
            // Only the G line is a record; the header and trailer are not.
            EXPECT_EQ(e.registros.size(), 1u);
        } else {
            EXPECT_THROW(kavri::dda::LeEstrutura(casos[n].bytes, LeiauteDda::Bradesco240), ArquivoRecusado);
        }
    }
    // 499 and 501 bytes in the middle of a CNAB 500 file.
    const std::string d = Detalhe500{}.Linha();
    for (const std::string& meio : {d.substr(0, 499), d + "X"}) {
        const std::string bytes = Arquivo({Cabecalho500{}.Linha(), d, meio, d, Trailer500()});
        EXPECT_THROW(kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco500), ArquivoRecusado);
    }
}

TEST(Estrutura, TheStoredTextIsDecodedWithCrLfAfterEachLine) {
    Detalhe500 d;
    d.nome = Cp1252("Pão & Açaí Ltda");
    // Three 500-byte lines joined by LF become three 502-byte lines ending in CR LF. Each of the
    // three accented letters takes one extra byte in UTF-8, giving 3 × 502 + 3.
    const std::string bytes = Arquivo({Cabecalho500{}.Linha(), d.Linha(), Trailer500()}, "\n", false);
    const std::string texto = kavri::dda::TextoArquivo(kavri::dda::LeEstrutura(bytes, LeiauteDda::Bradesco500));
    EXPECT_EQ(texto.size(), 3 * 502u + 3u);  // three two-byte letters in UTF-8
    EXPECT_NE(texto.find("Pão & Açaí Ltda"), std::string::npos);
    EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
    // The first LF comes right after the first line's 500 bytes and its CR, at 501.
    EXPECT_EQ(texto.find('\n'), 501u);
    // A NUL in an otherwise plain line is no text either.
    Detalhe500 nul;
    nul.nome = std::string("A\0B", 3);
    const std::string comNul = Arquivo({Cabecalho500{}.Linha(), nul.Linha(), Trailer500()});
    const std::string textoNul = kavri::dda::TextoArquivo(kavri::dda::LeEstrutura(comNul, LeiauteDda::Bradesco500));
    // The NUL is replaced inside the decoded text, and no NUL byte is left.
    EXPECT_NE(textoNul.find("A\xEF\xBF\xBD" "B"), std::string::npos);
    EXPECT_EQ(textoNul.find('\0'), std::string::npos);
}

// Only a file whose bytes are already its stored text goes as it is; every
// other is decoded and given its CR LF line ends.
TEST(Estrutura, TheBytesAreTheStoredTextOnlyWhenPlainAsciiWithCrLf) {
    Detalhe500 acento, nul;
    acento.nome = Cp1252("Pão Ltda");
    nul.nome = std::string("A\0B", 3);
    const std::string cab = Cabecalho500{}.Linha(), d = Detalhe500{}.Linha(), fim = Trailer500();
    const struct {
        const char* nome;
        std::string bytes;
        bool iguais;
    } casos[] = {
        {"CR LF after each line", Arquivo({cab, d, fim}), true},
        {"no break after the last line", Arquivo({cab, d, fim}, "\r\n", false), false},
        {"LF", Arquivo({cab, d, fim}, "\n"), false},
        {"CR", Arquivo({cab, d, fim}, "\r"), false},
        {"mixed breaks", cab + "\n" + d + "\r\n" + fim + "\r\n", false},
        {"a Windows-1252 letter", Arquivo({cab, acento.Linha(), fim}), false},
        {"a NUL", Arquivo({cab, nul.Linha(), fim}), false},
        {"empty", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto e = kavri::dda::LeEstrutura(c.bytes, LeiauteDda::Bradesco500);
        // TextoIgualAosBytes must agree with comparing TextoArquivo to the bytes. Only plain ASCII
        // with CR LF after every line, and the empty file, count as equal.
        EXPECT_EQ(kavri::dda::TextoIgualAosBytes(c.bytes, e), c.iguais);
        EXPECT_EQ(kavri::dda::TextoArquivo(e) == c.bytes, c.iguais);
    }
}

TEST(Estrutura, TheFieldCutterStopsAtTheLine) {
    // Campo takes a 1-based start and an end position, clipped to the text: 5 to 10 of "abcdef"
    // gives "ef". A start past the end, a start of 0, an end before the start, or empty text all
    // give "".
    EXPECT_EQ(kavri::dda::Campo("abcdef", 5, 10), "ef");
    EXPECT_EQ(kavri::dda::Campo("abcdef", 7, 9), "");
    EXPECT_EQ(kavri::dda::Campo("abcdef", 0, 2), "");
    EXPECT_EQ(kavri::dda::Campo("abcdef", 3, 2), "");
    EXPECT_EQ(kavri::dda::Campo("", 1, 1), "");
}

}  // namespace
}  // namespace kavri::test::dda

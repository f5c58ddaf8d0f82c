// The import of DDA files into the database: what is stored, the suppliers
// and first links found, every refusal with its message and nothing written,
// the duplicate question and two sessions importing one file.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "GeradorDda.h"
#include "HostFixture.h"
#include "PastaArquivos.h"
#include "ServerFailure.h"
#include "dda/ImportacaoDDA.h"
#include "dda/U_IntegracaoDDA.h"
#include "db/DatabaseError.h"
#include "ui/EventGuard.h"

namespace kavri::test::dda {
namespace {

using kavri::dda::ImportacaoDDA;
using kavri::dda::LeiauteDda;

class Importacao : public HostFixture {
protected:
    // True when the import ran to its end; false when it was refused.
    bool Importa(LeiauteDda leiaute, const std::string& bytes, int empresa = 1) {
        // Each call builds a fresh ImportacaoDDA on the fixture's database and scripted dialogs.
        // Only ui::SilentAbort is turned into false; a database failure or a field that fails to
        // convert still leaves the call, which the EXPECT_THROW tests rely on.
        ImportacaoDDA importacao(*db_, dialogs_);
        try {
            // Every import writes its bytes to the same name in the folder, so each call's file
            // replaces the one before it, and the returned path is what the import reads.
            importacao.Importa(leiaute, pasta_.Grava("retorno.ret", bytes), empresa);
            return true;
        } catch (const ui::SilentAbort&) {
            return false;
        }
    }
    std::string Valor(const std::string& sql) { return hostValue(sql); }
    void Exec(const std::string& sql) { hostExec(sql); }
    // The stored rows, for "nothing written".
    std::string Retrato() {
        // Gives "imports/keys/items". One import under key 5 with one slip reads "1/5/1", and
        // empty tables read "0//0" because coalesce turns the missing key list into ''.
        return Valor("SELECT count(*) || '/' || coalesce(string_agg(id_importacao_dda::text, ',' ORDER BY 1), '') ||"
                     " '/' || (SELECT count(*) FROM kavri_fin.importacao_dda_item) FROM kavri_fin.importacao_dda");
    }
    // Both company columns take empresaLocal. The title number is "T" followed by the key. valor
    // is spliced into the SQL as written, so it must be a decimal literal such as "1250.00". A
    // settled title gets a fixed settlement date; an open one gets NULL.
    void Titulo(int chave, int fornecedor, const std::string& valor, const std::string& vencimentoOriginal,
                const std::string& vencimento, int empresaLocal, bool baixado = false) {
        Exec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
             " codigo_fornecedor, numero_titulo, data_vencimento_original, data_vencimento, valor, data_baixa)"
             " VALUES (" + std::to_string(chave) + ", " + std::to_string(empresaLocal) + ", " +
             std::to_string(empresaLocal) + ", " + std::to_string(fornecedor) + ", 'T" + std::to_string(chave) +
             "', '" + vencimentoOriginal + "', '" + vencimento + "', " + valor + ", " +
             (baixado ? "'2026-03-01'" : "NULL") + ")");
    }

    // Holds the files written for import; Importa passes their paths to ImportacaoDDA.
    PastaArquivos pasta_;
};

// A CNAB 500 file: the header first, one detail line per slip in the given order, then the
// trailer, joined by Arquivo.
std::string Arquivo500(const std::vector<Detalhe500>& detalhes, const Cabecalho500& cabecalho = {}) {
    std::vector<std::string> linhas{cabecalho.Linha()};
    for (const auto& d : detalhes) linhas.push_back(d.Linha());
    linhas.push_back(Trailer500());
    return Arquivo(linhas);
}

// A CNAB 240 file: the header and batch header, then each slip's G line followed by its H line
// when one is given, then the batch and file trailers.
std::string Arquivo240(const std::vector<std::pair<SegmentoG, std::optional<SegmentoH>>>& boletos,
                       const Cabecalho240& cabecalho = {}) {
    std::vector<std::string> linhas{cabecalho.Linha(), LoteCabecalho240()};
    for (const auto& [g, h] : boletos) {
        linhas.push_back(g.Linha());
        if (h) linhas.push_back(h->Linha());
    }
    linhas.push_back(LoteTrailer240());
    linhas.push_back(Trailer240());
    return Arquivo(linhas);
}

// Slip b's value 430000 is in cents and is stored as 4300.00. Four lines of 500 bytes, each ending
// in CR LF, give the stored length 2008. The CP1252 name is found in the stored text as ordinary
// text. The 500 layout stores no agreement code, so that column shows '-'.
TEST_F(Importacao, Cnab500StoresTheFileRecordItsSlipsAndItsText) {
    Detalhe500 a, b;
    b.cnpj = "77888999000104";
    b.nome = Cp1252("Transportes Rápidos");
    b.valorDoc = 430000;
    Cabecalho500 c;
    c.codigoComunicacao = 4455;
    c.numeroRetorno = 12;
    const std::string bytes = Arquivo500({a, b}, c);
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, bytes));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kImportacaoConcluida});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Information);
    EXPECT_EQ(Valor("SELECT codigo_empresa || '|' || codigo_banco || '|' || codigo_comunicacao || '|' ||"
                    " numero_retorno_banco || '|' || data_arquivo || '|' || coalesce(codigo_convenio_banco, '-') ||"
                    " '|' || length(arquivo) || '|' || (data_importacao::date = current_date)"
                    " FROM kavri_fin.importacao_dda"),
              "1|237|4455|12|2026-03-10|-|2008|true");
    EXPECT_EQ(Valor("SELECT position(E'Transportes Rápidos' in arquivo) > 0 AND arquivo LIKE E'%\\r\\n'"
                    " FROM kavri_fin.importacao_dda"),
              "t");
    EXPECT_EQ(Valor("SELECT string_agg(codigo_fornecedor || ':' || nome_fornecedor || ':' || valor_doc, ','"
                    " ORDER BY id_importacao_dda_item) FROM kavri_fin.importacao_dda_item"),
              "101:PAPELARIA CENTRAL SA:1250.00,104:Transportes Rápidos:4300.00");
}

// With titles present, the stored supplier is the linked title's (103), not the 101 the same
// default slip gets when no title exists. Title 2 beats title 1 on its earlier current due date,
// and title 3 is passed over for its other original due date. Company 1 sees neither title 5 nor
// title 6, and title 7 is settled, so the three 104 slips get no title. The last slip's CNPJ
// matches no supplier at all.
TEST_F(Importacao, SuppliersByRootAndHeadOfficeAndTheFirstLinks) {
    // Root 44555666: suppliers 101 and 102 by their own CNPJ, 103 by its head office.
    Titulo(1, 102, "1250.00", "2026-03-20", "2026-03-25", 1);
    Titulo(2, 103, "1250.00", "2026-03-20", "2026-03-22", 1);  // earliest current due date
    Titulo(3, 101, "1250.00", "2026-03-21", "2026-03-21", 1);  // another original due date
    Titulo(4, 103, "830.40", "2026-05-01", "2026-05-01", 1);   // for the slip without due date
    Titulo(5, 104, "99.00", "2026-03-20", "2026-03-20", 2);    // company 2 only
    Titulo(6, 104, "77.00", "2026-03-20", "2026-03-20", 3);    // a company the user may not see
    Titulo(7, 104, "55.00", "2026-03-20", "2026-03-20", 1, true);  // settled
    Detalhe500 cedo, semVencimento, outraEmpresa, naoPermitida, baixado, semFornecedor;
    semVencimento.vencimento = "00000000";
    semVencimento.valorDoc = 83040;
    outraEmpresa.cnpj = naoPermitida.cnpj = baixado.cnpj = "77888999000104";
    outraEmpresa.valorDoc = 9900;
    naoPermitida.valorDoc = 7700;
    baixado.valorDoc = 5500;
    semFornecedor.cnpj = "12121212000112";
    const std::string arquivo = Arquivo500({cedo, cedo, semVencimento, outraEmpresa, naoPermitida, baixado, semFornecedor});
    const std::string sql =
        "SELECT string_agg(coalesce(codigo_fornecedor::text, '-') || ':' || coalesce(sequencial_titulo_pagar::text, '-'),"
        " ',' ORDER BY id_importacao_dda_item) FROM kavri_fin.importacao_dda_item";
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, arquivo, 1));
    // Two slips of one supplier with equal value and due date both take the same title.
    EXPECT_EQ(Valor(sql), "103:2,103:2,103:4,104:-,104:-,104:-,-:-");

    dialogs_.answer(ui::Answer::Yes);
    // The same file again raises the duplicate question, answered Yes above. Under company 0,
    // title 5 of company 2 now links, while title 6 (company 3) and title 7 (settled) still do
    // not.
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, arquivo, 0));
    EXPECT_EQ(Valor(sql), "103:2,103:2,103:4,104:5,104:-,104:-,-:-");
}

// The link reads each slip's CNPJ root as it stands: quotes, backslashes,
// commas and braces, or no root at all, reach the server intact, and the
// slips around them keep their own suppliers.
TEST_F(Importacao, AnyBytesInThePayeeRootReachTheLinkIntact) {
    // The odd root mixes a quote, a backslash, a comma and braces. It is stored byte for byte,
    // with no supplier, and does not shift the suppliers of the slips on either side.
    Detalhe500 antes, estranho, semRaiz, depois;
    estranho.cnpj = std::string("1\"2\\3,{}") + "000143";
    // An empty CNPJ is stored as NULL, not as an empty string, which the coalesce to '-' shows.
    semRaiz.cnpj = "";
    depois.cnpj = "77888999000104";
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, Arquivo500({antes, estranho, semRaiz, depois})));
    EXPECT_EQ(Valor("SELECT string_agg(coalesce(codigo_fornecedor::text, '-') || ':' || coalesce(cnpj_fornecedor, '-'),"
                    " ',' ORDER BY id_importacao_dda_item) FROM kavri_fin.importacao_dda_item"),
              "101:44555666000143,-:1\"2\\3,{}000143,-:-,104:77888999000104");
}

// One refused file: its layout, the bytes made on demand, the company passed to the import, and
// the only message and icon expected.
struct Recusa {
    std::string nome;
    LeiauteDda leiaute;
    std::function<std::string()> arquivo;
    int empresa;
    std::string mensagem;
    ui::MessageKind icone;
};

// Every case must leave the earlier import's snapshot unchanged and no transaction open. Among the
// structural cases, one line is truncated to 499 bytes, one is padded to 501, a trailer or header
// is missing, a blank line follows the trailer, and an H line appears before any G.
TEST_F(Importacao, EachRefusalShowsItsMessageAndWritesNothing) {
    const std::string estrutura = kavri::dda::kEstruturaInvalida;
    const Detalhe500 d;
    Cabecalho500 remessa;
    // Position 106 of the header is what makes "not a return file" refuse this otherwise normal
    // file.
    remessa.posicao106 = '0';
    Cabecalho500 desconhecida;
    desconhecida.cnpj = "099999999000199";
    Cabecalho240 empresa3;
    // Bank 033 with company 3's CNPJ is refused even under company 0, which reaches the companies
    // of the user's permission alone.
    empresa3.banco = "033";
    empresa3.cnpj = "55666777000110";
    SegmentoG banco104;
    // A barcode of bank 104, which the Bradesco 240 layout has no configuration for. It is placed
    // after a valid slip, so the refusal must also drop that earlier, acceptable slip.
    banco104.codigoBarras = CodigoBarras("104", 1000, 125000, "0000000000000000000000000");
    const std::vector<Recusa> casos = {
        {"499 bytes", LeiauteDda::Bradesco500,
         [&] { return Arquivo({Cabecalho500{}.Linha(), d.Linha(), d.Linha().substr(0, 499), d.Linha(), Trailer500()}); },
         1, estrutura, ui::MessageKind::Error},
        {"501 bytes", LeiauteDda::Bradesco500,
         [&] { return Arquivo({Cabecalho500{}.Linha(), d.Linha() + " ", d.Linha(), Trailer500()}); }, 1, estrutura,
         ui::MessageKind::Error},
        {"CNAB 500 without its trailer", LeiauteDda::Bradesco500,
         [&] { return Arquivo({Cabecalho500{}.Linha(), d.Linha(), d.Linha()}); }, 1, estrutura, ui::MessageKind::Error},
        {"CNAB 500 without its header", LeiauteDda::Bradesco500,
         [&] { return Arquivo({d.Linha(), d.Linha(), Trailer500()}); }, 1, estrutura, ui::MessageKind::Error},
        {"extra blank line", LeiauteDda::Bradesco240, [&] { return Arquivo240({{SegmentoG{}, {}}}) + "\r\n"; }, 1,
         estrutura, ui::MessageKind::Error},
        {"H without G", LeiauteDda::Bradesco240,
         [&] { return Arquivo({Cabecalho240{}.Linha(), SegmentoH{}.Linha(), SegmentoG{}.Linha(), Trailer240()}); }, 1,
         estrutura, ui::MessageKind::Error},
        {"not a return file", LeiauteDda::Bradesco500, [&] { return Arquivo500({d}, remessa); }, 1,
         kavri::dda::kNaoERetorno, ui::MessageKind::Warning},
        {"unknown CNPJ", LeiauteDda::Bradesco500, [&] { return Arquivo500({d}, desconhecida); }, 1,
         kavri::dda::kCnpjDesconhecido, ui::MessageKind::Warning},
        {"other company", LeiauteDda::Bradesco500, [&] { return Arquivo500({d}); }, 2, kavri::dda::kOutraEmpresa,
         ui::MessageKind::Warning},
        {"company not permitted under all", LeiauteDda::Santander240, [&] { return Arquivo240({}, empresa3); }, 0,
         kavri::dda::kOutraEmpresa, ui::MessageKind::Warning},
        {"slip not configured", LeiauteDda::Bradesco240,
         [&] { return Arquivo240({{SegmentoG{}, {}}, {banco104, SegmentoH{}}}); }, 1,
         "Boleto não configurado, Banco: 104! Por favor, verifique! ", ui::MessageKind::Warning},
    };
    // An earlier import of another file stays untouched through every refusal.
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco240, Arquivo240({{SegmentoG{}, {}}}, Cabecalho240{"237", "11222333000181", "X", '2', "01012026", 9})));
    // Taken after the earlier import, so each refusal is compared against a database that already
    // holds one import and its item.
    const std::string antes = Retrato();
    for (const Recusa& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared before each case, so the expected list holds that case's message and nothing
        // left over from the case before.
        dialogs_.clear();
        EXPECT_FALSE(Importa(c.leiaute, c.arquivo(), c.empresa));
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromStdString(c.mensagem)});
        // The icon is checked only when a dialog was asked; the message text is checked in every
        // case.
        if (!dialogs_.asks().isEmpty()) {
            EXPECT_EQ(dialogs_.lastAsk().messageKind, c.icone);
        }
        EXPECT_EQ(Retrato(), antes);
        EXPECT_FALSE(db_->InTransaction());
    }
}

// The duplicate test sees the same header again. No keeps the stored import, and so does a Yes
// followed by a refusal. Only a Yes whose import completes replaces it, under a new key.
TEST_F(Importacao, AFileImportedBeforeIsReplacedOnlyOnYes) {
    const std::string arquivo = Arquivo240({{SegmentoG{}, SegmentoH{}}});
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco240, arquivo));
    const std::string primeiro = Valor("SELECT id_importacao_dda FROM kavri_fin.importacao_dda");

    dialogs_.clear();
    dialogs_.answer(ui::Answer::No);
    EXPECT_FALSE(Importa(LeiauteDda::Bradesco240, arquivo));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kJaImportado});
    EXPECT_EQ(dialogs_.lastAsk().buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(Retrato(), "1/" + primeiro + "/1");

    // Yes, then a slip the bank layout does not know: the earlier import stays.
    SegmentoG banco104;
    // Bank 104 is unknown to the layout, so after Yes the import is refused. The earlier import
    // must survive, which shows it is not undone before the new file has passed its checks.
    banco104.codigoBarras = CodigoBarras("104", 1000, 125000, "0000000000000000000000000");
    dialogs_.clear();
    dialogs_.answer(ui::Answer::Yes);
    EXPECT_FALSE(Importa(LeiauteDda::Bradesco240, Arquivo240({{SegmentoG{}, {}}, {banco104, {}}})));
    EXPECT_EQ(Retrato(), "1/" + primeiro + "/1");

    // Yes: one import of the file, under a new key.
    dialogs_.clear();
    dialogs_.answer(ui::Answer::Yes);
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco240, arquivo));
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{kavri::dda::kJaImportado, kavri::dda::kImportacaoConcluida}));
    EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda"), "1");
    EXPECT_NE(Valor("SELECT id_importacao_dda FROM kavri_fin.importacao_dda"), primeiro);
    EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda_item"), "1");

    // Another return number or file date is another file.
    Cabecalho240 outro;
    // Only the header's sequence changes. That is enough for the import to treat it as a new file,
    // with no question asked.
    outro.sequencia = 2;
    dialogs_.clear();
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco240, Arquivo240({{SegmentoG{}, {}}}, outro)));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kImportacaoConcluida});
}

// The duplicate test is the company's own: another company's import of the
// same agreement, sequence and date is another file and is never replaced.
TEST_F(Importacao, AnImportOfAnotherCompanyIsNeverTakenForTheSameFile) {
    // The branch header carries company 2's CNPJ. Both files share every other header field, so
    // only the company tells them apart.
    Cabecalho500 filial;
    filial.cnpj = "011222333000262";
    const std::string daMatriz = Arquivo500({Detalhe500{}});
    const std::string daFilial = Arquivo500({Detalhe500{}}, filial);
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, daMatriz, 1));
    const std::string daEmpresa1 = Valor("SELECT id_importacao_dda FROM kavri_fin.importacao_dda");
    dialogs_.clear();
    // Company 2's import of the branch file is not asked about, although company 1 already holds
    // an import with the same agreement, sequence and date.
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, daFilial, 2));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kImportacaoConcluida}) << "not asked";
    // The company's own file again is asked for, and Yes replaces its import alone.
    dialogs_.clear();
    dialogs_.answer(ui::Answer::Yes);
    // Company 0 with Yes replaces only company 2's import. Company 1 keeps its key, and each
    // company keeps one item.
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, daFilial, 0));
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{kavri::dda::kJaImportado, kavri::dda::kImportacaoConcluida}));
    EXPECT_EQ(Valor("SELECT string_agg(codigo_empresa || ':' || (SELECT count(*) FROM kavri_fin.importacao_dda_item i"
                    " WHERE i.id_importacao_dda = d.id_importacao_dda), ',' ORDER BY codigo_empresa)"
                    " FROM kavri_fin.importacao_dda d"),
              "1:1,2:1");
    EXPECT_EQ(Valor("SELECT id_importacao_dda FROM kavri_fin.importacao_dda WHERE codigo_empresa = 1"), daEmpresa1);
}

// Each slip's currency is its own: a first slip of modality 30 of another bank
// (currency from position 400, a digit) types nothing for the later ones.
TEST_F(Importacao, EachSlipKeepsItsCurrencyWhateverTheFirstSlip) {
    // Modality 30 of bank 341 stores its barcode digit "9" as currency. A default slip stores
    // "009", and the texto slip stores "R$". The second file has the same slips in reverse order
    // and return number 2, so it is not asked about as a duplicate.
    Detalhe500 outroBanco, real, texto;
    outroBanco.modalidade = "30";
    outroBanco.banco = "341";
    outroBanco.campoLivre = "1234567890123456789012345";
    outroBanco.digitoBarra = "7";
    outroBanco.moedaBarra = "9";
    texto.moeda = "R$";
    texto.cnpj = "77888999000104";
    Cabecalho500 segundo;
    segundo.numeroRetorno = 2;
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, Arquivo500({outroBanco, real, texto})));
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco500, Arquivo500({texto, real, outroBanco}, segundo)));
    const auto moedas = [&](int retorno) {
        return Valor("SELECT string_agg(moeda, ',' ORDER BY id_importacao_dda_item) FROM kavri_fin.importacao_dda_item"
                     " JOIN kavri_fin.importacao_dda USING (id_importacao_dda) WHERE numero_retorno_banco = " +
                     std::to_string(retorno));
    };
    EXPECT_EQ(moedas(1), "9,009,R$");
    EXPECT_EQ(moedas(2), "R$,009,9");
    // Every column but the keys, the same rows either way.
    const auto linhas = [&](int retorno) {
        // Each item becomes JSON without its two keys, and the rows are sorted as text. Equal
        // results mean the same stored rows whatever order the slips had in the file.
        return Valor("SELECT string_agg(r, E'\\n' ORDER BY r) FROM (SELECT (to_jsonb(i) - 'id_importacao_dda_item'"
                     " - 'id_importacao_dda')::text AS r FROM kavri_fin.importacao_dda_item i"
                     " JOIN kavri_fin.importacao_dda USING (id_importacao_dda) WHERE numero_retorno_banco = " +
                     std::to_string(retorno) + ") x");
    };
    EXPECT_EQ(linhas(1), linhas(2));
}

// A bank code "ABC" on the second slip raises CampoInvalido, which Importa does not catch. The
// first, valid slip must not be stored either.
TEST_F(Importacao, AFieldThatDoesNotConvertFailsTheImportWhole) {
    Detalhe500 ruim;
    ruim.banco = "ABC";
    const std::string antes = Retrato();
    EXPECT_THROW(Importa(LeiauteDda::Bradesco500, Arquivo500({Detalhe500{}, ruim})), kavri::dda::CampoInvalido);
    EXPECT_EQ(Retrato(), antes);
    // An empty file fails on the header's numbers.
    EXPECT_THROW(Importa(LeiauteDda::Bradesco500, ""), kavri::dda::CampoInvalido);
    EXPECT_EQ(Retrato(), antes);
    EXPECT_TRUE(dialogs_.asks().isEmpty());
}

// For the Santander layout, bank "033" is stored as the number 33, the communication code stays
// NULL, and the agreement comes from the header. Two 240-byte lines with CR LF give the length
// 484, and no item is stored.
TEST_F(Importacao, AHeaderAndTrailerOnlyFileStoresItsRecordAndText) {
    Cabecalho240 santander;
    santander.banco = "033";
    ASSERT_TRUE(Importa(LeiauteDda::Santander240, Arquivo({santander.Linha(), Trailer240()})));
    EXPECT_EQ(Valor("SELECT codigo_banco || '|' || coalesce(codigo_comunicacao::text, '-') || '|' || codigo_convenio_banco"
                    " || '|' || length(arquivo) FROM kavri_fin.importacao_dda"),
              "33|-|CONV-7788|484");
    EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda_item"), "0");
}

// The barcode carries factor 9500 and 125000 cents, stored as 9500 and 1250.00. The H segment's
// own number reaches nosso_numero, and the full barcode text is stored unchanged.
TEST_F(Importacao, Cnab240SlipColumnsAsStored) {
    SegmentoG g;
    g.codigoBarras = CodigoBarras("341", 9500, 125000, "1234567890123456789012345");
    g.codigoDesconto = '2';
    g.desconto = 150;  // 1.50% of 1250.00 = 18.75
    SegmentoH h;
    h.nossoNumero = "N-1";
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco240, Arquivo240({{g, h}})));
    EXPECT_EQ(Valor("SELECT codigo_banco_fornecedor || '|' || modalidade_pagamento || '|' || valor_pagamento || '|' ||"
                    " valor_desconto || '|' || fator_vencimento || '|' || campo_livre || '|' || id_tipo_codbar || '|' ||"
                    " moeda || '|' || nosso_numero || '|' || codigo_barra_boleto || '|' || finalidade_doc || '|' ||"
                    " tipo_conta || '|' || data_vencimento FROM kavri_fin.importacao_dda_item"),
              "341|31|1250.00|18.75|9500|1234567890123456789012345|1|9|N-1|" + g.codigoBarras + "|3|1|2026-03-20");
    EXPECT_EQ(Valor("SELECT codigo_comunicacao || '|' || numero_retorno_banco || '|' || codigo_convenio_banco"
                    " FROM kavri_fin.importacao_dda"),
              "1|1|CONV-7788");
}

// The first import succeeds, so each later attempt, answered Yes, must undo it before writing
// again. One failure is forced per case: the second item insert, the file record insert, or the
// undo function. Each must reach the caller as a DatabaseError and leave the first import intact.
TEST_F(Importacao, AServerFailureAnywhereInTheTransactionLeavesTheDatabaseAsItWas) {
    const std::string arquivo = Arquivo240({{SegmentoG{}, SegmentoH{}}, {SegmentoG{}, {}}, {SegmentoG{}, {}}});
    ASSERT_TRUE(Importa(LeiauteDda::Bradesco240, arquivo));
    const std::string antes = Retrato();
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<FailingInsert>()> insercao;
        const char* funcao;
    };
    const std::vector<Caso> casos = {
        {"second slip", [] { return std::make_unique<FailingInsert>("kavri_fin.importacao_dda_item", 2); }, nullptr},
        {"file record", [] { return std::make_unique<FailingInsert>("kavri_fin.importacao_dda", 1); }, nullptr},
        {"undo of the earlier import", nullptr, "pkg_importacao_dda_item.desfazer_importacao_dda(numeric)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The forcing object is made fresh for each case and released at the end of its iteration,
        // so a case never carries the previous case's failure.
        std::unique_ptr<FailingInsert> insercao = c.insercao ? c.insercao() : nullptr;
        std::unique_ptr<FailingFunction> funcao = c.funcao ? std::make_unique<FailingFunction>(c.funcao) : nullptr;
        dialogs_.clear();
        dialogs_.answer(ui::Answer::Yes);
        try {
            Importa(LeiauteDda::Bradesco240, arquivo);
            ADD_FAILURE() << "the failure did not reach the caller";
        } catch (const db::DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("falha provocada"), std::string::npos) << e.what();
        }
        // Only the duplicate question was shown: a failed import ends before the completion
        // message.
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kJaImportado}) << "no completion message";
        EXPECT_FALSE(db_->InTransaction());
        EXPECT_EQ(Retrato(), antes) << "the earlier import stays, nothing new";
    }
}

// A slip the server refuses is named by its line in the file, as the reader
// names a field it cannot convert, and the server's text follows the reason.
TEST_F(Importacao, ASlipTheServerRefusesIsNamedByItsFileLine) {
    // Header, batch header, then G and H of the first two slips: the third slip is line 7.
    const std::string arquivo = Arquivo240({{SegmentoG{}, SegmentoH{}}, {SegmentoG{}, SegmentoH{}}, {SegmentoG{}, {}}});
    // The third item insert fails with state 22001 and the server's text. The import turns it into
    // the clerk's sentence naming the line, and keeps the state.
    const FailingInsert longo("kavri_fin.importacao_dda_item", 3,
                              {"22001", "value too long for type character varying(30)"});
    try {
        Importa(LeiauteDda::Bradesco240, arquivo);
        ADD_FAILURE() << "the refusal did not reach the caller";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "O boleto da linha 7 do arquivo não pôde ser gravado: um valor é longo demais para a sua coluna. "
                  "Erro: value too long for type character varying(30)");
        EXPECT_EQ(e.SqlState(), "22001");
    }
    // Not even the file record stays: the whole import was one transaction.
    EXPECT_EQ(Retrato(), "0//0");
}

// The demo database.
class Demo : public HostFixture {
protected:
    // Loads the demo data after the base setup, so each Demo test opens on that database.
    void SetUp() override {
        HostFixture::SetUp();
        loadDemo();
    }
};

// Today's file, listed as the window opens: slips waiting for a link, one for a pick, one linked whose title's
// open amount differs from the slip.
TEST_F(Demo, TheWindowOpensOnTodaysFileWithSlipsToLinkPickAndTick) {
    // Each row's four cells are joined and the rows are sorted, so the check does not depend on
    // the grid's row order. Values appear in the grid's display format, such as 1.012,10.
    TF_IntegracaoDDA janela;
    janela.show();
    ui::GridControl* g = janela.cxGridDDA;
    QStringList linhas;
    for (int r = 0; r < g->Model()->rowCount(); ++r) {
        QStringList celulas;
        for (const char* campo : {"NOME_FORNECEDOR", "VALOR_DOC", "NUMERO_TIT", "VALOR_ABERTO_TIT"})
            celulas << g->Model()->index(r, g->ColumnByField(QString::fromLatin1(campo))).data().toString();
        linhas << celulas.join(u'|');
    }
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"ENERGIA DO SUL SA|1.012,10||", "PAPELARIA CENTRAL SA|1.000,00||",
                                   "TRANSPORTES RÁPIDOS LTDA|2.000,00|NF-1006|1.960,00",
                                   "TRANSPORTES RÁPIDOS LTDA|4.300,00||"}));
    // Checks which payable occurrences the DDA parameters name for discount and for surcharge.
    EXPECT_EQ(hostValue("SELECT string_agg(descricao, ',' ORDER BY id_ocorrencia_pagar)"
                         " FROM kavri_fin.ocorrencia_pagar o JOIN kavri_fin.parametro_eletronico_dda p"
                         " ON o.id_ocorrencia_pagar IN (p.ocorrencia_desconto, p.ocorrencia_acrescimo)"),
              "DESCONTO,ACRÉSCIMO");
    // The window is saved as a PNG only when KAVRI_PNG_DIR is set and not empty.
    if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
        janela.grab().save(QString::fromLocal8Bit(pasta) + "/IntegracaoDDA-demo.png");
}

// One session importing on a connection of its own as the host hands it over, with its database and dialogs.
struct Sessao {
    // Each session has its own connection and Database, so the two imports run in separate
    // transactions.
    PgConnPtr conn = connectAsHost();
    db::Database db;
    ui::ScriptedDialogs dialogs;
    bool concluida = false;
    std::string erro;
    explicit Sessao(const char* nome) : db(nome) { db.Attach(conn.get()); }
    // concluida is set only when the import finished. A refusal leaves both concluida and erro
    // untouched, and any other exception leaves its text in erro.
    void Importa(const std::string& caminho) {
        try {
            ImportacaoDDA(db, dialogs).Importa(LeiauteDda::Bradesco240, caminho, 1);
            concluida = true;
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            erro = e.what();
        }
    }
};

// Runs once for No and once for Yes. Each round empties both tables and writes a new file that two
// sessions import at once, and the round must end with exactly one import and one item.
TEST_F(Importacao, TwoSessionsImportingOneFileLeaveOneImport) {
    for (const ui::Answer resposta : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(resposta == ui::Answer::Yes ? "Yes" : "No");
        Exec("DELETE FROM kavri_fin.importacao_dda_item; DELETE FROM kavri_fin.importacao_dda");
        const std::string caminho = pasta_.Grava("concorrente.ret", Arquivo240({{SegmentoG{}, SegmentoH{}}}));
        Sessao a("Sessao_A"), b("Sessao_B");
        a.dialogs.answer(resposta);
        b.dialogs.answer(resposta);
        // Holding back every file record keeps the first session inside its
        // transaction while the second reaches the file's lock.
        PgConnPtr trava = connectSuite();
        // SHARE mode blocks inserts into the file record table, so neither session can commit
        // while the lock holds.
        execSql(trava.get(), "BEGIN; LOCK TABLE kavri_fin.importacao_dda IN SHARE MODE");
        std::thread ta([&] { a.Importa(caminho); });
        std::thread tb([&] { b.Importa(caminho); });
        int esperando = 0;
        // Polls every 5 ms for at most 4000 rounds, about 20 seconds, until two backends of this
        // database are waiting on a lock.
        for (int i = 0; i < 4000 && esperando < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            esperando = std::stoi(queryValue(trava.get(),
                "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND datname = current_database()"));
        }
        // Committing releases the table, so both sessions can carry on before the threads are
        // joined.
        execSql(trava.get(), "COMMIT");
        ta.join();
        tb.join();
        ASSERT_EQ(esperando, 2) << "both sessions were inside the import at once";
        EXPECT_EQ(a.erro + b.erro, "");
        EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda"), "1");
        EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda_item"), "1");
        // The second to get the lock met the first's import and was asked.
        const QStringList mensagens = a.dialogs.messageTexts() + b.dialogs.messageTexts();
        EXPECT_EQ(mensagens.count(kavri::dda::kJaImportado), 1);
        // With No, the second session is refused after its question, so only one completes. With
        // Yes, both complete, the second replacing the first, and one import still remains.
        EXPECT_EQ(mensagens.count(kavri::dda::kImportacaoConcluida), resposta == ui::Answer::Yes ? 2 : 1);
    }
}

}  // namespace
}  // namespace kavri::test::dda

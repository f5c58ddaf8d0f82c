/*
 * Exercises the PDF output of a slip: how the file name is built, where the file lands, that an
 * existing file is never overwritten, and that a failure writes nothing. ArquivoPDF gives each
 * test its own temporary folder and checks that Qt's temporary path resolves to it, so whatever
 * GerarPDF writes shows up in ArquivosNaPasta. PDFPorLayout then renders one title per layout and
 * reads the PDF back with the external tools in Ferramentas: the page count, the text, and the
 * decoded bar code.
 */
#include "Ferramentas.h"
#include "TitulosExemplo.h"
#include "cbArquivoPDF.h"
#include "cbSaidaBoleto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// GerarPDF writes into the temporary folder; each test gets its own.
class ArquivoPDF : public TesteComPastaTemporaria {
protected:
    void SetUp() override
    {
        TesteComPastaTemporaria::SetUp();
        // If the base SetUp failed fatally, Pasta may not be usable, so the path check is skipped
        // rather than compared against a broken folder.
        if (HasFatalFailure())
            return;
        // canonicalPath resolves links on both sides, so a temporary path reached through a
        // symlink still matches the fixture's folder.
        ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(Pasta.path()).canonicalPath());
    }

    QStringList ArquivosNaPasta() const { return QDir(Pasta.path()).entryList(QDir::Files, QDir::Name); }

    std::vector<std::string> Mensagem;
};

TEST_F(ArquivoPDF, NomeComNossoNumeroDocumentoEDigitosDoMomento)
{
    auto t = TituloExemplo("237");
    // The name is "Tit", then the nosso número, then the document number, then the trailing
    // digits; both expectations share the same trailing digits.
    EXPECT_EQ(GerarNomeArquivoPDF(t), "Tit1234567NF100114122026000912.pdf");
    t.NumeroDocumento = "12/2026";
    t.NossoNumero = "C:\\12*3";
    // Characters that are not letters or digits are dropped: "C:\\12*3" becomes "C123" and
    // "12/2026" becomes "122026".
    EXPECT_EQ(GerarNomeArquivoPDF(t), "TitC123122026" "14122026000912.pdf");
}

TEST_F(ArquivoPDF, DocumentoComBarraFicaNaPastaTemporaria)
{
    auto t = TituloExemplo("237");
    t.NumeroDocumento = "12/2026";
    // A slash in the document number must not turn into a subfolder; the listing must show a
    // single file directly in the folder.
    const QString caminho = QString::fromStdString(GerarPDF(t, "", "A", Mensagem));
    EXPECT_EQ(QFileInfo(caminho).fileName(), "Tit1234567122026" "14122026000912.pdf");
    EXPECT_EQ(ArquivosNaPasta(), QStringList{"Tit1234567122026" "14122026000912.pdf"});
}

TEST_F(ArquivoPDF, DoisBoletosNoMesmoSegundoGeramDoisArquivos)
{
    auto t = TituloExemplo("237");
    const QString primeiro = QString::fromStdString(GerarPDF(t, "", "A", Mensagem));
    const QString segundo = QString::fromStdString(GerarPDF(t, "", "A", Mensagem));
    EXPECT_NE(primeiro, segundo);
    // A second PDF with the same name gets "_1" before the extension, so both files exist side by
    // side.
    EXPECT_EQ(ArquivosNaPasta(), (QStringList{"Tit1234567NF100114122026000912.pdf",
                                              "Tit1234567NF100114122026000912_1.pdf"}));
    EXPECT_EQ(PaginasDoPDF(primeiro), 1);
    EXPECT_EQ(PaginasDoPDF(segundo), 1);
}

TEST_F(ArquivoPDF, ArquivoNovoNaoSobrescreveOExistente)
{
    QFile existente(QDir(Pasta.path()).filePath("Tit1.pdf"));
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("outro");
    existente.close();
    QFile novo;
    // CriarArquivoNovo is given a name that is already taken; it must pick "Tit1_1.pdf" and leave
    // the old content "outro" untouched.
    const QString caminho = CriarArquivoNovo(novo, Pasta.path(), "Tit1.pdf");
    EXPECT_EQ(QFileInfo(caminho).fileName(), "Tit1_1.pdf");
    ASSERT_TRUE(existente.open(QIODevice::ReadOnly));
    EXPECT_EQ(existente.readAll(), "outro");
}

TEST_F(ArquivoPDF, ErroNoPreenchimentoNaoEscreveArquivo)
{
    auto t = TituloExemplo("237");
    // A nosso número of "0" makes filling fail with ECobranca, and the folder must still be empty
    // afterwards.
    t.NossoNumero = "0";
    Mensagem = {"antiga"};
    EXPECT_THROW(GerarPDF(t, "", "A", Mensagem), ECobranca);
    EXPECT_TRUE(ArquivosNaPasta().isEmpty());
}

// Qt's temporary folder is then empty: the file would land in the current folder under a relative path.
TEST_F(ArquivoPDF, PastaTemporariaInexistenteFalhaSemGravar)
{
    const QString inexistente = QDir(Pasta.path()).filePath("nao_existe");
    // TMPDIR points to a folder that does not exist, and the current folder is switched to a fresh
    // empty one, so a stray write under a relative path would be caught there.
    qputenv("TMPDIR", inexistente.toUtf8());
    QTemporaryDir atual;
    ASSERT_TRUE(atual.isValid());
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(atual.path()));
    auto t = TituloExemplo("237");
    try {
        GerarPDF(t, "", "A", Mensagem);
        ADD_FAILURE() << "gravou o PDF sem pasta temporária";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "A pasta temporária \"" + inexistente.toStdString()
                                + "\" não existe; o PDF do boleto não foi gravado");
    }
    QDir::setCurrent(anterior);
    // Neither the current folder nor the missing temporary folder may have been touched; GerarPDF
    // must not create the folder on its own.
    EXPECT_TRUE(QDir(atual.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(inexistente));
}

// One layout case: the bank code given to TituloExemplo and the CobrancaRegistrada value that,
// together with the bank, selects the layout.
struct CasoLayoutPDF {
    const char* Banco;
    int CobrancaRegistrada;
};

class PDFPorLayout : public ArquivoPDF, public testing::WithParamInterface<CasoLayoutPDF> {};

TEST_P(PDFPorLayout, LinhaDigitavelLegivelECodigoDeBarrasDecodificavel)
{
    auto t = TituloExemplo(GetParam().Banco);
    t.CobrancaRegistrada = GetParam().CobrancaRegistrada;
    t.ImprimeComprovanteEntrega = aSim;
    const auto codigo = t.CodigoBarra();
    const QString caminho = QString::fromStdString(GerarPDF(t, "", "A", Mensagem));
    EXPECT_EQ(PaginasDoPDF(caminho), 1);
    // The typed line must appear in the PDF's extracted text, and exactly one I25 code must be
    // decoded from page one, equal to Codigo.
    EXPECT_TRUE(TextoDoPDF(caminho).contains(QString::fromStdString(codigo->LinhaDigitavel())));
    EXPECT_EQ(CodigosDoPDF(caminho), QStringList{QString::fromStdString(codigo->Codigo)});
}

TEST_F(ArquivoPDF, SemVencimentoOCodigoLidoTrazOFatorZero)
{
    auto t = TituloExemplo("237");
    t.DataVencimento = 0;
    const std::string codigo = t.CodigoBarra()->Codigo;
    // With no due date, the four characters from offset 5 of the code are all zero, and the
    // rendered bars must decode to the same code.
    ASSERT_EQ(codigo.substr(5, 4), "0000");
    const QString caminho = QString::fromStdString(GerarPDF(t, "", "A", Mensagem));
    EXPECT_EQ(CodigosDoPDF(caminho), QStringList{QString::fromStdString(codigo)});
}

// Bank codes 237, 021 and 104 are registered collection; 399 with 0 takes the unregistered layout.
// Test names come out as, for example, "Banco237".
INSTANTIATE_TEST_SUITE_P(Layouts, PDFPorLayout,
                         testing::Values(CasoLayoutPDF{"237", 1}, CasoLayoutPDF{"021", 1}, CasoLayoutPDF{"104", 1},
                                         CasoLayoutPDF{"399", 0}),
                         [](const auto& info) { return std::string("Banco") + info.param.Banco; });

} // namespace

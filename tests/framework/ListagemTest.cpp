// Grid listings printed to PDF and read back: title, columns in the grid's
// order, the footer, the company logo loaded once, the landscape turn and
// the column left out; which columns and alignments each form takes.
#include <QBuffer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "PdfReader.h"
#include "framework/LocalClock.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "report/ReportRenderer.h"
#include "ui/DataSource.h"

namespace kavri::test {
namespace {

std::string logoHex(QColor cor) {
    QImage logo(160, 56, QImage::Format_RGB32);
    logo.fill(cor);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return png.toHex().toStdString();
}

int PdfImageCount(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    p.waitForFinished(-1);
    // Two heading lines, then one line per image.
    return int(QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n').size()) - 2;
}

ui::GridColumn coluna(const char* campo, const char* titulo, int largura, bool visivel = true) {
    ui::GridColumn c = ui::ColumnOf(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    c.Width = largura;
    c.Visible = visivel;
    return c;
}

class Listagem : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        gravaLogo("'\\x" + logoHex(Qt::darkBlue) + "'::bytea");
        SetLocalClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        q_.Open();
        q_.FieldByName("ID").DisplayFormat = "0";
        q_.FieldByName("VALOR").DisplayFormat = ",0.00";
        grid.SetDataSource(&source);
    }
    void TearDown() override {
        SetLocalClock({});
        WindowFixture::TearDown();
    }

    void gravaLogo(const std::string& logo) {
        execSql("INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES (1, 'Empresa 1', " + logo +
                ") ON CONFLICT (codigo_empresa) DO UPDATE SET logotipo = EXCLUDED.logotipo");
    }

    QString pdf(const TF_Relatorio_Default& relatorio) {
        const QString path = dir.filePath(QStringLiteral("listagem%1.pdf").arg(++pdfs));
        report::ExportReportPdf(relatorio, path);
        return path;
    }

    ui::DataSource source{nullptr, &q_};
    ui::DBGrid grid;
    QTemporaryDir dir;
    int pdfs = 0;
};

TEST_F(Listagem, PrintsTheGridsVisibleColumnsUnderTheTitle) {
    grid.Model()->addColumn(coluna("ID", "Código", 60));
    grid.Model()->addColumn(coluna("NOME", "Nome", 200));
    grid.Model()->addColumn(coluna("REGISTRO", "Registro", 120, false));
    grid.Model()->addColumn(coluna("VALOR", "Valor", 100));
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grid);
    listagem.QRLabel1->text = QStringLiteral("Listagem Itens");
    const QString arquivo = pdf(listagem);

    EXPECT_EQ(PdfPageCount(arquivo), 1);
    EXPECT_TRUE(PdfPageSize(arquivo).startsWith(QStringLiteral("595"))) << PdfPageSize(arquivo).toStdString();
    const QString texto = PdfPageText(arquivo, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Listagem Itens"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Código\\s+Nome\\s+Valor\\n")))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Registro"))) << "a hidden column is left out";
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("1\\s+Alpha\\s+10,50\\n"))));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("3\\s+Gamma\\s+123.456.789.012,99\\n"))));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("KAVRI - Sistemas Corporativos\\s+Emissão:\\s+15/03/2024 10:20:30"
                                                                 "\\s+Página:\\s+1\\n"))))
        << texto.toStdString();
    EXPECT_EQ(PdfImageCount(arquivo), 1) << "the company logo";
    EXPECT_EQ(listagem.QRLabel4->text, QStringLiteral("KAVRI - Sistemas Corporativos"));
}

TEST_F(Listagem, TheLogoIsLoadedOncePerReport) {
    grid.Model()->addColumn(coluna("NOME", "Nome", 200));
    TF_Listagem listagem;
    listagem.CriaRelatorio(&grid);
    EXPECT_EQ(listagem.QRImage1Tag, 0);
    EXPECT_EQ(PdfImageCount(pdf(listagem)), 1);
    EXPECT_EQ(listagem.QRImage1Tag, 1);
    gravaLogo("NULL");
    EXPECT_EQ(PdfImageCount(pdf(listagem)), 1) << "the second print keeps the logo of the first";
    TF_Listagem outra;
    outra.CriaRelatorio(&grid);
    EXPECT_EQ(PdfImageCount(pdf(outra)), 0) << "a company without a logo prints none";
}

TEST_F(Listagem, AColumnPastThePortraitWidthTurnsThePageAndOnePastTheLandscapeWidthIsLeftOut) {
    grid.Model()->addColumn(coluna("ID", "Código", 300));
    grid.Model()->addColumn(coluna("NOME", "Nome", 300));
    grid.Model()->addColumn(coluna("VALOR", "Valor", 300));
    grid.Model()->addColumn(coluna("VENCIMENTO", "Vencimento", 300));
    grid.Model()->addColumn(coluna("REGISTRO", "Registro", 100));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grid);
    listagem.QRLabel1->text = QStringLiteral("Listagem Larga");
    EXPECT_EQ(listagem.page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(listagem.QRLabel6->rect.left(), 600 + 328);
    EXPECT_EQ(listagem.QRSysData1->rect.left(), 446 + 328);
    EXPECT_EQ(listagem.QRLabel4->rect.left(), 0) << "the system's name stays at the left";
    const QString arquivo = pdf(listagem);

    EXPECT_TRUE(PdfPageSize(arquivo).startsWith(QStringLiteral("842 x 595"))) << PdfPageSize(arquivo).toStdString();
    const QString texto = PdfPageText(arquivo, 1);
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Código\\s+Nome\\s+Valor\\s+Registro\\n"))))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Vencimento")));
    EXPECT_EQ(listagem.QRLabel4->text, QStringLiteral(" KAVRI - Sistemas Corporativos")) << "the newer frame's spelling";
    for (const PdfWord& w : PdfPageWords(arquivo, 1))
        if (w.text == QStringLiteral("Página:")) {
            EXPECT_GT(w.xMin, 650) << "the footer follows the wider page";
        }
}

TEST_F(Listagem, AGridWithoutADataSetGivesAnEmptyListing) {
    ui::DBGrid semDados;
    ui::GridControl semDados5;
    TF_Listagem listagem;
    listagem.CriaRelatorio(&semDados);
    TF_Listagem5 listagem5;
    listagem5.CriaRelatorio(&semDados5);
    for (const TF_Relatorio_Default* r : std::initializer_list<const TF_Relatorio_Default*>{&listagem, &listagem5}) {
        EXPECT_TRUE(r->columnHeader.items.empty());
        EXPECT_EQ(r->data->RowCount(), 0);
        const QString texto = PdfPageText(pdf(*r), 1);
        EXPECT_TRUE(texto.contains(QStringLiteral("Título do Relatório")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Página:")));
    }
}

enum class Forma { Listagem, Listagem5Grid, Listagem5Tabela, Listagem5Bandas };

struct Colunas {
    Forma forma;
    // Title and alignment of each column listed: L, R or C (title) / L or R (data).
    const char* esperado;
};

class ListagemColunas : public Listagem, public ::testing::WithParamInterface<Colunas> {};

QChar letra(Qt::Alignment a) {
    return (a & Qt::AlignRight) ? u'R' : (a & Qt::AlignHCenter) ? u'C' : u'L';
}

TEST_P(ListagemColunas, EachFormListsItsColumnsWithItsAlignment) {
    const QList<ui::GridColumn> colunas = {coluna("ID", "Código", 60), coluna("NOME", "Nome", 150),
                                           coluna("VALOR", "Valor", 90), coluna("VENCIMENTO", "Vencimento", 80, false),
                                           coluna("REGISTRO", "Registro", 120)};
    ui::GridControl pack;
    pack.SetDataSource(&source);
    if (GetParam().forma == Forma::Listagem5Bandas) pack.AddBand({QStringLiteral("Item"), {}});
    for (ui::GridColumn c : colunas) {
        if (c.FieldName == QStringLiteral("NOME")) c.HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        grid.Model()->addColumn(c);
        c.Band = 0;
        pack.AddColumn(c);
    }
    TF_Listagem listagem;
    TF_Listagem5 listagem5;
    TF_Relatorio_Default* relatorio = &listagem5;
    switch (GetParam().forma) {
    case Forma::Listagem:
        listagem.CriaRelatorio(&grid);
        relatorio = &listagem;
        break;
    case Forma::Listagem5Grid: listagem5.CriaRelatorio(&grid); break;
    case Forma::Listagem5Tabela:
    case Forma::Listagem5Bandas: listagem5.CriaRelatorio(&pack); break;
    }
    QStringList listadas;
    double direita = -1;
    for (std::size_t i = 0; i < relatorio->columnHeader.items.size(); ++i) {
        const auto& titulo = std::get<report::TextItem>(relatorio->columnHeader.items[i]);
        const auto& dados = std::get<report::TextItem>(relatorio->detail.items[i]);
        listadas << titulo.text + u' ' + letra(titulo.alignment) + letra(dados.alignment);
        EXPECT_EQ(titulo.rect.left(), direita < 0 ? 1 : direita + 10) << "ten units after the last column";
        EXPECT_EQ(dados.rect, QRectF(titulo.rect.left(), 1, titulo.rect.width(), dados.rect.height()));
        direita = titulo.rect.right();
    }
    EXPECT_EQ(listadas.join(QStringLiteral(", ")), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Formas, ListagemColunas,
    ::testing::Values(Colunas{Forma::Listagem, "Código CR, Nome LL, Valor CR, Registro CL"},
                      Colunas{Forma::Listagem5Grid, "Código RR, Nome LL, Valor RR, Vencimento LL, Registro LL"},
                      Colunas{Forma::Listagem5Tabela, "Código RR, Nome RR, Valor RR, Vencimento LL, Registro RR"},
                      Colunas{Forma::Listagem5Bandas, "Código RR, Nome RR, Valor RR, Registro RR"}));

}  // namespace
}  // namespace kavri::test

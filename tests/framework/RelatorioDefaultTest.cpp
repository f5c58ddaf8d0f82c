// The listings' page under a report that adds its own items to the page
// header and footer and prints groups: the frame's items stay its own.
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "WindowFixture.h"
#include "PdfReader.h"
#include "framework/LocalClock.h"
#include "framework/U_Relatorio_Default5.h"
#include "report/BandSize.h"
#include "report/ReportRenderer.h"

namespace kavri::test {
namespace {

class Pagamentos : public report::ReportData {
public:
    int RowCount() const override { return 3; }
    QString Text(int row, int column) const override {
        if (column == 0) return row < 2 ? QStringLiteral("Fornecedor A") : QStringLiteral("Fornecedor B");
        if (column == 1) return QStringLiteral("Título %1").arg(row + 1);
        return report::TotalText(*Amount(row, 2));
    }
    std::optional<db::Money> Amount(int row, int) const override { return db::Money::FromCents((row + 1) * 10000); }
};

report::TextItem texto(QRectF rect, const QString& t, int coluna = -1, bool total = false) {
    report::TextItem item;
    item.rect = rect;
    item.text = t;
    item.column = coluna;
    item.total = total;
    item.font = QFont(QStringLiteral("Arial"), 9);
    return item;
}

// A report of its own on the frame: it adds to both page bands, at either
// end, after the frame has placed its items.
class RelatorioPagamentos : public TF_Relatorio_Default5 {
public:
    explicit RelatorioPagamentos(const Pagamentos& dados) {
        data = &dados;
        for (int i = 0; i < 40; ++i) {
            pageHeader.items.push_back(report::LineItem{{200, 60.0 - i, 210, 60.0 - i}});
            pageFooter.items.push_front(report::RectItem{{300.0 + i, 20, 1, 1}});
        }
        pageHeader.items.push_back(texto({170, 44, 300, 16}, QStringLiteral("Pagamentos do dia")));
        groups.push_back({0, {}, {}});
        groups[0].header.height = 22;
        groups[0].header.items = {texto({0, 0, 300, 22}, {}, 0)};
        groups[0].footer.height = 22;
        groups[0].footer.items = {texto({0, 0, 300, 22}, QStringLiteral("Total do fornecedor")),
                                  texto({500, 0, 218, 22}, {}, 2, true)};
        detail.height = 18;
        detail.items = {texto({20, 0, 300, 18}, {}, 1), texto({500, 0, 218, 18}, {}, 2)};
        QRLabel1->text = QStringLiteral("Recibos de Pagamento");
    }
};

std::string logoHex() {
    QImage logo(160, 56, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return png.toHex().toStdString();
}

// Colours as a rendered page shows them, give or take the rasteriser's rounding.
bool perto(QRgb pixel, QColor cor) {
    return qAbs(qRed(pixel) - cor.red()) <= 8 && qAbs(qGreen(pixel) - cor.green()) <= 8 &&
           qAbs(qBlue(pixel) - cor.blue()) <= 8;
}

class RelatorioDefault : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        execSql("INSERT INTO kavri_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES (1, 'Empresa 1', '\\x" +
                logoHex() + "'::bytea) ON CONFLICT (codigo_empresa) DO UPDATE SET logotipo = EXCLUDED.logotipo");
        SetLocalClock([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
    }
    void TearDown() override {
        SetLocalClock({});
        WindowFixture::TearDown();
    }

    QTemporaryDir dir;
};

TEST_F(RelatorioDefault, ItemsAReportAddsLeaveTheFramesOwnInPlace) {
    const Pagamentos dados;
    RelatorioPagamentos relatorio(dados);
    const QString pdf = dir.filePath(QStringLiteral("pagamentos.pdf"));
    report::ExportReportPdf(relatorio, pdf);

    const QString texto = PdfPageText(pdf, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Recibos de Pagamento"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pagamentos do dia")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Emissão:\\s+15/03/2024 10:20:30\\s+Página:\\s+1"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(
        QStringLiteral("Fornecedor A\\s+Título 1\\s+100,00\\s+Título 2\\s+200,00\\s+Total do fornecedor\\s+300,00\\s+"
                       "Fornecedor B\\s+Título 3\\s+300,00\\s+Total do fornecedor\\s+300,00"))))
        << texto.toStdString();

    // The logo, at 96 dots per inch a report unit a pixel: its box from (38, 42) to (198, 98).
    const QString png = dir.filePath(QStringLiteral("pagamentos"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                 QStringLiteral("-singlefile"), pdf, png}),
              0);
    const QImage pagina(png + QStringLiteral(".png"));
    ASSERT_FALSE(pagina.isNull());
    EXPECT_TRUE(perto(pagina.pixel(118, 70), QColor(Qt::darkBlue))) << "the logo sits in its box";
    EXPECT_TRUE(perto(pagina.pixel(30, 70), QColor(Qt::white))) << "and not beyond it";
    EXPECT_EQ(relatorio.QRImage1Tag, 1);
    if (const char* out = std::getenv("KAVRI_GRAB_DIR")) QFile::copy(png + QStringLiteral(".png"), QString::fromUtf8(out) + QStringLiteral("/relatorio-default.png"));
}

}  // namespace
}  // namespace kavri::test

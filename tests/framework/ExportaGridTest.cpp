// The grid export: the file chosen through the dialogs service, the table
// handed to the writers, and the files read back by independent readers.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>

#include "WindowFixture.h"
#include "framework/U_RotinasInterface.h"
#include "ui/DataSource.h"
#include "ui/EventGuard.h"
#include "ui/GridControl.h"

namespace kavri::test {
namespace {

struct EscolhaCase {
    const char* digitado;
    int filtro;
    const char* existente;  // a file already in the folder, or nullptr
    ui::Answer resposta;
    const char* esperado;  // relative to the folder; empty: nothing chosen
};

class EscolheArquivo : public WindowFixture, public ::testing::WithParamInterface<EscolhaCase> {};

TEST_P(EscolheArquivo, ReturnsTheNameWithTheChosenTypesExtension) {
    const auto& c = GetParam();
    QTemporaryDir dir;
    const QString digitado = dir.filePath(QString::fromUtf8(c.digitado));
    if (c.existente) {
        QFile f(dir.filePath(QString::fromUtf8(c.existente)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    dialogs_.answerFile(digitado, c.filtro);
    dialogs_.answer(c.resposta);
    const QString escolhido = EscolheArquivoExportacao();
    EXPECT_EQ(escolhido, *c.esperado ? dir.filePath(QString::fromUtf8(c.esperado)) : QString());
    ASSERT_GE(dialogs_.asks().size(), 1);
    EXPECT_EQ(dialogs_.asks()[0].caption, "Exportar dados do grid");
    EXPECT_EQ(dialogs_.asks()[0].text, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    const bool perguntou = dialogs_.asks().size() == 2;
    EXPECT_EQ(perguntou, c.existente != nullptr);
    if (perguntou) {
        EXPECT_EQ(dialogs_.lastAsk().text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, EscolheArquivo,
    ::testing::Values(EscolhaCase{"dados", 0, nullptr, ui::Answer::Yes, "dados.xlsx"},
                      EscolhaCase{"dados", 1, nullptr, ui::Answer::Yes, "dados.xls"},
                      EscolhaCase{"dados.XlsX", 1, nullptr, ui::Answer::Yes, "dados.XlsX"},
                      EscolhaCase{"dados.csv", 0, nullptr, ui::Answer::Yes, "dados.csv"},
                      EscolhaCase{"dados.xls", 1, "dados.xls", ui::Answer::Yes, "dados.xls"},
                      EscolhaCase{"dados", 1, "dados.xls", ui::Answer::No, ""}));

TEST_F(WindowFixture, CancellingTheSaveDialogChoosesNothing) {
    EXPECT_EQ(EscolheArquivoExportacao(), QString());
    EXPECT_EQ(dialogs_.asks().size(), 1);
}

class ExportaGridTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        execSql("UPDATE item SET valor = -0.5 WHERE id = 2; UPDATE item SET nome = NULL WHERE id = 3");
        q_.SQL().SetText("SELECT * FROM item ORDER BY id");
        q_.Open();
        grid.SetDataSource(&source);
        grid.AddColumn(ui::ColumnOf("ID", "Código"));
        grid.AddColumn(ui::ColumnOf("NOME", "Nome"));
        ui::GridColumn valor = ui::ColumnOf("VALOR", "Valor");
        valor.DisplayFormat = ",0.00";
        grid.AddColumn(valor);
        grid.AddColumn(ui::ColumnOf("VENCIMENTO", "Vencimento"));
        grid.AddColumn(ui::ColumnOf("REGISTRO", "Registro"));
        ui::GridColumn oculta = ui::ColumnOf("ID", "Oculta");
        oculta.Visible = false;
        grid.AddColumn(oculta);
    }

    // The cells of the first sheet, one line per row, cells joined by "|":
    // numbers with two decimals, dates as yyyy-mm-dd[ hh:mm:ss], empty cells empty.
    static QString readBack(const QString& path) {
        static const char* script = R"(
import sys, datetime
path = sys.argv[1]
def fmt(v):
    if v is None or v == '': return ''
    if isinstance(v, datetime.datetime):
        return v.strftime('%Y-%m-%d') if v.time() == datetime.time(0) else v.strftime('%Y-%m-%d %H:%M:%S')
    if isinstance(v, datetime.date): return v.strftime('%Y-%m-%d')
    if isinstance(v, (int, float)) and not isinstance(v, bool): return '%.2f' % v
    return str(v)
rows = []
if path.lower().endswith('.xlsx'):
    import openpyxl
    ws = openpyxl.load_workbook(path).worksheets[0]
    for r in ws.iter_rows(values_only=True): rows.append([fmt(v) for v in r])
else:
    import xlrd
    book = xlrd.open_workbook(path)
    sh = book.sheet_by_index(0)
    for i in range(sh.nrows):
        out = []
        for c in sh.row(i):
            if c.ctype == xlrd.XL_CELL_DATE: out.append(fmt(xlrd.xldate.xldate_as_datetime(c.value, book.datemode)))
            elif c.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK): out.append('')
            else: out.append(fmt(c.value))
        rows.append(out)
for r in rows: print('|'.join(r))
)";
        QProcess p;
        p.start("/usr/bin/python3", {"-c", script, path});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    ui::DataSource source{nullptr, &q_};
    ui::GridControl grid;
};

TEST_F(ExportaGridTest, TheTableHoldsTheShownColumnsAndEveryRowWithTheirKinds) {
    const platform::ExportTable t = TabelaExportacao(grid);
    ASSERT_EQ(t.columns.size(), 5u);
    EXPECT_EQ(t.columns[1].caption, "Nome");
    EXPECT_EQ(t.columns[2].kind, platform::ExportKind::Money);
    EXPECT_EQ(t.columns[2].displayFormat, ",0.00");
    EXPECT_EQ(t.columns[3].kind, platform::ExportKind::Date);
    EXPECT_EQ(t.columns[4].kind, platform::ExportKind::DateTime);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(std::get<platform::ExportMoney>(t.rows[1][2]).cents, -50);
    EXPECT_EQ(std::get<QDate>(t.rows[1][3]), QDate(2024, 2, 29));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(t.rows[2][1]));
}

TEST_F(ExportaGridTest, BothFormatsReadBackWithTheSameCells) {
    const QString expected =
        "Código|Nome|Valor|Vencimento|Registro\n"
        "1.00|Alpha|10.50|2024-01-31|2024-01-31 08:30:00\n"
        "2.00|Beta|-0.50|2024-02-29|\n"
        "3.00||123456789012.99||\n";
    for (const char* tipo : {"xls", "xlsx"}) {
        SCOPED_TRACE(tipo);
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("grid.") + tipo);
        dialogs_.clear();
        dialogs_.answerFile(dir.filePath("grid"), std::string(tipo) == "xls" ? 1 : 0);
        ExportaGrid(&grid);
        ASSERT_TRUE(QFile::exists(arquivo));
        EXPECT_EQ(dialogs_.lastAsk().text, QStringLiteral("Exportação do grid concluída."));
        EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Information);
        QString lidas = readBack(arquivo);
        lidas.remove(QRegularExpression("\\|+\n"));  // trailing empty cells of a row
        QString esperado = expected;
        esperado.remove(QRegularExpression("\\|+\n"));
        EXPECT_EQ(lidas, esperado);
    }
}

TEST_F(ExportaGridTest, TheExtensionIsTakenInAnyCaseAndWrittenInSmallLetters) {
    QTemporaryDir dir;
    dialogs_.answerFile(dir.filePath("Grid.XlSx"));
    ExportaGrid(&grid);
    EXPECT_TRUE(QFile::exists(dir.filePath("Grid.xlsx")));
    EXPECT_TRUE(readBack(dir.filePath("Grid.xlsx")).startsWith("Código|Nome"));
}

TEST_F(ExportaGridTest, AnUnsupportedExtensionIsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    dialogs_.answerFile(dir.filePath("grid.csv"));
    ui::guarded(nullptr, [&] { ExportaGrid(&grid); });
    EXPECT_EQ(dialogs_.lastAsk().text, QStringLiteral("Extensão de arquivo não suportada!"));
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Error);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace kavri::test

// The host program's Qt application: the Brazilian locale in Qt's file
// dialog and the application's name on the message boxes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kavri::test {
namespace {

TEST(HostLocale, TheFileDialogShowsPtBrAndBoxesCarryTheName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("retorno.ret"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2662 bytes is 2662 / 1024 ≈ 2.5996 KiB, which rounds to the "2,60 KiB" expected below.
    file.write(QByteArray(2662, 'x'));
    file.close();
    // The modification time is set after the write, so the date column shows this fixed moment
    // rather than the moment the test ran.
    const QDateTime modified(QDate(2026, 12, 15), QTime(9, 30));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    QProcess probe;
    probe.start(KAVRI_LOCALE_PROBE, {file.fileName()});
    ASSERT_TRUE(probe.waitForFinished(20000));
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    // The probe prints the size, date, locale and box title, one per line. Fewer lines means it
    // stopped before the message box.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "2,60 KiB") << "sizes with the decimal comma";
    EXPECT_EQ(lines[1], "15/12/2026 09:30") << "dates as dd/mm/yyyy";
    EXPECT_EQ(lines[2], "pt_BR");
    // The probe's message is shown without a title of its own, so the title checked here is the
    // one the application supplies.
    EXPECT_EQ(lines[3], "KAVRI") << "a box without a caption of its own";
}

}  // namespace
}  // namespace kavri::test

#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>

#include "HostSession.h"
#include "TestDb.h"

namespace kavri::test {
namespace {

using host::HandOver;
using host::HostSession;

TEST(HostSequence, HandsOverTheConnectionToTheLibrary) {
    HostSession session(suiteConninfo());
    session.writeHandOver(host::handOverFromConnection(session.connection(), 3, 1));
    EXPECT_EQ(session.pendingHandOverRows(), 5);
    session.loadLibrary(KAVRI_LIBRARY);
    session.dbSync();
    EXPECT_EQ(session.pendingHandOverRows(), 0);
    session.libExit();
}

TEST(HostSequence, WindowBeforeDBSyncIsRefusedWithAnError) {
    HostSession session(suiteConninfo());
    session.loadLibrary(KAVRI_LIBRARY);
    try {
        session.openDdaWindow(true);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("DBSync"), std::string::npos);
    }
    session.libExit();
}

TEST(HostProgram, OpensTheDdaWindowOnTheDemoDatabase) {
    const std::string demo = sourcePath("standin/demo/demo.sql");
    ASSERT_EQ(std::system(("psql -q -X -v ON_ERROR_STOP=1 -d " + suiteDatabaseName() + " -f " + demo + " >/dev/null").c_str()), 0);
    for (const char* mode : {"", "--modeless"}) {
        QProcess host;
        QStringList args{"--conninfo", QString::fromStdString(suiteConninfo()), "--close-after", "300"};
        if (*mode) args << mode;
        host.start(KAVRI_HOST_PROGRAM, args);
        ASSERT_TRUE(host.waitForFinished(60000)) << mode;
        const QString out = QString::fromUtf8(host.readAllStandardOutput());
        EXPECT_EQ(host.exitCode(), 0) << mode << host.readAllStandardError().toStdString();
        EXPECT_TRUE(out.contains("hand-over rows left: 0")) << mode << out.toStdString();
    }
}

TEST(HostProgram, HelpAndBadOptions) {
    QProcess help;
    help.start(KAVRI_HOST_PROGRAM, {"--help"});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("--conninfo"));
    QProcess bad;
    bad.start(KAVRI_HOST_PROGRAM, {"--language", "x"});
    ASSERT_TRUE(bad.waitForFinished(10000));
    EXPECT_EQ(bad.exitCode(), 2);
}

}  // namespace
}  // namespace kavri::test

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "HostSession.h"
#include "ServerFailure.h"
#include "TestDb.h"

namespace kavri::test {
namespace {

using host::HandOver;
using host::HostSession;
using host::LibraryError;

TEST(HostSequence, HandsOverTheConnectionToTheLibrary) {
    HostSession session(suiteConninfo());
    session.writeHandOver(host::handOverFromConnection(session.connection(), 3, 1));
    EXPECT_EQ(session.pendingHandOverRows(), 5);
    session.loadLibrary(KAVRI_LIBRARY);
    session.dbSync();
    EXPECT_EQ(session.pendingHandOverRows(), 0);
    session.libExit();
}

// The exports let no exception out: a failure comes back as the text the
// host raises as its own LibraryError (an unwinding library exception of
// another type would fail the check).
TEST(HostSequence, FailuresReachTheHostAsReturnedErrors) {
    HostSession session(suiteConninfo());
    session.loadLibrary(KAVRI_LIBRARY);
    auto errorOf = [](auto call) -> std::string {
        try {
            call();
        } catch (const LibraryError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_NE(errorOf([&] { session.openDdaWindow(true); }).find("DBSync"), std::string::npos)
        << "the window before the connection";

    PGresult* r = PQexec(session.connection(), "BEGIN; SELECT 1/0");
    PQclear(r);
    EXPECT_NE(errorOf([&] { session.dbSync(); }).find("transaction is aborted"), std::string::npos)
        << "a failing statement of the hand-over";
    PQclear(PQexec(session.connection(), "ROLLBACK"));
    session.dbSync();

    {
        FailingFunction clock("kavri.sysdate()", {"P0001", "relógio indisponível"});
        EXPECT_NE(errorOf([&] { session.openDdaWindow(false); }).find("relógio indisponível"), std::string::npos)
            << "the server time before the window shows";
    }
    EXPECT_EQ(errorOf([&] { session.libExit(); }), "no error");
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
    // The demo script answers --help from the built program: with nothing
    // on the path but dirname, installing, building or starting a database fails.
    QTemporaryDir tools;
    ASSERT_TRUE(QFile::link("/usr/bin/dirname", tools.filePath("dirname")));
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KAVRI_BUILD_DIR", QFileInfo(KAVRI_HOST_PROGRAM).absoluteDir().absoluteFilePath(".."));
    env.insert("PATH", tools.path());
    demo.setProcessEnvironment(env);
    demo.start("/bin/bash", {QString::fromStdString(sourcePath("scripts/demo.sh")), "--help"});
    ASSERT_TRUE(demo.waitForFinished(10000));
    EXPECT_EQ(demo.exitCode(), 0) << demo.readAllStandardError().toStdString();
    EXPECT_TRUE(demo.readAllStandardOutput().contains("--conninfo"));
    QProcess bad;
    bad.start(KAVRI_HOST_PROGRAM, {"--language", "x"});
    ASSERT_TRUE(bad.waitForFinished(10000));
    EXPECT_EQ(bad.exitCode(), 2);
}

}  // namespace
}  // namespace kavri::test

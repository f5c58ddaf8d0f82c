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
    HostSession session(hostLoginConninfo());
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
    HostSession session(hostLoginConninfo());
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
    // The host's login seeds its own data, as the demo's set-up does.
    const std::string seed = "psql -q -X -v ON_ERROR_STOP=1 -U " + std::string(kHostLogin) + " -d " +
                             suiteDatabaseName() + " -f " + demo + " >/dev/null";
    ASSERT_EQ(std::system(seed.c_str()), 0);
    for (const char* mode : {"", "--modeless"}) {
        QProcess host;
        QStringList args{"--conninfo", QString::fromStdString(hostLoginConninfo()), "--close-after", "300"};
        if (*mode) args << mode;
        host.start(KAVRI_HOST_PROGRAM, args);
        ASSERT_TRUE(host.waitForFinished(60000)) << mode;
        const QString out = QString::fromUtf8(host.readAllStandardOutput());
        EXPECT_EQ(host.exitCode(), 0) << mode << host.readAllStandardError().toStdString();
        EXPECT_TRUE(out.contains("hand-over rows left: 0")) << mode << out.toStdString();
    }
}

// scripts/demo.sh with nothing on the path but dirname: installing, building or starting a database fails.
struct DemoScript {
    QTemporaryDir tools;
    QProcess process;
    QString err;
    int run(const QStringList& args, const QStringList& unset = {}) {
        EXPECT_TRUE(QFile::link("/usr/bin/dirname", tools.filePath("dirname")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KAVRI_BUILD_DIR", QFileInfo(KAVRI_HOST_PROGRAM).absoluteDir().absoluteFilePath(".."));
        env.insert("PATH", tools.path());
        for (const QString& name : unset) env.remove(name);
        process.setProcessEnvironment(env);
        process.start("/bin/bash", QStringList{QString::fromStdString(sourcePath("scripts/demo.sh"))} + args);
        EXPECT_TRUE(process.waitForFinished(10000));
        err = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
};

TEST(HostProgram, HelpAndBadOptions) {
    QProcess help;
    help.start(KAVRI_HOST_PROGRAM, {"--help"});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("--conninfo"));
    // The demo script answers --help from the built program.
    DemoScript demo;
    EXPECT_EQ(demo.run({"--help"}), 0) << demo.err.toStdString();
    EXPECT_TRUE(demo.process.readAllStandardOutput().contains("--conninfo"));
    QProcess bad;
    bad.start(KAVRI_HOST_PROGRAM, {"--language", "x"});
    ASSERT_TRUE(bad.waitForFinished(10000));
    EXPECT_EQ(bad.exitCode(), 2);
}

// Without a display the demo says how to run offscreen before it installs or builds anything.
TEST(HostProgram, TheDemoWithoutADisplayStopsFirst) {
    DemoScript demo;
    EXPECT_EQ(demo.run({}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}), 1);
    EXPECT_TRUE(demo.err.startsWith("demo.sh: there is no display")) << demo.err.toStdString();
    EXPECT_TRUE(demo.err.contains("QT_QPA_PLATFORM=offscreen bash scripts/demo.sh")) << demo.err.toStdString();
    EXPECT_FALSE(demo.err.contains("not found")) << demo.err.toStdString();
}

}  // namespace
}  // namespace kavri::test

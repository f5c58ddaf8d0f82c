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
    // The demo seeds companies 1 and 2: the session takes either, and no other.
    const struct {
        const char* company;
        int exitCode;
        const char* err;  // the error output; nullptr: none of the program's own
    } companies[] = {
        {"2", 0, nullptr},
        {"3", 2, "kavri_host: --company 3 is not allowed: the database's companies are 1, 2\n"},
    };
    for (const auto& c : companies) {
        SCOPED_TRACE(c.company);
        QProcess host;
        host.start(KAVRI_HOST_PROGRAM, {"--conninfo", QString::fromStdString(hostLoginConninfo()), "--close-after", "300",
                                        "--company", c.company});
        ASSERT_TRUE(host.waitForFinished(60000));
        EXPECT_EQ(host.exitCode(), c.exitCode);
        const QString err = QString::fromUtf8(host.readAllStandardError());
        if (c.err) {
            EXPECT_EQ(err, QString::fromUtf8(c.err));
        } else {
            EXPECT_FALSE(err.contains("kavri_host")) << err.toStdString();
        }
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
}

// Each option's value outside what it takes stops the program before it connects, naming what it takes; the
// bounds themselves are taken, and the program goes on to its connection.
TEST(HostProgram, AnOptionsBadValueIsRefusedNamingWhatItTakes) {
    const QString languages = "1 (Portuguese), 2 (Spanish) or 3 (English)";
    const QString company = "a company code of the database";
    const QString milliseconds = "milliseconds, a whole number from 0";
    const struct {
        QStringList args;
        int exitCode;
        QString err;  // the first line of the error output
    } cases[] = {
        {{"--language", "7"}, 2, "--language 7 is not allowed: it takes " + languages},
        {{"--language", "0"}, 2, "--language 0 is not allowed: it takes " + languages},
        {{"--language", "x"}, 2, "--language x is not allowed: it takes " + languages},
        {{"--language", " 2"}, 2, "--language  2 is not allowed: it takes " + languages},
        {{"--language"}, 2, "--language needs a value: " + languages},
        {{"--company", "0"}, 2, "--company 0 is not allowed: it takes " + company},
        {{"--company", "-1"}, 2, "--company -1 is not allowed: it takes " + company},
        {{"--company", "99999999999"}, 2, "--company 99999999999 is not allowed: it takes " + company},
        {{"--close-after", "-5"}, 2, "--close-after -5 is not allowed: it takes " + milliseconds},
        {{"--close-after", "5s"}, 2, "--close-after 5s is not allowed: it takes " + milliseconds},
        {{"--close-after"}, 2, "--close-after needs a value: " + milliseconds},
        {{"--conninfo"}, 2, "--conninfo needs a value: a libpq connection string"},
        {{"--library"}, 2, "--library needs a value: the path of the DDA library"},
        {{"--layout", "bradesco240"}, 2, "unknown option --layout"},
        {{"--language", "1", "--company", "1", "--close-after", "0"}, 1, "cannot connect: "},
        {{"--language", "3", "--company", "2147483647"}, 1, "cannot connect: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess host;
        host.start(KAVRI_HOST_PROGRAM, QStringList{"--conninfo", "host=/nonexistent port=1"} + c.args);
        ASSERT_TRUE(host.waitForFinished(30000));
        EXPECT_EQ(host.exitCode(), c.exitCode);
        const QString err = QString::fromUtf8(host.readAllStandardError());
        EXPECT_TRUE(err.startsWith("kavri_host: " + c.err)) << err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        }
    }
    // The demo's own option.
    const struct {
        QStringList args;
        QString err;
    } layouts[] = {
        {{"--layout", "itau240"}, "demo.sh: --layout is bradesco240, bradesco500 or santander240\n"},
        {{"--layout"}, "demo.sh: --layout needs a value: bradesco240, bradesco500 or santander240\n"},
    };
    for (const auto& c : layouts) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        DemoScript demo;
        EXPECT_EQ(demo.run(c.args), 2);
        EXPECT_EQ(demo.err, c.err);
    }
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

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

// scripts/demo.sh with nothing on the path but dirname: installing, building or starting a database fails. Built,
// the path holds bash, grep and nproc besides, a dpkg-query that finds every package installed and a cmake that
// does nothing: the install and the build of the built program pass, and starting a database fails.
struct DemoScript {
    QTemporaryDir tools;
    QProcess process;
    QString err;
    enum class Tree { Bare, Built };
    int run(const QStringList& args, const QStringList& unset = {}, Tree tree = Tree::Bare) {
        EXPECT_TRUE(QFile::link("/usr/bin/dirname", tools.filePath("dirname")));
        if (tree == Tree::Built) {
            for (const char* tool : {"bash", "grep", "nproc"})
                EXPECT_TRUE(QFile::link(QString("/usr/bin/") + tool, tools.filePath(tool)));
            EXPECT_TRUE(QFile::link("/usr/bin/true", tools.filePath("cmake")));
            QFile dpkgQuery(tools.filePath("dpkg-query"));
            EXPECT_TRUE(dpkgQuery.open(QIODevice::WriteOnly));
            dpkgQuery.write("#!/bin/sh\necho 'install ok installed'\n");
            dpkgQuery.close();
            dpkgQuery.setPermissions(dpkgQuery.permissions() | QFile::ExeOwner);
        }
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

// What the options take, as the program names it when it refuses a value.
const QString kLanguages = "1 (Portuguese), 2 (Spanish) or 3 (English)";
const QString kCompany = "a company code of the database";
const QString kMilliseconds = "milliseconds, a whole number from 0";

// Each option's value outside what it takes stops the program before it connects, naming what it takes; the
// bounds themselves are taken, and the program goes on to its connection. With --check-options the program only
// checks: it refuses the same values alike and ends well on the others, without connecting.
TEST(HostProgram, AnOptionsBadValueIsRefusedNamingWhatItTakes) {
    const struct {
        QStringList args;
        int exitCode;
        QString err;  // the first line of the error output
    } cases[] = {
        {{"--language", "7"}, 2, "--language 7 is not allowed: it takes " + kLanguages},
        {{"--language", "0"}, 2, "--language 0 is not allowed: it takes " + kLanguages},
        {{"--language", "x"}, 2, "--language x is not allowed: it takes " + kLanguages},
        {{"--language", " 2"}, 2, "--language  2 is not allowed: it takes " + kLanguages},
        {{"--language"}, 2, "--language needs a value: " + kLanguages},
        {{"--company", "0"}, 2, "--company 0 is not allowed: it takes " + kCompany},
        {{"--company", "-1"}, 2, "--company -1 is not allowed: it takes " + kCompany},
        {{"--company", "99999999999"}, 2, "--company 99999999999 is not allowed: it takes " + kCompany},
        {{"--close-after", "-5"}, 2, "--close-after -5 is not allowed: it takes " + kMilliseconds},
        {{"--close-after", "5s"}, 2, "--close-after 5s is not allowed: it takes " + kMilliseconds},
        {{"--close-after"}, 2, "--close-after needs a value: " + kMilliseconds},
        {{"--conninfo"}, 2, "--conninfo needs a value: a libpq connection string"},
        {{"--library"}, 2, "--library needs a value: the path of the DDA library"},
        {{"--layout", "bradesco240"}, 2, "unknown option --layout"},
        {{"--language", "1", "--company", "1", "--close-after", "0"}, 1, "cannot connect: "},
        {{"--language", "3", "--company", "2147483647"}, 1, "cannot connect: "},
    };
    for (const auto& c : cases) {
        for (const bool checkOnly : {false, true}) {
            SCOPED_TRACE((checkOnly ? "--check-options " : "") + c.args.join(' ').toStdString());
            QProcess host;
            host.start(KAVRI_HOST_PROGRAM, (checkOnly ? QStringList{"--check-options"} : QStringList{}) +
                                               QStringList{"--conninfo", "host=/nonexistent port=1"} + c.args);
            ASSERT_TRUE(host.waitForFinished(30000));
            const QString err = QString::fromUtf8(host.readAllStandardError());
            if (checkOnly && c.exitCode == 1) {
                EXPECT_EQ(host.exitCode(), 0);
                EXPECT_EQ(err, "");
                continue;
            }
            EXPECT_EQ(host.exitCode(), c.exitCode);
            EXPECT_TRUE(err.startsWith("kavri_host: " + c.err)) << err.toStdString();
            if (c.exitCode == 2) {
                EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
            }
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

// With the packages installed and the program built, a value that the host program refuses without a database
// stops the demo with the program's message and exit code before the database starts; one that needs the database
// to be refused, and the values taken, go on to it.
TEST(HostProgram, TheDemoRefusesABadValueBeforeItStartsTheDatabase) {
    const struct {
        QStringList args;
        QString err;  // the error output, with exit code 2; empty: the demo goes on to the database's start
    } cases[] = {
        {{"--language", "7"}, "kavri_host: --language 7 is not allowed: it takes " + kLanguages + "\n"},
        {{"--modeless", "--close-after", "5s"},
         "kavri_host: --close-after 5s is not allowed: it takes " + kMilliseconds + "\n"},
        {{"--company", "0"}, "kavri_host: --company 0 is not allowed: it takes " + kCompany + "\n"},
        {{"--language"}, "kavri_host: --language needs a value: " + kLanguages + "\n"},
        {{"--layout", "bradesco500", "--language", "x"},
         "kavri_host: --language x is not allowed: it takes " + kLanguages + "\n"},
        {{"--colour"}, "kavri_host: unknown option --colour\n"},
        {{"--company", "3"}, ""},
        {{"--layout", "santander240", "--language", "3", "--close-after", "0", "--modeless"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        DemoScript demo;
        const int exitCode = demo.run(c.args, {}, DemoScript::Tree::Built);
        if (!c.err.isEmpty()) {
            EXPECT_EQ(exitCode, 2);
            EXPECT_EQ(demo.err, c.err);
        } else {
            EXPECT_TRUE(demo.err.contains("pg-cluster.sh")) << demo.err.toStdString();
            EXPECT_FALSE(demo.err.contains("kavri_host")) << demo.err.toStdString();
        }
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

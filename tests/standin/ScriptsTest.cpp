// The CI script over stand-in scripts: a fuzzer's output shows only when it fails.
// The build script: a compiler warning fails CI's build, not a local one; it
// runs as many jobs as CMAKE_BUILD_PARALLEL_LEVEL asks, else one a core.
// The fuzz script: a run leaves nothing in the temporary folder however it ends;
// it builds with as many jobs as CMAKE_BUILD_PARALLEL_LEVEL asks, else one a core.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <csignal>

#include "TestDb.h"

namespace kavri::test {
namespace {

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// .ci/run in a tree whose fuzzer prints a line per run and fails on the target named in failing.
QString runCi(const QByteArray& failing, int* exitCode) {
    QTemporaryDir tree;
    EXPECT_TRUE(QDir(tree.path()).mkpath(".ci") && QDir(tree.path()).mkpath("scripts"));
    EXPECT_TRUE(QFile::copy(QString::fromStdString(sourcePath(".ci/run")), tree.filePath(".ci/run")));
    write(tree.filePath("scripts/install-deps.sh"), "#!/bin/sh\n");
    write(tree.filePath("scripts/fuzz.sh"),
          "#!/bin/sh\nfor i in $(seq 500); do echo \"#$i NEW cov: $i\"; done\n"
          "[ \"$1\" = '" + failing + "' ] && { echo \"==1== ERROR: deadly signal in $1\"; exit 1; }\n"
          "echo \"Done 500 runs in $2 second(s)\"\n");
    write(tree.filePath("scripts/test.sh"), "#!/bin/sh\necho '100% tests passed'\n");
    QProcess ci;
    ci.setProcessChannelMode(QProcess::MergedChannels);
    ci.start("/bin/bash", {tree.filePath(".ci/run")});
    EXPECT_TRUE(ci.waitForFinished(30000));
    *exitCode = ci.exitCode();
    return QString::fromUtf8(ci.readAll());
}

TEST(CiScript, FuzzersThatPassPrintOneLineEach) {
    int code = -1;
    const QString out = runCi("none", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "fuzz retorno: Done 500 runs in 60 second(s)\nfuzz dda: Done 500 runs in 30 second(s)\n"
                   "100% tests passed\n");
}

TEST(CiScript, AFailingFuzzerShowsItsOutputAndStops) {
    int code = -1;
    const QString out = runCi("dda", &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(out.contains("#500 NEW cov: 500\n==1== ERROR: deadly signal in dda\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("fuzz dda: failed")) << out.toStdString();
    EXPECT_EQ(out.count("NEW cov"), 500) << "only the failing fuzzer's output";
    EXPECT_FALSE(out.contains("tests passed"));
}

// scripts/build.sh over a one-source tree whose source warns; ci is CI's value, empty for none.
QString runBuild(const QString& ci, int* exitCode) {
    QTemporaryDir tree;
    EXPECT_TRUE(QDir(tree.path()).mkpath("scripts"));
    EXPECT_TRUE(QFile::copy(QString::fromStdString(sourcePath("scripts/build.sh")), tree.filePath("scripts/build.sh")));
    write(tree.filePath("CMakeLists.txt"), "cmake_minimum_required(VERSION 3.25)\nproject(warns CXX)\n"
                                           "add_compile_options(-Wall)\nadd_library(warns STATIC warns.cpp)\n");
    write(tree.filePath("warns.cpp"), "int warns() { int unused = 0; return 1; }\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KAVRI_BUILD_DIR");
    env.remove("CI");
    if (!ci.isEmpty()) env.insert("CI", ci);
    QProcess build;
    build.setProcessEnvironment(env);
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start("/bin/bash", {tree.filePath("scripts/build.sh")});
    EXPECT_TRUE(build.waitForFinished(120000));
    *exitCode = build.exitCode();
    return QString::fromUtf8(build.readAll());
}

TEST(BuildScript, AWarningFailsTheBuildUnderCiOnly) {
    const struct {
        QString ci;
        bool fails;
    } casos[] = {{"true", true}, {"", false}, {"false", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE("CI=" + c.ci.toStdString());
        int code = -1;
        const QString out = runBuild(c.ci, &code);
        EXPECT_TRUE(out.contains("unused-variable")) << out.toStdString();
        EXPECT_EQ(code != 0, c.fails) << out.toStdString();
    }
}

// scripts/build.sh with a cmake on the path that prints how it is called and an nproc that counts 7 cores;
// level is CMAKE_BUILD_PARALLEL_LEVEL's value, nullptr for none.
QString buildCall(const char* level) {
    QTemporaryDir tools;
    EXPECT_TRUE(QFile::link("/usr/bin/dirname", tools.filePath("dirname")));
    write(tools.filePath("cmake"), "#!/bin/sh\necho \"cmake $*\"\n");
    write(tools.filePath("nproc"), "#!/bin/sh\necho 7\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", tools.path());
    env.insert("KAVRI_BUILD_DIR", "/nowhere");
    env.remove("CI");
    env.remove("CMAKE_BUILD_PARALLEL_LEVEL");
    if (level) env.insert("CMAKE_BUILD_PARALLEL_LEVEL", level);
    QProcess build;
    build.setProcessEnvironment(env);
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start("/bin/bash", {QString::fromStdString(sourcePath("scripts/build.sh"))});
    EXPECT_TRUE(build.waitForFinished(10000));
    EXPECT_EQ(build.exitCode(), 0);
    return QString::fromUtf8(build.readAll());
}

// CMAKE_BUILD_PARALLEL_LEVEL's value (nullptr: unset) and the jobs a build runs for it on the 7 cores the nproc
// of the build and fuzz calls counts.
constexpr struct {
    const char* level;
    const char* jobs;
} kJobs[] = {{"3", "3"}, {"12", "12"}, {nullptr, "7"}, {"", "7"}};

TEST(BuildScript, RunsTheJobsTheParallelLevelAsksElseOneACore) {
    for (const auto& c : kJobs) {
        SCOPED_TRACE(c.level ? c.level : "(unset)");
        const QString out = buildCall(c.level);
        EXPECT_EQ(out, QString("cmake --build /nowhere -j %1\n").arg(c.jobs));
    }
}

// scripts/fuzz.sh with a cmake on the path that only prints how it is called (on the error output), an nproc that
// counts 7 cores and a target that writes its input into TMPDIR, says so, then ends as told: "0" removes the input
// and ends well, "1" fails inside it, "waits" until a signal stops it. nivel is CMAKE_BUILD_PARALLEL_LEVEL's value,
// nullptr for none.
struct CorridaDoFuzz {
    QTemporaryDir ferramentas, build, temporaria;
    QProcess processo;
    void inicia(const QString& fim, const char* nivel = nullptr) {
        write(ferramentas.filePath("cmake"), "#!/bin/sh\necho \"cmake $*\" >&2\n");
        write(ferramentas.filePath("nproc"), "#!/bin/sh\necho 7\n");
        const QString pasta = build.filePath("tests/collection/files/fuzz");
        ASSERT_TRUE(QDir().mkpath(pasta));
        write(pasta + "/collection_retorno_fuzz",
              "#!/bin/sh\n: > \"$TMPDIR/cbretorno_fuzz_entrada\"\necho pronto\n"
              "[ \"$FIM\" = waits ] && exec sleep 60\n[ \"$FIM\" = 0 ] && rm \"$TMPDIR/cbretorno_fuzz_entrada\"\n"
              "exit \"$FIM\"\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", ferramentas.path() + ":" + env.value("PATH"));
        env.insert("FUZZ_BUILD_DIR", build.path());
        env.insert("TMPDIR", temporaria.path());
        env.insert("FIM", fim);
        env.remove("CMAKE_BUILD_PARALLEL_LEVEL");
        if (nivel) env.insert("CMAKE_BUILD_PARALLEL_LEVEL", nivel);
        processo.setProcessEnvironment(env);
        // As from a terminal: a test run started in the background inherits SIGINT ignored, which a shell cannot trap.
        processo.setChildProcessModifier([] { std::signal(SIGINT, SIG_DFL); });
        processo.start("/bin/sh", {QString::fromStdString(sourcePath("scripts/fuzz.sh")), "retorno", "5"});
        // Until the target is inside its input.
        while (!processo.readAllStandardOutput().contains("pronto") && processo.state() != QProcess::NotRunning)
            processo.waitForReadyRead(1000);
    }
};

TEST(FuzzScript, ARunLeavesNothingInTheTemporaryFolderHoweverItEnds) {
    const struct {
        const char* fim;
        int sinal;  // sent to the script once the target is inside its input; 0 none
        int saida;
    } casos[] = {{"0", 0, 0}, {"1", 0, 1}, {"waits", SIGINT, 130}, {"waits", SIGTERM, 143}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fim) + " " + std::to_string(c.sinal));
        CorridaDoFuzz corrida;
        corrida.inicia(c.fim);
        if (c.sinal) ::kill(static_cast<pid_t>(corrida.processo.processId()), c.sinal);
        ASSERT_TRUE(corrida.processo.waitForFinished(30000));
        EXPECT_EQ(corrida.processo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(corrida.processo.exitCode(), c.saida) << corrida.processo.readAllStandardError().toStdString();
        EXPECT_EQ(QDir(corrida.temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
    }
}

TEST(FuzzScript, BuildsWithTheJobsTheParallelLevelAsksElseOneACore) {
    for (const auto& c : kJobs) {
        SCOPED_TRACE(c.level ? c.level : "(unset)");
        CorridaDoFuzz corrida;
        corrida.inicia("0", c.level);
        ASSERT_TRUE(corrida.processo.waitForFinished(30000));
        const QString err = QString::fromUtf8(corrida.processo.readAllStandardError());
        EXPECT_EQ(corrida.processo.exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(err.contains(QString("\ncmake --build %1 --target collection_retorno_fuzz -j %2\n")
                                     .arg(corrida.build.path(), c.jobs)))
            << err.toStdString();
    }
}

}  // namespace
}  // namespace kavri::test

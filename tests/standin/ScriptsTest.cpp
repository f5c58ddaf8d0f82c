// The CI script over stand-in scripts: a fuzzer's output shows only when it fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace kavri::test

// A test run leaves nothing in the shared temporary folder: a grab a test
// takes lies in the process's own folder and goes with a passing test, a
// failing test keeps it where its output says, and Qt's run-time folder is the
// process's own.
#include <gtest/gtest.h>

#include <filesystem>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "ConfiguracaoPropria.h"
#include "ImagemNaFalha.h"
#include "PastaArquivos.h"

namespace kavri::test {
namespace {

// Set by the runs below for their child: the case fails after its grab.
constexpr const char* kFalhaPedida = "KAVRI_FALHA_PEDIDA";
const QColor kCor(0x12, 0x34, 0x56);

TEST(ImagemNaFalha, TheGrabAndQtsRunTimeFolderLieInTheProcesssOwnFolder) {
    const QString propria = QString::fromStdString(ConfiguracaoPropria::Pasta().string()) + u'/';
    const QString execucao = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    EXPECT_TRUE(execucao.startsWith(propria)) << execucao.toStdString();
    EXPECT_EQ(std::filesystem::status(execucao.toStdString()).permissions(), std::filesystem::perms::owner_all);
    QImage quadro(8, 8, QImage::Format_RGB32);
    quadro.fill(kCor);
    const ImagemNaFalha imagem(QStringLiteral("kavri_sonda"), quadro);
    EXPECT_TRUE(imagem.Caminho().startsWith(propria)) << imagem.Caminho().toStdString();
    EXPECT_EQ(QImage(imagem.Caminho()).pixelColor(3, 3), kCor);
    if (qEnvironmentVariableIsSet(kFalhaPedida)) ADD_FAILURE() << "the failure the run asked for";
}

struct Rodada {
    int saida;
    QString texto;
    QStringList restos;  // what the run left in its temporary folder
};

// The case above as a process of its own, on a temporary folder of its own
// and with no run-time folder given, as a shell starts it.
Rodada Roda(const PastaArquivos& temporaria, bool falha) {
    const QString pasta = QString::fromStdString(temporaria.Caminho().string());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TMPDIR"), pasta);
    for (const char* variavel : {"XDG_RUNTIME_DIR", "KAVRI_PNG_DIR", kFalhaPedida}) ambiente.remove(variavel);
    if (falha) ambiente.insert(QString::fromLatin1(kFalhaPedida), QStringLiteral("1"));
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ImagemNaFalha.TheGrabAndQtsRunTimeFolderLieInTheProcesssOwnFolder")});
    if (!filho.waitForFinished(60000)) return {-1, QStringLiteral("the run did not end"), {}};
    return {filho.exitCode(), QString::fromLocal8Bit(filho.readAll()),
            QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)};
}

TEST(ImagemNaFalha, APassingRunLeavesNothingInTheTemporaryFolder) {
    const PastaArquivos temporaria;
    const Rodada r = Roda(temporaria, false);
    EXPECT_EQ(r.saida, 0) << r.texto.toStdString();
    EXPECT_NE(r.texto.indexOf(QStringLiteral("[  PASSED  ] 1 test.")), -1) << r.texto.toStdString();
    EXPECT_EQ(r.restos, QStringList()) << r.texto.toStdString();
}

TEST(ImagemNaFalha, AFailingRunKeepsItsGrabWhereItsOutputSays) {
    const PastaArquivos temporaria;
    const Rodada r = Roda(temporaria, true);
    EXPECT_EQ(r.saida, 1) << r.texto.toStdString();
    ASSERT_EQ(r.restos.size(), 1) << r.texto.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^kavri_sonda_\\w{6}\\.png$")).match(r.restos[0]).hasMatch())
        << r.restos[0].toStdString();
    const QString guardada = QString::fromStdString(temporaria.Caminho().string()) + u'/' + r.restos[0];
    EXPECT_NE(r.texto.indexOf(guardada), -1) << r.texto.toStdString();
    EXPECT_EQ(QImage(guardada).pixelColor(3, 3), kCor);
}

}  // namespace
}  // namespace kavri::test

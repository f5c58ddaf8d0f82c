// A test run keeps to settings of its own: the real file dialog remembers its
// folder in the test process's settings, and the settings of the user who
// runs the tests stay as they were.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "PastaArquivos.h"
#include "ui/Dialogs.h"
#include "ui/QtDialogs.h"

namespace kavri::test {
namespace {

// Set by the run below for its child: the home folder of the user it plays.
constexpr const char* kCasaDoUsuario = "KAVRI_CASA_DO_USUARIO";

QString casaDoUsuario() {
    if (qEnvironmentVariableIsSet(kCasaDoUsuario)) return qEnvironmentVariable(kCasaDoUsuario);
    const passwd* usuario = ::getpwuid(::getuid());
    return usuario ? QString::fromLocal8Bit(usuario->pw_dir) : QString();
}

// The text of a file, or a mark for its absence.
std::string conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "(no file)";
}

// Every file under the folder, by its path inside it.
QStringList arquivosEm(const QString& pasta) {
    QStringList arquivos;
    for (QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
        arquivos << it.next().mid(pasta.size() + 1);
    arquivos.sort();
    return arquivos;
}

TEST(ConfiguracaoPropria, TheFileDialogRemembersItsFolderInTheTestsOwnSettings) {
    const QString casa = casaDoUsuario();
    ASSERT_FALSE(casa.isEmpty());
    const QString doUsuario = casa + QStringLiteral("/.config/QtProject.conf");
    const std::string antes = conteudo(doUsuario);
    const QString proprias = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_FALSE(proprias.startsWith(casa + u'/')) << proprias.toStdString();

    PastaArquivos pasta;
    const QString arquivo = QString::fromStdString(pasta.Grava("retorno.ret", "x"));
    ui::QtDialogs qt;
    const ui::DialogsScope real(qt);
    // The clerk picks the file in the dialog Qt draws; one it would not take is closed all the same.
    QTimer escolhe;
    QObject::connect(&escolhe, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        escolhe.stop();
        dialogo->selectFile(arquivo);
        if (auto* botoes = dialogo->findChild<QDialogButtonBox*>()) botoes->button(QDialogButtonBox::Open)->click();
        if (dialogo->isVisible()) dialogo->reject();
    });
    escolhe.start(10);
    ui::FileDialogOptions opcoes;
    opcoes.directory = QString::fromStdString(pasta.Caminho().string());
    const ui::FileChoice escolha = ui::dialogs().openFile(opcoes);
    EXPECT_EQ(escolha.fileName, arquivo);

    const QSettings depois(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_EQ(depois.value(QStringLiteral("FileDialog/lastVisited")).toString(),
              QUrl::fromLocalFile(QString::fromStdString(pasta.Caminho().string())).toString())
        << "the dialog remembered its folder in " << depois.fileName().toStdString();
    EXPECT_EQ(conteudo(doUsuario), antes) << doUsuario.toStdString();
}

// The case above as a process of its own, started by a user whose settings
// already hold a folder of the dialog's.
TEST(ConfiguracaoPropria, ATestProcessLeavesTheUsersSettingsAsTheyWere) {
    PastaArquivos casa;
    const QString pasta = QString::fromStdString(casa.Caminho().string());
    ASSERT_TRUE(QDir(pasta).mkpath(QStringLiteral(".config")));
    const QString doUsuario = pasta + QStringLiteral("/.config/QtProject.conf");
    const std::string antes = "[FileDialog]\nlastVisited=file:///home/usuario/retornos\n";
    {
        QFile f(doUsuario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antes.c_str());
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) ambiente.remove(variavel);
    ambiente.insert(QStringLiteral("HOME"), pasta);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), pasta + QStringLiteral("/.config"));
    ambiente.insert(QString::fromLatin1(kCasaDoUsuario), pasta);
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ConfiguracaoPropria.TheFileDialogRemembersItsFolderInTheTestsOwnSettings")});
    ASSERT_TRUE(filho.waitForFinished(60000));
    const std::string saida = QString::fromLocal8Bit(filho.readAll()).toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida;
    EXPECT_NE(saida.find("[  PASSED  ] 1 test."), std::string::npos) << saida;
    EXPECT_EQ(conteudo(doUsuario), antes);
    EXPECT_EQ(arquivosEm(pasta), QStringList{QStringLiteral(".config/QtProject.conf")});
}

}  // namespace
}  // namespace kavri::test

// Qt's own dialogs in the host's language: the buttons of a question and the
// file dialog's texts come from Qt's translations, which the host installs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "QtTranslations.h"

namespace kavri::test {
namespace {

// Saves a PNG of the widget as name.png in the folder KAVRI_PNG_DIR names, and does nothing when
// that variable is unset or empty, so the test runs the same without it.
void grab(QWidget& w, const char* name) {
    if (const QByteArray dir = qgetenv("KAVRI_PNG_DIR"); !dir.isEmpty())
        w.grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromLatin1(name) + ".png");
}

TEST(QtTranslations, QtsDialogsSpeakPortuguese) {
    // The test stops here if installation fails, since every check below reads translated texts.
    ASSERT_TRUE(host::installQtTranslations(*qApp, 1));
    QMessageBox question(QMessageBox::Question, "KAVRI", "Deseja sobrepor as informações?",
                         QMessageBox::Yes | QMessageBox::No);
    question.show();
    // The ampersand marks the mnemonic letter, so the expected text keeps it.
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), "&Sim");
    EXPECT_EQ(question.button(QMessageBox::No)->text(), "&Não");
    grab(question, "qt-pergunta");

    QFileDialog files(nullptr, "Selecione o arquivo a ser importado");
    // Forces Qt's own widget dialog, because the lookInLabel and buttonBox children read below
    // come only from that dialog.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    EXPECT_EQ(files.findChild<QLabel*>("lookInLabel")->text(), "Procurar em:");
    EXPECT_EQ(files.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    grab(files, "qt-arquivo");
}

TEST(QtTranslations, EnglishNeedsNone) {
    // Installing with 3 must still report success, and the Yes button then keeps Qt's untranslated
    // text.
    EXPECT_TRUE(host::installQtTranslations(*qApp, 3));
    QMessageBox question(QMessageBox::Question, "KAVRI", "Overwrite?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), "&Yes");
}

}  // namespace
}  // namespace kavri::test

// The modal driver: a drive step that takes longer than the wait allowed,
// events served all along, keeps its window to the end, and so does a nested
// window it drives however late its step begins; a nested modal window
// nobody drives is hidden after that wait and the test is failed; a
// window run again after the driver hid it takes keys and leaves its field
// with Tab, as on its first run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include "ModalDriver.h"

namespace kavri::test {
namespace {

constexpr int kEspera = 200;

TEST(ModalDriver, ADriveStepAtWorkLongerThanTheWaitKeepsItsWindow) {
    QDialog janela;
    bool visivelAoFim = false;
    const ModalRun run = RunModal(janela, [&] {
        QTest::qWait(4 * kEspera);
        visivelAoFim = janela.isVisible();
        janela.accept();
    }, kEspera);
    EXPECT_TRUE(visivelAoFim);
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_FALSE(run.leftOpen);
}

TEST(ModalDriver, ANestedModalWindowNobodyDrivesIsHiddenAndFailsTheTest) {
    QDialog janela;
    QDialog aninhada(&janela);
    bool voltou = false;
    EXPECT_NONFATAL_FAILURE(RunModal(janela, [&] {
        aninhada.exec();
        voltou = true;
    }, kEspera), "a modal window was left waiting");
    EXPECT_TRUE(voltou) << "the nested window was hidden, which ended its loop";
}

// A step busy past the wait without serving events, as on a loaded machine, lets its watchdog fall due; the
// first loop to serve events is then the driven window it opens, before that window's own step has begun.
TEST(ModalDriver, ADrivenNestedWindowOpenedAfterTheWaitFellDueKeepsItsWindow) {
    QDialog janela;
    QDialog aninhada(&janela);
    bool guiada = false;
    const ModalRun run = RunModal(janela, [&] {
        QThread::msleep(3 * kEspera);
        const ModalRun interna = RunModal(aninhada, [&] {
            guiada = aninhada.isVisible();
            aninhada.accept();
        }, kEspera);
        EXPECT_EQ(interna.result, QDialog::Accepted);
        janela.accept();
    }, kEspera);
    EXPECT_TRUE(guiada) << "the nested window's step ran on it shown";
    EXPECT_EQ(run.result, QDialog::Accepted);
}

// Nobody drives a window opened inside a driven nested one: the test fails there too, and every loop ends. The
// nested window waits longer, so that one watchdog, the outer one, reports it.
TEST(ModalDriver, AWindowNobodyDrivesInsideADrivenNestedOneFailsTheTest) {
    QDialog janela;
    QDialog aninhada(&janela);
    QDialog largada(&aninhada);
    bool voltou = false;
    EXPECT_NONFATAL_FAILURE(RunModal(janela, [&] {
        RunModal(aninhada, [&] {
            largada.exec();
            voltou = true;
        }, 10 * kEspera);
    }, kEspera), "a modal window was left waiting");
    EXPECT_TRUE(voltou);
}

TEST(ModalDriver, AWindowRunAgainAfterTheDriverHidItTakesKeysAndTab) {
    QDialog janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* campo = new QLineEdit(&janela);
    auto* proximo = new QLineEdit(&janela);
    layout->addWidget(campo);
    layout->addWidget(proximo);
    for (const QString& digitado : {QStringLiteral("237"), QStringLiteral("41")}) {
        SCOPED_TRACE(digitado.toStdString());
        campo->clear();
        bool saiu = false;
        // Left open: the driver hides the window.
        const ModalRun run = RunModal(janela, [&] {
            campo->setFocus();
            QTest::keyClicks(campo, digitado);
            QTest::keyClick(campo, Qt::Key_Tab);
            saiu = proximo->hasFocus();
        });
        EXPECT_TRUE(run.leftOpen);
        EXPECT_EQ(campo->text(), digitado);
        EXPECT_TRUE(saiu) << "Tab left the field";
    }
}

}  // namespace
}  // namespace kavri::test

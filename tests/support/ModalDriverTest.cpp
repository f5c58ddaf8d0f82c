// The modal driver: a drive step that takes longer than the wait allowed,
// events served all along, keeps its window to the end; a nested modal
// window nobody drives is hidden after that wait and the test is failed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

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

}  // namespace
}  // namespace kavri::test

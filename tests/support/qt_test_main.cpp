// Main of the suites that drive real windows: one offscreen QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "ConfiguracaoPropria.h"

int main(int argc, char** argv) {
    const kavri::test::ConfiguracaoPropria configuracao;
    // Always offscreen; options given to it (a screen's size) are kept.
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!plataforma || std::strncmp(plataforma, "offscreen", 9) != 0) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

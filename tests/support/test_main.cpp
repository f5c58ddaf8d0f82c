#include <gtest/gtest.h>

#include "ConfiguracaoPropria.h"

int main(int argc, char** argv) {
    const kavri::test::ConfiguracaoPropria configuracao;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

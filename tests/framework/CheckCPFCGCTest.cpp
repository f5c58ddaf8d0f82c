// CPF and CNPJ check digits, typed bare or formatted.
#include <gtest/gtest.h>

#include "framework/U_CheckCPFCGC.h"

namespace kavri {
namespace {

struct Documento {
    const char* texto;
    bool valido;
};

class CPF : public testing::TestWithParam<Documento> {};
class CNPJ : public testing::TestWithParam<Documento> {};

TEST_P(CPF, IsCheckedByItsTwoDigits) {
    EXPECT_EQ(TCheckCPF::Valido(QString::fromUtf8(GetParam().texto)), GetParam().valido) << GetParam().texto;
}

TEST_P(CNPJ, IsCheckedByItsTwoDigits) {
    EXPECT_EQ(TCheckCGC::Valido(QString::fromUtf8(GetParam().texto)), GetParam().valido) << GetParam().texto;
}

INSTANTIATE_TEST_SUITE_P(Tabela, CPF,
                         testing::Values(Documento{"52998224725", true}, Documento{"11144477735", true},
                                         Documento{"00000000191", true},  // a first digit of 0
                                         Documento{"529.982.247-25", true}, Documento{" 529.982.247-25 ", true},
                                         Documento{"52998224735", false},  // first digit wrong
                                         Documento{"52998224726", false},  // second digit wrong
                                         Documento{"11111111111", false}, Documento{"00000000000", false},
                                         Documento{"5299822472", false}, Documento{"529982247250", false},
                                         Documento{"", false}, Documento{"529x98224725", false},
                                         Documento{"529,982,247-25", false},
                                         Documento{"５２９９８２２４７２５", false},  // full-width digits
                                         Documento{"11222333000181", false}));  // a CNPJ is no CPF

INSTANTIATE_TEST_SUITE_P(Tabela, CNPJ,
                         testing::Values(Documento{"11222333000181", true}, Documento{"45997418000153", true},
                                         Documento{"04252011000110", true}, Documento{"11.222.333/0001-81", true},
                                         Documento{"11222333000191", false},  // first digit wrong
                                         Documento{"11222333000182", false},  // second digit wrong
                                         Documento{"00000000000000", false}, Documento{"99999999999999", false},
                                         Documento{"1122233300018", false}, Documento{"112223330001811", false},
                                         Documento{"11.222.333/0001_81", false}, Documento{"", false},
                                         Documento{"52998224725", false}));  // a CPF is no CNPJ

}  // namespace
}  // namespace kavri

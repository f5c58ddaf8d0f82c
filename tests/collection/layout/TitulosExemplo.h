#pragma once
// Titles and helpers shared by the slip layout suites.

#include "cbBoletoForm.h"
#include "cbCobranca.h"

#include <gtest/gtest.h>

#include <string>

// A complete title of the given bank: beneficiary with account, payer with
// address, one own instruction line, due on 31/12/2026.
TcbTitulo TituloExemplo(const std::string& ABanco);

// The local clock stopped at 14/12/2026 00:09:12 for the whole test.
class TesteBoleto : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

QString TextoCampo(const TBoletoForm& ABoleto, const std::string& ANome);

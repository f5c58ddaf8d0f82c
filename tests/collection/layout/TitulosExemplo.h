#pragma once
// Titles and helpers shared by the slip layout suites.

#include "cbBoletoForm.h"
#include "cbCobranca.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A complete title of the given bank: beneficiary with account, payer with
// address, one own instruction line, due on 31/12/2026.
TcbTitulo TituloExemplo(const std::string& ABanco);

// The local clock stopped at 14/12/2026 00:09:12 for the whole test.
class TesteBoleto : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// TMPDIR points at a folder of its own for the whole test, as the slips write their PDF files there.
class TesteComPastaTemporaria : public TesteBoleto {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir Pasta;
    QByteArray TmpAnterior;
};

QString TextoCampo(const TBoletoForm& ABoleto, const std::string& ANome);

using Esperados = std::vector<std::pair<const char*, QString>>;
// Each field reads its text in the three parts: receipt, Ficha de Registro (suffix 2), compensation (suffix 3).
void ConferirPartes(const TBoletoForm& ABoleto, const Esperados& AEsperados);
// Each field, by its full name, reads its text.
void ConferirCampos(const TBoletoForm& ABoleto, const Esperados& AEsperados);

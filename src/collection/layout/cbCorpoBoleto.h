#pragma once
// Design of the slip body shared by the payer's receipt, the Ficha de Registro
// and the compensation part of the four layouts, and of the delivery receipt.

#include "cbDesenhista.h"

enum class TParteBoleto { Recibo, Ficha, Compensacao };

struct TDesenhoCorpo {
    TParteBoleto Parte = TParteBoleto::Recibo;
    // Rows of this part lie this much lower than those of the payer's receipt.
    int Deslocamento = 0;
    // Further drop of the rows from the document row down.
    int DeslocamentoInferior = 0;
    // "Cedente" and "Sacado" in place of "Beneficiário" and "Pagador".
    bool VocabularioAntigo = false;
    bool Cip = true;
    bool EnderecoCedente = true;
    // Two lines of the beneficiary's address and "Para Uso do Banco" (unregistered receipt).
    bool EnderecoCedenteDuasLinhas = false;
    bool Parcela = false;
    bool ChaveAsbace = false;
    bool NomeBanco = true;
    bool Colunas104 = false;
    std::span<const TLogoBanco> Logos;
    QString LegendaLocalPagamento =
        "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)";
    QString LegendaInstrucoes =
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)";
    QString LegendaEspecieMoeda = "Espécie";
    QString LegendaQuantidade = "Quantidade";
    QString LegendaValor = "Valor";
    QString LegendaDesconto = "(-) Desconto/Abatimento";
    QString LegendaMora = "(+) Mora/Multa";
    QString LegendaOutrasDeducoes = "(-) Outras Deduções";
    QRect AreaBarras = QRect(0, 324, 415, 49);
};

// Name of a body box in one part: the base name with the part's suffix.
std::string NomeCampo(TParteBoleto AParte, const std::string& ABase);
std::string NomeCip(TParteBoleto AParte);
std::string NomeLegendaMora(TParteBoleto AParte);
std::string NomeChaveAsbace(TParteBoleto AParte);
// The logo table's column of picture names for one part.
const char* TLogoBanco::*FiguraDaParte(TParteBoleto AParte);
// The first unit of the bank-name box, right of which the band heading starts.
inline constexpr int kInicioCabecalho = 228;

void DesenharCorpo(TBandaBoleto& ABanda, const TDesenhoCorpo& ADesenho);

// Heading of the payer's receipt in the general and Banestes layouts.
void DesenharCabecalhoRecibo(TBandaBoleto& ABanda);
// The Ficha de Registro and compensation bands, alike in every layout.
void DesenharFichaECompensacao(TBoletoForm& ABoleto, TDesenhoCorpo ADesenho);

struct TDesenhoEntrega {
    bool VocabularioAntigo = false;
    bool NomeBanco = true;
    std::span<const TLogoBanco> Logos;
};

void DesenharComprovanteEntrega(TBandaBoleto& ABanda, const TDesenhoEntrega& ADesenho);

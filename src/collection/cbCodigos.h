#pragma once
// Shared routines of slip codes: field formatter, check digits, masks and the
// due-date factor. Every routine that reads digits fails with EConversao on
// any other character.

#include "cbTipos.h"

#include <string>

// Upper-cased, trimmed, accents folded, cut or filled to exactly AWidth characters.
// A fill that is neither a digit nor an ASCII letter becomes a space.
std::string FormatarCampo(const std::string& ATexto, int AWidth, bool AAlignLeft, char AFill);

std::string Modulo10(const std::string& ATexto);
std::string Modulo11(const std::string& ATexto, int ABase = 9, bool AResto = false);
std::string Modulo11Base9(const std::string& ATexto);
std::string Modulo11Variante(const std::string& ATexto, int ABase = 9, bool AResto = false);
// At most 21 digits; the bare remainder of the weighted sum by 10.
std::string Modulo10Pesos1973(const std::string& ATexto);

std::string FormatarMascara(const std::string& AMascara, const std::string& ATexto);
std::string RemoverZerosEsquerda(const std::string& ATexto);

// Days from 1997-10-07, restarting at 1000 every 9000 days from 2025-02-22; "0" for
// an unset date. A due date on or before 1997-10-07 fails with ECobranca.
std::string CalcularFatorVencimento(TDateTime ADataVencimento);

// The value of one digit character; fails with EConversao otherwise.
int ValorDigito(char ADigito);

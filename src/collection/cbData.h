#pragma once
// Calendar arithmetic on day counts (day 0 = 1899-12-30) and the clock seam.

#include "cbTipos.h"

#include <functional>
#include <string>
#include <string_view>

// Fails with EConversao when the date does not exist.
TDateTime EncodeDate(int ano, int mes, int dia);
bool TryEncodeDate(int ano, int mes, int dia, TDateTime& data);
TDateTime EncodeTime(int hora, int minuto, int segundo);
void DecodeDate(TDateTime data, int& ano, int& mes, int& dia);
void DecodeTime(TDateTime data, int& hora, int& minuto, int& segundo);

// Tokens: dd, mm, yyyy, yy, hh, nn, ss; anything else is copied.
std::string FormatarDataHora(std::string_view formato, TDateTime data);

// The local clock. Tests install their own; an empty function restores the system clock.
TDateTime Agora();
TDateTime Hoje();
void DefinirRelogio(std::function<TDateTime()> relogio);

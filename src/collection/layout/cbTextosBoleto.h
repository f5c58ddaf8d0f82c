#pragma once
// Preparation shared by the four slip layouts: the working texts that the
// bank's hook may rewrite, the instruction lines and the report title.

#include "cbCobranca.h"

#include <QString>
#include <QStringList>

struct TTextosBoleto {
    QString AgenciaCodigoCedente;
    QString NossoNumero;
    QString Carteira;
    QString EspecieDocumento;
    QString UsoBanco;
    QString Cip;
};

// Which lines follow the title's own for the correspondent "320".
enum class TLinhasCessao { Tres, Duas, Nenhuma };

// Fails when the nosso número is empty or zero, or is not a number.
void VerificarNossoNumero(const std::string& ANossoNumero);

// Agency and beneficiary code, checked nosso número, wallet, CIP, then the bank's hook.
TTextosBoleto PrepararTextos(const TcbTitulo& ATitulo, bool ASoCodigoCedente, bool ADigitoNossoNumero);

// The instruction lines in the order they print.
QStringList ComporInstrucoes(const TcbTitulo& ATitulo, bool AProprias329Primeiro, TLinhasCessao ACessao);

// " Cobrança - " + document + two blanks + bank + " - Sacado: " + payer; the
// unregistered layout's title has no leading blank and " - " after the document.
QString TituloRelatorio(const TcbTitulo& ATitulo, bool ASemRegistro);

#pragma once
// Filling of the four slip layouts from a title. Shows, prints and frees
// nothing; on an error the fields filled so far keep their values.
// The title's ChaveASBACE follows each bar code computed for the slip.

#include "cbBoleto021.h"
#include "cbBoleto104.h"
#include "cbBoleto5.h"
#include "cbBoleto5SemRegistro.h"
#include "cbCobranca.h"

void PrepararBoleto(TcbTitulo& ATitulo, TBoleto& ABoleto);
void PrepararBoleto021(TcbTitulo& ATitulo, TBoleto021& ABoleto);
void PrepararBoleto104(TcbTitulo& ATitulo, TBoleto104& ABoleto);
void PrepararBoletoSemRegistro(TcbTitulo& ATitulo, TBoletoSemRegistro& ABoleto);

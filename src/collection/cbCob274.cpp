/*
 * Gives bank 274 its display name; every other rule is inherited.
 */
#include "cbCob274.h"

std::string TcbBanco274::GetNomeBanco() const
{
    return "Banco BMP";
}

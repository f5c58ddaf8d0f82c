/*
 * Gives bank 246 its display name; every other rule is inherited.
 */
#include "cbCob246.h"

std::string TcbBanco246::GetNomeBanco() const
{
    return "ABC do Brasil";
}

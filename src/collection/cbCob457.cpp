/*
 * Gives bank 457 its display name; every other rule is inherited.
 */
#include "cbCob457.h"

std::string TcbBanco457::GetNomeBanco() const
{
    return "UY3";
}

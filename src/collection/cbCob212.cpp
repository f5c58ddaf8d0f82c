/*
 * Supplies bank 212's name; its other rules come from the base.
 */
#include "cbCob212.h"

std::string TcbBanco212::GetNomeBanco() const
{
    return " Banco Original S/A";
}

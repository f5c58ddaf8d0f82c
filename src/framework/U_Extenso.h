#pragma once
// An amount of money in Brazilian Portuguese words, as receipts print it:
// "dois mil e quinhentos reais e dez centavos", "um milhão de reais".
#include <QString>

#include "db/Money.h"

namespace kavri {

class TExtenso {
public:
    QString MoedaSingular = QStringLiteral("real");
    QString MoedaPlural = QStringLiteral("reais");
    QString CentavoSingular = QStringLiteral("centavo");
    QString CentavoPlural = QStringLiteral("centavos");

    // In whole cents, rounded half away from zero; "zero reais" for
    // nothing and "menos ..." below zero.
    QString Extenso(db::Money valor) const;
};

}  // namespace kavri

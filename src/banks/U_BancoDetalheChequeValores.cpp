/*
 * Builds the position dialog for one cheque item. The caption comes from the item's titulo, and
 * two spin edits are bound to the bank data source on the columns the item names for line and
 * column, so typing goes straight into the row.
 */
#include "U_BancoDetalheChequeValores.h"

#include <QGridLayout>
#include <QLabel>

namespace kavri {

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(QWidget* parent, ui::DataSource* DS_Banco,
                                                             const ItemCheque& item)
    : TF_DialogoOkCancela(parent) {
    setObjectName(QStringLiteral("F_BancoDetalheChequeValores"));
    setWindowTitle(QString::fromUtf8(item.titulo));
    resize(260, 130);
    SpinEdit_Linha = new ui::DBSpinEdit(Panel_Client);
    SpinEdit_Linha->setObjectName(QStringLiteral("SpinEdit_Linha"));
    SpinEdit_Coluna = new ui::DBSpinEdit(Panel_Client);
    SpinEdit_Coluna->setObjectName(QStringLiteral("SpinEdit_Coluna"));
    SpinEdit_Linha->SetDataSource(DS_Banco);
    // Column names are read as Latin-1, while the caption above is read as UTF-8.
    SpinEdit_Linha->SetDataField(QString::fromLatin1(item.linha));
    SpinEdit_Coluna->SetDataSource(DS_Banco);
    SpinEdit_Coluna->SetDataField(QString::fromLatin1(item.coluna));
    auto* grade = new QGridLayout(Panel_Client);
    grade->addWidget(new QLabel(QStringLiteral("Linha"), Panel_Client), 0, 0);
    grade->addWidget(SpinEdit_Linha, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Coluna"), Panel_Client), 1, 0);
    grade->addWidget(SpinEdit_Coluna, 1, 1);
    // An empty third grid row takes the spare height, which keeps the two labelled rows at the
    // top.
    grade->setRowStretch(2, 1);
    OnShow = [this] { SpinEdit_Linha->setFocus(Qt::OtherFocusReason); };
}

}  // namespace kavri

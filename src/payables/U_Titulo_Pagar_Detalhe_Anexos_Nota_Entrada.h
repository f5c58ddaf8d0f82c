#pragma once
// The attachments of a title's entry invoice ("Titulo Pagar Detalhe Anexos
// Nota Entrada"): the invoice's own and those of the titles that pay it
// (directly, through its due dates or through a settlement); a click on a
// file name opens a copy of it.
#include "db/Query.h"
#include "framework/C_Single_Form5.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent);

    db::Query Q_NotaEntradaAnexos;
    ui::DataSource* DS_NotaEntradaAnexos;
    ui::DBGrid* cxGridAnexos;

    // Opens the list for the invoice.
    void Abre(const db::Value& sequencialNotaEntrada);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
};

}  // namespace kavri

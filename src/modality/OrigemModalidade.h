#pragma once
// What the payment-modality window reads of the window that opens it: the
// modality rows it edits, the payable title (the title list's current row)
// and whether the title's inbound invoice is closed. The title-detail window
// implements it.
#include "db/Query.h"
#include "ui/DataSource.h"

namespace kavri {

class TOrigemModalidade {
public:
    virtual ~TOrigemModalidade() = default;

    // The modality rows of the title, cached, with their display columns.
    virtual db::Query& Q_Titulo_Modalidade() = 0;
    virtual ui::DataSource* DS_Titulo_Modalidade() = 0;
    // The title list's query; its current row is the title being edited.
    virtual db::Query& Q_TituloPagar() = 0;
    virtual ui::DataSource* DS_TituloPagar() = 0;
    // 1 when the title's inbound invoice is closed.
    virtual int v_nota_entrada_fechado() const = 0;
};

}  // namespace kavri

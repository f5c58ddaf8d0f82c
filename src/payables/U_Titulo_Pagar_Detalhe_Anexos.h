#pragma once
// The attachment editor ("Título Pagar Detalhe Anexos"): one attachment row
// of the title detail window, its description and the file picked for it.
// The picked file is read whole when the row is saved.
#include <QToolButton>

#include "framework/C_DetailGrid5.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Anexos(QWidget* parent, ui::DataSource* DS_TituloPagarAnexos);

    ui::DBEdit* edtArquivo;
    QToolButton* B_Anexo;
    ui::DBMemo* edtDescricao;
    // The full path picked since the window was last shown; empty when none.
    QString arquivoAnexado;

    void FormShow() override;
    void B_AnexoClick();
    void B_NovoClick() override;
    // The path stays picked until a save has committed, so a retried save stores the file.
    void Grava() override;

protected:
    // F3 in the file edit picks the file.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kavri

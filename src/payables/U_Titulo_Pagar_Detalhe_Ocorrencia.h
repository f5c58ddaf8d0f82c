#pragma once
// "Detalhes Ocorrências": the editor of a new occurrence of a title, on the
// detail window's occurrence rows. The type decides the complement.
#include <QLineEdit>
#include <QToolButton>

#include "db/Query.h"
#include "framework/C_DetailGrid2.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"

namespace kavri {

class TPesquisaCampo;

// An occurrence type as the editor and the store check read it.
struct TipoOcorrencia {
    bool existe = false;
    QString tipoComplemento, descricao, campoModificacao;
    bool temComplemento = false;
    bool permitido = false;
};
TipoOcorrencia LeTipoOcorrencia(const db::Value& id);
// The refusal of a type the user may not use (with its description).
QString TextoSemPermissaoTipo(const QString& descricao);

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // ocorrencias: the detail window's occurrence rows; titulo: its title row.
    TF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget* parent, db::Query& ocorrencias, db::Query& titulo);

    ui::DBDateEdit* AdrockDBDateTimeEdit1;
    ui::DBEdit* DBEdit1;
    QToolButton* b_ocorrencia;
    ui::DBText* DBText3;
    QLineEdit* AdrockMaskEdit1;
    ui::DBMemo* DBMemo1;
    ui::DataSource* DS_HistoricoOcorrencia;

    void FormShow() override;
    void B_NovoClick() override;
    void b_ocorrenciaClick();
    void DBEdit1Exit();
    void AdrockMaskEdit1Change();

private:
    db::Query& titulo_;
    TPesquisaCampo* pesquisa_;
    // The date mask stores its eight digits without the slashes.
    bool mascaraData_ = false;
};

}  // namespace kavri

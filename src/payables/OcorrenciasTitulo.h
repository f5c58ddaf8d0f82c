#pragma once
// The title detail window's tab "Ocorrências": the title's occurrence rows,
// their add and delete buttons, the grid's pop-up and the store and delete
// checks. Created with the detail window, which shows the rows in its show
// step.
#include <QMenu>
#include <QObject>

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;

class OcorrenciasTitulo : public QObject {
    Q_OBJECT
public:
    explicit OcorrenciasTitulo(TF_Titulo_Pagar_Detalhe* detalhe);

    db::Query Q_HistoricoOcorrencia{"Data_Base"};
    db::UpdateSQL Upd_HistoricoOcorrencia{"Upd_HistoricoOcorrencia"};
    ui::DataSource* DS_HistoricoOcorrencia;
    ui::DBGrid* DBGrid4;
    QMenu* PopupMenu4;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    // A click in the description column shows the current occurrence's observation, when it has one.
    void DBGrid4CellClick(int coluna);
    void Q_HistoricoOcorrenciaAfterInsert(db::Query& q);
    void Q_HistoricoOcorrenciaBeforePost(db::Query& q);
    void Q_HistoricoOcorrenciaAfterPost(db::Query& q);
    void Q_HistoricoOcorrenciaBeforeDelete(db::Query& q);

private:
    void MontaConsulta();
    void MontaGrade();
    // Saves an edited open title and leaves it in edit.
    void GravaTituloAberto();
    // The title's full save, its own transaction with the title's commit steps; the title stays in edit.
    void GravaTitulo();
    void Reabre();

    TF_Titulo_Pagar_Detalhe* detalhe_;
};

}  // namespace kavri

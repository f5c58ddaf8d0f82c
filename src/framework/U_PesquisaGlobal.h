#pragma once
// The simple search dialog: the caller gives the whole query (with the
// parameter WordSearch when the word search is offered) and its values, says
// which column to return, and the user narrows the list by a word, sorts it
// by a title click and picks a row. One instance lives from LibInit to LibExit.
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "C_Pesquisa.h"
#include "VinculosPesquisa.h"

namespace kavri {

class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    int ResultField = 1;     // 1-based column whose value Open returns
    bool WordSearch = false;  // the search panel is offered
    // Every column of the row last confirmed with OK.
    std::vector<db::Value> Results;

    QLabel* Label1;
    QRadioButton* RadioButton1;  // "Conteúdo"
    QRadioButton* RadioButton2;  // "Iniciado por"
    QRadioButton* RadioButton3;  // "Finalizado por"
    QPushButton* B_Pesquisa;
    QAction* Pesquisar2;         // "&Localizar": Enter in the search panel

    // Lists the SQL with its values bound (all but WordSearch, which the
    // dialog binds); the chosen row's ResultField column, NULL when the user
    // cancelled or the list is empty. A missing value raises before the window shows.
    db::Value Open(const std::string& SQL, const Vinculos& valores = {});
    // The 1-based column of the row last confirmed with OK; NULL before any.
    db::Value GetResults(int coluna) const;

    void FormShow();
    void B_PesquisaClick();
    void Pesquisar1Click() override;
    void Localizar1Click() override;
    void Pesquisar2Click();
    void DBGrid1TitleClick(int column) override;
    // Sorts by the clicked column, each click on the same title toggling the direction.
    void OrdenaPorColuna(ui::DBGrid* grid, int column);

private:
    void VinculaPalavra(const QString& palavra);
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

}  // namespace kavri

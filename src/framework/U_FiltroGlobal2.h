#pragma once
// The criteria filter dialog of the newer entry-grid window: a grid of row
// panels, one criterion a row (connector, column, operator, values), kept in
// memory in Q_Criterio. OK turns the rows into the WHERE lines of the main
// query at its last WHERE marker, every value bound by the column's type,
// checks the text on the server and, when it runs, opens the main query with it.
#include <QLabel>

#include "C_Filter.h"
#include "U_FiltroGlobal.h"
#include "db/Query.h"
#include "ui/DBComboBox.h"
#include "ui/DBCtrlGrid.h"
#include "ui/DBEdit.h"
#include "ui/DBNavigator.h"
#include "ui/DataSource.h"

namespace kavri {

// The empty criteria table (connector, column, operator, two values) that
// the dialog and the window keeping its criteria between uses open.
inline constexpr const char* kSqlCriterios =
    "SELECT CAST(NULL AS varchar(2)) AS conector, CAST(NULL AS varchar(30)) AS campo,"
    " CAST(NULL AS varchar(15)) AS operador, CAST(NULL AS varchar(40)) AS valor1, CAST(NULL AS varchar(40)) AS valor2"
    " WHERE 1 = 0";

class TF_FiltroGlobal2 : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    bool OK = false;  // the filter was applied

    // In memory only: CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2.
    db::Query Q_Criterio{kDataBase};
    ui::DataSource* DS_Criterio;
    ui::DBCtrlGrid* DBCtrlGrid1;
    ui::DBComboBox* DBComboBox3;  // connector
    ui::DBComboBox* DBComboBox1;  // column
    ui::DBComboBox* DBComboBox2;  // operator
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    ui::DBNavigator* DBNavigator1;
    db::Query QryTeste{kDataBase};

    // Shows the dialog over the main query; OK rewrites and opens it.
    void Filtro(db::Query& MTable);

    void Q_CriterioAfterInsert();
    void OPERADORChange();
    void DBEdit1Enter();
    void DBEdit2Enter();
    void B_OKClick() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Vinculo {
        std::string nome;
        db::Value valor;
    };
    // The new WHERE lines and their values; aborts with the message on a wrong row.
    std::vector<std::string> MontaCriterio(std::vector<Vinculo>& vinculos);
    // True when the lines, made to return no row, open with the parameters and values.
    bool TestaCriterio(const std::vector<std::string>& linhas, bool comCriterios, const std::vector<Vinculo>& vinculos);
    void DaParametros(db::Query& q, const std::vector<Vinculo>& vinculos) const;
    [[noreturn]] void RecusaCriterio() const;

    db::Query* MTable_ = nullptr;
    std::string CampoDefault;
    std::vector<ValorParametro> ParametersValues;
    std::vector<std::string> linhas_;
};

}  // namespace kavri

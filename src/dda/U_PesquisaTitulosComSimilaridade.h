#pragma once
// The similar-title picker ("Pesquisa"): the candidate titles of a DDA slip in
// two lists, those whose open amount equals the slip's value above those
// within the margin, narrowed by one search condition, and the key of the
// title picked. The caller sets both lists' statements (the six columns, no
// ORDER BY, ending with a condition) and opens them before showing it.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <string>

#include "db/Query.h"
#include "db/Value.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_PesquisaOperadores.h"
#include "ui/DataSource.h"
#include "ui/GridControl.h"

namespace kavri {

class TF_PesquisaTitulosComSimilaridade : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaTitulosComSimilaridade(QWidget* parent = nullptr);

    // The "Chave Título" picked with OK; NULL when the window closed any other way.
    db::Value Result;
    std::string SQL_Correspondentes_Original;
    std::string SQL_Similares_Original;

    QWidget* Panel1;
    QComboBox* ComboBox1;  // the lists' column names
    QComboBox* ComboBox2;  // the operators
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QSplitter* Splitter1;
    QGroupBox* GroupBox_Correspondentes;
    QGroupBox* GroupBox_Similares;
    ui::GridControl* grd_Correspondente;
    ui::GridControl* grd_Similares;
    ui::QueryTableView* view_Correspondente;
    ui::QueryTableView* view_Similares;
    db::Query Q_Correspondentes{"Data_Base"};
    db::Query Q_Similares{"Data_Base"};
    ui::DataSource* DS_Correspondentes;
    ui::DataSource* DS_Similares;

    Comparacao Predicado(const QString& operador, const QString& palavra) const { return kavri::Predicado(operador, palavra); }

    void FormShow();
    void B_LocalizaClick() override;
    void B_SairClick() override;
    void b_detalheClick();
    void view_CorrespondenteDblClick();
    void Word_SearchKeyDown(QKeyEvent* key);
    void RadioMaiusculaClick();
    void RadioMinusculaClick();

    bool FormKeyPress(QKeyEvent* key) override;

private:
    void MontaControles();
    void MontaGrade(ui::GridControl* grade, ui::DataSource* fonte);
    // Reopens a list on its kept statement, with the search line when one is given, in the views' order.
    void AbreLista(db::Query& lista, const std::string& original, const std::string& condicao, const std::string& palavra);
};

}  // namespace kavri

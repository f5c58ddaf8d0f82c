#pragma once
// The field filter dialog of the older entry-grid window: the user writes a
// selection criterion in SQL over the main query's columns, partly with
// buttons that append a column, an operator and a value, and picks sort
// columns; OK checks the wrapped query on the server (read-only, so a
// criterion cannot write) and hands back the new SQL and the parameters it
// carries; the main query is switched to read-only opens, for the same reason. It also runs hidden, adding an extra condition given in code.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "C_Filter.h"
#include "U_RotinasBD.h"
#include "db/Query.h"
#include "ui/Memo.h"

namespace kavri {

// One parameter of the main query: its value, name and data type.
struct ValorParametro {
    db::Value valor;
    std::string nome;
    db::FieldType tipo = db::FieldType::Unknown;
};

class TF_FiltroGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    std::string SQL_MAINTABLE;   // the main query's SQL as shown, without a filter
    std::string CONDICAO_EXTRA;  // always joined to the criterion; may be empty
    std::string ResultCommand;   // the new SQL, built by OK
    int ParametersCount = 0;
    std::vector<ValorParametro> ParametersValues;

    QTabWidget* PageControl1;
    QListWidget* ListFieldWhere;
    ui::Memo* MemoWhere;
    QPushButton* B_Limpar;
    QPushButton* B_Restaurar;
    QGroupBox* GroupBox_Operadores;
    QPushButton* B_Igual;
    QPushButton* B_Diferente;
    QPushButton* B_Menor;
    QPushButton* B_Maior;
    QPushButton* B_MenorIgual;
    QPushButton* B_MaiorIgual;
    QPushButton* B_Iniciado;
    QPushButton* B_Contendo;
    QPushButton* B_Finalizado;
    QPushButton* B_Periodo;
    QPushButton* B_E;
    QPushButton* B_OU;
    QPushButton* B_AbreParenteses;
    QPushButton* B_FechaParenteses;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QPushButton* B_adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;
    db::Query Query1{kDataBase};

    // The SQL the main query is to run: ResultCommand after OK (also hidden),
    // else the main query's current SQL.
    std::string Filtro(db::Query& MainTable, bool Oculto);

    // The chosen sort columns as comma text, and set from it.
    QString OrdemEscolhida() const;
    void SetOrdemEscolhida(const QString& commaText);

    // Appends " <column> <operador> <value>" after asking for the value.
    void Expressao(const QString& titulo, const QString& operador);
    // Appends " <column> like '<pattern>'": 1 starting, 2 containing, 3 ending with the word.
    void ExpressaoLike(int tipo);
    void PeriodoClick();
    // The value written as the selected column's type asks; aborts on an invalid date.
    QString FormataValorCampo(const QString& valor) const;
    QString MontaClassificacao() const;

    void B_LimparClick();
    void B_RestaurarClick();
    void B_adicionaClick();
    void B_RemoveClick();
    void B_OKClick() override;

private:
    QString CampoSelecionado() const;
    // The text as a string literal of the main query's connection, whose
    // standard_conforming_strings is the host's to choose.
    QString Literal(const QString& texto) const;
    void Acrescenta(const QString& trecho);

    db::Query* MTable = nullptr;
    QString StrWhere;
    bool aceito_ = false;
};

}  // namespace kavri

#pragma once
// What the two search dialogs with operators share: Open wraps the caller's
// SELECT as a sub-selection followed by the WHERE and ORDER BY markers; a
// search puts one WHERE line after the last WHERE marker, from the chosen
// column, letter case and operator, with the typed word always bound; a
// title click puts one ORDER BY line after the last ORDER BY marker.
#include <QComboBox>
#include <QRadioButton>
#include <string>

#include "C_Pesquisa.h"

namespace kavri {

enum pgStyle { pgSingle, pgWordSearch };

// A comparison of the search: the SQL after the column and the value bound to its parameter.
struct Comparacao {
    std::string sql;
    std::string valor;
    bool padrao = false;  // a LIKE pattern
    // The column's side: as text under a LIKE, as the host's engine does implicitly.
    std::string Coluna(const std::string& coluna) const { return padrao ? coluna + "::text" : coluna; }
};

// The name of the search's bound parameter.
inline constexpr const char* kParametroPalavra = "Palavra_Pesquisa";

// The operators of the newer dialogs, in their lists' order: "Iniciado" first.
QStringList OperadoresIniciadoPrimeiro();

// The comparison of every search with operators ("Iniciado", "Finalizado",
// "Contendo", "=", "<", "<=", ">", ">=", "<>") for a word; the word is only
// bound. The windows' own Predicado give this one.
Comparacao Predicado(const QString& operador, const QString& valor);

class TF_PesquisaOperadores : public TF_PesquisaBase {
    Q_OBJECT
public:
    QComboBox* ComboBox1;  // the result's column names
    QComboBox* ComboBox2;  // the operators, in the dialog's order
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    Comparacao Predicado(const QString& operador, const QString& valor) const { return kavri::Predicado(operador, valor); }

    void DBGrid1TitleClick(int column) override;

protected:
    TF_PesquisaOperadores(QWidget* parent, const Estilo& estilo, const QStringList& operadores,
                          const QString& legendaPesquisar, const QString& legendaLocalizar);

    // Before the window shows: the wrapped SQL, the first list, the search panel.
    void Prepara(const std::string& sql, int defaultField, int defaultOperator, pgStyle style,
                 const std::string& orderField);
    // Shows the window; the ResultField column of the current row on OK, else NULL. Closes Query.
    db::Value Escolhe(int resultField);
    // Rewrites the WHERE line from the panel and opens Query again.
    void Pesquisa();
    // Called after Prepara, before the window shows.
    virtual void AoPreparar(pgStyle style) = 0;
};

}  // namespace kavri

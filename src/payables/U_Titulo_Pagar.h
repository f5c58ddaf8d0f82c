#pragma once
// The payable-title list ("Título a Pagar"): the titles of the chosen company
// filtered by situation and one search field, printed as a list; new, change
// and delete go through the title detail window, which edits this window's
// own query. The query's record rules live in TituloPagarRegras.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <string>

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/C_EntryGrid2.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"

namespace kavri {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    db::Query Q_Empresa{"Data_Base"};
    db::Query Q_TituloPagar{"Data_Base"};
    db::UpdateSQL UpdateSQL1{"UpdateSQL1"};
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_TituloPagar;

    ui::DBLookupComboBox* Combo_Empresa;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QCheckBox* CheckBox1;  // "Abertos"
    QCheckBox* CheckBox2;  // "Liquidados"
    QCheckBox* CheckBox3;  // "Vencidos"
    QCheckBox* CheckBox4;  // "PagFor"
    QToolButton* B_Pesquisa;
    ui::DBGrid* DBGrid1;

    // The list query's text as built, the start of every open.
    std::string sql_titulo_pagar;
    // "O" while the window is unshown, "T" once shown.
    QString v_origem = QStringLiteral("O");
    std::string Log;
    bool titulo = false;
    bool v_CadastroContrato = false;
    int utiliza_devolucao = 0;
    bool vCapitalGiro = false;

    // The detail window, created with the list and bound to its query.
    TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

    void Q_TituloPagarBeforeOpen(db::Query& query);
    // Rewrites the comparison of the passage's lines by the chosen operator.
    void AplicaOperadorPesquisa(const std::string& trecho);
    // True when the user sees only the titles he created.
    bool RestringeVisualizacaoTitulos();

    // Record rules of the list query (TituloPagarRegras.cpp).
    void Q_TituloPagarAfterInsert(db::Query& dataSet);
    void Q_TituloPagarBeforePost(db::Query& dataSet);
    void Q_TituloPagarAfterPost(db::Query& dataSet);
    void Q_TituloPagarAfterEdit(db::Query& dataSet);
    void Q_TituloPagarBeforeDelete(db::Query& dataSet);
    // One audit line when the host's audit is on (ativa_log_auditoria 0); log is then emptied.
    void Registra_Log_Kavri(std::string& log, const std::string& action, const std::string& form);
    // A new title of origin 'D' while titles of that origin have an emission window.
    bool habilitarDataEmissao(db::Query& dataSet);
    int DiasEmissaoTituloAvulso();
    bool ValidaDataEmissao(db::Query& dataSet);
    void AjustaTipoDesconto();

private:
    // What the rules do on the detail window, when it exists.
    void FocaNoDetalhe(const char* controle);
    bool DetalheTemCusto();
    void DetalheDataEmissao(bool editavel);
    void DetalheAposGravar();
    void DetalheOrigens();
    // The passage's lines as built, compared by operator.
    void ReescreveTrecho(const std::string& trecho, const std::string& operador);
    void MontaConsultas();
    void MontaControles();
};

}  // namespace kavri

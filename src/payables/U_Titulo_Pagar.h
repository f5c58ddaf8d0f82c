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
    // ALTERA_TITULO_PAGAR of a company's parameters: visaed or approved titles may still be changed.
    db::Query Q_BloqueiaAlteracaoTitulo{"Data_Base"};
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

    void FormCreate();
    void FormShow() override;
    // The list's query on that one title from the principal SQL, whatever the
    // panel's search text and PagFor box say; false when the user cannot see it.
    bool AbreNoTitulo(const db::Value& chave);
    void Combo_EmpresaCloseUp();
    void B_PesquisaClick();
    void ComboBox1Change();
    void CheckBox2Click();
    void CheckBox4Click();
    void Q_TituloPagarAfterOpen(db::Query& query);
    void Q_TituloPagarAfterScroll(db::Query& query);
    void DBGrid1MouseUp();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    // The audit texts of a change and of a delete of the current title.
    std::string LogAlteracao() const;
    std::string LogExclusao() const;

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
    void FocaNoDetalhe(QWidget* (*controle)(TF_Titulo_Pagar_Detalhe&));
    bool DetalheTemCusto();
    void DetalheDataEmissao(bool editavel);
    void DetalheAposGravar();
    void DetalheOrigens();
    // The passage's lines as built, compared by operator.
    void ReescreveTrecho(const std::string& trecho, const std::string& operador);
    void MontaConsultas();
    void MontaControles();
    void Conecta();
    // A title without visa or approval, or one its company lets change.
    bool PodeAlterar();
    // Reads the boxes into the list's parameters; the SQL text is left as it is.
    void ParametrosDaPesquisa();
    // The grid's colours and the PagFor icons.
    void EstiloCelula(int row, int column, ui::CellStyle& style) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // While AbreNoTitulo opens the query: the panel's search passages stay off.
    bool somenteChave_ = false;
};

}  // namespace kavri

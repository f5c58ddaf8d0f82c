#pragma once
// The DDA integration window ("Integração DDA"), the window the host opens:
// the slips of the imported DDA files beside their titles, the import of a
// new file, the bulk ticks and the export of the list; the linking of slips
// to titles (U_IntegracaoDDA_Vinculo.cpp) and the update of a linked title
// with its occurrence when a row is ticked (U_IntegracaoDDA_Atualizacao.cpp).
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <cstdint>
#include <functional>

#include "DdaArquivo.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/C_Consult_Form5.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/GridControl.h"

namespace kavri {

class TF_IntegracaoDDA : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoDDA(QWidget* parent = nullptr);

    QToolButton* btnVincular;
    QLabel* Label_Empresa;
    ui::DBLookupComboBox* Cmb_Empresa;
    QLabel* Label_Periodo;
    ui::DateEdit* AdtInicialInstrucao;
    ui::DateEdit* AdtFinalInstrucao;
    QLabel* Label_Layout;
    ui::DBText* lbl_Layout;
    QCheckBox* chkVencidos;
    QToolButton* b_SelecionarTodosEtqOV;
    QToolButton* b_DesmarcarTodosEtqOv;
    QToolButton* b_InverterSelecaoEtqOV;
    QToolButton* btnExportaExcel;
    ui::GridControl* cxGridDDA;
    QAction* Localizar1;
    QAction* Titulo1;
    QAction* Importar1;

    db::Query Q_Empresa;
    db::Query Q_ParametrosDDA;
    db::Query Q_IntegracaoDDA;
    db::UpdateSQL Upd_IntegracaoDDA{"Upd_IntegracaoDDA"};
    // The check of a picked or typed title key.
    db::Query Q_TituloPagar;
    ui::DataSource* Ds_Empresa;
    ui::DataSource* Ds_ParametrosDDA;
    ui::DataSource* DS_IntegracaoDDA;
    // The file dialog's settings and the name last picked in it.
    ui::FileDialogOptions OpenDialog1;
    QString OpenDialog1FileName;

    void FormShow();
    void B_LocalizaClick() override;
    void Q_IntegracaoDDAAfterOpen(db::Query& query);
    void btnExportaExcelClick();
    void b_detalheClick();
    void b_imprimeClick();
    void b_SelecionarTodosEtqOVClick();
    void b_DesmarcarTodosEtqOvClick();
    void b_InverterSelecaoEtqOVClick();

    // The supplier group of a slip (value list key 10): the supplier, and those whose own or head-office CNPJ
    // has the slip's CNPJ root.
    void CarregaFornecedoresMesmoCNPJ(const QString& cnpj, std::int64_t fornecedor);
    void btnVincularClick();
    void cxGridCHAVE_TITPropertiesButtonClick();
    // A key typed into the "Chave" cell; false refuses it. May rewrite the text.
    bool cxGridCHAVE_TITPropertiesValidate(QString& texto);
    void cxGridATUALIZADOPropertiesChange();
    void Q_IntegracaoDDABeforePost(db::Query& query);
    void Q_IntegracaoDDAAfterPost(db::Query& query);

    // The occurrence of the row being posted, from its before-post step to its after-post step; 0: none.
    std::int64_t v_id_Historico_Ocorrencia = 0;

    void ImportaDDABradesco();
    void ImportaDDABradescoCNAB240();
    void ImportaDDASantander();

    // The company chosen on screen: the current row of Q_Empresa, 0 for all.
    int EmpresaTela() const;

private:
    enum class Marcacao { Marca, Desmarca, Inverte };
    void MontaControles();
    void MontaGrid();
    void Conecta();
    void Importa(dda::LeiauteDda leiaute);
    void MarcaTodas(Marcacao marcacao, const char* limiteExcedido);
    // The key of the slip the clerk is on (NULL with no rows), and the way back to it once the list moved.
    db::Value ItemAtual() const;
    void VoltaAoItem(const db::Value& item);

    // Linking.
    void GrupoDoItem();
    std::int64_t Similaridade() const;
    db::Value EscolheTitulo();
    bool ConfereTitulo(const db::Value& chave);
    void CopiaTitulo();
    void LimpaTitulo();
    void AvisaNaoEncontrado();
    // The row's title was handed to payment: it has a payment modality, or the row was stored ticked with it.
    bool TituloJaAtualizado() const;

    // Updating.
    // Posts the list; false when the post was refused for a similar title the user may not update (the row is
    // then back as it was stored).
    bool PostaItem();
    bool SimilarSemPermissao();
    void GravaItem();
    void RegistraOcorrencia();
    void PoeOcorrenciaNaLinha(std::int64_t id);
    void ExecutaBloco(const char* sql, const std::function<void(db::Query&)>& vincula);
    bool passosSuspensos_ = false;
};

}  // namespace kavri

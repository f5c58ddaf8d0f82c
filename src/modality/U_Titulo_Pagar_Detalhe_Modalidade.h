#pragma once
// The payment-modality window ("Modalidade de Pagamento"): one modality row of
// a payable title, edited on the page of its paying bank. The window owns no
// row: it edits the title-detail window's modality rows (TOrigemModalidade).
// The frame, its show steps, the page choice and the save are here; the
// bank pages are built in ModalidadePaginas*.cpp, the paying and payee bank
// in ModalidadeBanco.cpp, the supplier update in ModalidadeFornecedor.cpp and
// the PIX keys in ModalidadePix.cpp.
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <utility>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CodigoBarras.h"
#include "ComLed.h"
#include "OrigemModalidade.h"
#include "db/Query.h"
#include "framework/C_DetailGrid2.h"
#include "ui/DBCheckBox.h"
#include "ui/DBCtrlGrid.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"
#include "serial/ComDataPacket.h"
#include "ui/RadioGroup.h"

namespace kavri {

namespace tela {
struct Pagina;
struct PaginaNova;
enum class Se;
}  // namespace tela
namespace tipos {
struct Lista;
struct Passo;
}  // namespace tipos

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TOrigemModalidade& origem, QWidget* parent = nullptr);

    // How a credit page's payee-bank edit checks the bank on exit.
    enum class SaidaBanco { Nome, NomeCompensacao, Quieta, QuietaDefinido, QuietaDDA, Aviso, Estrita };

    // Tool bar and top panel.
    QToolButton* B_AtualizaCadForn;
    QToolButton* B_Leitor;
    QFrame* Panel1;
    ui::DBEdit* DBEdit2;
    ui::DBText* DBText2;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QTabWidget* PageControl1;

    // The bank pages and their sub-page controls.
    QWidget *TabBrasil, *TabSantander, *tabBanrisul, *TabBradesco, *TabBradescoCNAB240, *TabItau, *TabReal, *TabHSBC,
        *TabUnibanco, *tabSafra, *tabSofisa, *TabCitibank, *TbSSicoob;
    QTabWidget *pgFormaLancBB, *pgFormaLancSantander, *pgcBanrisulTipoDocumentos, *PageControl2, *pgFormaLancBradesco,
        *pgFormaLancItau, *pgFormaLancReal, *PageControl3, *pgFormaLancUnb, *pgcSafraTipoDocumentos,
        *pgcSofisaTipoDocumentos, *pgFormaLancCtb, *PgCSicoob;
    QWidget *TabSheet_cc, *TabSheet_doc, *TabSheet_terceiro, *TabSheet_ChequeOp, *TabDDA, *TabPix, *tbPIX, *TabSheet1,
        *TabSheet2, *tabSofisaPIX;
    QFrame* pnlPagadorItau;
    QFrame* pnlBanrisulPix;
    QFrame* Panel14;

    // Payee bank of the credit pages, with their lookup buttons.
    ui::DBEdit *DBEdit19, *DBEdit26, *DBEdit115, *DBEdit6, *dbeCodBancoForn, *dbeCodBancoFornReal, *dbeCodBancoFornUnb,
        *dbeCodBancoFornCtb, *dbeCodBancoFornItau, *dbeCodBancoFornSantander, *dbeCodBancoFornBradesco, *DBEdit156,
        *edtBanrisulBancoFornecedor, *edtSafraBancoFornecedor, *edtSofisaBancoFornecedor;
    QToolButton *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton8, *psqBancoBB1, *psqBancoReal1,
        *psqBancoUnb1, *psqBancoCtb1, *psqBancoItau1, *psqBancoSantander1, *psqBancoBradesco, *SpeedButton29,
        *btnBanrisulBancoFornecedor, *btnSafraBancoFornecedor, *btnSofisaBancoFornecedor;
    // Payee bank of the slip pages, their lookup buttons, name labels and bar-code type edits.
    ui::DBEdit *edBanco, *DBEdit13, *dbtCodBancoFornBB, *dbtCodBancoFornReal, *dbtCodBancoFornUnb, *dbtCodBancoFornCtb,
        *dbtCodBancoFornItau, *dbtCodBancoFornSantander, *dbtCodBancoFornBradesco, *DBEdtCodBancoFornSicoob,
        *edtBanrisulBancoFornecedorTT, *edtSafraBancoFornecedorTT, *edtSofisaBancoFornecedorTT;
    QToolButton *B_Banco_Pagfor, *SpeedButton10, *psqBancoBB, *psqBancoReal, *psqBancoUnb, *psqBancoCtb, *psqBancoItau,
        *psqBancoSantander, *psqBancoBradesco1, *SpBBancoFornSicoob, *btnBanrisulBancoTT, *btnSafraBancoTT,
        *btnSofisaBancoTT;
    QLabel *lbbanco, *Label21, *lblBancoForn, *lblBancoFornReal, *lblBancoFornUnb, *lblBancoFornCtb, *lblBancoFornItau,
        *lblBancoFornSantander, *lblBancoFornBradesco, *LblBancoFornSicoob, *LblBancoFornBanrisul, *LblBancoFornSafra,
        *LblBancoFornSofisa;
    ui::DBEdit *dbtTipoCodBar, *dbtTipoCodBarHSBC, *dbtTipoCodBarBB, *dbtTipoCodBarReal, *dbtTipoCodBarUnb,
        *dbtTipoCodBarCtb, *dbtTipoCodBarItau, *dbtTipoCodBarSantander, *dbtTipoCodBarBradesco, *DBEdTipoCodBarSicoob,
        *edtBanrisulTipoCodBarraTT, *edtSafraTipoCodBarraTT, *edtSofisaTipoCodBarraTT;
    // "Cadastrar Bancos" of the top panel and of the slip pages.
    QToolButton *SpeedButton5, *SpeedButton11, *SpeedButton31, *SpeedButton36, *SpeedButton35, *btnCadastraBancoSafra,
        *cadBanco, *SpeedButton15, *SpeedButton17, *SpeedButton19, *SpeedButton21, *SpeedButton14, *SpeedButton25;
    // Free bar-code edits and the bar code / typed line choices of the slip and tax sheets.
    ui::DBEdit *ed_Codigo_Barra, *edtCodBarHSBC, *edtCodBarBB, *edtCodBarReal, *edtCodBarUnb, *edtCodBarCtb,
        *edtCodBarItau, *edtCodBarSantander, *edtCodBarBradesco;
    ui::RadioGroup *rg_Linha_Barra, *rgTipoLayoutHSBC, *rgTipoLayoutBB, *rgTipoLayoutReal, *rgTipoLayoutUnb,
        *rgTipoLayoutCtb, *rgTipoLayoutItau, *rgTipoLayoutSantander, *rgTipoLayoutBradesco, *RdGTipoLayoutSicoob,
        *RdGTipoLayoutTributosSicoob, *rgTipoLayoutSantanderCtaTriComCodigoBarra,
        *rgTipoLayoutBradescoCtaTriComCodigoBarra;

    // Payee and account fields the window's own rules read.
    ui::DBEdit *DBEdit32, *edtSofisaFavorecido, *edtBanrisulFavorecido, *edtSafraFavorecido, *DBEdit4, *DBEdit5,
        *DBEdit1, *DBEdit3, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;
    ui::DBEdit *edtBanrisulAgenciaFornecedor, *edtBanrisulDigitoAgenciaFornecedor, *edtBanrisulContaCorrenteFornecedor,
        *edtBanrisulDigitoContaCorrenteFornecedor;
    ui::DBRadioGroup *rgTipoPessoaBB, *rgTipoPessoaReal, *rgCamaraCompensacaoReal, *rgTipoServicoReal,
        *AdrockDBRadioGroup6, *AdrockDBRadioGroup1, *AdrockRadioGroup2, *AdrockRadioGroup3, *AdrockRadioGroup4,
        *cxDBRadioGroup10, *cxDBRadioGroup18, *rgCamaraCompensacaoSantander, *rgpBanrisulCamaraCompensacao,
        *rgpSafraCamaraCompensacao, *rgpSofisaCamaraCompensacao, *cxDBRadioGroup28;
    QFrame* pnlSafraCamaraCompensacao;
    // The Safra document type and occurrence of the credit and slip sheets.
    ui::DBRadioGroup *rgSafraTipoDocumento, *rgSafraCodigoOcorrencia, *rgSafraTipoDocumentoTT, *rgSafraCodigoOcorrenciaTT;
    ui::DBEdit* AdrockDBDateTimeEdit4;
    ui::DBEdit* edtObservacaoPagFor;
    ui::DBEdit* dbeFilialCitiBank;
    QToolButton* psqFilialCitiBank;
    QLabel* lblFilialCitiBank;

    // The kind lists of the host-table pages and the Banrisul PIX service list.
    ui::DBLookupComboBox *cmbBanrisulModalidade, *cmbSafraModalidade, *cmbSofisaModalidade, *DBLkC_ModalidadeSicoob,
        *ckb_Banrisul_tipo_do_pagamento;

    // The four PIX places.
    ui::DBRadioGroup *cxTipoChave, *rgTipoConta, *cxDBRG_itau_pix;
    ui::DBMemo *memoChave, *memoQRCode;
    ui::DBRadioGroup *cxDBRG_tipo_chave_pix, *cxDBRG_tipo_conta, *cxDBRG_tipo_do_pagamento;
    ui::DBMemo *DBM_chave_pix, *DBM_pix_qrcode;
    ui::DBRadioGroup *ckb_Sofisa_tipo_chave_pix, *cxDBRadioGroup34, *ckb_sofisa_tipo_do_pagamento;
    ui::DBMemo *edt_Sofisa_chave_pix, *edt_sofisa_pix_qrcode;
    ui::DBRadioGroup *ckb_Banrisul_tipo_chave_pix, *ckb_Banrisul_tipo_conta_pix;
    ui::DBMemo* edt_Banrisul_chave_pix;

    db::Query Q_ModalidadePagFor{"Data_Base"};
    db::Query Q_FinalidadeDocPagto{"Data_Base"};
    db::Query Q_CompTipoServicoPagto{"Data_Base"};
    db::Query Q_FinalidadeTedPagto{"Data_Base"};
    ui::DataSource* DS_ModalidadePagFor;
    ui::DataSource* DS_FinalidadeDocPagto;
    ui::DataSource* DS_CompTipoServicoPagto;
    ui::DataSource* DS_FinalidadeTedPagto;
    // The modality rows being edited, the title-detail window's.
    ui::DataSource* DS_Titulo_Modalidade;

    // The window's state, kept from one show to the next.
    QString leiaute_pagfor;
    db::Value NovoCodBanco;
    QString V_ModalidadePagamento;
    std::string SQL_TipoDocUnb;
    std::string SQL_FilialCitiBank;
    std::string SQL_Boleto;

    void FormShow() override;
    void Grava() override;
    bool SemValorProprio(const db::Field& f) const override;
    void B_GravaClick() override;
    void MostraTabBanco();
    void AbreConsultasBanco();

    // Paying bank and payee bank.
    void DBEdit2Exit();
    void SaidaBancoFavorecido(ui::DBEdit* edit, SaidaBanco saida);
    void DBEdit19Exit() { SaidaBancoFavorecido(DBEdit19, SaidaBanco::Quieta); }
    void dbeFilialCitiBankExit();
    // The payee bank's name after a rule wrote the bank, as its edit's exit would.
    void NomeBancoFavorecido();
    // The bank registry, modal; gone when it closes, also by an error.
    void cadBancoClick();
    void B_AtualizaCadFornClick();
    void AtualizaContaFornecedor();

    // PIX keys; the Bradesco CNAB 240 key check also guards the save and the supplier update.
    void DBM_chave_pixExit();
    void ckb_Banrisul_tipo_chave_pixClick();
    void rgpBanrisulCamaraCompensacaoClick();

    // Small field rules.
    void FavorecidoExit();
    void FinalidadeHSBCExit();
    void AdrockRadioGroup2Click();
    void AdrockRadioGroup2Exit();
    void AdrockRadioGroup3Exit();
    void AdrockDBDateTimeEdit4Exit();
    void cxDBRadioGroup10Exit();

    // Slip bar codes and typed lines (CodigoBarrasBoleto.cpp): the newer pages' code edits and layout choices,
    // and on every slip page the bar-code type lookup and label, the slip-field grid with its value edit and the
    // clear button.
    ui::DBEdit *edtBanrisulCodBarraTT, *edtSafraCodBarraTT, *edtSofisaCodBarraTT, *EdtCodBarraSicoob;
    ui::RadioGroup *rgpBanrisulTipoLayout, *rgpSafraTipoLayout, *rgpSofisaTipoLayout;
    QToolButton *psqTipoCodBarBB, *psqTipoCodBarSantander, *btnBanrisulTipoCodigoBarra, *psqTipoCodBar,
        *psqTipoCodBarbradesco, *psqTipoCodBarItau, *psqTipoCodBarReal, *psqTipoCodBarHSBC, *psqTipoCodBarUnb,
        *btnSafraTipoCodigoBarra, *btnSofisaTipoCodigoBarra, *psqTipoCodBarCtb, *SpBTipoCodigoBarraSicoob;
    QLabel *lblTipoCodBarBB, *lblTipoCodBarSantander, *LblTipoCodigoBarraBanrisul, *lblTipoCodBar,
        *lblTipoCodBarBradesco, *lblTipoCodBarItau, *lblTipoCodBarReal, *lblTipoCodBarHSBC, *lblTipoCodBarUnb,
        *LblTipoCodigoBarraSafra, *LblTipoCodigoBarraSofisa, *lblTipoCodBarCtb, *LblTipoCodigoBarraSicoob;
    ui::DBEdit *dbeCampoBoletoBB, *dbeCampoBoletoSantander, *edtBanrisulCampoCodBarraTT, *dbeCampoBoletoBrd,
        *DBEdit157, *dbeCampoBoletoItau, *dbeCampoBoletoReal, *dbeCampoBoletoHSBC, *dbeCampoBoletoUnb,
        *edtSafraCampoCodBarraTT, *edtSofisaCampoCodBarraTT, *dbeCampoBoletouCtb, *DBEdit184;
    QToolButton *btnApagaCodBarBB, *SpeedButton23, *btnBanrisulCodBarraLimpa, *SpeedButton1, *SpeedButton26,
        *SpeedButton22, *SpeedButton16, *SpeedButton12, *SpeedButton18, *btnSafraCodBarraLimpa,
        *btnSofisaCodBarraLimpa, *SpeedButton20, *SpBCodigoBarraSicoob;
    db::Query Q_Grid{"Data_Base"};
    ui::DataSource* DS_Grid;

    void SetarCodBarraBoleto();
    void CarregaGridCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    double TipoCodBarPadrao(double banco);
    // The slip page's payee-bank exit: its name and the default bar-code type.
    void SaidaBancoBoleto(ui::DBEdit* edit);
    void edBancoExit() { SaidaBancoBoleto(edBanco); }
    void DBEdit13Exit() { SaidaBancoBoleto(DBEdit13); }

    // Utility and tax bar codes on the five "Contas e Tributos com Código de Barras" sheets (CodigoBarrasTributos.cpp).
    ui::RadioGroup *RdGTipoLayoutTributosBanrisul, *RdGTipoLayoutTributosSofisa;
    ui::DBEdit *edtCodBarraBradescoCtaTriComCodigoBarra, *edtLinDig1BradescoCtaTriComCodigoBarra,
        *edtLinDig2BradescoCtaTriComCodigoBarra, *edtLinDig3BradescoCtaTriComCodigoBarra,
        *edtLinDig4BradescoCtaTriComCodigoBarra, *edtDataVencimentoCtaTriComCodigoBarra,
        *edtDataPagamentoCtaTriComCodigoBarra, *edtValorCtaTriComCodigoBarra;
    ui::DBEdit *edtCodBarraSantanderCtaTriComCodigoBarra, *edtLinDig1SantanderCtaTriComCodigoBarra,
        *edtLinDig2SantanderCtaTriComCodigoBarra, *edtLinDig3SantanderCtaTriComCodigoBarra,
        *edtLinDig4SantanderCtaTriComCodigoBarra, *edtDataVencimentoSantanderCtaTriComCodigoBarra,
        *edtDataPagamentoSantanderCtaTriComCodigoBarra, *edtValorSantanderCtaTriComCodigoBarra;
    ui::DBEdit *EdtCodBarraBanrisulCtaTriComCodigoBarra, *EdtLinDig1BanrisulCtaTriComCodigoBarra,
        *edtLinDig2BanrisulCtaTriComCodigoBarra, *edtLinDig3BanrisulCtaTriComCodigoBarra,
        *edtLinDig4BanrisulCtaTriComCodigoBarra, *edtDataVencimentoBanrisulCtaTriComCodigoBarra,
        *edtDatapagamentoBanrisulCtaTriComCodigoBarra, *edtValorBanrisulCtaTriComCodigoBarra;
    ui::DBEdit *EdtCodBarraSofisaCtaTriComCodigoBarra, *EdtLinDig1SofisaCtaTriComCodigoBarra,
        *EdtLinDig2SofisaCtaTriComCodigoBarra, *EdtLinDig3SofisaCtaTriComCodigoBarra,
        *EdtLinDig4SofisaCtaTriComCodigoBarra, *EdtDataVencimentoSofisaCtaTriComCodigoBarra, *cxDBDateEdit2,
        *edtValorSofisaCtaTriComCodigoBarra;
    ui::DBEdit *EdtCodBarraSicoobCtaTriComCodigoBarra, *EdtLinDig1SicoobCtaTriComCodigoBarra,
        *EdtLinDig2SicoobCtaTriComCodigoBarra, *EdtLinDig3SicoobCtaTriComCodigoBarra,
        *EdtLinDig4SicoobCtaTriComCodigoBarra, *EdtDataVencimentoSicoobCtaTriComCodigoBarra,
        *EdtDataPagamentoSicoobCtaTriComCodigoBarra, *edtValorSicoobCtaTriComCodigoBarra;
    QToolButton *SpeedButton27, *SpeedButton13, *SpeedButton24, *SpeedButton28, *SpeedButton39,
        *btnBanrisulCodBrrasLimpaLinhaDigitavel, *btnCodBarraSofisaCtaTriComCodigoBarra,
        *btnSofisaCodBrrasLimpaLinhaDigitavel, *SpeedButton30, *SpeedButton32;

    // Aborts with its message on a code too long or a wrong general digit.
    void DecodificaCodBarFEBRABAN(const QString& codigo, TCodBarFEBRABAN& resultado);
    bool CodBarTemVencimento(const QString& codigo);
    void ConfiguraLayoutTributo(const QString& layout);

    // The serial bar-code reader (LeitorCodBarJanela.cpp): its port, packet splitter, station settings and the
    // sixteen lights with their labels.
    serial::ComPort ComPortLeitor;
    serial::ComDataPacket* ComDataPacketLeitor;
    db::Query Q_ParametroPerifericos{"Data_Base"};
    TComLed *ComLed1, *ComLed2, *ComLed3, *ComLed4, *ComLed5, *ComLed6, *ComLed7, *ComLed8, *ComLed9, *ComLed10,
        *ComLed11, *ComLed12, *ComLed13, *ComLed14, *ComLedSicoob, *ComLedCtoSicoob;
    QLabel *lblCodBarBrd, *lblCodBarHSBC, *lblCodBarBrasil, *lblCodBarraReal, *lblCodBarraUnb, *lblCodBarraCtb,
        *lblCodBarraItau, *lblCodBarraSantander, *Label235, *Label263, *Label269, *lblSofisaLeitorCodBarraDesativado,
        *lblBanrisulLeitorCodBarraDesativado, *lblSafraLeitorCodBarraDesativado, *LblCodBarSicoob,
        *LblCodBarCtoSicoob;

    void ConfiguraLeitorCodBar();
    void B_LeitorClick();
    void ComDataPacketLeitorPacket(const QString& pacote);

    // Tax payments without bar code (Tributos.cpp): the six INSS payment-code fields, the Unibanco GPS code and
    // document type, the FGTS boxes.
    ui::DBEdit *DBEdit11, *dbtCodigoPagamentoItau, *dbtCodigoPagamentoBradesco, *Edt_CodigoPagamentoSicoob,
        *edtSofisaTributoCodPagamento, *edtBanrisulTributoCodPagamento;
    QToolButton *SpeedButton9, *psqCodigoPagamentoItau, *psqCodigoPagamentoBradesco, *SpBCodigoPagamentoSicoob,
        *btnSofisaTributoCodPagamento, *btnBanrisulTributoCodPagamento;
    ui::DBText *DBText4, *lblCodigoPagamentoItau, *DBText22, *DBText25, *ettSofisaTributoCodPagamento,
        *ettBanrisulTributoCodPagamento;
    ui::DBEdit *dbeCodReceitaUnb, *dbeTipoDocUnb;
    QToolButton *psqCodPagGPSUnb, *psqTipoDocUnb;
    ui::DBCheckBox *CkBPgtoFGTSSicoob, *cxDBCheckBox1, *cxDBCheckBox2, *ckPagFGTSReal, *ckPagFGTSBB;

    // The strict check (the tax sheets) and the lenient one (HSBC credit).
    void CodigoPagamentoExit(bool estrito);
    // Every FGTS box's change: the contributor type of a new FGTS payment, then the screen configured.
    void CkBPgtoFGTSSicoobPropertiesChange();
    // Refuses, before the save, an exercise longer than the longest format its captions ask for.
    void ConfereExercicio();

    // Screen configuration by bank and kind of payment (ModalidadeTela*.cpp) and the kinds per page
    // (ModalidadeTipos.cpp).
    // The kind lists of the older Bradesco and HSBC pages: editable, every key refused.
    ui::DBComboBox *DBComboBox1, *DBComboBox2;
    void DBComboBox1Change();
    void DBComboBox2Change();
    // Show step: the older Bradesco or HSBC page, when shown, follows the stored kind.
    void MostraPaginasAntigas();
    db::Query Q_EmpresaLocal{"Data_Base"};
    void ConfiguraTelaModalidade();
    void SetaModalidadeBrasil();
    // The pages whose kinds come from the host's table (ModalidadeTelaNovas.cpp, ModalidadeLimpaCampos.cpp): the
    // set-up, and the field clearing of a new row; V_ModalidadePagamento is the kind last cleared since the page
    // was shown.
    void ConfiguraTabBanrisul();
    void ConfiguraTabSafra();
    void ConfiguraTabSofisa();
    void ConfiguraTabSicoob();
    void LimpaCamposBanrisul();
    void LimpaCamposSafra();
    void LimpaCamposSofisa();
    void LimpaCamposSicoob();
    // Their lists' picks: the kind's description into the row, then the screen configured.
    void cmbBanrisulModalidadeChange() { EscolheTipoTabela(cmbBanrisulModalidade); }
    void cmbSafraModalidadeChange() { EscolheTipoTabela(cmbSafraModalidade); }
    void cmbSofisaModalidadeChange() { EscolheTipoTabela(cmbSofisaModalidade); }
    void DBLkC_ModalidadeSicoobChange() { EscolheTipoTabela(DBLkC_ModalidadeSicoob); }
    // The control named `nome`; a missing one is a fault of the tables.
    QWidget* Controle(const QString& nome) const;

private:
    void MontaTelaModalidade();
    void ConectaTelaModalidade();
    void AplicaTela(const tela::Pagina& pagina);
    // The sheet alone on its page control: its tab shown and current, the other tabs hidden after it is current, so
    // the focus stays on it.
    static void FolhaSozinha(QTabWidget* abas, QWidget* folha);
    bool Vale(tela::Se se) const;
    void ConfiguraSantander();
    void Passo(const QString& nome);
    // The older Bradesco or HSBC page laid out from the stored kind, writing nothing (the show).
    void MostraTipoAntigo(const tela::Pagina& pagina);
    bool mostrando_ = false;
    // MostraTabBanco is showing and hiding the bank pages.
    bool mostrandoBanco_ = false;
    // The paying bank and layout whose page MostraTabBanco last showed.
    std::pair<db::Value, QString> paginaMostrada_;
    void ConfiguraCitibank();
    void FavorecidoPadrao();
    void MontaTipos();
    void ConectaTipos();
    void MontaTiposAntigos();
    void ConectaTiposAntigos();
    void EscolheTipoAntigo(ui::DBComboBox* lista, const tela::Pagina& pagina);
    // A pick of position `posicao` (-1: none) in a fixed kind list.
    void EscolheTipo(const tipos::Lista& lista, int posicao);
    void Escreve(const std::vector<tipos::Passo>& passos);
    void PixTipo(int banco, bool transferencia);
    // The supplier's PIX key and key type where the row has none.
    void ChavePixDoFornecedor();
    void LimpaContaFavorecido();
    // A column cleared (`vazio`: emptied) by a rule.
    void LimpaColuna(const char* coluna, bool vazio = false);
    // Reads which columns the stored row leaves empty.
    void LeColunasVazias();
    // The stored kind's pick steps that clear the payee columns, on the columns the row holds nothing of.
    void EsvaziaEmprestadasDoTipo();
    void EsvaziaEmprestadasAntigas(const tela::Pagina& pagina);
    // The clerk's pick of the kind `codigo`, its steps `passos`: the one path of every kind list's pick.
    void Escolhe(const std::string& codigo, const std::function<void()>& passos);
    // Before a pick: what the show emptied of a column the row holds nothing of, and what the last pick wrote, come
    // back where the clerk has not typed over them.
    void DevolveEscolhidas();
    // The show of a stored row is running: its rules lay the row out and keep what it stores.
    bool ExibindoGravada() const;
    bool exibindo_ = false;
    // The screen configuration's rules, inside ConfiguraTelaModalidade.
    void ConfiguraPagina();
    // The columns of a stored row that hold none of its own: the show fills them in (from the supplier's register,
    // with the payee bank's bar-code type, the payer's and drawer's defaults) and its rules clear them as they clear
    // any column.
    QStringList vazias_;
    // What the last pick wrote, by column: what the column held before it (as the row was read, or as the clerk
    // typed it) and what it wrote. Unset until the first pick of a showing.
    struct Escolhida {
        db::Value antes;
        db::Value escrita;
    };
    std::optional<std::map<std::string, Escolhida>> escolhidas_;
    // The kind's caption as the last show or pick left it: a list's blank item, no kind, puts it back.
    db::Value descricaoEscolhida_;
    // Grava is running, the focused field's exit step inside it.
    bool gravando_ = false;
    // The show's steps after the main dataset is set.
    void MostraRegistro();
    void ContaDoFornecedor();
    void EscolheTipoTabela(ui::DBLookupComboBox* lista);
    QString TipoAtual() const;
    bool PixDadosBancarios() const;
    // A data-aware group set to the option of `valor`; the column written only while the row is edited. A stored
    // row being shown keeps an option it holds.
    void EscolheValor(ui::DBRadioGroup* grupo, const QString& valor);
    // A stored row being shown holds one of the group's options: the set-up keeps it.
    bool GuardaOpcao(const ui::DBRadioGroup* grupo) const;
    // The set-up's frame: the payee panel shown, on a new row (`limpaNovo`) the channel and key type cleared, then
    // `conta` for an account kind or the other kinds' sheets; a kind with no sheet leaves the page control hidden
    // with every tab.
    void ConfiguraTabNova(const tela::PaginaNova& p, bool limpaNovo, const std::function<void(const QString&)>& conta);
    void MostraFolhaNova(const tela::PaginaNova& p, const char* folha);
    // The payee-bank edit's exit step when the row has a payee bank.
    void SaidaBancoNova(const tela::PaginaNova& p);
    // Sofisa and Sicoob: the account kinds' clearing house.
    void ConfiguraTabCanais(const tela::PaginaNova& p);
    // The sheets of the kinds other than the account ones; false when the kind has none.
    bool FolhasNovas(const tela::PaginaNova& p, const QString& tipo);
    void LimpaCamposNova(const tela::PaginaNova& p);
    void BancoFavorecidoSantander();
    // The Santander kind's caption while the screen is configured.
    QString legendaTipo_;

    struct LugarPix {
        ui::DBRadioGroup* tipo;
        ui::DBMemo* chave;
        bool esvaziaNaTroca;  // the Itaú key-type change empties the key
    };

    void MontaControles();
    void MontaTopo();
    void MontaTabBrasil();
    void MontaTabSantander();
    void MontaTabBanrisul();
    void MontaTabBradesco();
    void MontaTabBradescoCNAB240();
    void MontaTabItau();
    void MontaTabReal();
    void MontaTabHSBC();
    void MontaTabUnibanco();
    void MontaTabSafra();
    void MontaTabSofisa();
    void MontaTabCitibank();
    void MontaTbSSicoob();
    void MontaConsultas();
    void Conecta();
    void ConectaBancos();
    void ConectaPix();
    void ConectaRegras();
    void FormCreate();

    // The row's column, by name.
    db::Field& Campo(const char* nome) const;
    db::Field& CampoTitulo(const char* nome) const;
    bool Inserindo() const;
    bool Editando() const;
    void EscondePaginas();
    void BloqueiaFavorecido();
    void SomenteLeitura();
    void ChavePixExit(const LugarPix& lugar);
    // The Banrisul credit sheet's payee account editable or not, with its bank lookup.
    void ContaBanrisulEditavel(bool sim);
    void AtualizaPixFornecedor();
    // Runs the statement on the title's supplier in a transaction of its own; exactly one row must change.
    void GravaFornecedor(const char* sql, const std::vector<std::pair<const char*, db::Value>>& valores);

    // The controls of one slip page, as the slicing, the grid and the reader find them.
    struct PaginaBoleto {
        int banco;
        int cnab240;  // bank 237 only: 1 the CNAB 240 page, 0 the older one, -1 any
        bool nova;
        ui::DBEdit* codigo;
        QLabel* rotuloCodigo;  // takes the layout chosen as caption
        ui::RadioGroup* layout;
        ui::DBEdit* tipo;
        QToolButton* pesquisa;
        QLabel* rotuloTipo;
        ui::DBEdit* favorecido;
        QToolButton* pesquisaFavorecido;
        QLabel* nomeFavorecido;
        ui::DBEdit* valor;
        QToolButton* limpa;
        ui::DBCtrlGrid* grade;
        QStringList modalidades;  // kinds whose code is checked on exit
    };
    void MontaCodigosBoleto();
    void ConectaCodigosBoleto();
    const PaginaBoleto* PaginaAtual() const;
    // The page of a slip payee-bank edit.
    const PaginaBoleto* PaginaDe(const QWidget* favorecido) const;
    void CodigoBoletoExit(const PaginaBoleto& p);
    void CodigoBoletoEnter(const PaginaBoleto& p);
    void TipoCodBarExit(const PaginaBoleto& p);
    // A code typed in the page's code edit and never sliced is sliced before the row is saved.
    void FatiaCodigoPendente();
    QString codigoFatiado_;  // the code the last slicing cut
    std::vector<PaginaBoleto> paginasBoleto_;
    bool gravandoGrade_ = false;

    // One utility and tax sheet.
    struct PaginaTributo {
        int banco;
        ui::RadioGroup* layout;
        ui::DBEdit* codigo;
        std::array<ui::DBEdit*, 4> blocos;
        ui::DBEdit *vencimento, *pagamento, *valor;
        QToolButton *limpaCodigo, *limpaBlocos;
        bool focoNoCodigo;  // an early later block sends the focus to the code edit
    };
    void MontaCodigosTributo();
    void ConectaCodigosTributo();
    const PaginaTributo* TributoAtual() const;
    void CodigoTributoExit(const PaginaTributo& p);
    void BlocoTributoExit(const PaginaTributo& p, int bloco);
    std::optional<db::Date> EmissaoTitulo() const;
    std::vector<PaginaTributo> paginasTributo_;

    void MontaLeitorCodBar();
    void MontaTributos();

    TOrigemModalidade& origem_;
    std::vector<LugarPix> lugaresPix_;
    // What the closed-invoice and own-payee locks changed, given back at the next show.
    std::vector<std::function<void()>> desfazer_;
};

}  // namespace kavri

#pragma once
// The payable-title editor ("Título Pagar Detalhe"): the list window's title
// row with its header and "Documento" controls, the thirteen tabs around it,
// the rules its show step applies by state, approval, origin and
// configuration, the close checks, the save buttons and the value routines
// (U_Titulo_Pagar_Detalhe_Valores.cpp), and the cost allocation tab
// (U_Titulo_Pagar_Detalhe_Distribuicao.cpp). One editor per list window, created
// with it and shown once per opening. It drives the payment-modality window
// over its own modality rows (TOrigemTitulo).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "db/Database.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "framework/C_DetailGrid2.h"
#include "modality/OrigemModalidade.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"
#include "ui/RadioGroup.h"

class QVBoxLayout;

namespace kavri {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class TF_Titulo_Pagar_Detalhe;

// What the payment-modality window reads of the title editor: its modality
// rows, the title row and the closed-invoice flag.
class TOrigemTitulo final : public TOrigemModalidade {
public:
    explicit TOrigemTitulo(TF_Titulo_Pagar_Detalhe& janela) : janela_(janela) {}
    db::Query& Q_Titulo_Modalidade() override;
    ui::DataSource* DS_Titulo_Modalidade() override;
    db::Query& Q_TituloPagar() override;
    ui::DataSource* DS_TituloPagar() override;
    int v_nota_entrada_fechado() const override;

private:
    TF_Titulo_Pagar_Detalhe& janela_;
};

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The list window owns the editor and hands it its title query.
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    // The list window whose query the window edits.
    TF_Titulo_Pagar& Lista() const { return *lista_; }

    // True while editing (new title, change, deletion); false for a view.
    bool AtivaOuDesativa = true;
    // The user may change the allocation of an approved or visaed title.
    bool altera_distribuicao = false;
    // 1 once instalments were generated while the window is open.
    int gerou_parcela = 0;
    // The list window's search word after instalments were generated.
    QString numero;
    int plano_contas_unificado = 0;
    // The user answered No to the save question at a close.
    bool nao_gravou = false;
    int oldOrigem = 0;

    // Header.
    QFrame* Panel1;
    ui::DBEdit* DBEdit5;  // the key
    ui::DBEdit* DBEdit20;
    QToolButton* b_Empresa;
    ui::DBEdit* DBEdit13;
    QToolButton* B_Local;
    ui::DBEdit* DBEdit15;
    QToolButton* B_Especie;
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    QToolButton* b_Fornecedor;
    ui::DBRadioGroup* RG_Origem;
    QLabel* Label32;
    QLabel* Label40;
    ui::DBEdit* DBEdit18;
    QToolButton* B_Contrato;
    ui::DBEdit* dbdtDocumento;
    QToolButton* b_Matricula;
    QLabel* lblDocumento;
    // The names and descriptions the lookups keep beside their codes.
    ui::DBEdit* edtRazaoSocialEmpresa;
    ui::DBEdit* edtRazaoSocialLocal;
    ui::DBEdit* edtDescricaoEspecie;
    ui::DBEdit* edtRazaoSocialFornecedor;
    ui::DBEdit* edtCnpjFornecedor;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* tbFavorecido;
    QWidget* TabSheet4;
    QWidget* TabSheet3;
    QWidget* TabSheet5;
    QWidget* tabAnexos;
    QWidget* TabSheet6;
    QWidget* TabSheet7;
    QWidget* tbs_Conversao;
    QWidget* tabTitulosAdiantamento;
    QWidget* tbHistoricoCancelamentoBaixa;
    QWidget* tbsHistoricoAprovacao;

    // "Documento".
    QLabel* Label6;
    ui::DBDateEdit* DBDateEdit1;
    ui::DBDateEdit* DBDateEdit2;
    ui::DBDateEdit* DBDateEdit3;
    ui::DBDateEdit* DBDateEdit4;
    ui::DBEdit* DBEdit4;
    QToolButton* b_indice;
    ui::DBEdit* DBEdit7;
    ui::DBEdit* DBEdit8;
    ui::DBEdit* dbMultaPerc;
    ui::DBEdit* DBEdit9;
    ui::DBEdit* dbMoraPerc;
    ui::DBEdit* DBEdit12;
    ui::DBEdit* DBEdit14;
    ui::DBEdit* DBEdit16;
    ui::DBEdit* DBEdit10;
    QToolButton* b_Banco;
    ui::DBEdit* DBEdit11;
    ui::DBCalcEdit* AdrockDBCalcEdit4;
    ui::DBComboBox* DBComboBox1;
    ui::DBEdit* dbEdtTaxaBoleto;
    ui::DBEdit* edtDescricaoIndice;
    ui::DBEdit* edtNomeBanco;
    QLabel* Label45;
    ui::DBText* DBText28;
    QGroupBox* pnlUsuarios;
    QGroupBox* pnlFechamentoCambio;
    ui::DBDateEdit* DBDateEdit5;
    ui::DBEdit* DBEdit3;
    QGroupBox* pnlOrdemVenda;
    QLabel* lblOrdemVenda;
    ui::DBEdit* edtOrdemExp;
    QTabWidget* pgcObservacao;
    ui::DBMemo* edmObservacao;
    ui::DBMemo* edmObservacaoPagEletronico;

    // "Distribuição Financeira".
    QFrame* Panel12;
    ui::DBGrid* DBGrid2;
    QToolButton* b_adiciona;
    QToolButton* b_modifica;
    QToolButton* b_exclui;
    ui::DBText* DBTextValorTitulo;
    ui::DBText* DBTextDistribuido;
    ui::DBText* DBTextADistribuir;

    // "Favorecido".
    QLabel* lblCNPJ;
    ui::DBEdit* CGC_FAVORECIDO;

    // Controls of the other tabs the show and close rules switch.
    QToolButton* b_add_ocorrencia;
    QToolButton* b_del_ocorrencia;
    ui::DBGrid* cxGridAnexos;
    QFrame* p_Total;
    QGroupBox* GroupBoxNotaEntrada;
    QGroupBox* GroupBoxTipoBaixa;
    QFrame* pLegenda;
    QFrame* pMoedaNacional;
    QFrame* pCotacao;
    QFrame* pMoedaEstrangeira;
    QLabel* lbMoedaEstrangeira;

    QToolButton* ToolButton1;
    QToolButton* b_parcela;

    ui::DataSource* DS_TituloPagar;
    db::Query Q_Custo_Titulo_Pagar;
    db::UpdateSQL Upd_Custo_Titulo_Pagar{"Upd_Custo_Titulo_Pagar"};
    ui::DataSource* DS_Custo_Titulo_Pagar;
    db::Query Q_Total_Custo;
    ui::DataSource* DS_Total_Custo;
    db::Query Q_ValorAtualizado;
    db::Query Q_Aux;
    db::Query Q_Conversao;

    // The title's own rows that every showing reopens with the key, in this
    // order; the cost rows are this window's, the others are filled in by
    // their tabs (the parameter names the key). A slot left empty is skipped.
    enum ConsultaDoTituloReaberta {
        cpCusto,
        cpTituloModalidade,
        cpHistoricoOcorrencia,
        cpTituloPagarAnexos,
        cpHistoricoCancelamentoPagFor,
        cpQuantidade
    };
    struct ConsultaDoTitulo {
        db::Query* consulta = nullptr;
        std::string parametro;
    };
    std::array<ConsultaDoTitulo, cpQuantidade> ConsultasDoTitulo;
    // The settlements of the title (its tab fills it): a title with settlements keeps its currency.
    db::Query* Q_Baixa = nullptr;

    // The view the DDA window opens: every input read-only or disabled, the observations readable, nothing
    // asked or saved at the close. It holds over the show step, which runs the viewing rules first.
    void AbreParaConsulta();

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void AtivaDesativaControle();
    void PageControl1Change();
    void HabilitaDataEmissao();
    void AtualizaPainelOrdemVenda();

    // Saving, values and permissions.
    void B_GravaClick() override;
    void B_NovoClick() override;
    // Posts the title, applies it and leaves it in edit, in the caller's transaction if one is open.
    void Gravar(db::Query& titulo);
    void RecarregaTitulo();
    void Calcula_Valor_Liquido();
    db::Money CalculaValorAtualizado();
    double CotacaoMoedaHoje(const db::Value& indice);
    void VerificaEmpresaPermitida(const db::Value& empresa, QWidget* controle);
    bool VerificaPermissaoDistribuicao(int operacao);
    QString CifraMoeda(const db::Value& moeda);
    static QString LimpaNomeArquivo(const QString& texto);
    void AtualizaPainelFechamentoCambio();
    void DefineLocalCobranca();

    // Origin.
    // The origin options by the title's origin and state.
    void RestringeOrigens(const QString& origem);
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    void ExibePaineisMoeda(bool estrangeira);
    // The panels by the title's currency; a foreign one captions its column with the currency's symbol.
    void MostraPaineisDaMoeda();
    // A currency other than the national and the first foreign one shows the day's quotation.
    bool TemCotacaoDia(const db::Value& indice) const;

    // Cost allocation.
    void Q_Custo_Titulo_PagarAfterOpen(db::Query& query);
    void Q_Custo_Titulo_PagarAfterInsert(db::Query& query);
    void Q_Custo_Titulo_PagarAfterPost(db::Query& query);
    void Q_Custo_Titulo_PagarAfterScroll(db::Query& query);
    void Q_Total_CustoAfterOpen(db::Query& query);
    void Verifica_Rateio();
    void GeraCustoTituloPagar();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void Q_Custo_Titulo_PagarBeforePost(db::Query& custo);
    void Q_Custo_Titulo_PagarBeforeDelete(db::Query& custo);
    // The cost-row editor, created with the window and released with it.
    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

    // Attachments.
    db::Query Q_TituloPagarAnexos;
    db::UpdateSQL UPD_TituloPagarAnexos{"UPD_TituloPagarAnexos"};
    ui::DataSource* DS_TituloPagarAnexos;
    // Connected only while one attachment is read, from the main connection's parameters.
    db::Database DB_Anexos{"Data_Anexos"};
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    QToolButton* B_AdicionaAnexos;
    QToolButton* B_ModificaAnexos;
    QToolButton* B_ExcluiAnexos;
    QAction* AdicionaAnexo1;
    QAction* ModificaAnexo1;
    QAction* ExcluiAnexo1;
    QToolButton* B_AnexosNotaEntrada;
    void tabAnexosShow();
    void Q_TituloPagarAnexosAfterOpen();
    void Q_TituloPagarAnexosAfterInsert();
    void Q_TituloPagarAnexosBeforePost();
    void Q_TituloPagarAnexosAfterPost();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    void B_AnexosNotaEntradaClick();

    // Payment-modality rows (U_Titulo_Pagar_Detalhe_AbaModalidade.cpp; the checks before a row is
    // stored in U_Titulo_Pagar_Detalhe_ChecaModalidade.cpp).
    db::Query Q_Titulo_Modalidade;
    db::UpdateSQL Upd_Titulo_Modalidade{"Upd_Titulo_Modalidade"};
    ui::DataSource* DS_Titulo_Modalidade;
    // Read only through ValorCobertoPorModalidades, which reopens it.
    db::Query Q_Total_Modalidade;
    ui::DBGrid* DBGrid3;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QAction* AdicionaModalidade1;
    QAction* ModificaModalidade1;
    QAction* ExcluiModalidade1;
    // Created with this window, owned by it and released with it.
    TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    // 1 when the title's entry invoice is closed: its payment modalities are then only shown.
    int v_nota_entrada_fechado() const;
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    void Q_Titulo_ModalidadeBeforePost();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void DBGrid3DblClick();
    // Aborts with its message when the payee's CNPJ or CPF is refused.
    void ValidaDocumentoFavorecido();
    // The value rounded to `digitos` decimals, halves to even.
    static db::Money ArredondaValor(int digitos, db::Money valor);

    // Header lookups and exits (U_Titulo_Pagar_Detalhe_Pesquisas.cpp).
    ui::DBEdit* edtFavorecido;
    QToolButton* btnFavorecido;
    QToolButton* btnOrdemVenda;
    QLineEdit* Edit2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QLabel* Label44;
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit15Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit18Exit();
    void DBEdit10Exit();
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit9Exit();
    void AdrockDBCalcEdit4Exit();
    void DBComboBox1Exit();
    void DBEdit16Exit();
    void DBEdit8Exit();
    void dbEdtTaxaBoletoExit();
    void edtFavorecidoExit();
    void edtOrdemExpExit();
    void SpeedButton5Click();
    // "CNPJ" or "CPF" and the configuration's mask for the favoured party's person type.
    void MascaraFavorecido(const std::string& tipo);
    // The title number with the signs and accented vowels a bank file refuses folded.
    static QString LimpaNumeroTitulo(const QString& numero);

    // Origin, currency and the conversion tab (U_Titulo_Pagar_Detalhe_Origem.cpp).
    db::Query Q_Cotacao;
    db::Query Q_ConversaoOrigem;
    db::Query Q_ConversaoDestino;
    ui::DBGrid* dbg_Origem;
    ui::DBGrid* dbg_Destino;
    void RG_OrigemChange();
    // The contract and document fields the origin shows.
    void MostraCamposDaOrigem();
    void RG_OrigemClick();
    void RG_OrigemExit();
    void DBEdit4Exit();
    void DBEdit7Exit();
    void Q_CotacaoBeforeOpen();
    void AbreConversao();
    // The origin's value as the group shows it.
    QString ValorOrigem() const;

    // Read-only panels (U_Titulo_Pagar_Detalhe_Paineis.cpp).
    std::string sql_baixa;
    db::Query Q_BaixaTitulo;
    db::Query Q_ConfigKavri;
    db::Query Q_Resumo;
    db::Query Q_NotaEntrada;
    db::Query Q_Total;
    db::Query Q_TipoBaixa;
    db::Query Q_TitulosAdiantamento;
    db::Query Q_HistoricoCancelamentoPagFor;
    db::Query Q_HistoricoCancelamento;
    db::Query Q_HistoricoAprovacao;
    db::Query Q_Parametros;
    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid5;
    QToolButton* b_imprimir;
    QAction* MenuItem6;
    QToolButton* SpeedButton6;
    QAction* Vencimentos1;
    QLabel* lbMoedaNacional;
    QLabel* LbNacional;
    QLabel* LbEstrangeira1;
    QLabel* LbEstrangeira2;
    ui::DBText* DBTextLiquidadoN;
    ui::DBText* DBTextLiquidado1;
    ui::DBText* DBTextLiquidado2;
    ui::DBText* DBText11;
    void Q_BaixaAfterOpen(db::Query& q);
    // The settled amount of payments without a payment modality; leaves Q_Baixa filtered.
    db::Money ValorBaixadoSemModalidade();
    void ReabreBaixa(const std::string& sql);
    void LegendasDaMoeda();
    void RestauraLegendas();
    void b_imprimirClick();
    void MenuItem6Click();
    void SpeedButton6Click();
    void Vencimentos1Click();

    // Positions of the origin options in the list in force.
    int PosicaoConversao() const;
    int PosicaoFolha() const;

protected:
    void FormCreate();

private:
    void MontaTela();
    void MontaCabecalho();
    void MontaDocumento();
    void MontaUsuarios();
    void MontaCusto();
    void MontaAbas();
    // A grid on its page above the page's buttons and figures: it takes the page's spare height and is the first
    // to give it up, down to its header and a few rows.
    static void PoeGradeSobreBotoes(QVBoxLayout* pagina, ui::DBGrid* grade);
    void Conecta();
    void MontaOrigens();
    void MontaConsultasCusto();
    void MontaEdicaoCusto();
    bool ValorDoTituloAlterado() const;
    bool CustoMantidoPelaNota() const;
    void VerificaPrazoMinimoCusto(const db::Value& empenho);
    friend class TF_Titulo_Pagar_Detalhe_Custo;
    void MontaAnexos();
    void ReabreAnexos();
    void MontaModalidade();
    void ReabreModalidades();
    // What the title's rows cover, reopening their totals: rejected rows left out, settled ones counted back in.
    db::Money ValorCobertoPorModalidades();
    void FormDestroy();
    // The post checks' parts: PIX with or without the account type, and the slip of Bradesco CNAB 240 and Sicoob.
    void ChecaChavePix(bool comTipoConta);
    void ChecaQRCodePix(bool comTipoConta);
    void ChecaValorAPagar();
    void ChecaValorBoleto();
    void ChecaBancos();
    void ChecaDadosBoleto();
    TOrigemTitulo origemModalidade_{*this};
    void GravaTituloNovo();
    void MontaPesquisas();
    void MontaOrigem();
    void MontaPaineis();
    void AbrePaineis();
    void AbrePaineisFinais();
    void DesvinculaNotas();
    void LigaDesvinculoDeNotas();
    bool EhOTituloMostrado(const ui::DBGrid& grade, int row) const;

    // One command of a tab's grid: its button and the same entry in the grid's pop-up menu, on one handler.
    struct ComandoDaGrade {
        QToolButton* botao;
        QAction** entrada;
        const char* nome;
        QString legenda;
        QKeySequence atalho;
        void (TF_Titulo_Pagar_Detalhe::*handler)();
    };
    void LigaComandosDaGrade(ui::DBGrid* grade, std::initializer_list<ComandoDaGrade> comandos);

    void PassosDeExibicao();
    void PassosDeIntegracao(bool metodoC);
    void PassosDeOrigem(const QString& origem);
    void RestauraBarra();
    void AplicaRegrasDeSituacao();
    void DireitoDeDistribuicao();
    void AplicaRegraEmpresa();
    void ReabreConsultasDoTitulo();
    // Closes the query, binds the title's key to the parameter and opens it again.
    void ReabreComChave(db::Query& consulta, std::string_view parametro);
    bool VerificaPrazoAoFechar();
    void PesquisaParcelasNaLista();
    void MostraAba(QWidget* aba, bool visivel);
    void MostraAbaNotaEntrada(const QString& origem);
    void ReabreTotalCusto();
    // Whether the list window is on screen.
    bool ListaNaTela() const;
    // ALTERA_TITULO_PAGAR as the list window last read it.
    int AlteraTituloPagar() const;

    // A view (opened not to edit, or view-only for want of the update right): it writes nothing.
    bool SomenteVisao() const { return consulta_ || !AtivaOuDesativa || SaveObjectsNow || SavedObjectsCount() > 0; }
    void AplicaConsulta();
    void AjustaTamanho();
    db::Value Chave() const;
    QString Origem() const;
    bool Editando() const;

    TF_Titulo_Pagar* lista_;
    bool academico_ = false;
    bool consulta_ = false;  // opened by the DDA window to be looked at only
    bool gerandoCusto_ = false;
    bool desvinculaNotas_ = false;  // the origin left the entry invoices: unlinked by the next save
    std::vector<int> posicoesBarra_;  // B_Novo, B_Grava, B_Sair, ToolButton1, b_parcela as built
};

}  // namespace kavri

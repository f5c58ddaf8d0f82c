#pragma once
// Builds the controls of one sheet of the payment-modality window in rows,
// each data-aware control bound to the sheet's data source.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <type_traits>

#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"
#include "ui/RadioGroup.h"

namespace kavri {

// A sheet of `tabs` captioned `legenda`.
QWidget* Aba(QTabWidget* tabs, const QString& nome, const QString& legenda);

class Folha {
public:
    Folha(QWidget* folha, ui::DataSource* dados);

    // The next controls go on a new row.
    void Linha();
    QLabel* Rotulo(const QString& nome, const QString& texto);
    ui::DBEdit* Edit(const QString& nome, const QString& rotulo, const char* campo, int largura = 90);
    ui::DBText* Texto(const QString& nome, const char* campo);
    QToolButton* Botao(const QString& nome, const QString& dica);
    ui::DBEdit* Livre(const QString& nome, const QString& rotulo);
    ui::DBMemo* Memo(const QString& nome, const QString& rotulo, const char* campo);
    ui::DBRadioGroup* Grupo(const QString& nome, const QString& legenda, const char* campo, const QStringList& itens,
                            const QStringList& valores);
    ui::RadioGroup* Escolha(const QString& nome, const QString& legenda, const QStringList& itens);
    ui::DBLookupComboBox* Lista(const QString& nome, const QString& rotulo, const char* campo, ui::DataSource* lista,
                                const char* chave, const char* mostra);
    // A framed panel on its own row, with a sheet of its own.
    QFrame* Painel(const QString& nome);
    QTabWidget* Abas(const QString& nome);

    QWidget* widget() const { return folha_; }
    ui::DataSource* dados() const { return dados_; }

private:
    template <class T>
    T* Poe(T* controle, const QString& nome);

    QWidget* folha_;
    ui::DataSource* dados_;
    QVBoxLayout* colunas_;
    QHBoxLayout* linha_ = nullptr;
};

}  // namespace kavri

namespace kavri {

inline const QString kDicaCadastrarBancos = QStringLiteral("Cadastrar Bancos");
inline const QString kDicaPesquisaBanco = QStringLiteral("Pesquisa Banco");
inline const QString kLegendaCredito = QStringLiteral("Crédito em Conta Corrente");
inline const QString kLegendaBoleto = QStringLiteral("Liquidação de Títulos em Carteira de Cobrança");
inline const QString kLegendaContasTributos = QStringLiteral("Contas e Tributos com Código de Barras");

// The controls beside and around `controle` laid out again at once, after it changed caption or visibility: a sheet
// out of sight keeps the old places otherwise, and shows a clipped caption or the gap of a hidden panel.
void Reorganiza(QWidget* controle);
void Legenda(QLabel* rotulo, const QString& texto);
void Visivel(QWidget* controle, bool sim);

// The payee of a credit sheet: name, person type and CNPJ/CPF edits; the name edit.
// The width at which the edit shows `digitos` digits whole.
int LarguraDigitos(const QLineEdit* edit, int digitos);

ui::DBEdit* Favorecido(Folha& f, const QString& nome, const QString& sufixo);
ui::DBRadioGroup* TipoPessoa(Folha& f, const QString& nome);

// A window's member that a builder fills, with the control's object name: the member's own.
template <class T>
struct Nomeado {
    T*& controle;
    QString nome;
};
#define NOMEADO(membro) Nomeado<std::remove_pointer_t<decltype(membro)>>{membro, QStringLiteral(#membro)}

// The payee bank on a row of its own: bank edit with its lookup button and the bank's name.
void BancoCredito(Folha& f, Nomeado<ui::DBEdit> banco, Nomeado<QToolButton> pesquisa, const QString& nome);
// The payee's bank account of a credit sheet: bank edit with its lookup button and name, agency, account and
// their digits.
void Conta(Folha& f, Nomeado<ui::DBEdit> banco, Nomeado<QToolButton> pesquisa, const QString& sufixo);

// The payee bank of a slip sheet: bank edit, lookup button, name label, bar-code type edit and "Cadastrar Bancos".
void Boleto(Folha& f, Nomeado<ui::DBEdit> banco, Nomeado<QToolButton> pesquisa, Nomeado<QLabel> nome,
            Nomeado<ui::DBEdit> tipo, Nomeado<QToolButton> cadastra);
// The clearing house of a credit sheet with DOC and TED only.
ui::DBRadioGroup* CamaraDocTed(Folha& f, const QString& nome);
// The Safra document type and occurrence of a sheet.
void DocumentoSafra(Folha& f, Nomeado<ui::DBRadioGroup> tipo, Nomeado<ui::DBRadioGroup> ocorrencia);

// The bar code or typed line choice.
ui::RadioGroup* TipoLayout(Folha& f, const QString& nome);
// The bar code or typed line choice and the bar-code edit of a slip sheet, on a row of their own.
void CodigoBarras(Folha& f, Nomeado<ui::RadioGroup> layout, Nomeado<ui::DBEdit> codigo);
// The kind of payment of the pages whose kinds come from the host's table.
ui::DBLookupComboBox* FormaLancamento(Folha& f, const QString& nome, ui::DataSource* tipos);

// A PIX place: key type (with "Dados Bancários" when asked), account kind and key.
void Pix(Folha& f, Nomeado<ui::DBRadioGroup> tipo, Nomeado<ui::DBRadioGroup> conta, Nomeado<ui::DBMemo> chave,
         bool dadosBancarios);
// The QR code of a PIX place.
ui::DBMemo* QRCode(Folha& f, const QString& nome);
// The kinds of payment of the Bradesco CNAB 240 and Sofisa PIX sheets.
ui::DBRadioGroup* TipoPagamentoPix(Folha& f, const QString& nome);

}  // namespace kavri

// The fixed kind lists of the bank pages: a pick writes the item's code and
// its row steps, then the screen is configured again.
#include <QBoxLayout>
#include <QLabel>
#include <string_view>
#include <utility>

#include "ModalidadeTipos.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"
#include "ui/TabPages.h"

namespace kavri {
namespace {

// Caption of the dialog that warns when a Santander-only kind is picked for a payee without a
// Santander account.
const QString kSomenteTransferencia = QStringLiteral(".:: Somente Transferência Bancária ::.");
const QString kContaSantander = QStringLiteral(
    "Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!");
const QString kObservacaoSantander = QStringLiteral(
    "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\n"
    "Por Favor verificar.");

// coalesce takes the first value that is not null. The order is: the bank already stored on this
// modality row, then the supplier's bank, then the bank of the supplier entity's active current
// account with the lowest id, and finally 0. So for a title whose supplier exists, the query
// always yields a number.
constexpr const char* kSqlBancoSantander = R"(select coalesce(
         (select m.codigo_banco_fornecedor from kavri_fin.titulo_pagar_modalidade m
           where m.id_titulo_pagar_modalidade = :titulo_modalidade),
         f.codigo_banco,
         (select c.codigo_banco from kavri_fin.conta_corrente_entidade c
           where c.id_entidade = f.id_entidade and c.ativa = 1
           order by c.id_conta_corrente_entidade limit 1), 0) as codigo_banco
  from kavri_fin.titulo_pagar t
  join kavri_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor
 where t.sequencial_titulo_pagar = :titulo)";

// The stored row as the table holds it, without what the modality rows show from the supplier when it has none.
constexpr const char* kSqlColunasProprias = R"(select *
  from kavri_fin.titulo_pagar_modalidade
 where id_titulo_pagar_modalidade = :id)";

}  // namespace

// Creates one combo per fixed list, placed on that list's page. The page's layout must be a
// QBoxLayout; the row with the label and the combo is inserted at index 0, above the page's other
// contents.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTipos() {
    for (const tipos::Lista& l : tipos::Listas()) {
        QWidget* pagina = Controle(QString::fromLatin1(l.pagina));
        auto* lista = new ui::DBComboBox(pagina);
        lista->setObjectName(QString::fromLatin1(l.nome));
        // The stored code travels as the item's data, and ConectaTipos reads it back with
        // currentData. The caption itself is what the data binding writes to DESCRICAO_MODALIDADE.
        for (const tipos::Tipo& t : l.tipos) lista->addItem(QString::fromUtf8(t.legenda), QString::fromLatin1(t.codigo));
        lista->SetDataSource(DS_Titulo_Modalidade);
        lista->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
        lista->setMinimumWidth(360);
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Forma de Lançamento"), pagina));
        linha->addWidget(lista);
        linha->addStretch(1);
        qobject_cast<QBoxLayout*>(pagina->layout())->insertLayout(0, linha);
    }
}

// Finds the combos by the object names that MontaTipos set, so it must run after MontaTipos.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaTipos() {
    for (const tipos::Lista& l : tipos::Listas()) {
        auto* lista = findChild<ui::DBComboBox*>(QString::fromLatin1(l.nome));
        ui::connectGuarded(lista, &QComboBox::activated, this, [this, &l, lista](int posicao) {
            Escolhe(lista->currentData().toString().toStdString(), [&] {
                // The bank-1 list does not use the clicked position. SetaModalidadeBrasil looks
                // the position up again from the caption stored in DESCRICAO_MODALIDADE. Either
                // way, the screen is configured again afterwards.
                if (l.banco == 1) SetaModalidadeBrasil();
                else EscolheTipo(l, posicao);
                ConfiguraTelaModalidade();
            });
        });
    }
    // The list has written the code by then: its own step runs first.
    const std::pair<ui::DBLookupComboBox*, void (TF_Titulo_Pagar_Detalhe_Modalidade::*)()> tabelas[] = {
        {cmbBanrisulModalidade, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange},
        {cmbSafraModalidade, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange},
        {cmbSofisaModalidade, &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange},
        {DBLkC_ModalidadeSicoob, &TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange}};
    // The lookup combos hand Escolhe the MODALIDADE_PAGAMENTO that is already written. The
    // init-capture copies the member-function pointer into each lambda.
    for (const auto& [lista, passo] : tabelas)
        ui::connectGuarded(lista, &QComboBox::activated, this, [this, passo = passo](int) {
            Escolhe(Campo("MODALIDADE_PAGAMENTO").AsString(), [&] { (this->*passo)(); });
        });
}

// The shown text is written only while the record is being edited. The screen is configured again
// in every case.
void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheTipoTabela(ui::DBLookupComboBox* lista) {
    if (Editando()) Campo("DESCRICAO_MODALIDADE").SetAsString(lista->currentText().toStdString());
    ConfiguraTelaModalidade();
}

// Does nothing unless the record is being edited and the modality bank is 1. The loop does not
// stop at the first match, so a repeated caption resolves to its last position. No match leaves
// -1, which makes EscolheTipo run only the page-wide steps.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBrasil() {
    if (!Editando() || Campo("CODIGO_BANCO_MODALIDADE").AsInteger() != 1) return;
    const tipos::Lista& l = tipos::ListaDe(1, false);
    const QString legenda = QString::fromStdString(Campo("DESCRICAO_MODALIDADE").AsString());
    int posicao = -1;
    for (std::size_t i = 0; i < l.tipos.size(); ++i)
        if (QString::fromUtf8(l.tipos[i].legenda) == legenda) posicao = int(i);
    EscolheTipo(l, posicao);
}

// Steps marked for insertion are skipped on an existing record. A non-empty value is written as it
// is. A null value clears the column to null, and an empty string writes "".
void TF_Titulo_Pagar_Detalhe_Modalidade::Escreve(const std::vector<tipos::Passo>& passos) {
    for (const tipos::Passo& p : passos) {
        if (p.naInclusao && !Inserindo()) continue;
        if (p.valor && *p.valor) Campo(p.coluna).SetAsString(p.valor);
        else LimpaColuna(p.coluna, p.valor != nullptr);
        // Writing the payee bank code refreshes the bank's name through NomeBancoFavorecido.
        if (std::string_view(p.coluna) == "CODIGO_BANCO_FORNECEDOR") NomeBancoFavorecido();
    }
}

// The order is fixed: the page-wide steps run first, then the Santander bank lookup, then the
// picked kind's code, its steps and its extra, and last the page-wide steps that depend on the
// result.
void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheTipo(const tipos::Lista& l, int posicao) {
    if (!Editando()) return;
    // The page-wide steps before the pick.
    Escreve(l.antes);
    // Position 0 skips the lookup, but -1 (no kind) does not.
    if (l.banco == 33 && posicao != 0 && Campo("CODIGO_BANCO_MODALIDADE").AsInteger() == 33) BancoFavorecidoSantander();
    // The code of the position picked and its row steps.
    const bool escolhido = posicao >= 0 && posicao < int(l.tipos.size());
    std::string codigo;
    if (escolhido) {
        const tipos::Tipo& t = l.tipos[posicao];
        codigo = t.codigo;
        Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
        Escreve(t.passos);
        switch (t.extra) {
            case tipos::Extra::Nenhum: break;
            case tipos::Extra::Santander01: {
                const db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
                // A null bank, or any bank other than 33, shows the warning and then forces 33
                // with its name. A payee already at 33 sees nothing.
                if (banco.IsNull() || banco.AsInteger() != 33) {
                    ui::dialogs().message(ui::MessageKind::Information, kContaSantander, ui::MessageButtons::Ok,
                                          kSomenteTransferencia);
                    Campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(33);
                    NomeBancoFavorecido();
                }
                break;
            }
            case tipos::Extra::RealFgts:
                // Only on insertion. A null or zero PAGAMENTO_FGTS gives purpose "98", and any
                // other value gives "22".
                if (Inserindo()) {
                    const db::Field& fgts = Campo("PAGAMENTO_FGTS");
                    Campo("FINALIDADE_DOC").SetAsString(fgts.IsNull() || fgts.AsInteger() == 0 ? "98" : "22");
                }
                break;
            case tipos::Extra::PixTransferencia:
            case tipos::Extra::PixQRCode: PixTipo(l.banco, t.extra == tipos::Extra::PixTransferencia); break;
        }
    }
    // The page-wide steps after the pick.
    const bool inssFica = codigo == "16";
    if ((l.banco == 237 || l.banco == 341) && !inssFica)
        for (const char* c : {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}) Campo(c).Clear();
    if (l.banco == 341) {
        QWidget* credito = Controle(QStringLiteral("TabCreditoCCItau"));
        // The Itaú credit tab is hidden for positions 21 and 22 and shown for every other
        // position, including -1.
        ui::MostraAba(pgFormaLancItau, credito, posicao != 21 && posicao != 22);
    }
    // The Banco Real kinds without a payee empty it in their own steps; no kind picked empties it as well.
    if (l.banco == 356 && !escolhido)
        for (const char* c : {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"}) Campo(c).SetAsString("");
    // When no kind is picked, -1 is passed to the permission check. The warning appears only when
    // the title's observation text is not empty.
    if (l.banco == 33 && !tipos::PermiteObservacaoSantander(escolhido ? posicao : -1) &&
        !CampoTitulo("OBSERVACAO_PAGFOR").AsString().empty())
        ui::dialogs().message(ui::MessageKind::Warning, kObservacaoSantander, ui::MessageButtons::Ok);
}

// For a transfer, the supplier's PIX key is filled in first, so the key fields are only cleared in
// the QR-code case. Bank 341 uses the Itaú tabs; any other bank uses the Bradesco tabs.
void TF_Titulo_Pagar_Detalhe_Modalidade::PixTipo(int banco, bool transferencia) {
    if (transferencia) ChavePixDoFornecedor();
    QTabWidget* abas = banco == 341 ? pgFormaLancItau : pgFormaLancBradesco;
    abas->setCurrentWidget(banco == 341 ? tbPIX : TabPix);
    LimpaContaFavorecido();
    if (transferencia) {
        Campo("PIX_QRCODE").Clear();
    } else {
        Campo("TIPO_CHAVE").Clear();
        Campo("CHAVE_PIX").Clear();
    }
    // On Itaú, the purpose takes the third value of the PIX radio group.
    if (banco == 341) Campo("FINALIDADE_DOC").SetAsString(cxDBRG_itau_pix->Values[2].toStdString());
}

// Only empty fields are filled from the title's supplier, so a key or key type already typed in is
// kept.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixDoFornecedor() {
    const db::Value fornecedor = CampoTitulo("CODIGO_FORNECEDOR").AsValue();
    if (Campo("CHAVE_PIX").AsString().empty())
        Campo("CHAVE_PIX").SetValue(BuscaValor("kavri_mat.fornecedor", "chave_pix", "codigo_fornecedor", "", fornecedor));
    if (Campo("TIPO_CHAVE").AsString().empty())
        Campo("TIPO_CHAVE").SetValue(BuscaValor("kavri_mat.fornecedor", "tipo_chave", "codigo_fornecedor", "", fornecedor));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaContaFavorecido() {
    for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                          "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        LimpaColuna(c);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaColuna(const char* coluna, bool vazio) {
    if (vazio) Campo(coluna).SetAsString("");
    else Campo(coluna).Clear();
}

// True while exibindo_ is set on a record that is not being inserted.
bool TF_Titulo_Pagar_Detalhe_Modalidade::ExibindoGravada() const { return exibindo_ && !Inserindo(); }

// Rebuilds vazias_ from scratch. The list stays empty on insertion or when the stored row is not
// found. Otherwise it holds the upper-cased names of the stored row's null columns that MainTable
// also has.
void TF_Titulo_Pagar_Detalhe_Modalidade::LeColunasVazias() {
    vazias_.clear();
    if (Inserindo()) return;
    db::Query q{"Data_Base"};
    q.Name = "Q_ColunasProprias";
    q.SQL().SetText(kSqlColunasProprias);
    q.ParamByName("id").SetValue(Campo("ID_TITULO_PAGAR_MODALIDADE").AsValue());
    q.Open();
    if (q.IsEmpty()) return;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const QString coluna = QString::fromStdString(q.FieldAt(i).FieldName()).toUpper();
        if (q.FieldAt(i).IsNull() && MainTable->FindField(coluna.toStdString())) vazias_ << coluna;
    }
    // The payee bank's name follows the bank.
    if (vazias_.contains(QLatin1String("CODIGO_BANCO_FORNECEDOR"))) vazias_ << QStringLiteral("BANCO_CREDITO");
}

// Fills the payee bank and its name from the coalesce query. If the query returns no row, both
// fields are left as they were. Otherwise a bank of 0 is possible, and its name is looked up like
// any other.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFavorecidoSantander() {
    db::Query q{"Data_Base"};
    q.SQL().SetText(kSqlBancoSantander);
    q.ParamByName("titulo_modalidade").SetValue(Campo("ID_TITULO_PAGAR_MODALIDADE").AsValue());
    q.ParamByName("titulo").SetValue(Campo("SEQUENCIAL_TITULO_PAGAR").AsValue());
    q.Open();
    if (q.IsEmpty()) return;
    const db::Value banco = q.FieldByName("codigo_banco").AsValue();
    Campo("CODIGO_BANCO_FORNECEDOR").SetValue(banco);
    Campo("BANCO_CREDITO").SetValue(BuscaValor("kavri_fin.banco", "nome", "codigo_banco", "", banco));
}

}  // namespace kavri

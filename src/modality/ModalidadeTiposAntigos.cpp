// The kind lists of the older Bradesco and HSBC pages: editable lists whose
// keys are all refused, so the kind is picked with the mouse; their picks lay
// the page out themselves, as the show does from the stored kind.
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <span>

#include "ModalidadeFolha.h"
#include "ModalidadeTela.h"
#include "ModalidadeTipos.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/CabeNaTela.h"
#include "ui/EventGuard.h"
#include "ui/TabPages.h"

namespace kavri {
namespace {

// Every key that goes down or is typed is dropped.
class RecusaTeclas : public QObject {
public:
    using QObject::QObject;
    // Returns true, which consumes the event, for key presses, key releases and input-method
    // events. Mouse and all other events pass through.
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
               e->type() == QEvent::InputMethod;
    }
};

// One caption of an older list, paired with the code it stores.
struct Item {
    const char* legenda;
    const char* codigo;  // nullptr: the blank item, which writes nothing
};

// The positions do not follow the codes: "31" comes before "30".
const Item kBradesco[] = {{"Crédito Conta Corrente", "01"},
                          {"Cheque OP - Ordem Pagamento", "02"},
                          {"DOC - Documento Ordem de Crédito", "03"},
                          {"Crédito Conta Corrente Real Time", "05"},
                          {"TED CIP", "07"},
                          {"TED STR", "08"},
                          {"Título de Terceiro (Boleto Bancário)", "31"},
                          {"Rastreamento de Titulo (DDA)", "30"}};
// The last item is a blank caption with no code. Picking it leaves the current data empty, so
// EscolheTipoAntigo restores the earlier caption instead of choosing a kind.
const Item kHSBC[] = {{"Crédito Conta Corrente", "01"},
                      {"Crédito Administrativo", "02"},
                      {"DOC - Documento de Crédito", "03"},
                      {"Crédito em Conta Poupança", "05"},
                      {"Emissão de Cheque Salário", "07"},
                      {"Arrecadação de Tributos Federais", "34"},
                      {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
                      {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
                      {" ", nullptr}};

// Takes a fixed array by reference so that its size N comes from the array itself. The combo is
// editable so that it shows the stored caption. The key filter goes on both the combo and its line
// edit, because the line edit receives the keys when it has focus.
template <std::size_t N>
ui::DBComboBox* ListaAntiga(QWidget* pagina, const QString& nome, const Item (&itens)[N], ui::DataSource* dados) {
    auto* lista = new ui::DBComboBox(pagina);
    lista->setObjectName(nome);
    lista->setEditable(true);
    for (const Item& i : itens)
        lista->addItem(QString::fromUtf8(i.legenda), i.codigo ? QString::fromLatin1(i.codigo) : QString());
    lista->SetDataSource(dados);
    lista->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
    lista->setMinimumWidth(360);
    auto* filtro = new RecusaTeclas(lista);
    lista->installEventFilter(filtro);
    lista->lineEdit()->installEventFilter(filtro);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Forma de Lançamento"), pagina));
    linha->addWidget(lista);
    linha->addStretch(1);
    qobject_cast<QBoxLayout*>(pagina->layout())->insertLayout(0, linha);
    return lista;
}

// Returns null when the sheet's layout is not a QVBoxLayout.
QVBoxLayout* ColunasDaFolha(QWidget* folha) { return qobject_cast<QVBoxLayout*>(folha->layout()); }

}  // namespace

// The new pages' captions come first, then Bradesco's, then HSBC's. Repeats such as "Crédito Conta
// Corrente" and the blank " " caption are kept.
QStringList tipos::Legendas() {
    QStringList legendas;
    for (const tipos::Lista& l : tipos::Listas())
        for (const tipos::Tipo& t : l.tipos) legendas << QString::fromUtf8(t.legenda);
    for (std::span<const Item> itens : {std::span<const Item>(kBradesco), std::span<const Item>(kHSBC)})
        for (const Item& i : itens) legendas << QString::fromUtf8(i.legenda);
    return legendas;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTiposAntigos() {
    DBComboBox1 = ListaAntiga(TabBradesco, QStringLiteral("DBComboBox1"), kBradesco, DS_Titulo_Modalidade);
    DBComboBox2 = ListaAntiga(TabHSBC, QStringLiteral("DBComboBox2"), kHSBC, DS_Titulo_Modalidade);

    // The credit sheet's document type and balance-query time; the DOC sheet's time label.
    {
        auto* painel = new QFrame(TabSheet_cc);
        // The panel goes just before the sheet's last layout item. On an empty layout, index -1
        // appends it.
        ColunasDaFolha(TabSheet_cc)->insertWidget(ColunasDaFolha(TabSheet_cc)->count() - 1, painel);
        Folha f(painel, DS_Titulo_Modalidade);
        f.Linha();
        f.Rotulo(QStringLiteral("lblTipoDocumento"), QStringLiteral("Tipo de Documento"));
        // The shown captions and the stored values are the same five codes.
        f.Grupo(QStringLiteral("AdrockRadioGroup5"), QString(), "TIPO_DOCUMENTO",
                {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                 QStringLiteral("05")},
                {"01", "02", "03", "04", "05"});
        f.Linha();
        f.Rotulo(QStringLiteral("lblHoraConsultaSaldoCC"), QStringLiteral("Hora Consulta Saldo"));
        f.Edit(QStringLiteral("AdrockDBDateTimeEdit1"), QString(), "HORA_CONSULTA_SALDO", 70);
    }
    // Names every unnamed label whose text matches, so that later code can find it by name. A
    // label that already has a name is left alone.
    const auto nomeia = [](QWidget* folha, const QString& texto, const QString& nome) {
        for (QLabel* l : folha->findChildren<QLabel*>())
            if (l->text() == texto && l->objectName().isEmpty()) l->setObjectName(nome);
    };
    nomeia(TabSheet_doc, QStringLiteral("Hora Consulta Saldo"), QStringLiteral("lblHoraConsultaSaldoDoc"));
    nomeia(TabSheet1, QStringLiteral("Código Pagamento INSS"), QStringLiteral("lblInssHSBC"));

    // The HSBC credit sheet's purpose group.
    {
        auto* painel = new QFrame(TabSheet1);
        ColunasDaFolha(TabSheet1)->insertWidget(ColunasDaFolha(TabSheet1)->count() - 1, painel);
        Folha f(painel, DS_Titulo_Modalidade);
        f.Grupo(QStringLiteral("AdrockDBRadioGroup12"), QStringLiteral("Finalidade"), "FINALIDADE_DOC",
                {QStringLiteral("Crédito em Conta (1)"), QStringLiteral("Fornecedores (20)"),
                 QStringLiteral("Tributos (95)")},
                {QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("95")});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaTiposAntigos() {
    ui::connectGuarded(DBComboBox1, &QComboBox::activated, this, [this] { DBComboBox1Change(); });
    ui::connectGuarded(DBComboBox2, &QComboBox::activated, this, [this] { DBComboBox2Change(); });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheTipoAntigo(ui::DBComboBox* lista, const tela::Pagina& pagina) {
    // The code is read before the edit check. The blank HSBC item gives an empty code here.
    const QString codigo = lista->currentData().toString();
    if (!Editando()) return;
    // An item without a kind picks none: the caption the list wrote goes back.
    if (codigo.isEmpty()) {
        Campo("DESCRICAO_MODALIDADE").SetValue(descricaoEscolhida_);
        return;
    }
    Escolhe(codigo.toStdString(), [&] {
        Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo.toStdString());
        AplicaTela(pagina);
    });
    // The sheets the kind laid out get the room they need, as on the pages the screen configuration lays out.
    if (isVisible()) ui::CresceNaTela(this);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change() { EscolheTipoAntigo(DBComboBox1, tela::BradescoAntigoLista()); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change() { EscolheTipoAntigo(DBComboBox2, tela::HSBCLista()); }

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginasAntigas() {
    // The Bradesco tab is checked first. When neither tab is visible, nothing is emptied or shown.
    const tela::Pagina* pagina = ui::AbaVisivel(PageControl1, TabBradesco) ? &tela::BradescoAntigoLista()
                                 : ui::AbaVisivel(PageControl1, TabHSBC)   ? &tela::HSBCLista()
                                                                           : nullptr;
    if (!pagina) return;
    EsvaziaEmprestadasAntigas(*pagina);
    MostraTipoAntigo(*pagina);
}

}  // namespace kavri

#pragma once
// The screen configuration of the bank pages as data: per page, the rows of
// kinds of payment with what each row sets, and the rules that run for every
// kind. One engine (TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTela) reads
// them; a kind that no row lists changes nothing of the rows' controls.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kavri::tela {

// A window flag set for the life of a scope and given its earlier value back, also when the scope ends by an error.
class Enquanto {
public:
    explicit Enquanto(bool& flag) : flag_(flag), antes_(std::exchange(flag, true)) {}
    ~Enquanto() { flag_ = antes_; }
    Enquanto(const Enquanto&) = delete;
    Enquanto& operator=(const Enquanto&) = delete;

private:
    bool& flag_;
    bool antes_;
};

enum class Acao {
    Sozinha,     // the sheet alone: active, its tab shown, the tabs of its page control's other sheets hidden
    Ativa,       // the sheet becomes the active one
    Aba,         // the sheet's tab shown or hidden
    Visivel,     // a control's own visibility
    Habilita,    // a control's Enabled
    Legenda,     // a label's text, a sheet's tab text
    Opcao,       // one option of a radio group enabled or not
    Escolhe,     // a data-aware radio group set to an option
    Grava,       // a column of the row := text, in any state
    CarregaGrid, // the slip-field grid rebuilt
    LayoutTributo, // the utilities-and-taxes layout "B"
    Editavel,    // an edit (window colour) or read-only (menu colour); a radio group read-only or not
    Limpa,       // a column of the row cleared
    Passo        // a step of the window by name: an exit step or a click step
};

// When an effect applies, beyond its row's kinds: PAGAMENTO_FGTS 1 or not (null reads as 0), the row being
// inserted, a payee bank set and other than 237 or not.
enum class Se { Sempre, Fgts1, NaoFgts1, Incluindo, BancoOutro, NaoBancoOutro, ComBanco, SemBanco, Banco399 };

// On the two oldest pages one table serves the pick and the show: some effects belong to one of them only.
enum class Quando { Sempre, Escolha, Mostra };

struct Efeito {
    Acao acao;
    QString alvo;
    bool sim = true;
    QString texto{};
    int opcao = -1;
    Se se = Se::Sempre;
    Quando quando = Quando::Sempre;
};

struct Linha {
    QStringList tipos;
    std::vector<Efeito> efeitos;
};

// For every kind: the control (or option) takes `dentro` when the kind is in `tipos`, the opposite otherwise.
struct TodoTipo {
    Acao acao;  // Visivel, Habilita or Opcao
    QString alvo;
    QStringList tipos;
    bool dentro;
    int opcao = -1;
};

struct Pagina {
    std::vector<Linha> linhas;
    std::vector<TodoTipo> todos;
};

// A bank page of the window: its name, its paying bank and, for bank 237, the bank's electronic-payment layout
// (1 "CNAB 240", 0 any other; -1 where the layout does not matter).
struct PaginaDeBanco {
    const char* pagina;
    int banco;
    int cnab240;
};
// Every bank page, in the order of the page control.
const std::vector<PaginaDeBanco>& PaginasDeBanco();
// The page of a paying bank under its layout; nullptr for a bank without one.
const char* PaginaDoBanco(long long banco, bool cnab240);

const Pagina& Brasil();
const Pagina& Real();
const Pagina& Unibanco();
const Pagina& Citibank();
const Pagina& BradescoAntigo();
const Pagina& Santander();
const Pagina& BradescoCNAB240();
const Pagina& Itau();
// The older Bradesco and HSBC pages by kind, for their own lists' picks and the window's show.
const Pagina& BradescoAntigoLista();
const Pagina& HSBCLista();

// One of the four pages whose kinds come from the host's table: its sheets and controls by name, and its kind
// groups as list texts. A kind belongs to a group when it occurs inside the group's text; an empty kind never does.
struct PaginaNova {
    int banco;
    const char* abas;
    const char* conta;
    const char* boleto;
    const char* contas;  // utilities and taxes with bar code
    const char* tributo;
    const char* pix;
    const char* favorecido;
    const char* camara;
    const char* bancoFornecedor;
    const char* bancoFornecedorTT;
    const char* layout;  // bar code or typed line of the utilities-and-taxes sheet
    std::vector<const char*> referencia;  // reference and payment-code controls of the tax sheet
    const char* rotuloExercicio;
    const char* exercicio;
    const char* codigoBarraTT;
    const char* rotuloBanco;
    const char* rotuloTipo;
    // Groups.
    const char* contasConfigura;
    const char* contasLimpa;
    const char* anteriores;  // kinds last cleared that keep the bar-code type; nullptr: not tested
    const char* boletos;
    const char* codigoBarra;
    const char* tributos;
    const char* pixes;
    const char* canais;  // account kinds whose channel is fixed ("700" for "03", "018" for the others)
};

const PaginaNova& Banrisul();
const PaginaNova& Safra();
const PaginaNova& Sofisa();
const PaginaNova& Sicoob();
bool NaLista(const char* lista, const QString& tipo);

// Exercise captions.
QString Exercicio(const QString& formato);
QString ExercicioAspas(const QString& formato);

}  // namespace kavri::tela

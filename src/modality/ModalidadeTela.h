#pragma once
// The screen configuration of the bank pages as data: per page, the rows of
// kinds of payment with what each row sets, and the rules that run for every
// kind. One engine (TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTela) reads
// them; a kind that no row lists changes nothing of the rows' controls.
#include <QString>
#include <QStringList>
#include <vector>

namespace kavri::tela {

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
    QString texto;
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

// Exercise captions.
QString Exercicio(const QString& formato);
QString ExercicioAspas(const QString& formato);

}  // namespace kavri::tela

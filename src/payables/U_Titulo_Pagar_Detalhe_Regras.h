#pragma once
// The title editor's control rules as data: which controls its show step
// enables, disables, locks or paints for each state-and-approval case and
// for editing or viewing, and the control lists the origin and close steps
// switch as a whole.
#include <QColor>
#include <QObject>
#include <array>
#include <vector>

#include "db/Query.h"

class QWidget;

namespace kavri {

class TF_Titulo_Pagar_Detalhe;

enum class Efeito {
    Nenhum,
    Habilita,
    Desabilita,
    Editavel,        // enabled and writable
    SomenteLeitura,  // read-only, as enabled as before
    HabilitaBranco,  // enabled, window colour
    DesabilitaMenu,  // disabled, menu colour
    Mostra,
    Esconde,
    MostraPorOrigem,       // shown for origins M, T and A
    RegraEmpresa,          // the company rule, on the company field and its button
    SeAlteraDistribuicao,  // enabled exactly when the user may change the allocation
};

struct Regra {
    std::vector<QObject*> controles;
    Efeito efeito;
};

enum class CasoSituacao { Insercao, AprovacaoPendente, AprovadoOuVisado, PrevisaoAprovadaOuVisada, SemMudanca };

// The case of the state-and-approval rules for the title row.
CasoSituacao CasoDeSituacao(const db::Query& titulo, int aprovacaoPagamento);

struct RegrasDeSituacao {
    std::vector<Regra> regras;
    bool empresa = false;       // the company rule after the rows
    bool direitoCusto = false;  // then the user's right over the allocation
};
RegrasDeSituacao TabelaDeSituacao(TF_Titulo_Pagar_Detalhe& j, CasoSituacao caso);

enum class Coluna { Edicao, VisaoAltera, VisaoBloqueada };

struct LinhaControle {
    std::vector<QObject*> controles;
    std::array<Efeito, 3> efeitos;  // by Coluna
};
std::vector<LinhaControle> TabelaDeControle(TF_Titulo_Pagar_Detalhe& j);

void AplicaEfeito(TF_Titulo_Pagar_Detalhe& j, QObject* controle, Efeito efeito);
void AplicaRegra(TF_Titulo_Pagar_Detalhe& j, const Regra& regra);

// percentual / 100 × valor, rounded half away from zero to four decimals.
db::Money PercentualDe(db::Money percentual, db::Money valor);

// The background an edit field is painted with.
void Pinta(QWidget* controle, const QColor& cor);

// What a payroll title disables, what a change from the list locks, and what every close enables again.
std::vector<QWidget*> ControlesDaFolha(TF_Titulo_Pagar_Detalhe& j);
std::vector<QWidget*> ControlesDaAlteracao(TF_Titulo_Pagar_Detalhe& j);
std::vector<QWidget*> ControlesReabertos(TF_Titulo_Pagar_Detalhe& j);

}  // namespace kavri

#pragma once
// The fixed kind-of-payment lists of the bank pages: each item holds its
// caption and the code it stores, with the row steps of its pick.
#include <QStringList>
#include <vector>

namespace kavri::tipos {

// A column written by a pick: `valor` nullptr clears it (null), "" empties it.
struct Passo {
    const char* coluna;
    const char* valor;
    bool naInclusao = false;
};

enum class Extra { Nenhum, Santander01, RealFgts, PixTransferencia, PixQRCode };

struct Tipo {
    const char* legenda;
    const char* codigo;
    std::vector<Passo> passos;
    Extra extra = Extra::Nenhum;
};

struct Lista {
    const char* nome;    // the combo box
    const char* pagina;  // the bank page it sits on
    int banco;
    std::vector<Passo> antes;  // page-wide steps before the pick
    std::vector<Tipo> tipos;
};

const std::vector<Lista>& Listas();
const Lista& ListaDe(int banco, bool cnab240);

// Every caption the kind lists of the pages show, the older Bradesco and HSBC pages' own lists included.
QStringList Legendas();

// Santander kinds that may carry the title's electronic-payment observation.
bool PermiteObservacaoSantander(int posicao);

}  // namespace kavri::tipos

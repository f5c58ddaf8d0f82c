#pragma once
// The title editor's suites: the payable-title base rows, titles written per
// case, and the list window (unshown) whose query the editor edits, opened
// on one title as the list's views open it.
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "TituloPagarLinhas.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace kavri::test {

class TituloPagarDetalheFixture : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TituloPagarLinhas linhas() { return TituloPagarLinhas(host_.get()); }
    // Title 5001 of company 1, supplier 101, species DUP, value 1000.00; "sets" is more "column = value" pairs.
    void titulo(const std::string& sets = {}, long long chave = 5001);
    TF_Titulo_Pagar& lista();
    TF_Titulo_Pagar_Detalhe& janela();
    // The list's query on the one title (its company, its key, open, settled and overdue).
    void abre(long long chave = 5001);

    // Drives the window the base's entry point shows modally.
    void dirige(const std::function<void()>& passos) {
        dialogs_.onModal = [passos](QDialog& w) { return RunModal(w, passos).result; };
    }
    static std::string comprometido(const std::string& coluna, long long chave = 5001) {
        return committedValue("SELECT " + coluna + " FROM kavri_fin.titulo_pagar WHERE sequencial_titulo_pagar = " +
                              std::to_string(chave));
    }

private:
    std::unique_ptr<TF_Titulo_Pagar> lista_;
};

}  // namespace kavri::test

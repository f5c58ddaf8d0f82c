#pragma once
// The bank registry's suites: the list window over the host rows, and every
// modal window it opens driven for real by the steps given for its object
// name (the detail, the cheque layout, the dialogs, the search dialog).
#include <QTest>
#include <functional>
#include <map>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "banks/U_Banco.h"
#include "banks/U_BancoDetalhe.h"
#include "db/Query.h"

namespace kavri::test {

class BancoFixture : public HostFixture {
protected:
    using Passos = std::function<void(QDialog&)>;

    void SetUp() override {
        HostFixture::SetUp();
        dialogs_.onModal = [this](QDialog& w) {
            const auto it = passos_.find(w.objectName());
            if (it == passos_.end()) {
                ADD_FAILURE() << "unexpected window " << w.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            abertas_.push_back(w.objectName());
            const Passos passos = it->second;
            return RunModal(w, [&] { passos(w); }).result;
        };
    }

    // The steps run in the window of that object name each time it opens modally.
    void em(const char* janela, Passos passos) { passos_[QString::fromLatin1(janela)] = std::move(passos); }
    const QStringList& abertas() const { return abertas_; }

    // The list shown, on the bank of the code.
    void mostra(TF_Banco& lista, int codigo = 0) {
        lista.show();
        if (codigo) ASSERT_TRUE(lista.MainTable.Locate("CODIGO_BANCO", {db::Value(std::int64_t{codigo})}));
    }
    static void digita(QLineEdit* edit, const QString& texto) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    static std::string banco(int codigo, const std::string& colunas) {
        return committedValue("SELECT " + colunas + " FROM kavri_fin.banco WHERE codigo_banco = " + std::to_string(codigo));
    }

private:
    std::map<QString, Passos> passos_;
    QStringList abertas_;
};

}  // namespace kavri::test

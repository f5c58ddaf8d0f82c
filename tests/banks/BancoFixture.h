#pragma once
// The bank registry's suites: the list window over the host rows, and every
// modal window it opens driven for real by the steps given for its object
// name (the detail, the cheque layout, the dialogs, the search dialog).
#include <QApplication>
#include <QTest>
#include <functional>
#include <map>

#include "HostFixture.h"
#include "ModalDriver.h"
#include "banks/U_Banco.h"
#include "banks/U_BancoDetalhe.h"
#include "db/Query.h"

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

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
            // The offscreen platform activates neither a nested modal window nor, after it, its opener.
            QWidget* abridora = QApplication::activeWindow();
            const int resultado = RunModal(w, [&] {
                                      QApplication::setActiveWindow(&w);
                                      passos(w);
                                  }).result;
            if (abridora) QApplication::setActiveWindow(abridora);
            return resultado;
        };
    }

    // The steps run in the window of that object name each time it opens modally.
    void em(const char* janela, Passos passos) { passos_[QString::fromLatin1(janela)] = std::move(passos); }
    const QStringList& abertas() const { return abertas_; }

    // The list shown, on the bank of the code.
    void mostra(TF_Banco& lista, int codigo = 0) {
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
        if (codigo) {
            ASSERT_TRUE(lista.MainTable.Locate("CODIGO_BANCO", {db::Value(std::int64_t{codigo})}));
        }
    }
    static void digita(QLineEdit* edit, const QString& texto) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        // QTest types ASCII only; accented letters go as key events with their text.
        for (const QChar c : texto) {
            if (c.unicode() < 128) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    // The kind of the n-th message box (windows left out).
    ui::MessageKind tipoDaMensagem(int n) const {
        for (const ui::Ask& a : dialogs_.asks())
            if (a.kind == ui::AskKind::Message && n-- == 0) return a.messageKind;
        ADD_FAILURE() << "no such message";
        return {};
    }
    static std::string banco(int codigo, const std::string& colunas) {
        return committedValue("SELECT " + colunas + " FROM kavri_fin.banco WHERE codigo_banco = " + std::to_string(codigo));
    }

private:
    std::map<QString, Passos> passos_;
    QStringList abertas_;
};

}  // namespace kavri::test

// The PIX keys of the four PIX places: typing, leaving the key, the key type and the Banrisul payee fields.
#include <QKeyEvent>
#include <QTextCursor>

#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasInterface.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

const QString kEmailIncorreto = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.");
const QString kCpfCnpjIncorreto =
    QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.");

constexpr int kTelefone = 0;
constexpr int kEmail = 1;
constexpr int kCpfCnpj = 2;

// Returns the most characters a key of each type may hold. Phone and CPF/CNPJ allow 14, e-mail
// allows 77, and every other index allows 40, including -1 when no type is chosen. For example,
// "+55" followed by 11 digits reaches 14 exactly.
int TamanhoMaximo(int tipo) {
    switch (tipo) {
    case kTelefone:
    case kCpfCnpj: return 14;
    case kEmail: return 77;
    default: return 40;
    }
}

// Shapes a key while it is typed: digits only for phone and CPF/CNPJ, the "+55" of a phone, the length of the type.
class DigitacaoChave : public QObject {
public:
    // The filter takes the key control as its QObject parent, so it is deleted with that control.
    // It filters that control's own events.
    DigitacaoChave(ui::DBMemo* chave, ui::DBRadioGroup* tipo) : QObject(chave), chave_(chave), tipo_(tipo) {
        chave->installEventFilter(this);
    }

protected:
    // Returning true swallows the key press; returning false lets the control insert the
    // character. Only printable single characters typed into the watched key are judged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != chave_ || event->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const QString texto = tecla->text();
        if (texto.size() != 1 || !texto.at(0).isPrint()) return false;  // backspace, arrows, shortcuts
        const int tipo = tipo_->ItemIndex();
        const QChar c = texto.at(0);
        // For phone and CPF/CNPJ, letters and symbols are dropped. E-mail and the other types
        // accept any printable character.
        if ((tipo == kTelefone || tipo == kCpfCnpj) && !c.isDigit()) return true;
        // When a phone key holds exactly one digit and another digit is typed, "+55" is put in
        // front and the cursor moves to the end. The new digit is then inserted after it, so
        // typing 1 then 2 gives "+5512".
        if (tipo == kTelefone && chave_->toPlainText().size() == 1 && chave_->toPlainText().at(0).isDigit()) {
            chave_->setPlainText(QStringLiteral("+55") + chave_->toPlainText());
            chave_->moveCursor(QTextCursor::End);
        }
        // A full key takes no more characters unless text is selected, because the selection will
        // be replaced. For example, a 14-character CPF/CNPJ refuses a fifteenth digit, but typing
        // over a selected digit still works.
        return chave_->toPlainText().size() >= TamanhoMaximo(tipo) && !chave_->textCursor().hasSelection();
    }

private:
    ui::DBMemo* chave_;
    ui::DBRadioGroup* tipo_;
};

}  // namespace

// The order of lugaresPix_ matters: DBM_chave_pixExit reaches its place by index 1. Only the first
// place clears its key when a type is picked.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaPix() {
    lugaresPix_ = {{cxTipoChave, memoChave, true},
                   {cxDBRG_tipo_chave_pix, DBM_chave_pix, false},
                   {ckb_Sofisa_tipo_chave_pix, edt_Sofisa_chave_pix, false},
                   {ckb_Banrisul_tipo_chave_pix, edt_Banrisul_chave_pix, false}};
    for (const LugarPix& lugar : lugaresPix_) {
        // The filter needs no delete here, because its parent, the key control, owns it.
        new DigitacaoChave(lugar.chave, lugar.tipo);
        // The lambda captures lugar by value, so each key's exit checks its own place after the
        // loop ends.
        lugar.chave->OnExit = [this, lugar] { ChavePixExit(lugar); };
        if (lugar.esvaziaNaTroca)
            ui::connectGuarded(lugar.tipo, &ui::CustomRadioGroup::itemChosen, this, [lugar] { lugar.chave->clear(); });
    }
    ui::connectGuarded(ckb_Banrisul_tipo_chave_pix, &ui::CustomRadioGroup::itemChosen, this,
                       [this] { ckb_Banrisul_tipo_chave_pixClick(); });
    ui::connectGuarded(rgpBanrisulCamaraCompensacao, &ui::CustomRadioGroup::itemChosen, this,
                       [this] { rgpBanrisulCamaraCompensacaoClick(); });
    // The Safra clearing-house group calls the same handler as the Banrisul one.
    ui::connectGuarded(rgpSafraCamaraCompensacao, &ui::CustomRadioGroup::itemChosen, this,
                       [this] { rgpBanrisulCamaraCompensacaoClick(); });
}

// Only a non-empty trimmed key is checked. An e-mail without '@' raises kEmailIncorreto. A
// CPF/CNPJ of any length other than 11 or 14, for example 12 digits, raises kCpfCnpjIncorreto.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(const LugarPix& lugar) {
    const QString chave = lugar.chave->toPlainText();
    const QString aparada = chave.trimmed();
    const int tipo = lugar.tipo->ItemIndex();
    if (tipo == kEmail && !aparada.isEmpty() && !aparada.contains(QLatin1Char('@')))
        MostraEPara(ui::MessageKind::Error, kEmailIncorreto);
    if (tipo == kCpfCnpj && !aparada.isEmpty() && aparada.size() != 14 && aparada.size() != 11)
        MostraEPara(ui::MessageKind::Error, kCpfCnpjIncorreto);
    if (chave.toUpper() != chave) lugar.chave->setPlainText(chave.toUpper());
}

// Index 1 is the DBM_chave_pix place, following the order set in ConectaPix.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit() { ChavePixExit(lugaresPix_[1]); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick() {
    const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
    // The account fields open when the group is disabled, when nothing is chosen (-1) or when
    // index 4 is picked. Any other index locks them.
    ContaBanrisulEditavel(!ckb_Banrisul_tipo_chave_pix->isEnabled() || tipo < 0 || tipo == 4);
}

// The five payee account edits and the bank lookup button all follow the same flag.
void TF_Titulo_Pagar_Detalhe_Modalidade::ContaBanrisulEditavel(bool sim) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtBanrisulBancoFornecedor, edtBanrisulAgenciaFornecedor,
                                                      edtBanrisulDigitoAgenciaFornecedor,
                                                      edtBanrisulContaCorrenteFornecedor,
                                                      edtBanrisulDigitoContaCorrenteFornecedor})
        HabilitaEdicaoCampo(w, sim);
    btnBanrisulBancoFornecedor->setEnabled(sim);
}

}  // namespace kavri

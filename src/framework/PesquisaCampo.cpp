#include "PesquisaCampo.h"

#include <QKeyEvent>

#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal5.h"
#include "ui/EventGuard.h"
#include "ui/FieldDataLink.h"
#include "ui/FieldText.h"
#include "ui/FocusEvents.h"
#include "ui/GridButtonEdit.h"

namespace kavri {

TPesquisaCampo::TPesquisaCampo(QLineEdit* campo, QAbstractButton* botao, Dialogo dialogo)
    : QObject(campo),
      campo_(campo),
      botao_(botao),
      eventos_(dynamic_cast<ui::FocusEvents*>(campo)),
      link_(campo->findChild<ui::FieldDataLink*>(QString(), Qt::FindDirectChildrenOnly)),
      dialogo_(std::move(dialogo)) {
    campo_->installEventFilter(this);
    ui::connectGuarded(botao_, &QAbstractButton::clicked, this, [this] { Executa(); });
}

bool TPesquisaCampo::F3(const QEvent* event) const {
    return ui::IsButtonKey(static_cast<const QKeyEvent*>(event)) && (!CondicaoF3 || CondicaoF3());
}

bool TPesquisaCampo::eventFilter(QObject* watched, QEvent* event) {
    const bool tecla = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched != campo_ || !tecla) return false;
    bool meu = false;
    ui::guarded(campo_, [&] { meu = F3(event); });
    if (!meu) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // before a window's shortcut on the same key
        return false;
    }
    botao_->click();
    return true;
}

bool TPesquisaCampo::Executa() {
    const db::Field* campoDados = link_ ? link_->field() : nullptr;
    if (campo_->isReadOnly() || (campoDados && !link_->canModify())) return false;
    campo_->setFocus();
    if (campo_->window()->focusWidget() != campo_) return false;  // the field left refused its exit
    const db::Value valor = dialogo_();
    if (db::IsNull(valor)) return false;
    Grava(valor);
    if (!ExecutaSaida) return true;
    if (Saida) {
        Saida();
    } else if (eventos_ && eventos_->OnExit) {
        const auto saida = eventos_->OnExit;  // the handler may assign another
        saida();
    }
    return true;
}

void TPesquisaCampo::Grava(const db::Value& valor) {
    db::Field* f = link_ ? link_->field() : nullptr;
    if (!f) {
        campo_->setText(ui::DisplayText(valor));
        return;
    }
    // As typing does: the row goes into editing first; the edit follows the field.
    db::Query& q = f->DataSet();
    if (f->Kind() == db::FieldKind::Data && q.State() == db::DataSetState::Browse) q.Edit();
    f->SetValue(valor);
}

TPesquisaCampo::Dialogo PesquisaGlobal(std::string sql, int resultField, bool wordSearch, ValoresPesquisa valores) {
    return [sql = std::move(sql), resultField, wordSearch, valores = std::move(valores)] {
        F_PesquisaGlobal->ResultField = resultField;
        F_PesquisaGlobal->WordSearch = wordSearch;
        return F_PesquisaGlobal->Open(sql, valores ? valores() : Vinculos{});
    };
}

TPesquisaCampo::Dialogo PesquisaGlobal5(std::string sql, int resultField, int defaultField, int defaultOperator,
                                        ValoresPesquisa valores) {
    return [sql = std::move(sql), resultField, defaultField, defaultOperator, valores = std::move(valores)] {
        return F_PesquisaGlobal5->Open(sql, resultField, defaultField, defaultOperator, pgWordSearch, "",
                                       valores ? valores() : Vinculos{});
    };
}

}  // namespace kavri

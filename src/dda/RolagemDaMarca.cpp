#include "RolagemDaMarca.h"

#include <QEvent>
#include <QScrollBar>
#include <QTableView>

namespace kavri::dda {

RolagemDaMarca::RolagemDaMarca(QTableView* view) : QObject(view), view_(view) {
    view_->viewport()->installEventFilter(this);
}

void RolagemDaMarca::Restaura() {
    if (rolagem_ && view_->currentIndex().row() != linha_) view_->horizontalScrollBar()->setValue(*rolagem_);
    rolagem_.reset();
}

bool RolagemDaMarca::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        rolagem_ = view_->horizontalScrollBar()->value();
        linha_ = view_->currentIndex().row();
    }
    return false;
}

}  // namespace kavri::dda

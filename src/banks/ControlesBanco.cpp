/*
 * Creates each control under the given parent, sets its object name from Latin-1 text and returns
 * it for the caller to place.
 */
#include "ControlesBanco.h"

namespace kavri {

ui::DBEdit* EditDeDados(QWidget* pai, const char* nome, ui::DataSource* fonte, const char* campo) {
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetDataSource(fonte);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

QToolButton* BotaoPesquisa(QWidget* pai, const char* nome, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    // NoFocus keeps the button out of keyboard focus, so Tab moves between the edits.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace kavri

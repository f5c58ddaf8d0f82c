/*
 * Edits one attachment row of a payable title. A read-only edit shows the row's NOME_ARQUIVO and a
 * memo edits its DESCRICAO. The "..." button, or F3 in the file edit, opens a file picker; the
 * picked full path is kept in arquivoAnexado and only its last component is written to the row.
 * FormShow and a completed Grava clear that path, so each showing starts with no file picked.
 */
#include "U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>

#include "framework/Manipuladores.h"
#include "framework/U_RotinasInterface.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"

namespace kavri {

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(QWidget* parent, ui::DataSource* DS_TituloPagarAnexos)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe Anexos"));
    auto* g = new QGridLayout(Panel_Client);
    edtArquivo = new ui::DBEdit(Panel_Client);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->SetDataSource(DS_TituloPagarAnexos);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    // Read-only and not editable, so the name only changes through the picker.
    edtArquivo->setReadOnly(true);
    HabilitaEdicaoCampo(edtArquivo, false);
    B_Anexo = new QToolButton(Panel_Client);
    B_Anexo->setObjectName(QStringLiteral("B_Anexo"));
    B_Anexo->setText(QStringLiteral("..."));
    edtDescricao = new ui::DBMemo(Panel_Client);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(DS_TituloPagarAnexos);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    g->addWidget(new QLabel(QStringLiteral("Arquivo"), Panel_Client), 0, 0);
    g->addWidget(edtArquivo, 0, 1);
    g->addWidget(B_Anexo, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), Panel_Client), 1, 0);
    g->addWidget(edtDescricao, 1, 1, 1, 2);
    Liga(B_Anexo, this, &TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick);
    // The form filters the edit's events itself, so F3 reaches eventFilter before the edit handles
    // it.
    edtArquivo->installEventFilter(this);
    FormCreate();
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow() {
    // A path left from an earlier showing must not be saved with a new row.
    arquivoAnexado.clear();
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick() {
    ui::FileDialogOptions opcoes;
    opcoes.filters = {{QStringLiteral("*.*"), QStringLiteral("*")}};
    const ui::FileChoice escolha = ui::dialogs().openFile(opcoes);
    // Cancelling leaves both the row and any earlier pick unchanged.
    if (escolha.cancelled()) return;
    arquivoAnexado = escolha.fileName;
    edtDescricao->setFocus(Qt::OtherFocusReason);
    // Only the name part is stored; e.g. a pick of /home/docs/nota.pdf puts nota.pdf in
    // NOME_ARQUIVO.
    MainTable->FieldByName("NOME_ARQUIVO").SetAsString(ui::fromQ(QFileInfo(arquivoAnexado).fileName()));
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick() {
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Anexos::Grava() {
    TF_DetailGrid5::Grava();
    arquivoAnexado.clear();
}

}  // namespace kavri

namespace kavri {

bool TF_Titulo_Pagar_Detalhe_Anexos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtArquivo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        B_Anexo->click();
        // Returning true consumes the key, so the edit never sees F3.
        return true;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

}  // namespace kavri

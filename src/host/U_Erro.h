#pragma once
// The error window: every exception that escapes an event handler ends in
// Translate, which shows the host's message for the user and keeps the
// technical text for a support copy. Errors of the host's online accounting
// posting ("CTB_ONLINE") show the recorded inconsistencies instead.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QToolButton>
#include <exception>

#include "ui/Memo.h"

namespace kavri {

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QString sMensagemTecnica;
    ui::Memo* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Fechar1;
    QAction* Copiarinformaestcnicas1;

    // The application-wide handler of unhandled exceptions.
    void Translate(QObject* sender, const std::exception& error);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    void MostraErro(const QString& texto);
    void MostraInconsistencias(const QString& texto);
};

// Created at load, freed by LibExit.
extern TF_Erro* F_Erro;

}  // namespace kavri

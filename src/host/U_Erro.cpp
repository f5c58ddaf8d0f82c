/*
 * Implements the error window that shows exceptions to the user. Translate sends
 * accounting-posting errors to the inconsistency path and all other errors to MostraErro.
 * MostraErro keeps the raw text, asks the database for the user's message through pkg_erro and
 * shows the dialog modally. The inconsistency path records, shows and then clears the
 * inconsistencies, and falls back to the plain error whenever nothing was shown. The popup menu's
 * copy action puts both the shown text and the technical text on the clipboard.
 */
#include "U_Erro.h"

#include <QVBoxLayout>
#include <memory>

#include "U_InconsistenciaContabil.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"

namespace kavri {

TF_Erro* F_Erro = nullptr;

namespace {

// The host's message for a technical text; the text itself when the host
// cannot give one (no database, the function fails), so no error is lost.
QString MensagemUsuario(const QString& texto) {
    try {
        db::Query q(kDataBase);
        q.SQL().Add("select pkg_erro.mensagem_erro(:1) mensagem");
        q.ParamByName("1").SetAsString(texto.toStdString());
        q.Open();
        const QString mensagem = QString::fromStdString(q.FieldByName("mensagem").AsString());
        // An empty message from the host also falls back to the raw text.
        return mensagem.isEmpty() ? texto : mensagem;
    } catch (const std::exception&) {
        return texto;
    }
}

void ExecutaBloco(const std::string& sql) {
    db::Query q(kDataBase);
    q.SQL().Add(sql);
    q.ExecSQL();
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    auto* layout = new QVBoxLayout(this);
    Memo1 = new ui::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    layout->addWidget(Memo1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return closes the window through Fechar1, which is also added to the dialog itself so the
    // shortcut works without the menu being open.
    Fechar1->setShortcut(Qt::Key_Return);
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    addAction(Fechar1);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens only over the memo, at the clicked point mapped to screen coordinates.
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });

    ui::connectGuarded(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    resize(420, 180);
}

void TF_Erro::Translate(QObject*, const std::exception& error) {
    const QString texto = QString::fromUtf8(error.what());
    if (texto.contains(QStringLiteral("CTB_ONLINE"))) MostraInconsistencias(texto);
    else MostraErro(texto);
}

void TF_Erro::MostraErro(const QString& texto) {
    // Stored before the host is asked, so the support copy keeps the original text even when the
    // lookup replaces it.
    sMensagemTecnica = texto;
    Memo1->setPlainText(MensagemUsuario(texto));
    ui::dialogs().execModal(*this);
}

// The host records the inconsistencies, the user sees them, and the list is
// emptied. When there is nothing to show, or the list cannot be shown, the
// error itself is shown: a failed posting never looks like a success.
void TF_Erro::MostraInconsistencias(const QString& texto) {
    try {
        // If recording fails, nothing is shown or cleared and the plain error appears instead.
        ExecutaBloco("select pkg_inconsistencia_contabil.grava_inconsistencia()");
    } catch (const std::exception&) {
        MostraErro(texto);
        return;
    }
    bool mostrada = false;
    try {
        auto janela = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        janela->Q_Inconsistencia.Close();
        janela->Q_Inconsistencia.Open();
        // An empty list is not shown; mostrada stays false, so the plain error appears.
        if (!janela->Q_Inconsistencia.IsEmpty()) {
            ui::dialogs().execModal(*janela);
            mostrada = true;
        }
    } catch (const std::exception&) {
        mostrada = false;
    }
    // The clearing runs whether or not the list was shown; a failure here propagates out of
    // Translate.
    ExecutaBloco("select pkg_inconsistencia_contabil.zera_inconsistencia()");
    ExecutaBloco("delete from kavri_fis.inconsistencia_contabilizacao");
    if (!mostrada) MostraErro(texto);
}

// Closes with Accepted; both the OK button and the Return shortcut come here.
void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click() {
    ui::dialogs().setClipboardText(QStringLiteral("****** Mensagem Exibida ******\n") + Memo1->toPlainText() +
                                   QStringLiteral("\n\n****** Mensagem Técnica ******\n") + sMensagemTecnica);
}

}  // namespace kavri

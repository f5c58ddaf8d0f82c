#pragma once
// A dialogs service for tests: answers from a queue and records every ask.
// An ask with nothing queued for it gets the harmless answer (OK, Cancel,
// No, a cancelled file dialog, input or print dialog; an open with the
// associated program succeeds) and is flagged unscripted. A printer chosen
// is a PDF file.
// A modal window is not shown: onModal, when set, gets it instead (to read
// and press its controls) and gives the result; else it is rejected.
#include "Dialogs.h"

#include <QList>
#include <deque>
#include <functional>
#include <variant>

namespace kavri::ui {

enum class AskKind { Message, Input, OpenFile, SaveFile, Print, ModalWindow, OpenWithProgram };

struct Ask {
    AskKind kind = AskKind::Message;
    MessageKind messageKind = MessageKind::Information;  // messages only
    MessageButtons buttons = MessageButtons::Ok;          // messages only
    QString caption;  // dialog caption, file dialog title, or window title
    // message text, input prompt, the file dialog's filters joined by "|",
    // the PDF file printed to, the window's object name, or the path opened
    QString text;
    bool unscripted = false;
    bool toFileAllowed = true;  // print asks: whether the dialog offered printing to a file
};

class ScriptedDialogs final : public Dialogs {
public:
    // Queue answers, consumed in order by the asks of the matching kind.
    void answer(Answer a);
    void answerInput(std::optional<QString> text);
    void answerFile(const QString& fileName, int filterIndex = 0);
    // The next print dialog prints to this PDF file; empty: it is cancelled.
    void answerPrinter(const QString& pdfFile);
    // The next "open with the associated program" succeeds or finds no program.
    void answerOpen(bool opened);

    const QList<Ask>& asks() const { return asks_; }
    const Ask& lastAsk() const { return asks_.constLast(); }
    QStringList messageTexts() const;
    int unscriptedCount() const;
    const QStringList& clipboardWrites() const { return clipboard_; }
    // Every path asked to open with the associated program, opened or not.
    const QStringList& openedFiles() const { return opened_; }
    void clear();

    std::function<int(QDialog& window)> onModal;

    Answer message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial) override;
    FileChoice openFile(const FileDialogOptions& options) override;
    FileChoice saveFile(const FileDialogOptions& options) override;
    std::unique_ptr<QPrinter> choosePrinter(const QString& documentName, bool toFileAllowed) override;
    void setClipboardText(const QString& text) override;
    bool openWithAssociatedProgram(const QString& path) override;
    int execModal(QDialog& window) override;

private:
    FileChoice file(AskKind kind, const FileDialogOptions& options);
    template <class T>
    std::optional<T> take();

    struct PrinterChoice {
        QString pdfFile;
    };
    struct OpenResult {
        bool opened;
    };
    std::deque<std::variant<Answer, std::optional<QString>, FileChoice, PrinterChoice, OpenResult>> queue_;
    QList<Ask> asks_;
    QStringList clipboard_;
    QStringList opened_;
};

}  // namespace kavri::ui

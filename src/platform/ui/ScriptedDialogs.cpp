/*
 * Keeps every queued answer in one deque of variants; each ask takes the earliest answer of its
 * own type, leaving the others in place, so answers of different kinds may be queued in any
 * interleaving. Each ask then appends an Ask record, flagged unscripted when no answer was found
 * and a default was used.
 */
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QPrinter>
#include <algorithm>

namespace kavri::ui {

void ScriptedDialogs::answer(Answer a) { queue_.emplace_back(a); }
void ScriptedDialogs::answerInput(std::optional<QString> text) { queue_.emplace_back(std::move(text)); }
void ScriptedDialogs::answerFile(const QString& fileName, int filterIndex) {
    queue_.emplace_back(FileChoice{fileName, filterIndex});
}

void ScriptedDialogs::answerPrinter(const QString& pdfFile) { queue_.emplace_back(PrinterChoice{pdfFile}); }

void ScriptedDialogs::answerOpen(bool opened) { queue_.emplace_back(OpenResult{opened}); }

QStringList ScriptedDialogs::messageTexts() const {
    QStringList out;
    for (const auto& a : asks_)
        if (a.kind == AskKind::Message) out << a.text;
    return out;
}

int ScriptedDialogs::unscriptedCount() const {
    return int(std::count_if(asks_.begin(), asks_.end(), [](const Ask& a) { return a.unscripted; }));
}

void ScriptedDialogs::clear() {
    queue_.clear();
    asks_.clear();
    clipboard_.clear();
    // onModal is left as it is.
    opened_.clear();
}

// The first queued answer of type T, taken out of the queue.
template <class T>
std::optional<T> ScriptedDialogs::take() {
    // Front to back, skipping other types: with a queue of a file choice, Yes, No, a message takes
    // Yes and leaves the file choice and No.
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (auto* v = std::get_if<T>(&*it)) {
            T value = *v;
            queue_.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

Answer ScriptedDialogs::message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) {
    Ask ask{AskKind::Message, kind, buttons, caption, text, false};
    std::optional<Answer> a;
    // An OK-only message consumes nothing, so a queued answer stays for the next real question,
    // and it is never unscripted.
    if (buttons != MessageButtons::Ok) a = take<Answer>();
    if (!a) {
        ask.unscripted = buttons != MessageButtons::Ok;
        // A Yes/No question defaults to No, any other set of buttons with a choice to Cancel.
        a = buttons == MessageButtons::Ok ? Answer::Ok : buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
    }
    asks_ << ask;
    return *a;
}

std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt, const QString&) {
    // A queued nullopt is a scripted cancel: the take finds it and the result is empty without the
    // ask being unscripted.
    auto a = take<std::optional<QString>>();
    asks_ << Ask{AskKind::Input, MessageKind::Question, MessageButtons::Ok, caption, prompt, !a.has_value()};
    return a ? *a : std::nullopt;
}

FileChoice ScriptedDialogs::file(AskKind kind, const FileDialogOptions& options) {
    auto a = take<FileChoice>();
    QStringList filters;
    // Label and pattern alternate, so one filter labelled Text with pattern *.txt records as
    // Text|*.txt.
    for (const auto& f : options.filters) filters << f.label << f.pattern;
    asks_ << Ask{kind, MessageKind::Question, MessageButtons::Ok, options.title, filters.join('|'), !a.has_value()};
    return a ? *a : FileChoice{};
}

FileChoice ScriptedDialogs::openFile(const FileDialogOptions& options) { return file(AskKind::OpenFile, options); }
FileChoice ScriptedDialogs::saveFile(const FileDialogOptions& options) { return file(AskKind::SaveFile, options); }

std::unique_ptr<QPrinter> ScriptedDialogs::choosePrinter(const QString& documentName, bool toFileAllowed) {
    const auto a = take<PrinterChoice>();
    asks_ << Ask{AskKind::Print, MessageKind::Question, MessageButtons::Ok, documentName,
                 a ? a->pdfFile : QString(), !a, toFileAllowed};
    // A queued empty file name cancels without counting as unscripted.
    if (!a || a->pdfFile.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(a->pdfFile);
    return printer;
}

void ScriptedDialogs::setClipboardText(const QString& text) { clipboard_ << text; }

bool ScriptedDialogs::openWithAssociatedProgram(const QString& path) {
    const auto a = take<OpenResult>();
    asks_ << Ask{AskKind::OpenWithProgram, MessageKind::Information, MessageButtons::Ok, {}, path, !a};
    // Recorded whether or not the open succeeds.
    opened_ << path;
    return a ? a->opened : true;
}

int ScriptedDialogs::execModal(QDialog& window) {
    asks_ << Ask{AskKind::ModalWindow, MessageKind::Information, MessageButtons::Ok, window.windowTitle(), window.objectName(),
                 !onModal};
    // Without onModal the window counts as unscripted and is rejected.
    return onModal ? onModal(window) : int(QDialog::Rejected);
}

}  // namespace kavri::ui

#pragma once
// Every message box, question, input box, file dialog, print dialog,
// clipboard write and "open with the associated program" of the library
// goes through the installed dialogs service, so that tests can answer
// them without a modal loop.
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;

namespace kavri::ui {

enum class MessageKind { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
// The platform's modal results (mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7).
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// One entry of a file dialog's filter: "Excel XLSX (*.xlsx)" shows, "*.XLSX" selects (in any case).
struct FileFilter {
    QString label;
    QString pattern;
};

struct FileDialogOptions {
    QString title;
    QList<FileFilter> filters;
    QString defaultSuffix;  // without the dot; added by the caller, never by the dialog
    QString directory;
};

struct FileChoice {
    QString fileName;      // empty when the user cancelled
    int filterIndex = 0;   // index into FileDialogOptions::filters of the chosen filter
    bool cancelled() const { return fileName.isEmpty(); }
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // caption empty: the application's name.
    virtual Answer message(MessageKind kind, const QString& text, MessageButtons buttons = MessageButtons::Ok,
                           const QString& caption = {}) = 0;
    // std::nullopt when the user cancelled.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial = {}) = 0;
    virtual FileChoice openFile(const FileDialogOptions& options) = 0;
    // Never asks about overwriting: the callers put that question themselves.
    virtual FileChoice saveFile(const FileDialogOptions& options) = 0;
    // The print dialog: the printer chosen, set up to print the document
    // `documentName` whole; nullptr when the user cancelled. Printing to a
    // file is offered only when toFileAllowed.
    virtual std::unique_ptr<QPrinter> choosePrinter(const QString& documentName, bool toFileAllowed = true) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // false when no program could be started for the file.
    virtual bool openWithAssociatedProgram(const QString& path) = 0;
    // Shows one of the library's own windows modally; its result (QDialog::DialogCode or done()'s value).
    virtual int execModal(QDialog& window) = 0;
};

// The installed service (the Qt one unless a test installed another).
Dialogs& dialogs();

// Installs a service for the lifetime of the scope and restores the previous one.
class DialogsScope {
public:
    explicit DialogsScope(Dialogs& service);
    ~DialogsScope();
    DialogsScope(const DialogsScope&) = delete;
    DialogsScope& operator=(const DialogsScope&) = delete;

private:
    Dialogs* previous_;
};

}  // namespace kavri::ui

#pragma once
// The dialogs service of the running library: real Qt dialogs, parented to
// the active window so they stay above a modal window.
#include "Dialogs.h"

namespace kavri::ui {

class QtDialogs final : public Dialogs {
public:
    Answer message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial) override;
    FileChoice openFile(const FileDialogOptions& options) override;
    FileChoice saveFile(const FileDialogOptions& options) override;
    std::unique_ptr<QPrinter> choosePrinter(const QString& documentName, bool toFileAllowed) override;
    void setClipboardText(const QString& text) override;
    bool openWithAssociatedProgram(const QString& path) override;
    int execModal(QDialog& window) override;
};

}  // namespace kavri::ui

#include "QtDialogs.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <QUrl>

namespace kavri::ui {
namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

// A box without a caption of its own carries the host application's name.
QString captionOr(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Qt matches the patterns in the label's last parentheses, with case: the
// label keeps its text, the patterns are given in both cases.
QStringList qtFilters(const FileDialogOptions& options) {
    QStringList out;
    for (const auto& f : options.filters) {
        QString label = f.label;
        if (const auto open = label.lastIndexOf(u'('); open > 0) label = label.left(open).trimmed();
        out << label + " (" + f.pattern.toLower() + " " + f.pattern.toUpper() + ")";
    }
    return out;
}

// The dialog Qt draws itself gives its detail columns widths made for short
// English dates and types; each folder shown sizes them for what it lists
// (a four-digit year, "ret File"), and the dialog widens to show them whole
// within its screen. A native dialog sizes its own.
void fitDetailColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!view || !files) return;
    const auto fit = [&dialog, view] {
        int wanted = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < view->header()->count(); ++c) {
            if (view->isColumnHidden(c)) continue;
            view->resizeColumnToContents(c);
            wanted += view->columnWidth(c);
        }
        const int missing = wanted - view->width();
        if (missing <= 0) return;
        const QScreen* screen = dialog.screen();
        const int most = screen ? screen->availableGeometry().width() : dialog.width() + missing;
        dialog.resize(std::min(dialog.width() + missing, most), dialog.height());
    };
    // The rows come in batches after the folder is read, their details with them.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, fit);
    QObject::connect(files, &QAbstractItemModel::rowsInserted, &dialog, fit);
}

FileChoice runFileDialog(const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parentWindow(), options.title, options.directory);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = qtFilters(options);
    dialog.setNameFilters(filters);
    fitDetailColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

}  // namespace

Answer QtDialogs::message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) {
    QMessageBox box(iconOf(kind), captionOr(caption), text, buttonsOf(buttons), parentWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt, const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), captionOr(caption), prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

FileChoice QtDialogs::openFile(const FileDialogOptions& options) { return runFileDialog(options, QFileDialog::AcceptOpen); }

FileChoice QtDialogs::saveFile(const FileDialogOptions& options) { return runFileDialog(options, QFileDialog::AcceptSave); }

std::unique_ptr<QPrinter> QtDialogs::choosePrinter(const QString& documentName, bool toFileAllowed) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    QPrintDialog dialog(printer.get(), parentWindow());
    // The reports print whole: no page range to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, toFileAllowed);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

void QtDialogs::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

int QtDialogs::execModal(QDialog& window) { return window.exec(); }

bool QtDialogs::openWithAssociatedProgram(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace kavri::ui

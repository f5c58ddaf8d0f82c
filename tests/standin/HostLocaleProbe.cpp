// Starts a Qt application as the host program does and prints what Qt's
// file dialog would show for the given file (its size and date columns), the
// default locale and the title of a message box of the library's dialogs
// service, one per line.
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "HostLocale.h"
#include "ui/QtDialogs.h"

int main(int argc, char** argv) {
    kavri::host::useBrazilianSystemLocale();
    QApplication app(argc, argv);
    kavri::host::setUpHostApplication(app);
    if (argc < 2) return 2;
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    QFileSystemModel files;
    files.setRootPath(QFileInfo(file).absolutePath());
    QModelIndex row;
    // The model reads the file's details on its own thread: wait for them, within the test's own wait for this probe.
    const QDeadlineTimer limite(15000);
    while (!limite.hasExpired() && !(row = files.index(file)).siblingAtColumn(1).data().isValid()) {
        app.processEvents();
        QThread::msleep(10);
    }
    std::printf("%s\n%s\n", qPrintable(row.siblingAtColumn(1).data().toString()),
                qPrintable(row.siblingAtColumn(3).data().toString()));
    std::printf("%s\n", qPrintable(QLocale().name()));

    QString title;
    QTimer::singleShot(0, [&title] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
        }
    });
    kavri::ui::QtDialogs qt;
    static_cast<kavri::ui::Dialogs&>(qt).message(kavri::ui::MessageKind::Information,
                                                 QStringLiteral("Exportação do grid concluída."));
    std::printf("%s\n", qPrintable(title));
    return 0;
}

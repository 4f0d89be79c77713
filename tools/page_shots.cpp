// Saves a picture of each page of the window, as it opens on the new road, into the folder
// given as the first argument.

#include "editor_window.h"
#include "qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    brevalt::QtDialogs dialogs;
    brevalt::EditorWindow form(dialogs);
    form.show();
    QApplication::processEvents();

    const char* names[] = {"palette", "road", "information"};
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("pages"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(names[page]));
        if (!form.grab().save(path)) {
            std::fprintf(stderr, "page_shots: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

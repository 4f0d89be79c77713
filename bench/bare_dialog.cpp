// A bare Qt dialog with three tabs, of the editor's window's size: what the editor's start-up
// and memory are measured against. It does nothing else; the benchmark starts it with the same
// probe as the editor (startup_probe.cpp).

#include <QApplication>
#include <QDialog>
#include <QTabWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setFixedSize(644, 476);
    auto* pages = new QTabWidget(&dialog);
    pages->setGeometry(8, 8, 625, 457);
    for (const char* caption : {"Palette", "Road", "Information"})
        pages->addTab(new QWidget, QString::fromLatin1(caption));
    dialog.show();
    return QApplication::exec();
}

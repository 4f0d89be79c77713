#include "window/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace brevalt {

namespace {

const QString kTitle = QStringLiteral("Brevalt");

std::unique_ptr<QFileDialog> MakeRoadFileDialog(QWidget* parent, const QString& title,
                                                const QString& lastPath) {
    auto dialog = std::make_unique<QFileDialog>(parent, title);
    // Qt's own dialog on every desktop, so that the settings below hold everywhere.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilter(QStringLiteral("*.bin"));
    dialog->setDefaultSuffix(QStringLiteral("bin"));
    dialog->setSizeGripEnabled(true);
    if (!lastPath.isEmpty())
        dialog->selectFile(lastPath);
    return dialog;
}

std::optional<QString> Ask(QFileDialog& dialog, QString& lastPath) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastPath = dialog.selectedFiles().first();
    return lastPath;
}

} // namespace

std::unique_ptr<QFileDialog> QtDialogs::MakeLoadDialog(QWidget* parent) const {
    auto dialog = MakeRoadFileDialog(parent, QStringLiteral("Load File"), lastLoadPath_);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> QtDialogs::MakeSaveDialog(QWidget* parent) const {
    auto dialog = MakeRoadFileDialog(parent, QStringLiteral("Save File"), lastSavePath_);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}

std::optional<QString> QtDialogs::AskLoadPath(QWidget* parent) {
    return Ask(*MakeLoadDialog(parent), lastLoadPath_);
}

std::optional<QString> QtDialogs::AskSavePath(QWidget* parent) {
    return Ask(*MakeSaveDialog(parent), lastSavePath_);
}

void QtDialogs::ShowOutcome(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::ShowError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, kTitle, message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace brevalt

#pragma once

// The real file dialogs and message boxes.

#include "dialogs.h"

#include <memory>

class QFileDialog;
class QMessageBox;

namespace brevalt {

class QtDialogs : public Dialogs {
  public:
    // Also keeps Qt's file dialog from reading or writing its history in the user's
    // settings, which would carry folders and view modes from one run to the next. That
    // holds for the whole process: Brevalt has no settings of its own.
    QtDialogs();

    std::optional<QString> AskLoadPath(QWidget* parent) override;
    std::optional<QString> AskSavePath(QWidget* parent) override;
    void ShowOutcome(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& message) override;

    // The dialogs as they will be shown, each starting at the file last chosen in it.
    std::unique_ptr<QFileDialog> MakeLoadDialog(QWidget* parent) const;
    std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent) const;

    // The box that reports a file operation's outcome; it stands in the middle of the screen
    // once shown, not over its parent.
    static std::unique_ptr<QMessageBox> MakeOutcomeBox(QWidget* parent, const QString& text);

  private:
    QString lastLoadPath_;
    QString lastSavePath_;
};

} // namespace brevalt

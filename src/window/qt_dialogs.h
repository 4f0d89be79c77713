#pragma once

// The real file dialogs and message boxes.

#include "window/dialogs.h"

#include <memory>

class QFileDialog;

namespace brevalt {

class QtDialogs : public Dialogs {
  public:
    std::optional<QString> AskLoadPath(QWidget* parent) override;
    std::optional<QString> AskSavePath(QWidget* parent) override;
    void ShowOutcome(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& message) override;

    // The dialogs as they will be shown, each starting at the file last chosen in it.
    std::unique_ptr<QFileDialog> MakeLoadDialog(QWidget* parent) const;
    std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent) const;

  private:
    QString lastLoadPath_;
    QString lastSavePath_;
};

} // namespace brevalt

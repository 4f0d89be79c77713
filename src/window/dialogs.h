#pragma once

// The window's modal questions and messages, behind one seam so that tests can answer them.
// The running program uses QtDialogs (the real QFileDialog and QMessageBox).

#include <QString>

#include <optional>

class QWidget;

namespace brevalt {

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The road file to load or to save to; nothing when the user cancelled.
    virtual std::optional<QString> AskLoadPath(QWidget* parent) = 0;
    virtual std::optional<QString> AskSavePath(QWidget* parent) = 0;

    // "Loaded OK", "Saved OK" and their failures; returns once dismissed.
    virtual void ShowOutcome(QWidget* parent, const QString& text) = 0;

    // An error that escaped an event handler; returns once dismissed.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
};

} // namespace brevalt

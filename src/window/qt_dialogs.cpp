#include "qt_dialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScreen>
#include <QSettings>

namespace brevalt {

namespace {

const QString kTitle = QStringLiteral("Brevalt");

// No settings file can exist below a device node, not even for root, so whatever asks
// for one finds it empty and cannot create it.
const QString kNoSettings = QStringLiteral("/dev/null/brevalt-keeps-no-settings");

// Describes a listed file by its name alone. Qt's own provider reads the start of every
// file it lists to tell its type, and the desktop theme does the same for its icon, on the
// event thread: one file whose read never returns (/proc/kmsg, a file on a stalled network
// or FUSE mount) would hang the whole editor, and take its unsaved road with it.
class DescribedByName : public QFileIconProvider {
  public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        if (info.isDir())
            return QFileIconProvider::icon(Folder);
        const QMimeType type = TypeOf(info);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(),
                                                                  QFileIconProvider::icon(File)));
    }

    QString type(const QFileInfo& info) const override {
        // Folders, drives and links are told apart by what the file system says of them,
        // which never opens them.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = TypeOf(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

  private:
    QMimeType TypeOf(const QFileInfo& info) const {
        return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase types_;
};

// The provider as a base that is built before the dialog and destroyed after it: the
// dialog's file list and its gatherer refer to the provider for as long as they exist.
struct DescribedByNameHolder {
    DescribedByName describedByName_;
};

class RoadFileDialog : private DescribedByNameHolder, public QFileDialog {
  public:
    RoadFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
        // Qt's own dialog on every desktop, so that the settings made here and in
        // MakeRoadFileDialog hold everywhere: a desktop's own dialog would take none of them.
        setOption(QFileDialog::DontUseNativeDialog);
        setIconProvider(&describedByName_);
    }

    void accept() override {
        // Qt's save dialog hands back a name in a folder that is not there, and the save
        // could then only fail. Refuse it here, as the open dialog refuses a missing file.
        if (acceptMode() == AcceptSave) {
            const QStringList files = selectedFiles();
            if (!files.isEmpty()) {
                const QFileInfo chosen(files.first());
                // A folder typed as the name is opened by QFileDialog itself.
                if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
                    QMessageBox::warning(
                        this, windowTitle(),
                        QStringLiteral("%1\nThis folder does not exist.\nChoose an existing "
                                       "folder.")
                            .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                    return;
                }
            }
        }
        QFileDialog::accept();
    }
};

class OutcomeBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        // QMessageBox fixes its size here; only then can it be centred. QDialog has already
        // placed it over the parent, and the native window is not shown yet, so it does
        // not jump.
        QMessageBox::showEvent(event);
        const QWidget* anchor = parentWidget() ? parentWidget()->window() : this;
        const QScreen* screen = anchor->screen();
        if (!screen)
            return;
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
};

std::unique_ptr<QFileDialog> MakeRoadFileDialog(QWidget* parent, const QString& title,
                                                const QString& lastPath) {
    auto dialog = std::make_unique<RoadFileDialog>(parent, title);
    dialog->setNameFilter(QStringLiteral("*.bin"));
    dialog->setDefaultSuffix(QStringLiteral("bin"));
    dialog->setSizeGripEnabled(true);
    // Here, before the dialog is up: once it is shown with the focus in its name field,
    // selectFile() is ignored.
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

QtDialogs::QtDialogs() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, kNoSettings);
        QSettings::setPath(format, QSettings::SystemScope, kNoSettings);
    }
}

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

std::unique_ptr<QMessageBox> QtDialogs::MakeOutcomeBox(QWidget* parent, const QString& text) {
    return std::make_unique<OutcomeBox>(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, parent);
}

void QtDialogs::ShowOutcome(QWidget* parent, const QString& text) {
    MakeOutcomeBox(parent, text)->exec();
}

void QtDialogs::ShowError(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, kTitle, message, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace brevalt

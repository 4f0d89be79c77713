// The real file dialogs and the outcome box that the window asks through its Dialogs: their
// settings, what they list and never read, the names they accept, where each starts, that they
// keep nothing between runs, and where the outcome box stands. The window's Load and Save,
// with the dialogs answered by the test, are load_save_test's.

#include "file_support.h"
#include "test_support.h"

#include "qt_dialogs.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Runs `act` on the next modal window of type T once it is up, from inside its own event
// loop. A modal window still up when `act` has failed, or some modal window still waiting after
// a while, is rejected, so that a failing test ends instead of hanging in exec().
template <typename T> class OnModal {
  public:
    explicit OnModal(std::function<void(T*)> act) : act_(std::move(act)) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    ~OnModal() { timer_.stop(); }

    bool ran = false;

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (T* wanted = qobject_cast<T*>(modal); !ran && wanted && wanted->isVisible()) {
            ran = true;
            act_(wanted);
            if (QTest::currentTestFailed() && wanted->isVisible())
                wanted->reject();
        } else if (deadline_.hasExpired()) {
            timer_.stop();
            if (auto* stuck = qobject_cast<QDialog*>(modal))
                stuck->reject();
        }
    }

    std::function<void(T*)> act_;
    QTimer timer_;
    QDeadlineTimer deadline_{10000};
};

QLineEdit* NameField(QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QPushButton* DialogButton(QDialog* dialog, QDialogButtonBox::ButtonRole role) {
    for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == role)
                return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}

void ClickButton(QDialog* dialog, QDialogButtonBox::ButtonRole role) {
    QPushButton* button = DialogButton(dialog, role);
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    // The name field's completion list, left open by typing, would take the click: a user
    // clicks once more.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types a whole path into the file dialog's name field, as a user may, once the dialog is
// active: keys sent to a field without the focus make QFileDialog select each folder on the
// path as it is typed, which no user meets.
void TypeName(QFileDialog* dialog, const QString& path) {
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit* field = NameField(dialog);
    QVERIFY(field);
    QVERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, path);
}

enum class DialogKind { Load, Save };

// Whether a file dialog gives back the name typed into it, or stays open and says why not.
enum class Verdict { Chosen, Refused };

std::unique_ptr<QFileDialog> Make(const QtDialogs& dialogs, DialogKind kind) {
    return kind == DialogKind::Load ? dialogs.MakeLoadDialog(nullptr)
                                    : dialogs.MakeSaveDialog(nullptr);
}

// A file that tells whether anyone has read it since: its access time is put before its
// change time, which a file system that keeps access times the usual way ("relatime")
// moves to the time of the next read.
struct ReadTrap {
    QString path;
    QDateTime armedAt;

    ReadTrap(const QString& path, const QByteArray& content) : path(path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return;
        file.flush();
        armedAt = QFileInfo(file).lastModified().addDays(-2);
        if (!file.setFileTime(armedAt, QFileDevice::FileAccessTime))
            armedAt = {};
    }

    bool Armed() const { return armedAt.isValid(); }
    bool Read() const { return QFileInfo(path).lastRead() != armedAt; }
};

// A file's type as its name alone tells it, and as its first bytes do.
QString TypeByName(const QString& path) {
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}
QString TypeByContent(const QString& path) {
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).comment();
}

const char* const kDialogChild = "--show-dialog-in";

// How the child is told which dialog to show.
QString ChildArgument(DialogKind kind) {
    return kind == DialogKind::Save ? QStringLiteral("save") : QStringLiteral("load");
}

// Run as a child of the test: shows the dialog of `kind` ("load" or "save") in `folder` the
// way a user gets there, waits until the dialog has listed the folder, closes it and says
// how many entries it listed. A dialog that stops answering never gets that far, and the
// test that started the child ends it.
int ShowDialogInFolder(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool save = qstrcmp(argv[2], "save") == 0;
    const QString folder = QDir::cleanPath(QString::fromLocal8Bit(argv[3]));
    QtDialogs dialogs;
    std::unique_ptr<QFileDialog> dialog =
        save ? dialogs.MakeSaveDialog(nullptr) : dialogs.MakeLoadDialog(nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!model)
        return 2;
    bool listed = false;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) {
        listed = listed || QDir::cleanPath(path) == folder;
    });
    // The save dialog opens where the last save went; the user types the folder into the
    // load dialog's name field and presses Return.
    if (save)
        dialog->selectFile(folder + QStringLiteral("/x.bin"));
    dialog->open();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return 3;
    if (!save) {
        QLineEdit* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field)
            return 4;
        QTest::keyClicks(field, folder + QLatin1Char('/'));
        QTest::keyClick(field, Qt::Key_Return);
    }
    while (!listed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int entries = model->rowCount(model->index(folder));
    dialog->reject();
    // Destroying the dialog waits for its file list's background work to end.
    dialog.reset();
    std::printf("listed %d\n", entries);
    return 0;
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

  public:
    // The folder the user's settings are looked for in, as this run sees it.
    explicit FileDialogsTest(QString configFolder) : configFolder_(std::move(configFolder)) {}

  private slots:
    void dialogSettings_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
        QTest::addColumn<QFileDialog::FileMode>("fileMode");
        QTest::newRow("load") << DialogKind::Load << "Load File" << QFileDialog::AcceptOpen
                              << QFileDialog::ExistingFile;
        QTest::newRow("save") << DialogKind::Save << "Save File" << QFileDialog::AcceptSave
                              << QFileDialog::AnyFile;
    }

    void dialogSettings() {
        QFETCH(DialogKind, kind);
        QFETCH(QString, title);
        QFETCH(QFileDialog::AcceptMode, acceptMode);
        QFETCH(QFileDialog::FileMode, fileMode);

        QtDialogs dialogs;
        const auto dialog = Make(dialogs, kind);
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->acceptMode(), acceptMode);
        QCOMPARE(dialog->fileMode(), fileMode);
        QCOMPARE(dialog->nameFilters(), QStringList{"*.bin"});
        QCOMPARE(dialog->defaultSuffix(), QString("bin"));
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog->isSizeGripEnabled());

        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(dialog->findChildren<QCheckBox*>().isEmpty()); // no read-only option
        QVERIFY(NameField(dialog.get()));
        QCOMPARE(NameField(dialog.get())->text(), QString()); // no file at the first use
        dialog->reject();
    }

    void dialogListsOnlyRoadFiles_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::newRow("load") << DialogKind::Load;
        QTest::newRow("save") << DialogKind::Save;
    }

    void dialogListsOnlyRoadFiles() {
        QFETCH(DialogKind, kind);
        QTemporaryDir dir;
        for (const char* name : {"a.bin", "b.txt", "c.bin.txt", "d", "binary", "e.bin~"})
            QVERIFY(PutFile(dir.filePath(name), QByteArray(kImageSize, 0)));
        QVERIFY(QDir(dir.path()).mkdir("sub"));

        QtDialogs dialogs;
        const auto dialog = Make(dialogs, kind);
        dialog->setDirectory(dir.path());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        const auto listed = [view] {
            QStringList names;
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                names << view->model()->index(r, 0, view->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // Folders stay listed so that the user can go into them.
        QTRY_COMPARE(listed(), (QStringList{"a.bin", "sub"}));
        dialog->reject();
    }

    // The dialogs tell a file's type by its name and never read a listed file: a road file
    // whose first bytes say otherwise is listed by its name, and neither it nor a file the
    // filter hides has been read when the folder is listed.
    void dialogsNeverReadAListedFile_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::newRow("load") << DialogKind::Load;
        QTest::newRow("save") << DialogKind::Save;
    }

    void dialogsNeverReadAListedFile() {
        QFETCH(DialogKind, kind);
        QTemporaryDir dir;
        const QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n";
        const ReadTrap road(dir.filePath("road.bin"), pdf);
        const ReadTrap hidden(dir.filePath("notes"), pdf);
        const ReadTrap probe(dir.filePath("probe"), pdf);
        QVERIFY(road.Armed() && hidden.Armed() && probe.Armed());
        QVERIFY(!probe.Read());
        // What reading the road file would have said of it (the probe holds the same bytes),
        // and a check that this file system shows a read at all.
        QVERIFY(TypeByName(road.path) != TypeByContent(probe.path));
        if (!probe.Read())
            QSKIP("This file system does not record when a file is read (noatime).");

        QtDialogs dialogs;
        const auto dialog = Make(dialogs, kind);
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        bool listed = false;
        connect(model, &QFileSystemModel::directoryLoaded, this,
                [&](const QString& path) { listed = listed || QDir(path) == QDir(dir.path()); });
        dialog->setDirectory(dir.path());
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY(listed);

        const QModelIndex listedRoad = model->index(road.path);
        QVERIFY(listedRoad.isValid());
        QCOMPARE(listedRoad.siblingAtColumn(2).data().toString(), TypeByName(road.path));
        QVERIFY2(!road.Read(), "the listed road file was read");
        QVERIFY2(!hidden.Read(), "a file hidden by the filter was read");
        dialog->reject();
    }

    // A file whose read never returns, as /proc/kmsg is for root while no kernel message
    // waits, must not stop the dialog: it lists the folder and closes. The dialog runs in a
    // child process, so that a dialog that hangs fails the test instead of hanging it.
    void dialogKeepsAnsweringBesideAFileThatBlocks_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::newRow("load: the folder typed into the name field") << DialogKind::Load;
        QTest::newRow("save: the dialog opens at the last save") << DialogKind::Save;
    }

    void dialogKeepsAnsweringBesideAFileThatBlocks() {
        QFETCH(DialogKind, kind);
        // Only asked, never opened: reading /proc/kmsg would take the kernel's messages
        // from whoever collects them.
        if (::access("/proc/kmsg", R_OK) != 0)
            QSKIP("Needs /proc/kmsg readable, as it is for root: a file whose read blocks.");

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(kDialogChild), ChildArgument(kind), QStringLiteral("/proc")});
        QVERIFY(child.waitForStarted());
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            QFAIL(qPrintable("the dialog stopped answering in /proc: " +
                             QString::fromLocal8Bit(child.readAll())));
        }
        const QString output = QString::fromLocal8Bit(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty() && lines.last().startsWith("listed "), qPrintable(output));
        QVERIFY2(lines.last().mid(7).toInt() > 0, qPrintable(output)); // the processes' folders
    }

    // The dialog stays open on a name it cannot give back, and says why; otherwise it
    // returns the name with .bin added when it has no extension.
    void dialogAcceptsOnlyUsableNames_data() {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("chosen");
        const Verdict Chosen = Verdict::Chosen, Refused = Verdict::Refused;
        const QString none;
        QTest::newRow("load: road file") << DialogKind::Load << "road.bin" << Chosen << "road.bin";
        QTest::newRow("load: missing file") << DialogKind::Load << "gone.bin" << Refused << none;
        QTest::newRow("load: missing folder")
            << DialogKind::Load << "nowhere/road.bin" << Refused << none;
        QTest::newRow("save: new file") << DialogKind::Save << "new.bin" << Chosen << "new.bin";
        QTest::newRow("save: no extension") << DialogKind::Save << "new" << Chosen << "new.bin";
        QTest::newRow("save: missing folder")
            << DialogKind::Save << "nowhere/new.bin" << Refused << none;
        QTest::newRow("save: missing folders")
            << DialogKind::Save << "nowhere/deeper/new.bin" << Refused << none;
        QTest::newRow("save: file as folder")
            << DialogKind::Save << "road.bin/new.bin" << Refused << none;
    }

    void dialogAcceptsOnlyUsableNames() {
        QFETCH(DialogKind, kind);
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        QVERIFY(PutFile(dir.filePath("road.bin"), QByteArray(kImageSize, 0)));

        QtDialogs dialogs;
        const auto dialog = Make(dialogs, kind);
        dialog->selectFile(dir.filePath(typed));
        dialog->open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QString warning;
        OnModal<QMessageBox> told([&](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
        static_cast<QDialog&>(*dialog).accept();

        switch (verdict) {
        case Verdict::Refused:
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            QVERIFY(dialog->isVisible());
            QVERIFY(told.ran);
            QVERIFY2(!warning.isEmpty(), "the user is told why");
            QVERIFY(!QFileInfo::exists(dir.filePath("nowhere"))); // nothing is created
            break;
        case Verdict::Chosen:
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
            QVERIFY(!told.ran);
            QCOMPARE(dialog->selectedFiles(), QStringList{dir.filePath(chosen)});
            break;
        default:
            QFAIL("a verdict this test does not know");
        }
    }

    // The user types, clicks and cancels; each dialog starts at the file last chosen in it.
    void eachDialogStartsAtItsOwnLastFile() {
        QTemporaryDir dir;
        QVERIFY(PutFile(dir.filePath("road.bin"), QByteArray(kImageSize, 0)));
        QtDialogs dialogs;
        QWidget parent;

        OnModal<QFileDialog> firstSave([&](QFileDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Save File"));
            QCOMPARE(NameField(d)->text(), QString());
            TypeName(d, dir.filePath("first"));
            ClickButton(d, QDialogButtonBox::AcceptRole);
        });
        QCOMPARE(dialogs.AskSavePath(&parent), std::optional<QString>(dir.filePath("first.bin")));
        QVERIFY(firstSave.ran);

        OnModal<QFileDialog> firstLoad([&](QFileDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Load File"));
            QCOMPARE(NameField(d)->text(), QString()); // not the save dialog's file
            QTest::keyClick(NameField(d), Qt::Key_Escape);
        });
        QCOMPARE(dialogs.AskLoadPath(&parent), std::nullopt);
        QVERIFY(firstLoad.ran);

        OnModal<QFileDialog> secondSave([&](QFileDialog* d) {
            QCOMPARE(NameField(d)->text(), QString("first.bin"));
            QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            TypeName(d, dir.filePath("second"));
            ClickButton(d, QDialogButtonBox::RejectRole);
        });
        QCOMPARE(dialogs.AskSavePath(&parent), std::nullopt);
        QVERIFY(secondSave.ran);

        OnModal<QFileDialog> secondLoad([&](QFileDialog* d) {
            QCOMPARE(NameField(d)->text(), QString()); // a cancel chooses nothing
            TypeName(d, dir.filePath("road.bin"));
            ClickButton(d, QDialogButtonBox::AcceptRole);
        });
        QCOMPARE(dialogs.AskLoadPath(&parent), std::optional<QString>(dir.filePath("road.bin")));
        QVERIFY(secondLoad.ran);

        OnModal<QFileDialog> thirdSave([&](QFileDialog* d) {
            QCOMPARE(NameField(d)->text(), QString("first.bin"));
            ClickButton(d, QDialogButtonBox::RejectRole);
        });
        QCOMPARE(dialogs.AskSavePath(&parent), std::nullopt);
        QVERIFY(thirdSave.ran);

        OnModal<QFileDialog> thirdLoad([&](QFileDialog* d) {
            QCOMPARE(NameField(d)->text(), QString("road.bin"));
            ClickButton(d, QDialogButtonBox::RejectRole);
        });
        QCOMPARE(dialogs.AskLoadPath(&parent), std::nullopt);
        QVERIFY(thirdLoad.ran);
    }

    void saveDialogAsksBeforeReplacing() {
        QTemporaryDir dir;
        const QString path = dir.filePath("road.bin");
        QVERIFY(PutFile(path, QByteArray(2048, 'x')));
        QtDialogs dialogs;
        QWidget parent;

        int asked = 0;
        OnModal<QFileDialog> save([&](QFileDialog* d) {
            TypeName(d, path);
            {
                OnModal<QMessageBox> no([&](QMessageBox* box) {
                    ++asked;
                    QVERIFY(box->text().contains("road.bin"));
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                });
                ClickButton(d, QDialogButtonBox::AcceptRole);
            }
            QVERIFY2(d->isVisible(), "declining keeps the dialog open");
            OnModal<QMessageBox> yes([&](QMessageBox* box) {
                ++asked;
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
            ClickButton(d, QDialogButtonBox::AcceptRole);
        });
        QCOMPARE(dialogs.AskSavePath(&parent), std::optional<QString>(path));
        QVERIFY(save.ran);
        QCOMPARE(asked, 2);
        QCOMPARE(FileBytes(path), QByteArray(2048, 'x')); // asking writes nothing
    }

    void saveDialogStaysOpenOnMissingFolder() {
        QTemporaryDir dir;
        QtDialogs dialogs;
        QWidget parent;

        QString warning;
        bool stayedOpen = false;
        OnModal<QFileDialog> save([&](QFileDialog* d) {
            TypeName(d, dir.filePath("nowhere/road"));
            {
                OnModal<QMessageBox> told([&](QMessageBox* box) {
                    warning = box->text();
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                });
                ClickButton(d, QDialogButtonBox::AcceptRole);
                QVERIFY(told.ran);
            }
            stayedOpen = d->isVisible();
            ClickButton(d, QDialogButtonBox::RejectRole);
        });
        QCOMPARE(dialogs.AskSavePath(&parent), std::nullopt);
        QVERIFY(save.ran);
        QVERIFY(stayedOpen);
        QVERIFY2(warning.contains(dir.filePath("nowhere")), qPrintable(warning));
        QVERIFY(!QFileInfo::exists(dir.filePath("nowhere")));
    }

    // Qt's own file dialog reads its folders and view mode from the user's settings and
    // writes them back when it closes; Brevalt keeps nothing from one run to the next.
    void dialogsKeepNothingBetweenRuns() {
        QTemporaryDir earlier;
        const QString settingsPath = configFolder_ + "/QtProject.conf";
        const QByteArray leftBehind = "[FileDialog]\nviewMode=List\nhistory=file://" +
                                      QFile::encodeName(earlier.path()) + "\nlastVisited=file://" +
                                      QFile::encodeName(earlier.path()) + "\n";
        QVERIFY(PutFile(settingsPath, leftBehind));

        {
            QtDialogs dialogs;
            for (const DialogKind kind : {DialogKind::Load, DialogKind::Save}) {
                const auto dialog = Make(dialogs, kind);
                QCOMPARE(dialog->viewMode(), QFileDialog::Detail);
                QVERIFY(!dialog->history().contains(earlier.path()));
                dialog->open();
                QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
                dialog->setViewMode(QFileDialog::List);
                dialog->reject();
            }
        }

        QCOMPARE(FileBytes(settingsPath), leftBehind);
        QCOMPARE(QDir(configFolder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"QtProject.conf"});
    }

    void outcomeBoxSettings() {
        QWidget parent;
        const auto box = QtDialogs::MakeOutcomeBox(&parent, "Save failed.");
        QCOMPARE(box->text(), QString("Save failed."));
        QCOMPARE(box->windowTitle(), QString("Brevalt"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QVERIFY(box->iconPixmap().isNull());
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->buttons().size(), 1);
    }

    // The box stands in the middle of the screen wherever the window is, and the handler
    // goes on only once the user has dismissed it.
    void outcomeBoxIsCentredAndWaits() {
        ShownWindow w;
        w.editorWindow->move(0, 0);
        QApplication::processEvents();
        QtDialogs dialogs;

        bool returned = false;
        OnModal<QMessageBox> outcome([&](QMessageBox* box) {
            QVERIFY(!returned);
            QVERIFY(box->isModal());
            QCOMPARE(box->text(), QString("Loaded OK"));
            const QPoint screenCentre = box->screen()->availableGeometry().center();
            const QPoint boxCentre = box->frameGeometry().center();
            QVERIFY2((boxCentre - screenCentre).manhattanLength() <= 1,
                     qPrintable(QString("box centre %1,%2, screen centre %3,%4")
                                    .arg(boxCentre.x())
                                    .arg(boxCentre.y())
                                    .arg(screenCentre.x())
                                    .arg(screenCentre.y())));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        dialogs.ShowOutcome(w.editorWindow.get(), "Loaded OK");
        returned = true;
        QVERIFY(outcome.ran);
    }

  private:
    QString configFolder_;
};

// Qt's file dialog keeps its history in the user's settings. The test gives this run its own
// settings folder before anything can look there, so that it neither reads nor changes the
// real one and can check what the dialogs leave in it.
int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (argc == 4 && qstrcmp(argv[1], kDialogChild) == 0)
        return ShowDialogInFolder(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    FileDialogsTest test(config.path());
    return QTest::qExec(&test, argc, argv);
}

#include "file_dialogs_test.moc"

/*
 * These tests open real file, folder and image pickers over a live QQuickWindow and drive them
 * through properties and invoked slots. A picker returns a coroutine; run() awaits it and stores
 * the outcome in a Running object, which the test polls while the event loop turns. The dialog
 * object from currentDialog() takes folder, accept and reject, while the helpers at the end search
 * the window's children for what Qt drew there. Each test ends its dialogs before its locals go
 * out of scope, because the coroutine writes into them by reference.
 */
#include "generated/l10n.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "os/quick_file_picker.h"
#include "os/quick_image_picker.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::platform;

namespace {

// Starts `task` and keeps its result for the test to read.
template <class T>
struct Running {
    // Empty until the task returns a value, and still empty if it threw. With T itself an
    // optional, as for saving and choosing a folder, the outer level says the task returned and
    // the inner one whether anything was chosen.
    std::optional<T> result;
    // Set only when the task threw; tests rethrow it to check its type.
    std::exception_ptr error;
    bool done = false;
};

// Takes the task by value so that it lives in this coroutine's frame for as long as the wait
// lasts. `into` is only a reference, so the Running object must outlive the coroutine. QCoro tasks
// start at once: by the time this returns, the picker has already run up to its first suspension,
// and a failure before that point is already stored.
template <class T>
QCoro::Task<void> run(QCoro::Task<T> task, Running<T> &into)
{
    try {
        into.result = co_await std::move(task);
    } catch (...) {
        into.error = std::current_exception();
    }
    // Set last on both paths, so a test that sees `done` can read `result` or `error` straight
    // away.
    into.done = true;
}

} // namespace

class TestQuickFileDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and every data row. The new window holds no
    // dialogs from an earlier test, which the counts from drawnDialogs() and the search in
    // drawnFileDialog() rely on.
    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(900, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Pickers are locals of the test functions, so they are gone before their window is.
    void cleanup() { m_window.reset(); }

    void pickedFileIsReturned()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.PDF"));
        // Creates an empty file, closed again as the temporary goes. The extension is in capitals
        // on purpose, to go with the filter checked below, which lists both spellings.
        QFile(path).open(QIODevice::WriteOnly);

        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        QVERIFY(picker.isAvailable());
        Running<QList<QUrl>> pick;
        auto task = run(picker.openFiles({{QStringLiteral("pdf")}, false, QStringLiteral("Choose a report")}), pick);

        // No wait is needed here: the picker opened its dialog during the call above.
        QObject *dialog = picker.dialog().currentDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Choose a report"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{QStringLiteral("PDF (*.pdf *.PDF)")});
        QCOMPARE(dialog->property("parentWindow").value<QWindow *>(), m_window.get());

        // As a person would: go to the folder, select the file, accept.
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(dir.path()));
        // Qt's own dialog drawn in the window, in that folder: the file a
        // person clicked.
        QTRY_VERIFY(drawnFileDialog()
                    && drawnFileDialog()->property("currentFolder").toUrl() == QUrl::fromLocalFile(dir.path()));
        QObject *shown = drawnFileDialog();
        QVERIFY(shown);
        QVERIFY(shown->setProperty("selectedFile", QUrl::fromLocalFile(path)));
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY(pick.done);
        QVERIFY(!pick.error);
        QCOMPARE(*pick.result, QList<QUrl>{QUrl::fromLocalFile(path)});
        // Waits rather than checking once, as the dialog may be let go a little after the result
        // arrives.
        QTRY_VERIFY(!picker.dialog().currentDialog());

        // The next dialog starts where this one was accepted.
        Running<QList<QUrl>> next;
        auto again = run(picker.openFiles({}), next);
        QCOMPARE(picker.dialog().currentDialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(dir.path()));
        QMetaObject::invokeMethod(picker.dialog().currentDialog(), "reject");
        // Lets the coroutine finish before `next`, which it writes to, goes out of scope.
        QTRY_VERIFY(next.done);
    }

    // A name typed into the save dialog Qt draws is where the file goes:
    // its accept button takes it as it is typed, and a name entered with
    // Return comes back as a local file too.
    void typedNameIsWhereItSaves_data()
    {
        QTest::addColumn<bool>("entered");
        QTest::newRow("typed") << false;
        QTest::newRow("entered with Return") << true;
    }
    void typedNameIsWhereItSaves()
    {
        QFETCH(bool, entered);
        QTemporaryDir dir;
        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        Running<std::optional<QUrl>> save;
        auto task = run(picker.saveFile({QStringLiteral("Save pdf file"), QStringLiteral("plan_1.pdf"), {QStringLiteral("pdf")}}), save);
        QObject *dialog = picker.dialog().currentDialog();
        QVERIFY(dialog);
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(dir.path()));
        // The name field is used only once the dialog has finished opening.
        QTRY_VERIFY(drawnFileDialog() && drawnFileDialog()->property("opened").toBool());
        // Found by the object name it has in Qt's own dialog; a Qt that names it differently fails
        // at the check below.
        auto *field = drawnFileDialog()->findChild<QQuickItem *>(QStringLiteral("fileNameTextField"));
        QVERIFY(field);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        // Selects the suggested name, so that typing replaces plan_1.pdf instead of adding to it.
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::ControlModifier);
        for (const char key : QByteArrayLiteral("minutes.pdf"))
            QTest::keyClick(m_window.get(), key);
        if (entered)
            QTest::keyClick(m_window.get(), Qt::Key_Return);
        // Compares the path alone, so this wait does not depend on the URL's scheme. The saved
        // result is compared as a whole URL further down, and that is where a missing file scheme
        // would show.
        QTRY_COMPARE(drawnFileDialog()->property("selectedFile").toUrl().path(), dir.filePath(QStringLiteral("minutes.pdf")));
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY(save.done);
        QVERIFY(!save.error);
        QCOMPARE(*save.result, std::optional<QUrl>(QUrl::fromLocalFile(dir.filePath(QStringLiteral("minutes.pdf")))));
    }

    void cancelledDialogGivesNothing()
    {
        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        Running<QList<QUrl>> pick;
        auto task = run(picker.openFiles({{}, true, {}}), pick);
        QObject *dialog = picker.dialog().currentDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->property("nameFilters").toStringList().isEmpty()); // every file
        // A new picker has no accepted folder to return to, so it starts in the home folder.
        QCOMPARE(dialog->property("currentFolder").toUrl(),
                 QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)));
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(pick.done);
        QVERIFY(pick.result->isEmpty());
        QCOMPARE(drawnDialogs(), 1);

        // The next dialog can open.
        Running<std::optional<QUrl>> folder;
        auto second = run(picker.openFolder(QString()), folder);
        QVERIFY(picker.dialog().currentDialog());
        QMetaObject::invokeMethod(picker.dialog().currentDialog(), "reject");
        QTRY_VERIFY(folder.done);
        // The outer optional holds a value because the task returned; the inner one is empty
        // because no folder was chosen.
        QVERIFY(!*folder.result);

        // Dialogs are kept for the next use, not drawn anew each time.
        for (int i = 0; i < 3; ++i) {
            Running<QList<QUrl>> more;
            auto task = run(picker.openFiles({{QStringLiteral("pdf")}, false, {}}), more);
            QMetaObject::invokeMethod(picker.dialog().currentDialog(), "reject");
            QTRY_VERIFY(more.done);
        }
        // One file dialog and one folder dialog: the three further file dialogs reused the first,
        // though their filters differ from its own.
        QCOMPARE(drawnDialogs(), 2);
    }

    void oneDialogAtATime()
    {
        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        Running<QList<QUrl>> first;
        auto task = run(picker.openFiles({}), first);
        Running<QList<QUrl>> second;
        auto other = run(picker.openFiles({}), second);
        // Checked without turning the event loop: the second request is refused within the call
        // itself, while the first goes on waiting.
        QVERIFY(second.done);
        QVERIFY(second.error);
        QVERIFY_THROWS_EXCEPTION(FileDialogError, std::rethrow_exception(second.error));
        QVERIFY(!first.done);
        // The first dialog still answers after the refusal, and its coroutine ends before `first`
        // goes away.
        QMetaObject::invokeMethod(picker.dialog().currentDialog(), "reject");
        QTRY_VERIFY(first.done);
    }

    void chosenFolderIsReturned()
    {
        QTemporaryDir dir;
        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        Running<std::optional<QUrl>> pick;
        auto task = run(picker.openFolder(QString()), pick);
        QObject *dialog = picker.dialog().currentDialog();
        QVERIFY(dialog);
        dialog->setProperty("selectedFolder", QUrl::fromLocalFile(dir.path()));
        QMetaObject::invokeMethod(dialog, "accept");
        QTRY_VERIFY(pick.done);
        QCOMPARE(*pick.result, std::optional<QUrl>(QUrl::fromLocalFile(dir.path())));
    }

    void noWindowIsAnError()
    {
        QuickFilePicker picker;
        // The provider is there but has no window to give, which must end in an error at once and
        // not in an endless wait.
        picker.dialog().setWindowProvider([] { return nullptr; });
        Running<QList<QUrl>> pick;
        auto task = run(picker.openFiles({}), pick);
        QVERIFY(pick.done);
        QVERIFY_THROWS_EXCEPTION(FileDialogError, std::rethrow_exception(pick.error));
    }

    void pickerGoingAwayEndsTheWait()
    {
        auto picker = std::make_unique<QuickFilePicker>();
        picker->dialog().setWindowProvider([this] { return m_window.get(); });
        Running<QList<QUrl>> pick;
        auto task = run(picker->openFiles({}), pick);
        QVERIFY(picker->dialog().currentDialog());
        // Destroys the picker while its coroutine is suspended. The wait must still end, with an
        // empty list as if the dialog had been cancelled, or the caller would never resume.
        picker.reset();
        QTRY_VERIFY(pick.done);
        QVERIFY(pick.result->isEmpty());
    }

    void imagePickerOffersPictures()
    {
        QuickImagePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        QVERIFY(picker.isAvailable());
        Running<QList<QUrl>> pick;
        auto task = run(picker.pickImages({}), pick);
        QObject *dialog = picker.dialog().currentDialog();
        QVERIFY(dialog);
        // value(0) gives an empty string if there is no filter at all, so the checks below fail
        // instead of reading past the list.
        const QString filter = dialog->property("nameFilters").toStringList().value(0);
        QVERIFY(filter.contains(QLatin1String("*.heic")));
        QVERIFY(filter.contains(QLatin1String("*.JPG")));
        QCOMPARE(dialog->property("fileMode").toInt(), 1); // several files
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(pick.done);
        QVERIFY(pick.result->isEmpty());
    }

    // The drawn dialog's buttons say what they do: a save dialog saves, an
    // open dialog opens, in the interface language.
    void buttonsSayWhatTheyDo_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("locale");
        QTest::newRow("open") << false << "en_US";
        QTest::newRow("save") << true << "en_US";
        QTest::newRow("save, Korean") << true << "ko_KR";
    }
    void buttonsSayWhatTheyDo()
    {
        QFETCH(bool, save);
        QFETCH(QString, locale);
        // Loaded before the picker exists, so its dialog is drawn with this language's texts.
        S::load(locale);
        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        Running<QList<QUrl>> pick;
        Running<std::optional<QUrl>> saving;
        // Holds whichever task the branch below starts and keeps it past the end of that branch.
        // run() returns the same type for both, whatever the picker's result is.
        std::optional<QCoro::Task<void>> task;
        if (save)
            task.emplace(run(picker.saveFile({QStringLiteral("Export"), QStringLiteral("notes.md"), {QStringLiteral("md")}}), saving));
        else
            task.emplace(run(picker.openFiles({{QStringLiteral("pdf")}, false, {}}), pick));
        QTRY_VERIFY(drawnFileDialog() && drawnFileDialog()->property("opened").toBool());
        const QStringList buttons = drawnButtonTexts();
        const S &s = S::current();
        QVERIFY2(buttons.contains(save ? s.btn_save() : s.btn_open()), qPrintable(buttons.join(u',')));
        // The other action's label must be absent too: a save dialog that also showed "open" would
        // pass the check above.
        QVERIFY2(!buttons.contains(save ? s.btn_open() : s.btn_save()), qPrintable(buttons.join(u',')));
        QVERIFY2(buttons.contains(s.btn_cancel()), qPrintable(buttons.join(u',')));
        // The first two letters keep the pictures apart: ko_KR is stored as file_dialog_save_ko,
        // en_US as file_dialog_save_en.
        if (save)
            QVERIFY(!testing::grabScreenshot(*m_window, QStringLiteral("file_dialog_save_") + locale.left(2)).isEmpty());
        QMetaObject::invokeMethod(picker.dialog().currentDialog(), "reject");
        QTRY_VERIFY(save ? saving.done : pick.done);
        // The loaded language is shared through S::current(), so it is put back for the tests that
        // follow.
        S::load(QStringLiteral("en_US"));
    }

    void screenshotOfTheDialog()
    {
        QuickFilePicker picker;
        picker.dialog().setWindowProvider([this] { return m_window.get(); });
        Running<QList<QUrl>> pick;
        auto task = run(picker.openFiles({{QStringLiteral("pdf"), QStringLiteral("md")}, true, {}}), pick);
        QTRY_VERIFY(drawnFileDialog() && drawnFileDialog()->property("opened").toBool()); // its opening transition
        QVERIFY(!testing::grabScreenshot(*m_window, QStringLiteral("file_dialog")).isEmpty());
        QMetaObject::invokeMethod(picker.dialog().currentDialog(), "reject");
        QTRY_VERIFY(pick.done);
    }

private:
    // The texts of the buttons the drawn dialog shows.
    QStringList drawnButtonTexts() const
    {
        QStringList texts;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            // Matched by class name, which needs none of Qt's private headers. isVisible() is
            // false as well when a parent item is hidden, so buttons of a closed dialog are left
            // out.
            if (item->inherits("QQuickAbstractButton") && item->isVisible())
                texts << item->property("text").toString();
        }
        return texts;
    }
    // The file dialog Qt draws in the window (the last one made).
    QObject *drawnFileDialog() const
    {
        // Stays null until Qt has drawn a dialog, so callers test the pointer before reading from
        // it.
        QObject *shown = nullptr;
        for (QObject *child : m_window->findChildren<QObject *>()) {
            if (child->inherits("QQuickFileDialogImpl"))
                shown = child;
        }
        return shown;
    }
    // Counts the file and folder dialogs that exist in the window, shown or hidden, so a dialog
    // kept for reuse counts once and one drawn anew would raise the number.
    int drawnDialogs() const
    {
        int count = 0;
        for (QObject *child : m_window->findChildren<QObject *>())
            count += child->inherits("QQuickFileDialogImpl") || child->inherits("QQuickFolderDialogImpl") ? 1 : 0;
        return count;
    }

    // Replaced for every test. The window providers capture `this` and read the pointer when they
    // are called, so they hand out the current window.
    std::unique_ptr<QQuickWindow> m_window;
};

KESTRUM_REGISTER_TEST(TestQuickFileDialogs)
#include "tst_quick_file_dialogs.moc"

// The phone's back keys through the real shell: Escape, the system back key
// and Alt+Left each go back one step on every pushed page, sheet and the
// file chooser, wherever the keyboard is (a tap leaves it where the
// tapped control was); a page with a step of its own inside (a drive
// folder, the chooser's folder) takes that step first.

#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/quick_file_picker.h"
#include "widgets/handheld/handheld_touch.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace back_keys {

// The person's home for the test's length: a folder of the test's own.
class HomeFolder {
public:
    // The old HOME is read in the initialiser list, before the body replaces it, so the destructor
    // has the right value to put back. Both files are closed when their QFile objects leave scope
    // at the end of this constructor.
    HomeFolder()
        : m_old(qgetenv("HOME"))
    {
        // QFile creates a file but not its parent folder, so the folder has to exist before the
        // file inside it is opened.
        QDir(m_home.path()).mkdir(QStringLiteral("Reports"));
        QFile file(m_home.filePath(QStringLiteral("Reports/Quarter one.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write("sales rose in march");
        // This file lies beside Reports, not in it, so a row with its name tells the chooser case
        // that the home folder is the one listed.
        QFile notes(m_home.filePath(QStringLiteral("Trip notes.txt")));
        if (notes.open(QIODevice::WriteOnly))
            notes.write("train at nine");
        qputenv("HOME", m_home.path().toLocal8Bit());
    }
    // The body runs before the members are destroyed, so HOME stops naming the temporary folder
    // before QTemporaryDir deletes it.
    ~HomeFolder() { qputenv("HOME", m_old); }

private:
    QTemporaryDir m_home;
    QByteArray m_old;
};

// The order of the bases matters: HomeFolder is built first, so HOME already names the test's
// folder when the app is constructed, and it is destroyed last, so the app is gone before HOME
// changes back and the folder is removed.
class Phone : private HomeFolder, public SignedInApp {
public:
    Phone()
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = QStringLiteral("en_US"),
                       .platform = [](platform::PlatformServices &services) {
                           services.add(std::make_unique<platform::QuickFilePicker>());
                       }})
    {
    }

    // Looked up afresh on each call, so a page replaced in between leaves no stale pointer here;
    // null means that nothing visible has this name.
    QQuickItem *shown(const QString &name) { return firstVisible(window().contentItem(), name); }
    bool showsNow(const QString &name) { return shown(name) != nullptr; }
    bool waitShown(const QString &name)
    {
        return QTest::qWaitFor([&] { return showsNow(name); }, 10000);
    }
    // All the chooser's rows share one object name, so the "name" property tells them apart. Null
    // means not listed yet, which lets callers poll this while a folder loads.
    QQuickItem *chooserRow(const QString &name)
    {
        for (QQuickItem *row : itemsNamed(window().contentItem(), QStringLiteral("fileChooserRow"))) {
            if (row->isVisible() && row->property("name").toString() == name)
                return row;
        }
        return nullptr;
    }
    // A finger's tap at the item's centre, once the window stands still.
    bool tap(QQuickItem *item)
    {
        // The stillness comes before the centre is computed: an item still sliding in would have
        // moved away from the point by the time the finger lands. A null item gives false, so the
        // lookups can be passed in unchecked.
        if (!item || !waitUntilStill(window()))
            return false;
        tapByTouch(window(), centreOf(item));
        return true;
    }
    bool tap(const QString &name) { return waitShown(name) && tap(shown(name)); }
    bool home()
    {
        return waitFor(QStringLiteral("homeScreen")) && QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000);
    }
    // The index counts from zero; the cases below use 1 for the drive, 2 for the settings and 3
    // for the agents. The size check comes before tabs.at(index), so a bar without its five tabs
    // gives false instead of an index out of range.
    bool tab(int index)
    {
        const auto tabs = itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        return home() && tabs.size() == 5 && tap(tabs.at(index));
    }
    // The && chain stops at the first step that fails, so a false result means the later taps were
    // not made.
    bool openCanvasList()
    {
        return home() && tap(QStringLiteral("chatMenuButton")) && tap(QStringLiteral("drawerCanvasShortcut"))
            && waitShown(QStringLiteral("canvasItem")) && waitUntilStill(window());
    }
    // The drive's browser page stays beneath the sheet, which is what the sheet and chooser cases
    // look for once they have stepped back.
    bool openUploadSheet()
    {
        return tab(1) && waitShown(QStringLiteral("knowledgeItemRow")) && tap(QStringLiteral("knowledgeUploadButton"))
            && waitShown(QStringLiteral("knowledgeUploadEntry_file"));
    }
};

} // namespace back_keys



class TestBackKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Crosses every place with every key: 11 places by 3 keys make 33 rows, named like "chooser,
    // Alt+Left". The place text also picks the branch in oneStepBack, so a new place needs a
    // branch there too.
    void oneStepBack_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const QStringList places{QStringLiteral("settings page"), QStringLiteral("drive folder"),
                                 QStringLiteral("drive folder, keyboard on a row"), QStringLiteral("drive folder, keyboard on the tabs"),
                                 QStringLiteral("drive trash"), QStringLiteral("canvas list"),
                                 QStringLiteral("canvas editor"), QStringLiteral("agent detail"),
                                 QStringLiteral("sheet"), QStringLiteral("chooser"),
                                 QStringLiteral("drive suggestions")};
        const QList<std::tuple<const char *, int, int>> keys{{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                                            {"Back", Qt::Key_Back, Qt::NoModifier},
                                                            {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};
        for (const QString &place : places) {
            for (const auto &[name, key, modifiers] : keys)
                QTest::addRow("%s, %s", qPrintable(place), name) << place << key << modifiers;
        }
    }
    // Each row builds its own Phone, so no page, focus or folder carries over from the key tried
    // before.
    void oneStepBack()
    {
        QFETCH(QString, place);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        back_keys::Phone phone;
        // The key waits for the window to be still, so it reaches a page that has finished
        // opening. QVERIFY returns from this lambda only: a failure is recorded, but the calling
        // case runs on to its next check.
        const auto back = [&] {
            QVERIFY(waitUntilStill(phone.window()));
            QTest::keyClick(&phone.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        // Polled, since a page may stay visible for a while after the key, during its closing
        // animation.
        const auto gone = [&](const QString &name) {
            return QTest::qWaitFor([&] { return !phone.showsNow(name); }, 10000);
        };

        if (place == u"settings page") {
            QVERIFY(phone.tab(2));
            QVERIFY(phone.tap(QStringLiteral("settingMenuItem_members")));
            QVERIFY(phone.waitShown(QStringLiteral("membersTabContent")));
            back();
            QVERIFY(gone(QStringLiteral("membersTabContent")));
            QVERIFY(phone.waitShown(QStringLiteral("settingMenuItem_general")));
        } else if (place.startsWith(u"drive folder")) {
            // The prefix brings three places here; they differ only in where the keyboard is when
            // the back key comes.
            QVERIFY(phone.tab(1));
            QQuickItem *folder = nullptr;
            // Scrolled down to the first folder, as a person looks for it.
            QVERIFY(QTest::qWaitFor([&] {
                // Each poll looks at the rows visible now. If none is a folder it scrolls on and
                // returns false, and the event loop runs before the next poll, so the list can lay
                // out new rows.
                QQuickItem *list = nullptr;
                for (QQuickItem *row : itemsNamed(phone.window().contentItem(), QStringLiteral("knowledgeItemRow"))) {
                    if (!row->isVisible())
                        continue;
                    if (row->property("isFolder").toBool()) {
                        folder = row;
                        return true;
                    }
                    // Climbs to the nearest flickable ancestor. The check by class name also
                    // matches list views, which derive from it, without needing Qt's private
                    // headers.
                    for (QQuickItem *up = row->parentItem(); up && !list; up = up->parentItem())
                        list = up->inherits("QQuickFlickable") ? up : nullptr;
                }
                // Half a view at a time keeps the rows overlapping between polls: a list 600 high
                // moves by 300, so a row cut off at the bottom edge is seen whole next time.
                if (list)
                    list->setProperty("contentY", list->property("contentY").toReal() + list->height() / 2);
                return false;
            }, 10000));
            // The row found may be only partly in view, and the tap goes to its centre, so it is
            // scrolled in first.
            testing::scrollIntoView(
                [&] {
                    QQuickItem *up = folder->parentItem();
                    while (up && !up->inherits("QQuickFlickable"))
                        up = up->parentItem();
                    return up;
                }(),
                folder);
            QVERIFY(phone.tap(folder));
            QVERIFY(phone.waitShown(QStringLiteral("knowledgeFolderBar")));
            // Tab brings the keyboard to a row of the folder, or to the bar
            // of tabs at the bottom: the arrows there move it, but not with
            // Alt held.
            const QString holder = place.endsWith(u"row") ? QStringLiteral("knowledgeItemRow")
                                 : place.endsWith(u"tabs") ? QStringLiteral("bottomTab") : QString();
            // The focus may sit on a control inside the row or tab, so the parents are searched as
            // well as the focused item.
            const auto holds = [&] {
                for (QQuickItem *item = phone.window().activeFocusItem(); item; item = item->parentItem()) {
                    if (item->objectName() == holder)
                        return true;
                }
                return false;
            };
            // The plain "drive folder" place has an empty holder and gets no Tab at all. For the
            // others the focus is checked before each press, so the loop stops on the first match,
            // and 40 presses bound it if there is none.
            for (int i = 0; i < 40 && !holder.isEmpty() && !holds(); ++i) {
                QVERIFY(waitUntilStill(phone.window()));
                QTest::keyClick(&phone.window(), Qt::Key_Tab);
            }
            QVERIFY2(holder.isEmpty() || holds(), qPrintable(holder));
            back();
            // The folder's bar goes while the browser page stays: the key left the folder, not the
            // page that holds it.
            QVERIFY(gone(QStringLiteral("knowledgeFolderBar")));
            QVERIFY(phone.showsNow(QStringLiteral("knowledgeBrowserPage")));
        } else if (place == u"drive trash") {
            QVERIFY(phone.tab(1));
            QVERIFY(phone.tap(QStringLiteral("knowledgeMenuButton")));
            QVERIFY(phone.tap(QStringLiteral("knowledgeMenuEntry_trash")));
            QVERIFY(phone.waitShown(QStringLiteral("trashPage")));
            back();
            QVERIFY(gone(QStringLiteral("trashPage")));
            QVERIFY(phone.waitShown(QStringLiteral("knowledgeBrowserPage")));
        } else if (place == u"canvas list") {
            QVERIFY(phone.openCanvasList());
            back();
            QVERIFY(gone(QStringLiteral("canvasListPage")));
            QVERIFY(phone.waitShown(QStringLiteral("homeScreen")));
        } else if (place == u"canvas editor") {
            QVERIFY(phone.openCanvasList());
            QVERIFY(phone.tap(QStringLiteral("canvasItem")));
            QVERIFY(phone.waitShown(QStringLiteral("canvasPage")));
            back();
            QVERIFY(gone(QStringLiteral("canvasPage")));
            // The list must be there at once, with no wait: one key closes the editor alone and
            // does not carry on to the home screen.
            QVERIFY(phone.showsNow(QStringLiteral("canvasListPage")));
        } else if (place == u"agent detail") {
            QVERIFY(phone.tab(3));
            QVERIFY(phone.tap(QStringLiteral("agentCard")));
            QVERIFY(phone.waitShown(QStringLiteral("agentDetailPage")));
            back();
            QVERIFY(gone(QStringLiteral("agentDetailPage")));
            QVERIFY(phone.showsNow(QStringLiteral("agentListPage")));
        } else if (place == u"sheet") {
            QVERIFY(phone.openUploadSheet());
            back();
            QVERIFY(gone(QStringLiteral("knowledgeUploadEntry_file")));
            QVERIFY(phone.showsNow(QStringLiteral("knowledgeBrowserPage")));
        } else if (place == u"chooser") {
            QVERIFY(phone.openUploadSheet());
            QVERIFY(phone.tap(QStringLiteral("knowledgeUploadEntry_file")));
            QVERIFY(QTest::qWaitFor([&] { return phone.chooserRow(QStringLiteral("Reports")) != nullptr; }, 10000));
            // At the home folder there is no way up.
            QVERIFY(!phone.showsNow(QStringLiteral("fileChooserUp")));
            QVERIFY(phone.tap(phone.chooserRow(QStringLiteral("Reports"))));
            QVERIFY(QTest::qWaitFor([&] { return phone.chooserRow(QStringLiteral("Quarter one.txt")) != nullptr; }, 10000));
            // One folder up, back at the home folder, the chooser still open.
            back();
            QVERIFY(QTest::qWaitFor([&] { return phone.chooserRow(QStringLiteral("Trip notes.txt")) != nullptr; }, 10000));
            QVERIFY(!phone.showsNow(QStringLiteral("fileChooserUp")));
            // From the home folder, out: nothing chosen.
            back();
            QVERIFY(gone(QStringLiteral("fileChooserList")));
            QVERIFY(phone.showsNow(QStringLiteral("knowledgeBrowserPage")));
        } else if (place == u"drive suggestions") {
            // Typed into the drive's search: the suggestions show under the
            // field. A suggestion's preview closes back onto them, and the
            // next step closes the search as its clear button does.
            QVERIFY(phone.tab(1));
            // Rows are awaited before the search, so finding one again at the end shows that the
            // list came back.
            QVERIFY(phone.waitShown(QStringLiteral("knowledgeItemRow")));
            QVERIFY(phone.tap(QStringLiteral("knowledgeSearchField")));
            // The typed keys go to whatever has the focus, which the tap just before gave to the
            // search field.
            typeText(phone.window(), QStringLiteral("policy"));
            QVERIFY(phone.tap(QStringLiteral("knowledgeQuickResult")));
            QVERIFY(phone.waitShown(QStringLiteral("filePreviewSheetTitle")));
            back();
            QVERIFY(gone(QStringLiteral("filePreviewSheetTitle")));
            QVERIFY(phone.waitShown(QStringLiteral("knowledgeQuickResults")));
            back();
            QVERIFY(gone(QStringLiteral("knowledgeQuickResults")));
            // Hiding the suggestions is not enough: the step has to empty the field too.
            QCOMPARE(phone.shown(QStringLiteral("knowledgeSearchField"))->property("text").toString(), QString());
            QVERIFY(phone.showsNow(QStringLiteral("knowledgeItemRow")));
        } else {
            // Reached when a place in the data table matches no branch, so a misspelt or forgotten
            // one fails instead of passing with nothing checked.
            QFAIL("no such place");
        }
    }
};

KESTRUM_REGISTER_TEST(TestBackKeys)
#include "tst_back_keys.moc"

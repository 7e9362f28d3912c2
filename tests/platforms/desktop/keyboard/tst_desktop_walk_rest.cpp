// What the demo data never leads to on the desktop, each seeded here: the
// menu of a canvas opened beside its conversation, what is shared with the
// signed-in person, a deep folder's path; each opened by the control a
// person presses, and after each press the keyboard's item is a named node
// on screen (desktop_walk.h); a menu the last press opens has the keyboard
// in it, and what it ends on takes no press the keyboard cannot give.

#include "desktop_walk.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "knowledge_walks.h"
#include "os/fake_file_picker.h"
#include "os/fake_image_picker.h"
#include "os/platform_services.h"
#include "routes/demo_files.h"
#include "routes/drive_data.h"
#include "standin/fault_switches.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace kestrum;
using kestrum::standin::Json;

namespace {

// Three folders, one in the other, below "Team library": a path long
// enough that the drive's header folds its middle into "…".
void addDeepFolders(testing::SignedInApp &app)
{
    Json &items = standin::drive::items(app.standin());
    Json library;
    for (const Json &item : items) {
        if (item.value("id", std::string()) == "fd-demo")
            library = item;
    }
    std::string parent = "fd-demo";
    for (const char *name : {"Plans", "Drafts", "Archive"}) {
        Json folder = library;
        const std::string id = std::string("fd-deep-") + name;
        folder.update(Json{{"id", id}, {"folderId", id}, {"parentId", parent}, {"originalFilename", name}});
        items.push_back(folder);
        parent = id;
    }
}

// A double click (`twice`) or a click on the drive's row called `name`.
bool openRow(testing::SignedInApp &app, const QString &name, bool twice = true)
{
    QQuickItem *row = nullptr;
    const auto found = [&] {
        for (QQuickItem *item : testing::itemsNamed(app.window().contentItem(), QStringLiteral("desktopKnowledgeFileRow"))) {
            if (testing::walk::shown(item) && item->property("name").toString() == name)
                return (row = item) != nullptr;
        }
        return false;
    };
    if (!QTest::qWaitFor(found, 10000))
        return false;
    (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000);
    found();
    return twice ? app.doubleClick(row) : app.click(row);
}

// A click on the item called `name` whose `property` reads `value`.
bool pressWhere(testing::SignedInApp &app, const QString &name, const char *property, const QString &value)
{
    QQuickItem *found = nullptr;
    const auto look = [&] {
        for (QQuickItem *item : testing::itemsNamed(app.window().contentItem(), name)) {
            if (testing::walk::shown(item) && item->property(property).toString() == value)
                return (found = item) != nullptr;
        }
        return false;
    };
    if (!QTest::qWaitFor(look, 10000))
        return false;
    (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000);
    look();
    return app.click(found);
}

// What the walk ends on: a menu or dialog the last press opened holds the
// keyboard (`opens`), is named where it is modal, and has nothing only the
// pointer presses. Empty, or what is wrong.
QString endFault(testing::SignedInApp &app, bool opens)
{
    QQuickItem *dialog = testing::walk::dialogOf(app.window().activeFocusItem());
    if (!dialog)
        return opens ? QStringLiteral("what opened does not hold the keyboard (") + testing::walk::describe(app.window().activeFocusItem())
                + QLatin1Char(')')
                     : QString();
    // A dialog is named on its own node; a menu reads as its entries.
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(app.window().activeFocusItem());
    const bool inMenu = focused && focused->role() == QAccessible::MenuItem;
    if (!inMenu && dialog->parent() && dialog->parent()->property("modal").toBool()
        && testing::accessibleNameOf(dialog).trimmed().isEmpty())
        return testing::walk::describe(dialog) + QStringLiteral(" (") + dialog->parent()->objectName()
            + QStringLiteral(") reads no name");
    // The window's dialog layer catches presses beside and on its card with
    // areas that are no control (Escape answers for the one beside).
    QStringList unreachable = testing::walk::pointerOnly(app.window());
    unreachable.removeAll(QStringLiteral("QQuickMouseArea \"in dialogBarrier\""));
    unreachable.removeAll(QStringLiteral("QQuickMouseArea \"in dialogCard\""));
    return unreachable.isEmpty() ? QString() : QStringLiteral("out of Tab's reach: ") + unreachable.join(QStringLiteral(", "));
}

// As a person sees it, in both languages (a canvas beside its
// conversation never quite stands still: taken when the wait ends); the
// guide's slide show is grabbed in English only, as switching the language
// under it starts its pages over.
bool grab(testing::SignedInApp &app, bool bothLanguages = true)
{
    QString shot = QStringLiteral("walk_rest_") + QString::fromLatin1(QTest::currentDataTag());
    shot.replace(u' ', u'_').remove(u'\'').remove(u':');
    (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 5000);
    if (testing::grabScreenshot(app.window(), shot + QStringLiteral("_en")).isEmpty())
        return false;
    if (!bothLanguages)
        return true;
    app.setLocale(QStringLiteral("ko_KR"));
    (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 5000);
    return !testing::grabScreenshot(app.window(), shot + QStringLiteral("_ko")).isEmpty();
}

} // namespace

class TestDesktopWalkRest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // The canvas an answer wrote, opened beside the conversation, then
    // `steps`; `opens`: the last opens a menu or dialog.
    void aChatsCanvas_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("opens");
        const QString more = QStringLiteral("canvasMoreButton");
        QTest::newRow("chat canvas menu") << QStringList{more} << true;
        QTest::newRow("chat canvas menu: rename") << QStringList{more, QStringLiteral("chatCanvasMenuRename")} << true;
        QTest::newRow("chat canvas menu: delete") << QStringList{more, QStringLiteral("chatCanvasMenuDelete")} << true;
        QTest::newRow("chat canvas menu: escape") << QStringList{more, QStringLiteral("key:Escape")} << false;
    }
    void aChatsCanvas()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, opens);
        testing::SignedInApp app;
        QStringList faults;
        QVERIFY2(testing::walk::answerWithACanvas(app, faults), qPrintable(faults.join(QStringLiteral("\n"))));
        faults = testing::walk::walk(app, QString(), QStringList{QStringLiteral("canvasOpen")} + steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        const QString fault = endFault(app, opens);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(grab(app));
    }

    // The drive with what others share with Minji and a deep folder path,
    // `folders` opened in turn (a double click on each row), then `steps`;
    // an analysis is done at its first status read.
    void theDrive_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("opens");
        const QString shared = QStringLiteral("desktopSectionShared");
        const QString menu = QStringLiteral("sharedWithMeRowMenuButton");
        QTest::newRow("shared with me: menu") << QStringList() << QStringList{shared, menu} << true;
        for (const char *entry : {"sharedWithMeMenuRename", "sharedWithMeMenuMove", "sharedWithMeMenuTags",
                                  "sharedWithMeMenuShare", "sharedWithMeMenuRemove"})
            QTest::newRow(entry) << QStringList() << QStringList{shared, menu, QString::fromLatin1(entry)} << true;
        QTest::newRow("share: a member's role menu")
            << QStringList()
            << QStringList{shared, menu, QStringLiteral("sharedWithMeMenuShare"), QStringLiteral("sharePermissionRole_*")}
            << true;
        QTest::newRow("analyze folder: its report")
            << QStringList{QStringLiteral("!Team library")}
            << QStringList{QStringLiteral("desktopSelectionAnalyzeFolder")} << true;
        QTest::newRow("shared with me: the tags' list")
            << QStringList()
            << QStringList{shared, menu, QStringLiteral("sharedWithMeMenuTags"), QStringLiteral("key:Space")} << true;
        QTest::newRow("shared with me: escape from the menu")
            << QStringList() << QStringList{shared, menu, QStringLiteral("key:Escape")} << false;
        QTest::newRow("shared with me: who it is shared with")
            << QStringList() << QStringList{shared, QStringLiteral("hover:sharedWithIcon")} << false;
        const QStringList deep{QStringLiteral("Team library"), QStringLiteral("Plans"), QStringLiteral("Drafts"),
                               QStringLiteral("Archive")};
        QTest::newRow("folder path: hidden folders")
            << deep << QStringList{QStringLiteral("desktopBreadcrumbOverflow")} << true;
        QTest::newRow("folder path: escape from the hidden folders")
            << deep << QStringList{QStringLiteral("desktopBreadcrumbOverflow"), QStringLiteral("key:Escape")} << false;
        QTest::newRow("folder path: folder menu")
            << deep << QStringList{QStringLiteral("desktopBreadcrumbFolderMenu")} << true;
    }
    void theDrive()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, steps);
        QFETCH(bool, opens);
        testing::SignedInApp app;
        standin::demo_files::addDemoFiles(app.standin());
        standin::demo_files::addDemoSharedItems(app.standin());
        addDeepFolders(app);
        QStringList faults = testing::walk::walk(app, QStringLiteral("drive"), {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        testing::walk::prepareKnowledgeWalks(app);
        // "!name": the row chosen by a click, not opened.
        for (const QString &folder : folders)
            QVERIFY2(folder.startsWith(u'!') ? openRow(app, folder.mid(1), false) : openRow(app, folder), qPrintable(folder));
        faults = testing::walk::walk(app, QString(), steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        const QString fault = endFault(app, opens);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(grab(app));
    }

    // Two files picked from the drive's "New" menu, their upload held (or
    // refused, `fails`) by the storage, then `steps` from the upload panel;
    // cancelling is held too, so its dialog stays.
    void anUpload_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("opens");
        QTest::newRow("upload: cancel asked") << false << QStringList{QStringLiteral("uploadClose")} << true;
        QTest::newRow("upload: cancelling")
            << false << QStringList{QStringLiteral("uploadClose"), QStringLiteral("dialogSecondary")} << true;
        QTest::newRow("upload: a file's error") << true << QStringList{QStringLiteral("hover:uploadFileError")} << false;
        QTest::newRow("upload: a failed file removed") << true << QStringList{QStringLiteral("uploadRemoveRow")} << false;
    }
    void anUpload()
    {
        QFETCH(bool, fails);
        QFETCH(QStringList, steps);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QStringList paths;
        for (const char *name : {"notes.txt", "plan.txt"}) {
            QFile file(QDir(dir.path()).filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("some text\n");
            paths << file.fileName();
        }
        testing::SignedInApp::Options options;
        options.platform = [paths](platform::PlatformServices &services) {
            services.add(std::make_unique<platform::FakeFilePicker>()).setPickedPaths(paths);
        };
        testing::SignedInApp app(options);
        auto &faults = app.standin().faults();
        if (fails)
            faults.failWith("PUT", QStringLiteral("/storage/*key"), 500, {}, standin::FaultSwitches::kAlways);
        else
            faults.delay("PUT", QStringLiteral("/storage/*key"), 60000, standin::FaultSwitches::kAlways);
        faults.delay("POST", QStringLiteral("/v3/documents/pre-signed-upload/abort/batch"), 60000,
                     standin::FaultSwitches::kAlways);
        QStringList found = testing::walk::walk(app, QStringLiteral("drive"),
                                                   {QStringLiteral("desktopHeaderNewButton"), QStringLiteral("desktopNewUploadFiles")});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
        QTRY_VERIFY_WITH_TIMEOUT(testing::walk::target(app.window(), fails ? QStringLiteral("uploadFileError")
                                                                            : QStringLiteral("uploadFileRing")),
                                 30000);
        found = testing::walk::walk(app, QString(), steps);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
        const QString fault = endFault(app, opens);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(grab(app));
    }

    // A file holding a drive file's own words picked from the drive's
    // "New" menu: its check finds the copy once the upload is done, and
    // its Review, reached by Shift+Tab (the check comes last in the
    // window's order, after every file row) and pressed by Return, opens the batch's
    // report; then `steps`.
    void anUploadsCheck_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("opens");
        QTest::newRow("upload check: review") << QStringList() << true;
        QTest::newRow("upload check: escape from the report") << QStringList{QStringLiteral("key:Escape")} << false;
    }
    void anUploadsCheck()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath(QStringLiteral("Plan copy.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString path = file.fileName();
        testing::SignedInApp::Options options;
        options.platform = [path](platform::PlatformServices &services) {
            services.add(std::make_unique<platform::FakeFilePicker>()).setPickedPaths({path});
        };
        testing::SignedInApp app(options);
        // The check's analysis done at its first status read.
        app.standin().data()[QStringLiteral("analyze")]["pollsUntilDone"] = 1;
        const auto &contents = app.standin().data()[QStringLiteral("analyze")]["contents"];
        QVERIFY(contents.contains("doc-kn-plan-01"));
        file.write(QByteArray::fromStdString(contents["doc-kn-plan-01"].get<std::string>()));
        file.close();
        QStringList faults = testing::walk::walk(app, QStringLiteral("drive"),
                                                 {QStringLiteral("desktopHeaderNewButton"), QStringLiteral("desktopNewUploadFiles")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QVERIFY(app.clock().advanceUntil(
            [&] { return testing::walk::target(app.window(), QStringLiteral("uploadCheckReview")) != nullptr; }, 100, 30000));
        (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000);
        QQuickItem *review = testing::walk::keyboardPartOf(app.window().contentItem(), QStringLiteral("uploadCheckReview"));
        QVERIFY2(review && testing::tabTo(app.window(), review, 40, true), "the check's Review is out of Shift+Tab's reach");
        QTest::keyClick(&app.window(), Qt::Key_Return);
        const auto reportShows = [&] {
            return testing::walk::target(app.window(), QStringLiteral("reportContinueBuildingButton")) != nullptr;
        };
        QVERIFY(app.clock().advanceUntil(reportShows, 100, 20000));
        (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000);
        QString fault = testing::walk::focusFault(app.window());
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after Review: ") + fault));
        faults = testing::walk::walk(app, QString(), steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QCOMPARE(reportShows(), opens);
        fault = endFault(app, opens);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(grab(app));
    }

    // A picture sent from the app's chooser (the workspace's logo on the
    // General page, the person's own on My account), then its removal,
    // which asks first (a question only its buttons close).
    void aPicturesRemoval_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("remove");
        QTest::newRow("workspace logo: delete asked") << 0 << QStringLiteral("generalImageButton")
                                                      << QStringLiteral("generalRemoveLogoButton");
        QTest::newRow("account picture: delete asked") << 7 << QStringLiteral("myAccountImageButton")
                                                       << QStringLiteral("myAccountRemoveImage");
    }
    void aPicturesRemoval()
    {
        QFETCH(int, page);
        QFETCH(QString, send);
        QFETCH(QString, remove);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Beach.png"));
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path));
        testing::SignedInApp::Options options;
        options.platform = [path](platform::PlatformServices &services) {
            services.add(std::make_unique<platform::FakeImagePicker>()).setPickedPaths({path});
        };
        testing::SignedInApp app(options);
        QStringList faults = testing::walk::walk(app, QStringLiteral("settings"),
                                                 {QStringLiteral("settingMenuItem_%1").arg(page), send});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QVERIFY(app.clock().advanceUntil([&] { return testing::walk::target(app.window(), remove) != nullptr; }, 100, 20000));
        faults = testing::walk::walk(app, QString(), {remove});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        const QString fault = endFault(app, true);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(grab(app));
    }

    // The home: a recommended file's preview; the guide's "Collaborate
    // with Team" in a workspace with no canvas to share (the latest one
    // not found), its last step's button, then `steps`.
    void theHome_data()
    {
        QTest::addColumn<bool>("noContent");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("opens");
        QTest::newRow("recommended file: preview") << false << QStringList() << true;
        QTest::newRow("recommended file: escape from the preview") << false << QStringList{QStringLiteral("key:Escape")}
                                                                   << false;
        QTest::newRow("guide's last step") << true << QStringList{QStringLiteral("tutorialNext")} << true;
        QTest::newRow("no content to share")
            << true << QStringList{QStringLiteral("tutorialNext"), QStringLiteral("tutorialCta")} << true;
        QTest::newRow("no content to share: escape")
            << true << QStringList{QStringLiteral("tutorialNext"), QStringLiteral("tutorialCta"), QStringLiteral("key:Escape")}
            << false;
    }
    void theHome()
    {
        QFETCH(bool, noContent);
        QFETCH(QStringList, steps);
        QFETCH(bool, opens);
        testing::SignedInApp app;
        app.standin().faults().failWith("GET", QStringLiteral("/v1/home/latest-canvas"), 404, {},
                                        standin::FaultSwitches::kAlways);
        QStringList faults = testing::walk::walk(app, QString(), {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        if (noContent)
            QVERIFY(pressWhere(app, QStringLiteral("taskViewMore"), "accessibleName",
                               QStringLiteral("View more: Collaborate with Team")));
        else {
            // The recommendations show once their least loading time has
            // gone on the app's clock, which the test holds.
            QVERIFY(app.clock().advanceUntil(
                [&] { return testing::walk::target(app.window(), QStringLiteral("recommendationCardKeys")) != nullptr; }, 100,
                20000));
            QVERIFY(pressWhere(app, QStringLiteral("recommendationCardKeys"), "text", QStringLiteral("2025 사업계획서.pdf")));
            // Its open button, shown while the pointer is on the card; the
            // preview opens on the reloaded recommendations.
            faults = testing::walk::walk(app, QString(), {QStringLiteral("openItemButton")});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
            QVERIFY(app.clock().advanceUntil(
                [&] {
                    for (QQuickItem *loader : testing::itemsNamed(app.window().contentItem(), QStringLiteral("homeFilePreviewLoader"))) {
                        if (QObject *preview = loader->property("item").value<QObject *>(); preview && preview->property("opened").toBool())
                            return true;
                    }
                    return false;
                },
                100, 20000));
            (void)testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000);
            const QString fault = testing::walk::focusFault(app.window());
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after the preview opened: ") + fault));
        }
        faults = testing::walk::walk(app, QString(), steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        const QString fault = endFault(app, opens);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(grab(app, !testing::walk::target(app.window(), QStringLiteral("tutorialModal"))));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWalkRest)
#include "tst_desktop_walk_rest.moc"

// The phone's file chooser, where no desktop portal runs (as under the
// tests' offscreen platform): the drive's "Upload files" opens a page over
// the whole window, above the sheet that asked, made for its width: a
// row's date and size on a line under its name, folders opened by a tap
// and left by the way up, files chosen by their checks and uploaded by
// Open. A save dialog asks for the name in a field as wide as the page.

#include "app/splash/splash_provider.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/quick_file_picker.h"
#include "widgets/handheld/handheld_file_chooser.h"
#include "widgets/handheld/handheld_touch.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The person's home for the test's length: a folder of the test's own.
class HomeScope {
public:
    explicit HomeScope(const QString &home)
        : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
    }
    ~HomeScope() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Asks `picker` where to save, as the app's downloads do.
QCoro::Task<void> save(platform::QuickFilePicker &picker, platform::SaveFileRequest request, std::optional<QUrl> &saved,
                       bool &done)
{
    saved = co_await picker.saveFile(std::move(request));
    done = true;
}

QRectF sceneBox(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Asks `picker` for files, as the app's uploads do.
QCoro::Task<void> pick(platform::QuickFilePicker &picker, platform::OpenFilesRequest request, QList<QUrl> &chosen,
                       bool &done)
{
    chosen = co_await picker.openFiles(std::move(request));
    done = true;
}

class Phone : public SignedInApp {
public:
    explicit Phone(const QString &locale, DeviceType device = DeviceType::Mobile)
        : SignedInApp({.deviceType = device, .locale = locale,
                       .platform = [](platform::PlatformServices &services) {
                           services.add(std::make_unique<platform::QuickFilePicker>());
                       }})
        , picker(dynamic_cast<platform::QuickFilePicker *>(app().platform().find<platform::FilePicker>()))
    {
    }

    QQuickItem *shown(const QString &name) { return firstVisible(window().contentItem(), name); }
    QQuickItem *rowNamed(const QString &name)
    {
        for (QQuickItem *row : itemsNamed(window().contentItem(), QStringLiteral("fileChooserRow"))) {
            if (row->isVisible() && row->property("name").toString() == name)
                return row;
        }
        return nullptr;
    }
    bool tap(QQuickItem *item)
    {
        if (!item || !waitUntilStill(window()))
            return false;
        tapByTouch(window(), centreOf(item));
        return true;
    }

    platform::QuickFilePicker *picker;
};

} // namespace

class TestFileChooserPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uploadFromTheDrive_data() { addLocaleRows(); }
    void uploadFromTheDrive()
    {
        QFETCH(QString, locale);
        QTemporaryDir home;
        write(home.filePath(QStringLiteral("Trip notes.txt")), "train at nine, hotel by the river");
        write(home.filePath(QStringLiteral("Budget plan.txt")), "rooms, meals and the train");
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Reports")));
        write(home.filePath(QStringLiteral("Reports/Quarter one.txt")), "sales rose in march");
        HomeScope scope(home.path());

        Phone phone(locale);
        QVERIFY(phone.picker);
        testing::run(phone.container().get<SplashProvider>().getMe());
        QVERIFY(phone.waitFor(QStringLiteral("chatPage")));
        QVERIFY(QTest::qWaitFor([&] { return phone.app().navigatorSettled(); }, 10000));
        const auto tabs = itemsNamed(phone.window().contentItem(), QStringLiteral("bottomTab"));
        QVERIFY(tabs.size() >= 2 && phone.tap(tabs.at(1)));
        QVERIFY(phone.waitFor(QStringLiteral("knowledgeScreen")));
        QVERIFY(phone.tap(phone.shown(QStringLiteral("knowledgeUploadButton"))));
        QVERIFY(phone.waitFor(QStringLiteral("knowledgeUploadEntry_file")));
        QVERIFY(phone.tap(phone.shown(QStringLiteral("knowledgeUploadEntry_file"))));

        // The page covers the window, the upload sheet under it.
        QVERIFY(phone.waitFor(QStringLiteral("fileChooserList")));
        // The list makes its rows as its first layouts give it room: wait
        // for the last one this test reads, not only the first.
        QVERIFY(QTest::qWaitFor([&] { return phone.rowNamed(QStringLiteral("Reports")) && phone.rowNamed(QStringLiteral("Trip notes.txt")); }, 5000));
        QQuickItem *page = phone.shown(QStringLiteral("fileChooserList"))->parentItem();
        QCOMPARE(sceneBox(page), QRectF(QPointF(0, 0), QSizeF(phone.window().size())));
        for (QObject *child : phone.window().findChildren<QObject *>())
            QVERIFY(!child->inherits("QQuickFileDialogImpl") || !child->property("visible").toBool());
        // Folders first; a file's date and size under its name.
        QCOMPARE(phone.rowNamed(QStringLiteral("Reports"))->property("index").toInt(), 0);
        QQuickItem *trip = phone.rowNamed(QStringLiteral("Trip notes.txt"));
        QVERIFY(trip);
        QQuickItem *name = itemsNamed(trip, QStringLiteral("fileChooserRowName")).value(0);
        QQuickItem *detail = itemsNamed(trip, QStringLiteral("fileChooserRowDetail")).value(0);
        QVERIFY(name && detail);
        QVERIFY(sceneBox(detail).top() >= sceneBox(name).bottom());
        QVERIFY(detail->property("text").toString().contains(u'·'));
        QVERIFY(waitUntilStill(phone.window()));
        QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-chooser-open-handheld-") + locale.left(2)).isEmpty());

        // Into the folder and back up.
        QVERIFY(phone.tap(phone.rowNamed(QStringLiteral("Reports"))));
        QVERIFY(QTest::qWaitFor([&] { return phone.rowNamed(QStringLiteral("Quarter one.txt")) != nullptr; }, 5000));
        QVERIFY(phone.textOf(QStringLiteral("fileChooserPath")).endsWith(QStringLiteral("Reports")));
        QVERIFY(phone.tap(phone.shown(QStringLiteral("fileChooserUp"))));
        QVERIFY(QTest::qWaitFor([&] { return phone.rowNamed(QStringLiteral("Trip notes.txt")) != nullptr; }, 5000));

        // Two files checked, then Open: both upload.
        QVERIFY(!phone.shown(QStringLiteral("fileChooserAccept"))->isEnabled());
        QVERIFY(phone.tap(phone.rowNamed(QStringLiteral("Trip notes.txt"))));
        QVERIFY(phone.tap(phone.rowNamed(QStringLiteral("Budget plan.txt"))));
        QTRY_VERIFY(phone.rowNamed(QStringLiteral("Budget plan.txt"))->property("checked").toBool());
        QVERIFY(phone.tap(phone.shown(QStringLiteral("fileChooserAccept"))));
        QTRY_VERIFY(!phone.shown(QStringLiteral("fileChooserList")));
        QVERIFY(phone.waitFor(QStringLiteral("uploadProgressTitle")));
        const auto uploaded = [&] {
            QStringList done;
            for (QQuickItem *row : itemsNamed(phone.window().contentItem(), QStringLiteral("uploadProgressRow"))) {
                if (row->property("status").toString() == u"done")
                    done.append(row->property("fileName").toString());
            }
            done.sort();
            return done == QStringList{QStringLiteral("Budget plan.txt"), QStringLiteral("Trip notes.txt")};
        };
        QVERIFY(phone.clock().advanceUntil(uploaded, 100, 20000));
    }

    // A save dialog: the suggested name in a field as wide as the page; a
    // file tapped gives its name; Save gives the place in the folder shown.
    // On the desktop the chooser is a panel in the window's middle whose
    // clicks select as a desktop list does: a click one file, Ctrl+click
    // adds or takes one away, Shift+click the files from the last one
    // clicked; Open gives them in the folder's order.
    void desktopClicksSelect_data()
    {
        QTest::addColumn<QStringList>("clicks"); // "ctrl:" / "shift:" before a name holds that key
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("a click, then another") << QStringList{"b.txt", "d.txt"} << QStringList{"d.txt"};
        QTest::newRow("Ctrl adds") << QStringList{"b.txt", "ctrl:d.txt"} << QStringList{"b.txt", "d.txt"};
        QTest::newRow("Ctrl takes away") << QStringList{"b.txt", "ctrl:c.txt", "ctrl:b.txt"} << QStringList{"c.txt"};
        QTest::newRow("Shift down") << QStringList{"a.txt", "shift:c.txt"} << QStringList{"a.txt", "b.txt", "c.txt"};
        QTest::newRow("Shift up") << QStringList{"d.txt", "shift:b.txt"} << QStringList{"b.txt", "c.txt", "d.txt"};
        QTest::newRow("Shift from the last Ctrl") << QStringList{"a.txt", "ctrl:c.txt", "shift:d.txt"}
                                                  << QStringList{"c.txt", "d.txt"};
    }
    void desktopClicksSelect()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, chosen);
        QTemporaryDir home;
        for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            write(home.filePath(QString::fromLatin1(name)), "notes");
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Reports")));
        HomeScope scope(home.path());
        Phone desk(QStringLiteral("en_US"), DeviceType::Desktop);
        QVERIFY(desk.picker);
        QVERIFY(QTest::qWaitFor([&] { return desk.app().navigatorSettled(); }, 10000));

        QList<QUrl> result;
        bool done = false;
        QCoro::Task<void> opening = pick(*desk.picker, {{QStringLiteral("txt")}, true, QStringLiteral("Upload")}, result, done);
        QVERIFY(desk.waitFor(QStringLiteral("fileChooserList")));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("d.txt")));
        // A panel in the middle, not Qt's drawn dialog.
        QQuickItem *panel = desk.shown(QStringLiteral("fileChooserList"))->parentItem();
        QVERIFY(sceneBox(panel).width() < desk.window().width());
        for (QObject *child : desk.window().findChildren<QObject *>())
            QVERIFY(!child->inherits("QQuickFileDialogImpl") || !child->property("visible").toBool());
        for (const QString &click : clicks) {
            const Qt::KeyboardModifiers held = click.startsWith(u"ctrl:") ? Qt::ControlModifier
                : click.startsWith(u"shift:")                             ? Qt::ShiftModifier
                                                                         : Qt::NoModifier;
            const QString name = click.section(u':', -1);
            QVERIFY(waitUntilStill(desk.window()));
            QVERIFY2(desk.click(desk.rowNamed(name), held), qPrintable(name));
            QTRY_VERIFY(desk.rowNamed(name));
        }
        QTRY_VERIFY([&] {
            QStringList checked;
            for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
                if (desk.rowNamed(QString::fromLatin1(name))->property("checked").toBool())
                    checked << QString::fromLatin1(name);
            }
            return checked == chosen;
        }());
        if (QTest::currentDataTag() == QByteArrayLiteral("Shift down")) {
            QVERIFY(waitUntilStill(desk.window()));
            QVERIFY(!grabScreenshot(desk.window(), QStringLiteral("file-chooser-open-desktop-en")).isEmpty());
        }
        QVERIFY(desk.click(desk.shown(QStringLiteral("fileChooserAccept"))));
        QTRY_VERIFY(done);
        QList<QUrl> expected;
        for (const QString &name : chosen)
            expected << QUrl::fromLocalFile(QDir(home.path()).filePath(name));
        QCOMPARE(result, expected);
    }

    // On the desktop a double click on a folder opens it and nothing more:
    // the file that then lies under the pointer is not taken, and the
    // chooser waits for its own click and Open.
    void desktopDoubleClickOnAFolderOpensIt()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Reports")));
        write(home.filePath(QStringLiteral("Reports/Quarter one.txt")), "sales rose in march");
        write(home.filePath(QStringLiteral("Reports/Quarter two.txt")), "sales held in june");
        write(home.filePath(QStringLiteral("Trip notes.txt")), "train at nine");
        HomeScope scope(home.path());
        Phone desk(QStringLiteral("en_US"), DeviceType::Desktop);
        QVERIFY(QTest::qWaitFor([&] { return desk.app().navigatorSettled(); }, 10000));
        QList<QUrl> result;
        bool done = false;
        QCoro::Task<void> opening = pick(*desk.picker, {{QStringLiteral("txt")}, true, QStringLiteral("Upload")}, result, done);
        QVERIFY(desk.waitFor(QStringLiteral("fileChooserList")));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("Reports")));
        QVERIFY(waitUntilStill(desk.window()));
        QVERIFY(doubleClickItem(desk.window(), desk.rowNamed(QStringLiteral("Reports"))));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("Quarter one.txt")));
        QVERIFY(waitUntilStill(desk.window()));
        QVERIFY(!done);
        QVERIFY(desk.shown(QStringLiteral("fileChooserList")));
        QVERIFY(!desk.rowNamed(QStringLiteral("Quarter one.txt"))->property("checked").toBool());
        // A double click on a file of the folder takes it.
        QVERIFY(doubleClickItem(desk.window(), desk.rowNamed(QStringLiteral("Quarter two.txt"))));
        QTRY_VERIFY(done);
        QCOMPARE(result, QList<QUrl>{QUrl::fromLocalFile(QDir(home.path()).filePath(QStringLiteral("Reports/Quarter two.txt")))});
    }

    // The desktop's chooser reaches the whole file system: the way up goes
    // on above the home folder, a path typed into the address field opens
    // (a folder outside the home, a file there selected, a wrong one
    // refused), and the places open the home folder and the root. The
    // phone's stays in the home folder (no way up there).
    void desktopReachesTheWholeFileSystem_data() { addLocaleRows(); }
    void desktopReachesTheWholeFileSystem()
    {
        QFETCH(QString, locale);
        QTemporaryDir home;
        QTemporaryDir outside; // beside the home, not in it
        QVERIFY(!outside.path().startsWith(home.path() + u'/'));
        write(home.filePath(QStringLiteral("Trip notes.txt")), "train at nine");
        write(outside.filePath(QStringLiteral("Scanned receipt.txt")), "a coffee and a cake");
        HomeScope scope(home.path());
        Phone desk(locale, DeviceType::Desktop);
        QVERIFY(QTest::qWaitFor([&] { return desk.app().navigatorSettled(); }, 10000));
        QList<QUrl> result;
        bool done = false;
        QCoro::Task<void> opening = pick(*desk.picker, {{QStringLiteral("txt")}, true, QStringLiteral("Upload")}, result, done);
        QVERIFY(desk.waitFor(QStringLiteral("fileChooserList")));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("Trip notes.txt")));
        QCOMPARE(desk.shown(QStringLiteral("fileChooserAddress"))->property("text").toString(), home.path());

        // Up above the home folder.
        QVERIFY(desk.shown(QStringLiteral("fileChooserUp")));
        QVERIFY(desk.click(desk.shown(QStringLiteral("fileChooserUp"))));
        const QString parent = QFileInfo(home.path()).absolutePath();
        QTRY_COMPARE(desk.shown(QStringLiteral("fileChooserAddress"))->property("text").toString(), parent);
        QTRY_VERIFY(desk.shown(QStringLiteral("fileChooserList"))->property("count").toInt() > 0);

        // The places: the home folder first, then the root.
        QStringList places;
        for (QQuickItem *place : itemsNamed(desk.window().contentItem(), QStringLiteral("fileChooserPlace")))
            places << place->property("path").toString();
        QCOMPARE(places.value(0), home.path());
        QCOMPARE(places.value(1), QStringLiteral("/"));
        QQuickItem *rootPlace = nullptr;
        for (QQuickItem *place : itemsNamed(desk.window().contentItem(), QStringLiteral("fileChooserPlace")))
            rootPlace = place->property("path").toString() == u"/" ? place : rootPlace;
        QVERIFY(desk.click(rootPlace));
        QTRY_COMPARE(desk.shown(QStringLiteral("fileChooserAddress"))->property("text").toString(), QStringLiteral("/"));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("etc")) || desk.rowNamed(QStringLiteral("dev")));
        QVERIFY(!desk.shown(QStringLiteral("fileChooserUp")));

        // A path typed: a wrong one is refused, a folder opens, a file is selected.
        const auto typeAddress = [&desk](const QString &typed) {
            QQuickItem *field = desk.shown(QStringLiteral("fileChooserAddress"));
            QVERIFY(desk.click(field));
            QTRY_VERIFY(field->hasActiveFocus());
            QTest::keySequence(&desk.window(), QKeySequence::SelectAll);
            typeText(desk.window(), typed);
            QTest::keyClick(&desk.window(), Qt::Key_Return);
        };
        typeAddress(outside.filePath(QStringLiteral("nothing here")));
        QTRY_VERIFY(!desk.textOf(QStringLiteral("fileChooserAddressError")).isEmpty());
        QVERIFY(desk.textOf(QStringLiteral("fileChooserAddressError")).contains(QStringLiteral("nothing here")));
        QVERIFY(waitUntilStill(desk.window()));
        QVERIFY(!grabScreenshot(desk.window(), QStringLiteral("file-chooser-address-desktop-") + locale.left(2)).isEmpty());
        typeAddress(outside.path());
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("Scanned receipt.txt")));
        QVERIFY(!desk.shown(QStringLiteral("fileChooserAddressError")));
        typeAddress(QStringLiteral("~"));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("Trip notes.txt")));
        typeAddress(outside.filePath(QStringLiteral("Scanned receipt.txt")));
        QTRY_VERIFY(desk.rowNamed(QStringLiteral("Scanned receipt.txt"))
                    && desk.rowNamed(QStringLiteral("Scanned receipt.txt"))->property("checked").toBool());
        QVERIFY(waitUntilStill(desk.window()));
        QVERIFY(!grabScreenshot(desk.window(), QStringLiteral("file-chooser-outside-desktop-") + locale.left(2)).isEmpty());
        QVERIFY(desk.click(desk.shown(QStringLiteral("fileChooserAccept"))));
        QTRY_VERIFY(done);
        QCOMPARE(result, QList<QUrl>{QUrl::fromLocalFile(outside.filePath(QStringLiteral("Scanned receipt.txt")))});
    }

    // The phone's chooser keeps the home folder as its top: no way up
    // there, no address field, no places.
    void phoneStaysInTheHomeFolder()
    {
        QTemporaryDir home;
        write(home.filePath(QStringLiteral("Trip notes.txt")), "train at nine");
        HomeScope scope(home.path());
        Phone phone(QStringLiteral("en_US"));
        QVERIFY(QTest::qWaitFor([&] { return phone.app().navigatorSettled(); }, 10000));
        QList<QUrl> result;
        bool done = false;
        QCoro::Task<void> opening = pick(*phone.picker, {{QStringLiteral("txt")}, true, QStringLiteral("Upload")}, result, done);
        QVERIFY(phone.waitFor(QStringLiteral("fileChooserList")));
        QTRY_VERIFY(phone.rowNamed(QStringLiteral("Trip notes.txt")));
        QVERIFY(!phone.shown(QStringLiteral("fileChooserUp")));
        QVERIFY(!phone.shown(QStringLiteral("fileChooserAddress")));
        QVERIFY(!phone.shown(QStringLiteral("fileChooserPlace")));
        QCOMPARE(phone.textOf(QStringLiteral("fileChooserPath")), home.path());
        QVERIFY(phone.tap(phone.shown(QStringLiteral("fileChooserCancel"))));
        QTRY_VERIFY(done);
    }

    // The desktop's places beside the list are the disks, sticks and shares
    // a person opens: not the mounts of memory and of the kernel that a
    // container or a chroot makes (each listed as "dev", "shm", "cgroup"
    // before), nor the same folder twice.
    void placesAreWhatAPersonOpens_data()
    {
        using Mount = HandheldFileChooser::Mount;
        QTest::addColumn<QList<Mount>>("mounts");
        QTest::addColumn<QStringList>("places");
        const QList<Mount> always{{QStringLiteral("/"), QStringLiteral("ext4"), {}},
                                  {QStringLiteral("/home/ana"), QStringLiteral("ext4"), {}}};
        QTest::newRow("a stick, a disk, a share") << always + QList<Mount>{
            {QStringLiteral("/media/ana/STICK"), QStringLiteral("vfat"), QStringLiteral("STICK")},
            {QStringLiteral("/run/media/ana/Photos"), QStringLiteral("ext4"), {}},
            {QStringLiteral("/srv/nas"), QStringLiteral("cifs"), {}}}
            << QStringList{QStringLiteral("nas=/srv/nas"), QStringLiteral("Photos=/run/media/ana/Photos"),
                           QStringLiteral("STICK=/media/ana/STICK")};
        QTest::newRow("the system's own") << always + QList<Mount>{
            {QStringLiteral("/dev/shm"), QStringLiteral("tmpfs"), {}},
            {QStringLiteral("/sys/fs/cgroup"), QStringLiteral("tmpfs"), {}},
            {QStringLiteral("/boot/efi"), QStringLiteral("vfat"), {}},
            {QStringLiteral("/snap/core/1"), QStringLiteral("squashfs"), {}}}
            << QStringList{};
        QTest::newRow("a chroot's and a container's mounts") << always + QList<Mount>{
            {QStringLiteral("/srv/root/dev"), QStringLiteral("devtmpfs"), {}},
            {QStringLiteral("/srv/root/dev/shm"), QStringLiteral("tmpfs"), {}},
            {QStringLiteral("/srv/root/proc"), QStringLiteral("proc"), {}},
            {QStringLiteral("/srv/root/sys/fs/cgroup/cpu"), QStringLiteral("cgroup"), {}},
            {QStringLiteral("/mnt/tools/python"), QStringLiteral("tmpfs"), {}},
            {QStringLiteral("/var/lib/docker/overlay2/x/merged"), QStringLiteral("overlay"), {}}}
            << QStringList{};
        QTest::newRow("one folder mounted twice") << always + QList<Mount>{
            {QStringLiteral("/mnt/backup"), QStringLiteral("ext4"), {}},
            {QStringLiteral("/mnt/backup/"), QStringLiteral("ext4"), {}}}
            << QStringList{QStringLiteral("backup=/mnt/backup")};
    }
    void placesAreWhatAPersonOpens()
    {
        QFETCH(QList<HandheldFileChooser::Mount>, mounts);
        QFETCH(QStringList, places);
        QStringList shown;
        for (const auto &[name, path] : HandheldFileChooser::placesAmong(mounts, QStringLiteral("/home/ana")))
            shown << name + u'=' + path;
        QCOMPARE(shown, places);
    }

    // A save for one kind of file lists folders and files of that kind
    // only, on either layout, under the name the caller suggests.
    void saveListsTheCallersKind_data() { testing::addDeviceTypeRows(); }
    void saveListsTheCallersKind()
    {
        QFETCH(DeviceType, deviceType);
        QTemporaryDir home;
        write(home.filePath(QStringLiteral("Old report.pdf")), "%PDF-1.4");
        write(home.filePath(QStringLiteral("Notes.txt")), "notes");
        write(home.filePath(QStringLiteral("Plan.docx")), "PK");
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Reports")));
        HomeScope scope(home.path());
        Phone phone(QStringLiteral("en_US"), deviceType);
        QVERIFY(QTest::qWaitFor([&] { return phone.app().navigatorSettled(); }, 10000));
        std::optional<QUrl> saved;
        bool done = false;
        QCoro::Task<void> saving =
            save(*phone.picker, {QStringLiteral("Save File"), QStringLiteral("Report.PDF"), {QStringLiteral("pdf")}}, saved, done);
        QVERIFY(phone.waitFor(QStringLiteral("fileChooserName")));
        QTRY_VERIFY(phone.rowNamed(QStringLiteral("Old report.pdf")));
        QStringList listed;
        for (QQuickItem *row : itemsNamed(phone.window().contentItem(), QStringLiteral("fileChooserRow")))
            listed << row->property("name").toString();
        listed.sort();
        QCOMPARE(listed, (QStringList{QStringLiteral("Old report.pdf"), QStringLiteral("Reports")}));
        QCOMPARE(phone.shown(QStringLiteral("fileChooserName"))->property("text").toString(), QStringLiteral("Report.PDF"));
        QVERIFY(waitUntilStill(phone.window()));
        if (deviceType == DeviceType::Desktop)
            QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-chooser-save-desktop-en")).isEmpty());
        QVERIFY(phone.click(phone.shown(QStringLiteral("fileChooserCancel"))));
        QTRY_VERIFY(done);
        QVERIFY(!saved);
    }

    void savesUnderTheNameTyped()
    {
        QTemporaryDir home;
        write(home.filePath(QStringLiteral("Old report.pdf")), "%PDF-1.4");
        HomeScope scope(home.path());
        Phone phone(QStringLiteral("en_US"));
        QVERIFY(phone.waitFor(QStringLiteral("chatPage")));
        QVERIFY(QTest::qWaitFor([&] { return phone.app().navigatorSettled(); }, 10000));

        std::optional<QUrl> saved;
        bool done = false;
        platform::SaveFileRequest request;
        request.title = QStringLiteral("Save File");
        request.suggestedName = QStringLiteral("Canvas.pdf");
        request.extensions = {QStringLiteral("pdf")};
        QCoro::Task<void> saving = save(*phone.picker, request, saved, done);
        QVERIFY(phone.waitFor(QStringLiteral("fileChooserName")));
        QQuickItem *field = phone.shown(QStringLiteral("fileChooserName"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("Canvas.pdf"));
        QVERIFY(sceneBox(field).width() >= phone.window().width() - 64);
        QCOMPARE(phone.textOf(QStringLiteral("fileChooserTitle")), QStringLiteral("Save File"));
        QVERIFY(waitUntilStill(phone.window()));
        QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-chooser-save-handheld-en")).isEmpty());

        // The file that is there: Save asks before it replaces it.
        QVERIFY(phone.tap(phone.rowNamed(QStringLiteral("Old report.pdf"))));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("Old report.pdf"));
        QVERIFY(phone.tap(phone.shown(QStringLiteral("fileChooserAccept"))));
        QTRY_COMPARE(phone.textOf(QStringLiteral("fileChooserReplaceQuestion")),
                     QStringLiteral("“Old report.pdf” already exists. Replace it?"));
        QCOMPARE(phone.textOf(QStringLiteral("fileChooserAccept")), QStringLiteral("Replace"));
        QVERIFY(!done);
        QVERIFY(waitUntilStill(phone.window()));
        QVERIFY(!grabScreenshot(phone.window(), QStringLiteral("file-chooser-replace-handheld-en")).isEmpty());
        // Typed over: a new name, saved at once.
        QVERIFY(phone.tap(field));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keySequence(&phone.window(), QKeySequence::SelectAll);
        typeText(phone.window(), QStringLiteral("Trip.pdf"));
        QTRY_VERIFY(phone.textOf(QStringLiteral("fileChooserReplaceQuestion")).isEmpty());
        QVERIFY(phone.tap(phone.shown(QStringLiteral("fileChooserAccept"))));
        QTRY_VERIFY(done);
        QVERIFY(saved);
        QCOMPARE(saved->toLocalFile(), QDir(home.path()).filePath(QStringLiteral("Trip.pdf")));
    }
};

KESTRUM_REGISTER_TEST(TestFileChooserPage)
#include "tst_file_chooser_page.moc"

// What the phone opens only once the workspace holds what leads there: the
// home's popup for sharing while no canvas exists, a person's role on a
// shared file and on a shared agent, the duplicate analysis's kind, resolve
// and approval dialogs once a report has groups, a failed file's error,
// the first upload's choice, the upload's check and progress, the
// workspace picture's removal, and the notices after the workspace is left
// or deleted. Each test puts that into the stand-in first; each row opens
// by the control pressed, after every step the keyboard is on a named
// control on screen, what opened holds it with every control named and in
// reach (walk_rows.h), reads a name of its own, and Escape gives the
// keyboard back to the control that opened it.

#include "core/json_fwd.h"
#include "harness/test_registry.h"
#include "os/quick_file_picker.h"
#include "os/quick_image_picker.h"
#include "walk_rows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kestrum;

namespace restsheets {

using Seed = std::function<void(testing::SignedInApp &)>;

// The person's home for the test's length: a folder of the test's own,
// which the app's own chooser opens in.
class OwnHome {
public:
    explicit OwnHome(const QString &home)
        : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
    }
    ~OwnHome() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

// From the drive's list to the first file's row, its sheet opened by the
// Menu key; then `more`.
QStringList sheetOfFile(const QStringList &more = {})
{
    return QStringList{QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
                       QStringLiteral("menu:knowledgeItemRow[isFolder=false]")}
        + more;
}

// The drive's analysis of the whole drive, its report, then `more`.
QStringList analysisReport(const QStringList &more = {})
{
    return QStringList{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_analyze"),
                       QStringLiteral("analyzeScopeConfirm")}
        + more;
}

// Every file of the drive shared with a colleague as a viewer.
void sharedFiles(testing::SignedInApp &app)
{
    for (auto &item : app.standin().data()[QStringLiteral("knowledge")]["items"]) {
        if (item.value("mimeType", std::string()) == "folder")
            continue;
        item["isKnowledgeShared"] = true;
        const std::string id = item.value("id", std::string());
        json::Json owner = json::Json::object();
        owner["id"] = "perm-owner-" + id;
        owner["permissionType"] = "owner";
        owner["entityType"] = "user";
        owner["entityId"] = item.value("ownerId", std::string());
        json::Json colleague = owner;
        colleague["id"] = "perm-colleague-" + id;
        colleague["permissionType"] = "viewer";
        colleague["entityId"] = "usr_01HX3KA7QF";
        json::Json entries = json::Json::array();
        entries.push_back(owner);
        entries.push_back(colleague);
        item["document"]["documentPermissions"] = entries;
    }
}

// An analysis done at its first status read, as the app's own clock (which
// the test holds) never lets its wait between reads run out.
void finishedAnalysis(testing::SignedInApp &app)
{
    app.standin().data()[QStringLiteral("analyze")]["pollsUntilDone"] = 1;
}

// The workspace without a canvas.
void noCanvas(testing::SignedInApp &app)
{
    app.standin().data()[QStringLiteral("canvas")]["canvases"] = json::Json::array();
}

// Every file of the drive failed at processing.
void failedFiles(testing::SignedInApp &app)
{
    for (auto &item : app.standin().data()[QStringLiteral("knowledge")]["items"]) {
        if (item.value("mimeType", std::string()) != "folder")
            item["status"] = "failed";
    }
}

// The phone with the app's own pickers, as the app registers them.
testing::SignedInApp::Options thePickers()
{
    return {.platform = [](platform::PlatformServices &services) {
        services.add(std::make_unique<platform::QuickFilePicker>());
        services.add(std::make_unique<platform::QuickImagePicker>());
    }};
}

// After a walk: what opened read a name of its own while it held the
// keyboard (a menu reads as its entries), the walk's Escape closed it, and
// the keyboard is on a named control on screen outside any popup: on
// `opener` when given (the control that opened the first of them). What
// only its buttons close, or asks first (kStays), holds the keyboard on a
// named control of its own. Empty when all holds.
const QString kStays = QStringLiteral("(stays)");
const QString kMenu = QStringLiteral("(menu) ");

QString givenBack(testing::PhoneWalk &app, QString opener)
{
    const bool menu = opener.startsWith(kMenu);
    if (menu)
        opener = opener.mid(kMenu.size());
    if (!menu && app.openedName.trimmed().isEmpty())
        return QStringLiteral("what opened reads no name of its own");
    if (!app.settle())
        return QStringLiteral("the window never stood still after Escape");
    if (opener == kStays)
        return app.focusFault();
    if (QQuickItem *focused = app.window().activeFocusItem(); testing::PhoneWalk::popupOf(focused))
        return QStringLiteral("Escape left the keyboard in a popup: ") + QDebug::toString(focused);
    if (!opener.isEmpty()
        && !QTest::qWaitFor([&] { return app.named(opener) && app.named(opener)->hasActiveFocus(); }, 10000))
        return QStringLiteral("the keyboard is not back on %1 but on %2").arg(opener, QDebug::toString(app.window().activeFocusItem()));
    return app.focusFault();
}

// Walks `steps` from `tab` to `shown`, the walk's report logged, then
// checks what givenBack checks: the first fault, or none.
QString walkAndBack(testing::PhoneWalk &app, int tab, const QStringList &steps, const QString &shown, const QString &opener)
{
    QString report;
    const QString fault = app.walk(tab, steps, shown, &report);
    qInfo().noquote() << QTest::currentDataTag() << ':' << report;
    return fault.isEmpty() ? givenBack(app, opener) : fault;
}

} // namespace restsheets

using namespace restsheets;

class TestPhoneRestSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void seeded_data()
    {
        testing::walkColumns();
        QTest::addColumn<QString>("opener");
        QTest::addColumn<Seed>("seed");
        const auto row = [](const char *tag, int tab, const QStringList &steps, const char *shown, const char *opener,
                            const Seed &seed) {
            QTest::newRow(tag) << tab << steps << QString::fromLatin1(shown) << QString::fromLatin1(opener) << seed;
        };
        row("no canvas to share", 0,
            {QStringLiteral("homeGuideTask[key=collaborate-team]"), QStringLiteral("homeTutorialNext"),
             QStringLiteral("homeTutorialCta")},
            "noCanvasSkip", "", noCanvas);
        row("tutorial's last page", 0,
            {QStringLiteral("homeGuideTask[key=upload-files]"), QStringLiteral("homeTutorialNext"), QStringLiteral("homeTutorialNext")},
            "homeTutorialCta", "homeGuideTask[key=upload-files]", {});
        row("share: a person's role", 1,
            sheetOfFile({QStringLiteral("knowledgeFileSheetEntry_share"), QStringLiteral("sharePermissionRole_usr_01HX3KA7QF")}),
            "sharePermissionChoice_viewer", "(menu) knowledgeItemRow[isFolder=false]", sharedFiles);
        row("agent share: a person's role", 3,
            {QStringLiteral("agentCard"), QStringLiteral("agentDetailTab[index=1]"), QStringLiteral("agentShareOpen"),
             QStringLiteral("agentShareRoleButton")},
            "agentShareRoleViewer", "(menu) agentShareOpen", {});
        row("analysis: a group's kind", 1, analysisReport({QStringLiteral("analyzeReportReview"), QStringLiteral("analyzeClusterKind")}), "analyzeKindInfoBody",
            "analyzeClusterKind", finishedAnalysis);
        row("analysis: a group resolved", 1, analysisReport({QStringLiteral("analyzeReportReview"), QStringLiteral("analyzeClusterResolve")}),
            "analyzeResolveConfirmButton", "analyzeClusterResolve", finishedAnalysis);
        row("analysis: approve all", 1,
            analysisReport({QStringLiteral("analyzeReportReview"), QStringLiteral("duplicateReviewApproveAll")}),
            "analyzeApproveConfirm", "duplicateReviewApproveAll", finishedAnalysis);
        row("a failed file's error", 1,
            {QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
             QStringLiteral("right:knowledgeStatusChip"), QStringLiteral("key:Return")},
            "knowledgeErrorRetry", "knowledgeStatusChip", failedFiles);
        // The notices after the workspace is left or deleted, which only
        // their button closes (it leads to the workspace choice).
        row("leaving: the notice", 2,
            {QStringLiteral("settingMenuItem_general"), QStringLiteral("dangerLeave"), QStringLiteral("leaveWorkspaceConfirm"),
             QStringLiteral("settingDialogPrimary")},
            "confirmLeaveDialog", "(stays)", {});
        row("deleting: the notice", 2,
            {QStringLiteral("settingMenuItem_general"), QStringLiteral("dangerDelete"), QStringLiteral("to:deleteEmailField"),
             QStringLiteral("type:minji.kim@kestrum-labs.example"), QStringLiteral("deleteWorkspaceConfirm")},
            "workspaceDeletedDialog", "(stays)", {});
    }
    void seeded()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, opener);
        QFETCH(Seed, seed);
        testing::PhoneWalk app;
        if (seed)
            seed(app);
        const QString fault = walkAndBack(app, tab, steps, shown, opener);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The upload's own sheets, the files chosen in the app's own chooser
    // from a home of the test's own: one alike to a file the drive holds
    // (which the check holds back) and one that is not.
    void uploads_data()
    {
        testing::walkColumns();
        QTest::addColumn<QString>("opener");
        const auto row = [](const char *tag, int tab, const QStringList &steps, const char *shown, const char *opener) {
            QTest::newRow(tag) << tab << steps << QString::fromLatin1(shown) << QString::fromLatin1(opener);
        };
        const QStringList chooser{QStringLiteral("knowledgeUploadButton"), QStringLiteral("knowledgeUploadEntry_file")};
        row("first upload's choice", 0,
                {QStringLiteral("homeGuideTask[key=upload-files]"), QStringLiteral("homeTutorialNext"),
                 QStringLiteral("homeTutorialNext"), QStringLiteral("homeTutorialCta"), QStringLiteral("clock:400")},
                "driveUploadSkip", "");
        row("upload: the app's chooser", 1, chooser, "fileChooserList", "knowledgeUploadButton");
        row("upload: the check", 1,
                chooser
                    + QStringList{QStringLiteral("fileChooserRow[name=Plan copy.txt]"), QStringLiteral("fileChooserAccept"),
                                  QStringLiteral("clock:3000"), QStringLiteral("clock:3000"), QStringLiteral("clock:3000"),
                                  QStringLiteral("clock:3000"), QStringLiteral("uploadProgressClose"), QStringLiteral("clock:1000")},
                "uploadCheckReview", "");
        // Escape asks first while files still go; the question gone, the
        // keyboard is in the sheet again.
        row("upload: the progress", 1,
                chooser + QStringList{QStringLiteral("fileChooserRow[name=Trip notes.txt]"), QStringLiteral("fileChooserAccept")},
                "uploadProgressList", "(stays)");
        row("upload: the question before it stops", 1,
            chooser + QStringList{QStringLiteral("fileChooserRow[name=Trip notes.txt]"), QStringLiteral("fileChooserAccept"),
                                  QStringLiteral("key:Escape")},
            "uploadContinue", "(stays)");
        // The workspace's picture sent first, which its removal then asks
        // about (a question only its buttons close).
        row("workspace picture's removal", 2,
                {QStringLiteral("settingMenuItem_general"), QStringLiteral("generalImageButton"),
                 QStringLiteral("workspaceImage_pick"), QStringLiteral("fileChooserRow[name=Beach.png]"), QStringLiteral("generalRemoveImage")},
                "settingDialogPrimary", "(stays)");
    }
    void uploads()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, opener);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        OwnHome scope(home.path());
        testing::PhoneWalk app(thePickers());
        // The check's analysis done at its first status read; the file named
        // as a drive file holds the launch plan's own words, so the check
        // holds it back.
        finishedAnalysis(app);
        const auto write = [&](const QString &name, const QByteArray &text) {
            QFile file(home.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QVERIFY(write(QStringLiteral("Trip notes.txt"), "train at nine"));
        const auto &contents = app.standin().data()[QStringLiteral("analyze")]["contents"];
        QVERIFY(contents.contains("doc-kn-plan-01"));
        QVERIFY(write(QStringLiteral("Plan copy.txt"),
                      QByteArray::fromStdString(contents["doc-kn-plan-01"].get<std::string>())));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(home.filePath(QStringLiteral("Pictures/Beach.png"))));
        const QString fault = walkAndBack(app, tab, steps, shown, opener);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // What the walk set right, as a person sees it in both languages.
    void pictured_data()
    {
        testing::walkColumns();
        QTest::addColumn<Seed>("seed");
        const auto row = [](const char *tag, int tab, const QStringList &steps, const char *shown, const Seed &seed) {
            QTest::newRow(tag) << tab << steps << QString::fromLatin1(shown) << seed;
        };
        row("no canvas to share", 0,
            {QStringLiteral("homeGuideTask[key=collaborate-team]"), QStringLiteral("homeTutorialNext"),
             QStringLiteral("homeTutorialCta")},
            "noCanvasSkip", noCanvas);
        row("tutorial's last page", 0, {QStringLiteral("homeGuideTask[key=upload-files]"), QStringLiteral("homeTutorialNext"),
                                        QStringLiteral("homeTutorialNext")},
            "homeTutorialCta", {});
        row("first upload's choice", 0,
            {QStringLiteral("homeGuideTask[key=upload-files]"), QStringLiteral("homeTutorialNext"),
             QStringLiteral("homeTutorialNext"), QStringLiteral("homeTutorialCta"), QStringLiteral("clock:400")},
            "driveUploadSkip", {});
        row("a file chosen in the chooser", 1,
            {QStringLiteral("knowledgeUploadButton"), QStringLiteral("knowledgeUploadEntry_file"),
             QStringLiteral("fileChooserRow[name=Trip notes.txt]")},
            "fileChooserAccept", {});
    }
    void pictured()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(Seed, seed);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QFile note(home.filePath(QStringLiteral("Trip notes.txt")));
        QVERIFY(note.open(QIODevice::WriteOnly) && note.write("train at nine") > 0);
        note.close();
        OwnHome scope(home.path());
        for (const char *locale : {"en_US", "ko_KR"}) {
            testing::SignedInApp::Options options = thePickers();
            options.locale = QString::fromLatin1(locale);
            testing::PhoneWalk app(std::move(options));
            if (seed)
                seed(app);
            const QString shot = QStringLiteral("phone_walk_rest_%1_%2")
                                     .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u'\''),
                                          QString::fromLatin1(locale).left(2));
            const QString fault = app.walk(tab, steps, shown, nullptr, shot);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
};

Q_DECLARE_METATYPE(Seed)

KESTRUM_REGISTER_TEST(TestPhoneRestSheets)
#include "tst_phone_rest_sheets.moc"

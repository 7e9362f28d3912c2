// The phone's choice of what a duplicate analysis covers: the scope sheet's
// modes and the scope each one answers, and the folder picker's levels
// over the stand-in (crumbs, the 200-folder listing, a failed level).

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/knowledge/analysis/analyze_folder_picker_state.h"
#include "pages/knowledge/analysis/analyze_scope_sheet_state.h"
#include "standin/server.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

class TestAnalysisScopeChoice : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ApiTestEnv> m_env;

    // `count` folders under the Launch plans folder, of Minji's.
    void addSubfolders(int count)
    {
        standin::Json &items = m_env->standin().data()[QStringLiteral("knowledge")]["items"];
        for (int i = 0; i < count; ++i) {
            const std::string id = "fd-sub-" + std::to_string(i);
            items.push_back(standin::Json{{"id", id},
                                          {"orgId", testing::kLabsWorkspace.toStdString()},
                                          {"folderId", id},
                                          {"parentId", "fd-plans"},
                                          {"originalFilename", "Week " + std::to_string(i)},
                                          {"mimeType", "folder"},
                                          {"ownerId", testing::kMinjiId.toStdString()},
                                          {"createdBy", testing::kMinjiId.toStdString()},
                                          {"createdAt", "2025-09-01T11:00:00.000Z"},
                                          {"updatedAt", "2025-09-01T11:00:00.000Z"}});
        }
    }
    // Waits up to five seconds for the current request to end, whether it succeeded or failed, so
    // callers check showsError or the folders themselves. It returns at once when nothing is
    // loading.
    bool listed(AnalyzeFolderPickerState &picker)
    {
        return QTest::qWaitFor([&] { return !picker.isLoading(); }, 5000);
    }

private Q_SLOTS:
    // QtTest runs this before each data row, not once per function, so the 200 folders of one
    // cappedListing row are gone when the 199 row starts.
    void init() { m_env = std::make_unique<testing::ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Each mode answers its scope once; a mode that has nothing to scan
    // answers nothing.
    void scopeOfEachMode_data()
    {
        QTest::addColumn<QString>("shownFolder");
        // -1 leaves the mode that begin chose; 0 and 1 are passed to selectMode.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("picks");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("answer");
        QTest::newRow("root: the drive") << QString() << -1 << false << QStringLiteral("Will analyze your entire drive")
                                         << QStringList{"drive", ""};
        QTest::newRow("in a folder: that folder")
            << QStringLiteral("fd-plans") << -1 << false
            << QStringLiteral("Will analyze the folder you are viewing (includes subfolders)")
            << QStringList{"folder", "fd-plans"};
        QTest::newRow("in a folder, the drive chosen") << QStringLiteral("fd-plans") << 0 << false
                                                       << QStringLiteral("Will analyze your entire drive")
                                                       << QStringList{"drive", ""};
        QTest::newRow("a picked folder") << QString() << -1 << true
                                         << QStringLiteral("Will analyze: 브랜드 가이드 (includes subfolders)")
                                         << QStringList{"folder", "fd-brand"};
        // Mode 1 asks for a folder, but none is shown or picked, so both the hint and the answer
        // fall back to the drive.
        QTest::newRow("no folder at the root") << QString() << 1 << false << QStringLiteral("Will analyze your entire drive")
                                               << QStringList{"drive", ""};
    }
    void scopeOfEachMode()
    {
        QFETCH(QString, shownFolder);
        QFETCH(int, mode);
        QFETCH(bool, picks);
        QFETCH(QString, hint);
        QFETCH(QStringList, answer);
        AnalyzeScopeSheetState sheet(m_env->container());
        sheet.begin(shownFolder, shownFolder.isEmpty() ? QString() : QStringLiteral("Launch plans"));
        if (mode >= 0)
            sheet.selectMode(mode);
        // Stands in for the picker's answer. No mode is selected in this row, so folderPicked
        // alone must move the sheet from the drive to the folder.
        if (picks)
            sheet.folderPicked(QStringLiteral("fd-brand"), QStringLiteral("브랜드 가이드"));
        QCOMPARE(sheet.hint(), hint);
        QSignalSpy confirmed(&sheet, &AnalyzeScopeSheetState::confirmed);
        sheet.confirm();
        // The second confirm must be silent: the count below stays at 1, so a double tap starts
        // one analysis.
        sheet.confirm();
        QCOMPARE(confirmed.count(), 1);
        // The inner parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{confirmed.first().at(0).toString(), confirmed.first().at(1).toString()}), answer);
    }

    // Folders open level by level; a crumb leads back, the current one and
    // one past the end do nothing; only an open folder can be picked, once.
    void pickerLevels()
    {
        // Building the picker already starts the listing of the top level, so the wait comes next
        // with no call between.
        AnalyzeFolderPickerState picker(m_env->container());
        QVERIFY(listed(picker));
        QVERIFY(!picker.canSelect());
        QCOMPARE(picker.folders().size(), 2);
        picker.openFolder(QStringLiteral("fd-plans"), QStringLiteral("Launch plans"));
        QVERIFY(listed(picker));
        QVERIFY(picker.showsEmpty());
        QCOMPARE(picker.emptyTitle(), QStringLiteral("No subfolders here"));
        QVERIFY(picker.canSelect());
        // One folder is open, so crumb 0 is the current one and 5 is past the end; both leave the
        // title as it was. Only -1 leads to the top level.
        picker.jumpTo(0);
        picker.jumpTo(5);
        QCOMPARE(picker.title(), QStringLiteral("Launch plans"));
        picker.jumpTo(-1);
        QVERIFY(picker.atRoot());
        QVERIFY(listed(picker));
        picker.openFolder(QStringLiteral("fd-brand"), QStringLiteral("브랜드 가이드"));
        QVERIFY(listed(picker));
        QSignalSpy picked(&picker, &AnalyzeFolderPickerState::picked);
        picker.confirm();
        picker.confirm();
        // After the answer the picker is finished: goUp no longer changes the level, which the
        // last check of atRoot shows.
        picker.goUp();
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().at(0).toString(), QStringLiteral("fd-brand"));
        QVERIFY(!picker.atRoot());
    }

    // A full listing of 200 folders says it may hold only the first ones.
    void cappedListing_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("note");
        QTest::newRow("200") << 200 << QStringLiteral("Showing the first 200 folders");
        // The boundary is the count itself: 200 entries bring the note even though exactly 200
        // exist here, and 199 bring none.
        QTest::newRow("199") << 199 << QString();
    }
    void cappedListing()
    {
        QFETCH(int, count);
        QFETCH(QString, note);
        addSubfolders(count);
        AnalyzeFolderPickerState picker(m_env->container());
        QVERIFY(listed(picker));
        picker.openFolder(QStringLiteral("fd-plans"), QStringLiteral("Launch plans"));
        QVERIFY(listed(picker));
        QCOMPARE(picker.folders().size(), count);
        QCOMPARE(picker.cappedText(), note);
    }

    // A level that cannot be listed shows its error; the open folder can
    // still be picked, and a retry lists it.
    void failedLevel()
    {
        AnalyzeFolderPickerState picker(m_env->container());
        QVERIFY(listed(picker));
        // Armed only after the top level has loaded, since the fault is meant for the request of
        // openFolder. It is spent by that request, so the reload below succeeds.
        m_env->standin().faults().failWith("GET", QStringLiteral("/v2/knowledge/folder"), 500, {}, 1);
        picker.openFolder(QStringLiteral("fd-plans"), QStringLiteral("Launch plans"));
        QVERIFY(listed(picker));
        QVERIFY(picker.showsError());
        QVERIFY(picker.canSelect());
        picker.reload();
        QVERIFY(listed(picker));
        QVERIFY(!picker.showsError());
        QVERIFY(picker.showsEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestAnalysisScopeChoice)
#include "tst_analysis_scope_choice.moc"

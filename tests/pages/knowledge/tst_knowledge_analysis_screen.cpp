// The drive's duplicate analysis from the phone's knowledge tab over the
// stand-in: the scope sheet leads to the folder picker, a picked folder is
// analysed and one of its groups resolved keeping two files, the request
// naming exactly those; after a run over the drive the duplicate review
// approves the suggestions of the analysis it shows, named by its id. The
// sheet, picker, report, confirmation, review and approval are grabbed in
// both languages.

#include "generated/l10n.h"
#include "harness/accessible_tree.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace kestrum;

namespace {

const QString kPlans = QStringLiteral("fd-plans");
const QString kPlansName = QStringLiteral("Launch plans (30 files)");

class AnalysisTab : public testing::KnowledgeTab {
public:
    explicit AnalysisTab(const QString &locale)
        : KnowledgeTab(locale, testing::kLabsWorkspace, QStringLiteral("Labs"))
        , m_lang(locale.left(2))
    {
        // Two later drafts of the launch plan, reworded a little: with the
        // three identical drafts they make one group of versions.
        standin::Json &contents = standin().data()[QStringLiteral("analyze")]["contents"];
        contents["doc-kn-plan-04"] = "launch plan scope timeline owners budget risks milestones press channel partners revised";
        contents["doc-kn-plan-05"] = "launch plan scope timeline owners budget risks milestones press channel partners final";
    }

    // The knowledge menu's entry, once the menu is up.
    bool chooseMenuEntry(const QString &key)
    {
        return still() && click(QStringLiteral("knowledgeMenuButton"))
               && waitFor(QStringLiteral("knowledgeMenuEntry_") + key) && still()
               && click(QStringLiteral("knowledgeMenuEntry_") + key);
    }
    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("pullToRefreshSpinner")}); }
    // A finger's tap on the item called `name`, once the screen is still
    // (the report scrolled to it first, as a person does).
    bool tap(const QString &name)
    {
        if (!waitFor(name) || !still())
            return false;
        QQuickItem *item = find(name);
        if (!item || !item->isEnabled())
            return false;
        if (QQuickItem *report = find(QStringLiteral("analyzeReportScroll")); report && report->isAncestorOf(item)) {
            testing::scrollIntoView(report, item);
            if (!still())
                return false;
        }
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    bool gone(const QString &name)
    {
        return QTest::qWaitFor([&] { return !find(name); }, 10000);
    }
    // Moves the clock on until `done` holds (a run is polled every 1.5 s).
    bool runUntil(const std::function<bool()> &done) { return clock().advanceUntil(done, 500, 20000); }
    QList<QQuickItem *> shown(const QString &name)
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                out.append(item);
        }
        return out;
    }
    QQuickItem *withProperty(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : shown(name)) {
            if (item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
    // The folder picked in the scope sheet's picker, then analysed.
    bool analyseFolder(const QString &folderId)
    {
        return tap(QStringLiteral("knowledgeMenuButton")) && tap(QStringLiteral("knowledgeMenuEntry_analyze"))
               && tap(QStringLiteral("analyzeScopeOption_folder")) && waitFor(QStringLiteral("analyzePickerFolder"))
               && still() && tapItem(withProperty(QStringLiteral("analyzePickerFolder"), "folderId", folderId))
               && QTest::qWaitFor([this] { return find(QStringLiteral("analyzePickerSelect"))->isEnabled(); }, 10000)
               && tap(QStringLiteral("analyzePickerSelect")) && gone(QStringLiteral("analyzeFolderPickerPage"))
               && tap(QStringLiteral("analyzeScopeConfirm")) && waitFor(QStringLiteral("analyzeReportPage"));
    }
    bool tapItem(QQuickItem *item)
    {
        if (!item || !still())
            return false;
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    standin::Json &analysis() { return standin().data()[QStringLiteral("analyze")]; }
    QStringList keptFiles()
    {
        QStringList out;
        for (QQuickItem *file : shown(QStringLiteral("analyzeClusterFile"))) {
            if (file->property("kept").toBool())
                out.append(file->property("fileId").toString());
        }
        return out;
    }
    void grab(const QString &what)
    {
        (void)still();
        testing::grabScreenshot(window(), QStringLiteral("knowledge-analysis-%1-handheld-%2").arg(what, m_lang));
    }

private:
    QString m_lang;
};

QStringList textsOf(const standin::Json &list)
{
    QStringList out;
    for (const standin::Json &item : list)
        out.append(QString::fromStdString(item.get<std::string>()));
    return out;
}

} // namespace

class TestKnowledgeAnalysisScreen : public QObject {
    Q_OBJECT

    static void addLocales()
    {
        kestrum::testing::addLocaleRows();
    }

private Q_SLOTS:
    // A folder picked in the picker is analysed; its group of five drafts
    // is resolved keeping the suggested one and one more, and the service
    // is told exactly those two.
    void folderAnalysisKeepsTwo_data() { addLocales(); }
    void folderAnalysisKeepsTwo()
    {
        QFETCH(QString, locale);
        AnalysisTab f(locale);
        QVERIFY(f.open());

        // At the drive's root the sheet offers the drive and a folder to pick.
        QVERIFY(f.chooseMenuEntry(QStringLiteral("analyze")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeScopeOption_drive")));
        QVERIFY(f.find(QStringLiteral("analyzeScopeOption_drive"))->property("checked").toBool());
        QVERIFY(!f.find(QStringLiteral("analyzeScopeOption_current")));
        f.grab(QStringLiteral("scope"));

        // The picker: nothing to select at the root; a folder opened is the one selected.
        QVERIFY(f.click(QStringLiteral("analyzeScopeOption_folder")));
        QVERIFY(f.waitFor(QStringLiteral("analyzePickerFolder")));
        QVERIFY(f.gone(QStringLiteral("analyzeScopeOption_drive")));
        QVERIFY(!f.find(QStringLiteral("analyzePickerSelect"))->isEnabled());
        f.grab(QStringLiteral("picker"));
        QVERIFY(f.click(f.withProperty(QStringLiteral("analyzePickerFolder"), "folderId", kPlans)));
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("analyzePickerTitle")), "text").toString(), kPlansName);
        QTRY_VERIFY(f.find(QStringLiteral("analyzePickerSelect"))->isEnabled());
        QVERIFY(f.find(QStringLiteral("analyzePickerEmpty")));
        f.grab(QStringLiteral("picker-folder"));
        QVERIFY(f.click(QStringLiteral("analyzePickerSelect")));

        // Back on the sheet, the picked folder is the choice.
        QVERIFY(f.gone(QStringLiteral("analyzeFolderPickerPage")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeScopeOption_folder")));
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("analyzeScopeOption_folder")), "checked").toBool());
        QVERIFY(f.find(QStringLiteral("analyzeScopeHint"))->property("text").toString().contains(kPlansName));
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("analyzeScopeConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportPage")));
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeClusterResolve")) != nullptr; }));
        const auto started = f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().json()["scope"], (standin::Json{{"type", "folder"}, {"folderId", "fd-plans"}}));

        // The group's kind explains itself.
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("analyzeClusterKind")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeKindInfoBody")));
        QCOMPARE(f.find(QStringLiteral("analyzeKindInfoTitle"))->property("text").toString(),
                 S::current().analyze_kind_version_label());
        f.grab(QStringLiteral("kind-info"));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QVERIFY(f.gone(QStringLiteral("analyzeKindInfoBody")));

        // Five drafts: four show, the suggested one among them, until expanded.
        QCOMPARE(f.shown(QStringLiteral("analyzeClusterFile")).size(), 4);
        const QStringList suggested = f.keptFiles();
        QCOMPARE(suggested.size(), 1);
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("analyzeClusterShowMore")));
        QTRY_COMPARE(f.shown(QStringLiteral("analyzeClusterFile")).size(), 5);
        QString other;
        for (QQuickItem *file : f.shown(QStringLiteral("analyzeClusterFile"))) {
            if (!file->property("kept").toBool())
                other = file->property("fileId").toString();
        }
        QVERIFY(f.click(f.withProperty(QStringLiteral("analyzeClusterFile"), "fileId", other)));
        const QStringList kept{suggested.first(), other};
        QTRY_COMPARE(f.keptFiles().size(), 2);
        f.grab(QStringLiteral("report"));

        // Resolving asks first; confirmed, it keeps exactly the two.
        QVERIFY(f.click(QStringLiteral("analyzeClusterResolve")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeResolveConfirmButton")));
        QCOMPARE(f.shown(QStringLiteral("analyzeResolveSection_keeping")).first()->property("names").toStringList().size(), 2);
        QCOMPARE(f.shown(QStringLiteral("analyzeResolveSection_trashing")).first()->property("names").toStringList().size(), 3);
        f.grab(QStringLiteral("confirm"));
        const QString resolvePath = QStringLiteral("/v1/knowledge/analyze/clusters/:id/resolve");
        QVERIFY(f.standin().requests("POST", resolvePath).isEmpty());
        QVERIFY(f.click(QStringLiteral("analyzeResolveConfirmButton")));
        QTRY_COMPARE(f.standin().requests("POST", resolvePath).size(), 1);
        const auto body = f.standin().requests("POST", resolvePath).first().json();
        QCOMPARE(body["mode"], standin::Json("keep_multiple"));
        QCOMPARE(textsOf(body["keepFileIds"]), kept);
    }

    // A file of an open group is marked in the drive list; the mark leads
    // to the review, except while rows are being selected.
    void needsReviewMarkOpensReview()
    {
        AnalysisTab f(QStringLiteral("en_US"));
        // A group over the two files the list shows first, the first one kept.
        standin::Json files = standin::Json::array();
        for (const QString id : {QStringLiteral("kn-root-25"), QStringLiteral("kn-root-24")})
            files.push_back(standin::Json{{"id", ("doc-" + id).toStdString()}, {"name", id.toStdString()}});
        f.standin().data()[QStringLiteral("analyze")]["clusters"].push_back(
            standin::Json{{"id", "cl-marked"}, {"orgId", testing::kLabsWorkspace.toStdString()}, {"kind", "version"},
                          {"status", "open"}, {"keeperId", "doc-kn-root-25"}, {"inReview", true}, {"files", files}});
        QVERIFY(f.open());
        QVERIFY(f.waitFor(QStringLiteral("knowledgeNeedsReview")));
        QCOMPARE(f.shown(QStringLiteral("knowledgeNeedsReview")).size(), 1);
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("knowledgeNeedsReview")));
        QVERIFY(f.waitFor(QStringLiteral("duplicateReviewPage")));
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("duplicateReviewBack")));
        QVERIFY(f.gone(QStringLiteral("duplicateReviewPage")));
        QVERIFY(f.still());
        // Held, a row starts the selection; the mark is then no way out.
        QQuickItem *row = f.withProperty(QStringLiteral("knowledgeItemRow"), "itemId", QStringLiteral("kn-root-25"));
        QVERIFY(row);
        (void)f.window().grabWindow();
        const QPoint at = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
        QTest::mouseMove(&f.window(), at);
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(f.screen()->isSelectionMode());
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, at);
        QVERIFY(f.still());
        QQuickItem *mark = f.find(QStringLiteral("knowledgeNeedsReview"));
        QVERIFY(mark);
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, mark->mapToScene(QPointF(mark->width() / 2, mark->height() / 2)).toPoint());
        testing::drainEvents();
        QVERIFY(!f.find(QStringLiteral("duplicateReviewPage")));
    }

    // "Review duplicates" on the drive's report leads to the review, which
    // stays; there a group is resolved keeping one more file, and leaving the
    // review shows the drive again.
    void reportLeadsToReview()
    {
        AnalysisTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuEntry_analyze")));
        QVERIFY(f.tap(QStringLiteral("analyzeScopeConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportPage")));
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeReportReview")) != nullptr; }));
        QVERIFY(f.tap(QStringLiteral("analyzeReportReview")));
        QVERIFY(f.gone(QStringLiteral("analyzeReportPage")));
        QVERIFY(f.waitFor(QStringLiteral("duplicateReviewPage")));
        QVERIFY(f.still());
        testing::drainEvents();
        QVERIFY(f.find(QStringLiteral("duplicateReviewPage")));
        QTRY_VERIFY(f.find(QStringLiteral("analyzeClusterCard")));

        // In the review a group's files change their marks, and the group is
        // resolved after its confirmation: the cards follow without a fault.
        QVERIFY(f.still());
        QQuickItem *card = f.shown(QStringLiteral("analyzeClusterCard")).value(0);
        QVERIFY(card);
        const QString resolved = card->property("clusterId").toString();
        QQuickItem *other = nullptr;
        for (QQuickItem *file : testing::itemsNamed(card, QStringLiteral("analyzeClusterFile"))) {
            if (!other && file->isVisible() && !file->property("kept").toBool())
                other = file;
        }
        QVERIFY(other);
        const QString otherId = other->property("fileId").toString();
        testing::tapByTouch(f.window(), testing::centreOf(other));
        QTRY_VERIFY(f.withProperty(QStringLiteral("analyzeClusterFile"), "fileId", otherId)->property("kept").toBool());
        QVERIFY(f.still());
        testing::tapByTouch(f.window(), testing::centreOf(testing::itemsNamed(card, QStringLiteral("analyzeClusterResolve")).value(0)));
        QVERIFY(f.tap(QStringLiteral("analyzeResolveConfirmButton")));
        QVERIFY(f.gone(QStringLiteral("analyzeResolveConfirmButton")));
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze/clusters/:id/resolve")).size(), 1);
        QTRY_VERIFY(!f.find(QStringLiteral("duplicateReviewBlocking")));
        QTRY_VERIFY(!f.withProperty(QStringLiteral("analyzeClusterCard"), "clusterId", resolved));
        QVERIFY(f.tap(QStringLiteral("duplicateReviewBack")));
        QVERIFY(f.gone(QStringLiteral("duplicateReviewPage")));
        QVERIFY(f.find(QStringLiteral("knowledgeBrowserPage")));
        QVERIFY(!f.find(QStringLiteral("analyzeReportPage")));
    }

    // The review shows the groups of the latest drive analysis and approves
    // that analysis's suggestions, naming it.
    void reviewApprovesShownAnalysis_data() { addLocales(); }
    void reviewApprovesShownAnalysis()
    {
        QFETCH(QString, locale);
        AnalysisTab f(locale);
        QVERIFY(f.open());

        // The whole drive analysed, from the sheet's first choice.
        QVERIFY(f.chooseMenuEntry(QStringLiteral("analyze")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeScopeConfirm")));
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("analyzeScopeConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportPage")));
        standin::Json &runs = f.standin().data()[QStringLiteral("analyze")]["runs"];
        QVERIFY(f.runUntil([&] { return runs.size() == 1 && runs[0].contains("clusterIds"); }));
        const QString driveRun = QString::fromStdString(runs[0].value("id", ""));
        QVERIFY(f.runUntil([&] { return !f.find(QStringLiteral("analyzeReportScanning")); }));
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("analyzeReportBack")));
        QVERIFY(f.gone(QStringLiteral("analyzeReportPage")));

        // The menu says that groups wait, and how many.
        const QString waiting = S::current().analyze_menu_badge_semantics(3);
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("knowledgeMenuButton")), "accessibleName").toString(), waiting);
        QVERIFY(f.find(QStringLiteral("analyzeMenuBadgeDot")));
        QVERIFY(f.click(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReviewCountBadge")));
        QCOMPARE(f.find(QStringLiteral("knowledgeMenuEntry_review"))->property("accessibleName").toString(),
                 S::current().analyze_review_row_semantics(3));
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("knowledgeMenuEntry_review")));
        QVERIFY(f.waitFor(QStringLiteral("duplicateReviewPage")));
        QTRY_VERIFY(f.find(QStringLiteral("analyzeClusterCard")));
        QTRY_VERIFY(f.find(QStringLiteral("duplicateReviewApproveAll"))->isEnabled());
        f.grab(QStringLiteral("review"));

        QVERIFY(f.click(QStringLiteral("duplicateReviewApproveAll")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeApproveConfirm")));
        QVERIFY(f.find(QStringLiteral("analyzeApproveExactOnly"))->property("checked").toBool());
        f.grab(QStringLiteral("approve"));
        QVERIFY(f.still());
        QVERIFY(f.click(QStringLiteral("analyzeApproveConfirm")));
        const QString approvePath = QStringLiteral("/v1/knowledge/analyze/:id/resolve");
        QTRY_COMPARE(f.standin().requests("POST", approvePath).size(), 1);
        const auto sent = f.standin().requests("POST", approvePath).first();
        QCOMPARE(sent.param(QStringLiteral("id")), driveRun);
        QCOMPARE(sent.json(), (standin::Json{{"mode", "approve_suggestions"}, {"kinds", {"exact"}}}));
        // The dialog closes and the review reloads without the approved groups.
        QVERIFY(f.gone(QStringLiteral("analyzeApproveConfirm")));
        QTRY_VERIFY(!f.find(QStringLiteral("duplicateReviewBlocking")));
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeAnalysisScreen)

// The states of the phone's analysis report, reached through the knowledge
// tab: the scan's placeholder and, after 20 s, its hint; a folder's report
// with its scope line, banner and the line of a capped scan, until its last
// group is resolved; a first scan that fails, and its retry.
class TestKnowledgeReportScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderReportUntilAllResolved_data() { kestrum::testing::addLocaleRows(); }
    void folderReportUntilAllResolved()
    {
        QFETCH(QString, locale);
        AnalysisTab f(locale);
        // A scan that runs a while, over a folder larger than the scan takes.
        f.analysis()["pollsUntilDone"] = 16;
        f.analysis()["maxFiles"] = 29;
        QVERIFY(f.open());
        QVERIFY(f.analyseFolder(kPlans));
        QCOMPARE(f.textOf(QStringLiteral("analyzeReportScopeText")), kPlansName);
        QCOMPARE(f.textOf(QStringLiteral("analyzeReportScopeSuffix")), S::current().analyze_report_scope_folder_suffix());
        QCOMPARE(testing::accessibleNameOf(f.find(QStringLiteral("analyzeReportScope"))),
                 S::current().analyze_report_scope_folder(kPlansName));

        // The placeholder, then after 20 s the hint that large folders take long.
        QVERIFY(f.find(QStringLiteral("analyzeReportScanning")));
        QVERIFY(!f.find(QStringLiteral("analyzeReportStillScanning")));
        f.clock().advance(19900);
        testing::drainEvents();
        QVERIFY(f.find(QStringLiteral("analyzeReportScanning")));
        QVERIFY(!f.find(QStringLiteral("analyzeReportStillScanning")));
        f.clock().advance(100);
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportStillScanning")));
        f.grab(QStringLiteral("report-scanning"));

        // The report: tiles, the capped line, the banner, the group.
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeClusterResolve")) != nullptr; }));
        QVERIFY(!f.find(QStringLiteral("analyzeReportScanning")));
        QCOMPARE(f.shown(QStringLiteral("analyzeReportTile")).size(), 4);
        QCOMPARE(f.textOf(QStringLiteral("analyzeReportCapped")), S::current().analyze_report_capped(29));
        QVERIFY(f.find(QStringLiteral("analyzeReportFolderBanner")));
        f.grab(QStringLiteral("report-folder"));

        // The last group resolved: the service's next report holds none.
        const qsizetype scanned = f.analysis()["runs"][0].value("totalFiles", 0);
        f.analysis()["runs"] = standin::Json::array();
        QVERIFY(f.tap(QStringLiteral("analyzeClusterResolve")));
        QVERIFY(f.tap(QStringLiteral("analyzeResolveConfirmButton")));
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeReportClean")) != nullptr; }));
        QCOMPARE(f.textOf(QStringLiteral("analyzeEmptyTitle")), S::current().analyze_report_all_resolved());
        QVERIFY(f.find(QStringLiteral("analyzeReportClean"))->property("body").toString()
                == S::current().analyze_report_all_resolved_body());
        // The four drafts that went to the trash are scanned no more.
        QCOMPARE(f.textOf(QStringLiteral("analyzeEmptyNote")), S::current().analyze_report_files_scanned_line(scanned - 4));
        QVERIFY(!f.find(QStringLiteral("analyzeReportBottomBar")));
        f.grab(QStringLiteral("report-resolved"));
    }

    // A folder's action sheet analyses that folder, named in the scope line.
    void folderActionAnalysesTheFolder()
    {
        AnalysisTab f(QStringLiteral("en_US"));
        // The folder is the drive's newest item, at the top of the list.
        for (standin::Json &item : standin::drive::items(f.standin())) {
            if (item.value("id", "") == kPlans.toStdString())
                item["sourceCreatedAt"] = "2030-01-01T00:00:00.000Z";
        }
        QVERIFY(f.open());
        QVERIFY(f.scrollUntil([&] { return f.row(kPlans) != nullptr; }));
        QVERIFY(f.tapItem(testing::itemsNamed(f.row(kPlans), QStringLiteral("knowledgeItemMore")).value(0)));
        QVERIFY(f.tap(QStringLiteral("knowledgeFileSheetEntry_analyze")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportPage")));
        QCOMPARE(f.textOf(QStringLiteral("analyzeReportScopeText")), kPlansName);
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze")).size(), 1);
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze")).first().json()["scope"],
                 (standin::Json{{"type", "folder"}, {"folderId", "fd-plans"}}));
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeClusterResolve")) != nullptr; }));
    }

    // A first scan that fails says why, if it can, under its title; Retry
    // scans again from the placeholder.
    void failedScanRetries_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fault");
        QTest::newRow("offline") << QStringLiteral("en_US") << QStringLiteral("offline");
        QTest::newRow("offline, ko") << QStringLiteral("ko_KR") << QStringLiteral("offline");
        QTest::newRow("refused") << QStringLiteral("en_US") << QStringLiteral("refused");
        QTest::newRow("job failed") << QStringLiteral("en_US") << QStringLiteral("job");
    }
    void failedScanRetries()
    {
        QFETCH(QString, locale);
        QFETCH(QString, fault);
        AnalysisTab f(locale);
        const QString start = QStringLiteral("/v1/knowledge/analyze");
        if (fault == u"offline")
            f.standin().faults().dropConnection("POST", start, standin::FaultSwitches::kAlways);
        else if (fault == u"refused")
            f.standin().faults().failWith("POST", start, 500, R"({"message":"Scanner unavailable"})");
        else
            f.standin().faults().failWith("GET", QStringLiteral("/v1/knowledge/analyze/an-1"), 200,
                                          R"({"status":true,"data":{"status":"failed","progress":0,"result":null}})");
        QVERIFY(f.open());
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuEntry_analyze")));
        QVERIFY(f.tap(QStringLiteral("analyzeScopeConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportPage")));
        QCOMPARE(f.textOf(QStringLiteral("analyzeReportScopeText")), S::current().analyze_scope_drive_title());
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeReportError")) != nullptr; }));
        QCOMPARE(f.textOf(QStringLiteral("analyzeEmptyTitle")), S::current().analyze_report_error_title_mobile());
        QQuickItem *error = f.find(QStringLiteral("analyzeReportError"));
        const QString expected = fault == u"offline"   ? S::current().analyze_report_error_offline()
                                 : fault == u"refused" ? S::current().analyze_report_error_detail(
                                                             QStringLiteral("500"), QStringLiteral("Scanner unavailable"))
                                                       : QString();
        QCOMPARE(error->property("body").toString(), expected);
        if (fault == u"offline")
            f.grab(QStringLiteral("report-error"));

        // Another try, and this time the scan goes through.
        f.standin().faults().clear();
        QVERIFY(f.tap(QStringLiteral("analyzeEmptyAction")));
        QVERIFY(f.waitFor(QStringLiteral("analyzeReportScanning")));
        QVERIFY(!f.find(QStringLiteral("analyzeReportError")));
        QVERIFY(f.runUntil([&] { return f.find(QStringLiteral("analyzeReportReview")) != nullptr; }));
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeReportScreen)
#include "tst_knowledge_analysis_screen.moc"

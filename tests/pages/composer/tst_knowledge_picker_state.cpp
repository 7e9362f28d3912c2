// The composer's knowledge picker over real HTTP against the stand-in: the
// two tabs, folders, paging, the delayed search and the picking rules.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "pages/composer/knowledge_picker_state.h"
#include "pages/home/chat/knowledge_bottom_sheet_notifier.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTest>

using namespace kestrum;
using namespace kestrum::composer;
using namespace kestrum::testing;

namespace {

const QString kKnowledgeList = QStringLiteral("/v3/knowledge/list");
const QString kSuggestions = QStringLiteral("/v1/knowledge/suggestions");

QStringList idsOf(const KnowledgePickerRows &rows)
{
    QStringList ids;
    for (const KnowledgePickerRow &row : rows.rows())
        ids << row.id;
    return ids;
}

int indexOf(const KnowledgePickerRows &rows, const QString &id)
{
    return int(idsOf(rows).indexOf(id));
}

models::KnowledgeDataResponse item(const QString &mimeType, const QString &owner, const QString &created,
                                   std::optional<qint64> size)
{
    models::KnowledgeDataResponse data;
    data.id = QStringLiteral("x");
    data.mimeType = mimeType;
    data.owner.name = owner;
    data.sourceCreatedAt = json::DateTime::fromQDateTime(QDateTime::fromString(created, Qt::ISODate));
    data.fileSize = size;
    return data;
}

} // namespace

class TestKnowledgePickerState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    FakeClock *m_clock = nullptr;
    std::unique_ptr<KnowledgePickerState> m_picker;

    KnowledgePickerState &picker() { return *m_picker; }
    KnowledgePickerRows &rows() { return *m_picker->rows(); }
    qsizetype sent(const QString &path) { return m_env->standin().requests("GET", path).size(); }
    QString lastQuery(const QString &path, const QString &key)
    {
        return m_env->standin().requests("GET", path).last().queryValue(key);
    }
    void settle() { QTRY_VERIFY(!picker().isLoading() && !m_env->container().get<KnowledgeBottomSheetNotifier>().state().isLoadingMore); }

private Q_SLOTS:
    // Dates read in English whatever an earlier test left as the locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.fakeClock = true});
        m_clock = m_env->fakeClock();
        m_picker = std::make_unique<KnowledgePickerState>(m_env->container());
    }
    void cleanup()
    {
        m_picker.reset();
        m_env.reset();
    }

    // Opening shows the suggested documents (no folders); the other tab
    // shows the tree newest first, a page of 30, the next page appended
    // when the list's end is reached; the last page ends the paging.
    void tabsAndPaging()
    {
        QAbstractItemModelTester tester(&rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        picker().open(true);
        QVERIFY(picker().isLoading());
        settle();
        QCOMPARE(idsOf(rows()), (QStringList{"kn-root-01", "kn-root-02", "kn-root-03"}));
        QCOMPARE(picker().tab(), 0);
        // The recently tab never pages.
        picker().reachedEnd();
        QCOMPARE(sent(kKnowledgeList), 0);

        picker().selectTab(1);
        settle();
        QCOMPARE(rows().count(), 30);
        QCOMPARE(rows().rows().first().id, QStringLiteral("kn-root-33"));
        QCOMPARE(lastQuery(kKnowledgeList, QStringLiteral("sort")), QStringLiteral("sourceCreatedAt"));
        const QStringList firstPage = idsOf(rows());

        picker().reachedEnd();
        settle();
        QCOMPARE(rows().count(), 35);
        QCOMPARE(idsOf(rows()).mid(0, 30), firstPage);
        QCOMPARE(lastQuery(kKnowledgeList, QStringLiteral("page")), QStringLiteral("2"));
        picker().reachedEnd();
        drainEvents();
        QCOMPARE(sent(kKnowledgeList), 2);
    }

    // A folder opens in place of the tabs and empties the selection; back
    // returns to the top level, again with nothing picked.
    void foldersClearTheSelection()
    {
        picker().open(true);
        picker().selectTab(1);
        settle();
        picker().reachedEnd();
        settle();
        picker().tapRow(indexOf(rows(), QStringLiteral("kn-root-04")));
        QCOMPARE(picker().selectionCount(), 1);
        QVERIFY(rows().rows().at(indexOf(rows(), QStringLiteral("kn-root-04"))).selected);

        picker().tapRow(indexOf(rows(), QStringLiteral("fd-brand")));
        QVERIFY(picker().inFolder());
        QCOMPARE(picker().folderName(), QStringLiteral("브랜드 가이드"));
        QCOMPARE(picker().selectionCount(), 0);
        settle();
        QCOMPARE(rows().count(), 4);
        QCOMPARE(lastQuery(kKnowledgeList, QStringLiteral("parentFolderId")), QStringLiteral("fd-brand"));

        picker().tapRow(0);
        QCOMPARE(picker().selectionCount(), 1);
        picker().back();
        QVERIFY(!picker().inFolder());
        QCOMPARE(picker().selectionCount(), 0);
        settle();
        QCOMPARE(rows().count(), 30);
    }

    // Typing searches once, 1 s after the last keystroke, on the current
    // list; the × loads at once; picks survive a search.
    void searchWaitsForTheLastKeystroke()
    {
        picker().open(true);
        settle();
        picker().tapRow(0);
        const qsizetype before = sent(kSuggestions);
        picker().setSearchText(QStringLiteral("q"));
        m_clock->advance(600);
        picker().setSearchText(QStringLiteral(" q3 "));
        m_clock->advance(999);
        drainEvents();
        QCOMPARE(sent(kSuggestions), before);
        m_clock->advance(1);
        settle();
        QCOMPARE(sent(kSuggestions), before + 1);
        QCOMPARE(lastQuery(kSuggestions, QStringLiteral("keyword")), QStringLiteral("q3"));
        QCOMPARE(idsOf(rows()), QStringList{"kn-root-01"});
        QCOMPARE(picker().selectionCount(), 1);

        picker().setSearchText(QStringLiteral("q3x"));
        picker().clearSearch();
        QTRY_COMPARE(sent(kSuggestions), before + 2);
        QCOMPARE(picker().searchText(), QString());
        m_clock->advance(2000);
        settle();
        QCOMPARE(sent(kSuggestions), before + 2);
        QCOMPARE(rows().count(), 3);
    }

    // The tab already shown changes nothing, not even the search text;
    // another tab starts afresh.
    void choosingTabs()
    {
        picker().open(true);
        settle();
        picker().tapRow(0);
        picker().setSearchText(QStringLiteral("report"));
        picker().selectTab(0);
        QCOMPARE(picker().searchText(), QStringLiteral("report"));
        QCOMPARE(picker().selectionCount(), 1);
        picker().selectTab(1);
        QCOMPARE(picker().searchText(), QString());
        QCOMPARE(picker().selectionCount(), 0);
        // The search started before the switch does not run afterwards.
        settle();
        QTRY_COMPARE(sent(kKnowledgeList), qsizetype(1));
        const qsizetype lists = sent(kKnowledgeList);
        m_clock->advance(1500);
        drainEvents();
        QCOMPARE(sent(kKnowledgeList), lists);
        QVERIFY(lastQuery(kKnowledgeList, QStringLiteral("keyword")).isEmpty());
    }

    // Several choices toggle each file; a single choice holds one file and
    // a second tap on it empties the selection.
    void pickingRules_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("picked");
        QTest::newRow("multiple, in tap order") << true << QList<int>{2, 0} << QStringList{"kn-root-03", "kn-root-01"};
        QTest::newRow("multiple, tapped twice") << true << QList<int>{0, 1, 0} << QStringList{"kn-root-02"};
        QTest::newRow("single replaces") << false << QList<int>{0, 1} << QStringList{"kn-root-02"};
        QTest::newRow("single, tapped twice") << false << QList<int>{1, 1} << QStringList{};
        QTest::newRow("out of range") << true << QList<int>{7, -1} << QStringList{};
    }
    void pickingRules()
    {
        QFETCH(bool, multiple);
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, picked);
        picker().open(multiple);
        settle();
        for (int tap : taps)
            picker().tapRow(tap);
        QStringList ids;
        for (const QVariant &one : picker().pickedItems())
            ids << one.toMap().value(QStringLiteral("id")).toString();
        QCOMPARE(ids, picked);
        QCOMPARE(picker().canSelect(), !picked.isEmpty());
    }

    // The context files: only files ready to be read are listed, each
    // marked ready; the files chosen before start picked and stay, listed
    // or not, across tabs and folders; Select is offered while the picks
    // differ from them, also when every one was taken away.
    void contextFiles()
    {
        const auto chosen = [](const QString &id) {
            return QVariant(QVariantMap{{QStringLiteral("id"), id},
                                        {QStringLiteral("originalFilename"), id + QStringLiteral(".pdf")},
                                        {QStringLiteral("documentId"), QStringLiteral("doc-") + id}});
        };
        picker().openForContext(QVariantList{chosen(u"kn-gone"_qs), chosen(u"kn-root-01"_qs)});
        settle();
        QCOMPARE(indexOf(rows(), u"kn-root-02"_qs), -1); // not ready to be read
        QVERIFY(indexOf(rows(), u"kn-root-03"_qs) >= 0);
        for (const KnowledgePickerRow &row : rows().rows()) {
            QCOMPARE(row.aiStatus, row.isFolder ? QString() : u"ready"_qs);
            QCOMPARE(row.selected, row.id == u"kn-root-01"_qs);
            QVERIFY(row.pickable);
        }
        QVERIFY(!picker().canSelect());
        picker().tapRow(indexOf(rows(), u"kn-root-03"_qs));
        QVERIFY(picker().canSelect());
        picker().tapRow(indexOf(rows(), u"kn-root-03"_qs));
        QVERIFY(!picker().canSelect());
        picker().tapRow(indexOf(rows(), u"kn-root-03"_qs));

        picker().selectTab(1);
        settle();
        QCOMPARE(picker().selectionCount(), 3);
        picker().reachedEnd();
        settle();
        picker().tapRow(indexOf(rows(), QStringLiteral("fd-brand")));
        QVERIFY(picker().inFolder());
        QCOMPARE(picker().selectionCount(), 3);
        settle();
        picker().back();
        settle();
        QStringList ids;
        for (const QVariant &one : picker().pickedItems())
            ids << one.toMap().value(QStringLiteral("id")).toString();
        QCOMPARE(ids, (QStringList{u"kn-gone"_qs, u"kn-root-01"_qs, u"kn-root-03"_qs}));

        // Every file chosen before taken away: an empty set to select.
        picker().openForContext(QVariantList{chosen(u"kn-root-01"_qs)});
        settle();
        picker().tapRow(indexOf(rows(), u"kn-root-01"_qs));
        QVERIFY(picker().canSelect());
        QVERIFY(picker().pickedItems().isEmpty());
    }

    void pickedItemsCarryWhatTheComposerNeeds()
    {
        picker().open(true);
        settle();
        picker().tapRow(indexOf(rows(), QStringLiteral("kn-root-01")));
        const QVariantMap picked = picker().pickedItems().first().toMap();
        QCOMPARE(picked.value(QStringLiteral("originalFilename")).toString(), QStringLiteral("Q3 revenue report.pdf"));
        QCOMPARE(picked.value(QStringLiteral("storagePath")).toString(),
                 QStringLiteral("org_01HX40A1KL/knowledge/kn-root-01"));
        QCOMPARE(picked.value(QStringLiteral("documentId")).toString(), QStringLiteral("doc-kn-root-01"));
    }

    void detailLine_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("expected");
        // The fake clock's day is 2026-01-15.
        QTest::newRow("file") << "pdf" << "Minji Kim" << "2025-09-03T01:00:00Z"
                              << QStringLiteral("Minji Ki...  •  Sep 3, 2025  •  1.0 KB");
        QTest::newRow("folder") << "folder" << "Minji" << "2025-09-03T01:00:00Z"
                                << QStringLiteral("Minji  •  Sep 3, 2025  ");
        QTest::newRow("owner of 8 letters, today") << "pdf" << "Sorabell" << "2026-01-15T08:00:00Z"
                                                   << QStringLiteral("Sorabell  •  Today  •  1.0 KB");
    }
    void detailLine()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, owner);
        QFETCH(QString, created);
        QFETCH(QString, expected);
        const auto data = item(mimeType, owner, created, 1024);
        QCOMPARE(KnowledgePickerState::detailLine(data, QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC)),
                 expected);
    }

    // A workspace switch empties the picker; a page on its way shows
    // nothing of the workspace left.
    void workspaceSwitchEmptiesIt()
    {
        picker().open(true);
        picker().selectTab(1);
        settle();
        picker().tapRow(0);
        m_env->standin().faults().delay("GET", kKnowledgeList, 300);
        picker().reachedEnd();
        m_env->container().resetScope(core::Scope::Workspace);
        QCOMPARE(picker().selectionCount(), 0);
        QCOMPARE(picker().tab(), 0);
        drainEvents();
        QCOMPARE(rows().count(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgePickerState)
#include "tst_knowledge_picker_state.moc"

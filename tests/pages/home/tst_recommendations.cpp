#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "pages/home/recommendations/home_file_item.h"
#include "pages/home/recommendations/recommendations_notifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kPath = QStringLiteral("/v1/home/recommendations");
const QDateTime kNow(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);

// "Recent 5": the titles of the shown sections with their sizes.
QStringList sectionsOf(const RecommendationsNotifier &notifier)
{
    QStringList shown;
    for (const auto &[title, items] : notifier.shownSections())
        shown << title + QLatin1Char(' ') + QString::number(items.size());
    return shown;
}

QStringList titlesOf(const RecommendationsNotifier &notifier)
{
    QStringList titles;
    for (const auto &section : notifier.shownSections()) {
        for (const HomeFileItem &item : section.second)
            titles << item.title;
    }
    return titles;
}

// The stand-in and the state, on a clock the test moves: every load waits
// for its minimum time until the test advances the clock.
class Fixture {
public:
    Fixture()
    {
        env.container().get<AppRootState>().initState();
        notifier = std::make_unique<RecommendationsNotifier>(env.container());
    }

    qsizetype requests() { return env.standin().requests("GET", kPath).size(); }
    // Lets the load whose answer has arrived finish its minimum time.
    bool finishWaitingLoad()
    {
        if (!QTest::qWaitFor([this] { return clock->activeTimers() > 0; }, 5000))
            return false;
        clock->advance(RecommendationsNotifier::kMinimumLoadMs);
        return true;
    }
    void load(std::optional<models::RecommendationContentType> type = std::nullopt)
    {
        auto task = notifier->loadRecommendations(type);
        QVERIFY(finishWaitingLoad());
        waitForTask(std::move(task));
    }

    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true, .now = kNow}};
    FakeClock *clock = env.fakeClock();
    std::unique_ptr<RecommendationsNotifier> notifier;
};

} // namespace

class TestRecommendations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ages are cut down to whole minutes, hours or days.
    void relativeTime_data()
    {
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << "2026-01-15T08:59:01Z" << "Just now";
        QTest::newRow("in the future") << "2026-01-15T10:00:00Z" << "Just now";
        QTest::newRow("one minute") << "2026-01-15T08:59:00Z" << "1 minutes ago";
        QTest::newRow("59:59") << "2026-01-15T08:00:01Z" << "59 minutes ago";
        QTest::newRow("60 minutes") << "2026-01-15T08:00:00Z" << "1 hours ago";
        QTest::newRow("23:59") << "2026-01-14T09:01:00Z" << "23 hours ago";
        QTest::newRow("24 hours") << "2026-01-14T09:00:00Z" << "Yesterday";
        QTest::newRow("47 hours") << "2026-01-13T10:00:00Z" << "Yesterday";
        QTest::newRow("48 hours") << "2026-01-13T09:00:00Z" << "2 days ago";
        QTest::newRow("6 days 23 hours") << "2026-01-08T10:00:00Z" << "6 days ago";
        QTest::newRow("7 days") << "2026-01-08T09:00:00Z" << "Jan 8";
        QTest::newRow("offset") << "2026-01-15T17:30:00+09:00" << "30 minutes ago";
        QTest::newRow("not a date") << "yesterday-ish" << "yesterday-ish";
        QTest::newRow("empty") << "" << "";
    }

    void relativeTime()
    {
        QFETCH(QString, timestamp);
        // Noon on 8 January is the 8th in every zone within twelve hours of UTC.
        QTEST(HomeFileItem::formatTimestamp(timestamp, kNow), "text");
    }

    void openLabel_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("label");
        QTest::newRow("old chat") << "chat" << "" << false << "Open Chat";
        QTest::newRow("new chat") << "chat" << "" << true << "Open File";
        QTest::newRow("canvas") << "canvas" << "" << false << "Open Canvas";
        QTest::newRow("pdf") << "file" << "PDF" << false << "Open File";
    }

    void openLabel()
    {
        QFETCH(QString, type);
        QFETCH(QString, extension);
        QFETCH(bool, isNew);
        models::RecommendationItem item;
        item.type = type == QLatin1String("chat") ? models::RecommendationType::chat
                    : type == QLatin1String("canvas") ? models::RecommendationType::canvas
                                                       : models::RecommendationType::file;
        if (!extension.isEmpty())
            item.extension = extension;
        item.isNew = isNew;
        item.quickActions = {models::QuickAction{.key = QStringLiteral("ask")}};
        const HomeFileItem home = HomeFileItem::fromRecommendation(item, kNow);
        QTEST(home.openLabel(), "label");
        QCOMPARE(home.fileExtension, type == QLatin1String("file") ? extension.toLower() : type);
        // A quick action without label or prompt gives empty texts.
        QCOMPARE(home.quickActions.value(0).value(QStringLiteral("label")).toString(), QString());
        QCOMPARE(home.quickActions.value(0).value(QStringLiteral("prompt")).toString(), QString());
    }

    // Only an http(s) address the service signed is loaded; a storage path
    // or another scheme never is.
    void previewUrl_data()
    {
        QTest::addColumn<QString>("preSignedUrl"); // "-": absent
        QTest::addColumn<QString>("storagePath");
        QTest::addColumn<QString>("url");          // "": none
        QTest::newRow("signed") << "https://files.example/a.pdf?sig=1" << "org/docs/a.pdf"
                                << "https://files.example/a.pdf?sig=1";
        QTest::newRow("storage path only") << "-" << "org/docs/a.pdf" << "";
        QTest::newRow("empty address") << "" << "org/docs/a.pdf" << "";
        QTest::newRow("a path as address") << "org/docs/a.pdf" << "" << "";
        QTest::newRow("local file") << "file:///etc/passwd" << "" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "" << "";
        QTest::newRow("no host") << "https:///a.pdf" << "" << "";
    }

    void previewUrl()
    {
        QFETCH(QString, preSignedUrl);
        QFETCH(QString, storagePath);
        QFETCH(QString, url);
        HomeFileItem item;
        if (preSignedUrl != QLatin1String("-"))
            item.preSignedUrl = preSignedUrl;
        if (!storagePath.isEmpty())
            item.storagePath = storagePath;
        QCOMPARE(item.previewUrl().value_or(QString()), url);
    }

    // The first load shows the placeholder, lasts at least 400 ms, and
    // then shows the non-empty sections in order with their relative times.
    void firstLoadHoldsTheMinimumTime()
    {
        Fixture f;
        const RecommendationsState &state = f.notifier->state();
        QVERIFY(state.isInitialLoad);
        QVERIFY(!state.isLoading);
        auto task = f.notifier->loadRecommendations();
        QVERIFY(state.showSkeleton());
        QVERIFY(state.isEmpty());
        // The answer is in, the state still loads until 400 ms have passed.
        QTRY_COMPARE(f.clock->activeTimers(), 1);
        QVERIFY(state.isLoading);
        f.clock->advance(RecommendationsNotifier::kMinimumLoadMs - 1);
        QVERIFY(state.isLoading);
        f.clock->advance(1);
        waitForTask(std::move(task));
        QVERIFY(!state.isLoading);
        QVERIFY(!state.isInitialLoad);
        QVERIFY(!state.previousData);
        QCOMPARE(f.env.last().queryValue(QStringLiteral("contentType")), QStringLiteral("all"));
        QCOMPARE(sectionsOf(*f.notifier), (QStringList{"Recent 5", "Related 2", "Shared 1", "Popular 2"}));
        const auto recent = f.notifier->shownSections().value(0).second;
        QStringList times;
        for (const HomeFileItem &item : recent)
            times << item.timestamp;
        QCOMPARE(times, (QStringList{"40 minutes ago", "Just now", "Yesterday", "2 days ago", "3 days ago"}));
        // QML reads the same sections.
        QCOMPARE(f.notifier->sections().size(), 4);
        QCOMPARE(f.notifier->sections().value(1).toMap().value(QStringLiteral("title")).toString(),
                 QStringLiteral("Related"));
    }

    // A tab change reloads with the tab's type and keeps the earlier items
    // on screen until the answer arrives; the current tab sends nothing.
    void tabChangeKeepsTheEarlierItemsWhileLoading()
    {
        Fixture f;
        f.load();
        const QStringList all = titlesOf(*f.notifier);
        auto task = f.notifier->changeContentTypeFromTab(QStringLiteral("Canvas"));
        QVERIFY(f.notifier->state().isReloading());
        QCOMPARE(titlesOf(*f.notifier), all);
        QVERIFY(f.finishWaitingLoad());
        waitForTask(std::move(task));
        QCOMPARE(f.env.last().queryValue(QStringLiteral("contentType")), QStringLiteral("canvas"));
        QCOMPARE(titlesOf(*f.notifier),
                 (QStringList{"Hiring plan 2026", "Launch plan one-pager", "Launch plan one-pager"}));
        QVERIFY(!f.notifier->state().isReloading());

        const qsizetype sent = f.requests();
        waitForTask(f.notifier->changeContentTypeFromTab(QStringLiteral("canvas")));
        QCOMPARE(f.requests(), sent);
        // "Drive" asks for files.
        auto files = f.notifier->changeContentTypeFromTab(QStringLiteral("Drive"));
        QVERIFY(f.finishWaitingLoad());
        waitForTask(std::move(files));
        QCOMPARE(f.env.last().queryValue(QStringLiteral("contentType")), QStringLiteral("file"));
    }

    // A failure keeps what was shown; the next load clears the flag but not
    // the text.
    void failuresKeepTheShownItems()
    {
        Fixture f;
        f.env.standin().faults().failWith("GET", kPath, 500);
        f.load();
        const RecommendationsState &state = f.notifier->state();
        QVERIFY(state.hasError);
        QVERIFY(!state.isLoading);
        QVERIFY(!state.isInitialLoad);
        QVERIFY(state.isEmpty());
        QVERIFY(state.errorMessage && !state.errorMessage->isEmpty());
        QCOMPARE(state.emptyMessage(), QStringLiteral("No items found"));
        QCOMPARE(state.emptyCtaLabel(), QStringLiteral("Try selecting a different category"));

        f.load();
        QVERIFY(!state.hasError);
        QVERIFY(state.errorMessage);
        const QStringList shown = titlesOf(*f.notifier);
        QVERIFY(!shown.isEmpty());

        f.env.standin().faults().failWith("GET", kPath, 503);
        f.load(models::RecommendationContentType::chat);
        QVERIFY(state.hasError);
        QCOMPARE(titlesOf(*f.notifier), shown);
        QCOMPARE(state.contentType, models::RecommendationContentType::chat);
    }

    // A workspace with nothing to recommend shows the service's texts.
    void emptyWorkspace()
    {
        Fixture f;
        f.env.signIn(kMinjiToken, kStudioWorkspace);
        f.load();
        QVERIFY(f.notifier->state().isEmpty());
        QVERIFY(f.notifier->shownSections().isEmpty());
        QCOMPARE(f.notifier->state().emptyMessage(), QStringLiteral("Nothing to recommend yet"));
        QCOMPARE(f.notifier->state().emptyCtaLabel(), QStringLiteral("Upload files"));
    }

    // An answer for a tab left meanwhile is dropped: the items match the
    // newest tab.
    void aLateAnswerOfAnotherTabIsDropped()
    {
        Fixture f;
        f.env.standin().faults().delay("GET", kPath, 300);
        auto chats = f.notifier->loadRecommendations(models::RecommendationContentType::chat);
        auto canvases = f.notifier->loadRecommendations(models::RecommendationContentType::canvas);
        QVERIFY(f.finishWaitingLoad()); // the canvas answer
        waitForTask(std::move(canvases));
        // The chat answer comes late, its minimum time already over.
        waitForTask(std::move(chats));
        QCOMPARE(f.notifier->state().contentType, models::RecommendationContentType::canvas);
        QCOMPARE(titlesOf(*f.notifier), (QStringList{"Hiring plan 2026", "Launch plan one-pager", "Launch plan one-pager"}));
        QVERIFY(!f.notifier->state().isLoading);
    }

    // Nothing of one workspace shows in the next, also not a late answer.
    void aSwitchEmptiesTheState()
    {
        Fixture f;
        f.load();
        QVERIFY(!f.notifier->shownSections().isEmpty());
        f.env.standin().faults().delay("GET", kPath, 300);
        auto late = f.notifier->loadRecommendations();
        QTRY_COMPARE(f.requests(), 2);
        f.env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QVERIFY(f.notifier->shownSections().isEmpty());
        QVERIFY(f.notifier->state().isInitialLoad);
        QVERIFY(f.finishWaitingLoad());
        waitForTask(std::move(late));
        QVERIFY(!f.notifier->state().data);
        QVERIFY(!f.notifier->state().isLoading);
    }
};

KESTRUM_REGISTER_TEST(TestRecommendations)
#include "tst_recommendations.moc"

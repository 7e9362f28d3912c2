// The drive header through the real shell against the stand-in: a type and
// a tag filter, sorting by name, a search from the search box to its full
// results, and a result's location opened; every request as the service
// gets it and the rows as it answers. The header grabbed in English and
// Korean at 1366 × 768 with each filter list and the quick results open.

#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// The folder list goes here with its filters, sort and folder as query values. So does the quick
// search, with a keyword, so the newest list request may be one of those.
const QString kFilteredListPath = QStringLiteral("/v3/knowledge/list");
const QString kFilteredSearchPath = QStringLiteral("/v1/knowledge/search");

class FilterFixture : public testing::SignedInApp {
public:
    explicit FilterFixture(const QString &locale)
        : SignedInApp({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace"),
                 .locale = locale})
    {
    }


    // Hidden items of the same name are passed over, so a null result means missing or not shown.
    // With `property` given, its value is compared as text: find("filterOption", "value", "pdf")
    // gives the PDF option of the open list. Without it, the first visible item is taken.
    QQuickItem *find(const QString &name, const char *property = nullptr, const QString &value = {})
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && (!property || item->property(property).toString() == value))
                return item;
        }
        return nullptr;
    }
    // The state object lives below the drive's content item, so this is null until the drive is
    // shown.
    DesktopKnowledgeScreenState *screen()
    {
        QQuickItem *content = find(QStringLiteral("desktopKnowledgeContent"));
        return content ? content->findChild<DesktopKnowledgeScreenState *>() : nullptr;
    }
    bool openDrive()
    {
        if (!openDestination(QStringLiteral("drive")))
            return false;
        // The state is looked up anew at each try, as it does not exist at first. At least one row
        // is required: an empty drive would wait out the ten seconds and give false.
        return QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return screen() && !screen()->isLoading() && screen()->rows()->count() > 0 && stack
                && !stack->property("busy").toBool();
        }, 10000);
    }
    // Opens a filter's list and picks the option with `value`.
    bool choose(const QString &filter, const QString &value)
    {
        if (!click(find(filter)))
            return false;
        // The option has to exist and the window be still before the click, or the click could
        // land where the option no longer is. The option is then looked up again, not kept from
        // the wait.
        if (!QTest::qWaitFor([&] { return find(QStringLiteral("filterOption"), "value", value); }, 5000)
            || !testing::waitUntilStill(window()))
            return false;
        return click(find(QStringLiteral("filterOption"), "value", value));
    }
    // A file type and a tag that a top-level file of Minji's drive has.
    std::tuple<QString, QString, QString> typeWithTag()
    {
        api::KnowledgeApi api(container());
        // Asks the service directly, one type after another, and stops at the first file with a
        // tag. Looking at real data keeps the test from naming a tag itself. Only the first 100
        // items of a type are seen.
        for (const QString &type : {"pdf", "xlsx", "docx", "csv", "compressed", "md", "image"}) {
            models::ListKnowledgeRequest request;
            request.fileTypeGroup = type;
            request.take = 100;
            for (const auto &item : testing::waitForTask(api.getListKnowledge(request)).data) {
                if (!item.tags.isEmpty())
                    return {type, item.tags.constFirst().id, item.tags.constFirst().name};
            }
        }
        // Three empty strings when no type has a tagged file; the test checks the type before
        // using any of them.
        return {};
    }
    // Needs at least one list request in the log, since constLast() on an empty list is not
    // allowed. After clearRequests(), wait for a request before calling this.
    standin::Request lastList() { return standin().requests("GET", kFilteredListPath).constLast(); }
    bool settled() { return testing::waitUntilStill(window(), {QStringLiteral("desktopKnowledgeListSpinner")}); }
};

} // namespace

class TestDesktopDriveFilters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterSortSearchAndLocation_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void filterSortSearchAndLocation()
    {
        QFETCH(QString, locale);
        // "ko_KR" becomes "ko", which keeps the screenshots of the two languages apart.
        const QString lang = locale.left(2);
        FilterFixture f(locale);
        QVERIFY(f.openDrive());
        // Not null here, as openDrive() succeeds only once the state exists. The pointer is kept
        // to the end because the test stays in the drive throughout.
        DesktopKnowledgeScreenState *screen = f.screen();

        // At 1366 the filters row is compact: the New button, the switch
        // without its text.
        QVERIFY(f.find(QStringLiteral("desktopHeaderNewButton")));
        QVERIFY(!f.find(QStringLiteral("desktopHeaderUploadFiles")));
        QVERIFY(!f.find(QStringLiteral("desktopAutoBuildText")));

        // Each filter's list open, as it looks.
        for (const QString &filter : {"desktopSourceFilter", "desktopTypeFilter", "desktopTagsFilter", "desktopUpdatedFilter",
                                      "desktopStatusFilter"}) {
            QVERIFY(f.click(f.find(filter)));
            QTRY_VERIFY(f.find(QStringLiteral("filterOption")));
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-%1-%2").arg(filter, lang)).isEmpty());
            // A second click on the same filter closes its list. The wait after it matters because
            // the options share one name in all five lists: a leftover option would satisfy the
            // next filter's wait too early.
            QVERIFY(f.click(f.find(filter)));
            QTRY_VERIFY(!f.find(QStringLiteral("filterOption")));
        }

        // One file type, then only those files carrying a tag: a type and a
        // tag that some top-level file has.
        const auto [type, tagId, tagName] = f.typeWithTag();
        QVERIFY(!type.isEmpty());
        // Opening the drive has already logged list requests; left in place, they would end the
        // wait below before the filter's own request arrived.
        f.standin().clearRequests();
        QVERIFY(f.choose(QStringLiteral("desktopTypeFilter"), type));
        QTRY_VERIFY(!f.standin().requests("GET", kFilteredListPath).isEmpty());
        QCOMPARE(f.lastList().queryValue(QStringLiteral("fileTypeGroup")), type);
        QTRY_VERIFY(!screen->isLoading());
        QVERIFY(f.find(QStringLiteral("desktopTypeFilter"))->property("active").toBool());
        QVERIFY(f.choose(QStringLiteral("desktopTagsFilter"), tagId));
        // Retried because the newest request is still the type filter's at first. The type must
        // then still be in the tag's request: the filters add up.
        QTRY_COMPARE(f.lastList().queryValue(QStringLiteral("tagsIds")), tagId);
        QCOMPARE(f.lastList().queryValue(QStringLiteral("fileTypeGroup")), type);
        // Picking a tag leaves its list open, so the filter is clicked again to close it.
        QVERIFY(f.click(f.find(QStringLiteral("desktopTagsFilter"))));
        QTRY_VERIFY(!f.find(QStringLiteral("filterOption")));
        QTRY_VERIFY(!screen->isLoading());
        // A tag name of eight or more characters is cut to seven and three dots: "Contract" shows
        // as "Tags: Contrac...", while "Finance" stays whole.
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopTagsFilter")), "label").toString(),
                     QStringLiteral("Tags: ") + (tagName.size() >= 8 ? tagName.left(7) + QStringLiteral("...") : tagName));
        const auto &rows = screen->rows()->rows();
        // Without this check the loop below would pass on an empty list.
        QVERIFY(!rows.isEmpty());
        for (const auto &item : rows) {
            QVERIFY(!item.isFolder());
            QVERIFY(std::any_of(item.tags.cbegin(), item.tags.cend(), [&](const auto &tag) { return tag.id == tagId; }));
        }

        // Sorted by name, A to Z.
        QVERIFY(f.click(f.find(QStringLiteral("desktopSortName"))));
        QTRY_COMPARE(f.lastList().queryValue(QStringLiteral("sort")), QStringLiteral("name"));
        QCOMPARE(f.lastList().queryValue(QStringLiteral("order")), QStringLiteral("asc"));
        // Sorting must keep the tag filter in the request.
        QCOMPARE(f.lastList().queryValue(QStringLiteral("tagsIds")), tagId);
        QTRY_VERIFY(!screen->isLoading());
        QStringList names;
        for (const auto &item : screen->rows()->rows())
            names.append(item.originalFilename.toLower());
        // Names are compared in lower case, so "b.pdf" belongs after "A.pdf". Files with equal
        // names may come in either order.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        QVERIFY(f.settled());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-filtered-") + lang).isEmpty());

        // A search typed into the box: the quick results, then all of them.
        QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
        testing::typeText(f.window(), QStringLiteral("Budget"));
        // The typed text must have reached the state before the clock is moved on, or the pause
        // might only begin afterwards and no quick search would go out.
        QTRY_COMPARE(screen->searchText(), QStringLiteral("Budget"));
        // The quick search goes out after a pause of typing.
        f.clock().advance(400);
        QTRY_VERIFY(f.find(QStringLiteral("desktopSearchDropdownResult")));
        QVERIFY(f.find(QStringLiteral("desktopSearchSeeAll")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-quick-search-") + lang).isEmpty());
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(screen->isSearchResultMode());
        QTRY_VERIFY(!f.standin().requests("GET", kFilteredSearchPath).isEmpty());
        QCOMPARE(f.standin().requests("GET", kFilteredSearchPath).constLast().queryValue(QStringLiteral("keyword")), QStringLiteral("Budget"));
        // Finished loading is not enough: a search without hits would also pass that.
        QTRY_VERIFY(!screen->searchIsLoading() && screen->searchRows()->count() > 0);
        QTRY_VERIFY(f.find(QStringLiteral("desktopSearchResultRow")));
        QVERIFY(!f.find(QStringLiteral("desktopSearchDropdownResult")));
        // The search starts without the folder list's filters.
        QCOMPARE(f.find(QStringLiteral("desktopTypeFilter"))->property("label").toString(), QStringLiteral("Type"));
        QCOMPARE(f.find(QStringLiteral("desktopKnowledgeTitle"))->property("text").toString(), QStringLiteral("Search results"));
        QVERIFY(f.settled());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-search-results-") + lang).isEmpty());

        // A result inside a folder: its location opens the folder.
        const DesktopSearchResultRow *nested = nullptr;
        const auto &hits = screen->searchRows()->rows();
        // Only the first eight hits are tried, because the row is later looked up among the
        // visible items and one far down the list may not be shown.
        for (qsizetype i = 0; i < hits.size() && i < 8 && !nested; ++i) {
            if (hits.at(i).locationTarget())
                nested = &hits.at(i);
        }
        QVERIFY(nested);
        // The target and the depth are copied before the click, since `nested` points into the
        // search rows and must not be relied on once the results are left.
        const models::LocationBreadcrumb target = *nested->locationTarget();
        const qsizetype depth = nested->hit.location.size();
        QQuickItem *row = f.find(QStringLiteral("desktopSearchResultRow"), "itemId", nested->hit.id);
        QVERIFY(row);
        // Searched within this row only, as other results have a location item of the same name.
        // value(0) gives null when there is none.
        QQuickItem *location = testing::itemsNamed(row, QStringLiteral("desktopSearchResultLocation")).value(0);
        QVERIFY(location);
        QCOMPARE(location->property("text").toString(), nested->locationText());
        QVERIFY(f.click(location));
        QTRY_VERIFY(!screen->isSearchResultMode());
        QTRY_COMPARE(screen->currentFolderIdText(), target.id);
        // The newest list request may still be an earlier one, hence the retry until the opened
        // folder's id appears.
        QTRY_COMPARE(f.lastList().queryValue(QStringLiteral("parentFolderId")), target.id);
        // The tag chosen before the search must not return with the folder.
        QVERIFY(f.lastList().queryValues(QStringLiteral("tagsIds")).isEmpty());
        // A hit with three folders in its location must lead to three breadcrumb names.
        QTRY_COMPARE(screen->breadcrumbNames().size(), depth);
        QCOMPARE(screen->searchText(), QString());
        // The state and the visible box are checked separately, as clearing one does not prove the
        // other was cleared.
        QCOMPARE(f.find(QStringLiteral("desktopKnowledgeSearchField"))->property("text").toString(), QString());
        QTRY_VERIFY(!screen->isLoading());
        QVERIFY(f.settled());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-result-location-") + lang).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopDriveFilters)
#include "tst_desktop_drive_filters.moc"

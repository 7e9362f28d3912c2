// The drive's search box and search-result mode over real HTTP against the
// stand-in: one quick search per pause of typing on the fake clock, the
// dropdown's rows, "See all results", the filters while the results are
// shown, a result's location, a tag's items, and leaving the results.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/search_result_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/desktop_search_bar_state.h"
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kQuickListPath = QStringLiteral("/v3/knowledge/list");
const QString kDriveSearchPath = QStringLiteral("/v1/knowledge/search");

} // namespace

class TestDesktopDriveSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    QList<standin::Request> quickSearches()
    {
        QList<standin::Request> out;
        for (const standin::Request &request : m_env->standin().requests("GET", kQuickListPath)) {
            if (!request.queryValues(QStringLiteral("keyword")).isEmpty())
                out.append(request);
        }
        return out;
    }
    QList<standin::Request> searches() { return m_env->standin().requests("GET", kDriveSearchPath); }
    SearchResultProvider &search() { return m_env->container().get<SearchResultProvider>(); }
    void start(DesktopKnowledgeScreenState &screen)
    {
        screen.componentComplete();
        QTRY_VERIFY(!screen.isLoading() && screen.rows() && screen.rows()->count() > 0);
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.signedIn = false, .fakeClock = true, .now = {}});
        m_env->signIn(kMinjiToken, kStudioWorkspace);
    }
    void cleanup() { m_env.reset(); }

    // Typing, by steps of text and milliseconds of the clock: which quick
    // searches reach the service.
    void quickSearchPerPause_data()
    {
        QTest::addColumn<QStringList>("typed"); // text, then the pause after it
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("\"ab\" right after \"a\"") << QStringList{"a", "100", "ab", "400"} << QStringList{"ab"};
        QTest::newRow("two pauses") << QStringList{"Bud", "400", "Budget", "400"} << QStringList{"Bud", "Budget"};
        QTest::newRow("a trailing space sends nothing") << QStringList{"Budget", "400", "Budget ", "400"}
                                                        << QStringList{"Budget"};
        QTest::newRow("cleared before the pause ends") << QStringList{"Bud", "200", "", "400"} << QStringList{};
        QTest::newRow("one pause short") << QStringList{"Bud", "399"} << QStringList{};
    }
    void quickSearchPerPause()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, sent);
        DesktopSearchBarState bar(m_env->container());
        bar.componentComplete();
        m_env->standin().clearRequests();
        for (int i = 0; i + 1 < typed.size(); i += 2) {
            bar.onTextChanged(typed.at(i), true);
            m_env->clock().advance(typed.at(i + 1).toInt());
        }
        // A last search after a full pause: once it has arrived, so has
        // everything typed before it.
        bar.onTextChanged(QStringLiteral("end"), true);
        m_env->clock().advance(400);
        QTRY_VERIFY(!quickSearches().isEmpty()
                    && quickSearches().constLast().queryValue(QStringLiteral("keyword")) == QStringLiteral("end"));
        QStringList keywords;
        for (const standin::Request &request : quickSearches()) {
            keywords.append(request.queryValue(QStringLiteral("keyword")));
            QCOMPARE(request.queryValue(QStringLiteral("take")), QStringLiteral("50"));
        }
        QCOMPARE(keywords, sent + QStringList{QStringLiteral("end")});
    }

    // The dropdown: open while focused text is typed, five rows at most,
    // a blank query closes it and tells the screen; Enter on blank does
    // nothing; a chosen row closes it.
    void dropdown()
    {
        DesktopSearchBarState bar(m_env->container());
        bar.componentComplete();
        QSignalSpy emptied(&bar, &DesktopSearchBarState::queryEmptied);
        QSignalSpy submitted(&bar, &DesktopSearchBarState::submitted);
        QSignalSpy chosen(&bar, &DesktopSearchBarState::resultChosen);
        bar.onTextChanged(QStringLiteral("e"), true);
        QVERIFY(bar.isDropdownOpen());
        m_env->clock().advance(400);
        QTRY_VERIFY(KnowledgeProvider::fileList(m_env->container()).state().fileDataFilter.size() > 5);
        QCOMPARE(bar.results().size(), 5);
        QVERIFY(!bar.showsNoResults());
        QVERIFY(bar.results().constFirst().toMap().value(QStringLiteral("subtitle")).toString().contains(QStringLiteral(" • ")));

        bar.select(1);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(!bar.isDropdownOpen());
        // The focus a dialog hands back as it closes opens nothing; the
        // person's click into the field does.
        bar.onFocusChanged(true, QStringLiteral("e"), Qt::OtherFocusReason);
        QVERIFY(!bar.isDropdownOpen());
        bar.onFocusChanged(false, QStringLiteral("e"), Qt::OtherFocusReason);
        bar.onFocusChanged(true, QStringLiteral("e"), Qt::MouseFocusReason);
        QVERIFY(bar.isDropdownOpen());
        // Leaving the field closes it 200 ms later, not at once.
        bar.onFocusChanged(false, QStringLiteral("e"), Qt::MouseFocusReason);
        m_env->clock().advance(199);
        QVERIFY(bar.isDropdownOpen());
        m_env->clock().advance(1);
        QVERIFY(!bar.isDropdownOpen());

        bar.seeAll(QStringLiteral("   "));
        QCOMPARE(submitted.size(), 0);
        bar.seeAll(QStringLiteral("e"));
        QCOMPARE(submitted.size(), 1);

        bar.onTextChanged(QStringLiteral("   "), true);
        QCOMPARE(emptied.size(), 1);
        QVERIFY(!bar.isDropdownOpen());
        QVERIFY(KnowledgeProvider::fileList(m_env->container()).state().fileDataFilter.isEmpty());
        QVERIFY(bar.results().isEmpty());

        bar.onTextChanged(QStringLiteral("zzzz-nothing"), true);
        m_env->clock().advance(400);
        QTRY_VERIFY(bar.showsNoResults());
    }

    // "See all results" searches the whole drive; while the results are
    // shown the filters reach the search (the status filter only marks its
    // button); a result's location leaves the search for its folder with
    // the filters cleared and the status filter kept.
    void searchResultMode()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        screen.onStatusesChanged({QStringLiteral("ai_ready")});
        QTRY_VERIFY(!screen.isLoading());
        screen.setSearchText(QStringLiteral("  Budget "));
        m_env->standin().clearRequests();
        screen.onSeeAllResults();
        QVERIFY(screen.isSearchResultMode());
        QCOMPARE(screen.currentTitle(), QStringLiteral("Search results"));
        QTRY_VERIFY(!screen.searchIsLoading() && screen.searchRows()->count() > 0);
        QCOMPARE(searches().size(), 1);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("keyword")), QStringLiteral("Budget"));

        screen.chooseType(QStringLiteral("pdf"));
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("fileExtension")), QStringLiteral("pdf"));
        QCOMPARE(screen.typeLabel(), QStringLiteral("PDF"));
        QVERIFY(!screen.filter().type);
        QTRY_VERIFY(!screen.searchIsLoading());
        for (const auto &row : screen.searchRows()->rows())
            QVERIFY2(row.hit.originalFilename.endsWith(QStringLiteral(".pdf")), qPrintable(row.hit.originalFilename));

        const int listLoads = int(m_env->standin().requests("GET", kQuickListPath).size());
        screen.toggleStatus(QStringLiteral("chunking"));
        QCOMPARE(screen.statusLabel(), QStringLiteral("Label (1)"));
        QCOMPARE(searches().size(), 2);
        QCOMPARE(int(m_env->standin().requests("GET", kQuickListPath).size()), listLoads);

        // A result inside a folder: its location opens that folder.
        const DesktopSearchResultRow *nested = nullptr;
        for (const auto &row : screen.searchRows()->rows()) {
            if (row.locationTarget())
                nested = &row;
        }
        QVERIFY(nested);
        const models::LocationBreadcrumb target = *nested->locationTarget();
        screen.handleSearchLocationTap(target.id, target.name);
        QVERIFY(!screen.isSearchResultMode());
        QVERIFY(screen.searchText().isEmpty());
        QCOMPARE(screen.currentFolderIdText(), target.id);
        QVERIFY(!screen.filter().type && screen.filter().tags.isEmpty());
        QCOMPARE(screen.filter().statuses, QStringList{QStringLiteral("ai_ready")});
        QTRY_VERIFY(!screen.isLoading());
        QCOMPARE(m_env->standin().requests("GET", kQuickListPath).constLast().queryValue(QStringLiteral("parentFolderId")), target.id);
        QCOMPARE(screen.breadcrumbNames().constLast(), target.name);
    }

    // The service answers a search one page at a time (30 hits): the hits
    // after the first page come in as the list is scrolled to its end, and
    // none is listed twice.
    void laterPagesOfResults()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        screen.setSearchText(QStringLiteral("e"));
        m_env->standin().clearRequests();
        screen.onSeeAllResults();
        QTRY_VERIFY(!screen.searchIsLoading() && screen.searchRows()->count() > 0);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("take")), QStringLiteral("30"));
        QCOMPARE(screen.searchRows()->count(), 30);

        // Far from the end nothing more is asked for; near it the next page.
        screen.onSearchScrolled(0, 30 * 44, 400);
        QCOMPARE(searches().size(), 1);
        screen.onSearchScrolled(30 * 44 - 400 - 50, 30 * 44, 400);
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QTRY_VERIFY(!screen.searchIsLoadingMore() && screen.searchRows()->count() > 30);
        QSet<QString> ids;
        for (const auto &row : screen.searchRows()->rows())
            ids.insert(row.hit.id);
        QCOMPARE(ids.size(), screen.searchRows()->count());
    }

    // A tag's "View items" lists its items drive-wide in the search-result
    // view; choosing a folder in the tree leaves it.
    void tagItemsAndLeaving()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        screen.onSectionSelected(QStringLiteral("tags"));
        m_env->standin().clearRequests();
        screen.handleViewItemsFromTag(QStringLiteral("tag_s1"));
        QCOMPARE(screen.section(), QStringLiteral("all"));
        QVERIFY(screen.isSearchResultMode());
        QTRY_COMPARE(searches().size(), 1);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("tagsIds")), QStringLiteral("tag_s1"));
        QVERIFY(searches().constLast().queryValues(QStringLiteral("keyword")).isEmpty());
        QTRY_VERIFY(!screen.searchIsLoading() && screen.searchRows()->count() > 0);
        QVERIFY(screen.tagsActive());

        // The next filter keeps the tag, now held by the search.
        screen.chooseSource(QStringLiteral("my_knowledge"));
        QTRY_COMPARE(searches().size(), 2);
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("tagsIds")), QStringLiteral("tag_s1"));
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("type")), QStringLiteral("my_knowledge"));

        screen.onFolderSelectedFromTree(std::nullopt, FolderBreadcrumb());
        QVERIFY(!screen.isSearchResultMode());
        QVERIFY(!screen.tagsActive());
        QTRY_VERIFY(!screen.isLoading());
        QVERIFY(m_env->standin().requests("GET", kQuickListPath).constLast().queryValues(QStringLiteral("tagsIds")).isEmpty());
    }

    // A folder chosen in the search box's results while the search results
    // are shown opens in their place.
    void folderFromQuickResultsOverSearch()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        screen.setSearchText(QStringLiteral("Research notes"));
        screen.onSeeAllResults();
        QTRY_VERIFY(!screen.searchIsLoading() && screen.searchRows()->count() > 0);
        const auto &items = screen.searchRows()->items();
        const auto folder = std::find_if(items.cbegin(), items.cend(), [](const auto &item) {
            return item.isFolder() && item.originalFilename == u"Research notes";
        });
        QVERIFY(folder != items.cend());
        const models::KnowledgeDataResponse chosen = *folder;
        screen.handleSearchResultTap(QVariant::fromValue(chosen));
        QVERIFY(!screen.isSearchResultMode());
        QVERIFY(screen.searchText().isEmpty());
        QCOMPARE(screen.currentFolderIdText(), chosen.folderId.value_or(QString()));
        QCOMPARE(screen.breadcrumbNames(), QStringList{chosen.originalFilename});
        QTRY_COMPARE(m_env->standin().requests("GET", kQuickListPath).constLast().queryValue(QStringLiteral("parentFolderId")),
                     chosen.folderId.value_or(QString()));
    }

    // A double click on a file asks for its preview with the address of its
    // content; of two quick double clicks only the last file's preview is
    // asked for; a folder opens instead.
    void previewOnDoubleClick()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        QStringList files;
        QString folder;
        for (const auto &item : screen.rows()->rows()) {
            if (item.isFolder() && folder.isEmpty())
                folder = item.id;
            else if (!item.isFolder() && item.sourceType != u"canvas" && !item.documentId.isEmpty())
                files.append(item.originalFilename + u'\n' + item.id);
        }
        QVERIFY(files.size() >= 2 && !folder.isEmpty());
        QSignalSpy previews(&screen, &DesktopKnowledgeScreenState::previewRequested);
        screen.onFileDoubleTap(files.at(0).section(u'\n', 1));
        QTRY_COMPARE(previews.size(), 1);
        QCOMPARE(previews.at(0).at(0).toString(), files.at(0).section(u'\n', 0, 0));
        QVERIFY(!previews.at(0).at(1).toString().isEmpty());

        m_env->standin().faults().delay("GET", QStringLiteral("/v1/documents/detail/:id"), 300);
        screen.onFileDoubleTap(files.at(0).section(u'\n', 1));
        screen.onFileDoubleTap(files.at(1).section(u'\n', 1));
        QTRY_COMPARE(previews.size(), 2);
        QCOMPARE(previews.at(1).at(0).toString(), files.at(1).section(u'\n', 0, 0));
        QTRY_COMPARE(m_env->standin().faults().pending(), 0);
        QTRY_COMPARE(int(m_env->standin().requests("GET", QStringLiteral("/v1/documents/detail/:id")).size()), 3);
        drainEvents();
        QCOMPARE(previews.size(), 2);

        screen.onFileDoubleTap(folder);
        QVERIFY(!screen.currentFolderIdText().isEmpty());
        QCOMPARE(previews.size(), 2);
    }

    // Sorting the results by name reloads them sorted; a blank search box
    // leaves the results for the folder list.
    void sortAndExit()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        screen.setSearchText(QStringLiteral("Budget"));
        screen.onSeeAllResults();
        QTRY_VERIFY(!screen.searchIsLoading() && screen.searchRows()->count() > 1);
        screen.onSort(QStringLiteral("name"));
        QTRY_COMPARE(searches().constLast().queryValue(QStringLiteral("sort")), QStringLiteral("name"));
        QCOMPARE(searches().constLast().queryValue(QStringLiteral("order")), QStringLiteral("asc"));
        QTRY_VERIFY(!screen.searchIsLoading());
        QStringList names;
        for (const auto &row : screen.searchRows()->rows())
            names.append(row.hit.originalFilename.toLower());
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);

        screen.onSearch(QStringLiteral("  "));
        QVERIFY(!screen.isSearchResultMode());
        QVERIFY(search().state().searchResultData.isEmpty());
        QCOMPARE(screen.currentTitle(), QStringLiteral("All Files"));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopDriveSearch)
#include "tst_desktop_drive_search.moc"

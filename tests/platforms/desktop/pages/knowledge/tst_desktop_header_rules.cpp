// What the drive header and the search results show, worked out from their
// inputs: where the filters row turns compact, which folders a long path
// keeps, the filter buttons' texts, the quick results' shortened names and
// the search-result rows' size and location.

#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_filters.h"
#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"

#include <QTest>

using namespace kestrum;

namespace {

// The tags that tagsLabel() looks its chosen ids up in. "Marketing" is long enough to be cut,
// "Finance" is exactly at the seven-character limit, and five entries let the overflow reach both
// +1 and +2.
QList<models::TagData> someTags()
{
    QList<models::TagData> tags;
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the bare braces after it convert to that type. Dropping it there leaves nothing to deduce
    // from.
    for (const auto &[id, name] : {std::pair{"t1", "Marketing"}, {"t2", "HR"}, {"t3", "Finance"}, {"t4", "Legal"},
                                   {"t5", "Ops"}}) {
        models::TagData tag;
        tag.id = QString::fromLatin1(id);
        tag.name = QString::fromUtf8(name);
        tags.append(tag);
    }
    return tags;
}

// Tests for null, not empty: QString() in a data row means no value at all, while "" would come
// through as a value that happens to be empty.
std::optional<QString> optionalText(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional(text);
}

} // namespace

class TestDesktopHeaderRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compactThreshold_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("compact");
        QTest::newRow("narrow window") << 700.0 << true;
        QTest::newRow("one point short") << 1139.0 << true;
        // Shows that the width is compared unrounded: 1139.5 rounded to a whole number would be
        // 1140 and no longer compact.
        QTest::newRow("just under, fractional") << 1139.5 << true;
        // The limit itself already belongs to the wide layout; compact means strictly below 1140.
        QTest::newRow("at the threshold") << 1140.0 << false;
        QTest::newRow("wide") << 1600.0 << false;
    }
    void compactThreshold()
    {
        QFETCH(double, width);
        QFETCH(bool, compact);
        QCOMPARE(desktop_header::isCompact(width), compact);
    }

    void searchBoxWidth_data()
    {
        QTest::addColumn<double>("row");
        QTest::addColumn<double>("box");
        // 0.4 of 300 is 120, which is raised to the lower limit of 160.
        QTest::newRow("kept at 160") << 300.0 << 160.0;
        QTest::newRow("0.4 of the row") << 1000.0 << 400.0;
        // 0.4 of 1500 would be 600, which is held at the upper limit of 460.
        QTest::newRow("kept at 460") << 1500.0 << 460.0;
    }
    void searchBoxWidth()
    {
        QFETCH(double, row);
        QFETCH(double, box);
        // QCOMPARE compares doubles with a small relative tolerance, so the 0.4 factor need not
        // give a bit-exact 400.
        QCOMPARE(desktop_header::searchBoxWidth(row), box);
    }

    // Which of the selection bar's buttons a selection allows; every other
    // one carries the permission hint instead of its label.
    void selectionBar_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("canBuild");
        QTest::addColumn<bool>("canMove");
        QTest::addColumn<bool>("canDelete");
        QTest::addColumn<bool>("canSubfolder");
        QTest::addColumn<QString>("folderId");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("allowed");
        // The buttons expected while folderId is empty. The order counts, since the lists are
        // compared element by element, and a refused button still has its place in the list.
        const QStringList plain{"buildKnowledge", "move", "share", "tag", "download", "createSubfolder", "rename", "delete"};
        QTest::newRow("one own file") << 1 << true << true << true << false << QString() << plain
                                      << QStringList{"buildKnowledge", "move", "share", "tag", "download", "rename", "delete"};
        // The flags are the same as in the row above; only the count differs, so it is the count
        // alone that turns share and rename off.
        QTest::newRow("two own files: one at a time for share and rename")
            << 2 << true << true << true << false << QString() << plain
            << QStringList{"buildKnowledge", "move", "tag", "download", "delete"};
        // With all four flags false download is still allowed, so it depends on none of them.
        QTest::newRow("a viewer's file: download only")
            << 1 << false << false << false << false << QString() << plain << QStringList{"download"};
        // A folder id adds "analyze" between share and tag. With one item and every flag true
        // nothing is refused, so both lists are the same.
        QTest::newRow("one own folder: its analysis after share")
            << 1 << true << true << true << true << "fd-1"
            << QStringList{"buildKnowledge", "move", "share", "analyze", "tag", "download", "createSubfolder", "rename", "delete"}
            << QStringList{"buildKnowledge", "move", "share", "analyze", "tag", "download", "createSubfolder", "rename", "delete"};
    }
    void selectionBar()
    {
        QFETCH(int, count);
        QFETCH(bool, canBuild);
        QFETCH(bool, canMove);
        QFETCH(bool, canDelete);
        QFETCH(bool, canSubfolder);
        QFETCH(QString, folderId);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, allowed);
        desktop_header::SelectionBarInput input;
        input.selectedCount = count;
        input.canBuildKnowledge = canBuild;
        input.canMove = canMove;
        // Tag editing has no column of its own and follows canMove, so "tag" and "move" are
        // allowed or refused together in every row.
        input.canEditTags = canMove;
        input.canDelete = canDelete;
        input.canCreateSubfolder = canSubfolder;
        input.folderId = folderId;
        QStringList shownActions;
        QStringList allowedActions;
        for (const auto &entry : desktop_header::selectionBarEntries(input)) {
            shownActions << entry.action;
            if (entry.enabled)
                allowedActions << entry.action;
            // The permission hint also stands on buttons that are off for another reason, such as
            // share with two own files selected.
            QCOMPARE(entry.hint, entry.enabled ? entry.label : desktop_header::kNoPermissionHint);
            // Only the analyze entry may carry the folder id. For the others a null and an empty
            // string both pass, as QString compares them equal.
            QCOMPARE(entry.analyzeFolderId, entry.action == u"analyze" ? folderId : QString());
        }
        QCOMPARE(shownActions, actions);
        QCOMPARE(allowedActions, allowed);
    }

    // Positions count from the top folder. Up to three folders are all shown; beyond that the
    // first and the last two stay, and those between are hidden. With 8 folders that keeps 0, 6
    // and 7 and hides 1 to 5, so each position lands in exactly one of the two lists.
    void breadcrumb_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("top level") << 0 << QList<int>{} << QList<int>{};
        QTest::newRow("one folder") << 1 << QList<int>{0} << QList<int>{};
        QTest::newRow("three: all shown") << 3 << QList<int>{0, 1, 2} << QList<int>{};
        QTest::newRow("four: the second hidden") << 4 << QList<int>{0, 2, 3} << QList<int>{1};
        QTest::newRow("five: first, fourth, fifth") << 5 << QList<int>{0, 3, 4} << QList<int>{1, 2};
        QTest::newRow("eight") << 8 << QList<int>{0, 6, 7} << QList<int>{1, 2, 3, 4, 5};
    }
    void breadcrumb()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        const desktop_header::BreadcrumbLayout layout = desktop_header::breadcrumbLayout(count);
        QCOMPARE(layout.shown, shown);
        QCOMPARE(layout.hidden, hidden);
    }

    // No choice gives the filter's own name, while a value the filter doesn't know gives the label
    // of one of its options: "My Knowledge", "Folder" or "Today". The two cases must stay apart,
    // which is why the value column needs null.
    void singleChoiceLabels_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("value"); // null: none chosen
        QTest::addColumn<QString>("label");
        QTest::newRow("source none") << "source" << QString() << "Source";
        QTest::newRow("source shared") << "source" << "shared_knowledge" << "Shared files";
        QTest::newRow("source unknown") << "source" << "elsewhere" << "My Knowledge";
        QTest::newRow("type none") << "type" << QString() << "Type";
        QTest::newRow("type pdf") << "type" << "pdf" << "PDF";
        QTest::newRow("type document") << "type" << "docx" << "Document";
        QTest::newRow("type unknown") << "type" << "hologram" << "Folder";
        QTest::newRow("updated none") << "updated" << QString() << "Updated";
        QTest::newRow("updated 30 days") << "updated" << "last_30_days" << "Last 30 days";
        QTest::newRow("updated unknown") << "updated" << "next_week" << "Today";
        QTest::newRow("deleted date none") << "deleted" << QString() << "Deleted date";
    }
    void singleChoiceLabels()
    {
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(QString, label);
        const std::optional<QString> chosen = optionalText(value);
        QString got;
        // Both date filters end in the last branch and share updatedText(); its second argument is
        // true only for "deleted" and changes the text shown when nothing is chosen.
        if (filter == u"source")
            got = knowledge_filters::sourceText(chosen);
        else if (filter == u"type")
            got = knowledge_filters::typeText(chosen);
        else
            got = knowledge_filters::updatedText(chosen, filter == u"deleted");
        QCOMPARE(got, label);
    }

    // At most three names are shown, in the order they were chosen and not in that of someTags().
    // A name longer than seven characters keeps its first seven and gets three dots, so
    // "Marketing" becomes "Marketi...".
    void tagsLabel_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QStringList{} << "Tags";
        QTest::newRow("two, one cut") << QStringList{"t1", "t2"} << "Tags: Marketi..., HR";
        QTest::newRow("seven characters stay whole") << QStringList{"t3"} << "Tags: Finance";
        QTest::newRow("four: three and +1") << QStringList{"t1", "t2", "t3", "t4"} << "Tags: Marketi..., HR, Finance +1";
        // Five chosen less the three named leaves +2. The ids run backwards here, so a label built
        // in the tag list's order would fail.
        QTest::newRow("five: three and +2") << QStringList{"t5", "t4", "t3", "t2", "t1"} << "Tags: Ops, Legal, Finance +2";
        QTest::newRow("an unknown tag is left out") << QStringList{"gone", "t2"} << "Tags: HR";
        // Once the unknown id is dropped nothing is left to name, and the label falls back to the
        // plain "Tags" without a colon.
        QTest::newRow("no known tag") << QStringList{"gone"} << "Tags";
    }
    void tagsLabel()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, label);
        QCOMPARE(knowledge_filters::tagsText(chosen, someTags()), label);
    }

    void statusLabel_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << QStringList{} << "Label";
        // Statuses are only counted, never named, unlike tags.
        QTest::newRow("three") << QStringList{"ai_ready", "chunking", "not_ai_ready"} << "Label (3)";
    }
    void statusLabel()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, label);
        QCOMPARE(knowledge_filters::statusText(chosen), label);
    }

    // The status list: six options in order with their fixed English labels,
    // the chosen ones checked; a click takes a value out or adds it.
    void statusOptions()
    {
        const QVariantList options = knowledge_filters::statusOptions({QStringLiteral("chunk_failed")});
        QStringList values;
        QStringList labels;
        QStringList checked;
        for (const QVariant &option : options) {
            const QVariantMap map = option.toMap();
            values.append(map.value(QStringLiteral("value")).toString());
            labels.append(map.value(QStringLiteral("label")).toString());
            // Reads the value appended just above, so the append to values has to come first.
            if (map.value(QStringLiteral("checked")).toBool())
                checked.append(values.constLast());
        }
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(values, (QStringList{"ai_ready", "in_queue", "chunking", "chunk_failed", "rag_unsupported", "not_ai_ready"}));
        QCOMPARE(labels, (QStringList{"AI ready", "In queue", "Chunking", "Chunk Failed", "RAG Unsupported", "No Label"}));
        QCOMPARE(checked, QStringList{"chunk_failed"});
        QCOMPARE(knowledge_filters::toggled({"a", "b"}, "a"), QStringList{"b"});
        // An added value goes to the end, so the result is b, a and not sorted.
        QCOMPARE(knowledge_filters::toggled({"b"}, "a"), (QStringList{"b", "a"}));
    }

    void shortenedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("35 stay whole") << QString(35, u'a') << QString(35, u'a');
        // The ellipsis is a single character, so 34 and it make 35: a shortened name is as long as
        // the longest name left whole.
        QTest::newRow("36 become 34 and …") << QString(36, u'a') << QString(34, u'a') + QChar(0x2026);
        // This Hangul syllable is one UTF-16 unit but three bytes in UTF-8; a limit counted in
        // bytes would cut the name much earlier.
        QTest::newRow("Korean counts per unit") << QString(40, QChar(0xD55C)) << QString(34, QChar(0xD55C)) + QChar(0x2026);
    }
    void shortenedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(desktop_search_bar::shorten(name), shown);
    }

    // A search result's size and location as its row shows them.
    void searchResultRow_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("status"); // null: missing
        QTest::addColumn<QStringList>("location");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("locationText");
        QTest::newRow("processing file, top level") << "application/pdf" << "processing" << QStringList{} << "—" << "All files";
        // A queued file shows its size although it isn't active yet; 2048 bytes divided by 1024
        // gives 2.0 KB.
        QTest::newRow("queued file shows its size") << "application/pdf" << "in_queue" << QStringList{"Projects"}
                                                    << "2.0 KB" << "Projects";
        QTest::newRow("failed file") << "application/pdf" << "failed" << QStringList{} << "—" << "All files";
        QTest::newRow("missing status") << "application/pdf" << QString() << QStringList{} << "—" << "All files";
        QTest::newRow("active file two deep") << "application/pdf" << "active" << QStringList{"Research notes", "2025"}
                                              << "2.0 KB" << "Research notes > 2025";
        // Being a folder outweighs the active status, which gives a file its size.
        QTest::newRow("folder") << "folder" << "active" << QStringList{"Projects"} << "—" << "Projects";
    }
    void searchResultRow()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, status);
        QFETCH(QStringList, location);
        QFETCH(QString, size);
        QFETCH(QString, locationText);
        models::SearchResultKnowledgeDataResponse hit;
        hit.id = QStringLiteral("k1");
        hit.originalFilename = QStringLiteral("plan.pdf");
        hit.mimeType = mimeType;
        hit.status = optionalText(status);
        // Set for every row, so a dash in the size column comes from the status or the type and
        // not from a missing size.
        hit.fileSize = 2048;
        // Folders are added from the top down; the location text joins them in this order with " >
        // ".
        for (const QString &name : location) {
            models::LocationBreadcrumb folder;
            folder.id = QStringLiteral("f-") + name;
            folder.name = name;
            hit.location.append(folder);
        }
        const DesktopSearchResultRow row{hit, hit.toKnowledgeDataResponse()};
        QCOMPARE(desktop_search_result_row::lookOf(hit, QString(), QDateTime::currentDateTime()).sizeText, size);
        QCOMPARE(row.locationText(), locationText);
        QCOMPARE(row.locationTarget().has_value(), !location.isEmpty());
        // The target may only be read when there is a location, as the optional is empty at top
        // level. It is the deepest folder: "2025" for a file in Research notes > 2025.
        if (!location.isEmpty())
            QCOMPARE(row.locationTarget()->name, location.constLast());
        const DesktopFileRowLook look = desktop_search_result_row::lookOf(hit, QString(), QDateTime::currentDateTime());
        QVERIFY(!look.needsReview);
        // Holds for the failed row too: a search result offers no retry whatever its status.
        QVERIFY(!look.canRetry);
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file gets
// its meta-object code through it.
KESTRUM_REGISTER_TEST(TestDesktopHeaderRules)
#include "tst_desktop_header_rules.moc"

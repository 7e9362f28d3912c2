// The tags of drive items through both layouts' editors (the desktop's
// dialog, the phone's sheet), on the real shell over the stand-in's Studio
// drive: two selected files tagged, then the editor opened for another
// selection and left without a change, which keeps that selection; and the
// search over the workspace's tags, asked for once typing pauses. Loading,
// searching and saving are the item-tags core's, whichever layout asked.

#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/layout_drive.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/tag_list_notifier.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kTags = QStringLiteral("/v1/knowledge/tags");
// How long typing pauses before the tags are searched.
constexpr int kSearchPauseMs = 300;

class TagShelf : public LayoutDrive {
public:
    using LayoutDrive::LayoutDrive;
    // Two of Minji's own files of the top level with rows made.
    QStringList twoOwnFiles()
    {
        QStringList out;
        for (const auto &item : KnowledgeProvider::fileList(container()).state().fileData) {
            if (out.size() < 2 && !item.isFolder() && item.owner.id == kMinjiId && rowOf(item.id))
                out.append(item.id);
        }
        return out;
    }
    bool selectTwo(const QStringList &ids)
    {
        if (!waitUntilStill(window()))
            return false;
        if (phone()) {
            if (!holdRow(ids.at(0)) || !waitUntilStill(window()) || !click(rowOf(ids.at(1))))
                return false;
        } else if (!click(rowOf(ids.at(0))) || !click(rowOf(ids.at(1)), Qt::ControlModifier)) {
            return false;
        }
        SelectionModeNotifier &selection = container().get<SelectionModeNotifier>();
        return QTest::qWaitFor([&selection] { return selection.state().selectedIds.size() == 2; }, 5000);
    }
    bool selecting() { return container().get<SelectionModeNotifier>().state().isSelectionMode; }
    // The editor for the selection, shown with the workspace's tags in.
    bool editSelectionTags()
    {
        const QString button = (phone() ? QStringLiteral("knowledgeSelectionAction_") : QStringLiteral("desktopSelectionAction_"))
            + QStringLiteral("tag");
        if (!waitFor(button) || !waitUntilStill(window()) || !click(button))
            return false;
        const QString shown = phone() ? QStringLiteral("knowledgeTagSheetCurrentTitle") : QStringLiteral("desktopEditTagsField");
        return clock().advanceUntil([&] { return find(shown) != nullptr; })
            && QTest::qWaitFor([this] { return !container().get<TagListNotifier>().state().isLoading; }, 10000)
            && waitUntilStill(window());
    }
    // A workspace tag none of `ids` carries.
    std::optional<models::TagData> freshTag(const QStringList &ids)
    {
        const auto listed = drive();
        for (const models::TagData &tag : container().get<TagListNotifier>().state().tags) {
            const bool carried = std::any_of(ids.cbegin(), ids.cend(), [&](const QString &id) {
                const auto tags = listed.value(id).tags;
                return std::any_of(tags.cbegin(), tags.cend(), [&tag](const auto &now) { return now.id == tag.id; });
            });
            if (!carried)
                return tag;
        }
        return std::nullopt;
    }
    QQuickItem *option(const QString &name)
    {
        for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("desktopEditTagsOption"))) {
            if (item->isVisible() && item->property("name").toString() == name)
                return item;
        }
        return nullptr;
    }
    // Puts `tag` on and closes the editor: the phone's tap saves at once,
    // the desktop's dialog on "Save".
    bool putOn(const models::TagData &tag)
    {
        if (phone()) {
            const QString available = QStringLiteral("knowledgeTagAvailable_") + tag.id;
            if (!waitFor(available) || !click(available)
                || !QTest::qWaitFor([&] { return find(QStringLiteral("knowledgeTagChip_") + tag.id) != nullptr; }, 5000))
                return false;
            (void)clock().advanceUntil([this] { return lastToasts().contains(u"Tag added to 2 files"_qs); });
            return waitUntilStill(window()) && click(QStringLiteral("knowledgeTagSheetClose"));
        }
        if (!click(QStringLiteral("desktopEditTagsField")) || !QTest::qWaitFor([&] { return option(tag.name); }, 5000)
            || !waitUntilStill(window()) || !click(option(tag.name)))
            return false;
        return waitFor(QStringLiteral("desktopEditTagsSave")) && waitUntilStill(window())
            && click(QStringLiteral("desktopEditTagsSave"));
    }
    // Leaves the editor as it opened it: the sheet's close, the dialog's Cancel.
    bool leave()
    {
        return click(phone() ? QStringLiteral("knowledgeTagSheetClose") : QStringLiteral("desktopEditTagsCancel"));
    }
    bool editorGone()
    {
        const QString shown = phone() ? QStringLiteral("knowledgeTagSheetCurrentTitle") : QStringLiteral("desktopEditTagsField");
        return QTest::qWaitFor([&] { return find(shown) == nullptr; }, 5000);
    }
    // Types into the editor's search field (the desktop's behind its field).
    bool typeSearch(const QString &text)
    {
        const QString field = phone() ? QStringLiteral("knowledgeTagSearch") : QStringLiteral("desktopEditTagsSearch");
        // The desktop's field opens its menu, whose search takes the keys.
        if (!click(phone() ? field : QStringLiteral("desktopEditTagsField")))
            return false;
        const auto focused = [&] { return find(field) && find(field)->hasActiveFocus(); };
        if (!QTest::qWaitFor(focused, 5000))
            return false;
        typeText(window(), text);
        return QTest::qWaitFor([&] { return find(field) && find(field)->property("text").toString() == text; }, 5000);
    }
    QStringList searchedKeywords()
    {
        QStringList out;
        for (const auto &request : standin().requests("GET", kTags))
            out.append(request.queryValue(QStringLiteral("keyword")));
        return out;
    }
};

} // namespace

class TestItemTagsFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void flows_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("flow");
        for (const auto &[device, name] : {std::pair{DeviceType::Desktop, "desktop"}, std::pair{DeviceType::Mobile, "phone"}}) {
            for (const char *flow : {"a selection tagged, the next left unchanged", "search waits for typing to pause"})
                QTest::addRow("%s, %s", name, flow) << device << QString::fromLatin1(flow);
        }
    }
    void flows()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, flow);
        TagShelf f(deviceType);
        QVERIFY(f.openDrive());
        const QStringList files = f.twoOwnFiles();
        QCOMPARE(files.size(), 2);
        QVERIFY(f.selectTwo(files));
        QVERIFY(f.editSelectionTags());

        if (flow == u"a selection tagged, the next left unchanged") {
            // Tagged: the two files carry the tag and the selection ends.
            const auto tag = f.freshTag(files);
            QVERIFY(tag);
            f.standin().clearRequests();
            QVERIFY(f.putOn(*tag));
            QVERIFY(f.editorGone());
            QTRY_VERIFY(!f.selecting());
            QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/tags/bulk")).size(), 1);
            const auto listed = f.drive();
            for (const QString &id : files) {
                const auto tags = listed.value(id).tags;
                QVERIFY(std::any_of(tags.cbegin(), tags.cend(), [&](const auto &now) { return now.id == tag->id; }));
            }

            // Opened again for a selection and left as it was: nothing was
            // changed, so the selection stays.
            QVERIFY(f.selectTwo(files));
            QVERIFY(f.editSelectionTags());
            f.standin().clearRequests();
            QVERIFY(f.leave());
            QVERIFY(f.editorGone());
            QVERIFY(f.clock().advanceUntil([&] { return !f.find(QStringLiteral("knowledgeTagSheet"))
                                                        || !f.find(QStringLiteral("knowledgeTagSheet"))->isVisible(); }));
            QVERIFY(waitUntilStill(f.window()));
            QVERIFY(f.selecting());
            QCOMPARE(f.container().get<SelectionModeNotifier>().state().selectedIds.size(), 2);
            QVERIFY(f.standin().requests("POST", QStringLiteral("/v1/knowledge/tags/bulk")).isEmpty());
        } else {
            // The workspace's tags are asked for with the search text once
            // typing has paused, not at each key.
            f.standin().clearRequests();
            QVERIFY(f.typeSearch(QStringLiteral("ur")));
            QVERIFY(!f.searchedKeywords().contains(QStringLiteral("ur")));
            f.clock().advance(kSearchPauseMs - 50);
            QVERIFY(!f.searchedKeywords().contains(QStringLiteral("ur")));
            QVERIFY(f.clock().advanceUntil([&] { return f.searchedKeywords().contains(QStringLiteral("ur")); }));
            QVERIFY(!f.searchedKeywords().contains(QStringLiteral("u")));
            QTRY_VERIFY(!f.container().get<TagListNotifier>().state().isLoading);
            QVERIFY(!f.container().get<TagListNotifier>().state().tags.isEmpty());
            for (const models::TagData &tag : f.container().get<TagListNotifier>().state().tags)
                QVERIFY2(tag.name.contains(QStringLiteral("ur"), Qt::CaseInsensitive), qPrintable(tag.name));
        }
        QVERIFY(waitUntilStill(f.window()));
        const QString shot = QStringLiteral("%1%2-%3").arg(QStringLiteral("item-tags-faces-"),
                                                          f.phone() ? QStringLiteral("handheld") : QStringLiteral("desktop"),
                                                          QString(flow).replace(u' ', u'-').remove(u','));
        QVERIFY(!grabScreenshot(f.window(), shot).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestItemTagsFaces)
#include "tst_item_tags_faces.moc"

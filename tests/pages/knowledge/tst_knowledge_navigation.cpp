// Where the handheld browser stands, its selection mode, the selection the
// trash and shared-with-me states keep, and the automatic AI build setting.

#include "app/storage/cache_preferences.h"
#include "core/container.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/selection_mode.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

// A host of the shared selection, like the trash state.
struct HostModel {
    // Kept in the order the items were picked. The equality below compares that order too, so {a,
    // c, b} and {a, b, c} are different states.
    QStringList selectedItems;
    bool isSelectionMode = false;
    // Empty list, mode off. sharedSelection compares against it at the end to show that leaving
    // the mode leaves no id behind.
    static HostModel getDefault() { return {}; }
    // Member-wise, so a QCOMPARE of two states covers the ids, their order and the mode in one go.
    bool operator==(const HostModel &) const = default;
};

// Built directly on the stack by sharedSelection, without a container, so the selection_mixin
// functions are tried on a bare notifier and nothing else can change its state.
class SelectionHost : public core::Notifier<HostModel> {
public:
    SelectionHost()
        : core::Notifier<HostModel>(core::Scope::Workspace)
    {
    }
};

// The document id is derived from the item id ("a" gives "doc-a"), so a test can tell which of the
// two a list holds. `limited` decides whether the id also turns up in viewerOrEditorItems.
SelectionItem file(const QString &id, bool limited = false)
{
    return {id, QStringLiteral("doc-") + id, std::nullopt, false, limited};
}

// `folderId` may be nullopt: a folder item that has no folder id of its own. The document id is
// always nullopt, so a folder adds nothing to selectedItemFiles.
SelectionItem folder(const QString &id, std::optional<QString> folderId)
{
    return {id, std::nullopt, std::move(folderId), true, false};
}

} // namespace

// Each slot builds its own container or host, so the slots can run alone or in any order. Within a
// slot the steps build on each other: a call added in the middle changes what the later
// comparisons see.
class TestKnowledgeNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderStack()
    {
        core::Container container;
        auto &navigation = container.get<FolderNavigationNotifier>();
        // Attached before the first call, so that the count of 0 below covers both the pop and the
        // reset on an empty stack.
        QSignalSpy changes(&navigation, &core::NotifierBase::stateChanged);
        navigation.popFolder();
        navigation.resetToRoot();
        QCOMPARE(changes.count(), 0); // nothing to leave: no notification
        navigation.pushFolder(QStringLiteral("fo-1"), QStringLiteral("Projects"));
        navigation.pushFolder(QStringLiteral("fo-2"), QStringLiteral("Q3"));
        navigation.pushFolder(QStringLiteral("fo-2"), QStringLiteral("Q3"));
        // Pushing the same folder twice stacks it twice: fo-1, fo-2, fo-2. One pop therefore still
        // leaves fo-2 on top, which the next two checks rely on.
        QCOMPARE(navigation.state().stack.size(), 3);
        navigation.popFolder();
        QCOMPARE(navigation.state().currentFolderId(), std::optional(QStringLiteral("fo-2")));
        QCOMPARE(navigation.currentFolderNameText(), QStringLiteral("Q3"));
        // A workspace switch goes back to the top level.
        container.resetScope(core::Scope::Workspace);
        QVERIFY(!navigation.isInFolder());
        QCOMPARE(navigation.state().currentFolderId(), std::nullopt);
    }

    void selectionMode()
    {
        core::Container container;
        auto &selection = container.get<SelectionModeNotifier>();
        selection.enterSelectionMode(folder(QStringLiteral("kn-f"), std::nullopt));
        QCOMPARE(selection.state().selectedIds, QStringList{"kn-f"});
        QVERIFY(selection.state().selectedItemFolders.isEmpty()); // no folder id, nothing to send
        QVERIFY(selection.state().selectedItemFiles.isEmpty());

        // Entering while a selection exists starts over: kn-f is gone from the ids checked below,
        // where adding to the old selection would have given four.
        selection.enterSelectionMode(file(QStringLiteral("a"), true));
        selection.toggleSelection(file(QStringLiteral("b")));
        selection.toggleSelection(folder(QStringLiteral("c"), QStringLiteral("fo-c")));
        QCOMPARE(selection.state().selectedIds, (QStringList{"a", "b", "c"}));
        QCOMPARE(selection.state().selectedItemFiles, (QStringList{"doc-a", "doc-b"}));
        QCOMPARE(selection.state().selectedItemFolders, QStringList{"fo-c"});
        // This list holds item ids, unlike selectedItemFiles, which holds document ids: "a" here,
        // "doc-a" there.
        QCOMPARE(selection.state().viewerOrEditorItems, QStringList{"a"});

        // Off removes the first occurrence; on again goes to the end.
        selection.toggleSelection(file(QStringLiteral("a"), true));
        // One toggle has to clear the item from three lists at once, by "a" in two of them and by
        // "doc-a" in this one.
        QCOMPARE(selection.state().selectedItemFiles, QStringList{"doc-b"});
        QVERIFY(selection.state().viewerOrEditorItems.isEmpty());
        selection.toggleSelection(file(QStringLiteral("a"), true));
        QCOMPARE(selection.state().selectedIds, (QStringList{"b", "c", "a"}));
        QCOMPARE(selection.state().selectedItemFiles, (QStringList{"doc-b", "doc-a"}));

        // Toggling never switches the mode on; the last item off ends it.
        selection.exitSelectionMode();
        // The item is collected although the mode is off. The second toggle empties the lists
        // again, and only then does the state equal the default.
        selection.toggleSelection(file(QStringLiteral("x"), true));
        QVERIFY(!selection.state().isSelectionMode);
        selection.toggleSelection(file(QStringLiteral("x"), true));
        QCOMPARE(selection.state(), SelectionModeState::getDefault());

        selection.enterSelectionMode(file(QStringLiteral("y")));
        container.resetScope(core::Scope::Workspace);
        QCOMPARE(selection.state(), SelectionModeState::getDefault());
    }

    // These functions take a list and return a list, with no notifier involved, so they can be
    // checked on plain values.
    void idSetOps()
    {
        const QStringList set{"a", "b"};
        QCOMPARE(selection_id_set_ops::enter(QStringLiteral("x")), QStringList{"x"});
        QCOMPARE(selection_id_set_ops::toggle(set, QStringLiteral("a")), QStringList{"b"});
        QCOMPARE(selection_id_set_ops::toggle(set, QStringLiteral("c")), (QStringList{"a", "b", "c"}));
        QCOMPARE(set, (QStringList{"a", "b"})); // never changed
        const QStringList same = selection_id_set_ops::add(set, QStringLiteral("b"));
        // QStringList shares its data between copies, so equal data pointers show that the list
        // came back as it was. Comparing the contents alone would also pass for a rebuilt list.
        QCOMPARE(same.constData(), set.constData()); // the same list: nothing changed
        const QStringList grown = selection_id_set_ops::add(set, QStringLiteral("c"));
        QVERIFY(grown.constData() != set.constData());
        QCOMPARE(grown, (QStringList{"a", "b", "c"}));
    }

    void sharedSelection()
    {
        SelectionHost host;
        QSignalSpy changes(&host, &core::NotifierBase::stateChanged);
        selection_mixin::enterSelectionMode(host, QStringLiteral("a"));
        selection_mixin::addToSelection(host, QStringLiteral("b"));
        selection_mixin::addToSelection(host, QStringLiteral("c"));
        // Counted here instead of written as a fixed number: the check is that the duplicate add
        // publishes nothing, however many states the calls before it published.
        const int published = changes.count();
        selection_mixin::addToSelection(host, QStringLiteral("b"));
        QCOMPARE(changes.count(), published); // already selected: no new state
        selection_mixin::toggleSelection(host, QStringLiteral("b"));
        QCOMPARE(host.state().selectedItems, (QStringList{"a", "c"}));
        selection_mixin::toggleSelection(host, QStringLiteral("b"));
        QCOMPARE(host.state().selectedItems, (QStringList{"a", "c", "b"}));
        QVERIFY(selection_mixin::isSelected(host, QStringLiteral("c")));
        // An empty list ends the mode that was still on with a, c, b selected. Selecting all of
        // nothing is the same as having no selection.
        selection_mixin::selectAll(host, {});
        QVERIFY(!host.state().isSelectionMode);
        selection_mixin::selectAll(host, {QStringLiteral("x"), QStringLiteral("y")});
        QVERIFY(host.state().isSelectionMode);
        // With x off, y is still selected and the mode stays on; taking y off empties the list,
        // and that ends it.
        selection_mixin::toggleSelection(host, QStringLiteral("x"));
        selection_mixin::toggleSelection(host, QStringLiteral("y"));
        QVERIFY(!host.state().isSelectionMode);
        selection_mixin::enterSelectionMode(host, QStringLiteral("z"));
        selection_mixin::exitSelectionMode(host);
        QCOMPARE(host.state(), HostModel::getDefault());
    }

    void autoBuildSetting()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("preferences.ini"));
        // The store has to be in the platform, and the platform in the container, before the
        // notifier is first asked for. The returned pointer is to an object the container holds,
        // so it must not be used after that container is gone.
        const auto start = [&](platform::PlatformServices &platform, core::Container &container) {
            platform.add(std::make_unique<platform::PreferenceStore>(file));
            container.setPlatform(&platform);
            return &container.get<AutoBuildKnowledgeNotifier>();
        };
        {
            // Declared before the container, so it is destroyed after it: the container only has a
            // plain pointer to the platform.
            platform::PlatformServices platform;
            core::Container container;
            AutoBuildKnowledgeNotifier *setting = start(platform, container);
            QTRY_VERIFY(!setting->enabled());
            QVERIFY(!QFile::exists(file)); // nothing written until the person chooses
            testing::waitForTask(setting->toggle(true));
            testing::waitForTask(setting->toggle(true));
            QVERIFY(setting->enabled()); // set, not inverted
            // The setting belongs to the device: a sign-out keeps it.
            container.resetScope(core::Scope::User);
            QVERIFY(setting->enabled());
        }
        // A second platform and container over the same file. The first pair has been destroyed
        // with its block, so the value can only come back through the file.
        platform::PlatformServices platform;
        core::Container container;
        AutoBuildKnowledgeNotifier *restarted = start(platform, container);
        // Polled, so the test also holds when the stored value arrives after the notifier was
        // created.
        QTRY_VERIFY(restarted->enabled());
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in a source file and
// not in a header.
KESTRUM_REGISTER_TEST(TestKnowledgeNavigation)
#include "tst_knowledge_navigation.moc"

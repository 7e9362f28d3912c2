// The states of the desktop groups and tags pages over real HTTP against
// the stand-in: what the edit, manage-members and create dialogs send, the
// member list's failed load and refused removal, the bulk deletion's count,
// and the tag dialog's trimmed names and refusals.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/group/create_group_dialog_state.h"
#include "pages/group/edit_group_dialog_state.h"
#include "pages/group/manage_members_dialog_state.h"
#include "pages/knowledge/group_list_notifier.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "pages/setting/tag/update_tag_dialog_state.h"
#include "platforms/desktop/pages/setting/group/desktop_group_member_list_state.h"
#include "platforms/desktop/pages/setting/group/desktop_groups_content_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kEngineering = QStringLiteral("grp_01"); // Daniel
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");
const QString kGroup = QStringLiteral("/v1/permissions/groups/:id");
const QString kMembersOf = QStringLiteral("/v1/permissions/groups/:id/members");

} // namespace

class TestGroupPageStates : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    core::Container &c() { return m_env->container(); }
    GroupListNotifier &groups() { return c().get<GroupListNotifier>(); }
    QString lastToast()
    {
        const ToastHelper &toasts = c().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    bool lastToastIsError()
    {
        const ToastHelper &toasts = c().get<ToastHelper>();
        return toasts.count() && toasts.kindAt(toasts.count() - 1) == ToastHelper::Error;
    }
    QString groupNamed(const QString &name)
    {
        for (const auto &group : groups().state().groups) {
            if (group.name == name)
                return group.id;
        }
        return QString();
    }
    // Presses the main button of the confirmation on top.
    bool confirm()
    {
        DialogHost &dialogs = c().get<DialogHost>();
        if (!QTest::qWaitFor([&] { return dialogs.count() > 0; }, 5000))
            return false;
        dialogs.primaryPressed(dialogs.topId());
        return true;
    }
    // Searches and picks one member in a dialog with a member search.
    template <class Dialog>
    bool pick(Dialog &dialog, const QString &search, const QString &id)
    {
        dialog.setSearchText(search);
        if (!QTest::qWaitFor([&] { return !dialog.searching(); }, 5000))
            return false;
        dialog.addMember(id);
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        waitForTask(groups().fetchGroupList());
    }
    void cleanup() { m_env.reset(); }

    // Emptying the description sends the empty description: the group
    // loses it, here and on the service.
    void emptyingTheDescriptionClearsIt()
    {
        EditGroupDialogState dialog(c(), kEngineering);
        QCOMPARE(dialog.description(), QStringLiteral("Product engineering"));
        QVERIFY(!dialog.canSave());
        dialog.setDescription(QString());
        QVERIFY(dialog.canSave());
        m_env->standin().clearRequests();
        dialog.save();
        QTRY_COMPARE(m_env->standin().requests("PUT", kGroup).size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", kGroup).first().body, QByteArray(R"({"name":"Engineering","description":""})"));
        QTRY_COMPARE(lastToast(), QStringLiteral("Group updated successfully"));
        QTRY_VERIFY(!groups().state().isLoading);
        QCOMPARE(groups().state().groups.first().description, QString());
    }

    // A name emptied shows its error at once and blocks saving; blanks
    // around an unchanged name change nothing.
    void theNameIsRequired()
    {
        EditGroupDialogState dialog(c(), kEngineering);
        dialog.setName(QStringLiteral("  Engineering "));
        QVERIFY(!dialog.hasNameError());
        QVERIFY(!dialog.canSave());
        dialog.setName(QString());
        QCOMPARE(dialog.nameError(), QStringLiteral("Group name is required"));
        QVERIFY(!dialog.canSave());
        dialog.setName(QStringLiteral("Platform"));
        QVERIFY(!dialog.hasNameError());
        QVERIFY(dialog.canSave());
    }

    // What saving the member changes sends: taking a member off and adding
    // them back (or the other way round) cancels out and sends nothing.
    void memberChanges_data()
    {
        QTest::addColumn<QStringList>("steps"); // "-id" takes off, "+id" adds through a search
        QTest::addColumn<QByteArray>("sent"); // "" when nothing is sent
        QTest::newRow("taken off and added back") << QStringList{"-" + kDaniel, "+" + kDaniel} << QByteArray();
        QTest::newRow("added and taken off") << QStringList{"+" + kSora, "-" + kSora} << QByteArray();
        QTest::newRow("taken off") << QStringList{"-" + kDaniel}
                                   << QByteArray(R"({"addMemberIds":[],"removeMemberIds":["usr_01HX3KA7QF"]})");
        QTest::newRow("added") << QStringList{"+" + kSora}
                               << QByteArray(R"({"addMemberIds":["usr_01HX3KB0ZC"],"removeMemberIds":[]})");
    }
    void memberChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, sent);
        ManageMembersDialogState dialog(c(), kEngineering);
        QAbstractItemModelTester tester(dialog.members(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dialog.members()->rowCount(), 1);
        QVERIFY(!dialog.canSave());
        for (const QString &step : steps) {
            const QString id = step.mid(1);
            if (step.startsWith(u'-'))
                dialog.removeMember(id);
            else
                QVERIFY(pick(dialog, id == kDaniel ? QStringLiteral("daniel") : QStringLiteral("sora"), id));
        }
        m_env->standin().clearRequests();
        QCOMPARE(dialog.canSave(), !sent.isEmpty());
        dialog.save();
        if (sent.isEmpty()) {
            QVERIFY(!dialog.saving());
            QCOMPARE(m_env->standin().requests().size(), 0);
            return;
        }
        QTRY_COMPARE(lastToast(), QStringLiteral("Members updated successfully"));
        QVERIFY(!lastToastIsError());
        QCOMPARE(m_env->standin().requests("PUT", kMembersOf).size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", kMembersOf).first().body, sent);
    }

    // A refused save says so as an error and keeps the dialog open.
    void refusedMemberChanges()
    {
        ManageMembersDialogState dialog(c(), kEngineering);
        QSignalSpy done(&dialog, &ManageMembersDialogState::done);
        dialog.removeMember(kDaniel);
        m_env->standin().faults().failWith("PUT", kMembersOf, 500);
        dialog.save();
        QTRY_COMPARE(lastToast(), QStringLiteral("Failed to update members"));
        QVERIFY(lastToastIsError());
        QVERIFY(!dialog.saving());
        QCOMPARE(done.size(), 0);
    }

    // A member already in the group, or added, is not offered again.
    void theSearchOffersOnlyOthers()
    {
        ManageMembersDialogState dialog(c(), kEngineering);
        auto offered = [&dialog] {
            QStringList ids;
            for (int row = 0; row < dialog.results()->rowCount(); ++row)
                ids << dialog.results()->index(row, 0).data(Qt::UserRole + 2).toString();
            return ids;
        };
        dialog.setSearchText(QStringLiteral("kestrum-labs"));
        QTRY_VERIFY(!dialog.searching());
        QVERIFY(dialog.showsDropdown());
        QVERIFY(offered().contains(kSora));
        QVERIFY(!offered().contains(kDaniel)); // already in the group
        dialog.addMember(kSora);
        QVERIFY(!dialog.showsDropdown());
        QCOMPARE(dialog.searchText(), QString());
        dialog.setSearchText(QStringLiteral("kestrum-labs"));
        QTRY_VERIFY(!dialog.searching());
        QVERIFY(!offered().isEmpty());
        QVERIFY(!offered().contains(kSora)); // added here
        QVERIFY(!offered().contains(kDaniel));
        // Blanks only: no request, no dropdown.
        m_env->standin().clearRequests();
        dialog.setSearchText(QStringLiteral("   "));
        QVERIFY(!dialog.showsDropdown());
        QCOMPARE(m_env->standin().requests().size(), 0);
    }

    // A failed load of the member list shows an error with a retry, not an
    // empty group; the retry loads.
    void aFailedMemberLoadOffersARetry()
    {
        m_env->standin().faults().failWith("GET", kMembersOf, 500);
        DesktopGroupMemberListState list(c(), kEngineering, QStringLiteral("Engineering"));
        QTRY_VERIFY(list.showsEmpty());
        QVERIFY(list.showsRetry());
        QCOMPARE(list.emptyText(), QStringLiteral("Failed to load members"));
        list.load();
        QTRY_COMPARE(list.rows()->rowCount(), 1);
        QVERIFY(!list.showsRetry());
        QVERIFY(!list.showsEmpty());
    }

    // The list filters by name only; a removal the service refuses puts the
    // member back at the end; a member not held is never named.
    void memberListRemovals()
    {
        QVERIFY(waitForTask(groups().createNewGroup(QStringLiteral("Pair"), QString(), {kDaniel, kSora})));
        const QString pair = groupNamed(QStringLiteral("Pair"));
        DesktopGroupMemberListState list(c(), pair, QStringLiteral("Pair"));
        QAbstractItemModelTester tester(list.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(list.rows()->rowCount(), 2);
        list.setSearchText(QStringLiteral("PARK"));
        QCOMPARE(list.rows()->rowCount(), 1);
        list.setSearchText(QStringLiteral("kestrum")); // an e-mail part only
        QCOMPARE(list.rows()->rowCount(), 0);
        QCOMPARE(list.emptyText(), QStringLiteral("No members found"));
        list.setSearchText(QString());

        m_env->standin().clearRequests();
        list.removeMember(QStringLiteral("usr_01HX3KC5RM")); // not in this group
        QCOMPARE(c().get<DialogHost>().count(), 0);
        QCOMPARE(m_env->standin().requests().size(), 0);

        m_env->standin().faults().failWith("PUT", kMembersOf, 500);
        list.toggleSelection(kDaniel);
        QCOMPARE(list.selectionText(), QStringLiteral("1 selected"));
        list.removeSelection();
        QVERIFY(confirm());
        QTRY_COMPARE(m_env->standin().requests("PUT", kMembersOf).size(), 1);
        QTRY_COMPARE(list.filteredMembers().size(), 2);
        QCOMPARE(list.filteredMembers().last().id, kDaniel);
        QVERIFY(!list.showsToolbar());

        list.removeMember(kSora);
        QVERIFY(confirm());
        QTRY_COMPARE(lastToast(), QStringLiteral("1 member removed successfully"));
        QCOMPARE(list.filteredMembers().size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", kMembersOf).last().body,
                 QByteArray(R"({"addMemberIds":[],"removeMemberIds":["usr_01HX3KB0ZC"]})"));
    }

    // The create dialog: an answer to an older search never replaces a
    // newer one; names and descriptions go trimmed, a blank description not
    // at all.
    void createsAGroup()
    {
        CreateGroupDialogState dialog(c());
        QVERIFY(!dialog.canGoNext());
        dialog.setName(QStringLiteral("x"));
        dialog.setName(QString());
        QCOMPARE(dialog.nameError(), QStringLiteral("Group name is required"));
        dialog.setName(QStringLiteral("  Design  "));
        dialog.setDescription(QStringLiteral("   "));
        dialog.next();
        QCOMPARE(dialog.step(), 2);

        m_env->standin().faults().delay("GET", QStringLiteral("/v1/organization/list-member"), 400);
        dialog.setSearchText(QStringLiteral("daniel")); // held back
        dialog.setSearchText(QStringLiteral("sora"));
        QTRY_VERIFY(!dialog.searching());
        QCOMPARE(dialog.results()->rowCount(), 1);
        QCOMPARE(dialog.results()->index(0, 0).data(Qt::UserRole + 2).toString(), kSora);
        QTRY_COMPARE(m_env->standin().faults().pending(), 0);
        QTRY_COMPARE(m_env->standin().requests("GET", QStringLiteral("/v1/organization/list-member")).size(), 2);
        QCOMPARE(dialog.results()->index(0, 0).data(Qt::UserRole + 2).toString(), kSora);
        dialog.addMember(kSora);
        QVERIFY(dialog.showsChosen());

        m_env->standin().clearRequests();
        dialog.create();
        QTRY_COMPARE(lastToast(), QStringLiteral("Group created successfully"));
        QCOMPARE(m_env->standin().requests("POST", QStringLiteral("/v1/permissions/groups")).first().body,
                 QByteArray(R"({"name":"Design","memberIds":["usr_01HX3KB0ZC"]})"));
    }

    // Deleting a selection goes on past a refusal and counts what went.
    void bulkDeletionCountsWhatWent()
    {
        QVERIFY(waitForTask(groups().createNewGroup(QStringLiteral("Temp"), QString(), {})));
        DesktopGroupsContentState page(c());
        QTRY_COMPARE(page.rows()->rowCount(), 3);
        page.toggleSelection(kEngineering);
        page.toggleSelection(QStringLiteral("grp_02"));
        page.toggleSelection(groupNamed(QStringLiteral("Temp")));
        QCOMPARE(page.selectionText(), QStringLiteral("3 selected"));
        m_env->standin().faults().failWith("DELETE", QStringLiteral("/v1/permissions/groups/grp_02"), 500);
        page.deleteSelection();
        QVERIFY(confirm());
        QTRY_VERIFY(!page.showsToolbar());
        QTRY_COMPARE(lastToast(), QStringLiteral("2 groups deleted successfully"));
        QTRY_COMPARE(page.rows()->rowCount(), 1);
        QCOMPARE(m_env->standin().requests("DELETE", kGroup).size(), 3);
    }

    // Where a row's menu opens: above when less than 170 is left below and
    // more above, else below.
    void menuPlacement_data()
    {
        QTest::addColumn<qreal>("y");
        QTest::addColumn<bool>("above");
        QTest::newRow("169 below") << qreal(768 - 169 - 49) << true;
        QTest::newRow("170 below") << qreal(768 - 170 - 49) << false;
        QTest::newRow("near the top") << qreal(100) << false;
    }
    void menuPlacement()
    {
        QFETCH(qreal, y);
        QFETCH(bool, above);
        const QRectF place = DesktopGroupsContentState::menuPlacement(1000, y, 40, 49, 1366, 768);
        QCOMPARE(place.x(), qreal(840));
        QCOMPARE(place.height() > 0, above);
        QCOMPARE(place.y(), above ? y - 205 : y + 49);
    }

    // The tag dialog sends the name trimmed and tells the service's reason
    // for a refusal, keeping the dialog open.
    void savesATag()
    {
        TagListNotifier &tags = c().get<TagListNotifier>();
        waitForTask(tags.fetchTagList());
        UpdateTagDialogState edit(c(), QStringLiteral("tag_l1"), QStringLiteral("Roadmap"));
        QVERIFY(edit.canSave());
        edit.setName(QString());
        QVERIFY(edit.hasNameError()); // an edit checks from the first change
        edit.setName(QStringLiteral("  Plans  "));
        QSignalSpy done(&edit, &UpdateTagDialogState::done);
        edit.save();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", QStringLiteral("/v1/knowledge/tags/:id")).last().json().value("name", ""),
                 std::string("Plans"));
        QCOMPARE(lastToast(), QStringLiteral("Tag updated successfully"));

        UpdateTagDialogState create(c(), QString(), QString());
        create.setName(QStringLiteral("Plans"));
        QSignalSpy created(&create, &UpdateTagDialogState::done);
        create.save();
        QTRY_VERIFY(!create.saving());
        QTRY_VERIFY(lastToast() != QStringLiteral("Tag updated successfully"));
        QCOMPARE(created.size(), 0);
        QVERIFY(lastToast() != QStringLiteral("Failed to create tag"));
        QVERIFY(lastToastIsError());
    }
};

KESTRUM_REGISTER_TEST(TestGroupPageStates)
#include "tst_group_page_states.moc"

// The group and tag dialogs' states of both layouts over real HTTP against
// the stand-in: what the edit, manage-members and create dialogs send, and
// the tag dialog's trimmed names and refusals.

#include "harness/api_test_env.h"
#include "harness/handheld_settings.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/group/create_group_dialog_state.h"
#include "pages/group/edit_group_dialog_state.h"
#include "pages/group/manage_members_dialog_state.h"
#include "pages/knowledge/group_list_notifier.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "pages/setting/tag/update_tag_dialog_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace group_dialog_states {

const QString kEngineering = QStringLiteral("grp_01"); // Daniel
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");
const QString kGroup = QStringLiteral("/v1/permissions/groups/:id");
const QString kMembersOf = QStringLiteral("/v1/permissions/groups/:id/members");

} // namespace group_dialog_states

class TestGroupDialogStates : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    core::Container &c() { return m_env->container(); }
    GroupListNotifier &groups() { return c().get<GroupListNotifier>(); }
    QString lastToast() { return testing::lastToast(c()); }
    bool lastToastIsError() { return testing::lastToastIsError(c()); }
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
        EditGroupDialogState dialog(c(), group_dialog_states::kEngineering);
        QCOMPARE(dialog.description(), QStringLiteral("Product engineering"));
        QVERIFY(!dialog.canSave());
        dialog.setDescription(QString());
        QVERIFY(dialog.canSave());
        m_env->standin().clearRequests();
        dialog.save();
        QTRY_COMPARE(m_env->standin().requests("PUT", group_dialog_states::kGroup).size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", group_dialog_states::kGroup).first().body, QByteArray(R"({"name":"Engineering","description":""})"));
        QTRY_COMPARE(lastToast(), QStringLiteral("Group updated successfully"));
        QTRY_VERIFY(!groups().state().isLoading);
        QCOMPARE(groups().state().groups.first().description, QString());
    }

    // A name emptied shows its error at once and blocks saving; blanks
    // around an unchanged name change nothing.
    void theNameIsRequired()
    {
        EditGroupDialogState dialog(c(), group_dialog_states::kEngineering);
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
        QTest::newRow("taken off and added back") << QStringList{"-" + group_dialog_states::kDaniel, "+" + group_dialog_states::kDaniel} << QByteArray();
        QTest::newRow("added and taken off") << QStringList{"+" + group_dialog_states::kSora, "-" + group_dialog_states::kSora} << QByteArray();
        QTest::newRow("taken off") << QStringList{"-" + group_dialog_states::kDaniel}
                                   << QByteArray(R"({"addMemberIds":[],"removeMemberIds":["usr_01HX3KA7QF"]})");
        QTest::newRow("added") << QStringList{"+" + group_dialog_states::kSora}
                               << QByteArray(R"({"addMemberIds":["usr_01HX3KB0ZC"],"removeMemberIds":[]})");
    }

    void memberChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, sent);
        ManageMembersDialogState dialog(c(), group_dialog_states::kEngineering);
        QAbstractItemModelTester tester(dialog.members(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dialog.members()->rowCount(), 1);
        QVERIFY(!dialog.canSave());
        for (const QString &step : steps) {
            const QString id = step.mid(1);
            if (step.startsWith(u'-'))
                dialog.removeMember(id);
            else
                QVERIFY(pick(dialog, id == group_dialog_states::kDaniel ? QStringLiteral("daniel") : QStringLiteral("sora"), id));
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
        QCOMPARE(m_env->standin().requests("PUT", group_dialog_states::kMembersOf).size(), 1);
        QCOMPARE(m_env->standin().requests("PUT", group_dialog_states::kMembersOf).first().body, sent);
    }

    // A refused save says so as an error and keeps the dialog open.
    void refusedMemberChanges()
    {
        ManageMembersDialogState dialog(c(), group_dialog_states::kEngineering);
        QSignalSpy done(&dialog, &ManageMembersDialogState::done);
        dialog.removeMember(group_dialog_states::kDaniel);
        m_env->standin().faults().failWith("PUT", group_dialog_states::kMembersOf, 500);
        dialog.save();
        QTRY_COMPARE(lastToast(), QStringLiteral("Failed to update members"));
        QVERIFY(lastToastIsError());
        QVERIFY(!dialog.saving());
        QCOMPARE(done.size(), 0);
    }

    // A member already in the group, or added, is not offered again.
    void theSearchOffersOnlyOthers()
    {
        ManageMembersDialogState dialog(c(), group_dialog_states::kEngineering);
        auto offered = [&dialog] {
            QStringList ids;
            for (int row = 0; row < dialog.results()->rowCount(); ++row)
                ids << dialog.results()->index(row, 0).data(Qt::UserRole + 2).toString();
            return ids;
        };
        dialog.setSearchText(QStringLiteral("kestrum-labs"));
        QTRY_VERIFY(!dialog.searching());
        QVERIFY(dialog.showsDropdown());
        QVERIFY(offered().contains(group_dialog_states::kSora));
        QVERIFY(!offered().contains(group_dialog_states::kDaniel)); // already in the group
        dialog.addMember(group_dialog_states::kSora);
        QVERIFY(!dialog.showsDropdown());
        QCOMPARE(dialog.searchText(), QString());
        dialog.setSearchText(QStringLiteral("kestrum-labs"));
        QTRY_VERIFY(!dialog.searching());
        QVERIFY(!offered().isEmpty());
        QVERIFY(!offered().contains(group_dialog_states::kSora)); // added here
        QVERIFY(!offered().contains(group_dialog_states::kDaniel));
        // Blanks only: no request, no dropdown.
        m_env->standin().clearRequests();
        dialog.setSearchText(QStringLiteral("   "));
        QVERIFY(!dialog.showsDropdown());
        QCOMPARE(m_env->standin().requests().size(), 0);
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
        QCOMPARE(dialog.results()->index(0, 0).data(Qt::UserRole + 2).toString(), group_dialog_states::kSora);
        QTRY_COMPARE(m_env->standin().faults().pending(), 0);
        QTRY_COMPARE(m_env->standin().requests("GET", QStringLiteral("/v1/organization/list-member")).size(), 2);
        QCOMPARE(dialog.results()->index(0, 0).data(Qt::UserRole + 2).toString(), group_dialog_states::kSora);
        dialog.addMember(group_dialog_states::kSora);
        QVERIFY(dialog.showsChosen());

        m_env->standin().clearRequests();
        dialog.create();
        QTRY_COMPARE(lastToast(), QStringLiteral("Group created successfully"));
        QCOMPARE(m_env->standin().requests("POST", QStringLiteral("/v1/permissions/groups")).first().body,
                 QByteArray(R"({"name":"Design","memberIds":["usr_01HX3KB0ZC"]})"));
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

KESTRUM_REGISTER_TEST(TestGroupDialogStates)
#include "tst_group_dialog_states.moc"

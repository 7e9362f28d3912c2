// Who may do what with an agent and how its sharing entries read: roles in
// any letter case, an unknown role as the one that may least, the role
// menu's choices, the members popup's list and the guardrail digest.

#include "harness/test_registry.h"
#include "pages/agent/agent_share_rules.h"

#include <QTest>

using namespace kestrum;
using kestrum::agent::RoleChoice;

// QTest keeps column values as metatypes, so RoleChoice must be declared as one before addColumn
// and QFETCH can use it. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(kestrum::agent::RoleChoice)

namespace {

// Builds a sharing entry by hand. The entity id is derived from the entry id, "a" giving
// "a-entity", so the two always differ and a test can tell which of them a rule used.
models::AgentMemberResponse entry(const QString &type, const QString &role, const std::optional<QString> &orgRole,
                                  const QString &id = QStringLiteral("am-1"))
{
    models::AgentMemberResponse member;
    member.id = id;
    member.type = type;
    member.entityId = id + QStringLiteral("-entity");
    member.role = role;
    member.orgRole = orgRole;
    return member;
}

} // namespace

class TestAgentShareRules : public QObject {
    Q_OBJECT

private slots:
    // One role string per row goes through three functions, so the edit right, the ownership and
    // the label are checked to agree on how they read it.
    void rights_data()
    {
        QTest::addColumn<QString>("myRole");
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<bool>("isOwner");
        QTest::addColumn<QString>("label");
        QTest::newRow("owner") << "owner" << true << true << "Owner";
        QTest::newRow("editor") << "editor" << true << false << "Editor";
        QTest::newRow("viewer") << "viewer" << false << false << "Viewer";
        QTest::newRow("capitalised owner") << "Owner" << true << true << "Owner";
        // Spaces around the role and its letter case are both dropped before matching: " EDITOR "
        // reads as editor.
        QTest::newRow("padded editor") << " EDITOR " << true << false << "Editor";
        QTest::newRow("none") << "" << false << false << "Viewer";
        // "admin" appears below as an organization role, but as a role on the agent it gives no
        // rights and is labelled Viewer.
        QTest::newRow("unknown") << "admin" << false << false << "Viewer";
        // The whole word must match. A test by prefix would let "editors" edit.
        QTest::newRow("lookalike") << "editors" << false << false << "Viewer";
    }
    void rights()
    {
        QFETCH(QString, myRole);
        QFETCH(bool, canEdit);
        QCOMPARE(agent::canEditAgent(myRole), canEdit);
        QFETCH(bool, isOwner);
        QCOMPARE(agent::isAgentOwner(myRole), isOwner);
        QFETCH(QString, label);
        QCOMPARE(agent::roleLabel(myRole), label);
    }

    void roleMenu_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("role");
        QTest::addColumn<std::optional<QString>>("orgRole");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<RoleChoice>("viewer");
        QTest::addColumn<RoleChoice>("editor");
        QTest::addColumn<RoleChoice>("remove");
        // QTest wants a streamed value to have exactly the column's type, so the organization
        // roles are held as std::optional<QString>; a bare literal would go in as a QString.
        const std::optional<QString> none;
        const std::optional<QString> member(QStringLiteral("member"));
        const std::optional<QString> admin(QStringLiteral("admin"));
        QTest::newRow("admin person") << true << "user" << "viewer" << admin << true << RoleChoice::update
                                      << RoleChoice::update << RoleChoice::remove;
        // An organization role of "member" bars a person from becoming editor, while viewer and
        // remove stay open.
        QTest::newRow("plain member person") << true << "user" << "viewer" << member << true << RoleChoice::update
                                             << RoleChoice::refused << RoleChoice::remove;
        // The organization role is trimmed and matched in any letter case too. Choosing editor is
        // refused even though the entry already has that role.
        QTest::newRow("member in capitals") << true << "user" << "editor" << std::optional<QString>(QStringLiteral(" Member "))
                                            << true << RoleChoice::update << RoleChoice::refused << RoleChoice::remove;
        // Groups and the workspace entry carry no organization role, so the limit on plain members
        // does not touch them and editor is allowed.
        QTest::newRow("group") << true << "group" << "viewer" << none << true << RoleChoice::update
                               << RoleChoice::update << RoleChoice::remove;
        QTest::newRow("workspace") << true << "organization" << "viewer" << none << true << RoleChoice::update
                                   << RoleChoice::update << RoleChoice::remove;
        // The menu is withheld on the owner's row, yet roleChoiceOutcome() still answers update
        // and remove. It does not check for the owner itself, so offersRoleMenu() has to be asked
        // first.
        QTest::newRow("owner's row") << true << "user" << "owner" << admin << false << RoleChoice::update
                                     << RoleChoice::update << RoleChoice::remove;
        QTest::newRow("owner in capitals") << true << "user" << "OWNER" << admin << false << RoleChoice::update
                                           << RoleChoice::update << RoleChoice::remove;
        // Edit rights likewise count only in offersRoleMenu(); roleChoiceOutcome() is not even
        // given them.
        QTest::newRow("without edit rights") << false << "user" << "viewer" << admin << false << RoleChoice::update
                                             << RoleChoice::update << RoleChoice::remove;
    }
    void roleMenu()
    {
        QFETCH(QString, type);
        QFETCH(QString, role);
        QFETCH(std::optional<QString>, orgRole);
        const models::AgentMemberResponse member = entry(type, role, orgRole);
        QFETCH(bool, canEdit);
        QFETCH(bool, offered);
        QCOMPARE(agent::offersRoleMenu(canEdit, member), offered);
        QFETCH(RoleChoice, viewer);
        QCOMPARE(agent::roleChoiceOutcome(member, QStringLiteral("viewer")), viewer);
        QFETCH(RoleChoice, editor);
        QCOMPARE(agent::roleChoiceOutcome(member, QStringLiteral("editor")), editor);
        QFETCH(RoleChoice, remove);
        QCOMPARE(agent::roleChoiceOutcome(member, QStringLiteral("remove")), remove);
        // Holds for each row and so needs no column: ownership cannot be handed over through this
        // choice, whatever the entry.
        QCOMPARE(agent::roleChoiceOutcome(member, QStringLiteral("owner")), RoleChoice::ignored);
    }

    // The popup lists only the workspace entry when there is one; the
    // dialog marks already shared results by entity.
    void entries()
    {
        const auto person = entry(QStringLiteral("user"), QStringLiteral("owner"), QStringLiteral("owner"), QStringLiteral("a"));
        const auto group = entry(QStringLiteral("group"), QStringLiteral("viewer"), std::nullopt, QStringLiteral("b"));
        // The capital letter is deliberate test input: the entry type is matched in any letter
        // case, as roles are.
        const auto everyone = entry(QStringLiteral("Organization"), QStringLiteral("viewer"), std::nullopt, QStringLiteral("c"));
        // Without a workspace entry the list comes back whole and in its order. The extra
        // parentheses keep the commas between the braces from splitting the macro's arguments.
        QCOMPARE(agent::popupMembers({person, group}), (QList<models::AgentMemberResponse>{person, group}));
        // The workspace entry stands between the others, so it is found by its type and not by its
        // place.
        QCOMPARE(agent::popupMembers({person, everyone, group}), QList<models::AgentMemberResponse>{everyone});
        QCOMPARE(agent::workspaceEntry({person, everyone}), std::optional(everyone));
        QVERIFY(!agent::workspaceEntry({person, group}));
        // These are entity ids, not entry ids: "a-entity" and not "a". As a set, their order does
        // not matter.
        QCOMPARE(agent::sharedEntityIds({person, group}), (QSet<QString>{QStringLiteral("a-entity"), QStringLiteral("b-entity")}));
        // The first argument wins and its initial is made upper case. When it is empty the second
        // is used, "sora@y" giving "S", and with both empty a question mark remains.
        QCOMPARE(agent::initialOf(QStringLiteral("minji"), QStringLiteral("x@y")), QStringLiteral("M"));
        QCOMPARE(agent::initialOf(QString(), QStringLiteral("sora@y")), QStringLiteral("S"));
        QCOMPARE(agent::initialOf(QString(), QString()), QStringLiteral("?"));
    }

    void guardrailSummary_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("injection");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("topics");
        QTest::newRow("absent") << QString() << false << QStringList() << QStringList();
        // Valid JSON that is not an object gives the same empty summary as no config at all.
        QTest::newRow("not an object") << "[1, 2]" << false << QStringList() << QStringList();
        // Entries of the wrong kind are skipped one by one without losing the rest: the number 3
        // drops out and leaves a and b. Of the topics only x stays, because the others have an
        // empty name, are no object, or have no name.
        QTest::newRow("mixed lists")
            << R"({"prompt_injection_detection": true, "blocked_keywords": ["a", 3, "b"],
                  "denied_topics": [{"name": "x"}, {"name": ""}, "plain", {}]})"
            << true << QStringList{"a", "b"} << QStringList{"x"};
        // "enabled": false does not empty the lists, and a null detection flag reads as false.
        QTest::newRow("switched off still lists")
            << R"({"enabled": false, "blocked_keywords": ["k"], "prompt_injection_detection": null})"
            << false << QStringList{"k"} << QStringList();
        // A bare string or object where a list is expected gives an empty list; it is not taken as
        // a list of one.
        QTest::newRow("lists of another shape") << R"({"blocked_keywords": "a", "denied_topics": {"name": "x"}})"
                                                << false << QStringList() << QStringList();
    }
    void guardrailSummary()
    {
        QFETCH(QString, config);
        // An empty text is not valid JSON, so the "absent" row skips the parser and passes an
        // empty optional.
        std::optional<json::Json> value;
        if (!config.isEmpty())
            value = json::Json::parse(config.toStdString());
        const auto summary = agent::GuardrailSummary::fromConfig(value);
        QFETCH(bool, injection);
        QCOMPARE(summary.promptInjectionDetection, injection);
        QFETCH(QStringList, keywords);
        QCOMPARE(summary.blockedKeywords, keywords);
        QFETCH(QStringList, topics);
        QCOMPARE(summary.deniedTopics, topics);
    }
};

KESTRUM_REGISTER_TEST(TestAgentShareRules)
#include "tst_agent_share_rules.moc"

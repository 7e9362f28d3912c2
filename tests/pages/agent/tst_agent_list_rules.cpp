// How the handheld agent list narrows and orders the loaded agents on the
// device (exact status texts, the creator rather than the role, text order
// of time stamps with empty ones last), the card's model badge and the
// letters of tiles and of the form's avatar.

#include "app/theme/app_colors.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_filter_sheet_state.h"
#include "pages/agent/agent_list_rules.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using agent::AgentListFilters;
using agent::AgentRoleFilter;
using agent::AgentSortOption;
using agent::AgentStatusFilter;

// Lets a whole filter set be stored in a QVariant, which is how a QtTest data column carries it
// from visibleAgents_data() to QFETCH. The macro has to stand outside every namespace and name the
// type in full.
Q_DECLARE_METATYPE(kestrum::agent::AgentListFilters)

namespace {

// Sets just the fields that differ between the samples, plus a fixed role; the rest of the
// response keeps its defaults.
models::AgentDataResponse agentOf(const QString &id, const QString &name, const QString &status,
                                  const QString &createdBy, const QString &createdAt, const QString &updatedAt)
{
    models::AgentDataResponse agent;
    agent.id = id;
    agent.name = name;
    agent.status = status;
    agent.createdBy = createdBy;
    agent.createdAt = createdAt;
    agent.updatedAt = updatedAt;
    // With the same role on all agents, a filter that read the role would treat them alike, and
    // the "mine" and "others'" rows would fail.
    agent.myRole = QStringLiteral("viewer"); // the role never decides the creator filter
    return agent;
}

// Five agents that each bring an edge case: "b" has no update time, "c" an empty status, "d" a
// capitalised status with neither creator nor creation time. Names mix upper and lower case, and
// the update order (c, e, a, d) differs from the creation order (e, a, c, b), so a sort on the
// wrong field shows. The expected ids in visibleAgents_data() depend on these values.
QList<models::AgentDataResponse> loaded()
{
    return {
        agentOf("a", "alpha", "active", "me", "2025-01-03T00:00:00.000Z", "2025-02-01T00:00:00.000Z"),
        agentOf("b", "Beta", "inactive", "other", "2025-01-01T00:00:00.000Z", ""),
        agentOf("c", "gamma", "", "me", "2025-01-02T00:00:00.000Z", "2025-03-01T00:00:00.000Z"),
        agentOf("d", "delta", "Active", "", "", "2025-01-01T00:00:00.000Z"),
        agentOf("e", "Epsilon", "active", "other", "2025-01-05T00:00:00.000Z", "2025-02-15T00:00:00.000Z"),
    };
}

// Keeps the order of the agents, so one comparison of ids checks both which agents were kept and
// how they were sorted.
QStringList shownIds(const QList<models::AgentDataResponse> &agents)
{
    QStringList ids;
    for (const auto &agent : agents)
        ids.append(agent.id);
    return ids;
}

} // namespace

class TestAgentListRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void visibleAgents_data()
    {
        QTest::addColumn<QString>("me");
        QTest::addColumn<AgentListFilters>("filters");
        QTest::addColumn<QStringList>("ids");
        const auto filters = [](AgentStatusFilter status, AgentRoleFilter role, AgentSortOption sort) {
            return AgentListFilters{status, role, sort};
        };
        using S = AgentStatusFilter;
        using R = AgentRoleFilter;
        using O = AgentSortOption;
        // Newest update first; the agent without one comes last.
        QTest::newRow("defaults") << "me" << AgentListFilters{} << QStringList{"c", "e", "a", "d", "b"};
        // Only "active" exactly: an empty or differently written status shows under all only.
        QTest::newRow("active") << "me" << filters(S::active, R::all, O::recentlyUpdated) << QStringList{"e", "a"};
        // Only "b" carries this exact status; the empty status of "c" does not count as inactive.
        QTest::newRow("inactive") << "me" << filters(S::inactive, R::all, O::recentlyUpdated) << QStringList{"b"};
        // "a" and "c" were created by "me"; "c" leads because its March update is newer than the
        // February one of "a".
        QTest::newRow("mine") << "me" << filters(S::all, R::owner, O::recentlyUpdated) << QStringList{"c", "a"};
        QTest::newRow("my active") << "me" << filters(S::active, R::owner, O::recentlyUpdated) << QStringList{"a"};
        // "d" has no creator, which differs from "me", so it counts among the others. By update
        // time "e" (15 February) precedes "d" (1 January), and "b" without a time closes the list.
        QTest::newRow("others'") << "me" << filters(S::all, R::member, O::recentlyUpdated) << QStringList{"e", "d", "b"};
        // Nobody signed in: "mine" is what has no creator.
        QTest::newRow("mine, nobody") << "" << filters(S::all, R::owner, O::recentlyUpdated) << QStringList{"d"};
        // An empty user equals the empty creator of "d", so "d" drops out here. The other four
        // follow by name without regard to case: alpha, Beta, Epsilon, gamma. A plain code point
        // order would put Beta and Epsilon before alpha.
        QTest::newRow("others', nobody") << "" << filters(S::all, R::member, O::nameAZ)
                                         << QStringList{"a", "b", "e", "c"};
        // Creation dates run 5, 3, 2 and 1 January for e, a, c and b; "d" has none and goes last,
        // although it does have an update time.
        QTest::newRow("created") << "me" << filters(S::all, R::all, O::recentlyCreated) << QStringList{"e", "a", "c", "b", "d"};
        QTest::newRow("name a-z") << "me" << filters(S::all, R::all, O::nameAZ) << QStringList{"a", "b", "d", "e", "c"};
        // The exact reverse of the row above, again ignoring case.
        QTest::newRow("name z-a") << "me" << filters(S::all, R::all, O::nameZA) << QStringList{"c", "e", "d", "b", "a"};
    }
    void visibleAgents()
    {
        QFETCH(QString, me);
        QFETCH(AgentListFilters, filters);
        QFETCH(QStringList, ids);
        QCOMPARE(shownIds(agent::visibleAgents(loaded(), me, filters)), ids);
    }

    void nonDefaultFilters()
    {
        QVERIFY(!AgentListFilters{}.isNonDefault());
        // Changing the sort order alone already counts as a non-default filter. The extra
        // parentheses keep the macro from taking the commas inside the braces as separators
        // between its arguments.
        QVERIFY((AgentListFilters{AgentStatusFilter::all, AgentRoleFilter::all, AgentSortOption::nameZA}.isNonDefault()));
        QVERIFY((AgentListFilters{AgentStatusFilter::inactive, AgentRoleFilter::all, AgentSortOption::recentlyUpdated}
                     .isNonDefault()));
    }

    void modelBadge_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("dot");
        QTest::newRow("openai") << "gpt-5.5" << "GPT 5.5" << AppColors::green500();
        // The label is not the id made pretty: the numbers at the end of this id do not appear in
        // it.
        QTest::newRow("anthropic") << "claude-haiku-4-5-20251001" << "Claude Haiku" << AppColors::orange600();
        QTest::newRow("google") << "gemini-3.1-flash-lite" << "Gemini 3.1 Flash Lite" << AppColors::blue500();
        // Exact, case-sensitive ids: anything else is shown as it is, on grey.
        QTest::newRow("other case") << "GPT-5.5" << "GPT-5.5" << AppColors::gray400();
        // A familiar beginning is not enough: "gpt-4o" gets neither the green dot nor a rewritten
        // label, so ids are not matched by prefix.
        QTest::newRow("unknown") << "gpt-4o" << "gpt-4o" << AppColors::gray400();
        QTest::newRow("empty") << "" << "" << AppColors::gray400();
    }
    void modelBadge()
    {
        QFETCH(QString, model);
        QFETCH(QString, label);
        QFETCH(QColor, dot);
        const agent::AgentModelBadge badge = agent::modelBadge(model);
        QCOMPARE(badge.label, label);
        QCOMPARE(badge.dot, dot);
    }

    // Each row holds one name and the two results expected for it: the single letter of a tile and
    // the up to two letters of the form's avatar. The two rules treat blanks differently, which
    // the rows with spaces pin down.
    void letters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("initials");
        QTest::newRow("empty") << "" << "?" << "?";
        // The tile takes the first character as it stands, here a space, and falls back to "?"
        // only for an empty name. The form looks for words, finds none and shows "?".
        QTest::newRow("blanks") << "   " << " " << "?";
        QTest::newRow("one word") << "helper" << "H" << "H";
        // A hyphen does not start a new word, so "co-pilot" gives one letter.
        QTest::newRow("two words") << "sales co-pilot" << "S" << "SC";
        // Only the first two words count; "desk" adds nothing.
        QTest::newRow("three words") << "legal review desk" << "L" << "LR";
        // The leading space becomes the tile's letter, while the form skips the leading, doubled
        // and trailing blanks and takes "hr" and "assistant".
        QTest::newRow("blanks in a row") << " hr  assistant " << " " << "HA";
        QTest::newRow("hangul") << "재무 분석가" << "재" << "재분";
    }
    void letters()
    {
        QFETCH(QString, name);
        QFETCH(QString, tile);
        QFETCH(QString, initials);
        QCOMPARE(agent::agentInitial(name), tile);
        QCOMPARE(agent::formInitials(name), initials);
    }

    void svgAvatars()
    {
        // The ending is compared without regard to case.
        QVERIFY(agent::isSvgAvatar(QStringLiteral("https://cdn.example.test/a.SVG")));
        QVERIFY(agent::isSvgAvatar(QStringLiteral("https://cdn.example.test/a.svg")));
        QVERIFY(!agent::isSvgAvatar(QStringLiteral("https://cdn.example.test/a.png")));
        // An agent without an avatar has a null string here, and that must read as "not an SVG".
        QVERIFY(!agent::isSvgAvatar(QString()));
    }

    // The filter sheet edits a copy: a closed section tells its choice
    // (none for "All", the order always), Reset goes back to the defaults,
    // and values out of range read as the defaults.
    void filterSheet()
    {
        AgentFilterSheetState sheet;
        // The arguments are the positions chosen for status, role and order, in the sequence in
        // which the sections and summaries are listed.
        sheet.start(0, 0, 0);
        QVERIFY(!sheet.nonDefault());
        // A section left at "All" has an empty summary, but the order is named even at its
        // default.
        QCOMPARE(sheet.summaries(), (QStringList{QString(), QString(), QStringLiteral("Recently Updated")}));
        QCOMPARE(sheet.sections().size(), 3);
        QCOMPARE(sheet.sections().first().toMap().value(QStringLiteral("options")).toStringList(),
                 (QStringList{QStringLiteral("All"), QStringLiteral("Active"), QStringLiteral("Inactive")}));

        // Position 2 of the status section is "Inactive" and position 1 of the role section is
        // "Owner"; the order stays at its default, so it alone is not what makes the sheet
        // non-default.
        sheet.start(2, 1, 0);
        QVERIFY(sheet.nonDefault());
        QCOMPARE(sheet.chosen(), (QList<int>{2, 1, 0}));
        QCOMPARE(sheet.summaries(),
                 (QStringList{QStringLiteral("Inactive"), QStringLiteral("Owner"), QStringLiteral("Recently Updated")}));

        // A choice changes the values, not the sections' texts.
        QSignalSpy sectionsSpy(&sheet, &AgentFilterSheetState::sectionsChanged);
        // The first argument is the section, the second the position in it: section 2 is the
        // order, and its position 3 is the name from Z to A.
        sheet.choose(2, 3);
        QCOMPARE(sheet.sort(), int(AgentSortOption::nameZA));
        QCOMPARE(sheet.summaries().last(), QStringLiteral("Name Z \u2192 A"));
        // The spy was attached after start(), so it counts only what choose() emits. A signal here
        // would mean that the sections are announced as changed on each tap.
        QCOMPARE(sectionsSpy.count(), 0);

        sheet.reset();
        QVERIFY(!sheet.nonDefault());
        QCOMPARE(sheet.chosen(), (QList<int>{0, 0, 0}));

        // Each value is outside its section: 7 and 4 lie past the end, -1 before the start. Each
        // is replaced by 0 on its own section.
        sheet.start(7, -1, 4);
        QCOMPARE(sheet.chosen(), (QList<int>{0, 0, 0}));
        // The range check holds for a single choice as well: 9 is no position of the role section,
        // so the role reads 0.
        sheet.choose(1, 9);
        QCOMPARE(sheet.role(), 0);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
KESTRUM_REGISTER_TEST(TestAgentListRules)
#include "tst_agent_list_rules.moc"

// The model sheet's cards: every model of the table in its order, with the
// tier's own label and colours, and the chosen model marked by its id alone
// (none without one).

#include "app/theme/app_colors.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_model_cards.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <optional>

using namespace kestrum;

// Needed for the "chosen" column below; the type has to be spelled out in full at global scope.
Q_DECLARE_METATYPE(std::optional<kestrum::agent::AiModelConfig>)

class TestAgentModelCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsFollowTheTable()
    {
        AgentModelCards cards;
        // Attached before the first show(), so the tester watches the rows arrive and checks that
        // the model's signals and indexes agree; in this mode a breach fails the running test.
        QAbstractItemModelTester tester(&cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        cards.show(agent::aiModels(), std::nullopt);
        QCOMPARE(cards.count(), 9);
        QStringList tiers;
        for (const AgentModelCardRow &row : cards.rows())
            tiers.append(row.tier);
        // The tiers come in blocks: rows 0 to 2, 3 to 4 and 5 to 8. The colours below are read at
        // a row of each block.
        QCOMPARE(tiers, (QStringList{"Powerful", "Powerful", "Powerful", "Balanced", "Balanced", "Lite", "Lite", "Lite",
                                     "Lite"}));
        const AgentModelCardRow &balanced = cards.rows().at(4);
        QCOMPARE(balanced.provider, QStringLiteral("Anthropic"));
        QCOMPARE(balanced.tierColor, QColor(0xFF6938EF));
        QCOMPARE(balanced.tierBackground, QColor(0xFFF4F3FF));
        QCOMPARE(cards.rows().at(0).tierColor, QColor(0xFF1570EF));
        QCOMPARE(cards.rows().at(8).tierColor, QColor(0xFFDC6803));
        QCOMPARE(cards.rows().at(8).tierBackground, QColor(0xFFFFFAEB));
        QCOMPARE(cards.rows().at(2).provider, QStringLiteral("Google"));
    }

    void theChosenModelIsMarkedByItsId_data()
    {
        QTest::addColumn<std::optional<agent::AiModelConfig>>("chosen");
        QTest::addColumn<int>("marked"); // the row, or -1 for none
        QTest::newRow("none chosen") << std::optional<agent::AiModelConfig>() << -1;
        QTest::newRow("a folded lite model") << agent::aiModelById(QStringLiteral("claude-haiku-4-5-20251001")) << 7;
        // A copy of row 3 with a new name and tier but its old id: row 3 must still be marked, so
        // neither field takes part in the match.
        agent::AiModelConfig renamed = agent::aiModels().at(3);
        renamed.name = QStringLiteral("Another name");
        renamed.tier = agent::AiModelTier::lite;
        QTest::newRow("same id, other fields") << std::optional(renamed) << 3;
        // The opposite case: everything equals row 0 except the id, and no row may be marked.
        agent::AiModelConfig unknown = agent::aiModels().at(0);
        unknown.id = QStringLiteral("gpt-5.5-preview");
        QTest::newRow("an id not in the table") << std::optional(unknown) << -1;
    }
    void theChosenModelIsMarkedByItsId()
    {
        QFETCH(std::optional<agent::AiModelConfig>, chosen);
        QFETCH(int, marked);
        AgentModelCards cards;
        QAbstractItemModelTester tester(&cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Marks row 0 first, so that the second show() has an old mark to clear; otherwise "none
        // chosen" could pass on a model that never removes one.
        cards.show(agent::aiModels(), agent::aiModels().at(0));
        cards.show(agent::aiModels(), chosen);
        QList<int> selected;
        for (int row = 0; row < cards.count(); ++row) {
            // Read through the role, as a view would do it.
            if (cards.data(cards.index(row), AgentModelCards::ChosenRole).toBool())
                selected.append(row);
        }
        // Comparing the whole list also catches a second marked row, not just a missing one.
        QCOMPARE(selected, marked < 0 ? QList<int>() : QList<int>{marked});
    }
};

KESTRUM_REGISTER_TEST(TestAgentModelCards)
#include "tst_agent_model_cards.moc"

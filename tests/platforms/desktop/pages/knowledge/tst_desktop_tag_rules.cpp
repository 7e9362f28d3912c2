// The rules of the desktop tag dialog (what a name may be, when saving is
// offered, the palette's colours) and where the row menus open.

#include "harness/test_registry.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_tag_modal_state.h"

#include <QTest>

using namespace kestrum;

// Checks the tag dialog's rules and the menu placement by calling static functions of
// DesktopTagModalState and the free function anchored_menu::place directly, so no window or dialog
// is built. Qt Test pairs a slot with the `_data` slot of the same name: the data slot fills a
// table first, then the test slot runs once per row. QFETCH looks a column up by name and type, so
// a change to an addColumn call has to be repeated in the test slot and in the rows. No state is
// carried from one row to the next.
class TestDesktopTagRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString onlySpaces = QStringLiteral("Tag name cannot be only spaces.");
        const QString tooLong = QStringLiteral("Tag name must be 30 characters or fewer.");
        const QString badCharacter = QStringLiteral("Only letters, numbers, spaces, - and _ are allowed.");
        // An empty name gets no message here, yet the "create, empty" row of saveOffered_data
        // expects saving to be withheld: the two rules are separate.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only spaces") << QStringLiteral("   ") << onlySpaces;
        // A tab counts as blank, and the blank check wins over the one for characters that are not
        // allowed.
        QTest::newRow("a tab") << QStringLiteral("\t") << onlySpaces;
        QTest::newRow("plain") << QStringLiteral("Roadmap") << QString();
        QTest::newRow("digits, space, - and _") << QStringLiteral("Q3 plan-A_v2") << QString();
        QTest::newRow("Korean") << QStringLiteral("검토 필요") << QString();
        QTest::newRow("accented") << QStringLiteral("Café") << QString();
        QTest::newRow("surrounding spaces") << QStringLiteral("  Final  ") << QString();
        QTest::newRow("hash sign") << QStringLiteral("#urgent") << badCharacter;
        QTest::newRow("dot") << QStringLiteral("v1.2") << badCharacter;
        QTest::newRow("emoji") << QStringLiteral("fire 🔥") << badCharacter;
        // 34 characters typed, 30 once trimmed: the limit applies to the trimmed name, and 31 is
        // the first length refused.
        QTest::newRow("30 after trimming") << QStringLiteral("  ") + QString(30, u'a') + QStringLiteral("  ") << QString();
        QTest::newRow("31") << QString(31, u'a') << tooLong;
    }
    void validation()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // validate gives an optional message; none is turned into an empty string to match the
        // rows that expect acceptance.
        QCOMPARE(DesktopTagModalState::validate(text).value_or(QString()), error);
    }

    void saveOffered_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("initialName");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<QString>("selected"); // empty: none
        QTest::addColumn<QString>("initialColor");
        QTest::addColumn<bool>("offered");
        // A new tag can be saved with no colour chosen.
        QTest::newRow("create, a name") << "Launch" << "" << false << "" << "" << true;
        QTest::newRow("create, empty") << "" << "" << false << "" << "" << false;
        QTest::newRow("create, invalid") << "a#b" << "" << false << "" << "" << false;
        QTest::newRow("edit, nothing changed") << "Final" << "Final" << true << "#22C55E" << "#22C55E" << false;
        // The name is trimmed before it is compared with the initial one, so this is no change.
        QTest::newRow("edit, only surrounding spaces") << " Final " << "Final" << true << "#22C55E" << "#22C55E" << false;
        QTest::newRow("edit, another colour") << "Final" << "Final" << true << "#3B82F6" << "#22C55E" << true;
        // With no initial colour, the selected one counts as a change even though the name is the
        // same.
        QTest::newRow("edit, a tag without colour") << "Final" << "Final" << true << "#EF4444" << "" << true;
        // Colours are compared as text, case included: the same colour written differently counts
        // as a change.
        QTest::newRow("edit, lower-case colour chosen in upper case") << "Final" << "Final" << true << "#22C55E" << "#22c55e" << true;
        QTest::newRow("edit, a new name") << "Finals" << "Final" << true << "#22C55E" << "#22C55E" << true;
    }
    void saveOffered()
    {
        QFETCH(QString, text);
        QFETCH(QString, initialName);
        QFETCH(bool, isEdit);
        QFETCH(QString, selected);
        QFETCH(QString, initialColor);
        QFETCH(bool, offered);
        // The table has no optional column, so an empty string stands for no colour.
        const std::optional<QString> colour = selected.isEmpty() ? std::nullopt : std::optional(selected);
        QCOMPARE(DesktopTagModalState::canSaveWith(text, initialName, isEdit, colour, initialColor, false), offered);
        // With the last argument true, saving is withheld whatever the row says, even where it was
        // offered just above.
        QVERIFY(!DesktopTagModalState::canSaveWith(text, initialName, isEdit, colour, initialColor, true));
    }

    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("argb");
        // Six digits give an opaque colour, alpha FF; with eight digits, as in "#80FF0000", the
        // first two are the alpha.
        QTest::newRow("with #") << "#EF4444" << QRgb(0xFFEF4444);
        QTest::newRow("without #") << "111827" << QRgb(0xFF111827);
        QTest::newRow("with alpha") << "#80FF0000" << QRgb(0x80FF0000);
        // Text that cannot be parsed gives this fixed opaque colour.
        QTest::newRow("not hexadecimal") << "#GGGGGG" << QRgb(0xFF64748B);
    }
    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QRgb, argb);
        QCOMPARE(DesktopTagModalState::hexToColor(text).rgba(), argb);
        QCOMPARE(DesktopTagModalState::paletteColours().size(), 20);
    }

    // Right-aligned with the button and 8 below it; above it when less than
    // 88 is left below and more above; never past the window's edges.
    void menuPlacement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<qreal>("menuWidth");
        QTest::addColumn<QPointF>("at");
        const QSizeF window(1366, 768);
        // x is the button's right edge less the menu's width, 1000 + 32 - 200 = 832; y is its
        // bottom plus the gap, 132 + 8 = 140. The qreal casts matter: a plain int would not match
        // the column's type.
        QTest::newRow("below") << QRectF(1000, 100, 32, 32) << qreal(200) << QPointF(832, 140);
        // Below the button 768 - 732 = 36 is left, less than 88, and 700 is free above, so the
        // menu goes up: 700 - 8 - 88 = 604.
        QTest::newRow("above near the bottom") << QRectF(1000, 700, 32, 32) << qreal(190) << QPointF(842, 604);
        // Right-aligning would give 52 - 200 = -148, so x is held at 8 from the window's left
        // edge.
        QTest::newRow("left edge") << QRectF(20, 100, 32, 32) << qreal(200) << QPointF(8, 140);
    }
    void menuPlacement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(qreal, menuWidth);
        QFETCH(QPointF, at);
        // The expected points depend on this window size; another height could change which side
        // the menu opens on.
        QCOMPARE(anchored_menu::place(anchor, QSizeF(1366, 768), menuWidth), at);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopTagRules)
#include "tst_desktop_tag_rules.moc"

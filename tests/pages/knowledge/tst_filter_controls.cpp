// The filter controls' rules apart from their drawing: a tag's colour from
// its code and what a tap on a status or a tag makes of the selection.

#include "harness/test_registry.h"
#include "pages/knowledge/filter_controls.h"

#include <QTest>

using namespace kestrum;

// Checks three pure functions against tables of inputs and expected results. Qt Test runs each
// slot once per row of the slot with the same name plus _data, so the two names must stay in step.
// QFETCH finds a column by its name and type, and both must match the addColumn call. No state
// passes between rows.
class TestFilterControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tagColours_data()
    {
        QTest::addColumn<QString>("code");
        // Values are laid out as 0xAARRGGBB, so alpha is compared too. The u suffix keeps small
        // literals such as 0x000000FFu unsigned, as the quint32 column requires.
        QTest::addColumn<quint32>("argb");
        QTest::newRow("with #") << QStringLiteral("#EF4444") << 0xFFEF4444u;
        QTest::newRow("without #") << QStringLiteral("EF4444") << 0xFFEF4444u;
        QTest::newRow("eight digits keep their alpha") << QStringLiteral("#80EF4444") << 0x80EF4444u;
        QTest::newRow("empty: transparent") << QString() << 0x000000FFu;
        // The expected value matches FF put before the short code: FF and FFF read as 0x000FFFFF,
        // which leaves alpha at 0. The empty row fits the same sum, with FF alone landing in blue.
        QTest::newRow("fewer than six digits") << QStringLiteral("#FFF") << 0x000FFFFFu;
        QTest::newRow("not hexadecimal: grey") << QStringLiteral("#EF44G4") << 0xFF717680u;
        QTest::newRow("a blank inside: grey") << QStringLiteral("EF 444") << 0xFF717680u;
    }
    void tagColours()
    {
        QFETCH(QString, code);
        QFETCH(quint32, argb);
        QCOMPARE(filter_controls::colorFromHex(code).rgba(), argb);
    }

    void statusTaps_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("after");
        const QStringList ready{QStringLiteral("ai_ready")};
        QTest::newRow("the chosen one goes") << ready << QStringLiteral("ai_ready") << QStringList();
        QTest::newRow("another replaces it") << ready << QStringLiteral("chunk_failed") << QStringList{QStringLiteral("chunk_failed")};
        const QStringList two{QStringLiteral("ai_ready"), QStringLiteral("in_queue")};
        // Tapping a chosen status clears the whole selection, so ai_ready goes as well.
        QTest::newRow("either of two empties") << two << QStringLiteral("in_queue") << QStringList();
        QTest::newRow("none chosen") << QStringList() << QStringLiteral("chunking") << QStringList{QStringLiteral("chunking")};
    }
    void statusTaps()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, tapped);
        QFETCH(QStringList, after);
        QCOMPARE(filter_controls::statusesAfterTap(selected, tapped), after);
    }

    void tagTaps_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("A taken off") << QStringLiteral("A") << QStringList{QStringLiteral("B")};
        QTest::newRow("C added at the end") << QStringLiteral("C")
                                            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    }
    void tagTaps()
    {
        QFETCH(QString, tapped);
        QFETCH(QStringList, after);
        // List comparison is order-sensitive, so a new tag must come after A and B.
        QCOMPARE(filter_controls::tagsAfterTap({QStringLiteral("A"), QStringLiteral("B")}, tapped), after);
    }
};

KESTRUM_REGISTER_TEST(TestFilterControls)
#include "tst_filter_controls.moc"

// The word-by-word replay of finished answers, on a clock the test drives.

#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "services/classic_chat/smooth_text_stream.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::classic_chat;

// Checks how finished texts are cut into pieces and replayed with pauses between them. Texts go in
// through add, pieces come out as signals, and finish, cancel or fail ends the replay in its own
// way. The first piece is sent from within add itself, so listeners must be connected before it is
// called. Time moves only when a test advances the fake clock.
class TestSmoothTextStream : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With word cutting a piece ends right after each blank, so a second blank becomes a piece of
    // its own. No character is lost: the pieces joined together give the text again.
    void cuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byWords");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("two words") << "ab cd" << true << QStringList{"ab ", "cd"};
        QTest::newRow("two blanks between") << "ab  cd" << true << QStringList{"ab ", " ", "cd"};
        QTest::newRow("no blank") << "abc" << true << QStringList{"abc"};
        QTest::newRow("ending in a blank") << "ab " << true << QStringList{"ab "};
        QTest::newRow("line feeds do not cut") << "a\nb c" << true << QStringList{"a\nb ", "c"};
        QTest::newRow("characters") << "abc" << false << QStringList{"a", "b", "c"};
        QTest::newRow("empty") << "" << true << QStringList{};
    }
    void cuts()
    {
        QFETCH(QString, text);
        QFETCH(bool, byWords);
        QFETCH(QStringList, pieces);
        SmoothStreamConfig config;
        config.splitByWords = byWords;
        QCOMPARE(SmoothTextStream::cut(text, config), pieces);
    }

    void pacedByTheClock()
    {
        testing::FakeClock clock;
        SmoothTextStream stream(clock);
        QStringList got;
        connect(&stream, &SmoothTextStream::piece, this, [&](const QString &p) { got << p; });
        QSignalSpy finished(&stream, &SmoothTextStream::finished);
        stream.add(QStringLiteral("one two three"));
        stream.add(QStringLiteral("four"));
        // Called while pieces are still waiting. It closes the input only; the finished signal
        // comes after the last piece.
        stream.finish();
        QCOMPARE(got, QStringList{"one "});
        // One millisecond short of the default pause of 60, so nothing may come yet.
        clock.advance(59);
        QCOMPARE(got.size(), 1);
        clock.advance(1);
        QCOMPARE(got, (QStringList{"one ", "two "}));
        clock.advance(60);
        // The next text follows its predecessor without a pause of its own.
        QCOMPARE(got, (QStringList{"one ", "two ", "three", "four"}));
        QCOMPARE(finished.size(), 1);
    }

    void cancelDuringAPause()
    {
        testing::FakeClock clock;
        SmoothTextStream stream(clock);
        QStringList got;
        connect(&stream, &SmoothTextStream::piece, this, [&](const QString &p) { got << p; });
        QSignalSpy finished(&stream, &SmoothTextStream::finished);
        stream.add(QStringLiteral("a b c"));
        // Halfway through the first pause, with "b " and "c" still waiting. Cancelling drops them,
        // stops the timer and sends no finished signal.
        clock.advance(30);
        stream.cancel();
        clock.advance(500);
        QCOMPARE(got, QStringList{"a "});
        QCOMPARE(clock.activeTimers(), 0);
        QCOMPARE(finished.size(), 0);
    }

    void inputFailure()
    {
        testing::FakeClock clock;
        SmoothTextStream stream(clock);
        QSignalSpy failed(&stream, &SmoothTextStream::failed);
        QSignalSpy pieces(&stream, &SmoothTextStream::piece);
        stream.add(QStringLiteral("a b"));
        stream.fail(QStringLiteral("broken"));
        clock.advance(100);
        // Only "a ", sent by add, came out. The failure discards the waiting "b" instead of
        // playing it first.
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), u"broken");
    }

    void noPauseWithoutDelay()
    {
        testing::FakeClock clock;
        // These settings cut by characters, since word cutting would leave "abc" in one piece. All
        // three pieces must come during add, as the clock is never advanced.
        SmoothTextStream stream(clock, SmoothStreamConfig{1, 0, false});
        QSignalSpy pieces(&stream, &SmoothTextStream::piece);
        stream.add(QStringLiteral("abc"));
        QCOMPARE(pieces.size(), 3);
    }
};

KESTRUM_REGISTER_TEST(TestSmoothTextStream)
#include "tst_smooth_text_stream.moc"

// The reveal of an answer's text on the container's clock.

#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "services/chat_engine/stream_reveal_buffer.h"

#include <QTest>

using namespace kestrum;
using chat::StreamRevealBuffer;
using testing::FakeClock;

namespace {

// Drives a StreamRevealBuffer with a fake clock, so that a test can state tick by tick how much of
// a fed text is shown. The first feed shows one step at once, later steps come with the ticks, and
// the callback counts the changes in updates. The clock and the counter are declared before the
// buffer because it is built from them and must be destroyed first. The callback holds this, so a
// Reveal must stay where it was created. Lengths are UTF-16 units, as in QString.
struct Reveal {
    FakeClock clock;
    int updates = 0;
    StreamRevealBuffer buffer{clock, [this] { ++updates; }};

    // The revealed lengths after each of `ticks` ticks.
    QList<qsizetype> run(int ticks)
    {
        QList<qsizetype> lengths;
        for (int i = 0; i < ticks; ++i) {
            // Exactly one desktop tick per round; a round in which nothing changes still adds its
            // length to the list.
            clock.advance(StreamRevealBuffer::kDesktopTickMs);
            lengths << buffer.revealedText().size();
        }
        return lengths;
    }
};

} // namespace

class TestStreamRevealBuffer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fit one fortieth of the waiting text, rounded up, but at least 2 and no more than
    // what waits: 80 / 40 gives 2, 81 / 40 is just over 2 and gives 3, 1000 / 40 gives 25, and a
    // single waiting unit gives 1.
    void stepSizes_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("step");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("80") << 80 << 2;
        QTest::newRow("81") << 81 << 3;
        QTest::newRow("120") << 120 << 3;
        QTest::newRow("1000") << 1000 << 25;
    }

    void stepSizes()
    {
        QFETCH(int, waiting);
        QFETCH(int, step);
        QCOMPARE(StreamRevealBuffer::stepFor(waiting), step);
    }

    void fiveUnits()
    {
        Reveal reveal;
        reveal.buffer.feed(QStringLiteral("abcde"));
        QCOMPARE(reveal.buffer.revealedText(), QStringLiteral("ab"));
        // After the feed 3 units wait, so the first tick shows 2 more (4) and the second the last
        // one (5). The third finds nothing to show and must not count as an update: one from the
        // feed and two from ticks make 3.
        QCOMPARE(reveal.run(3), (QList<qsizetype>{4, 5, 5}));
        QCOMPARE(reveal.updates, 3);
        QVERIFY(!reveal.buffer.isRevealing());
        QCOMPARE(reveal.clock.activeTimers(), 0);

        reveal.buffer.feed(QStringLiteral("abcde")); // the same text again
        QCOMPARE(reveal.updates, 3);
    }

    // One step per tick however many pieces arrive in between.
    void oneStepPerTick()
    {
        Reveal reveal;
        reveal.buffer.feed(QStringLiteral("ab"));
        // The first feed already shows all of "ab", so nothing waits here. The feeds that follow
        // must still hold back until the tick instead of showing a step each.
        const int first = reveal.updates;
        QString text = QStringLiteral("ab");
        for (int i = 0; i < 50; ++i) {
            text += QStringLiteral("xyz");
            reveal.buffer.feed(text);
        }
        QCOMPARE(reveal.updates, first);
        reveal.clock.advance(StreamRevealBuffer::kDesktopTickMs);
        QCOMPARE(reveal.updates, first + 1);
        QCOMPARE(reveal.buffer.revealedText(), text.first(6)); // 150 waiting: a step of 4
    }

    void shorterTextShownAtOnce()
    {
        Reveal reveal;
        bool caughtUp = false;
        reveal.buffer.feed(QString(100, u'a'));
        reveal.buffer.whenCaughtUp([&] { caughtUp = true; });
        // By now 3 of the 100 units are shown (100 / 40 rounded up). The new text is shorter than
        // that, so there is nothing left to reveal and it appears whole.
        reveal.buffer.feed(QStringLiteral("b"));
        QCOMPARE(reveal.buffer.revealedText(), QStringLiteral("b"));
        QVERIFY(!caughtUp);
        // Taken after the feed, so that the next tick is checked alone: it runs the waiting
        // callback and stops the timer, but reports no new text.
        const int updates = reveal.updates;
        reveal.clock.advance(StreamRevealBuffer::kDesktopTickMs);
        QVERIFY(caughtUp);
        QCOMPARE(reveal.updates, updates);
        QCOMPARE(reveal.clock.activeTimers(), 0);
    }

    void caughtUpCallbacks()
    {
        Reveal reveal;
        int ran = 0;
        // The amounts 1, 10 and 100 make the sum tell which callbacks ran. The final 101 means the
        // first and the third: a later callback replaces one still waiting.
        reveal.buffer.whenCaughtUp([&] { ran += 1; }); // caught up: at once
        QCOMPARE(ran, 1);
        reveal.buffer.feed(QString(10, u'a'));
        reveal.buffer.whenCaughtUp([&] { ran += 10; });
        reveal.buffer.whenCaughtUp([&] { ran += 100; });
        reveal.run(10);
        QCOMPARE(ran, 101);
    }

    void disposeStops()
    {
        Reveal reveal;
        bool ran = false;
        reveal.buffer.feed(QString(10, u'a'));
        reveal.buffer.whenCaughtUp([&] { ran = true; });
        // Disposing in the middle of a reveal drops the waiting callback instead of running it,
        // and later ticks report nothing.
        reveal.buffer.dispose();
        const int updates = reveal.updates;
        reveal.run(10);
        QCOMPARE(reveal.updates, updates);
        QVERIFY(!ran);
    }

    void replacedTargetRevealsItsPrefix()
    {
        Reveal reveal;
        reveal.buffer.feed(QStringLiteral("abcdef"));
        // Two units are shown when the text is replaced, and the new one is longer, so the shown
        // length is kept and only the characters change. The tick adds 2 of the 7 waiting units,
        // which gives "XYZd".
        reveal.buffer.feed(QStringLiteral("XYZdefghi"));
        reveal.run(1);
        QCOMPARE(reveal.buffer.revealedText(), QStringLiteral("XYZd"));
    }

    // What is shown after every tick starts the latest text fed, however
    // that text changed between ticks (grown, replaced by one of another
    // start after part was shown, cut short and grown again), and a copy of
    // the text shown taken before a tick stays as it was.
    void shownTextFollowsTheFedText_data()
    {
        QTest::addColumn<QStringList>("feeds"); // one feed before each tick; empty: none
        const QString start = QString(200, u'a');
        QTest::newRow("grown between ticks")
            << QStringList{start, start + QString(50, u'b'), {}, start + QString(50, u'b') + QString(300, u'c')};
        QTest::newRow("replaced after part was shown")
            << QStringList{start, {}, {}, QString(150, u'x') + QString(250, u'y'), {}, {}};
        // The texts part at the 200th unit, far beyond what is shown when the second one arrives.
        QTest::newRow("replaced by a text that differs only at its end")
            << QStringList{start, {}, QString(199, u'a') + QString(200, u'z'), {}};
        // The cut text "aaa" is shorter than what is already shown by then, so the shown length
        // has to shrink before it can grow again.
        QTest::newRow("cut short, then grown again")
            << QStringList{start, {}, QStringLiteral("aaa"), QStringLiteral("aaa") + QString(300, u'q'), {}};
    }

    void shownTextFollowsTheFedText()
    {
        QFETCH(QStringList, feeds);
        Reveal reveal;
        QString fed;
        // The final comparison needs enough ticks to finish every row. The longest text has 500
        // units, and steps grow with the amount waiting.
        for (int tick = 0; tick < 200; ++tick) {
            if (tick < feeds.size() && !feeds.at(tick).isEmpty()) {
                fed = feeds.at(tick);
                reveal.buffer.feed(fed);
            }
            const QString held = reveal.buffer.revealedText();
            // A plain QString copy may share its characters with the buffer, and this constructor
            // copies them. A buffer that wrote into shared characters in place would make the two
            // differ after the tick.
            const QString heldBefore(held.constData(), held.size()); // its own copy
            reveal.clock.advance(StreamRevealBuffer::kDesktopTickMs);
            const QString &shown = reveal.buffer.revealedText();
            QVERIFY2(fed.startsWith(shown), qPrintable(QStringLiteral("tick %1").arg(tick)));
            QCOMPARE(held, heldBefore);
        }
        QCOMPARE(reveal.buffer.revealedText(), fed);
    }

    // A step never ends inside a character: the text shown after every tick
    // ends where a character ends.
    void wholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("cuts"); // every length ever shown
        const QString emoji = QStringLiteral("🌴🌴🌴🌴");
        QTest::newRow("surrogate pairs") << emoji << QList<qsizetype>{2, 4, 6, 8};
        const QString accents = QStringLiteral("e\u0301e\u0301e\u0301"); // e + combining acute
        QTest::newRow("combining marks") << accents << QList<qsizetype>{2, 4, 6};
        const QString family = QStringLiteral("a👩\u200D💻b");
        // The joined emoji takes 5 units after the "a" (2 + 1 + 2). A step of 2 would end inside
        // it, so the cut moves on to 6.
        QTest::newRow("joined emoji") << family << QList<qsizetype>{6, 7};
        const QString flags = QStringLiteral("🇰🇷🇯🇵");
        // A flag is two regional indicators of 2 units each. Stopping after 2 units would show
        // half a flag, so the cuts are 4 and 8.
        QTest::newRow("flags") << flags << QList<qsizetype>{4, 8};
        const QString tone = QStringLiteral("👍🏽!");
        QTest::newRow("skin tone") << tone << QList<qsizetype>{4, 5};
        const QString hangul = QStringLiteral("휴가 규정");
        QTest::newRow("hangul") << hangul << QList<qsizetype>{2, 4, 5};
    }

    void wholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, cuts);
        Reveal reveal;
        QList<qsizetype> shown;
        // Uses a buffer of its own, with only the clock of reveal, to record a length at each
        // update. The callback names the buffer it is passed to, which works because it first runs
        // in feed, after construction.
        StreamRevealBuffer buffer(reveal.clock, [&] { shown << buffer.revealedText().size(); });
        buffer.feed(text);
        reveal.clock.advance(StreamRevealBuffer::kDesktopTickMs * 10);
        QCOMPARE(shown, cuts);
    }

    void handheldTick()
    {
        FakeClock clock;
        int updates = 0;
        StreamRevealBuffer buffer(clock, [&] { ++updates; }, StreamRevealBuffer::kHandheldTickMs);
        buffer.feed(QStringLiteral("abcdef"));
        clock.advance(StreamRevealBuffer::kDesktopTickMs);
        QCOMPARE(updates, 1);
        // Completes one handheld tick to the millisecond. The update counted before it came from
        // the feed, so a desktop tick alone has revealed nothing more.
        clock.advance(StreamRevealBuffer::kHandheldTickMs - StreamRevealBuffer::kDesktopTickMs);
        QCOMPARE(updates, 2);
    }
};

KESTRUM_REGISTER_TEST(TestStreamRevealBuffer)
#include "tst_stream_reveal_buffer.moc"

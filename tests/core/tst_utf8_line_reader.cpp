/*
 * Checks a reader that turns UTF-8 bytes, arriving in pieces of any size, into lines, along with
 * the validator and the two line helpers next to it. Most tests take a table of bytes and expected
 * lines and repeat each row for every place the bytes can be cut, since a result must not depend
 * on where a piece ends. Bytes go in through feed(), which gives the lines completed so far, and
 * finish() gives a last line without an end. Malformed bytes, a line over the limit or a call to
 * stop() end the stream early.
 */
#include "core/json.h"
#include "core/utf8_line_reader.h"
#include "harness/test_registry.h"

#include <QTest>

using kestrum::core::Utf8LineReader;

namespace {

// The text of UTF-8 bytes; a byte-order mark at its start stays.
QString text(QByteArrayView bytes)
{
    // The size is passed along because a view need not end in a zero byte.
    return kestrum::json::toQString(std::string_view(bytes.data(), size_t(bytes.size())));
}

// Copies the text out of the views, so the result stays valid whatever the reader does with its
// memory at the next call.
QStringList texts(const QList<QByteArrayView> &lines)
{
    QStringList out;
    for (const QByteArrayView line : lines)
        out << text(line);
    return out;
}

// An unset `last` means that nothing was left unfinished, which is not the same as a last line
// that is empty.
struct Outcome {
    QStringList lines;
    std::optional<QString> last;
};

// Cuts are offsets from the start of the bytes, must not decrease and must not pass the end. Equal
// ones are allowed and feed an empty piece: cuts 2 and 2 in five bytes give pieces of 2, 0 and 3
// bytes.
Outcome readInPieces(const QByteArray &bytes, const QList<qsizetype> &cuts)
{
    Utf8LineReader reader;
    Outcome outcome;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        outcome.lines += texts(reader.feed(QByteArrayView(bytes).sliced(from, cut - from)));
        from = cut;
    }
    // The rest is fed even when it is empty, as after a cut at the very end, so the reader meets
    // empty pieces there too.
    outcome.lines += texts(reader.feed(QByteArrayView(bytes).sliced(from)));
    const QStringList last = texts(reader.finish());
    if (!last.isEmpty())
        outcome.last = last.first();
    return outcome;
}

QString describe(const QList<qsizetype> &cuts)
{
    QStringList parts;
    for (qsizetype cut : cuts)
        parts << QString::number(cut);
    return QStringLiteral("cut at [%1]").arg(parts.join(QLatin1Char(',')));
}

} // namespace

class TestUtf8LineReader : public QObject {
    Q_OBJECT

private slots:
    void anySplitGivesTheSameLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("last"); // empty: no unfinished line

        QTest::newRow("korean and emoji, LF")
            << QStringLiteral("data: {\"t\":\"안녕하세요\"}\n\ndata: 😀👍🏽 끝\n").toUtf8()
            << QStringList{QStringLiteral("data: {\"t\":\"안녕하세요\"}"), QString(),
                           QStringLiteral("data: 😀👍🏽 끝")}
            << QString();
        QTest::newRow("CRLF")
            << QStringLiteral("첫 줄\r\n둘째 😀\r\n\r\n").toUtf8()
            << QStringList{QStringLiteral("첫 줄"), QStringLiteral("둘째 😀"), QString()} << QString();
        // A CR without an LF ends a line by itself, so the second of two CRs in a row ends an
        // empty line.
        QTest::newRow("lone CR")
            << QStringLiteral("가\r나\r\r다\n").toUtf8()
            << QStringList{QStringLiteral("가"), QStringLiteral("나"), QString(), QStringLiteral("다")}
            << QString();
        // CRLF ends "x", LF an empty line, CR ends "y", and the CRLF after it one more empty line.
        // The rest has no end and comes from finish().
        QTest::newRow("mixed ends and a trailing line")
            << QStringLiteral("x\r\n\ny\r\r\n🎉z").toUtf8()
            << QStringList{QStringLiteral("x"), QString(), QStringLiteral("y"), QString()}
            << QStringLiteral("🎉z");
        QTest::newRow("no line end at all")
            << QStringLiteral("끝😀").toUtf8() << QStringList{} << QStringLiteral("끝😀");
        QTest::newRow("CR last") << QByteArray("line\r") << QStringList{QStringLiteral("line")} << QString();
        // Read as LF, CRLF and CR: three line ends, so three empty lines and not four.
        QTest::newRow("empty lines only") << QByteArray("\n\r\n\r") << QStringList{QString(), QString(), QString()}
                                          << QString();
        // Only a byte-order mark at the very start is skipped.
        QTest::newRow("byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\n\xEF\xBB\xBF")
                                          << QStringList{QString(QChar(0xFEFF)) + u'a'} << QString(QChar(0xFEFF));
        // Shares its first two bytes with the byte-order mark and differs in the third, so a
        // reader that decided after two bytes would lose this character.
        QTest::newRow("a character like a byte-order mark") << QByteArray("\xEF\xBB\x80\n")
                                                            << QStringList{QString(QChar(0xFEC0))} << QString();
    }

    // Every way of cutting the bytes into one, two or three pieces gives the
    // same lines: inside a character, between CR and LF, at the edges.
    void anySplitGivesTheSameLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QString, last);
        // The table writes "no unfinished line" as an empty string, turned here into the unset
        // value that readInPieces gives.
        const std::optional<QString> expectedLast = last.isEmpty() ? std::nullopt : std::optional(last);

        for (qsizetype first = 0; first <= bytes.size(); ++first) {
            // Starting at `first` includes the empty middle piece and visits each pair once. The
            // five bytes of "line\r" give 21 pairs.
            for (qsizetype second = first; second <= bytes.size(); ++second) {
                const QList<qsizetype> cuts{first, second};
                const Outcome outcome = readInPieces(bytes, cuts);
                // Compared by hand so that the cuts can be printed before the test fails; the row
                // name alone would not tell which of them broke.
                if (outcome.lines != lines || outcome.last != expectedLast) {
                    qWarning() << describe(cuts) << outcome.lines << outcome.last.value_or(QStringLiteral("<none>"));
                    QFAIL("lines differ");
                }
            }
        }
        // One byte at a time.
        QList<qsizetype> everyByte;
        // Starts at 1 and stops before the size, as the last piece is fed without a cut: three
        // bytes give cuts 1 and 2.
        for (qsizetype at = 1; at < bytes.size(); ++at)
            everyByte << at;
        const Outcome outcome = readInPieces(bytes, everyByte);
        QCOMPARE(outcome.lines, lines);
        QCOMPARE(outcome.last, expectedLast);
    }

    void linesComeAsSoonAsTheyEnd()
    {
        Utf8LineReader reader;
        // The line is handed out at the CR, without waiting to see whether an LF follows. The
        // reader must then remember the CR until the next piece.
        QCOMPARE(texts(reader.feed("data: a\r")), QStringList{QStringLiteral("data: a")});
        QVERIFY(!reader.hasPartialLine());
        // The LF completes the CRLF: no empty line.
        QCOMPARE(texts(reader.feed("\ndata: b")), QStringList{});
        QVERIFY(reader.hasPartialLine());
        QCOMPARE(texts(reader.feed("\n")), QStringList{QStringLiteral("data: b")});
    }

    // Bytes that are not UTF-8 end the stream, however they are cut: the
    // lines before them come, the unfinished one and everything after do not.
    void malformedBytesFailTheStream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // The "b" before the bad byte belongs to a line that never ended, so it is lost along with
        // "c".
        QTest::newRow("invalid byte") << QByteArray("a\nb\xFF\nc\n") << QStringList{"a"};
        // The two bytes after "b" could still become a character, so only finish() can tell that
        // the stream is broken.
        QTest::newRow("stream ends inside a character") << QByteArray("a\nb\xED\x95") << QStringList{"a"};
        QTest::newRow("last of four bytes missing") << QStringLiteral("끝\n😀").toUtf8().chopped(1)
                                                    << QStringList{QStringLiteral("끝")};
    }

    void malformedBytesFailTheStream()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const Outcome outcome = readInPieces(bytes, {cut});
            QCOMPARE(outcome.lines, lines);
            QCOMPARE(outcome.last, std::nullopt);
        }
        // Once more without a cut, now for the flags. finish() is needed before they are read,
        // because in two of the rows the fault is merely a missing end.
        Utf8LineReader reader;
        reader.feed(bytes);
        reader.finish();
        QVERIFY(reader.hasFailed());
        QVERIFY(reader.isOver());
    }

    // The reader of the lines ends the stream: nothing after that line is
    // read, and bad bytes after it do not fail the stream.
    void stopEndsTheStream()
    {
        Utf8LineReader reader;
        // The three lines arrive in one piece, so "after" has already been handed out when stop()
        // is called. Whoever reads the lines has to leave the rest of that list alone.
        const QList<QByteArrayView> &lines = reader.feed("a\nend\nafter\n\xFF");
        QCOMPARE(texts(lines), (QStringList{"a", "end", "after"}));
        reader.stop();
        QVERIFY(reader.isStopped());
        // Holds although the piece fed above ended in a bad byte.
        QVERIFY(!reader.hasFailed());
        // Both ways of getting lines are closed: new bytes give nothing, and finish() does not
        // bring out what was left over.
        QVERIFY(reader.feed("more\n").isEmpty());
        QVERIFY(reader.finish().isEmpty());
    }

    // A line longer than the limit ends the stream wherever the pieces are
    // cut: the lines before it come, nothing after it.
    void longLineEndsTheStream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("tooLong");
        // The test builds its reader with a limit of 8: eight characters pass and nine do not. The
        // line end is not counted.
        QTest::newRow("at the limit") << QByteArray("12345678\nabc\n") << QStringList{"12345678", "abc"} << false;
        QTest::newRow("unfinished at the limit") << QByteArray("1\n12345678") << QStringList{"1", "12345678"}
                                                 << false;
        QTest::newRow("complete line over the limit")
            << QByteArray("ab\r\n123456789\nlater\n") << QStringList{"ab"} << true;
        QTest::newRow("unfinished line over the limit") << QByteArray("ab\n123456789") << QStringList{"ab"} << true;
        // Eight Korean characters take 24 bytes and still pass; the ninth is what goes over the
        // limit.
        QTest::newRow("characters count, not bytes")
            << QStringLiteral("가나다라마바사아\n가나다라마바사아자\n").toUtf8() << QStringList{"가나다라마바사아"} << true;
    }

    void longLineEndsTheStream()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(bool, tooLong);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            Utf8LineReader reader(8);
            QStringList got = texts(reader.feed(bytes.first(cut)));
            got += texts(reader.feed(bytes.sliced(cut)));
            // Asked before finish(), so a line that is too long must be noticed while it is being
            // fed, even if its end never comes.
            QCOMPARE(reader.lineTooLong(), tooLong);
            QCOMPARE(reader.hasFailed(), tooLong);
            // In the row "unfinished at the limit" the last line comes only from here.
            got += texts(reader.finish());
            QCOMPARE(got, lines);
        }
    }

    // Where the first malformed sequence begins, however the bytes are cut.
    void validatorFindsTheFirstBadSequence_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The offset at which the first malformed sequence begins, not that of the byte which
        // gives it away.
        QTest::addColumn<int>("good"); // -1: all of them
        QTest::newRow("ASCII") << QByteArray("data: x\n") << -1;
        QTest::newRow("replacement character is text") << QByteArray("a\xEF\xBF\xBD\n") << -1;
        QTest::newRow("byte-order mark is text") << QByteArray("\xEF\xBB\xBFx") << -1;
        QTest::newRow("largest character") << QByteArray("\xF4\x8F\xBF\xBF") << -1;
        QTest::newRow("lone continuation byte") << QByteArray("ab\x80") << 2;
        QTest::newRow("invalid lead byte") << QByteArray("ab\xFF") << 2;
        QTest::newRow("overlong two bytes") << QByteArray("a\xC0\xAF") << 1;
        QTest::newRow("overlong three bytes") << QByteArray("a\xE0\x80\xAF") << 1;
        QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80") << 1;
        QTest::newRow("above U+10FFFF") << QByteArray("a\xF4\x90\x80\x80") << 1;
        // The line end stands where a third byte was due. The fault is placed at offset 2, where
        // the character began, and not at the line end.
        QTest::newRow("character cut short by a line end") << QByteArray("ab\xE2\x82\ncd") << 2;
        // Long pieces are checked whole first: the first bad sequence is
        // still found where it is.
        const QByteArray lead = QStringLiteral("한국어 text 😀 ").toUtf8().repeated(5);
        // The text is 20 bytes repeated five times, so a fault right after it lies at offset 100,
        // and one after a further "ab" at 102.
        QTest::newRow("long") << lead + lead << -1;
        // Three of four bytes are no fault for the validator: more could follow, and this test
        // never tells it that the stream has ended.
        QTest::newRow("long, unfinished at the end") << lead + "\xF0\x9F\x98" << -1;
        QTest::newRow("long, bad byte after") << lead + "ab\xFF" << int(lead.size()) + 2;
        QTest::newRow("long, bad sequence inside") << lead + "\xC0\xAF" + lead << int(lead.size());
        QTest::newRow("long, surrogate inside") << lead + "\xED\xA0\x80" + lead << int(lead.size());
        QTest::newRow("long, continuation bytes at the end") << lead + "\x80\x80\x80\x80" << int(lead.size());
        // This byte may begin a character and is left open; the one in the next row can never
        // begin one and fails at once.
        QTest::newRow("long, lead byte last") << lead + "\xE2" << -1;
        QTest::newRow("long, bad lead byte last") << lead + "\xF8" << int(lead.size());
    }

    void validatorFindsTheFirstBadSequence()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, good);
        const qsizetype expected = good < 0 ? bytes.size() : good;
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            kestrum::core::Utf8Validator validator;
            // The count goes on over both pieces, but a validator that has failed is not asked
            // again.
            qsizetype passed = validator.check(bytes.first(cut));
            if (!validator.failed())
                passed += validator.check(bytes.sliced(cut));
            // Bytes of an unfinished character handed on before the cut are
            // held by the decoder, never shown: they do not count.
            QCOMPARE(validator.failed(), good >= 0);
            // A cut inside the bad sequence may let its first bytes through, at most three of a
            // character of four. With "a" and a surrogate cut after two bytes, 2 may have passed
            // where 1 is expected.
            if (good >= 0)
                QVERIFY2(passed >= expected && passed <= expected + 3, qPrintable(QString::number(cut)));
            else
                QCOMPARE(passed, expected);
        }
    }

    // Lines are trimmed as their text would be.
    void trimmedLikeText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QStringLiteral("data: x");
        QTest::newRow("ASCII blanks") << QStringLiteral(" \t\v\f\r\ndata: x \t");
        // These spaces take two or three bytes each in UTF-8, so trimming has to go by whole
        // characters at both ends.
        QTest::newRow("Unicode spaces") << QStringLiteral("\u00A0\u3000\u2028data: x\u0085\u2029\u205F\u1680");
        QTest::newRow("only spaces") << QStringLiteral(" \u3000 ");
        QTest::newRow("empty") << QString();
        QTest::newRow("byte-order mark is no space") << QStringLiteral("\uFEFF x \uFEFF");
        QTest::newRow("zero-width space is no space") << QStringLiteral("\u200B x\u200B");
        QTest::newRow("characters after a space") << QStringLiteral(" 한 😀 ");
    }

    void trimmedLikeText()
    {
        QFETCH(QString, line);
        const QByteArray bytes = line.toUtf8();
        // The expected value comes from QString::trimmed(), so the table needs no column for it
        // and Qt decides what a space is.
        QCOMPARE(text(kestrum::core::trimmedUtf8(bytes)), line.trimmed());
    }

    void dataLinePayload_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isData");
        QTest::addColumn<QString>("payload");
        QTest::newRow("with space") << QStringLiteral("data: {\"a\":1}") << true << QStringLiteral("{\"a\":1}");
        QTest::newRow("without space") << QStringLiteral("data:[DONE]") << true << QStringLiteral("[DONE]");
        QTest::newRow("only one space removed") << QStringLiteral("data:  x") << true << QStringLiteral(" x");
        // A data line with nothing in it gives an empty payload, which must be kept apart from no
        // payload at all.
        QTest::newRow("empty payload") << QStringLiteral("data:") << true << QString();
        QTest::newRow("other field") << QStringLiteral("event: message") << false << QString();
        QTest::newRow("comment") << QStringLiteral(": keep-alive") << false << QString();
        QTest::newRow("no colon") << QStringLiteral("data") << false << QString();
        // The field name has to stand at the very start, so the function itself does not trim the
        // line.
        QTest::newRow("leading space") << QStringLiteral(" data: x") << false << QString();
    }

    void dataLinePayload()
    {
        QFETCH(QString, line);
        QFETCH(bool, isData);
        QFETCH(QString, payload);
        const auto result = kestrum::core::dataLinePayload(line);
        QCOMPARE(result.has_value(), isData);
        // The comparison above has already left the function if the result does not match isData,
        // so it is never read while unset.
        if (isData)
            QCOMPARE(*result, payload);
    }
};

// The include that follows brings in the moc code for the test class declared above.
KESTRUM_REGISTER_TEST(TestUtf8LineReader)
#include "tst_utf8_line_reader.moc"

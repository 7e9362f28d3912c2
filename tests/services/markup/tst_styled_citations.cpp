// The passes an agent answer goes through before its citations show as
// labelled chips: emphasis after punctuation, and which bracketed numbers
// become chips.

#include "harness/test_registry.h"
#include "services/markup/styled_citations.h"

#include <QTest>

using namespace kestrum::markup;

// The two passes are first tried alone on short texts, emphasis and then citations. The last test
// chains them in that order over a growing text and holds the cached styleCitations to the same
// result.
class TestStyledCitations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emphasisAfterPunctuation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString zw(QChar(0x200B));
        // Markdown does not let asterisks close emphasis when punctuation stands before them and a
        // letter follows directly. The zero width space U+200B put between the colon and the
        // asterisks lifts that without showing.
        QTest::newRow("closing after a colon") << QString::fromUtf8("**결과:**텍스트")
                                               << QString::fromUtf8("**결과:") + zw + QString::fromUtf8("**텍스트");
        // The first asterisks stand between a parenthesis and a letter and get the space. The
        // closing ones follow the letter d and are left as they are.
        QTest::newRow("opening after a parenthesis") << "(**bold**)" << "(" + zw + "**bold**)";
        QTest::newRow("before a blank stays") << "done.** next" << "done.** next";
        QTest::newRow("before punctuation stays") << "a:**." << "a:**.";
        QTest::newRow("after an asterisk stays") << "***x" << "***x";
        QTest::newRow("inline code stays") << "`a:**b`" << "`a:**b`";
        QTest::newRow("fenced code stays") << "```\na:**b\n```" << "```\na:**b\n```";
        // A percent sign counts like punctuation here, and again the closing asterisks stay
        // untouched because a letter precedes them.
        QTest::newRow("symbol before") << "5%**이상**" << "5%" + zw + QString::fromUtf8("**이상**");
    }
    void emphasisAfterPunctuation()
    {
        QFETCH(QString, text);
        // QTEST reads the "expected" column of the current row itself, which is why that column is
        // not fetched above.
        QTEST(fixCjkEmphasis(text), "expected");
    }

    void citationGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Labels are known for 2 and 3 only.
        QTest::newRow("labelled number") << "a [2]." << 0 << "a [2](#cite-2).";
        QTest::newRow("number without label stays text") << "a [1]." << 0 << "a [1].";
        QTest::newRow("group keeps the labelled") << "a [1, 2]" << 0 << "a [2](#cite-2)";
        QTest::newRow("group of two labelled") << "[2,3]" << 0 << "[2](#cite-2) [3](#cite-3)";
        // With a count of 3 the numbers 1 to 3 become chips whether they have a label or not: 1
        // has none and is still linked. 4 and 0 fall outside the range and stay text.
        QTest::newRow("by count") << "[1, 3] [4] [0]" << 3 << "[1](#cite-1) [3](#cite-3) [4] [0]";
        QTest::newRow("other link text is a chip too") << "[2](https://a.example)" << 0
                                                       << "[2](#cite-2)(https://a.example)";
        QTest::newRow("citation link left to the link") << "[2](citation://d?title=t)" << 0
                                                        << "[2](citation://d?title=t)";
        QTest::newRow("words stay") << "[x] [2a]" << 0 << "[x] [2a]";
    }
    void citationGroups()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        const QMap<QString, QString> labels{{QStringLiteral("2"), QStringLiteral("plan.pdf")},
                                            {QStringLiteral("3"), QStringLiteral("example.com")}};
        QTEST(transformCitations(text, labels, count), "expected");
    }

    // A growing text, a few characters a tick: the passes over what follows
    // the kept part make what they make of the whole text, and a text of
    // words keeps most of itself.
    void growingTextStylesAsTheWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        const QString words = QStringLiteral("Words of a long answer, and more words. ").repeated(30);
        QTest::newRow("words") << words << true;
        QTest::newRow("citations and emphasis")
            << words + QString::fromUtf8("a [2, 3] b [1,\n 2] c [2](citation://d) **결과:**텍스트 (**x**) [3]. ") + words
            << true;
        QTest::newRow("code spans and fences")
            << words + QStringLiteral("`a:**b` then\n```\nx [2] :**y\n\nz\n```\n(**bold**) [2]. ") + words << true;
        // Each run of words has 1200 characters and the whole text 2416. A kept part that stops
        // before the open fence therefore stays below half.
        QTest::newRow("unclosed fence") << words + QStringLiteral("```\n(**x**) [2] ") + words << false;
        // The single backtick at the start may pair with a later one and turn what lies between
        // into code, so little can be settled before the end.
        QTest::newRow("stray backtick") << QStringLiteral("` ") + words + QStringLiteral("[2] `x`") << false;
        QTest::newRow("group across blanks") << words + QStringLiteral("[2,  \n   3 ,  ") + words + QStringLiteral("2]") << true;
    }
    void growingTextStylesAsTheWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        const QMap<QString, QString> labels{{QStringLiteral("2"), QStringLiteral("plan.pdf")},
                                            {QStringLiteral("3"), QStringLiteral("example.com")}};
        StyledCitationsCache cache;
        // The step is 5 and the limit is the length plus 4, so one tick is sure to show the whole
        // text; left() returns all of it when n is larger.
        for (qsizetype n = 1; n <= text.size() + 4; n += 5) {
            const QString shown = text.left(n);
            // The expected side runs both passes over the whole text without a cache, so a wrong
            // cut shows at the tick where it happens.
            QCOMPARE(styleCitations(shown, labels, &cache), transformCitations(fixCjkEmphasis(shown), labels));
        }
        QCOMPARE(cache.source.size() > text.size() / 2, kept);
    }
};

KESTRUM_REGISTER_TEST(TestStyledCitations)
#include "tst_styled_citations.moc"

// What a finished classic answer's canvas gives: its title, the id it is
// saved under and the body that is saved.

#include "harness/test_registry.h"
#include "services/classic_chat/answer_canvas.h"

#include <QTest>

using namespace kestrum::classic_chat;

// Checks the functions that read a finished answer's text and return its title, canvas id and
// body. They keep no state between calls, so each row stands alone. The title comes from a
// varnCanvas tag or else from a level-three heading, the id from a docId attribute, and the body
// from the first closed canvas element. The lookups differ in how strictly they match, which the
// rows pin down.
class TestAnswerCanvas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void title_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("title");
        QTest::newRow("canvas title") << R"(<varnCanvas title="Plan" docId="c1">x</varnCanvas>)" << true << "Plan";
        QTest::newRow("last title of the tag") << R"(<varnCanvas title="A" title="B">x)" << true << "B";
        QTest::newRow("first tag with a title") << R"(<varnCanvas docId="c1">x</varnCanvas><varnCanvas title="Second">)"
                                                << true << "Second";
        // An empty title still counts as found, unlike an empty docId, which canvasIdOf passes
        // over.
        QTest::newRow("empty title") << R"(<varnCanvas title="">x</varnCanvas>)" << true << "";
        // The attribute name must match as a whole, so the heading supplies the title.
        QTest::newRow("subtitle is no title") << "<varnCanvas subtitle=\"S\">x</varnCanvas>\n### Heading" << true
                                              << "Heading";
        // The tag's letter case matters for the title, though not for the body, and blanks around
        // the heading text are dropped.
        QTest::newRow("other letter case: heading") << "<varncanvas title=\"Low\">x\n###   Report  \n" << true
                                                    << "Report";
        QTest::newRow("four number signs") << "#### Deep\nText" << false << "";
        QTest::newRow("heading without a blank") << "###Tight" << false << "";
        QTest::newRow("nothing") << "Plain answer." << false << "";
    }
    void title()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QString, title);
        const std::optional<QString> got = answerTitleOf(text);
        QCOMPARE(got.has_value(), found);
        if (found)
            QCOMPARE(*got, title);
    }

    void canvasId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("id");
        // The ids that count here stand outside any tag: the search covers the whole text and
        // takes the first value that is not empty.
        QTest::newRow("first non-empty") << R"(<varnCanvas docId="">a</varnCanvas> docId="c2" docId="c3")" << "c2";
        QTest::newRow("none") << R"(<varnCanvas title="T">a</varnCanvas>)" << "";
        QTest::newRow("part of another name") << R"(<x sourcedocId="c4">)" << "";
    }
    void canvasId()
    {
        QFETCH(QString, text);
        QFETCH(QString, id);
        // Absent and empty ids compare alike here, so the rows expecting "" do not tell them
        // apart.
        QCOMPARE(canvasIdOf(text).value_or(QString()), id);
    }

    void body_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("body");
        QTest::newRow("first element, trimmed, across lines")
            << "Intro\n<varnCanvas docId=\"c1\">\n# One\n\nline\n</varnCanvas> and <varnCanvas>Two</varnCanvas>" << true
            << "# One\n\nline";
        QTest::newRow("any letter case") << "<VARNCANVAS>Body</varncanvas>" << true << "Body";
        // Without a closing tag the whole text is the body, opening tag included.
        QTest::newRow("never closed") << "<varnCanvas docId=\"c1\">Half" << false << "<varnCanvas docId=\"c1\">Half";
    }
    void body()
    {
        QFETCH(QString, text);
        // QTEST compares with the current row's column of that name, so these columns need no
        // QFETCH.
        QTEST(closesCanvas(text), "closes");
        QTEST(canvasBodyOf(text), "body");
    }
};

KESTRUM_REGISTER_TEST(TestAnswerCanvas)
#include "tst_answer_canvas.moc"

// The text styles of the classic desktop chat: sizes in pixels as they
// stand, its colours, the user's messages in medium weight, and the spans
// (emphasis and links in light grey, bold in semi-bold) as the text views
// draw them. The agent answers keep their own sheet.

#include "harness/test_registry.h"
#include "widgets/answer/answer_looks.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace kestrum;

namespace {

// The formats of the text's fragments, by their words.
QHash<QString, QTextCharFormat> formatsOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QHash<QString, QTextCharFormat> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            formats.insert(it.fragment().text().trimmed(), it.fragment().charFormat());
    }
    return formats;
}

} // namespace

class TestClassicTextStyles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void classicSheet_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("user");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("lineHeightPx");
        QTest::addColumn<QString>("colour");
        QTest::newRow("answer paragraph") << u"paragraph"_qs << 0 << false << 16.0 << 400 << 28.0 << u"#252b37"_qs;
        QTest::newRow("user paragraph") << u"paragraph"_qs << 0 << true << 16.0 << 500 << 24.0 << u"#252b37"_qs;
        QTest::newRow("answer list") << u"list"_qs << 0 << false << 16.0 << 400 << 28.0 << u"#252b37"_qs;
        QTest::newRow("heading 1") << u"heading"_qs << 1 << false << 24.0 << 600 << 32.0 << u"#101828"_qs;
        QTest::newRow("heading 2") << u"heading"_qs << 2 << false << 20.0 << 600 << 28.0 << u"#101828"_qs;
        QTest::newRow("heading 3") << u"heading"_qs << 3 << false << 18.0 << 600 << 25.2 << u"#101828"_qs;
        QTest::newRow("heading 4") << u"heading"_qs << 4 << false << 16.0 << 600 << 22.4 << u"#101828"_qs;
        QTest::newRow("heading 5") << u"heading"_qs << 5 << false << 14.0 << 600 << 19.6 << u"#101828"_qs;
        QTest::newRow("heading 6") << u"heading"_qs << 6 << false << 12.0 << 600 << 16.8 << u"#101828"_qs;
        QTest::newRow("heading of a user message") << u"heading"_qs << 2 << true << 20.0 << 600 << 28.0
                                                   << u"#101828"_qs;
        QTest::newRow("table head") << u"tableHead"_qs << 0 << false << 14.0 << 600 << 0.0 << u"#101828"_qs;
        QTest::newRow("table body") << u"tableCell"_qs << 0 << false << 14.0 << 400 << 0.0 << u"#252b37"_qs;
    }
    void classicSheet()
    {
        QFETCH(QString, kind);
        QFETCH(int, level);
        QFETCH(bool, user);
        QFETCH(qreal, size);
        QFETCH(int, weight);
        QFETCH(qreal, lineHeightPx);
        QFETCH(QString, colour);
        const AppTextStyle style = AnswerLooks::textStyle(kind, level, AnswerLooks::Classic, user);
        QCOMPARE(style.fontFamily, u"Pretendard"_qs);
        QCOMPARE(style.fontSize, size);
        QCOMPARE(style.fontWeight, weight);
        QCOMPARE(style.color.name(), colour);
        if (lineHeightPx > 0)
            QVERIFY2(qAbs(style.lineHeight * size - lineHeightPx) < 0.01, qPrintable(QString::number(style.lineHeight)));
        else
            QCOMPARE(style.lineHeight, 0.0);

        // The text views take the line height in pixels, for the block and
        // for list items inside it (a percentage would scale the font's own
        // line spacing instead of the size).
        QTextDocument document;
        document.setHtml(AnswerLooks::styledHtml(u"words<ul><li>item</li></ul>"_qs, kind, level, AnswerLooks::Classic, user));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (lineHeightPx <= 0) {
                QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::SingleHeight));
                continue;
            }
            QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::MinimumHeight));
            QVERIFY2(qAbs(block.blockFormat().lineHeight() - lineHeightPx) < 0.06, qPrintable(block.text()));
        }
    }

    // The agent sheet is not the classic one: the user flag changes nothing
    // there and its spans are left as the renderer wrote them.
    void agentSheetKeepsItsOwn()
    {
        QCOMPARE(AnswerLooks::textStyle(u"paragraph"_qs, 0, AnswerLooks::Agent, true),
                 AnswerLooks::textStyle(u"paragraph"_qs, 0));
        QVERIFY(AnswerLooks::textStyle(u"paragraph"_qs, 0).color != AnswerLooks::textStyle(u"paragraph"_qs, 0, AnswerLooks::Classic).color);
        const QString html = u"<p><i>em</i> <a href=\"https://example.com\">link</a></p>"_qs;
        QCOMPARE(AnswerLooks::styledHtml(html, u"paragraph"_qs, 0),
                 u"<div style=\"line-height: 175%\">"_qs + html + u"</div>"_qs);
        QCOMPARE(AnswerLooks::quoteBackground(AnswerLooks::Classic).name(), u"#fafafa"_qs);
        QCOMPARE(AnswerLooks::quoteBar(AnswerLooks::Classic).name(), u"#d5d7da"_qs);
    }

    void classicSpans_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("paragraph") << u"paragraph"_qs;
        QTest::newRow("heading") << u"heading"_qs;
        QTest::newRow("table cell") << u"tableCell"_qs;
    }
    void classicSpans()
    {
        QFETCH(QString, kind);
        const QString html = u"<p>plain <i>em</i> <b>bold</b> <a href=\"https://example.com\">web</a> "
                             u"<a href=\"MAILTO:ann@example.com\">mail</a> "
                             u"<span style=\"font-family: serif;\"><i>x2</i></span> "
                             u"<a href=\"citation:1_0\">badge</a></p>"_qs;
        const auto formats = formatsOf(AnswerLooks::styledHtml(html, kind, 2, AnswerLooks::Classic));
        QCOMPARE(formats.value(u"em"_qs).foreground().color().name(), u"#a4a7ae"_qs);
        QVERIFY(formats.value(u"em"_qs).fontItalic());
        QCOMPARE(formats.value(u"bold"_qs).fontWeight(), 600);
        for (const QString &link : {u"web"_qs, u"mail"_qs}) {
            QCOMPARE(formats.value(link).foreground().color().name(), u"#a4a7ae"_qs);
            // Underlined in a way the text views draw (they draw no dots).
            QCOMPARE(formats.value(link).underlineStyle(), QTextCharFormat::SingleUnderline);
        }
        // Maths keep the colour of their text; the badge's link is left alone.
        QVERIFY(formats.value(u"x2"_qs).fontItalic());
        QVERIFY(!formats.value(u"x2"_qs).hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(formats.value(u"badge"_qs).foreground().color().name() != u"#a4a7ae"_qs);
    }
};

KESTRUM_REGISTER_TEST(TestClassicTextStyles)
#include "tst_classic_text_styles.moc"

// The answer mark-up conversion, step group by step group, then both
// variants end to end, also on answers cut anywhere while they arrive.

#include "harness/test_registry.h"
#include "services/markup/answer_markup.h"
#include "services/markup/answer_markup_steps.h"
#include "services/markup/answer_text.h"
#include "services/markup/citation_tokenizer.h"

#include <QRegularExpression>
#include <QTest>

using namespace kestrum::markup;

namespace {

// Only the start of the tip marker, without its attributes, so a check can look for a tip whatever
// its icon or key.
const QString kTip = QStringLiteral("[VARN_TIP:");

} // namespace

// Qt Test runs each slot once for every row that its "_data" partner adds. The step tests compare
// the exact text between steps, line feeds included, because surplus blank lines are only
// collapsed later. When a step changes its spacing, its rows here change even if the whole
// conversion gives the same result.
class TestAnswerMarkup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void structure_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The content is trimmed and set apart by blank lines; the text outside the element is not
        // touched.
        QTest::newRow("artifact trimmed as a block") << "a<varnArtifact>  x  </varnArtifact>b" << "a\n\nx\n\nb";
        QTest::newRow("element names in any case") << "<VARNARTIFACT>x</VarnArtifact>" << "\n\nx\n\n";
        QTest::newRow("heading") << "<varnHeading>  Title </varnHeading>" << "\n\n### Title\n\n";
        // A heading needs its closing tag, unlike contents and paragraphs, which are also
        // converted while still open.
        QTest::newRow("heading without its end stays") << "<varnHeading>Tit" << "<varnHeading>Tit";
        // The four blanks both lines share are removed, so b keeps two of its six. The line feed
        // after the opening tag stays, which makes three in front of a.
        QTest::newRow("content de-indented")
            << "<varnContent>\n    a\n      b\n</varnContent>" << "\n\n\na\n  b\n\n";
        QTest::newRow("content still arriving") << "x<varnContent>\n    a\n    b" << "x\n\n\na\nb\n\n";
        QTest::newRow("paragraphs") << "<varnParagraph> A </varnParagraph><varnParagraph>B</varnParagraph>"
                                    << "\n\nA\n\n\n\nB\n\n";
        QTest::newRow("paragraph still arriving") << "<varnParagraph>Half a sen" << "\n\nHalf a sen\n\n";
        // The next opening tag closes the open paragraph, and the end of the text closes the last
        // one.
        QTest::newRow("paragraph ends before the next")
            << "<varnParagraph>A <varnParagraph>B" << "\n\nA\n\n\n\nB\n\n";
        // Half a closing tag can't be recognised yet, so it shows as text until the rest arrives.
        QTest::newRow("cut closing tag kept until complete")
            << "<varnParagraph>Hello</varnPar" << "\n\nHello</varnPar\n\n";
        QTest::newRow("no Unicode folding of names") << QString::fromUtf8("<varnHeading>x</varnHeading\u212A>")
                                                     << QString::fromUtf8("<varnHeading>x</varnHeading\u212A>");
    }
    void structure()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The calls nest, so they run from the inside out: artifacts, headings, contents,
        // paragraphs. Each row therefore shows the combined result, not that of a single step.
        QCOMPARE(steps::paragraphs(steps::contents(steps::headings(steps::artifacts(input)))), expected);
    }

    void tipsAndCode_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // A missing icon becomes lightbulb, and a missing key is left out of the marker.
        QTest::newRow("tip without attributes") << "<varnTips> Save often </varnTips>"
                                                << "\n\n[VARN_TIP:icon=lightbulb]Save often[/VARN_TIP]\n\n";
        QTest::newRow("tip with icon and key") << "<varnTips icon=\"warning\" tipKey=\"k1\">x</varnTips>"
                                               << "\n\n[VARN_TIP:icon=warning,key=k1]x[/VARN_TIP]\n\n";
        // An icon that is present but empty is kept as it is; the default only replaces a missing
        // one.
        QTest::newRow("tip with an empty icon") << "<varnTips icon=\"\">x</varnTips>"
                                                << "\n\n[VARN_TIP:icon=]x[/VARN_TIP]\n\n";
        // Neither ICON nor tipkey is found, so the result equals that of a tip without attributes.
        QTest::newRow("attribute look-ups are case-sensitive") << "<varnTips ICON=\"w\" tipkey=\"k\">x</varnTips>"
                                                               << "\n\n[VARN_TIP:icon=lightbulb]x[/VARN_TIP]\n\n";
        // Breaks turn into line feeds and the other tags are dropped. Blanks after a break go too,
        // so c starts at the margin.
        QTest::newRow("code with breaks and tags")
            << "<code class=\"x\"> a<br>b<br/>  <b>c</b> </code>" << "\n\n```\na\nb\nc\n```\n\n";
        QTest::newRow("inline code is a block") << "run <code>ls</code> now" << "run \n\n```\nls\n```\n\n now";
        // The second opening tag ends the first block and the end of the text ends the second, so
        // each gets a complete fence.
        QTest::newRow("code still arriving") << "<code>int a<code>b" << "\n\n```\nint a\n```\n\n\n\n```\nb\n```\n\n";
        // Decoding here as well as later would turn &amp;lt; into &lt; and then into <, changing
        // the code that is shown.
        QTest::newRow("code keeps its references for the one decoding")
            << "<code>&amp;lt;p&gt;</code>" << "\n\n```\n&amp;lt;p&gt;\n```\n\n";
        QTest::newRow("strong and em") << "<strong> a </strong> <em class=\"c\">b</em>" << "**a** *b*";
        // An opening and a closing break side by side give one line feed, a closing one alone
        // counts as a break, and blanks after a break are dropped.
        QTest::newRow("line breaks") << "a<br>  b<br></br> c</br>d<BR />e" << "a\nb\nc\nd\ne";
    }
    void tipsAndCode()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // Runs as tips, code, emphasis, line breaks. Code comes before the general line break step
        // and handles its own breaks inside the fence.
        QCOMPARE(steps::lineBreaks(steps::emphasis(steps::codeElements(steps::tips(input)))), expected);
    }

    void citations_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The docid becomes the host and the title a query value. Parentheses are encoded as %28
        // and %29, since a bare ")" in the title could end the Markdown link early.
        QTest::newRow("title then docid") << "<varnCitation title=\"Plan (v2)\" docid=\"doc 7\">3</varnCitation>"
                                          << "[3](citation://doc%207?title=Plan%20%28v2%29)";
        // The docid is only picked up after the title; in this order it is dropped and the host
        // stays empty.
        QTest::newRow("docid first: no host")
            << "<varnCitation docid=\"doc 7\" title=\"Plan (v2)\">3</varnCitation>"
            << "[3](citation://?title=Plan%20%28v2%29)";
        // Values are trimmed before they are encoded. The slash becomes %2F, so the whole docid
        // remains one host part.
        QTest::newRow("attributes trimmed, UTF-8 encoded")
            << QString::fromUtf8("<varnCitation title=\" 보고서! \" docid=\" a/b \">12</varnCitation>")
            << "[12](citation://a%2Fb?title=%EB%B3%B4%EA%B3%A0%EC%84%9C!)";
        QTest::newRow("content not a number stays")
            << "<varnCitation title=\"t\">x</varnCitation>" << "<varnCitation title=\"t\">x</varnCitation>";
        // U+0663 is the Arabic-Indic digit three; only ASCII digits make a citation.
        QTest::newRow("non-ASCII digits are no number")
            << QString::fromUtf8("<varnCitation title=\"t\">\u0663</varnCitation>")
            << QString::fromUtf8("<varnCitation title=\"t\">\u0663</varnCitation>");
        // The whole element is held back as text until its closing tag is complete, so no
        // half-built link appears.
        QTest::newRow("cut while arriving stays") << "<varnCitation title=\"t\" docid=\"d\">3</varnCi"
                                                  << "<varnCitation title=\"t\" docid=\"d\">3</varnCi";
        // A ">" inside the quotes doesn't end the tag; in the link it is encoded as %3E.
        QTest::newRow("value holding a greater-than sign")
            << "<varnCitation title=\"a>b\" docid=\"d\">1</varnCitation>" << "[1](citation://d?title=a%3Eb)";
        QTest::newRow("two in a row") << "<varnCitation title=\"a\">1</varnCitation><varnCitation title=\"b\">2</varnCitation>"
                                      << "[1](citation://?title=a)[2](citation://?title=b)";
    }
    void citations()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(steps::citationElements(input), expected);
    }

    void bareNumbers_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // A bare number carries no document, so its link gets an empty host and the fixed title
        // "source".
        QTest::newRow("bare number") << "see [2]." << "see [2](citation://?title=source).";
        // The first number is followed by "[" and the second preceded by "]", and neither of these
        // blocks the conversion.
        QTest::newRow("two side by side") << "[1][2]"
                                          << "[1](citation://?title=source)[2](citation://?title=source)";
        // The "(" right after the bracket shows that this is already a link; converting it would
        // leave two targets in a row.
        QTest::newRow("a numbered web link stays a link") << "[1](https://example.com)" << "[1](https://example.com)";
        QTest::newRow("a citation link keeps its target")
            << "[3](citation://d?title=t)" << "[3](citation://d?title=t)";
        // A "(" or "[" directly in front is enough to leave the number alone.
        QTest::newRow("inside brackets or parentheses") << "([1]) [[2]]" << "([1]) [[2]]";
        QTest::newRow("at both ends") << "[7] a [8]" << "[7](citation://?title=source) a [8](citation://?title=source)";
        QTest::newRow("closed by a bracket or parenthesis") << "[1]] [2]) [3](" << "[1]] [2]) [3](";
        // An empty pair, a letter, a blank or a non-ASCII digit between the brackets each prevents
        // the conversion.
        QTest::newRow("not only digits") << "[] [1a] [a1] [1 ] [\u0661]" << "[] [1a] [a1] [1 ] [\u0661]";
        // The character before [4] is a closing bracket, which doesn't block it, although the
        // group before it was passed over.
        QTest::newRow("after a bracket that is not a citation") << "[[x]][4]" << "[[x]][4](citation://?title=source)";
        QTest::newRow("unclosed at the end") << "[12" << "[12";
        QTest::newRow("a long number among words") << "a[123456]b" << "a[123456](citation://?title=source)b";
    }
    void bareNumbers()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(steps::bareCitationNumbers(input), expected);
        // What the pattern the step stands for gives on the same text.
        static const QRegularExpression bare(QStringLiteral("(?<![(\\[])\\[(\\d+)\\](?![()\\]])"));
        // Each row is checked against its written result and against this pattern, so a
        // hand-written scan can't drift from the rule. The look-behind rejects "(" or "[" in
        // front, the look-ahead rejects "(", ")" or "]" behind, and \1 puts the digits back.
        QCOMPARE(steps::bareCitationNumbers(input), QString(input).replace(bare, QStringLiteral("[\\1](citation://?title=source)")));
    }

    // Lone surrogates become U+FFFD wherever they sit in a long text
    // (the text is read in blocks); pairs stay.
    void validText_data()
    {
        QTest::addColumn<int>("at");
        // The first and last places, and both sides of 8, 16, 32 and 64, where a block-wise reader
        // is most likely to miss a character or count it twice.
        for (const int at : {0, 1, 7, 8, 15, 16, 31, 32, 33, 63, 64, 70, 71})
            QTest::addRow("at %d", at) << at;
    }
    void validText()
    {
        QFETCH(int, at);
        // 72 characters are 64 and 8 more, so the text goes on past the largest boundary tested.
        const QString plain(72, u'a');
        QString lone = plain;
        // 0xD83D is a high surrogate. An "a" or the end of the text follows it, so it is lone at
        // every position.
        lone[at] = QChar(0xD83D);
        QString expected = plain;
        expected[at] = QChar::ReplacementCharacter;
        QCOMPARE(validUtf16(lone), expected);
        QCOMPARE(validUtf16(QStringView(lone)), expected);
        // 0xDE00 is a low surrogate with no high one before it, and is replaced just the same.
        lone[at] = QChar(0xDE00);
        QCOMPARE(validUtf16(lone), expected);
        // At 71, the last place, there is no room for a second half, so the pair checks are
        // skipped.
        if (at + 1 < plain.size()) {
            QString pair = plain;
            pair[at] = QChar(0xD83D);
            // Together the halves form U+1F600. At 7, 15, 31 or 63 the pair lies across a boundary
            // and must still be seen as one character.
            pair[at + 1] = QChar(0xDE00);
            QCOMPARE(validUtf16(pair), pair);
            // A low surrogate first, then a high one: both lone.
            std::swap(pair[at], pair[at + 1]);
            // The place before already holds the replacement from above, so the swapped pair
            // expects two of them, one for each half.
            expected[at + 1] = QChar::ReplacementCharacter;
            QCOMPARE(validUtf16(pair), expected);
        }
        QCOMPARE(validUtf16(plain), plain);
    }

    void htmlPieces_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The element goes with its content and leaves no blank line, so a and b touch.
        QTest::newRow("sources removed") << "a<varnSources>\n1. https://x - X\n</varnSources>b" << "ab";
        // Only the trimmed address survives; the alternative text and the width are dropped.
        QTest::newRow("web image") << "<img alt=\"a\" src=\" https://x/y.png \" width=\"3\">"
                                   << "\n\n![](https://x/y.png)\n\n";
        // An image with a script address is removed completely, not left as text.
        QTest::newRow("script address is no image") << "<img src=\"javascript:alert(1)\">" << "";
        // An empty source doesn't count as an image at all, so the tag is passed on unchanged.
        QTest::newRow("image without a source stays") << "<img src=\"\">" << "<img src=\"\">";
        QTest::newRow("rule") << "a<hr>b<HR />c" << "a\n\n---\n\nb\n\n---\n\nc";
        QTest::newRow("marker divisions unwrapped") << "<div data-varn=\"x\">a</div><div data-varn=\"y\">b</div>"
                                                    << "a\n\nb\n\n";
        // Only the opening tag of a marker division is removed here, but every closing tag in
        // these rows becomes a blank line. An ordinary division therefore keeps its opening tag.
        QTest::newRow("other divisions are left to the end") << "<div class=\"c\">a</div>" << "<div class=\"c\">a\n\n";
    }
    void htmlPieces()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(steps::sourcesImagesRulesDivisions(input), expected);
    }

    void lists_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bulleted") << "<ul><li>a</li><li><b>b</b></li></ul>" << "\n\n- a\n- b\n\n";
        // Numbers are given to the items that are kept, so c becomes 2 and not 3.
        QTest::newRow("numbered skips blank items") << "<ol><li>a</li><li> </li><li>c</li></ol>"
                                                    << "\n\n1. a\n2. c\n\n";
        // The next item or the end of the list closes an open item.
        QTest::newRow("items without ends") << "<ul><li>a<li>b</ul>" << "\n\n- a\n- b\n\n";
        QTest::newRow("list still arriving") << "<ol><li>a</li><li>b" << "\n\n1. a\n2. b\n\n";
        QTest::newRow("text outside items dropped") << "<ul>x<li>a</li>y</ul>" << "\n\n- a\n\n";
        // Items outside a list still become bullets. The blank one gives no bullet, only its own
        // blank.
        QTest::newRow("lone items") << "<li>a</li><li> </li>" << "\n\n- a\n\n ";
    }
    void lists()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(steps::lists(input), expected);
    }

    void tables_data()
    {
        QTest::addColumn<QString>("input");
        // Selects what happens to the good tables when another table in the same text can't be
        // converted.
        QTest::addColumn<bool>("allOrNothing");
        QTest::addColumn<QString>("expected");
        // Two traps are built in: the pipe in a heading must be escaped or it would start a new
        // column, and the line feed in the last cell must become a blank or it would end the row.
        const QString table = QStringLiteral("<table><tr><th>A</th><th>B|C</th></tr><tr><td>1</td><td><b>2</b>\n x</td></tr></table>");
        const QString markdown = QStringLiteral("\n\n| A | B\\|C |\n| --- | --- |\n| 1 | 2 x |\n\n");
        QTest::newRow("table") << table << true << markdown;
        QTest::newRow("without the closing tag nothing happens") << "<table><tr><td>1</td>" << true
                                                                 << "<table><tr><td>1</td>";
        // The closing tag has to match in case as well, unlike the element names in the structure
        // step.
        QTest::newRow("closing tag in other case: nothing") << "<table><tr><td>1</td></TABLE>" << true
                                                            << "<table><tr><td>1</td></TABLE>";
        // A table without rows fails, and with the flag set it holds back the valid table before
        // it too.
        QTest::newRow("one failing table: all stay") << table + "<table></table>" << true << table + "<table></table>";
        QTest::newRow("one failing table: only it stays") << table + "<table></table>" << false
                                                          << markdown + "<table></table>";
    }
    void tables()
    {
        QFETCH(QString, input);
        QFETCH(bool, allOrNothing);
        QFETCH(QString, expected);
        QCOMPARE(steps::tables(input, allOrNothing), expected);
    }

    void strayTags_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Each opening and each closing tag gives two line feeds, so four stand between the words
        // until blank lines are collapsed.
        QTest::newRow("paragraphs never run together") << "<p>Hello</p><p>World</p>" << "\n\nHello\n\n\n\nWorld\n\n";
        QTest::newRow("headings stand apart") << "<h2>T</h2>x" << "\n\nT\n\nx";
        QTest::newRow("inline tags leave nothing") << "a<span class=\"s\">b</span><pre>c</pre>" << "abc";
        // The step removes the tags it knows and passes the others on as plain characters.
        QTest::newRow("other tags stay as text") << "<script>alert(1)</script><a href=\"javascript:x\">y</a>"
                                                 << "<script>alert(1)</script><a href=\"javascript:x\">y</a>";
        QTest::newRow("cut tag stays") << "a<spa" << "a<spa";
    }
    void strayTags()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(steps::strayTags(input), expected);
    }

    void cleanUp_data()
    {
        // Names the function that test applies to the row; the names are matched in cleanUp().
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Four or more blanks can make Markdown show a line as code, which is wrong for ordinary
        // words.
        QTest::newRow("prose loses its indentation") << "fix" << "a\n      plain words\nb" << "a\nplain words\nb";
        // The same kind of indentation is kept when the line itself looks like code.
        QTest::newRow("code keeps it") << "fix" << "a\n    x = f(y);\nb" << "a\n    x = f(y);\nb";
        // Both lines are plain words, but each has an indented neighbour, so they are taken as a
        // block.
        QTest::newRow("indented neighbours keep it") << "fix" << "    one\n    two" << "    one\n    two";
        QTest::newRow("inside a fence untouched") << "fix" << "```\n    words\n```" << "```\n    words\n```";
        // An odd number of fences means that one has no partner. The last is removed, so the pair
        // before it keeps working.
        QTest::newRow("three fences: the third goes") << "fences" << "```\na\n```\n```\nb" << "```\na\n```\nb";
        QTest::newRow("two fences stay") << "fences" << "```\na\n```" << "```\na\n```";
        QTest::newRow("blank indented line loses its blanks") << "fix" << "a\n      \nb" << "a\n\nb";
        // One line feed goes with the fence, or an empty line would stay behind.
        QTest::newRow("last line fence goes with the line feed before") << "fences" << "a\n```" << "a";
        QTest::newRow("first line fence goes with the line feed after") << "fences" << "```\nb" << "b";
        // The first backticks follow other text and the second line has only pairs, so just one
        // fence is counted. One is odd, and it is removed.
        QTest::newRow("backticks within a line are no fence") << "fences" << "x ```\na `` b ``\n```\ny"
                                                              << "x ```\na `` b ``\ny";
        // Counted twice, the line would look like a finished pair and stay; counted once, it is
        // odd and goes.
        QTest::newRow("a line of two fences counts once") << "fences" << "``` ```\nb" << "b";
        // U+3000 is the ideographic space. It doesn't hide the fence behind it, and a run of four
        // backticks counts like one of three.
        QTest::newRow("a fence after Unicode blanks") << "fences" << QString::fromUtf8("a\n\u3000````\nb")
                                                      << "a\nb";
        QTest::newRow("tags removed") << "tags" << "a<b>c</b><br/>" << "ac";
        // A tag needs at least one character between its brackets.
        QTest::newRow("empty angle pair stays") << "tags" << "a<>b<c>d" << "a<>bd";
        // The match begins at the first "<" and runs to the next ">", so both opening brackets
        // disappear.
        QTest::newRow("tag starting at an earlier <") << "tags" << "<<b>x" << "x";
        QTest::newRow("unclosed tag stays") << "tags" << "a<b c" << "a<b c";
        // The text is decoded in one pass: the "&" just produced is not read again together with
        // "lt;".
        QTest::newRow("escaped ampersand is decoded once") << "entities" << "&amp;lt;" << "&lt;";
        QTest::newRow("named references") << "entities" << "&nbsp;&lt;&gt;&quot;&#39;&apos;&amp;"
                                          << " <>\"''&";
        // 128512 is 0x1F600, above 0xFFFF, so the result takes two UTF-16 units.
        QTest::newRow("decimal emoji") << "entities" << "&#128512;" << QString::fromUtf8("\U0001F600");
        QTest::newRow("hexadecimal letter") << "entities" << "&#x41;&#x0041;" << "AA";
        // 1114112 is 0x110000, one past the last code point, and the second number doesn't fit in
        // 32 bits. Both stay readable instead of wrapping round to another character.
        QTest::newRow("beyond the code points stays") << "entities" << "&#1114112;&#99999999999;"
                                                      << "&#1114112;&#99999999999;";
        QTest::newRow("upper-case X stays") << "entities" << "&#X41;" << "&#X41;";
        // 55357 is 0xD83D, a high surrogate, which is no character by itself.
        QTest::newRow("surrogate stays") << "entities" << "&#55357;" << "&#55357;";
        QTest::newRow("half a reference stays") << "entities" << "a &am" << "a &am";
        // A backslash goes only in front of Markdown punctuation; before the letter n it stays.
        QTest::newRow("escapes dropped") << "unescape" << "\\# \\_ \\* \\[x\\] \\n" << "# _ * [x] \\n";
        QTest::newRow("blank lines") << "collapse" << "\n a\n\n\n\nb \n" << "a\n\nb";
        // QString::trimmed() doesn't count U+FEFF as a space, so trimming with it alone would
        // leave that character at the end.
        QTest::newRow("trim counts Unicode blanks") << "collapse" << QString::fromUtf8("\u3000\u00A0a\uFEFF")
                                                    << "a";
    }
    void cleanUp()
    {
        QFETCH(QString, step);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QString out;
        // A name that matches no branch ends up in collapseBlankLines(), so a new step needs its
        // own branch here.
        if (step == u"fix")
            out = steps::fixAccidentalCodeBlocks(input);
        else if (step == u"fences")
            out = steps::cleanUpStrayCodeBlockMarkers(input);
        else if (step == u"entities")
            out = steps::decodeHtmlEntities(input);
        else if (step == u"tags")
            out = steps::removeTags(input);
        else if (step == u"unescape")
            out = steps::unescapeMarkdown(input);
        else
            out = steps::collapseBlankLines(input);
        QCOMPARE(out, expected);
    }

    void tokenizer_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The token keeps only the number; the address is not part of the converted text.
        QTest::newRow("link to token") << "a [3](citation://d?title=t) b" << QString::fromUtf8("a ⟨CITE_3⟩ b");
        // The digits are read as a number, so 007 becomes 7.
        QTest::newRow("leading zeros") << "[007](citation://?title=source)" << QString::fromUtf8("⟨CITE_7⟩");
        // Twenty digits don't fit in 64 bits. The link still becomes a token, with the number 0.
        QTest::newRow("beyond 64 bits") << "[99999999999999999999](citation://x)" << QString::fromUtf8("⟨CITE_0⟩");
        // At least one character must follow the scheme before the link counts as a citation.
        QTest::newRow("empty target stays") << "[1](citation://)" << "[1](citation://)";
        QTest::newRow("web link stays") << "[1](https://x)" << "[1](https://x)";
        QTest::newRow("cut link stays") << "[1](citation://d?tit" << "[1](citation://d?tit";
    }
    void tokenizer()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(CitationTokenizer::tokenize(input).text, expected);
        // hasTokens() is run on the expected text, so rows without a token check its negative
        // answer too.
        QCOMPARE(CitationTokenizer::hasTokens(expected), expected.contains(QString::fromUtf8("⟨CITE_")));
    }

    void wholeConversion_data()
    {
        QTest::addColumn<QString>("input");
        // The result of transformToMarkdown(), where citations are tokens; the next column holds
        // that of toPureMarkdown(), where they stay links.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("renderer");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("plain text trimmed") << "  a\n\n\n\nb  " << "a\n\nb" << "a\n\nb";
        QTest::newRow("citation element")
            << "See<varnCitation title=\"Plan (v2)\" docid=\"doc 7\">3</varnCitation>."
            << QString::fromUtf8("See⟨CITE_3⟩.") << "See[3](citation://doc%207?title=Plan%20%28v2%29).";
        // Tokens already in the input are handled as citations. The engine rewrites the number as
        // 7, while the renderer keeps the digits 007 and links them to the default source.
        QTest::newRow("token in the input")
            << QString::fromUtf8("x ⟨CITE_007⟩") << QString::fromUtf8("x ⟨CITE_7⟩")
            << "x [007](citation://?title=source)";
        QTest::newRow("numbered web link is a link") << "[1](https://example.com) and [2]"
                                                     << "[1](https://example.com) and [2]"
                                                     << "[1](https://example.com) and [2](citation://?title=source)";
        // A fence marked html is taken off and its content converted, not shown as code.
        QTest::newRow("fenced html converted") << "```html\n<p>a</p><p>b</p>\n```" << "a\n\nb" << "a\n\nb";
        // Combines the steps: the sources vanish, the indentation between the tags leaves no
        // trace, and &amp; is decoded.
        QTest::newRow("structured answer")
            << "<varnArtifact><varnHeading>T</varnHeading><varnContent>\n  <varnParagraph>One</varnParagraph>\n  "
               "<varnParagraph>Two &amp; more</varnParagraph>\n</varnContent><varnSources>1. https://x - "
               "X</varnSources></varnArtifact>"
            << "### T\n\nOne\n\nTwo & more" << "### T\n\nOne\n\nTwo & more";
        // The escaped and the literal spelling end as the same characters.
        QTest::newRow("script stays inert text") << "&lt;script&gt;x&lt;/script&gt; <script>y</script>"
                                                 << "<script>x</script> <script>y</script>"
                                                 << "<script>x</script> <script>y</script>";
        // The code step leaves the references alone and the later decoding runs once, so &amp;lt;
        // ends as &lt;.
        QTest::newRow("escaped references decoded once in code")
            << "<code>a &amp;lt; b</code>" << "```\na &lt; b\n```" << "```\na &lt; b\n```";
        QTest::newRow("canvas element left in place") << "<varnCanvas title=\"T\">body</varnCanvas>"
                                                      << "<varnCanvas title=\"T\">body</varnCanvas>"
                                                      << "<varnCanvas title=\"T\">body</varnCanvas>";
        // The engine drops the backslashes only after numbers have been turned into citations, so
        // the escaped [1] ends as plain text and not as a token.
        QTest::newRow("markdown escapes: the renderer keeps them")
            << "\\# x and \\*x\\* \\_y\\_ \\[1\\]" << "# x and *x* _y_ [1]" << "\\# x and \\*x\\* \\_y\\_ \\[1\\]";
        // One fence without a partner is removed with its language name, so the code shows as
        // plain lines until the closing fence arrives.
        QTest::newRow("unpaired fence while arriving") << "text\n```python\nprint(1)" << "text\nprint(1)"
                                                       << "text\nprint(1)";
    }
    void wholeConversion()
    {
        QFETCH(QString, input);
        QFETCH(QString, engine);
        QFETCH(QString, renderer);
        QCOMPARE(transformToMarkdown(input), engine);
        QCOMPARE(toPureMarkdown(input), renderer);
    }

    // An answer cut at any character converts without losing what came
    // before the cut: every word of the full answer's prefix before the last
    // element still shows.
    void everyPrefixConverts()
    {
        // Holds one of each main element, with indentation between them, so that the cuts fall
        // inside tags, attributes, text and list items.
        const QString answer = QStringLiteral(
            "<varnArtifact><varnHeading>Plan</varnHeading><varnContent>\n    <varnParagraph>First "
            "<strong>bold</strong> words<varnCitation title=\"T\" docid=\"d\">1</varnCitation></varnParagraph>\n"
            "    <varnParagraph>List:<ul><li>one</li><li>two</li></ul></varnParagraph>\n"
            "    <varnTips icon=\"i\">Tip text</varnTips>\n    <code>x = 1;</code>\n"
            "</varnContent></varnArtifact>");
        // Runs from the empty text up to and including the full answer.
        for (qsizetype cut = 0; cut <= answer.size(); ++cut) {
            const QString prefix = answer.first(cut);
            const QString engine = transformToMarkdown(prefix);
            const QString renderer = toPureMarkdown(prefix);
            // Each check reads "if the cut has passed this point, the text must show". Here the
            // paragraph is still open at first, so it must be visible before its closing tag. The
            // prefix is the failure message and shows where the cut was.
            QVERIFY2(!prefix.contains(u"First <") || engine.contains(u"First"), qPrintable(prefix));
            // Tips are only looked for once their closing tag is there; earlier cuts make no
            // demand on them.
            QVERIFY2(!prefix.contains(u"Tip text</varnTips>") || engine.contains(kTip), qPrintable(prefix));
            // The item is complete but its list may still be open, and it must already appear as a
            // bullet.
            QVERIFY2(!prefix.contains(u"<li>two</li>") || renderer.contains(u"- two"), qPrintable(prefix));
        }
        // The loop only looks for fragments, so the full answer is compared exactly once, spacing
        // and order included.
        QCOMPARE(transformToMarkdown(answer),
                 QString::fromUtf8("### Plan\n\nFirst **bold** words⟨CITE_1⟩\n\nList:\n\n- one\n- two\n\n"
                                   "[VARN_TIP:icon=i]Tip text[/VARN_TIP]\n\n```\nx = 1;\n```"));
    }
};

KESTRUM_REGISTER_TEST(TestAnswerMarkup)
#include "tst_answer_markup.moc"

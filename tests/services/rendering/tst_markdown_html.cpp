// Markdown into the HTML a rich editor takes from the clipboard: the GitHub
// dialect, raw HTML kept as text, and only safe links and pictures.

#include "harness/test_registry.h"
#include "services/rendering/markdown_html.h"

#include <QTest>

using namespace kestrum::rendering;

// Qt Test runs converts() once for each row of converts_data(). A row lists fragments rather than
// a whole page, so differences in the surrounding HTML don't fail it.
class TestMarkdownHtml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void converts_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QStringList>("holds");
        QTest::addColumn<QStringList>("lacks");
        QTest::newRow("blocks and spans")
            << u"# Plan\n\nSales *rose* **12%** ~~fell~~.\n\n> quoted\n\n1. one\n2. two"_qs
            << QStringList{u"<h1>Plan</h1>"_qs, u"<em>rose</em>"_qs, u"<strong>12%</strong>"_qs, u"<del>fell</del>"_qs,
                           u"<blockquote>"_qs, u"<ol>"_qs, u"<li>two</li>"_qs}
            << QStringList{};
        // Colons in the delimiter row set the alignment: ":--" gives left and "--:" gives right.
        // No "|" may remain, which shows that the pipes were read as table syntax and not as text.
        QTest::newRow("table with alignment")
            << u"| Region | Sales |\n|:--|--:|\n| North | 120 |"_qs
            << QStringList{u"<table>"_qs, u"<th align=\"left\">Region</th>"_qs, u"<td align=\"right\">120</td>"_qs}
            << QStringList{u"|"_qs};
        // The class attribute and the first code line are one fragment, so nothing may stand
        // between the tag and the code.
        QTest::newRow("code keeps its language, escaped")
            << u"```python\nif a < b:\n    pass\n```"_qs
            << QStringList{u"<code class=\"language-python\">if a &lt; b:"_qs} << QStringList{};
        QTest::newRow("task list and bare address")
            << u"- [x] done\n- [ ] next\n\nSee www.example.com today"_qs
            << QStringList{u"checkbox"_qs, u"<a href=\"http://www.example.com\">www.example.com</a>"_qs}
            << QStringList{};
        // The word onclick may stay, since it is only text once "<" is escaped. What must be
        // missing is an opening tag, hence "<b " with its space.
        QTest::newRow("raw HTML stays text")
            << u"<script>alert(1)</script> and <b onclick=\"x()\">bold</b>"_qs
            << QStringList{u"&lt;script&gt;alert(1)&lt;/script&gt;"_qs, u"&lt;b onclick="_qs}
            << QStringList{u"<script"_qs, u"<b "_qs};
        QTest::newRow("web and mail links kept")
            << u"[site](https://example.com/a?b=1&c=2 \"Site\") or [mail](mailto:ann@example.com)"_qs
            << QStringList{u"<a href=\"https://example.com/a?b=1&amp;c=2\" title=\"Site\">site</a>"_qs,
                           u"<a href=\"mailto:ann@example.com\">mail</a>"_qs}
            << QStringList{};
        // The fragment is a whole paragraph: a refused link leaves its label in place with the
        // spacing intact. A relative target such as notes.md is refused as well.
        QTest::newRow("other links leave their words")
            << u"[run](javascript:alert(1)) [file](file:///etc/passwd) [here](notes.md) [ok](http://a.example)"_qs
            << QStringList{u"<p>run file here <a href=\"http://a.example\">ok</a></p>"_qs}
            << QStringList{u"javascript"_qs, u"file:"_qs, u"notes.md"_qs};
        // A refused picture leaves its alt text. Its title "t" must go too, as "local" is followed
        // directly by " inline".
        QTest::newRow("pictures only from the web")
            << u"![chart](https://cdn.example.com/c.png) ![local](file:///tmp/x.png \"t\") ![inline](data:image/png;base64,AA)"_qs
            << QStringList{u"<img src=\"https://cdn.example.com/c.png\" alt=\"chart\">"_qs, u" local inline</p>"_qs}
            << QStringList{u"file:"_qs, u"data:"_qs};
        // Both tags of the refused link have to go, while the picture inside it is judged by its
        // own address.
        QTest::newRow("a picture in a refused link")
            << u"[![chart](https://cdn.example.com/c.png)](javascript:x) after"_qs
            << QStringList{u"<p><img src=\"https://cdn.example.com/c.png\" alt=\"chart\"> after</p>"_qs}
            << QStringList{u"<a "_qs, u"</a>"_qs};
        QTest::newRow("an address in the words of a refused link")
            << u"[a <hjtps://ok.org> b](file:///etc) and [c www.ok.org d](javascript:x)"_qs
            << QStringList{u"<p>a hjtps://ok.org b and c <a href=\"http://www.ok.org\">www.ok.org</a> d</p>"_qs}
            << QStringList{u"href=\"hjtps"_qs, u"file:"_qs, u"javascript"_qs};
        QTest::newRow("Korean text") << u"**매출**이 늘었습니다"_qs
                                     << QStringList{u"<strong>매출</strong>이 늘었습니다"_qs} << QStringList{};
    }
    void converts()
    {
        QFETCH(QString, markdown);
        QFETCH(QStringList, holds);
        QFETCH(QStringList, lacks);
        const QString html = markdownToHtml(markdown);
        for (const QString &part : std::as_const(holds))
            QVERIFY2(html.contains(part), qPrintable(html));
        // Case is ignored here, unlike above, so a forbidden part in capitals fails the row too.
        for (const QString &part : std::as_const(lacks))
            QVERIFY2(!html.contains(part, Qt::CaseInsensitive), qPrintable(html));
    }

    void nothingForBlankText()
    {
        // A null and an empty QString compare equal, so these checks ask for no text, not for a
        // null string.
        QCOMPARE(markdownToHtml(u""_qs), QString());
        QCOMPARE(markdownToHtml(u" \n\n\t"_qs), QString());
    }
};

KESTRUM_REGISTER_TEST(TestMarkdownHtml)
#include "tst_markdown_html.moc"

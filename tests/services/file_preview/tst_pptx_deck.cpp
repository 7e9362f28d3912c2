// Presentations as decks of positioned shapes: slide order and size, shapes,
// groups, geometry, fills, outlines, text, pictures with their budget, and
// colours through the theme.

#include "harness/office_package.h"
#include "harness/test_registry.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/pptx/pptx_colors.h"
#include "services/file_preview/pptx/pptx_deck.h"

#include <QTest>

#include <cmath>

using namespace kestrum;
using namespace kestrum::pptx;
using kestrum::testing::makePackage;
using kestrum::testing::PackageEntries;

namespace {

// The attribute values use single quotes so that they can sit inside C++ string literals
// unescaped. The constant has to stay above kTheme and kMaster, which splice it in during their
// own initialisation; within one source file such globals are built from top to bottom.
const QByteArray kNs = "xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main' "
                       "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main' "
                       "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";

// Wraps the shapes in a slide that declares the p, a and r prefixes, so fragments can use them
// freely. An empty tree still gives a well-formed slide, just one without shapes.
QByteArray slideXml(const QByteArray &tree)
{
    return "<p:sld " + kNs + "><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + tree + "</p:spTree></p:cSld></p:sld>";
}

// Position and size are in EMU, 12700 to the point. They are passed as text and go into the XML
// unchanged. On the default slide of 12192000 by 6858000, a value of 1219200 across or 685800 down
// is one tenth of the slide.
QByteArray xfrm(const char *x, const char *y, const char *cx, const char *cy)
{
    return QByteArray("<a:xfrm><a:off x='") + x + "' y='" + y + "'/><a:ext cx='" + cx + "' cy='" + cy + "'/></a:xfrm>";
}

// An empty body leaves out the whole p:txBody element instead of writing an empty one, so the same
// helper makes shapes with and without text.
QByteArray shape(const QByteArray &spPr, const QByteArray &body = {})
{
    return "<p:sp><p:nvSpPr/><p:spPr>" + spPr + "</p:spPr>" + (body.isEmpty() ? QByteArray() : "<p:txBody>" + body + "</p:txBody>")
        + "</p:sp>";
}

QByteArray packageRels(const QByteArray &relations)
{
    return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + relations + "</Relationships>";
}

// Two entries are unusable on purpose: accent2 has five digits and accent3 is a preset colour.
// That leaves five readable colours, the number themeWithoutMaster() expects. The lower-case
// accent1 shows that theme colours are brought to upper case.
const QByteArray kTheme = "<a:theme " + kNs + "><a:themeElements><a:clrScheme name='x'>"
                          "<a:dk1><a:sysClr val='windowText' lastClr='000000'/></a:dk1>"
                          "<a:lt1><a:sysClr val='window' lastClr='FFFFFF'/></a:lt1>"
                          "<a:dk2><a:srgbClr val='44546A'/></a:dk2><a:lt2><a:srgbClr val='E7E6E6'/></a:lt2>"
                          "<a:accent1><a:srgbClr val='4472c4'/></a:accent1><a:accent2><a:srgbClr val='ED7D3'/></a:accent2>"
                          "<a:accent3><a:prstClr val='red'/></a:accent3></a:clrScheme></a:themeElements></a:theme>";
// The map turns the usual pairing round, with bg1 on dk1 and tx1 on lt1. A test can therefore tell
// whether the map was used: bg1 is 000000 through this master and FFFFFF without one.
const QByteArray kMaster = "<p:sldMaster " + kNs + "><p:clrMap bg1='dk1' tx1='lt1' bg2='lt2' tx2='dk2' accent1='accent1'/></p:sldMaster>";

// A deck of the given slides (ppt/slides/slideN.xml in that order), with the
// theme and, unless left out, the master.
QByteArray deckOf(const QList<QByteArray> &slides, PackageEntries extra = {}, bool master = true)
{
    PackageEntries entries{{"ppt/theme/theme1.xml", kTheme}};
    if (master)
        entries.append({"ppt/slideMasters/slideMaster1.xml", kMaster});
    // Part names count from 1 while the list counts from 0, so slides[0] becomes slide1.xml. A
    // deck without ppt/presentation.xml takes its slide order from these numbers.
    for (int i = 0; i < slides.size(); ++i)
        entries.append({QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1), slides[i]});
    entries.append(extra);
    return makePackage(entries);
}

// Reads the shapes of a deck with a single slide. A deck that cannot be read also gives an empty
// list, so callers need to check the number of shapes or their content to notice a failure.
std::vector<PptxShape> shapesOf(const QByteArray &tree, PackageEntries extra = {})
{
    const std::optional<PptxDeck> deck = parsePptxDeck(deckOf({slideXml(tree)}, extra));
    return deck ? deck->slides.front().shapes : std::vector<PptxShape>{};
}

// Coordinates are fractions of the slide, not EMU or points. Everything but the rectangle keeps
// its default, so comparing against a box also checks that no fill, outline, text or picture was
// picked up.
PptxShape box(double x, double y, double w, double h)
{
    PptxShape s;
    s.rect = PptxRect{x, y, w, h};
    return s;
}

} // namespace

// Qt Test runs each slot that has a partner ending in _data once per row of that partner's table,
// and QFETCH finds the columns by name, so a renamed column has to change in both slots. Because
// Q_OBJECT stands in a .cpp file, the generated .moc has to be included at the end of it.
class TestPptxDeck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colors_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("color");
        // bg1 is not a colour of the theme itself: the master's map leads it to dk1, which is
        // 000000. The next row uses lt1, which the map does not list, so it is looked up in the
        // theme directly.
        QTest::newRow("bg1 through the map") << QByteArray("<a:schemeClr val='bg1'/>") << "000000";
        QTest::newRow("scheme by name") << QByteArray("<a:schemeClr val='lt1'/>") << "FFFFFF";
        // phClr stands for a colour supplied from elsewhere, and accent6 is absent from the theme.
        // Neither gives a colour, and no default takes its place.
        QTest::newRow("placeholder colour") << QByteArray("<a:schemeClr val='phClr'/>") << "";
        QTest::newRow("unknown scheme name") << QByteArray("<a:schemeClr val='accent6'/>") << "";
        QTest::newRow("theme stored upper-case") << QByteArray("<a:schemeClr val='accent1'/>") << "4472C4";
        // Luminance is scaled in HSL: white has a luminance of 1, times 0.75 is 0.75, and 0.75 *
        // 255 = 191.25 rounds to BF.
        QTest::newRow("lumMod") << QByteArray("<a:srgbClr val='FFFFFF'><a:lumMod val='75000'/></a:srgbClr>") << "BFBFBF";
        // The modifiers apply in order, first the factor and then the offset. 4472C4 has a
        // luminance of about 0.518, and 0.518 * 0.6 + 0.4 is about 0.711. Hue and saturation stay
        // as they were, which gives 8FAADC.
        QTest::newRow("lumMod and lumOff")
            << QByteArray("<a:srgbClr val='4472C4'><a:lumMod val='60000'/><a:lumOff val='40000'/></a:srgbClr>") << "8FAADC";
        QTest::newRow("lumMod darker") << QByteArray("<a:srgbClr val='4472C4'><a:lumMod val='75000'/></a:srgbClr>") << "2F5597";
        QTest::newRow("lumMod half") << QByteArray("<a:srgbClr val='ED7D31'><a:lumMod val='50000'/></a:srgbClr>") << "843C0B";
        QTest::newRow("tint") << QByteArray("<a:srgbClr val='000000'><a:tint val='50000'/></a:srgbClr>") << "808080";
        // 255 * 0.5 = 127.5 has to become 128, or 80 in hexadecimal; cutting off the fraction
        // would give 7F.
        QTest::newRow("shade rounds half up") << QByteArray("<a:srgbClr val='FFFFFF'><a:shade val='50000'/></a:srgbClr>") << "808080";
        // Tint moves each channel towards white and keeps the given share of its distance. For
        // red, 255 - (255 - 68) * 0.4 = 180.2, which is B4.
        QTest::newRow("tint of a theme colour") << QByteArray("<a:schemeClr val='accent1'><a:tint val='40000'/></a:schemeClr>") << "B4C7E7";
        QTest::newRow("lower case") << QByteArray("<a:srgbClr val='ff0000'/>") << "FF0000";
        QTest::newRow("five digits") << QByteArray("<a:srgbClr val='FF000'/>") << "";
        QTest::newRow("seven digits") << QByteArray("<a:srgbClr val='FF00000'/>") << "";
        // The value has six characters, so a length check alone lets it through, and number
        // parsers commonly accept a leading plus. Each character has to be a hexadecimal digit.
        QTest::newRow("not hexadecimal") << QByteArray("<a:srgbClr val='+12345'/>") << "";
        QTest::newRow("preset colour") << QByteArray("<a:prstClr val='red'/>") << "";
        QTest::newRow("alpha dropped") << QByteArray("<a:srgbClr val='FF0000'><a:alpha val='50000'/></a:srgbClr>") << "FF0000";
        QTest::newRow("system colour") << QByteArray("<a:sysClr val='00FF00'/>") << "00FF00";
        // 128 * 3 = 384 lies beyond a channel's range and has to stop at 255 instead of wrapping
        // round.
        QTest::newRow("shade past white is clamped") << QByteArray("<a:srgbClr val='808080'><a:shade val='300000'/></a:srgbClr>") << "FFFFFF";
    }
    void colors()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, color);
        // The parts are numbered 7 and 2 so that the rows fail if the loader only looks for
        // theme1.xml and slideMaster1.xml.
        office::OfficeArchive archive(makePackage({{"ppt/theme/theme7.xml", kTheme}, {"ppt/slideMasters/slideMaster2.xml", kMaster}}));
        const PptxTheme theme = PptxTheme::load(archive);
        // firstColor() is given the element around the colour, so the fragment is wrapped in a
        // fill, which also declares the a prefix that the fragment uses.
        const office::XmlDocument doc = office::XmlDocument::parse("<a:solidFill " + kNs + ">" + xml + "</a:solidFill>");
        QCOMPARE(resolveColor(firstColor(doc.root()), theme).value_or(QString()), color);
    }

    // A master that is not well-formed counts as no map, and the theme still loads. The usual
    // pairing then applies: bg1 leads to lt1 and tx2 to dk2.
    void themeWithoutMaster()
    {
        office::OfficeArchive archive(makePackage({{"ppt/theme/theme1.xml", kTheme}, {"ppt/slideMasters/slideMaster1.xml", "<broken"}}));
        const PptxTheme theme = PptxTheme::load(archive);
        QVERIFY(theme.colorMap.isEmpty());
        QCOMPARE(theme.scheme("bg1"), QStringLiteral("FFFFFF"));
        QCOMPARE(theme.scheme("tx2"), QStringLiteral("44546A"));
        QCOMPARE(theme.colors.size(), 5);
    }

    // A deck's numbers read as toDouble reads them, whole ones or not.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << "0" << true << 0.0;
        // Negative zero equals positive zero in a comparison, so only the signbit check at the end
        // of numbers() can tell whether the sign survived.
        QTest::newRow("minus zero") << "-0" << true << -0.0;
        QTest::newRow("emu") << "914400" << true << 914400.0;
        QTest::newRow("negative") << "-152400" << true << -152400.0;
        QTest::newRow("spaces around") << " \t42 " << true << 42.0;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        QTest::newRow("fifteen digits") << "999999999999999" << true << 999999999999999.0;
        // The value is larger than a signed 64-bit integer can hold (about 9.22e18), so reading
        // whole numbers through such an integer would overflow here. The fifteen digits of the row
        // above still fit a double exactly.
        QTest::newRow("twenty digits") << "12345678901234567890" << true << 12345678901234567890.0;
        QTest::newRow("plus sign") << "+5" << true << 5.0;
        QTest::newRow("fraction") << "1.5" << true << 1.5;
        QTest::newRow("exponent") << "-25e3" << true << -25000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("two minuses") << "--1" << false << 0.0;
        QTest::newRow("digits and a letter") << "12a" << false << 0.0;
        QTest::newRow("inner space") << "1 2" << false << 0.0;
        // These are Arabic-Indic digits. QChar::isDigit accepts them, so a test for digits has to
        // be limited to 0 to 9.
        QTest::newRow("other digits") << QStringView(u"\u0661\u0662").toString() << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
        QTest::newRow("past a double") << "1e400" << false << 0.0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        bool ok = false;
        const double parsed = QStringView(text).trimmed().toDouble(&ok);
        QCOMPARE(ok && std::isfinite(parsed), readable);
        const std::optional<double> read = deckNumber(text);
        QCOMPARE(read.has_value(), readable);
        if (!readable)
            return;
        QCOMPARE(*read, value);
        QCOMPARE(*read, parsed);
        QCOMPARE(std::signbit(*read), std::signbit(value));
    }

    void slideOrder_data()
    {
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<QStringList>("order");
        const QList<QByteArray> slides{slideXml(shape(xfrm("0", "0", "1", "1"), "<a:p><a:r><a:t>one</a:t></a:r></a:p>")),
                                       slideXml(shape(xfrm("0", "0", "1", "1"), "<a:p><a:r><a:t>two</a:t></a:r></a:p>")),
                                       slideXml(shape(xfrm("0", "0", "1", "1"), "<a:p><a:r><a:t>three</a:t></a:r></a:p>"))};
        // Targets are resolved against ppt, the folder of the presentation part. The first three
        // spell their path in different ways (relative, absolute, and with dot segments) and each
        // has to reach its slide. rId4 names a part that is not in the package.
        const QByteArray rels = packageRels("<Relationship Id='rId1' Target='slides/slide1.xml'/><Relationship Id='rId2' Target='/ppt/slides/slide2.xml'/>"
                                        "<Relationship Id='rId3' Target='./slides/../slides/slide3.xml'/><Relationship Id='rId4' Target='slides/none.xml'/>");
        auto presentation = [&](const QByteArray &ids) {
            return PackageEntries{{"ppt/presentation.xml", "<p:presentation " + kNs + "><p:sldIdLst>" + ids + "</p:sldIdLst></p:presentation>"},
                                  {"ppt/_rels/presentation.xml.rels", rels}};
        };
        // The list asks for 3, 4, 1, 2. The entry whose part does not exist is skipped without
        // failing the deck, which leaves three, one, two.
        QTest::newRow("presentation order")
            << deckOf(slides, presentation("<p:sldId r:id='rId3'/><p:sldId r:id='rId4'/><p:sldId r:id='rId1'/><p:sldId r:id='rId2'/>"))
            << QStringList{"three", "one", "two"};
        // An id counts only in the relationships namespace. Here one is in another namespace and
        // one in none, so the list yields no slide and the order falls back to the part numbers.
        QTest::newRow("id in another namespace")
            << deckOf(slides, presentation("<p:sldId xmlns:o='urn:other' o:id='rId3'/><p:sldId id='rId2'/>")) << QStringList{"one", "two", "three"};
        QList<QByteArray> many;
        for (int i = 1; i <= 10; ++i)
            many.append(slideXml(shape(xfrm("0", "0", "1", "1"), "<a:p><a:r><a:t>" + QByteArray::number(i) + "</a:t></a:r></a:p>")));
        // Sorted as text, slide10 would come before slide2; the numbers have to be compared as
        // numbers. slideX.xml has no number and is left out, so its text, 4, does not appear.
        QTest::newRow("numeric order") << deckOf({}, {{"ppt/slides/slide10.xml", many[9]}, {"ppt/slides/slide2.xml", many[1]},
                                                      {"ppt/slides/slide1.xml", many[0]}, {"ppt/slides/slideX.xml", many[3]}})
                                       << QStringList{"1", "2", "10"};
    }
    void slideOrder()
    {
        QFETCH(QByteArray, deck);
        QFETCH(QStringList, order);
        const std::optional<PptxDeck> parsed = parsePptxDeck(deck);
        QVERIFY(parsed);
        QStringList texts;
        // Each slide in the table has one shape with one paragraph and one run, which these
        // front() calls depend on. New rows have to keep that form.
        for (const PptxSlide &slide : parsed->slides)
            texts.append(slide.shapes.front().paragraphs.front().runs.front().text);
        QCOMPARE(texts, order);
    }

    void slideSize_data()
    {
        QTest::addColumn<QByteArray>("presentation");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<double>("widthPt");
        // Without a size the slide is 16:9 and 960 pt wide, which is 12192000 EMU / 12700.
        QTest::newRow("no presentation") << QByteArray() << 1.7777777777777777 << 960.0;
        QTest::newRow("no sldSz") << QByteArray("<p:presentation " + kNs + "/>") << 1.7777777777777777 << 960.0;
        QTest::newRow("4:3") << QByteArray("<p:presentation " + kNs + "><p:sldSz cx='9144000' cy='6858000'/></p:presentation>")
                             << 1.3333333333333333 << 720.0;
        // Width and ratio fall back separately: the width stays 9144000 / 12700 = 720, while a
        // height of zero cannot be divided by and gives the default ratio.
        QTest::newRow("zero height") << QByteArray("<p:presentation " + kNs + "><p:sldSz cx='9144000' cy='0'/></p:presentation>")
                                     << 1.7777777777777777 << 720.0;
        QTest::newRow("malformed") << QByteArray("<p:presentation") << 1.7777777777777777 << 960.0;
    }
    void slideSize()
    {
        QFETCH(QByteArray, presentation);
        QFETCH(double, aspect);
        QFETCH(double, widthPt);
        PackageEntries extra;
        // An empty value leaves the part out of the package altogether, which is a different case
        // from the malformed one. Both still have to produce a deck.
        if (!presentation.isEmpty())
            extra.append({"ppt/presentation.xml", presentation});
        const std::optional<PptxDeck> deck = parsePptxDeck(deckOf({slideXml({})}, extra));
        QVERIFY(deck);
        QCOMPARE(deck->aspectRatio, aspect);
        QCOMPARE(deck->slideWidthPt, widthPt);
    }

    void shapes()
    {
        // The child space of 1219200 by 685800 is drawn at twice its size, so the scale is 2. The
        // child's x becomes 1219200 + 609600 * 2 = 2438400, or 0.2 of the slide, and its width
        // doubles to 0.2 as well.
        const QByteArray group = "<p:grpSp><p:grpSpPr><a:xfrm><a:off x='1219200' y='685800'/><a:ext cx='2438400' cy='1371600'/>"
                                 "<a:chOff x='0' y='0'/><a:chExt cx='1219200' cy='685800'/></a:xfrm></p:grpSpPr>"
                                 + shape(xfrm("609600", "342900", "1219200", "685800")) + "</p:grpSp>";
        // A child extent of zero gives no scale to divide by. The children then keep their size,
        // so the child stays at 0.1 with a width of 0.1.
        const QByteArray flatGroup = "<p:grpSp><p:grpSpPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='1219200' cy='685800'/>"
                                     "<a:chOff x='0' y='0'/><a:chExt cx='0' cy='0'/></a:xfrm></p:grpSpPr>"
                                     + shape(xfrm("1219200", "0", "1219200", "685800")) + "</p:grpSp>";
        // Some of these elements must not yield a shape: the one whose outline is noFill, the one
        // with only blank text, the connector without a position, and the graphic frame. The
        // expected list below therefore has eleven entries, in document order.
        const QByteArray tree =
            shape(xfrm("1219200", "685800", "6096000", "3429000") + "<a:prstGeom prst='roundRect'/>")
            + shape(xfrm("0", "0", "1219200", "685800")
                    + "<a:prstGeom prst='roundRect'><a:avLst><a:gd name='adj' fmla='val 16667'/></a:avLst></a:prstGeom>")
            + shape(xfrm("0", "0", "1219200", "685800") + "<a:prstGeom prst='bentConnector3'/>")
            + shape(xfrm("0", "0", "1219200", "685800") + "<a:prstGeom prst='triangle'/><a:solidFill><a:schemeClr val='phClr'/></a:solidFill>"
                    + "<a:gradFill><a:gsLst><a:gs pos='x'><a:srgbClr val='111111'/></a:gs><a:gs pos='50000'><a:srgbClr val='00FF00'/></a:gs>"
                      "</a:gsLst></a:gradFill>")
            + shape("<a:prstGeom prst='oval'/><a:gradFill><a:gsLst><a:gs pos='100000'><a:srgbClr val='0000FF'/></a:gs>"
                    "<a:gs pos='0'><a:srgbClr val='FF0000'/></a:gs></a:gsLst><a:lin ang='5400000'/></a:gradFill>"
                    "<a:ln w='25400'/>")
            + shape("<a:ln><a:noFill/><a:solidFill><a:srgbClr val='FF0000'/></a:solidFill></a:ln>")
            + shape("<a:ln><a:solidFill><a:srgbClr val='FF0000'/></a:solidFill></a:ln>")
            + shape({}, "<a:bodyPr anchor='ctr'/><a:p><a:pPr algn='r'/><a:r><a:rPr sz='2400' b='1'><a:solidFill><a:schemeClr val='tx1'/>"
                        "</a:solidFill></a:rPr><a:t>A</a:t></a:r><a:br/><a:fld type='slidenum'><a:rPr b='true' i='0'/><a:t>7</a:t></a:fld>"
                        "<a:endParaRPr/></a:p><a:p/><a:p><a:r><a:rPr b='0' sz='x'/><a:t> </a:t></a:r></a:p>")
            + shape({}, "<a:p><a:r><a:t>  </a:t></a:r></a:p>")
            + group + flatGroup
            + "<p:cxnSp><p:spPr>" + xfrm("0", "0", "1219200", "0") + "</p:spPr></p:cxnSp>"
            + "<p:cxnSp><p:spPr>" + xfrm("0", "0", "1219200", "0") + "<a:ln w='12700x'><a:srgbClr val='123456'/></a:ln></p:spPr></p:cxnSp>"
            + "<p:cxnSp><p:spPr/></p:cxnSp>"
            + "<p:graphicFrame/>";
        std::vector<PptxShape> shapes = shapesOf(tree);

        std::vector<PptxShape> expected;
        PptxShape s = box(0.1, 0.1, 0.5, 0.5);
        s.kind = PptxShapeKind::RoundRect;
        // Without an adjustment the corner ratio is 0.1. The next shape gives 16667, in units of
        // 1/100000, hence 0.16667.
        s.cornerRatio = 0.1;
        expected.push_back(s);
        s = box(0, 0, 0.1, 0.1);
        s.kind = PptxShapeKind::RoundRect;
        s.cornerRatio = 0.16667;
        expected.push_back(s);
        s = box(0, 0, 0.1, 0.1);
        s.kind = PptxShapeKind::Line;
        expected.push_back(s);
        s = box(0, 0, 0.1, 0.1);
        // The solid fill cannot be resolved, so the gradient is tried next. Its first stop has an
        // unreadable position and is dropped, and a gradient with one stop left becomes a plain
        // fill of that colour.
        s.fill = PptxFill{QStringLiteral("00FF00"), std::nullopt, 90};
        expected.push_back(s);
        s = PptxShape{};
        s.kind = PptxShapeKind::Ellipse;
        // The stops were written with the end first and have to come out sorted by position. The
        // angle is in 1/60000 of a degree, so 5400000 is 90.
        s.fill = PptxFill{std::nullopt, std::vector<PptxGradientStop>{{0, "FF0000"}, {1, "0000FF"}}, 90};
        // A width without a colour is kept: 25400 / 12700 = 2 pt. The next shape is the reverse, a
        // colour without a width, and gets 1 pt.
        s.lineWidthPt = 2;
        expected.push_back(s);
        s = PptxShape{};
        s.lineColor = QStringLiteral("FF0000");
        s.lineWidthPt = 1;
        expected.push_back(s);
        s = PptxShape{};
        s.anchor = PptxAnchor::Center;
        // sz is in hundredths of a point, so 2400 is 24, and an unreadable sz leaves the size
        // unset. tx1 is white through kMaster. The line break becomes a run of its own, the field
        // gives its stored text, and the empty and blank paragraphs stay because the shape has
        // other text.
        s.paragraphs = {PptxParagraph{PptxAlign::Right,
                                      {PptxRun{"A", 24.0, true, false, QStringLiteral("FFFFFF")}, PptxRun{"\n", {}, false, false, {}},
                                       PptxRun{"7", {}, true, false, {}}}},
                        PptxParagraph{}, PptxParagraph{PptxAlign::Left, {PptxRun{" ", {}, false, false, {}}}}};
        expected.push_back(s);
        // The group doubles its children and moves them by its offset.
        expected.push_back(box(0.2, 0.2, 0.2, 0.2));
        expected.push_back(box(0.1, 0, 0.1, 0.1));
        s = box(0, 0, 0.1, 0);
        s.kind = PptxShapeKind::Line;
        // A connector without a usable outline gets a grey line of 1 pt. The second connector
        // gives the same result: its width is unreadable, and its colour stands directly in a:ln
        // instead of inside a fill.
        s.lineColor = QStringLiteral("808080");
        s.lineWidthPt = 1;
        expected.push_back(s);
        expected.push_back(s);
        QCOMPARE(shapes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            if (shapes[i].rect && expected[i].rect) {
                QVERIFY2(qAbs(shapes[i].rect->x - expected[i].rect->x) < 1e-12 && qAbs(shapes[i].rect->y - expected[i].rect->y) < 1e-12
                             && qAbs(shapes[i].rect->w - expected[i].rect->w) < 1e-12 && qAbs(shapes[i].rect->h - expected[i].rect->h) < 1e-12,
                         qPrintable(QString::number(i)));
                // The rectangles come from divisions and may differ in the last bits. Once they
                // are within the tolerance, the expected one is copied over so that the exact
                // comparison below judges the other members. If just one side has a rectangle,
                // nothing is copied.
                shapes[i].rect = expected[i].rect;
            }
            QVERIFY2(shapes[i] == expected[i], qPrintable(QString::number(i)));
        }
        // A gradient angle when given, and a linear gradient's default.
        const auto angled = shapesOf(shape("<a:gradFill><a:gsLst><a:gs pos='0'><a:srgbClr val='000000'/></a:gs>"
                                           "<a:gs pos='100000'><a:srgbClr val='FFFFFF'/></a:gs></a:gsLst><a:lin ang='0'/></a:gradFill>"));
        // An angle of 0 that is written out has to stay 0 and not be taken for a missing one,
        // which would give 90.
        QCOMPARE(angled.front().fill->angle, 0.0);
    }

    // Text without a position is kept for the overlay; such a deck has no layout.
    void unplacedText()
    {
        const std::optional<PptxDeck> deck
            = parsePptxDeck(deckOf({slideXml(shape("<a:prstGeom prst='rect'/>", "<a:p><a:r><a:t>Title</a:t></a:r></a:p>"))}));
        QVERIFY(deck);
        QCOMPARE(deck->slides.front().shapes.size(), 1u);
        QVERIFY(!deck->slides.front().shapes.front().rect);
        QVERIFY(!deck->hasRenderableLayout());
        // One shape with a position is enough for a layout, even without fill, outline or text.
        QVERIFY(parsePptxDeck(deckOf({slideXml(shape(xfrm("0", "0", "1", "1")))}))->hasRenderableLayout());
    }

    // A slide that cannot be read stays in its place without shapes.
    void brokenSlideKeepsItsPlace()
    {
        // The second slide is cut off and so not well-formed XML, while the third is well-formed
        // but has no shape tree. Both have to keep their index, or the last slide would move up.
        const std::optional<PptxDeck> deck = parsePptxDeck(
            deckOf({slideXml(shape(xfrm("0", "0", "1", "1"))), "<p:sld><p:spTree>", "<p:sld/>",
                    slideXml(shape(xfrm("0", "0", "1", "1")))}));
        QVERIFY(deck);
        QCOMPARE(deck->slides.size(), 4u);
        QCOMPARE(deck->slides[0].shapes.size(), 1u);
        QVERIFY(deck->slides[1].shapes.empty());
        QVERIFY(deck->slides[2].shapes.empty());
        QCOMPARE(deck->slides[3].shapes.size(), 1u);
    }

    void pictures()
    {
        // The prefix of the embed attribute can be chosen, so that one picture carries a known id
        // in a foreign namespace. That picture has to be ignored although rId1 exists.
        auto picture = [](const char *id, const char *ns = "r") {
            return "<p:pic><p:blipFill><a:blip " + QByteArray(ns) + ":embed='" + id + "' xmlns:o='urn:other'/></p:blipFill><p:spPr>"
                + xfrm("0", "0", "1219200", "685800") + "</p:spPr></p:pic>";
        };
        // Of these eight pictures three remain. mid.jpg exceeds the budget, the EMF is not a
        // supported type, none.png is not in the package, the o:embed one is in the wrong
        // namespace, and rId9 has no relationship.
        const QByteArray tree = picture("rId1") + picture("rId2") + picture("rId3") + picture("rId4") + picture("rId5")
            + picture("rId6") + picture("rId1", "o") + picture("rId9");
        const QByteArray rels = packageRels("<Relationship Id='rId1' Target='../media/big.png'/><Relationship Id='rId2' Target='../media/mid.jpg'/>"
                                        "<Relationship Id='rId3' Target='../media/small.gif'/><Relationship Id='rId4' Target='../media/v.EMF'/>"
                                        "<Relationship Id='rId5' Target='../media/none.png'/><Relationship Id='rId6' Target='/ppt/media/t.webp'/>");
        const std::vector<PptxShape> shapes = shapesOf(tree, {{"ppt/slides/_rels/slide1.xml.rels", rels},
                                                              {"ppt/media/big.png", QByteArray(10 << 20, 'a')},
                                                              {"ppt/media/mid.jpg", QByteArray(8 << 20, 'b')},
                                                              {"ppt/media/small.gif", QByteArray(5 << 20, 'c')},
                                                              {"ppt/media/v.EMF", QByteArray(10, 'd')},
                                                              {"ppt/media/t.webp", QByteArray(1 << 20, 'e')}});
        QStringList kept;
        for (const PptxShape &shape : shapes) {
            QVERIFY(shape.rect);
            QCOMPARE(shape.lineWidthPt, 0.0);
            // The shift turns bytes into whole MiB, which keeps the expected strings short. The
            // content of one picture is compared separately below.
            kept.append(QStringLiteral("%1:%2").arg(shape.image->mime).arg(shape.image->bytes.size() >> 20));
        }
        // 10 + 8 MiB would pass 16 MiB; 10 + 5 + 1 MiB fit exactly.
        QCOMPARE(kept, (QStringList{"image/png:10", "image/gif:5", "image/webp:1"}));
        QCOMPARE(shapes[1].image->bytes, QByteArray(5 << 20, 'c'));
    }

    void notADeck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::newRow("not an archive") << QByteArray("PK not really") << int(office::OfficeError::Kind::Archive);
        // The archive itself is readable, but x.xml does not follow the slideN.xml pattern and the
        // presentation lists no slides. The error is therefore one of format, not of the archive.
        QTest::newRow("no slides") << makePackage({{"ppt/presentation.xml", "<p:presentation " + kNs + "/>"}, {"ppt/slides/x.xml", "<a/>"}})
                                   << int(office::OfficeError::Kind::Format);
    }
    void notADeck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        // The same bytes go through both entry points: parsePptxDeck() reports failure as an empty
        // optional, while readPptxDeck() throws and tells the kind.
        QVERIFY(!parsePptxDeck(bytes));
        try {
            readPptxDeck(bytes);
            QFAIL("read");
        } catch (const office::OfficeError &error) {
            QCOMPARE(int(error.kind()), kind);
        }
    }

    void paths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        QTest::newRow("parent") << "ppt/slides" << "../media/image1.png" << "ppt/media/image1.png";
        QTest::newRow("absolute") << "ppt/slides" << "/ppt/media/a.png" << "ppt/media/a.png";
        // The first step up removes ppt and the other two have nothing left to remove. They are
        // ignored, so a path cannot leave the package root.
        QTest::newRow("above the root") << "ppt" << "../../../x.png" << "x.png";
        // Empty segments and single dots are dropped, and an empty folder adds no leading slash.
        QTest::newRow("dots and empty") << "" << ".//a/./b" << "a/b";
    }
    void paths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        QFETCH(QString, path);
        QCOMPARE(resolvePackagePath(folder, target), path);
    }
};

KESTRUM_REGISTER_TEST(TestPptxDeck)
#include "tst_pptx_deck.moc"

/*
 * Reads a presentation package into slides of placed shapes. The slide size comes first, since
 * positions are divided by it; then the slide parts are put in order, the theme is loaded, and one
 * reader goes over the slides in turn, flattening each shape tree into a list with rectangles,
 * fills, outlines, text and pictures. The pictures of all slides draw on one shared budget. An
 * OfficeError inside a slide costs that slide alone, while one that stops the whole deck is turned
 * into an empty result by the outermost function.
 */
#include "services/file_preview/pptx/pptx_deck.h"

#include "core/logging.h"
#include "services/file_preview/office/html_text.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/pptx/pptx_colors.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kestrum::pptx {

using office::OfficeError;
using office::XmlDocument;
using office::XmlElement;

namespace {

// Sizes in the markup are in EMU; these defaults make a slide of 960 by 540 points. They stand in
// for a size that is absent or can't be read.
constexpr double kDefaultWidth = 12'192'000;
constexpr double kDefaultHeight = 6'858'000;
constexpr double kEmuPerPoint = 12'700;
// The transitional and the strict form of the format put relationship references in different
// namespaces, so both are tried.
const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kStrictRelationshipsNs = QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships");

// An absent attribute and one that is not a finite number give the same empty result, so callers
// need one fallback for both.
std::optional<double> numberAttribute(const XmlElement &element, QStringView name)
{
    if (!element || !element.hasAttribute(name))
        return std::nullopt;
    return deckNumber(element.attributeView(name));
}

// A relationship reference (`id` of sldId, `embed` of blip).
QString relationshipAttribute(const XmlElement &element, QStringView local)
{
    // The lookup must go by namespace: a sldId carries a plain `id` of its own beside the
    // relationship `id`, and a match by local name could return the wrong one.
    if (element.hasAttributeNS(kRelationshipsNs, local))
        return element.attributeNS(kRelationshipsNs, local);
    return element.attributeNS(kStrictRelationshipsNs, local);
}

XmlDocument parsePart(const QByteArray &bytes)
{
    return XmlDocument::parse(office::utf8Part(bytes, true));
}

// Maps relationship ids to targets as written; callers resolve them against a folder. A missing or
// malformed part gives an empty map, and of a repeated id the last target stays.
QHash<QString, QString> relTargets(office::OfficeArchive &archive, const QString &path)
{
    QHash<QString, QString> map;
    try {
        const std::optional<QByteArray> bytes = archive.read(path);
        if (!bytes)
            return map;
        const XmlDocument doc = parsePart(*bytes);
        for (const XmlElement &rel : doc.all(u"Relationship"))
            if (rel.hasAttribute(u"Id") && rel.hasAttribute(u"Target"))
                map.insert(rel.attribute(u"Id"), rel.attribute(u"Target"));
    } catch (const OfficeError &error) {
        // A part over the caps is not treated as a missing one: the error goes on to the caller.
        if (error.kind() == OfficeError::Kind::Limit)
            throw;
        map.clear();
    }
    return map;
}

// "ppt/slides/slide1.xml" gives "ppt/slides"; a path without a slash gives an empty folder.
QString dirName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Without a slash lastIndexOf gives -1, so the whole path is returned.
QString baseName(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Maps a coordinate as x * sx + ox, and y likewise. The result is a fraction of the slide's width
// or height, however deep the groups nest.
struct Transform {
    double sx = 0;
    double ox = 0;
    double sy = 0;
    double oy = 0;
};

// The width is in points. A missing colour means the line gave a width but no colour that
// resolves.
struct Outline {
    std::optional<QString> color;
    double width = 1;
};

// Reads one slide at a time: read() sets the folder and relationships that parsePicture needs, and
// the next call replaces them. The archive, theme and budget are held by reference and must
// outlive the reader.
class SlideReader {
public:
    SlideReader(office::OfficeArchive &archive, const PptxTheme &theme, office::ImageBudget &budget)
        : m_archive(archive)
        , m_theme(theme)
        , m_budget(budget)
    {
    }

    PptxSlide read(const QString &path, double width, double height)
    {
        PptxSlide slide;
        std::optional<QByteArray> bytes = m_archive.read(path);
        if (!bytes)
            return slide;
        const XmlDocument doc = parsePart(*bytes);
        bytes.reset(); // the tree holds all that is needed of it
        const XmlElement root = doc.root();
        // The root is tested separately because findFirst looks at descendants only.
        const XmlElement tree = root.is(u"spTree") ? root : root.findFirst(u"spTree");
        if (!tree)
            return slide;
        m_folder = dirName(path);
        // For "ppt/slides/slide3.xml" this is "ppt/slides/_rels/slide3.xml.rels". It must be
        // loaded before the walk, which looks up pictures in it.
        m_rels = relTargets(m_archive, m_folder + (m_folder.isEmpty() ? "" : "/") + "_rels/" + baseName(path) + ".rels");
        // Scales to fractions: x 3,048,000 on a slide 12,192,000 wide becomes 0.25. A size of zero
        // or less gives scale 0 instead of a division by zero.
        const Transform transform{width > 0 ? 1 / width : 0, 0, height > 0 ? 1 / height : 0, 0};
        // Room for the shapes at once: a slide of very many never holds
        // them twice while its list grows.
        size_t shapes = 0;
        // Counts direct children only; shapes inside groups are not in the number, so the list may
        // still grow for them.
        tree.forEachChild([&](const XmlElement &child) { shapes += child.is(u"sp") || child.is(u"pic") || child.is(u"cxnSp"); });
        slide.shapes.reserve(shapes);
        walk(tree, transform, slide.shapes);
        return slide;
    }

private:
    // Adds shapes in document order. A group adds no shape of its own: its children go into the
    // same list under the group's transform. The parser's cap on nesting also bounds this
    // recursion.
    void walk(const XmlElement &parent, const Transform &transform, std::vector<PptxShape> &shapes)
    {
        parent.forEachChild([&](const XmlElement &child) {
            std::optional<PptxShape> shape;
            if (child.is(u"sp"))
                shape = parseShape(child, transform);
            else if (child.is(u"pic"))
                shape = parsePicture(child, transform);
            else if (child.is(u"cxnSp"))
                shape = parseConnector(child, transform);
            else if (child.is(u"grpSp"))
                walk(child, groupTransform(child, transform), shapes);
            if (shape)
                shapes.push_back(std::move(*shape));
        });
    }

    static Transform groupTransform(const XmlElement &group, const Transform &parent)
    {
        const XmlElement xfrm = group.firstChild(u"grpSpPr").firstChild(u"xfrm");
        const XmlElement off = xfrm.firstChild(u"off");
        const XmlElement ext = xfrm.firstChild(u"ext");
        const auto x = numberAttribute(off, u"x");
        const auto y = numberAttribute(off, u"y");
        const auto cx = numberAttribute(ext, u"cx");
        const auto cy = numberAttribute(ext, u"cy");
        // Without a full position and size the group has no mapping of its own, and its children
        // are placed as if they stood in the parent.
        if (!x || !y || !cx || !cy)
            return parent;
        const XmlElement chOff = xfrm.firstChild(u"chOff");
        const XmlElement chExt = xfrm.firstChild(u"chExt");
        // Missing child values default to the group's own, which makes the factor 1 and the shift
        // 0.
        const double chX = numberAttribute(chOff, u"x").value_or(*x);
        const double chY = numberAttribute(chOff, u"y").value_or(*y);
        const double chCx = numberAttribute(chExt, u"cx").value_or(*cx);
        const double chCy = numberAttribute(chExt, u"cy").value_or(*cy);
        // A child extent of zero would divide by zero, so that axis is left unscaled.
        const double kx = chCx == 0 ? 1 : *cx / chCx;
        const double ky = chCy == 0 ? 1 : *cy / chCy;
        // A child coordinate c lies at off + (c - chOff) * k in the parent, and the parent's
        // transform then applies. With off 1000, ext 2000, chOff 200 and chExt 4000, k is 0.5 and
        // c = 400 lands at 200 + 900 = 1100.
        return Transform{kx * parent.sx, (*x - chX * kx) * parent.sx + parent.ox, ky * parent.sy,
                         (*y - chY * ky) * parent.sy + parent.oy};
    }

    // Gives a rectangle only when all four numbers are there. The offsets apply to the position
    // alone, since a size doesn't shift.
    static std::optional<PptxRect> rectOf(const XmlElement &spPr, const Transform &t)
    {
        const XmlElement xfrm = spPr.firstChild(u"xfrm");
        const auto x = numberAttribute(xfrm.firstChild(u"off"), u"x");
        const auto y = numberAttribute(xfrm.firstChild(u"off"), u"y");
        const auto cx = numberAttribute(xfrm.firstChild(u"ext"), u"cx");
        const auto cy = numberAttribute(xfrm.firstChild(u"ext"), u"cy");
        if (!x || !y || !cx || !cy)
            return std::nullopt;
        return PptxRect{*x * t.sx + t.ox, *y * t.sy + t.oy, *cx * t.sx, *cy * t.sy};
    }

    // Sets the kind only for the presets named here; any other leaves the shape's default.
    static void geometry(const XmlElement &spPr, PptxShape &shape)
    {
        const XmlElement preset = spPr.firstChild(u"prstGeom");
        if (!preset || !preset.hasAttribute(u"prst"))
            return;
        const QString prst = preset.attribute(u"prst");
        if (prst == u"ellipse" || prst == u"oval") {
            shape.kind = PptxShapeKind::Ellipse;
        } else if (prst == u"roundRect") {
            shape.kind = PptxShapeKind::RoundRect;
            // Stands unless the first guide is a plain "val" formula: "val 16667" gives 0.16667,
            // while any other formula keeps 0.1.
            shape.cornerRatio = 0.1;
            const QString formula = preset.firstChild(u"avLst").firstChild(u"gd").attribute(u"fmla");
            if (formula.startsWith(QLatin1String("val ")))
                if (const auto value = deckNumber(QStringView(formula).sliced(4)))
                    shape.cornerRatio = *value / 100000;
        } else if (prst == u"line" || prst.startsWith(QLatin1String("straightConnector"))
                   || prst.startsWith(QLatin1String("bentConnector")) || prst.startsWith(QLatin1String("curvedConnector"))) {
            // Bent and curved connectors become the same kind as a straight line.
            shape.kind = PptxShapeKind::Line;
        }
    }

    std::optional<QString> colorIn(const XmlElement &element) const
    {
        const XmlElement color = firstColor(element);
        return color ? resolveColor(color, m_theme) : std::nullopt;
    }

    std::optional<PptxFill> fillOf(const XmlElement &spPr) const
    {
        // A solid fill whose colour doesn't resolve is passed over, and the gradient below still
        // gets its chance.
        if (const XmlElement solid = spPr.firstChild(u"solidFill"))
            if (std::optional<QString> color = colorIn(solid))
                return PptxFill{std::move(color), std::nullopt, 90};
        const XmlElement gradient = spPr.firstChild(u"gradFill");
        const XmlElement list = gradient.firstChild(u"gsLst");
        if (!list)
            return std::nullopt;
        std::vector<PptxGradientStop> stops;
        list.forEachChild([&](const XmlElement &stop) {
            // A stop needs both a position and a colour that resolves, or it is dropped. Position
            // 50000 becomes 0.5.
            const auto position = numberAttribute(stop, u"pos");
            std::optional<QString> color = colorIn(stop);
            if (position && color)
                stops.push_back({qBound(0.0, *position / 100000, 1.0), *color});
        }, u"gs");
        if (stops.empty())
            return std::nullopt;
        // A single usable stop can't form a gradient, so its colour becomes a solid fill.
        if (stops.size() == 1)
            return PptxFill{stops.front().color, std::nullopt, 90};
        // Stable, so stops at the same position keep their document order, which decides the
        // colour on each side of a hard edge.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const PptxGradientStop &a, const PptxGradientStop &b) { return a.position < b.position; });
        // Angles are in 60,000ths of a degree: 5400000 is 90, which is also the value when none is
        // given.
        const auto angle = numberAttribute(gradient.firstChild(u"lin"), u"ang");
        return PptxFill{std::nullopt, std::move(stops), angle ? *angle / 60000 : 90};
    }

    std::optional<Outline> outlineOf(const XmlElement &spPr) const
    {
        const XmlElement line = spPr.firstChild(u"ln");
        // An explicit noFill turns the outline off even where a width is given.
        if (!line || line.firstChild(u"noFill"))
            return std::nullopt;
        const auto width = numberAttribute(line, u"w");
        std::optional<QString> color = colorIn(line.firstChild(u"solidFill"));
        if (!width && !color)
            return std::nullopt;
        // 19050 EMU is 1.5 points; a line with a colour but no width gets 1.
        return Outline{std::move(color), width ? *width / kEmuPerPoint : 1};
    }

    PptxRun run(const XmlElement &element) const
    {
        PptxRun run;
        if (const XmlElement props = element.firstChild(u"rPr")) {
            // Sizes are in hundredths of a point: 1800 is 18. Without the attribute the size stays
            // unset for the caller to choose.
            if (const auto size = numberAttribute(props, u"sz"))
                run.sizePt = *size / 100;
            // An absent attribute reads as false, like any value other than "1" or "true".
            auto flag = [&](QStringView name) {
                const QStringView value = props.attributeView(name);
                return value == u"1" || value == u"true";
            };
            run.bold = flag(u"b");
            run.italic = flag(u"i");
            run.color = colorIn(props.firstChild(u"solidFill"));
        }
        run.text = element.firstChild(u"t").text();
        return run;
    }

    std::vector<PptxParagraph> paragraphs(const XmlElement &body) const
    {
        std::vector<PptxParagraph> out;
        body.forEachChild([&](const XmlElement &p) {
            PptxParagraph paragraph;
            const QStringView align = p.firstChild(u"pPr").attributeView(u"algn");
            // An absent or unknown alignment counts as left.
            paragraph.align = align == u"ctr" ? PptxAlign::Center
                : align == u"r"               ? PptxAlign::Right
                : align == u"just"            ? PptxAlign::Justify
                                              : PptxAlign::Left;
            // A line break becomes a run of its own holding just a newline, so it keeps its place
            // between the text runs; isEmpty trims it away.
            p.forEachChild([&](const XmlElement &child) {
                if (child.is(u"r") || child.is(u"fld"))
                    paragraph.runs.push_back(run(child));
                else if (child.is(u"br"))
                    paragraph.runs.push_back(PptxRun{QStringLiteral("\n"), std::nullopt, false, false, std::nullopt});
            });
            // Paragraphs without runs are kept too, so blank lines in the text survive.
            out.push_back(std::move(paragraph));
        }, u"p");
        return out;
    }

    std::optional<PptxShape> parseShape(const XmlElement &element, const Transform &transform) const
    {
        const XmlElement spPr = element.firstChild(u"spPr");
        PptxShape shape;
        shape.rect = rectOf(spPr, transform);
        geometry(spPr, shape);
        shape.fill = fillOf(spPr);
        const std::optional<Outline> outline = outlineOf(spPr);
        const XmlElement body = element.firstChild(u"txBody");
        shape.paragraphs = paragraphs(body);
        const QStringView anchor = body.firstChild(u"bodyPr").attributeView(u"anchor");
        shape.anchor = anchor == u"ctr" ? PptxAnchor::Center : anchor == u"b" ? PptxAnchor::Bottom : PptxAnchor::Top;
        // A shape is dropped only when it has none of the four. One without a rectangle but with
        // text is kept, so its words are not lost.
        if (!shape.rect && !shape.fill && !outline && !shape.hasText())
            return std::nullopt;
        if (outline) {
            shape.lineColor = outline->color;
            shape.lineWidthPt = outline->width;
        }
        return shape;
    }

    // Becomes a line whatever its preset says. Without a rectangle there is nothing to draw it
    // between, so it is dropped.
    std::optional<PptxShape> parseConnector(const XmlElement &element, const Transform &transform) const
    {
        const XmlElement spPr = element.firstChild(u"spPr");
        PptxShape shape;
        shape.rect = rectOf(spPr, transform);
        if (!shape.rect)
            return std::nullopt;
        const std::optional<Outline> outline = outlineOf(spPr);
        shape.kind = PptxShapeKind::Line;
        // A connector without a resolved colour is drawn grey rather than left out.
        shape.lineColor = outline && outline->color ? outline->color : QStringLiteral("808080");
        shape.lineWidthPt = outline ? outline->width : 1;
        return shape;
    }

    std::optional<PptxShape> parsePicture(const XmlElement &element, const Transform &transform)
    {
        const XmlElement blip = element.firstChild(u"blipFill").firstChild(u"blip");
        const QString id = relationshipAttribute(blip, u"embed");
        const auto target = m_rels.constFind(id);
        if (id.isEmpty() || target == m_rels.constEnd())
            return std::nullopt;
        // Targets are relative to the slide's folder: "../media/image1.png" from "ppt/slides" is
        // "ppt/media/image1.png".
        const QString path = resolvePackagePath(m_folder, *target);
        if (!m_archive.contains(path))
            return std::nullopt;
        // Lower-cased for the suffix test only; lookups keep the path as written. These metafiles
        // are left out before reading, so they take nothing from the budget.
        const QString lower = path.toLower();
        if (lower.endsWith(QLatin1String(".emf")) || lower.endsWith(QLatin1String(".wmf")))
            return std::nullopt;
        // Read only while it fits what is left of the budget.
        office::OfficeArchive::Bounded picture = m_archive.readAtMost(path, m_budget.remaining());
        // tryConsume comes last: a picture that is missing or over the cap is not charged.
        if (!picture.found || picture.overCap || !m_budget.tryConsume(picture.bytes.size()))
            return std::nullopt;
        PptxShape shape;
        // May be empty: a picture is kept even without a position of its own.
        shape.rect = rectOf(element.firstChild(u"spPr"), transform);
        shape.image = PptxImage{std::move(picture.bytes), office::guessImageMime(path)};
        return shape;
    }

    office::OfficeArchive &m_archive;
    const PptxTheme &m_theme;
    office::ImageBudget &m_budget;
    QString m_folder;
    QHash<QString, QString> m_rels;
};

// Prefers the order the presentation lists its slides in. When that can't be read or leads to no
// existing part, it falls back to the numbers in the part names.
QStringList slidePaths(office::OfficeArchive &archive)
{
    const QString presentation = QStringLiteral("ppt/presentation.xml");
    if (archive.contains(presentation)) {
        try {
            const QHash<QString, QString> rels = relTargets(archive, QStringLiteral("ppt/_rels/presentation.xml.rels"));
            if (!rels.isEmpty()) {
                QStringList paths;
                const XmlDocument doc = parsePart(*archive.read(presentation));
                for (const XmlElement &slide : doc.all(u"sldId")) {
                    // Entries whose relationship or part is missing are skipped, and the others
                    // keep their order.
                    const auto target = rels.constFind(relationshipAttribute(slide, u"id"));
                    if (target == rels.constEnd())
                        continue;
                    const QString path = resolvePackagePath(QStringLiteral("ppt"), *target);
                    if (archive.contains(path))
                        paths.append(path);
                }
                if (!paths.isEmpty())
                    return paths;
            }
        } catch (const OfficeError &error) {
            // Only a Limit error ends the reading; others lead to the search by name below.
            if (error.kind() == OfficeError::Kind::Limit)
                throw;
        }
    }
    static const QRegularExpression pattern(QStringLiteral("^ppt/slides/slide(\\d+)\\.xml$"));
    std::vector<std::pair<qint64, QString>> numbered;
    for (const QString &entry : archive.entries()) {
        const QRegularExpressionMatch match = pattern.match(entry);
        if (match.hasMatch()) {
            bool ok = false;
            // Sorted as numbers, so slide10 comes after slide2. A number too long for 64 bits
            // counts as 0 and goes to the front.
            const qint64 number = match.captured(1).toLongLong(&ok);
            numbered.emplace_back(ok ? number : 0, entry);
        }
    }
    // Equal numbers, as in slide1 and slide01, keep their archive order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList paths;
    for (const auto &[number, path] : numbered)
        paths.append(path);
    return paths;
}

} // namespace

// True also for a paragraph without runs; spaces and line breaks alone don't count as text.
bool PptxParagraph::isEmpty() const
{
    return std::all_of(runs.begin(), runs.end(), [](const PptxRun &run) { return run.text.trimmed().isEmpty(); });
}

bool PptxShape::hasText() const
{
    return std::any_of(paragraphs.begin(), paragraphs.end(), [](const PptxParagraph &p) { return !p.isEmpty(); });
}

// One shape with a rectangle or a picture is enough. A deck whose shapes hold only text without
// positions gives false.
bool PptxDeck::hasRenderableLayout() const
{
    for (const PptxSlide &slide : slides)
        for (const PptxShape &shape : slide.shapes)
            if (shape.rect || shape.image)
                return true;
    return false;
}

QString resolvePackagePath(const QString &folder, const QString &target)
{
    // A target with a leading slash starts at the package root and ignores the folder. An empty
    // folder leaves an empty first segment, which the loop skips.
    const QString joined = target.startsWith(u'/') ? target.mid(1) : folder + u'/' + target;
    QStringList kept;
    for (const QString &segment : joined.split(u'/')) {
        if (segment.isEmpty() || segment == u".")
            continue;
        // A ".." beyond the root is ignored, so the result never climbs out of the package.
        if (segment == u"..") {
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(segment);
    }
    return kept.join(u'/');
}

// Throws OfficeError when the deck as a whole can't be read; parsePptxDeck is the form that
// doesn't.
PptxDeck readPptxDeck(const QByteArray &bytes)
{
    office::OfficeArchive archive(bytes);
    double width = kDefaultWidth;
    double height = kDefaultHeight;
    try {
        if (const std::optional<QByteArray> presentation = archive.read(QStringLiteral("ppt/presentation.xml"))) {
            const XmlDocument doc = parsePart(*presentation);
            const XmlElement size = doc.root().findFirst(u"sldSz");
            width = numberAttribute(size, u"cx").value_or(kDefaultWidth);
            height = numberAttribute(size, u"cy").value_or(kDefaultHeight);
        }
    } catch (const OfficeError &error) {
        // Any error but Limit falls back to the default size, and the slides may still be found by
        // name.
        if (error.kind() == OfficeError::Kind::Limit)
            throw;
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    const QStringList paths = slidePaths(archive);
    // parsePptxDeck compares this exact message, so the two texts must change together.
    if (paths.isEmpty())
        throw OfficeError(OfficeError::Kind::Format, QStringLiteral("the package has no slides"));
    const PptxTheme theme = PptxTheme::load(archive);
    // One budget for the whole deck: pictures on earlier slides are served first, and later ones
    // that no longer fit are left out.
    office::ImageBudget budget{kPptxImageBudget, 0};
    SlideReader reader(archive, theme, budget);
    PptxDeck deck;
    // A width or height of zero or less gives 16:9 instead of a meaningless ratio.
    deck.aspectRatio = width > 0 && height > 0 ? width / height : 16.0 / 9.0;
    deck.slideWidthPt = width / kEmuPerPoint;
    for (const QString &path : paths) {
        // Each error here, Limit included, is logged and leaves an empty slide in place, so the
        // slides after it keep their numbers.
        try {
            deck.slides.push_back(reader.read(path, width, height));
        } catch (const OfficeError &error) {
            qCDebug(lcApp).noquote() << "PPTX slide parse failed (" + path + "): " + error.message();
            deck.slides.push_back(PptxSlide{});
        }
    }
    return deck;
}

std::optional<PptxDeck> parsePptxDeck(const QByteArray &bytes)
{
    try {
        return readPptxDeck(bytes);
    } catch (const OfficeError &error) {
        // A package without slides gives no result like the other failures, but is not logged.
        if (error.kind() != OfficeError::Kind::Format || error.message() != u"the package has no slides")
            qCDebug(lcApp).noquote() << "PPTX deck parse failed: " + error.message();
        return std::nullopt;
    }
}

} // namespace kestrum::pptx

/*
 * Turns a parsed deck into list rows and painted slides, and keeps the state of an image pager. A
 * slide is painted from SlideCanvasItem::paint through paintSlide to paintShape, which hands
 * pictures to paintImage and text to fillDocument. Shape places are fractions of the slide, while
 * font sizes and line widths are points multiplied by one scale, k, taken from the slide's width.
 * The canvas reads the deck through the PptxDeckModel it points to, so that model has to live as
 * long as the item uses it. The pager separates moves it asks of the view (goTo) from moves the
 * view reports back (landedOn).
 */
#include "platforms/desktop/widgets/preview/slide_views.h"

#include <QBuffer>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace kestrum::preview {

using namespace pptx;

namespace {

constexpr QRgb kDefaultRunColor = 0xFF1F2937;

// Reads six hex digits as an opaque colour: "1F2937" becomes 0xFF1F2937. Absent text, another
// length (a leading "#" makes seven) or a failed parse gives no value, so each caller picks its
// own fallback.
std::optional<QColor> hexColor(const std::optional<QString> &text)
{
    if (!text || text->size() != 6)
        return std::nullopt;
    bool ok = false;
    const uint value = text->toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(QRgb(0xFF000000u | value));
}

Qt::Alignment alignmentOf(PptxAlign align)
{
    switch (align) {
    case PptxAlign::Center:
        return Qt::AlignHCenter;
    case PptxAlign::Right:
        return Qt::AlignRight;
    case PptxAlign::Justify:
        return Qt::AlignJustify;
    case PptxAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The shape's paragraphs as a text column `width` wide at `k` pixels a point.
void fillDocument(QTextDocument &document, const PptxShape &shape, double k, double width)
{
    document.setDocumentMargin(0);
    // Insets can bring the width of a small box to zero or below. The floor of 1 keeps a real
    // column, since Qt takes a text width of -1 as "do not wrap".
    document.setTextWidth(std::max(1.0, width));
    QTextCursor cursor(&document);
    bool first = true;
    for (const PptxParagraph &paragraph : shape.paragraphs) {
        if (paragraph.isEmpty())
            continue;
        QTextBlockFormat block;
        block.setAlignment(alignmentOf(paragraph.align));
        block.setTopMargin(1);
        block.setBottomMargin(1);
        block.setLineHeight(120, QTextBlockFormat::ProportionalHeight);
        // A new document already holds one empty block. The first paragraph with content formats
        // that block; inserting another would leave a blank line on top.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const PptxRun &run : paragraph.runs) {
            // A line separator breaks the line inside the same block. Inserting "\n" itself would
            // start a new block and add the paragraph margins again.
            if (run.text == u"\n") {
                cursor.insertText(QString(QChar::LineSeparator));
                continue;
            }
            QTextCharFormat format;
            QFont font(QStringLiteral("Pretendard"));
            // Points become pixels here: on a 720 pt slide drawn 960 px wide k is 1.33, so the
            // default 18 pt gives 24 px. QFont refuses a pixel size of zero, hence the floor of 1
            // for tiny previews.
            font.setPixelSize(std::max(1, int(std::lround(run.sizePt.value_or(18) * k))));
            font.setWeight(run.bold ? QFont::Bold : QFont::Normal);
            font.setItalic(run.italic);
            format.setFont(font);
            format.setForeground(hexColor(run.color).value_or(QColor::fromRgba(kDefaultRunColor)));
            cursor.insertText(run.text, format);
        }
    }
}

void paintImage(QPainter &painter, const PptxImage &image, const QRectF &box)
{
    QBuffer buffer;
    buffer.setData(image.bytes);
    QImageReader reader(&buffer);
    // The size is asked before decoding so that a large picture can be decoded already reduced.
    // When the format cannot tell its size, the picture is decoded in full.
    const QSize size = reader.size();
    if (size.isValid() && std::isfinite(box.width())) {
        // A 4000 x 3000 picture in a box 799.2 px wide is decoded at 800 x 600. Smaller pictures
        // keep their own size here and are stretched only when drawn.
        const int width = std::clamp(int(std::ceil(box.width())), 1, 2000);
        if (size.width() > width)
            reader.setScaledSize(QSize(width, std::max(1, int(double(size.height()) * width / size.width()))));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    // The picture keeps its proportions and is centred: 400 x 300 in an 800 x 800 box is drawn at
    // 800 x 600 with 100 px free above and below.
    QSizeF fitted = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.drawImage(target, picture);
}

// Paints one shape inside its box, given in pixels. The box is a copy, so thickening a line does
// not touch the caller's value. A picture is drawn in place of fill, outline and text.
void paintShape(QPainter &painter, const PptxShape &shape, double k, QRectF box)
{
    if (shape.kind == PptxShapeKind::Line) {
        const double t = std::max(1.0, shape.lineWidthPt * k);
        // A level line has no height and would be clipped away, so the box grows evenly around it
        // before the clip is set: at y 100 with a thickness of 3 it spans 98.5 to 101.5.
        if (box.height() < t)
            box = QRectF(box.x(), box.y() - (t - box.height()) / 2, box.width(), t);
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    if (shape.image) {
        paintImage(painter, *shape.image, box);
    } else if (shape.kind == PptxShapeKind::Line) {
        painter.fillRect(box, hexColor(shape.lineColor).value_or(QColor(0, 0, 0, 138)));
    } else {
        QBrush brush(Qt::NoBrush);
        // A gradient needs two stops; with fewer, the plain fill colour is tried, and without a
        // readable colour the shape stays unfilled.
        if (shape.fill && shape.fill->stops && shape.fill->stops->size() >= 2) {
            const double a = shape.fill->angle * M_PI / 180.0;
            const QPointF c = box.center();
            // The axis runs through the centre, and y grows downwards: for a 200 x 100 box, angle
            // 0 goes from left to right, and angle 90 gives a half of (0, 50), from top to bottom.
            const QPointF half(box.width() / 2 * std::cos(a), box.height() / 2 * std::sin(a));
            QLinearGradient gradient(c - half, c + half);
            for (const PptxGradientStop &stop : *shape.fill->stops)
                gradient.setColorAt(std::clamp(stop.position, 0.0, 1.0),
                                    hexColor(stop.color).value_or(QColor(Qt::transparent)));
            brush = QBrush(gradient);
        } else if (shape.fill) {
            if (const auto color = hexColor(shape.fill->color))
                brush = QBrush(*color);
        }
        QPen pen(Qt::NoPen);
        const auto lineColor = hexColor(shape.lineColor);
        if (lineColor && shape.lineWidthPt > 0) {
            pen = QPen(*lineColor, std::clamp(shape.lineWidthPt * k, 0.5, 20.0));
            pen.setJoinStyle(Qt::MiterJoin);
        }
        painter.setBrush(brush);
        painter.setPen(pen);
        // A pen is centred on its path, so half of it would fall outside the box and be cut by the
        // clip. A 4 px pen moves the outline in by 2 px on each side.
        const QRectF outline = pen.style() == Qt::NoPen ? box : box.adjusted(pen.widthF() / 2, pen.widthF() / 2,
                                                                               -pen.widthF() / 2, -pen.widthF() / 2);
        if (shape.kind == PptxShapeKind::Ellipse) {
            painter.drawEllipse(outline);
        } else if (shape.kind == PptxShapeKind::RoundRect) {
            const double r = std::min(box.width(), box.height()) * shape.cornerRatio;
            painter.drawRoundedRect(outline, r, r);
        } else {
            painter.drawRect(outline);
        }
        if (shape.hasText()) {
            const QRectF inner = box.adjusted(4, 4, -4, -4);
            QTextDocument document;
            fillDocument(document, shape, k, inner.width());
            // The height is known only once the document has its text and width, so it is read
            // after fillDocument. Anchoring then places the block: 32 px of text in 92 px of room
            // starts 30 px down when centred.
            const double height = document.size().height();
            double top = inner.top();
            if (shape.anchor == PptxAnchor::Center)
                top = inner.top() + (inner.height() - height) / 2;
            else if (shape.anchor == PptxAnchor::Bottom)
                top = inner.bottom() - height;
            painter.save();
            // The clip is set before the translation because it is given in the painter's current
            // coordinates; afterwards it would move along with the text.
            painter.setClipRect(inner, Qt::IntersectClip);
            painter.translate(inner.left(), top);
            document.drawContents(&painter);
            painter.restore();
        }
    }
    painter.restore();
}

} // namespace

PptxDeckModel::PptxDeckModel(QObject *parent)
    : core::ListModel<DeckSlideRow>(core::Scope::App, parent)
{
}

// Replaces the deck before the rows, so whoever reacts to the new rows already reads the new deck.
// A pointer taken from deck() earlier stays valid only while someone else still owns the old deck.
// A null deck leaves the list empty.
void PptxDeckModel::setDeck(std::shared_ptr<const PptxDeck> deck)
{
    m_deck = std::move(deck);
    QList<DeckSlideRow> rows;
    if (m_deck) {
        for (size_t i = 0; i < m_deck->slides.size(); ++i)
            rows << DeckSlideRow{int(i) + 1};
    }
    setRows(std::move(rows));
    Q_EMIT stateChanged();
}

qreal PptxDeckModel::aspectRatio() const
{
    return m_deck && m_deck->aspectRatio > 0 ? m_deck->aspectRatio : 16.0 / 9.0;
}

QHash<int, QByteArray> PptxDeckModel::roleNames() const
{
    return {{NumberRole, "number"}, {LabelRole, "label"}};
}

QVariant PptxDeckModel::roleData(const DeckSlideRow &row, int role) const
{
    if (role == NumberRole)
        return row.number;
    if (role == LabelRole)
        return QStringLiteral("SLIDE %1").arg(row.number);
    return {};
}

SlideCanvasItem::SlideCanvasItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SlideCanvasItem::setDeck(PptxDeckModel *deck)
{
    if (m_deck == deck)
        return;
    m_deck = deck;
    Q_EMIT deckChanged();
    update();
}

// Takes any number; the range is checked when painting, so index and deck can be set in either
// order.
void SlideCanvasItem::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
    update();
}

void SlideCanvasItem::paint(QPainter *painter)
{
    // The page is whitened here and not in paintSlide, so a missing deck or an index out of range
    // shows a blank page, and other callers of paintSlide provide their own background.
    painter->fillRect(QRectF(0, 0, width(), height()), Qt::white);
    const PptxDeck *deck = m_deck ? m_deck->deck() : nullptr;
    if (!deck || m_index < 0 || m_index >= int(deck->slides.size()))
        return;
    paintSlide(*painter, *deck, deck->slides[size_t(m_index)], size());
}

void SlideCanvasItem::paintSlide(QPainter &painter, const PptxDeck &deck, const PptxSlide &slide, const QSizeF &size)
{
    const double W = size.width();
    const double H = size.height();
    const double k = deck.slideWidthPt > 0 ? W / deck.slideWidthPt : 1.0;
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<const PptxShape *> loose;
    // Shapes are painted in list order, later ones over earlier ones. A shape without a place is
    // kept for the column below if it has text and is otherwise skipped.
    for (const PptxShape &shape : slide.shapes) {
        if (!shape.rect) {
            if (shape.hasText())
                loose.push_back(&shape);
            continue;
        }
        const QRectF box(shape.rect->x * W, shape.rect->y * H, shape.rect->w * W, shape.rect->h * H);
        paintShape(painter, shape, k, box);
    }
    if (loose.empty())
        return;
    // Text of shapes without a place: one column from the top-left corner.
    painter.save();
    painter.setClipRect(QRectF(0, 0, W, H));
    // Each text starts where the one before ended: after a first text 40 px high, the second
    // starts at 56. The column leaves 16 px on both sides, and what runs past the slide is
    // clipped.
    double top = 16;
    for (const PptxShape *shape : loose) {
        QTextDocument document;
        fillDocument(document, *shape, k, W - 32);
        painter.save();
        painter.translate(16, top);
        document.drawContents(&painter);
        painter.restore();
        top += document.size().height();
    }
    painter.restore();
}

SlideOutlineModel::SlideOutlineModel(QObject *parent)
    : core::ListModel<OutlineSlide>(core::Scope::App, parent)
{
}

QHash<int, QByteArray> SlideOutlineModel::roleNames() const
{
    return {{LabelRole, "label"}, {TitleRole, "title"}, {BodyRole, "body"}, {EmptyRole, "empty"}};
}

QVariant SlideOutlineModel::roleData(const OutlineSlide &row, int role) const
{
    switch (role) {
    case LabelRole:
        return QStringLiteral("SLIDE %1").arg(row.number);
    case TitleRole:
        // The first text is the title and the rest the body: "Intro", "A", "B" gives title "Intro"
        // and body "A", "B". A slide without texts yields an empty title and body.
        return row.texts.value(0);
    case BodyRole:
        return QStringList(row.texts.mid(1));
    case EmptyRole:
        return row.texts.isEmpty();
    default:
        return {};
    }
}

SlidePagerModel::SlidePagerModel(QObject *parent)
    : core::ListModel<SlideImageRow>(core::Scope::App, parent)
{
}

void SlidePagerModel::setSlides(const QStringList &urls)
{
    QList<SlideImageRow> rows;
    for (qsizetype i = 0; i < urls.size(); ++i)
        rows << SlideImageRow{urls.at(i), int(i)};
    // The place is reset before the rows change, so an index from a longer former list never meets
    // the new rows.
    m_current = 0;
    m_vertical = false;
    m_showThumbnails = true;
    setRows(std::move(rows));
    Q_EMIT stateChanged();
}

QString SlidePagerModel::counter() const
{
    return QStringLiteral("%1 / %2").arg(m_current + 1).arg(count());
}

QString SlidePagerModel::modeTooltip() const
{
    return m_vertical ? QStringLiteral("Vertical scroll") : QStringLiteral("Horizontal paging");
}

void SlidePagerModel::goTo(int index)
{
    // Without slides the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (count() == 0)
        return;
    m_current = std::clamp(index, 0, count() - 1);
    Q_EMIT stateChanged();
    // Sent even when the index stays the same, as with next() on the last slide, so the view is
    // brought back to the current slide.
    Q_EMIT moveRequested(m_current);
}

// Records a move the view has already made, so it sends no moveRequested. Landing on the slide
// goTo has just set changes nothing.
void SlidePagerModel::landedOn(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    Q_EMIT stateChanged();
}

void SlidePagerModel::toggleMode()
{
    m_vertical = !m_vertical;
    Q_EMIT stateChanged();
}

void SlidePagerModel::toggleThumbnails()
{
    m_showThumbnails = !m_showThumbnails;
    Q_EMIT stateChanged();
}

QHash<int, QByteArray> SlidePagerModel::roleNames() const
{
    return {{UrlRole, "url"}, {IndexRole, "slideIndex"}};
}

QVariant SlidePagerModel::roleData(const SlideImageRow &row, int role) const
{
    if (role == UrlRole)
        return row.url;
    if (role == IndexRole)
        return row.index;
    return {};
}

} // namespace kestrum::preview

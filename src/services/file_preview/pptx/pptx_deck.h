#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace kestrum::pptx {

// A presentation as absolutely positioned shapes, for a static preview.
// Positions are fractions of the slide; colours are six upper-case
// hexadecimal digits without "#".

enum class PptxShapeKind { Rect, RoundRect, Ellipse, Line };
enum class PptxAlign { Left, Center, Right, Justify };
enum class PptxAnchor { Top, Center, Bottom };

struct PptxRect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool operator==(const PptxRect &) const = default;
};

struct PptxRun {
    QString text; // exactly "\n" for a line break
    std::optional<double> sizePt;
    bool bold = false;
    bool italic = false;
    std::optional<QString> color;
    bool operator==(const PptxRun &) const = default;
};

struct PptxParagraph {
    PptxAlign align = PptxAlign::Left;
    std::vector<PptxRun> runs;
    // Every run's text is blank (or there is no run).
    bool isEmpty() const;
    bool operator==(const PptxParagraph &) const = default;
};

struct PptxGradientStop {
    double position = 0; // 0 to 1
    QString color;
    bool operator==(const PptxGradientStop &) const = default;
};

struct PptxFill {
    std::optional<QString> color; // a solid fill
    std::optional<std::vector<PptxGradientStop>> stops; // a gradient: two or more, by position
    double angle = 90; // degrees clockwise from left-to-right
    bool operator==(const PptxFill &) const = default;
};

struct PptxImage {
    QByteArray bytes;
    QString mime;
    bool operator==(const PptxImage &) const = default;
};

struct PptxShape {
    std::optional<PptxRect> rect;
    PptxShapeKind kind = PptxShapeKind::Rect;
    double cornerRatio = 0; // roundRect: radius over the shorter side
    std::optional<PptxFill> fill;
    std::optional<QString> lineColor;
    double lineWidthPt = 0;
    PptxAnchor anchor = PptxAnchor::Top;
    std::optional<PptxImage> image;
    std::vector<PptxParagraph> paragraphs;
    bool hasText() const;
    bool operator==(const PptxShape &) const = default;
};

struct PptxSlide {
    std::vector<PptxShape> shapes;
};

struct PptxDeck {
    double aspectRatio = 16.0 / 9.0;
    double slideWidthPt = 960;
    std::vector<PptxSlide> slides;
    bool isEmpty() const { return slides.empty(); }
    // Any shape of any slide has a rectangle or a picture.
    bool hasRenderableLayout() const;
};

// The most picture bytes one deck holds; later pictures that do not fit are
// left out one by one.
inline constexpr qint64 kPptxImageBudget = qint64(16) << 20;

// Reads a presentation. Throws office::OfficeError: Archive for bytes that
// are not a readable archive, Limit past a reading cap, Format when the
// package has no slide. A slide that cannot be read is kept without shapes.
PptxDeck readPptxDeck(const QByteArray &bytes);

// The same, for the viewers: none (and a debug log line) where readPptxDeck
// fails.
std::optional<PptxDeck> parsePptxDeck(const QByteArray &bytes);

// "../media/image1.png" against "ppt/slides" is "ppt/media/image1.png"; a
// target starting with "/" is taken from the package root.
QString resolvePackagePath(const QString &folder, const QString &target);

} // namespace kestrum::pptx

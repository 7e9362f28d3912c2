#pragma once

// Canvases written inline in an answer ("<varnCanvas title=… >body
// </varnCanvas>") and the record of one canvas card.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

namespace kestrum::rendering {

struct CanvasData {
    QString title;
    QString content;
    std::optional<QString> author;
    std::optional<QString> date;
    std::optional<QString> size;
    std::optional<QString> canvasId;
    bool isStreaming = false;

    bool hasCanvasId() const { return canvasId && !canvasId->isEmpty(); }

    // `untitled` stands for a missing title (the localized "Untitled").
    static CanvasData fromVarnCanvas(QStringView openingTag, QStringView body, const QString &untitled);
    // "523B", "12.5KB", "1.0MB": UTF-16 code units, not bytes.
    static QString calculateSize(QStringView body);

    bool operator==(const CanvasData &) const = default;
};

// The card's date: an ISO 8601 time in the local time zone of this machine
// ("Mar 4, 2025 09:30"); a time written with a zone or an offset is that
// instant, one written without is taken as local time. Empty when missing or
// unreadable.
QString canvasDateLabel(const std::optional<QString> &date);
// The metadata row: author, date (`today` when there is none) and size,
// joined by " · ".
QString canvasMetadataLine(const CanvasData &canvas, const QString &today);

struct CanvasPart {
    enum Kind { Text, Canvas } kind = Text;
    QString text;
    CanvasData canvas;
};

struct CanvasExtractionResult {
    QList<CanvasData> canvases;
    QString remainingText;
    QList<CanvasPart> parts;
};

class CanvasExtractor {
public:
    static bool hasCanvas(QStringView text);
    static CanvasExtractionResult extract(const QString &text, const QString &untitled);
};

} // namespace kestrum::rendering

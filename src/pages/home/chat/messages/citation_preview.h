#pragma once

// The content of a citation badge's hover preview: a web page (its preview
// title and description under the address), a knowledge file or canvas
// ("My Knowledge", the date, the file chip and its description), a
// connector item (the connector, the date, the item), or the loading bars
// while the details are fetched.

#include "models/remote/enriched_source.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

class CitationPreviewCache;

struct CitationPreview {
    Q_GADGET
    QML_VALUE_TYPE(citationPreview)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString fileIcon MEMBER fileIcon CONSTANT)
public:
    // "" (nothing hovered), "loading", "link", "document" or "connector".
    QString kind;
    QString title;
    QString description;
    // The web page's address as the citation gave it (link previews).
    QString address;
    QString dateText;
    // The file or item name (documents and connector items).
    QString name;
    // "My Knowledge" or the connector's name.
    QString label;
    QString icon;
    // The file kind's icon of a document's chip.
    QString fileIcon;

    bool operator==(const CitationPreview &) const = default;

    // The preview of `source` (the citation's source, or a web page at the
    // citation's address) under the shown title, from what `cache` holds.
    static CitationPreview of(const models::EnrichedSource &source, const QString &title,
                              const CitationPreviewCache &cache);
};

} // namespace kestrum

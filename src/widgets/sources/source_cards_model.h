#pragma once

// The cards of an answer's source list: one row per source, in the answer's
// order, with everything a card shows already worked out (number, type
// label and icon, date, shown name, description, whether it can be
// previewed and whether the user may still reach it).

#include "core/list_model.h"
#include "models/remote/enriched_source.h"

#include <qqmlintegration.h>

namespace kestrum::sources {

struct SourceCardRow {
    models::EnrichedSource source;
    int number = 0; // 1-based position in the answer's list
    bool highlighted = false;
};

class SourceCardsModel : public core::ListModel<SourceCardRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a source list")
public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        HighlightedRole,
        IsWebRole,
        IsGmailRole,
        DocIdRole,
        SourceTypeRole, // wire name
        TypeLabelRole,
        TypeIconRole, // asset path
        MimeIconRole, // asset path
        DateRole, // formatted
        FileDateRole, // as stored
        FileNameRole, // the name the card shows
        DescriptionRole,
        PreviewableRole,
        AccessibleRole,
        AddressRole, // the page or file address
        SourceRole, // the whole source as a map
    };

    explicit SourceCardsModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The name a card shows: the uploaded name, else the file name.
    static QString shownName(const models::EnrichedSource &source);

protected:
    QVariant roleData(const SourceCardRow &row, int role) const override;
};

} // namespace kestrum::sources

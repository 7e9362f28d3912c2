#pragma once

// The blocks of a canvas document as the flat list the editor's view shows:
// one row per block with its depth (nested list items follow their parent),
// a table as one row holding its cells. A change of the document becomes
// changed rows plus one removal and one insertion of the rows in between,
// so untouched blocks keep their delegates.

#include "services/canvas_doc/document.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace kestrum::desktop {

class CanvasBlockListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the canvas editor")
public:
    enum Role {
        BlockIdRole = Qt::UserRole + 1,
        KindRole,       // "text", "code", "table", "divider", "image"
        BlockTypeRole,
        DepthRole,
        TextSizeRole,
        TextWeightRole,
        MarkerRole,     // "•", "3.", "" (to-do items show a box instead)
        CheckableRole,
        CheckedRole,
        QuoteRole,
        AlignmentRole,  // Qt::Alignment of the text
        BackgroundRole, // the block's background colour, or transparent
        PlaceholderRole,
        CodeTextRole,
        CodeLanguageRole,
        CodeLineNumbersRole,
        CodeLineCountRole,
        ImageUrlRole,
        TableColumnsRole,
        TableCellsRole, // [{row, col, background, blockIds: [...]}] in row order
        HandheldTextSizeRole,    // in design units of the handheld layout
        HandheldPlaceholderRole, // what an empty paragraph shows on the handheld layout
    };

    struct Row {
        quint64 id = 0;
        int depth = 0;
        kestrum::canvas::Node node; // the block; for a table with its cells
        int number = 0;             // the place of a numbered item among its neighbours
        bool operator==(const Row &other) const;
    };

    explicit CanvasBlockListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Follows the document: rows that differ change, rows between the first
    // and the last difference are removed and inserted again.
    void follow(const kestrum::canvas::Document &document);
    // Shows another document (ids of two documents have nothing in common).
    void reset(const kestrum::canvas::Document &document);
    // The row of a block, or of the table that holds it; -1 when none.
    int rowOf(quint64 id) const;
    static QList<Row> rowsOf(const kestrum::canvas::Document &document);

private:
    QList<Row> m_rows;
};

} // namespace kestrum::desktop

#pragma once

// The rows of one rendered message. A new result replaces the rows by their
// differences only: a row whose hash is unchanged is left alone (its
// delegate lives on), a changed row gets dataChanged, a row whose kind
// changed is replaced (QML picks a delegate by kind only when it creates
// one), and rows are inserted or removed at the end. The model is never
// reset while a message streams.

#include "services/rendering/answer_block.h"

#include <QAbstractListModel>

namespace kestrum::rendering {

class AnswerTableRows;

class AnswerBlockModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        LevelRole,
        HtmlRole,
        PlainRole,
        LanguageRole,
        UrlRole,
        StreamingRole,
        CodeRole,
        HighlightLanguageRole,
        LineCountLabelRole,
        LineNumbersRole,
        DiagramReadyRole,
        TableRole,
        TipIconRole,
        CanvasTitleRole,
        CanvasMetadataRole,
        CanvasIdRole,
        CanvasStreamingRole,
        // The row itself: a view showing only some rows places each by it.
        RowRole,
    };
    Q_ENUM(Role)

    explicit AnswerBlockModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_blocks.size()); }
    const QList<AnswerBlock> &blocks() const { return m_blocks; }
    void setBlocks(QList<AnswerBlock> blocks);
    // Keeps the first `kept` rows as they are (at most as many as there are)
    // and sets the rest to `rest`.
    void setBlocksFrom(qsizetype kept, QList<AnswerBlock> rest);

    // The badge drawn as selected (dark); its rows change.
    QString selectedCitationKey() const { return m_selectedKey; }
    void setSelectedCitationKey(const QString &key);

Q_SIGNALS:
    void countChanged();

private:
    QString shownHtml(const QString &html) const;
    void changeRowsCiting(const QString &key);
    AnswerTableRows *tableRowsFor(const AnswerBlock &block);
    void dropTableRows(qsizetype row);

    QList<AnswerBlock> m_blocks;
    // Beside each block: the rows of its table, or null.
    QList<AnswerTableRows *> m_tables;
    QString m_selectedKey;
};

} // namespace kestrum::rendering

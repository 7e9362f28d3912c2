#pragma once

#include "pages/composer/composer_attachment.h"

#include <QAbstractListModel>
#include <QList>
#include <qqmlintegration.h>

#include <functional>

namespace kestrum::composer {

// The chips of one kind of attachment (the strip's, or the AI-ready ones of
// the plus menu). Rows follow their attachment by key: a changed attachment
// changes its row in place, so a chip that is uploading is not rebuilt when
// another one ends.
class AttachmentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // 60 when a picture is among the rows, else 50.
    Q_PROPERTY(int stripHeight READ stripHeight NOTIFY countChanged)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NameRole,
        DisplayNameRole,
        ExtensionRole,
        IsImageRole,
        IsUploadingRole,
        UploadFailedRole,
        BlurhashRole,
        ImageSourceRole,
        KindIconRole,
    };
    using Filter = std::function<bool(const ComposerAttachment &)>;

    explicit AttachmentListModel(Filter filter, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    int stripHeight() const;
    // Shows those of `attachments` that pass the filter, in their order.
    void sync(const QList<ComposerAttachment> &attachments);
    const QList<ComposerAttachment> &rows() const { return m_rows; }

Q_SIGNALS:
    void countChanged();

private:
    Filter m_filter;
    QList<ComposerAttachment> m_rows;
};

} // namespace kestrum::composer

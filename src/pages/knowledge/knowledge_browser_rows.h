#pragma once

// The rows of the handheld knowledge list: what each entry shows, worked out
// once per change of the list (name shortened for the row, owner, date and
// size, the status chip, the tags) so that a row view only draws it. Changed
// by differences: a renamed item changes its own row, a removed one goes, a
// page appended becomes rows inserted at the end.

#include "core/list_model.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

struct KnowledgeBrowserRow {
    QString id;
    QString title;
    QString fullName;
    QString infoText;
    bool isFolder = false;
    bool isShared = false;
    QString iconPath;
    QVariantList tags; // {"name", "color"}
    bool showInfoLine = true;
    QString chipText;
    QColor chipTextColor;
    QColor chipBackground;
    QString chipIcon;
    bool chipTappable = false;
    bool needsReview = false;
    bool isSelected = false;
    bool operator==(const KnowledgeBrowserRow &) const = default;
};

class KnowledgeBrowserRows : public core::ListModel<KnowledgeBrowserRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the knowledge screen")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        FullNameRole,
        InfoTextRole,
        IsFolderRole,
        IsSharedRole,
        IconRole,
        TagsRole,
        ShowInfoLineRole,
        ChipTextRole,
        ChipTextColorRole,
        ChipBackgroundRole,
        ChipIconRole,
        ChipTappableRole,
        NeedsReviewRole,
        IsSelectedRole,
    };

    explicit KnowledgeBrowserRows(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The rows become `next`, by differences.
    void show(QList<KnowledgeBrowserRow> next);

private:
    QVariant roleData(const KnowledgeBrowserRow &row, int role) const override;
};

} // namespace kestrum

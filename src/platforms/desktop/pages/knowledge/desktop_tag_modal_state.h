#pragma once

// The drive's dialog that creates a tag (name only) or changes a tag's
// name and colour: the shared tag dialog with the drive's rules, its texts
// in fixed English and its palette. A save that went through is told, and
// the tag page (`page`) lists its tags again with its search. Made by the
// dialog, which the tag page opens.

#include "pages/setting/tag/update_tag_dialog_state.h"
#include "platforms/desktop/pages/knowledge/desktop_tag_management_state.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DesktopTagModalState : public kestrum::UpdateTagDialogState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::DesktopTagManagementState *page READ page WRITE setPage NOTIFY optionsChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList palette READ palette NOTIFY stateChanged)
public:
    static constexpr int kMaxLength = kDriveNameMax;
    static const QStringList &paletteColours();

    // The rule of a name as typed: the error text to show, none when fine.
    static std::optional<QString> validate(const QString &text);
    // "#RRGGBB" (any number of "#") as a colour; 0xFF64748B when it does not read.
    static QColor hexToColor(const QString &text);

    explicit DesktopTagModalState(QObject *parent = nullptr);
    explicit DesktopTagModalState(core::Container &container);

    DesktopTagManagementState *page() const { return m_page; }
    void setPage(DesktopTagManagementState *page);

    QString title() const override;
    QString saveLabel() const override;
    QString hint() const;
    QVariantList palette() const;

protected:
    QString problemText(TagNameProblem problem) const override;
    void tellSaved(bool edited) override;
    void tellRefused(bool edited, const std::optional<QString> &message) override;

private:
    static QString textOf(TagNameProblem problem);

    QPointer<DesktopTagManagementState> m_page;
};

} // namespace kestrum

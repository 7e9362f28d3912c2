#pragma once

#include "core/notifier.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include "platforms/desktop/pages/knowledge/desktop_tag_management_state.h"
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

class DesktopTagManagementState;
class TagListNotifier;

struct DesktopTagModalUIModel {
    QString text; // the name field as typed
    std::optional<QString> selectedColor;
    std::optional<QString> errorText;
    bool saving = false;

    static DesktopTagModalUIModel getDefault() { return {}; }
    bool operator==(const DesktopTagModalUIModel &) const = default;
};

// The dialog that creates a tag (name only) or changes a tag's name and
// colour: the name is checked as it is typed, saving is offered only for a
// valid change, and a name the workspace already has is told in the dialog.
// Names are checked and sent trimmed. All texts are fixed English. Made by
// the dialog, which the tag page opens with `isEdit`, the tag and the page.
#ifdef Q_MOC_RUN
class DesktopTagModalState : public kestrum::core::NotifierBase {
#else
class DesktopTagModalState : public core::Notifier<DesktopTagModalUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEdit READ isEdit WRITE setIsEdit NOTIFY optionsChanged)
    Q_PROPERTY(QString tagId READ tagId WRITE setTagId NOTIFY optionsChanged)
    Q_PROPERTY(QString initialName READ initialName WRITE setInitialName NOTIFY optionsChanged)
    Q_PROPERTY(QString initialColor READ initialColor WRITE setInitialColor NOTIFY optionsChanged)
    Q_PROPERTY(kestrum::DesktopTagManagementState *page READ page WRITE setPage NOTIFY optionsChanged)
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY optionsChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY optionsChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList palette READ palette NOTIFY stateChanged)
public:
    static constexpr int kMaxLength = 30;
    static const QStringList &paletteColours();

    // The rule of a name as typed: the error text to show, none when fine.
    static std::optional<QString> validate(const QString &text);
    // Whether saving is offered.
    static bool canSaveWith(const QString &text, const QString &initialName, bool isEdit,
                            const std::optional<QString> &selectedColor, const QString &initialColor, bool saving);
    // "#RRGGBB" (any number of "#") as a colour; 0xFF64748B when it does not read.
    static QColor hexToColor(const QString &text);

    explicit DesktopTagModalState(QObject *parent = nullptr);
    explicit DesktopTagModalState(core::Container &container);

    bool isEdit() const { return m_isEdit; }
    void setIsEdit(bool edit);
    QString tagId() const { return m_tagId; }
    void setTagId(const QString &id);
    QString initialName() const { return m_initialName; }
    void setInitialName(const QString &name);
    QString initialColor() const { return m_initialColor; }
    void setInitialColor(const QString &colour);
    DesktopTagManagementState *page() const { return m_page; }
    void setPage(DesktopTagManagementState *page);

    QString text() const { return state().text; }
    QString errorText() const { return state().errorText.value_or(QString()); }
    bool hasError() const { return state().errorText.has_value(); }
    bool canSave() const;
    bool saving() const { return state().saving; }
    QString title() const;
    QString saveLabel() const;
    QString hint() const;
    QVariantList palette() const;

    // Starts afresh for a new tag (`isEdit` false) or for changing one.
    Q_INVOKABLE void start(bool isEdit, const QString &tagId, const QString &initialName, const QString &initialColor);
    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void selectColor(const QString &colour);
    Q_INVOKABLE void save();

Q_SIGNALS:
    void optionsChanged();
    // The save went through: the dialog closes.
    void saved();

private:
    void applyOptions();
    QCoro::Task<void> submit(QString name, std::optional<QString> colour);

    bool m_isEdit = false;
    QString m_tagId;
    QString m_initialName;
    QString m_initialColor;
    QPointer<DesktopTagManagementState> m_page;
};

} // namespace kestrum

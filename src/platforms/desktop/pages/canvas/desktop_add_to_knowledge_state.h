#pragma once

// The add-to-knowledge dialog of a canvas: browses the knowledge folders one
// level at a time (the application's folder list), picks where the canvas
// goes (none: the top level) and adds it there.

#include "core/notifier.h"

#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct AddToKnowledgeFolder {
    QString id;
    QString name;
    bool operator==(const AddToKnowledgeFolder &) const = default;
};

struct DesktopAddToKnowledgeUIModel {
    std::optional<AddToKnowledgeFolder> current; // the level browsed; none: top level
    std::optional<AddToKnowledgeFolder> selected; // where the canvas goes; none: top level
    bool adding = false;

    static DesktopAddToKnowledgeUIModel getDefault() { return {}; }
    bool operator==(const DesktopAddToKnowledgeUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopAddToKnowledgeState : public kestrum::core::NotifierBase {
#else
class DesktopAddToKnowledgeState : public core::Notifier<DesktopAddToKnowledgeUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString canvasId MEMBER m_canvasId NOTIFY inputsChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY inputsChanged)
    Q_PROPERTY(QString conversationId MEMBER m_conversationId NOTIFY inputsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY inputsChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY stateChanged)
    Q_PROPERTY(bool currentChecked READ currentChecked NOTIFY stateChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY stateChanged)
    // Each: id, name, selected.
    Q_PROPERTY(QVariantList folders READ folders NOTIFY stateChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY stateChanged)

public:
    explicit DesktopAddToKnowledgeState(QObject *parent = nullptr);
    explicit DesktopAddToKnowledgeState(core::Container &container, QObject *parent = nullptr);

    QString currentName() const;
    bool currentChecked() const { return state().selected == state().current; }
    bool showsBack() const { return state().current.has_value(); }
    QVariantList folders() const;
    bool showsPlaceholder() const;
    bool showsEmpty() const;
    bool adding() const { return state().adding; }

    Q_INVOKABLE void selectCurrent();
    // A click on a folder row: selects it, or back to the level when it was.
    Q_INVOKABLE void clickFolder(const QString &id, const QString &name);
    // A double click: browses into it and selects it.
    Q_INVOKABLE void openFolder(const QString &id, const QString &name);
    Q_INVOKABLE void back();
    Q_INVOKABLE void add();

    QCoro::Task<bool> addToKnowledge();

Q_SIGNALS:
    void inputsChanged();
    // Added: the dialog closes and the opener says so.
    void added();

protected:
    void started() override;

private:
    void loadLevel(std::optional<QString> parentId);

    QString m_canvasId;
    QString m_content;
    QString m_conversationId;
    QString m_title;
};

} // namespace kestrum

#pragma once

#include "pages/setting/setting_page_type.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The six places of the desktop main frame, in the sidebar's order.
class DesktopNavigationDestinations : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DesktopNavigationDestination)
    QML_SINGLETON
public:
    using QObject::QObject;

    enum Destination { Home, Chat, Canvas, Drive, Agents, Settings };
    Q_ENUM(Destination)
    static constexpr int kCount = 6;

    Q_INVOKABLE static int count() { return kCount; }
    // The fixed label the sidebar shows (the same in every language).
    Q_INVOKABLE static QString label(int destination);
    // The asset of the destination's icon.
    Q_INVOKABLE static QString iconPath(int destination);
    // "home", "chat", ...: the key of the destination's content view.
    Q_INVOKABLE static QString key(int destination);
    // "DesktopNavigationDestination.home", ...
    static QString text(Destination destination);
};

using DesktopNavigationDestination = DesktopNavigationDestinations::Destination;

// Which destination the desktop main frame shows, and the requests one
// screen leaves for another destination until that destination consumes
// them. Every operation makes a new state, and listeners hear of each one,
// also when no value changed: a state has no value equality.
struct DesktopNavigationState {
    Q_GADGET
    QML_VALUE_TYPE(desktopNavigationState)
    Q_PROPERTY(int currentDestination READ destinationValue)
    Q_PROPERTY(QString selectedConversationId READ selectedConversationText)
    Q_PROPERTY(QString selectedCanvasId READ selectedCanvasText)
    Q_PROPERTY(int newConversationTrigger MEMBER newConversationTrigger)
    Q_PROPERTY(bool shouldOpenCreateAgentForm MEMBER shouldOpenCreateAgentForm)
    Q_PROPERTY(QString pendingDriveFolderId READ pendingDriveFolderText)
    Q_PROPERTY(int pendingDriveFolderTrigger MEMBER pendingDriveFolderTrigger)
public:
    DesktopNavigationDestination currentDestination = DesktopNavigationDestinations::Home;
    std::optional<QString> selectedConversationId;
    std::optional<QString> selectedCanvasId;
    std::optional<SettingPageType> initialSettingsPage;
    // Grows by one per request for a new conversation.
    int newConversationTrigger = 0;
    bool shouldOpenCreateAgentForm = false;
    std::optional<QString> pendingDriveFolderId;
    // Grows by one per drive-folder request.
    int pendingDriveFolderTrigger = 0;

    static DesktopNavigationState getDefault() { return {}; }

    // Both the selected conversation and the initial settings page emptied.
    DesktopNavigationState clearConversation() const;

    int destinationValue() const { return int(currentDestination); }
    QString selectedConversationText() const { return selectedConversationId.value_or(QString()); }
    QString selectedCanvasText() const { return selectedCanvasId.value_or(QString()); }
    QString pendingDriveFolderText() const { return pendingDriveFolderId.value_or(QString()); }
};

} // namespace kestrum

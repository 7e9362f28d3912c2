#pragma once

#include "pages/agent/agent_form_provider.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

// The agent form of the desktop agents destination: the shared form
// (`AgentFormProvider`) as the desktop page shows it, one map of every
// card's texts, rows, icons and colours, opened from the agents screen.
// Made by the form view: every opening starts afresh.
// The base is named in full: the QML type tools look it up by that name.
class DesktopAgentFormProvider : public kestrum::AgentFormProvider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap view READ view NOTIFY stateChanged)
    Q_PROPERTY(QVariantList themes READ themes CONSTANT)
public:
    explicit DesktopAgentFormProvider(QObject *parent = nullptr);
    explicit DesktopAgentFormProvider(core::Container &container);

    // The agent the screen asked to edit (or none to create).
    Q_INVOKABLE void openFromScreen(QObject *screenState);

    QVariantMap view() const;
    QVariantList themes() const;
};

} // namespace kestrum

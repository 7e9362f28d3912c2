#pragma once

#include "core/container.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The text (a web address) another program shared into the application,
// waiting for the home screen to take it.
class SharedTextNotifier : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(SharedTextNotifier)
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY stateChanged)
public:
    explicit SharedTextNotifier(core::Container &) {}

    const std::optional<QString> &state() const { return m_state; }
    void setState(std::optional<QString> text);
    QString text() const { return m_state.value_or(QString()); }
    bool hasText() const { return m_state.has_value(); }

    Q_INVOKABLE void clearSharedText();

Q_SIGNALS:
    void stateChanged();

private:
    std::optional<QString> m_state;
};

} // namespace kestrum

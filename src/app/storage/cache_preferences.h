#pragma once

#include "core/container.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

// A small wrapper over the preference store for flags that belong to no
// sign-in: whether new uploads go to AI processing at once, the agent a
// workspace's prompt last used.
class CachePreferences : public QObject {
    Q_OBJECT
public:
    static inline const QString kAutoBuildKnowledgeKey = QStringLiteral("auto_build_knowledge");

    explicit CachePreferences(core::Container &container);
    ~CachePreferences() override;

    // The flag stored under `key`; none when nothing (or no flag) is stored.
    QCoro::Task<std::optional<bool>> getData(QString key);
    // Stores the flag and tells whether the store took it.
    QCoro::Task<bool> saveData(QString key, bool value);
    // The text stored under `key`; none when nothing (or no text) is stored.
    QCoro::Task<std::optional<QString>> getText(QString key);
    QCoro::Task<bool> saveText(QString key, QString value);
    // Removes every key that starts with `prefix` (what belongs to the
    // person who signs out), on the disk at once.
    void removeStartingWith(const QString &prefix);

private:
    std::unique_ptr<QSettings> m_preferences;
};

} // namespace kestrum

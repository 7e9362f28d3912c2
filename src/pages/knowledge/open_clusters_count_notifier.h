#pragma once

// The number of open duplicate groups of the drive (the review section's
// count): read once when first asked for, then every 60 s, and whenever
// something changed the groups.

#include "core/container.h"
#include "core/notifier.h"
#include "services/apis/analyze/analyze_api.h"

#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace core {
class ClockTimer;
}

struct OpenClustersCountState {
    std::optional<qint64> count; // none while loading
    std::optional<QString> error;
    static OpenClustersCountState getDefault() { return {}; }
    bool operator==(const OpenClustersCountState &) const = default;
};

class OpenClustersCountNotifier : public core::Notifier<OpenClustersCountState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(OpenClustersCountNotifier)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY stateChanged)
    // What a screen reader says for the phone's menu button and for its
    // review entry: "" and "Duplicate review" without open groups.
    Q_PROPERTY(QString menuButtonName READ menuButtonName NOTIFY stateChanged)
    Q_PROPERTY(QString reviewEntryName READ reviewEntryName NOTIFY stateChanged)

public:
    static constexpr int kPollMs = 60 * 1000;

    explicit OpenClustersCountNotifier(core::Container &container);
    ~OpenClustersCountNotifier() override;

    // "" without open groups (or while unknown), the count otherwise, "99+" above 99.
    QString badgeText() const;
    QString menuButtonName() const;
    QString reviewEntryName() const;

    // Reads the count again; not awaited by its callers.
    Q_INVOKABLE void refresh();

protected:
    void onReset() override;

private:
    QCoro::Task<void> load();
    void startTimer();

    api::AnalyzeApi m_api;
    core::Container &m_container;
    core::Lane m_load;
    std::unique_ptr<core::ClockTimer> m_timer;
};

} // namespace kestrum

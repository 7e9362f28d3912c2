#pragma once

#include "models/remote/tutorial_response/tutorial_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The onboarding progress of the signed-in person in the current
// workspace, as the home screens show it: the getting-started guide while
// tutorials remain, then the completion card, then the collapsed bar.
struct TutorialState {
    Q_GADGET
    QML_VALUE_TYPE(tutorialState)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasError MEMBER hasError)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(QList<kestrum::models::TutorialItem> tutorials READ tutorials)
    Q_PROPERTY(bool isTutorialCompleted MEMBER isTutorialCompleted)
    Q_PROPERTY(bool isTutorialVisible MEMBER isTutorialVisible)
    Q_PROPERTY(int completedTasks READ completedTasks)
    Q_PROPERTY(int totalTasks READ totalTasks)
public:
    // The task count the guide shows before any progress was received.
    static constexpr int kFallbackTaskCount = 6;

    // A load or a replay waits for the service.
    bool isLoading = false;
    // The last load or replay failed, with this text.
    bool hasError = false;
    std::optional<QString> errorMessage;
    // The progress as last received, or as last changed here.
    std::optional<models::TutorialResponse> data;
    // Every tutorial counts as done: the guide gives way to the completion card.
    bool isTutorialCompleted = false;
    // The completion card may show; false once it was closed.
    bool isTutorialVisible = true;

    static TutorialState getDefault() { return {}; }
    bool operator==(const TutorialState &) const = default;

    QString errorText() const { return errorMessage.value_or(QString()); }
    bool hasData() const { return data.has_value(); }
    QList<models::TutorialItem> tutorials() const { return data ? data->tutorials : QList<models::TutorialItem>(); }
    // Items completed or skipped; 0 without data.
    int completedTasks() const;
    // The number of items, or kFallbackTaskCount without data.
    int totalTasks() const;

    // Whether a status counts as done in the guide and its counters.
    static bool isDone(models::TutorialStatus status);
};

} // namespace kestrum

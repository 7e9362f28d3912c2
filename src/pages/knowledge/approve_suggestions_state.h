#pragma once

// The approval of every suggestion of one analysis: exact groups only by
// default when there are open exact groups, every open group on request.
// Made by the dialog; it closes itself after a success (`approved`) and
// stays open after a failure.

#include "core/notifier.h"

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

struct ApproveSuggestionsUIModel {
    QString analysisId;
    int exactOpenCount = 0;
    int openClusterCount = 0;
    std::optional<bool> exactOnly; // the user's choice, none until clicked
    bool isSubmitting = false;
    int opening = 0; // grows at every opening and closing of the dialog

    static ApproveSuggestionsUIModel getDefault() { return {}; }
    bool operator==(const ApproveSuggestionsUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ApproveSuggestionsState : public kestrum::core::NotifierBase {
#else
class ApproveSuggestionsState : public core::Notifier<ApproveSuggestionsUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString analysisId READ analysisId WRITE setAnalysisId NOTIFY stateChanged)
    Q_PROPERTY(int exactOpenCount READ exactOpenCount WRITE setExactOpenCount NOTIFY stateChanged)
    Q_PROPERTY(int openClusterCount READ openClusterCount WRITE setOpenClusterCount NOTIFY stateChanged)
    Q_PROPERTY(bool approveExactOnly READ approveExactOnly NOTIFY stateChanged)
    Q_PROPERTY(int targetCount READ targetCount NOTIFY stateChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoneExactWarning READ showsNoneExactWarning NOTIFY stateChanged)
    Q_PROPERTY(bool canApprove READ canApprove NOTIFY stateChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY stateChanged)

public:
    explicit ApproveSuggestionsState(QObject *parent = nullptr);
    explicit ApproveSuggestionsState(core::Container &container, QObject *parent = nullptr);

    QString analysisId() const { return state().analysisId; }
    void setAnalysisId(const QString &id);
    int exactOpenCount() const { return state().exactOpenCount; }
    void setExactOpenCount(int count);
    int openClusterCount() const { return state().openClusterCount; }
    void setOpenClusterCount(int count);

    bool approveExactOnly() const { return state().exactOnly.value_or(state().exactOpenCount > 0); }
    int targetCount() const { return approveExactOnly() ? state().exactOpenCount : state().openClusterCount; }
    QString subtitle() const;
    bool showsNoneExactWarning() const
    {
        return approveExactOnly() && state().exactOpenCount == 0 && state().openClusterCount > 0;
    }
    bool canApprove() const { return targetCount() >= 1 && !state().isSubmitting; }
    bool isSubmitting() const { return state().isSubmitting; }

    // The dialog opens afresh for an analysis; nothing of an earlier opening stays.
    Q_INVOKABLE void begin(const QString &analysisId, int exactOpenCount, int openClusterCount);
    // The dialog closed: an answer still on its way shows nothing.
    Q_INVOKABLE void end();
    Q_INVOKABLE void toggleExactOnly();
    Q_INVOKABLE void approveAll();

Q_SIGNALS:
    // The approval went through: the dialog closes, then the owner reloads.
    void approved();

private:
    QCoro::Task<void> send();
};

} // namespace kestrum

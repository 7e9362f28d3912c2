#pragma once

// Runs duplicate analyses: starts one for a scope and follows its job until
// the report is there. Every run has its own cancel, held by whoever started
// it (a report, the upload check): cancelling one run never ends another.
// A sign-out or a workspace switch ends every run.

#include "core/notifier.h"
#include "models/remote/analyze/analyze_report.h"
#include "models/remote/analyze/analyze_scope.h"
#include "services/apis/analyze/analyze_api.h"

#include <QList>

#include <exception>
#include <memory>
#include <string>

namespace kestrum {

// The run's own failures: failed, too slow or cancelled.
class AnalyzeRunError : public std::exception, public core::ShownFailure {
public:
    explicit AnalyzeRunError(QString text);
    QString text;
    const char *what() const noexcept override { return m_what.c_str(); }
    QString shownText() const override { return text; }

private:
    std::string m_what;
};

// One run's cancel. The run ends at its next check after cancel().
class AnalyzeRunHandle {
public:
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

struct RunAnalyzeState {
    int running = 0; // runs in progress
    static RunAnalyzeState getDefault() { return {}; }
    bool operator==(const RunAnalyzeState &) const = default;
};

class RunAnalyzeNotifier : public core::Notifier<RunAnalyzeState> {
    Q_OBJECT
public:
    static constexpr int kPollMs = 1500;
    static constexpr int kDeadlineMs = 180 * 1000;
    static inline const QString kFailed = QStringLiteral("Analysis failed. Please try again.");
    static inline const QString kTooLong = QStringLiteral("Analysis is taking too long. Please try again.");
    static inline const QString kCancelled = QStringLiteral("Analysis cancelled");

    explicit RunAnalyzeNotifier(core::Container &container);

    // A new run's cancel, for the caller to keep.
    std::shared_ptr<AnalyzeRunHandle> newHandle();
    // Starts an analysis of `scope` and polls its job at once and then every
    // 1.5 s until it is done with a result (that result, stamped with the
    // run's identifier). Throws AnalyzeRunError when the job failed, when no
    // result came within 180 s, or when `handle` was cancelled (also by a
    // reset); AnalyzeApi's errors pass through. A finished run of the whole
    // drive refreshes the open-group count.
    QCoro::Task<models::AnalyzeResult> run(models::AnalyzeScope scope, std::shared_ptr<AnalyzeRunHandle> handle);

protected:
    void onReset() override;

private:
    core::Container &m_container;
    api::AnalyzeApi m_api;
    QList<std::weak_ptr<AnalyzeRunHandle>> m_handles;
};

} // namespace kestrum

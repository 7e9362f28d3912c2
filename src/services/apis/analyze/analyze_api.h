#pragma once

#include "core/shown_failure.h"
#include "models/remote/analyze/analyze_responses.h"
#include "models/remote/analyze/analyze_scope.h"
#include "models/remote/analyze/resolve_cluster_payload.h"
#include "services/apis/api.h"

#include <QList>

#include <exception>
#include <optional>
#include <string>

namespace kestrum::api {

// Starting an analysis or reading its state failed: the action, the status
// and the service's message when it gave one.
class AnalyzeApiException : public std::exception, public core::ShownFailure {
public:
    AnalyzeApiException(QString action, int statusCode, std::optional<QString> serverMessage);

    QString action;
    int statusCode = 0;
    std::optional<QString> serverMessage;

    // "Unable to <action> (HTTP <status>)", then ": <message>" when there is one.
    QString text() const;
    const char *what() const noexcept override;
    QString shownText() const override { return text(); }

    // The message of an error body: "message", else "error", else "detail"
    // (a text, or the "message" inside an object); otherwise the trimmed body
    // itself, cut to 300 characters and "…"; none when empty.
    static std::optional<QString> messageOf(const QByteArray &body);

private:
    std::string m_what;
};

// The group was resolved or dismissed elsewhere already.
class ClusterConflictError : public std::exception, public core::ShownFailure {
public:
    static constexpr const char *kCode = "analyze_cluster_already_resolved";
    const char *what() const noexcept override { return "ClusterConflictError: analyze_cluster_already_resolved"; }
    QString shownText() const override { return QString::fromLatin1(what()); }
};

// Any other failure of a cluster call, with its fixed text.
class AnalyzeActionError : public std::exception, public core::ShownFailure {
public:
    explicit AnalyzeActionError(QString text);
    QString text;
    const char *what() const noexcept override { return m_what.c_str(); }
    QString shownText() const override { return text; }

private:
    std::string m_what;
};

// The duplicate analysis of the current workspace's drive: start a run, read
// its state, list the groups it found, resolve one group or approve every
// suggestion of a run. Answers wrapped as {"status": true, "data": {...}}
// are read from their inner object.
class AnalyzeApi : public Api {
public:
    using Api::Api;

    // The identifier of the new run; AnalyzeApiException for a refusal or an
    // answer without one.
    QCoro::Task<QString> startAnalyze(models::AnalyzeScope scope);
    QCoro::Task<models::AnalyzeStatusResponse> getAnalyzeStatus(QString analysisId);
    // "Failed to load duplicate groups" when the answer holds no list.
    QCoro::Task<models::ClusterListResponse> listClusters(models::ClusterStatus status, int take,
                                                          std::optional<models::ClusterKind> kind = std::nullopt,
                                                          int page = 0);
    // ClusterConflictError when the group was decided already; otherwise
    // "Failed to resolve this group" for any refusal.
    QCoro::Task<models::ResolveClusterResponse> resolveCluster(QString clusterId, models::ResolveClusterPayload payload);
    // Approves the suggestions of every open group of the run (of the given
    // kinds only, when any); "Failed to approve suggestions" on refusal.
    QCoro::Task<models::BulkResolveResponse> bulkResolve(QString analysisId, QList<models::ClusterKind> kinds = {});
};

} // namespace kestrum::api

#pragma once

// The duplicate review, on either layout: its status and kind filters over the
// workspace's group lists (one list per filter pair, kept by the container),
// the four summary figures, the empty and error states, infinite scroll and
// the manual refresh. Made by the screen: every entry starts with the
// default filters.

#include "core/notifier.h"
#include "models/remote/analyze/analyze_enums.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QStringList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

class DuplicateClusterRows;
class ReviewClustersNotifier;

struct DuplicateReviewUIModel {
    models::ClusterStatus status = models::ClusterStatus::open;
    std::optional<models::ClusterKind> kind;
    bool isBlocking = false; // a reload after a decision dims the list and takes no input

    static DuplicateReviewUIModel getDefault() { return {}; }
    bool operator==(const DuplicateReviewUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class DuplicateReviewState : public kestrum::core::NotifierBase {
#else
class DuplicateReviewState : public core::Notifier<DuplicateReviewUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(int statusIndex READ statusIndex NOTIFY stateChanged)
    Q_PROPERTY(int kindIndex READ kindIndex NOTIFY stateChanged)
    Q_PROPERTY(QStringList statusLabels READ statusLabels CONSTANT)
    Q_PROPERTY(QStringList kindLabels READ kindLabels CONSTANT)
    Q_PROPERTY(bool isFirstLoading READ isFirstLoading NOTIFY listChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY listChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY listChanged)
    Q_PROPERTY(bool showsList READ showsList NOTIFY listChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY listChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY listChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY listChanged)
    Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY listChanged)
    Q_PROPERTY(bool showsViewAllTypes READ showsViewAllTypes NOTIFY listChanged)
    Q_PROPERTY(bool showsApproveAll READ showsApproveAll NOTIFY listChanged)
    Q_PROPERTY(bool canApproveAll READ canApproveAll NOTIFY listChanged)
    Q_PROPERTY(QString groupsValue READ groupsValue NOTIFY listChanged)
    Q_PROPERTY(bool groupsDanger READ groupsDanger NOTIFY listChanged)
    Q_PROPERTY(QString redundantValue READ redundantValue NOTIFY listChanged)
    Q_PROPERTY(QString wastedValue READ wastedValue NOTIFY listChanged)
    Q_PROPERTY(QString resolvedValue READ resolvedValue NOTIFY listChanged)
    Q_PROPERTY(int exactOpenCount READ exactOpenCount NOTIFY listChanged)
    Q_PROPERTY(int openClusterCount READ openClusterCount NOTIFY listChanged)
    Q_PROPERTY(QString analysisId READ analysisId NOTIFY listChanged)
    // The phone's two summary lines ("—" for each figure before an answer).
    Q_PROPERTY(QString openLine READ openLine NOTIFY listChanged)
    Q_PROPERTY(QString detailLine READ detailLine NOTIFY listChanged)
    Q_PROPERTY(bool isBlocking READ isBlocking NOTIFY stateChanged)
    // The phone's review reloads its list when the application comes back to the foreground.
    Q_PROPERTY(bool refreshesInForeground MEMBER m_refreshesInForeground)

public:
    explicit DuplicateReviewState(QObject *parent = nullptr);
    explicit DuplicateReviewState(core::Container &container, QObject *parent = nullptr);
    ~DuplicateReviewState() override;

    QAbstractItemModel *rows() const;
    int statusIndex() const;
    int kindIndex() const;
    QStringList statusLabels() const;
    QStringList kindLabels() const;
    bool isFirstLoading() const;
    bool isRefreshing() const;
    bool isLoadingMore() const;
    bool showsList() const;
    bool showsEmpty() const;
    // The first load failed: the error with its retry, never the empty state.
    bool showsError() const;
    QString emptyTitle() const;
    QString emptyBody() const;
    bool showsViewAllTypes() const;
    bool showsApproveAll() const;
    bool canApproveAll() const;
    QString groupsValue() const;
    bool groupsDanger() const;
    QString redundantValue() const;
    QString wastedValue() const;
    QString resolvedValue() const;
    int exactOpenCount() const;
    int openClusterCount() const;
    // The analysis whose groups the list shows, as the last answer named it
    // ("" before one): approving all approves its suggestions, never those
    // of an analysis run meanwhile.
    QString analysisId() const;
    QString openLine() const;
    QString detailLine() const;
    bool isBlocking() const { return state().isBlocking; }

    // The list of the current filters (made on first use).
    ReviewClustersNotifier &list();

    Q_INVOKABLE void selectStatus(int index);
    // 0: every kind; 1, 2, 3: exact, format, version.
    Q_INVOKABLE void selectKind(int index);
    Q_INVOKABLE void manualRefresh();
    // The error state's retry.
    Q_INVOKABLE void retry();
    // A group was decided on its card; also after the approval of every suggestion.
    Q_INVOKABLE void reloadList();
    // The phone's reload after a decision or from the error's retry: the
    // list is dimmed until it is back; a failure keeps the shown groups and
    // says so. A second one while one runs does nothing.
    Q_INVOKABLE void blockingRefresh();
    // The list scrolled: within 200 pixels of the end loads the next page.
    Q_INVOKABLE void scrolled(qreal position, qreal maxPosition);

Q_SIGNALS:
    void listChanged();

protected:
    void started() override;
    void onReset() override { follow(); }

private:
    void follow();
    QCoro::Task<void> refreshBlocking();
    const struct ReviewClustersState *listState() const;

    QPointer<ReviewClustersNotifier> m_list;
    DuplicateClusterRows *m_rows = nullptr;
    QMetaObject::Connection m_listConnection;
    bool m_refreshesInForeground = false;
};

} // namespace kestrum

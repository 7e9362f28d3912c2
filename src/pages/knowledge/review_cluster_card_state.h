#pragma once

// One duplicate group on a card: which files to keep, and the decision sent
// for it (keep the selection and move the rest to the trash, or dismiss the
// group). Made by the card in QML; the owner of the list reloads it when the
// card reports `changed`.

#include "core/notifier.h"
#include "models/remote/analyze/duplicate_cluster.h"
#include "models/remote/analyze/resolve_cluster_payload.h"

#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct ReviewClusterCardModel {
    models::DuplicateCluster cluster;
    bool hasCluster = false;
    QStringList keepIds; // in the order chosen
    std::optional<models::ResolveMode> busyMode;
    QStringList justUploaded; // identifiers marked as just uploaded
    bool expanded = false; // every file shown, also in a long group

    static ReviewClusterCardModel getDefault() { return {}; }
    bool operator==(const ReviewClusterCardModel &) const = default;
};

#ifdef Q_MOC_RUN
class ReviewClusterCardState : public kestrum::core::NotifierBase {
#else
class ReviewClusterCardState : public core::Notifier<ReviewClusterCardModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // The group as a list row gives it (a DuplicateCluster in a variant).
    Q_PROPERTY(QVariant cluster READ clusterValue WRITE setClusterValue NOTIFY stateChanged)
    Q_PROPERTY(QStringList justUploaded READ justUploaded WRITE setJustUploaded NOTIFY stateChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(bool isResolving READ isResolving NOTIFY stateChanged)
    Q_PROPERTY(bool isDismissing READ isDismissing NOTIFY stateChanged)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY stateChanged)
    Q_PROPERTY(QString kindDescription READ kindDescription NOTIFY stateChanged)
    Q_PROPERTY(QColor kindForeground READ kindForeground NOTIFY stateChanged)
    Q_PROPERTY(QColor kindBackground READ kindBackground NOTIFY stateChanged)
    Q_PROPERTY(QColor kindBorder READ kindBorder NOTIFY stateChanged)
    Q_PROPERTY(QString filesCountText READ filesCountText NOTIFY stateChanged)
    Q_PROPERTY(QString wastedText READ wastedText NOTIFY stateChanged)
    Q_PROPERTY(QString pillText READ pillText NOTIFY stateChanged)
    Q_PROPERTY(bool pillIsGreen READ pillIsGreen NOTIFY stateChanged)
    Q_PROPERTY(bool isEmptied READ isEmptied NOTIFY stateChanged)
    Q_PROPERTY(QString emptiedTitle READ emptiedTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptiedBody READ emptiedBody NOTIFY stateChanged)
    Q_PROPERTY(QString truncatedNote READ truncatedNote NOTIFY stateChanged)
    Q_PROPERTY(QString staleNote READ staleNote NOTIFY stateChanged)
    Q_PROPERTY(QString resolveText READ resolveText NOTIFY stateChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged)
    // The phone's card: "Keep N, move M to trash", the files a long group
    // leaves out until it is expanded, and the confirmation before a resolve.
    Q_PROPERTY(QString keepTrashText READ keepTrashText NOTIFY stateChanged)
    Q_PROPERTY(QString countAndSizeText READ countAndSizeText NOTIFY stateChanged)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY stateChanged)
    Q_PROPERTY(QString showMoreText READ showMoreText NOTIFY stateChanged)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY stateChanged)
    Q_PROPERTY(QString confirmAction READ confirmAction NOTIFY stateChanged)
    Q_PROPERTY(QStringList keepingNames READ keepingNames NOTIFY stateChanged)
    Q_PROPERTY(QString keepingMore READ keepingMore NOTIFY stateChanged)
    Q_PROPERTY(QStringList trashingNames READ trashingNames NOTIFY stateChanged)
    Q_PROPERTY(QString trashingMore READ trashingMore NOTIFY stateChanged)

public:
    explicit ReviewClusterCardState(QObject *parent = nullptr);
    explicit ReviewClusterCardState(core::Container &container, QObject *parent = nullptr);

    // The decision for the keep selection. The selection is first narrowed
    // to the files the group holds now; none when nothing of it is left (a
    // group is never resolved keeping nothing, nor keeping a file nobody chose).
    static std::optional<models::ResolveClusterPayload> payloadFor(const models::DuplicateCluster &cluster,
                                                                   const QStringList &keepIds, models::ResolveMode mode);
    // The selection narrowed to the group's files; the suggested keeper
    // (else the first file) when nothing of it is left.
    static QStringList currentSelection(const models::DuplicateCluster &cluster, const QStringList &keepIds);

    models::DuplicateCluster cluster() const { return state().cluster; }
    QVariant clusterValue() const { return QVariant::fromValue(state().cluster); }
    void setClusterValue(const QVariant &value);
    // A newer copy of the same group keeps the selection (narrowed to its
    // files); another group starts with its suggested keeper.
    void setCluster(const models::DuplicateCluster &cluster);
    QStringList justUploaded() const { return state().justUploaded; }
    void setJustUploaded(const QStringList &ids);
    QStringList keepIds() const { return state().keepIds; }

    bool isOpen() const { return state().cluster.isOpen(); }
    bool isBusy() const { return state().busyMode.has_value(); }
    bool isResolving() const { return isBusy() && state().busyMode != models::ResolveMode::dismiss; }
    bool isDismissing() const { return state().busyMode == models::ResolveMode::dismiss; }
    QString kindLabel() const;
    QString kindDescription() const;
    QColor kindForeground() const;
    QColor kindBackground() const;
    QColor kindBorder() const;
    QString filesCountText() const;
    // "" when the group was emptied after it was settled.
    QString wastedText() const;
    // "" for an open group.
    QString pillText() const;
    bool pillIsGreen() const;
    bool isEmptied() const;
    QString emptiedTitle() const;
    QString emptiedBody() const;
    QString truncatedNote() const;
    QString staleNote() const;
    // "Keep selected, move N to trash".
    QString resolveText() const;
    QString keepTrashText() const;
    // "N files · X wasted" ("N files" once the group was emptied).
    QString countAndSizeText() const;
    int hiddenCount() const;
    QString showMoreText() const;
    QString confirmTitle() const;
    QString confirmAction() const;
    // The first three names of the files kept and of those moved to the
    // trash, and the line for the others ("" when none is left out).
    QStringList keepingNames() const { return namesOf(true); }
    QString keepingMore() const { return moreOf(true); }
    QStringList trashingNames() const { return namesOf(false); }
    QString trashingMore() const { return moreOf(false); }

    // One map per file: id, name, iconPath, metaText, kept, locked, radio,
    // open, suggested, verifying, justUploaded, previewable, fileUrl, status,
    // ragFlag, statusChip (a KnowledgeStatusChip; not visible: no badge) and
    // its hover card (tipKind, tipTitle, tipLabel, tipBody); for the phone
    // also shown (a long group shows four until expanded), pill ("verifying",
    // "justUploaded", "suggested" or ""), processingShown (a status of work not
    // done: queued, running or failed), fate and accessibleName.
    QVariantList rows() const;

    // The user clicked a file's row or keep control.
    Q_INVOKABLE void toggleKeep(const QString &fileId);
    // Keeps the selection and moves the other files to the trash.
    Q_INVOKABLE void resolve();
    // Marks the group as not duplicates.
    Q_INVOKABLE void dismiss();
    // Shows every file of a long group from now on.
    Q_INVOKABLE void expand();

Q_SIGNALS:
    // The group was decided (here or elsewhere): the owner reloads it.
    void changed();

private:
    QCoro::Task<void> send(models::ResolveMode mode);
    bool isSettled() const;
    qint64 removeCount() const;
    QStringList shownIds() const;
    QStringList namesOf(bool kept) const;
    QString moreOf(bool kept) const;
    qint64 liveCount() const;
};

} // namespace kestrum

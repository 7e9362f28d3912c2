#pragma once

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// What the joining state holds beside the two workspace lists (those are
// the rows of WorkspaceListModel): the create or join that runs, the text
// of the last failure and the member count of the current workspace.
struct JoinWorkspaceUIModel {
    Q_GADGET
    QML_VALUE_TYPE(joinWorkspaceUIModel)
    Q_PROPERTY(QString errorTextFromServer MEMBER errorTextFromServer)
    Q_PROPERTY(bool appLoading MEMBER appLoading)
    Q_PROPERTY(bool hasTotalMemberCount READ hasTotalMemberCount)
    Q_PROPERTY(int totalMemberCount READ memberCountOrZero)
public:
    // The service's message of the last failed create or join; a later
    // success leaves it.
    QString errorTextFromServer;
    // A create or a join runs: the screens cover themselves meanwhile.
    bool appLoading = false;
    // Members of the current workspace; absent until counted.
    std::optional<int> totalMemberCount;

    bool hasTotalMemberCount() const { return totalMemberCount.has_value(); }
    int memberCountOrZero() const { return totalMemberCount.value_or(0); }

    static JoinWorkspaceUIModel getDefault() { return {}; }
    bool operator==(const JoinWorkspaceUIModel &) const = default;
};

} // namespace kestrum

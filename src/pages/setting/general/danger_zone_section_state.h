#pragma once

// The danger zone at the end of the handheld general settings page: the
// shared danger zone with its sheets and their texts in the interface
// language. The owner's leave sheet offers no leave while its candidates
// load, when they failed to load, or when no one may take over.

#include "pages/setting/general/danger_zone_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DangerZoneSectionState : public kestrum::DangerZoneState {
    Q_OBJECT
    QML_ELEMENT
    // The section, for the workspace shown.
    Q_PROPERTY(QString flow READ flowName NOTIFY workspaceChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY workspaceChanged)
    Q_PROPERTY(QString targetNameOrEmpty READ targetNameOrEmpty NOTIFY stateChanged)
    // The leave sheet.
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY stateChanged)
    Q_PROPERTY(QString pickedName READ pickedName NOTIFY stateChanged)
    Q_PROPERTY(bool canLeaveAsOwner READ canLeaveAsOwner NOTIFY stateChanged)
    Q_PROPERTY(QString leaveSheetProblem READ leaveSheetProblem NOTIFY stateChanged)
    // The delete sheet.
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY stateChanged)
public:
    explicit DangerZoneSectionState(QObject *parent = nullptr);
    explicit DangerZoneSectionState(core::Container &container);

    // "leave", "delete" or "leaveOrDelete".
    QString flowName() const;
    QString actionLabel() const;
    QString targetNameOrEmpty() const { return state().target.name.value_or(QString()); }
    bool showsPicker() const;
    QString pickedName() const;
    bool canLeaveAsOwner() const;
    QString leaveSheetProblem() const;
    QString accountEmail() const { return DangerZoneState::accountEmail(); }

    // A flow starts with the workspace shown; false when it cannot (no
    // workspace or no account address), and nothing opens.
    Q_INVOKABLE bool begin() { return startFlow(); }
    // A member or admin confirmed the leave question.
    Q_INVOKABLE void leave() { DangerZoneState::leave(); }
    // The owner's leave sheet opened: its candidates are asked for.
    Q_INVOKABLE void loadCandidates() { DangerZoneState::loadCandidates(); }
    // The owner confirmed the final question: hand over, then leave.
    Q_INVOKABLE void handOverAndLeave();
    // The delete sheet's enabled button, once the sheet has closed.
    Q_INVOKABLE void deleteWorkspace() { DangerZoneState::deleteWorkspace(); }

protected:
    QString failureText(danger_zone::Step step, const QString &message) const override;
};

} // namespace kestrum

#pragma once

#include "core/notifier.h"
#include "pages/tutorial/tutorial_kind.h"
#include "pages/tutorial/tutorial_tasks.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>


namespace kestrum {

class TutorialNotifier;

struct DesktopTutorialLauncherUIModel {
    Q_GADGET
    QML_VALUE_TYPE(desktopTutorialLauncherUIModel)
    Q_PROPERTY(int openModal READ openModalValue)
    Q_PROPERTY(bool popupOpen MEMBER popupOpen)
public:
    // The tutorial whose slide show is open (None: none).
    TutorialKind openModal = TutorialKinds::None;
    // The nothing-to-share popup shows.
    bool popupOpen = false;

    static DesktopTutorialLauncherUIModel getDefault() { return {}; }
    bool operator==(const DesktopTutorialLauncherUIModel &) const = default;
    int openModalValue() const { return int(openModal); }
};

// The tutorial section of the desktop home: which of the guide, the
// completion card and the collapsed bar shows, a tapped task turned into
// its slide show, the slide shows' actions (a destination of the main
// frame, or for sharing the latest canvas or the nothing-to-share popup),
// and skip, replay and close of the tutorials.
//
// Workspace state: a sign-out or a switch closes what is open and drops a
// latest-canvas answer still on its way.
#ifdef Q_MOC_RUN
class DesktopTutorialLauncher : public kestrum::core::NotifierBase {
#else
class DesktopTutorialLauncher : public core::Notifier<DesktopTutorialLauncherUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::DesktopTutorialLauncherUIModel state READ state NOTIFY stateChanged)
    // A View: what the section shows, from the tutorial progress.
    Q_PROPERTY(int view READ view NOTIFY viewChanged)
public:
    enum View { Guide, Complete, Collapsed };
    Q_ENUM(View)

    explicit DesktopTutorialLauncher(QObject *parent = nullptr);
    explicit DesktopTutorialLauncher(core::Container &container);
    ~DesktopTutorialLauncher() override;

    int view() const;

    // A task of the guide at `position` (0-based, as displayed) was tapped:
    // it counts as completed at once, and its slide show opens; a key
    // without one opens the slide show of its position (0 to 5), or nothing.
    Q_INVOKABLE void taskTapped(int position, const QString &key);
    // The slide show was closed by its close button or its backdrop.
    Q_INVOKABLE void closeModal();
    // The call to action of the slide show of `kind` (a TutorialKind):
    // closes it, then leads to the feature.
    Q_INVOKABLE void modalAction(int kind);

    // The nothing-to-share popup's buttons; each closes it first.
    Q_INVOKABLE void popupCreateCanvas();
    Q_INVOKABLE void popupUpload();
    Q_INVOKABLE void popupSkip();
    Q_INVOKABLE void closePopup();

    Q_INVOKABLE void skipTutorials();
    Q_INVOKABLE void replayTutorials();
    Q_INVOKABLE void closeTutorialComplete();
    // The completion card's next steps.
    Q_INVOKABLE void startAiChat();
    Q_INVOKABLE void openKnowledge();
    Q_INVOKABLE void viewMembers();

Q_SIGNALS:
    void viewChanged();

protected:
    void started() override;

private:
    void attach(core::Container &container);
    void open(TutorialKind kind);
    void shareLatestCanvas();
    TutorialNotifier &tutorials() const;

    core::Container *m_container = nullptr;
    core::Lane m_shareLane;
    TutorialTasks m_tasks{TutorialTasks::desktop()};
};

} // namespace kestrum

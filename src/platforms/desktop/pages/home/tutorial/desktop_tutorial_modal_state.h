#pragma once

#include "core/notifier.h"
#include "pages/tutorial/tutorial_kind.h"
#include "pages/tutorial/tutorial_steps.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

struct DesktopTutorialModalUIModel {
    Q_GADGET
    QML_VALUE_TYPE(desktopTutorialModalUIModel)
    Q_PROPERTY(int currentPage MEMBER currentPage)
public:
    TutorialKind kind = TutorialKinds::None;
    // The step shown, as the pager last reported it.
    int currentPage = 0;

    static DesktopTutorialModalUIModel getDefault() { return {}; }
    bool operator==(const DesktopTutorialModalUIModel &) const = default;
};

// One desktop tutorial slide show: its title, steps and call to action,
// and the step it shows. The step changes only when the pager reports a new
// page: next and previous aim one page from the reported one, so two quick
// presses move one step.
#ifdef Q_MOC_RUN
class DesktopTutorialModalState : public kestrum::core::NotifierBase {
#else
class DesktopTutorialModalState : public core::Notifier<DesktopTutorialModalUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::DesktopTutorialModalUIModel state READ state NOTIFY stateChanged)
    // A TutorialKind.
    Q_PROPERTY(int kind READ kindValue WRITE setKind NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString ctaText READ ctaText NOTIFY stateChanged)
    Q_PROPERTY(QList<kestrum::TutorialStepData> steps READ steps NOTIFY stateChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY stateChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY stateChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY stateChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY stateChanged)
public:
    explicit DesktopTutorialModalState(QObject *parent = nullptr);
    explicit DesktopTutorialModalState(core::Container &container);

    int kindValue() const { return int(state().kind); }
    void setKind(int kind);
    QString title() const;
    QString ctaText() const;
    // Built afresh at every read, in the interface language.
    QList<TutorialStepData> steps() const;
    int stepCount() const { return int(steps().size()); }
    int currentPage() const { return state().currentPage; }
    bool canGoBack() const { return currentPage() > 0; }
    bool isLastPage() const { return currentPage() + 1 >= stepCount(); }
    // A member's add-tags slide show only closes: tags are made by admins.
    bool ctaRunsAction() const;

    // The title of step `index` (none past the last), which names its dot.
    Q_INVOKABLE QString stepTitle(int index) const;
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void goToPage(int page);
    // The pager settled on `page` (after an animation or a drag).
    Q_INVOKABLE void pageReported(int page);
    // The call to action: `closeRequested`, then `actionRequested` unless
    // it only closes.
    Q_INVOKABLE void ctaPressed();

Q_SIGNALS:
    // The pager is to animate to `page`.
    void pageRequested(int page);
    void closeRequested();
    void actionRequested();

protected:
    void started() override;

private:
    bool isMember() const;
};

} // namespace kestrum

#pragma once

#include "pages/tutorial/tutorial_kind.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One step of a tutorial's slide show.
struct TutorialStepData {
    Q_GADGET
    QML_VALUE_TYPE(tutorialStepData)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
public:
    QString title; // in the interface language
    QString description; // in the interface language; may hold a line break
    QString imagePath; // the illustration among the packaged assets
    bool operator==(const TutorialStepData &) const = default;
};

// The steps of the six tutorials that have a slide show. Every call builds
// a new list in the current interface language, with the desktop or the
// handheld illustrations.
class TutorialSteps {
public:
    // Whether the run uses the desktop layout: the device type, which the
    // detector decides once at start-up.
    static bool isDesktop();

    static QList<TutorialStepData> chatWithAi();
    static QList<TutorialStepData> uploadFiles();
    static QList<TutorialStepData> createCanvas();
    static QList<TutorialStepData> addTags();
    static QList<TutorialStepData> collaborate();
    static QList<TutorialStepData> integratedConnection();

    // The steps of `kind`; none for a tutorial without a slide show.
    static QList<TutorialStepData> of(TutorialKind kind);
    // The same, for the given layout (tests).
    static QList<TutorialStepData> of(TutorialKind kind, bool desktop);
};

} // namespace kestrum

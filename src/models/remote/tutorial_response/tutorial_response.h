#pragma once

// The getting-started guide of the signed-in user: whether it is shown, how
// far the user has come, and its steps.

#include "core/json_record_fwd.h"
#include "core/wire_enum.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kestrum::models {

enum class TutorialStatus { pending, inProgress, completed, skipped };

} // namespace kestrum::models

// Texts are compared exactly: any other text, "COMPLETED" included, is pending.
template <>
struct kestrum::json::WireTexts<kestrum::models::TutorialStatus> {
    using TutorialStatus = kestrum::models::TutorialStatus;
    static constexpr std::array values{
        std::pair{TutorialStatus::pending, std::string_view("pending")},
        std::pair{TutorialStatus::inProgress, std::string_view("in_progress")},
        std::pair{TutorialStatus::completed, std::string_view("completed")},
        std::pair{TutorialStatus::skipped, std::string_view("skipped")},
    };
    static constexpr TutorialStatus fallback = TutorialStatus::pending;
};

namespace kestrum::models {

struct TutorialProgress {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(qint64 completed MEMBER completed)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 percentage MEMBER percentage)

public:
    qint64 completed = 0; // steps done
    qint64 total = 0; // all steps
    qint64 percentage = 0; // per cent of the steps done
    KESTRUM_JSON_RECORD(TutorialProgress)
};

// One step of the guide.
struct TutorialItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString cta MEMBER cta)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(qint64 order MEMBER order)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(bool isCompleted READ isCompleted)
    Q_PROPERTY(QString localizedTitle READ getLocalizedTitle)
    Q_PROPERTY(QString localizedDescription READ getLocalizedDescription)

public:
    QString key; // "use-cases", "chat-with-ai", "upload-files", ...
    QString title;
    QString description;
    QString cta;
    QString icon;
    qint64 order = 0; // position of the step
    TutorialStatus status = TutorialStatus::pending;
    KESTRUM_JSON_RECORD(TutorialItem)

    QString statusText() const { return json::wireQString(status); }
    bool isCompleted() const { return status == TutorialStatus::completed; }

    // For the seven known steps the catalogue's title and description in the
    // interface language; for any other step the item's own texts.
    QString getLocalizedTitle() const;
    QString getLocalizedDescription() const;
};

struct TutorialResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool shouldShow MEMBER shouldShow)
    Q_PROPERTY(kestrum::models::TutorialProgress progress MEMBER progress)
    Q_PROPERTY(QList<kestrum::models::TutorialItem> tutorials MEMBER tutorials)

public:
    bool shouldShow = true; // show the getting-started guide
    TutorialProgress progress;
    QList<TutorialItem> tutorials;
    KESTRUM_JSON_RECORD(TutorialResponse)
};

TutorialResponse tutorialResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

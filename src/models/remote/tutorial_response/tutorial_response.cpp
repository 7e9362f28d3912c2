/*
 * Decodes the guide's answer into nested records and later picks the texts to show for each step.
 * The field tables drive the decoding, from the outer answer down to its progress and steps. The
 * wording is settled only when a getter is called: it looks the step's key up in a fixed table and
 * otherwise falls back to the text that was sent.
 */
#include "models/remote/tutorial_response/tutorial_response.h"

#include "core/json_record.h"

#include "generated/l10n.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(TutorialProgress,
    field("completed", &Self::completed),
    field("total", &Self::total),
    field("percentage", &Self::percentage))

KESTRUM_JSON_FIELDS(TutorialItem,
    field("key", &Self::key),
    field("title", &Self::title),
    field("description", &Self::description),
    field("cta", &Self::cta),
    field("icon", &Self::icon),
    field("order", &Self::order),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(TutorialResponse,
    field("shouldShow", &Self::shouldShow, orDefault(true)),
    field("progress", &Self::progress),
    field("tutorials", &Self::tutorials))

namespace {

// Holds pointers to member functions instead of texts, so the table can be built once while the
// wording is still asked of S::current() on each call.
struct StepTexts {
    QStringView key;
    QString (S::*title)() const;
    QString (S::*description)() const;
};

// The result points into a static array and stays valid for the rest of the program; an unknown
// key gives null, which callers must test. Keys are compared exactly, so "Add-Tags" does not match
// "add-tags".
const StepTexts *knownStep(const QString &key)
{
    static const StepTexts steps[] = {
        {u"use-cases", &S::tutorial_use_cases_title, &S::tutorial_use_cases_desc},
        {u"chat-with-ai", &S::tutorial_chat_with_ai_title, &S::tutorial_chat_with_ai_desc},
        {u"create-canvas", &S::tutorial_create_canvas_title, &S::tutorial_create_canvas_desc},
        {u"collaborate-team", &S::tutorial_collaborate_team_title, &S::tutorial_collaborate_team_desc},
        {u"upload-files", &S::tutorial_upload_files_title, &S::tutorial_upload_files_desc},
        {u"add-tags", &S::tutorial_add_tags_title, &S::tutorial_add_tags_desc},
        {u"integrated-connection", &S::tutorial_integrated_connection_title,
         &S::tutorial_integrated_connection_desc},
    };
    for (const StepTexts &step : steps) {
        if (step.key == key)
            return &step;
    }
    return nullptr;
}

} // namespace

QString TutorialItem::getLocalizedTitle() const
{
    // With the key "add-tags" this calls tutorial_add_tags_title() on the current catalogue and
    // ignores the sent title; a key outside the table returns the sent title.
    const StepTexts *step = knownStep(key);
    return step ? (S::current().*(step->title))() : title;
}

QString TutorialItem::getLocalizedDescription() const
{
    const StepTexts *step = knownStep(key);
    return step ? (S::current().*(step->description))() : description;
}

TutorialResponse tutorialResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<TutorialResponse>(body);
}

} // namespace kestrum::models

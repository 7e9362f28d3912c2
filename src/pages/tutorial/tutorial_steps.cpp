/*
 * Builds the slide shows of the tutorials from tables of getter pointers. Each call of `of` picks
 * the table for its kind and hands it to build, which calls the getters and returns finished steps
 * with text and image path. The named functions and the one-argument `of` end in the two-argument
 * `of`, with the layout taken from the device type. No list is kept between calls, so a list
 * already handed out keeps its old texts after a language change and has to be requested again.
 */
#include "pages/tutorial/tutorial_steps.h"

#include "app/assets/app_assets.h"
#include "app/device_type_detector.h"
#include "generated/l10n.h"

namespace kestrum {

namespace {

using Text = QString (S::*)() const;
using Asset = AppAssetBuilder (AppAssets::*)() const;

// One table row. It holds pointers to getters instead of their results, so a text is looked up
// only when build runs, in the language current at that moment. Both illustrations are given, and
// build chooses between them.
struct StepSource {
    Text title;
    Text description;
    Asset desktopImage;
    Asset handheldImage;
};

// The rows become steps in the order they are written, which is the order of the slides. The
// initializer list is only read during this call; the returned steps hold their own strings and
// don't refer to it.
QList<TutorialStepData> build(std::initializer_list<StepSource> sources, bool desktop)
{
    // Fetched once per call, so that all steps of one list come from the same set of texts.
    const S &texts = S::current();
    const AppAssets &assets = AppAssets::init();
    QList<TutorialStepData> steps;
    steps.reserve(qsizetype(sources.size()));
    for (const StepSource &source : sources) {
        // The values follow the field order of TutorialStepData: title, description, imagePath.
        // Title and description have the same type, so swapping them would still compile. The
        // layout chooses the pointer before the call, so just one of the two image getters runs
        // per step.
        steps.append({(texts.*source.title)(), (texts.*source.description)(),
                      (assets.*(desktop ? source.desktopImage : source.handheldImage))().path});
    }
    return steps;
}

} // namespace

// The one place here that asks for the device type. The two-argument `of` takes the layout as a
// parameter instead and can build either version on any device.
bool TutorialSteps::isDesktop()
{
    return DeviceTypeDetector::instance().isDesktop();
}

QList<TutorialStepData> TutorialSteps::of(TutorialKind kind, bool desktop)
{
    using A = AppAssets;
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // new kind that has no case yet. The order of the cases doesn't matter.
    switch (kind) {
    case TutorialKinds::ChatWithAi:
        // With `desktop` false, the first step takes its picture from chatAITutorialStep1Mobile;
        // with true, from chatAITutorialStep1. Title and description are the same in both layouts.
        return build({{&S::tutorial_step_ask_ai_title, &S::tutorial_step_ask_ai_desc, &A::chatAITutorialStep1,
                       &A::chatAITutorialStep1Mobile},
                      {&S::tutorial_step_choose_model_title, &S::tutorial_step_choose_model_desc,
                       &A::chatAITutorialStep2, &A::chatAITutorialStep2Mobile},
                      {&S::tutorial_step_bring_context_title, &S::tutorial_step_bring_context_desc,
                       &A::chatAITutorialStep3, &A::chatAITutorialStep3Mobile}},
                     desktop);
    case TutorialKinds::UploadFiles:
        return build({{&S::tutorial_step_knowledge_hub_title, &S::tutorial_step_knowledge_hub_desc,
                       &A::uploadFilesTutorialStep1, &A::uploadFilesTutorialStep1Mobile},
                      {&S::tutorial_step_effortless_data_title, &S::tutorial_step_effortless_data_desc,
                       &A::uploadFilesTutorialStep2, &A::uploadFilesTutorialStep2Mobile},
                      {&S::tutorial_step_chat_with_files_title, &S::tutorial_step_chat_with_files_desc,
                       &A::uploadFilesTutorialStep3, &A::uploadFilesTutorialStep3Mobile}},
                     desktop);
    case TutorialKinds::CreateCanvas:
        return build({{&S::tutorial_step_ai_canvas_title, &S::tutorial_step_ai_canvas_desc,
                       &A::createCanvasTutorialStep1, &A::createCanvasTutorialStep1Mobile},
                      {&S::tutorial_step_select_templates_title, &S::tutorial_step_select_templates_desc,
                       &A::createCanvasTutorialStep2, &A::createCanvasTutorialStep2Mobile},
                      {&S::tutorial_step_ai_powered_editing_title, &S::tutorial_step_ai_powered_editing_desc,
                       &A::createCanvasTutorialStep3, &A::createCanvasTutorialStep3Mobile}},
                     desktop);
    case TutorialKinds::AddTags:
        return build({{&S::tutorial_step_organize_by_projects_title, &S::tutorial_step_organize_by_projects_desc,
                       &A::addTagsTutorialStep1, &A::addTagsTutorialStep1Mobile},
                      {&S::tutorial_step_quick_filtering_title, &S::tutorial_step_quick_filtering_desc,
                       &A::addTagsTutorialStep2, &A::addTagsTutorialStep2Mobile},
                      {&S::tutorial_step_admin_tag_mgmt_title, &S::tutorial_step_admin_tag_mgmt_desc,
                       &A::addTagsTutorialStep3, &A::addTagsTutorialStep3Mobile}},
                     desktop);
    case TutorialKinds::CollaborateTeam:
        // This tutorial has two steps where the others have three, so callers should take the
        // number of slides from the list's size.
        return build({{&S::tutorial_step_multi_cursor_editing_title, &S::tutorial_step_multi_cursor_editing_desc,
                       &A::collaborateTutorialStep1, &A::collaborateTutorialStep1Mobile},
                      {&S::tutorial_step_secure_access_title, &S::tutorial_step_secure_access_desc,
                       &A::collaborateTutorialStep2, &A::collaborateTutorialStep2Mobile}},
                     desktop);
    case TutorialKinds::IntegratedConnection:
        return build({{&S::tutorial_step_connect_tools_title, &S::tutorial_step_connect_tools_desc,
                       &A::integratedConnectionTutorialStep1, &A::integratedConnectionTutorialStep1Mobile},
                      {&S::tutorial_step_live_sync_title, &S::tutorial_step_live_sync_desc,
                       &A::integratedConnectionTutorialStep2, &A::integratedConnectionTutorialStep2Mobile},
                      {&S::tutorial_step_easy_connection_title, &S::tutorial_step_easy_connection_desc,
                       &A::integratedConnectionTutorialStep3, &A::integratedConnectionTutorialStep3Mobile}},
                     desktop);
    // Listed by name although they have no slides, which keeps the switch complete.
    case TutorialKinds::UseCases:
    case TutorialKinds::None:
        break;
    }
    // An empty list tells the caller that there is no slide show to open.
    return {};
}

QList<TutorialStepData> TutorialSteps::of(TutorialKind kind)
{
    return of(kind, isDesktop());
}

// These shortcuts fix the kind and leave the layout to isDesktop().
QList<TutorialStepData> TutorialSteps::chatWithAi() { return of(TutorialKinds::ChatWithAi); }
QList<TutorialStepData> TutorialSteps::uploadFiles() { return of(TutorialKinds::UploadFiles); }
QList<TutorialStepData> TutorialSteps::createCanvas() { return of(TutorialKinds::CreateCanvas); }
QList<TutorialStepData> TutorialSteps::addTags() { return of(TutorialKinds::AddTags); }
QList<TutorialStepData> TutorialSteps::collaborate() { return of(TutorialKinds::CollaborateTeam); }
QList<TutorialStepData> TutorialSteps::integratedConnection() { return of(TutorialKinds::IntegratedConnection); }

} // namespace kestrum

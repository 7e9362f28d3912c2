#pragma once

#include "models/remote/recommendations_response/recommendation_content_type.h"
#include "models/remote/recommendations_response/recommendations_response.h"
#include "models/remote/tutorial_response/tutorial_response.h"
#include "services/apis/api.h"

namespace kestrum::api {

// The home screens' recommendations and the getting-started guide. Every
// method sends "Authorization" and "X-Org-Id" of the current workspace.
class HomeApi : public Api {
public:
    using Api::Api;

    // The recommended chats, canvases and files of one content kind.
    QCoro::Task<models::RecommendationsResponse> getRecommendations(models::RecommendationContentType contentType);
    // The user's progress through the guide.
    QCoro::Task<models::TutorialResponse> getTutorialProgress();
    // Marks one step of the guide completed.
    QCoro::Task<void> updateTutorialStatus(QString tutorialItemId);
    // Marks every step completed (PUT on the guide's address, no body).
    QCoro::Task<void> bulkCompleteAllTutorials();
    // Starts the guide over (DELETE on the guide's address, no body).
    QCoro::Task<void> resetTutorialProgress();
};

} // namespace kestrum::api

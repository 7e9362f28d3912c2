#include "services/apis/home/home_api.h"

#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::RecommendationsResponse> HomeApi::getRecommendations(models::RecommendationContentType contentType)
{
    ApiRequest request = ApiRequest::get(AppApiEndpoint::homeRecommendations())
        .query({{"contentType", std::string(json::wireText(contentType))}});
    co_return co_await call(std::move(request), &models::recommendationsResponseFromJson);
}

QCoro::Task<models::TutorialResponse> HomeApi::getTutorialProgress()
{
    co_return co_await call(ApiRequest::get(AppApiEndpoint::homeTutorial()), &models::tutorialResponseFromJson);
}

QCoro::Task<void> HomeApi::updateTutorialStatus(QString tutorialItemId)
{
    ApiRequest request = ApiRequest::put(AppApiEndpoint::homeTutorialUpdate(tutorialItemId))
        .body({{"status", "completed"}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> HomeApi::bulkCompleteAllTutorials()
{
    co_await callWithoutResult(ApiRequest::put(AppApiEndpoint::homeTutorial()));
}

QCoro::Task<void> HomeApi::resetTutorialProgress()
{
    co_await callWithoutResult(ApiRequest::del(AppApiEndpoint::homeTutorial()));
}

} // namespace kestrum::api

#include "services/apis/home/home_api.h"

#include "core/json.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::RecommendationsResponse> HomeApi::getRecommendations(models::RecommendationContentType contentType)
{
    ApiRequest request = ApiRequest::get(endpoint().homeRecommendations())
        .query({{"contentType", std::string(json::wireText(contentType))}});
    co_return co_await call(std::move(request), &models::recommendationsResponseFromJson);
}

QCoro::Task<models::TutorialResponse> HomeApi::getTutorialProgress()
{
    co_return co_await call(ApiRequest::get(endpoint().homeTutorial()), &models::tutorialResponseFromJson);
}

QCoro::Task<void> HomeApi::updateTutorialStatus(QString tutorialItemId)
{
    ApiRequest request = ApiRequest::put(endpoint().homeTutorialUpdate(tutorialItemId))
        .body({{"status", "completed"}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> HomeApi::bulkCompleteAllTutorials()
{
    co_await callWithoutResult(ApiRequest::put(endpoint().homeTutorial()));
}

QCoro::Task<void> HomeApi::resetTutorialProgress()
{
    co_await callWithoutResult(ApiRequest::del(endpoint().homeTutorial()));
}

} // namespace kestrum::api

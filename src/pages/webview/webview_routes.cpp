// The web page route: its argument is a WebViewDataModel (or a map with
// "url" and "title" from QML).

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"
#include "app/routes/web_view_data_model.h"

namespace kestrum {

namespace {
QVariantMap webviewProperties(const QVariant &arguments)
{
    const WebViewDataModel model = WebViewDataModel::from(arguments);
    return {{QStringLiteral("url"), model.url}, {QStringLiteral("title"), model.title}};
}

std::vector<FeatureRoute> webviewRoutes()
{
    return {{AppRoute::kWebview, "pages/webview/Webview.qml", "pages/webview/Webview.qml", &webviewProperties}};
}
} // namespace

KESTRUM_FEATURE_ROUTES(webview, webviewRoutes)

} // namespace kestrum

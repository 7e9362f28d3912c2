#include "app/routes/web_view_data_model.h"

namespace kestrum {

WebViewDataModel WebViewDataModel::from(const QVariant &arguments)
{
    if (arguments.metaType() == QMetaType::fromType<WebViewDataModel>())
        return arguments.value<WebViewDataModel>();
    // An argument that cannot become a map gives an empty one, so both url and title come out
    // empty.
    const QVariantMap map = arguments.toMap();
    return WebViewDataModel{map.value(QStringLiteral("url")).toString(), map.value(QStringLiteral("title")).toString()};
}

} // namespace kestrum

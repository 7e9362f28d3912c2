#pragma once

// The chat settings: the selectable AI models and a list of agent texts.

#include "models/domain/app_asset_builder.h"
#include "core/json_record_fwd.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// A selectable AI model.
struct ChatModel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString title READ titleText)
    Q_PROPERTY(QString provider READ providerText)
    Q_PROPERTY(QString providerDisplay READ providerDisplayText)
    Q_PROPERTY(kestrum::AppAssetBuilder image READ image)

public:
    std::optional<QString> name; // the model identifier
    std::optional<QString> title; // the display title
    std::optional<QString> provider;
    std::optional<QString> providerDisplay; // "provider_display"
    KESTRUM_JSON_RECORD(ChatModel)

    // The provider's logo for this model.
    AppAssetBuilder image() const;

    QString nameText() const { return name.value_or(QString()); }
    QString titleText() const { return title.value_or(QString()); }
    QString providerText() const { return provider.value_or(QString()); }
    QString providerDisplayText() const { return providerDisplay.value_or(QString()); }
};

struct ChatSettingDataResponse {
    QList<QString> agents; // kept, read by no screen
    QList<ChatModel> models; // in the service's order
    KESTRUM_JSON_RECORD(ChatSettingDataResponse)
};

struct ChatSettingResponse {
    std::optional<ChatSettingDataResponse> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(ChatSettingResponse)
};

ChatSettingResponse chatSettingResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

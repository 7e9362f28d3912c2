#pragma once

// Types of the lower layers that QML reaches by name. Only the App library
// has a QML module, so it registers them here on their behalf; the layers
// themselves stay free of QML registration.

#include "core/notifier.h"
#include "generated/locale_controller.h"
#include "models/domain/app_asset_builder.h"
#include "generated/text_formatter.h"
#include "services/analytics/analytics_service.h"
#include "services/rendering/answer_block_model.h"
#include "services/speech/speech_to_text_service.h"

#include <QtQml/qqmlregistration.h>

namespace kestrum::qml {

struct AppAssetBuilderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppAssetBuilder)
    QML_VALUE_TYPE(appAssetBuilder)
};

// The base of screen state: QML sees its signals on every state.
struct NotifierBaseForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::core::NotifierBase)
    QML_ANONYMOUS
};

struct LocaleControllerForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::LocaleController)
    QML_NAMED_ELEMENT(LocaleController)
    QML_SINGLETON
};

struct TextFormatterForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::TextFormatter)
    QML_NAMED_ELEMENT(Tr)
    QML_SINGLETON
};

struct AnalyticsServiceForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AnalyticsService)
    QML_NAMED_ELEMENT(AnalyticsService)
    QML_SINGLETON
};

// The rows of a rendered answer, which an answer view shows.
struct AnswerBlockModelForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::rendering::AnswerBlockModel)
    QML_ANONYMOUS
};

namespace SpeechStatusForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kestrum::SpeechStatuses)
QML_NAMED_ELEMENT(SpeechStatus)
} // namespace SpeechStatusForeign

} // namespace kestrum::qml

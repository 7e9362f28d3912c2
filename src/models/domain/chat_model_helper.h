#pragma once

#include "models/domain/app_asset_builder.h"

#include <QString>

#include <optional>

namespace kestrum {

class ChatModelHelper {
public:
    // The logo of the AI provider of a model, by its lower-cased name:
    // "claude", else "gpt", else "gemini", else "deepseek" inside it; the
    // Claude logo for any other name and for none. The view draws it at the
    // size it needs.
    static AppAssetBuilder getModelImage(const std::optional<QString> &modelName);
};

} // namespace kestrum

/*
 * Picks a model's logo by looking for a family name inside the lower-cased model name; the first
 * match wins, and a missing or unknown name gets the same logo as "claude".
 */
#include "pages/home/chat/chat_model_helper.h"

namespace kestrum {

AppAssetBuilder ChatModelHelper::getModelImage(const std::optional<QString> &modelName)
{
    const AppAssets &assets = AppAssets::init();
    const QString name = modelName.value_or(QString()).toLower();
    if (name.contains(QLatin1String("claude")))
        return assets.claudeLogo();
    if (name.contains(QLatin1String("gpt")))
        return assets.chatGPTLogo();
    if (name.contains(QLatin1String("gemini")))
        return assets.geminiLogo();
    if (name.contains(QLatin1String("deepseek")))
        return assets.deepseekLogoPNG();
    return assets.claudeLogo();
}

} // namespace kestrum

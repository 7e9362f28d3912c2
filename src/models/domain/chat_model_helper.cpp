#include "models/domain/chat_model_helper.h"

namespace kestrum {

namespace {

// The provider logos of the asset catalogue (AppAssets::claudeLogo() and its
// neighbours); a test checks that the two agree.
AppAssetBuilder logo(const char *path)
{
    return AppAssetBuilder{QString::fromLatin1(path)};
}

} // namespace

AppAssetBuilder ChatModelHelper::getModelImage(const std::optional<QString> &modelName)
{
    const QString name = modelName.value_or(QString()).toLower();
    if (name.contains(QLatin1String("claude")))
        return logo("assets/app/svg/claude_logo.svg");
    if (name.contains(QLatin1String("gpt")))
        return logo("assets/app/svg/chatGPT_logo.svg");
    if (name.contains(QLatin1String("gemini")))
        return logo("assets/app/svg/gemini_logo.svg");
    if (name.contains(QLatin1String("deepseek")))
        return logo("assets/app/png/deepseek_logo.png");
    return logo("assets/app/svg/claude_logo.svg");
}

} // namespace kestrum

#pragma once

#include <QString>

namespace kestrum::models {

// The first character in upper case and the rest in lower case ("openAI" ->
// "Openai"); an empty text stays empty. The model lists use it for provider names.
QString upperFirstLetter(const QString &text);

} // namespace kestrum::models

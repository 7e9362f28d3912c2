#pragma once

// How the handheld usage screens name models and event types and write
// credits, counts and short numbers. Pure: no state, no service.

#include <QColor>
#include <QString>

namespace kestrum::stats_usage {

// "google", "openai", "anthropic", "meta", "mistral" or "other".
QString modelProviderOf(const QString &model);
// The provider as a model option's subtitle: "Google", "OpenAI", ..., "AI Model".
QString modelProviderName(const QString &model);
// The n-th (from 0) series of a provider in the chart: one of its three shades.
QColor modelProviderShade(const QString &model, int n);
// The provider's dot in a model option.
QColor modelProviderAccent(const QString &model);

// "gpt-4o-mini" gives "GPT-4o Mini", "claude-3-5-sonnet" "Claude 3 5 Sonnet",
// "gemini-2.5-pro" "Gemini 2.5 Pro".
QString formatModelName(const QString &model);
// The fixed label of a known event type, else its words with capitals.
QString formatActivityLabel(const QString &key);

// "1,235"; "0" for a number that is not finite.
QString formatCount(double value);
// "12.50" below a thousand, "1,234.6" from there.
QString formatCredits(double value);
// "1.5M", "12.3K", "12.346".
QString formatNumber(double value);

// Up to two upper-case initials; "?" for a blank name.
QString toInitials(const QString &name);

} // namespace kestrum::stats_usage

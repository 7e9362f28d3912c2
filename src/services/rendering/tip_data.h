#pragma once

// A tip of an answer: the marker "[VARN_TIP:icon=…,key=…]text[/VARN_TIP]"
// that the mark-up conversion writes for a tips element.

#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::rendering {

struct TipData {
    QString text;
    QString icon = QStringLiteral("lightbulb");
    std::optional<QString> key;

    bool operator==(const TipData &) const = default;
};

class VarnTipsParser {
public:
    static bool hasTips(QStringView text);
    // The first complete marker of the text, or none.
    static std::optional<TipData> parseTip(QStringView text);
    // The icon drawn for a key: "lightbulb", "info" or "warning".
    static QString iconFor(QStringView key);
};

} // namespace kestrum::rendering

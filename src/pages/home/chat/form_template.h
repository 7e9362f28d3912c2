#pragma once

// The writing templates a prompt may ask for, in the order the prompt
// composers offer them. With the form-template tool the chat sends the
// chosen template's value as the request's tool configuration.

#include "models/domain/app_asset_builder.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum {

enum class FormTemplate { report, article, summary, script };

// A template's icon as the composers draw it.
struct FormTemplateIcon {
    AppAssetBuilder asset;
    QColor color;
    int width = 0;
    int height = 0;
    bool operator==(const FormTemplateIcon &) const = default;
};

namespace form_template {

inline constexpr int kIconSize = 18;
inline constexpr QRgb kIconColor = 0xFF252B37;

QList<FormTemplate> all();
// The value a request carries: "report", "article", "summary", "script".
QString value(FormTemplate kind);
std::optional<FormTemplate> fromValue(QStringView value);
// The title in the current interface language.
QString title(FormTemplate kind);
// The icon, 18 by 18 in 0xFF252B37 unless told otherwise.
FormTemplateIcon getIcon(FormTemplate kind, std::optional<QColor> color = std::nullopt,
                         std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

} // namespace form_template

} // namespace kestrum

#pragma once

// The kind of a message source, with its wire name and fixed English labels.

#include "core/wire_enum.h"

#include <QString>

namespace kestrum::models {

enum class SourceType {
    upload,
    web,
    document,
    gmail,
    googleDrive,
    slack,
    notion,
    confluence,
    googleDocs,
    canvas,
    dataAnalysis,
    unknown,
};

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::SourceType> {
    using SourceType = kestrum::models::SourceType;
    static constexpr std::array values{
        std::pair{SourceType::upload, std::string_view("upload")},
        std::pair{SourceType::web, std::string_view("web")},
        std::pair{SourceType::document, std::string_view("document")},
        std::pair{SourceType::gmail, std::string_view("gmail")},
        std::pair{SourceType::googleDrive, std::string_view("google_drive")},
        std::pair{SourceType::slack, std::string_view("slack")},
        std::pair{SourceType::notion, std::string_view("notion")},
        std::pair{SourceType::confluence, std::string_view("confluence")},
        std::pair{SourceType::googleDocs, std::string_view("google_docs")},
        std::pair{SourceType::canvas, std::string_view("canvas")},
        std::pair{SourceType::dataAnalysis, std::string_view("data_analysis")},
        std::pair{SourceType::unknown, std::string_view("unknown")},
    };
    static constexpr SourceType fallback = SourceType::unknown;
};

namespace kestrum::models::source_type {

// "gdrive" and "google_drive" give googleDrive; otherwise the member whose
// wire name equals the text exactly; otherwise unknown.
SourceType fromString(const QString &text);
QString wireName(SourceType type);
// "My Knowledge", "Web", "Gmail", ... (not translated).
QString getSourceDisplayName(SourceType type);
// "My Knowledge", "Web Search", "Gmail Connector", ... (not translated).
QString getInputComposerSourceDisplayName(SourceType type);
// The asset path of the type's icon ("assets/app/svg/gmail_icon.svg"); views
// draw it at the size they need.
QString getIcon(SourceType type);

} // namespace kestrum::models::source_type

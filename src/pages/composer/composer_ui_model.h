#pragma once

#include "models/domain/tool_selected.h"
#include "pages/composer/composer_attachment.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::composer {

// Everything the composer shows. The owner (home, chat, canvas chat) sets
// its flags; the composer keeps the text, attachments, sources and mode.
struct ComposerUIModel {
    QString text;
    QList<ComposerAttachment> attachments;
    QStringList selectedSources; // wire names, in the order chosen
    bool isLoading = false;
    bool isStreaming = false;
    bool isOutdated = false;
    bool isModeLocked = false;
    bool canUseAi = false;
    bool isAgentMode = false;
    QString agentId;
    QString agentName;
    bool agentIsSystem = false;
    QString modelName;
    QString modelTitle;
    bool isEnhancing = false;
    // The keys of the last enhancement's suggestions, in the service's
    // order ("file_attachment", "canvas", "knowledge_context", a source's
    // name). They go when the text is emptied and when an enhancement starts.
    QStringList suggestionKeys;
    QString targetConversationId;
    QString targetConversationName;
    QString templateLabel; // preset title or template file name
    bool isAutoTemplate = false;
    // How the template was chosen: the form template (a preset or the
    // automatic one), a file uploaded from disk or one picked from
    // knowledge; none without a template.
    std::optional<ToolSelected> templateTool;
    // A preset's value ("report", "article", ...); empty otherwise.
    QString templateValue;
    // An uploaded template file's source type ("canvas" for a canvas).
    QString templateSourceType;
    // The template file (uploaded from disk or picked from knowledge): its
    // stored path and address; empty while it uploads.
    QString templatePath;
    QString templateUrl;
    bool isTemplateUploading = false;

    static ComposerUIModel getDefault() { return {}; }
    bool operator==(const ComposerUIModel &) const = default;
};

} // namespace kestrum::composer

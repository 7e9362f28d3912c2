#pragma once

// The prompt tool chosen for a chat or refine request. The chat-completion
// request sends it as "tool_selected".

#include "core/wire_enum.h"

namespace kestrum {

enum class ToolSelected {
    formTemplate,
    uploadYourOwnTemplate,
    selectFromKnowledgeTemplate,
    autocomplete,
    shorten,
    summarization,
    spellingGrammar,
    translate,
    improveWriting,
    modifyWithPrompt,
};

} // namespace kestrum

template <>
struct kestrum::json::WireTexts<kestrum::ToolSelected> {
    using ToolSelected = kestrum::ToolSelected;
    static constexpr std::array values{
        std::pair{ToolSelected::formTemplate, std::string_view("form_template")},
        std::pair{ToolSelected::uploadYourOwnTemplate, std::string_view("upload_your_own_template")},
        std::pair{ToolSelected::selectFromKnowledgeTemplate, std::string_view("select_from_knowledge_template")},
        std::pair{ToolSelected::autocomplete, std::string_view("autocomplete")},
        std::pair{ToolSelected::shorten, std::string_view("shorten")},
        std::pair{ToolSelected::summarization, std::string_view("summarization")},
        std::pair{ToolSelected::spellingGrammar, std::string_view("spelling_grammar")},
        std::pair{ToolSelected::translate, std::string_view("translate")},
        std::pair{ToolSelected::improveWriting, std::string_view("improve_writing")},
        std::pair{ToolSelected::modifyWithPrompt, std::string_view("modify_with_prompt")},
    };
    // The tool is only ever written; a text read back that names no tool
    // gives the first one.
    static constexpr ToolSelected fallback = ToolSelected::formTemplate;
};

#pragma once

// A code-execution step of an agent answer with its output.

#include "core/json_record_fwd.h"
#include "core/wire_enum.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrum::models {

enum class CodeExecutionStatus { generating, pending, done, error };
enum class SandboxStatus { idle, running, done, error };

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::CodeExecutionStatus> {
    using Status = kestrum::models::CodeExecutionStatus;
    static constexpr std::array values{
        std::pair{Status::generating, std::string_view("generating")},
        std::pair{Status::pending, std::string_view("pending")},
        std::pair{Status::done, std::string_view("done")},
        std::pair{Status::error, std::string_view("error")},
    };
    static constexpr Status fallback = Status::generating;
};

template <>
struct kestrum::json::WireTexts<kestrum::models::SandboxStatus> {
    using Status = kestrum::models::SandboxStatus;
    static constexpr std::array values{
        std::pair{Status::idle, std::string_view("idle")},
        std::pair{Status::running, std::string_view("running")},
        std::pair{Status::done, std::string_view("done")},
        std::pair{Status::error, std::string_view("error")},
    };
    static constexpr Status fallback = Status::idle;
};

namespace kestrum::models {

// Statuses are read by their exact wire texts; any other text gives
// `generating` (sandbox: `idle`).
struct CodeExecutionBlock {
    QString id;
    CodeExecutionStatus status = CodeExecutionStatus::generating;
    SandboxStatus sandboxStatus = SandboxStatus::idle;
    QString code;
    QString language = QStringLiteral("python");
    // "stdout" and "stderr" (names the C library keeps for itself)
    std::optional<QString> standardOutput;
    std::optional<QString> standardError;
    std::optional<qint64> exitCode;
    KESTRUM_JSON_RECORD(CodeExecutionBlock)
};

size_t qHash(const CodeExecutionBlock &block, size_t seed = 0);

} // namespace kestrum::models

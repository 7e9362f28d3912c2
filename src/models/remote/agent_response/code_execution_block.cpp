/*
 * Maps a code-execution step to its JSON keys and hashes it over all its members.
 */
#include "models/remote/agent_response/code_execution_block.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CodeExecutionBlock,
    field("id", &Self::id),
    field("status", &Self::status),
    field("sandboxStatus", &Self::sandboxStatus),
    field("code", &Self::code),
    field("language", &Self::language, orDefault(QStringLiteral("python"))),
    field("stdout", &Self::standardOutput, omitUnset),
    field("stderr", &Self::standardError, omitUnset),
    field("exitCode", &Self::exitCode, omitUnset))

size_t qHash(const CodeExecutionBlock &block, size_t seed)
{
    // Each optional feeds both its value and its presence: an unset `exitCode` and an exit code of
    // 0 both feed 0, and only the flag tells them apart.
    return qHashMulti(seed, block.id, int(block.status), int(block.sandboxStatus), block.code, block.language,
                      block.standardOutput.value_or(QString()), block.standardOutput.has_value(), block.standardError.value_or(QString()),
                      block.standardError.has_value(), block.exitCode.value_or(0), block.exitCode.has_value());
}

} // namespace kestrum::models

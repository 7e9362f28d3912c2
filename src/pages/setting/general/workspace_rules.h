#pragma once

// The rules of the general settings that both layouts keep: which names
// may be saved, what counts as no logo, who only looks.

#include <QString>

#include <optional>

namespace kestrum::workspace_rules {

// The longest name that may be saved; the field takes one more, so that
// the limit's message can show.
constexpr int kMaxNameLength = 100;
constexpr int kFieldMaxLength = kMaxNameLength + 1;

enum class NameProblem { None, Empty, TooLong };
// The name as typed, trimmed first.
NameProblem nameProblem(const QString &text);
// A logo that is missing, blank or holds "null" in any case is no logo.
bool logoIsEmpty(const std::optional<QString> &logo);
// A member sees the workspace but edits nothing (role read in any case).
bool isMemberView(const std::optional<QString> &role);

} // namespace kestrum::workspace_rules

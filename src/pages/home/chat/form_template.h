#pragma once

namespace kestrum {

// The writing template a prompt may ask for.
enum class FormTemplate { report, article, summary, script };

} // namespace kestrum

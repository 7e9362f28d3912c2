#pragma once

namespace kestrum {

// Takes the keyboard focus away from the text input that holds it, which
// also closes an on-screen keyboard. Does nothing when no input has it.
void unfocusKeyboard();

} // namespace kestrum

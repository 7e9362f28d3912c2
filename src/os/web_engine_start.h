#pragma once

namespace kestrum::os {

// Makes ready what the browser engine needs before its first web view: the
// one OpenGL context that the engine shares its textures through. A window
// drawn by OpenGL asks for that context at start (see prepareProcess); a
// window drawn in software only gets it here, so a session that never shows
// web content never maps an OpenGL driver. Call it before creating a web
// view's component; later calls do nothing.
void prepareWebEngine();

} // namespace kestrum::os

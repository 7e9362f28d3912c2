#pragma once

#include <QUrl>

namespace kestrum::start {

// The root view: the first frame's view, which makes the rest right after
// that frame. It and the splash screen are the start module ("Kestrum.Start"),
// which registers only what they use, so that the first frame does without
// the registration of the App library's module.
QUrl rootView();

} // namespace kestrum::start

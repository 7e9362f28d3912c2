#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The font sizes, in logical pixels, that views give a text directly
// (`font.pixelSize: Theme.fontSizes.px14`) where no style of the text-style
// scale is used. A view sets no other size: a new one is added here
// (tools/theme_literals.py refuses literal sizes in QML outside the theme
// folder).
struct AppFontSizes {
    Q_GADGET
    Q_PROPERTY(int px9 READ px9 CONSTANT)
    Q_PROPERTY(int px10 READ px10 CONSTANT)
    Q_PROPERTY(int px11 READ px11 CONSTANT)
    Q_PROPERTY(int px12 READ px12 CONSTANT)
    Q_PROPERTY(int px13 READ px13 CONSTANT)
    Q_PROPERTY(int px14 READ px14 CONSTANT)
    Q_PROPERTY(int px15 READ px15 CONSTANT)
    Q_PROPERTY(int px16 READ px16 CONSTANT)
    Q_PROPERTY(int px18 READ px18 CONSTANT)
    Q_PROPERTY(int px20 READ px20 CONSTANT)
    Q_PROPERTY(int px22 READ px22 CONSTANT)
    Q_PROPERTY(int px24 READ px24 CONSTANT)
    Q_PROPERTY(int px28 READ px28 CONSTANT)
    Q_PROPERTY(int px36 READ px36 CONSTANT)
    Q_PROPERTY(int px48 READ px48 CONSTANT)
public:
    static constexpr int px9() { return 9; }
    static constexpr int px10() { return 10; }
    static constexpr int px11() { return 11; }
    static constexpr int px12() { return 12; }
    static constexpr int px13() { return 13; }
    static constexpr int px14() { return 14; }
    static constexpr int px15() { return 15; }
    static constexpr int px16() { return 16; }
    static constexpr int px18() { return 18; }
    static constexpr int px20() { return 20; }
    static constexpr int px22() { return 22; }
    static constexpr int px24() { return 24; }
    static constexpr int px28() { return 28; }
    static constexpr int px36() { return 36; }
    static constexpr int px48() { return 48; }

    bool operator==(const AppFontSizes &) const = default;
};

} // namespace kestrum

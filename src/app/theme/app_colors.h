#pragma once

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The named colours of the shared controls and screens. QML reads them as
// `Theme.colors.gray800`; C++ takes the constants.
struct AppColors {
    Q_GADGET
    QML_VALUE_TYPE(appColors)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor transparent READ transparent CONSTANT)
    Q_PROPERTY(QColor gray900 READ gray900 CONSTANT)
    Q_PROPERTY(QColor gray800 READ gray800 CONSTANT)
    Q_PROPERTY(QColor gray600 READ gray600 CONSTANT)
    Q_PROPERTY(QColor gray500 READ gray500 CONSTANT)
    Q_PROPERTY(QColor gray400 READ gray400 CONSTANT)
    Q_PROPERTY(QColor gray300 READ gray300 CONSTANT)
    Q_PROPERTY(QColor gray200 READ gray200 CONSTANT)
    Q_PROPERTY(QColor gray100 READ gray100 CONSTANT)
    Q_PROPERTY(QColor gray50 READ gray50 CONSTANT)
    Q_PROPERTY(QColor blue600 READ blue600 CONSTANT)
    Q_PROPERTY(QColor blue500 READ blue500 CONSTANT)
    Q_PROPERTY(QColor blue100 READ blue100 CONSTANT)
    Q_PROPERTY(QColor red700 READ red700 CONSTANT)
    Q_PROPERTY(QColor red600 READ red600 CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor barrierLight READ barrierLight CONSTANT)
    Q_PROPERTY(QColor barrier READ barrier CONSTANT)
    Q_PROPERTY(QColor barrierDark READ barrierDark CONSTANT)
public:
    static constexpr QRgb kWhite = 0xFFFFFFFF;
    static constexpr QRgb kGray900 = 0xFF101828;
    static constexpr QRgb kGray800 = 0xFF252B37;
    static constexpr QRgb kGray600 = 0xFF535862;
    static constexpr QRgb kGray500 = 0xFF717680;
    static constexpr QRgb kGray400 = 0xFFA4A7AE;
    static constexpr QRgb kGray300 = 0xFFD5D7DA;
    static constexpr QRgb kGray200 = 0xFFE9EAEB;
    static constexpr QRgb kGray100 = 0xFFF5F5F5;
    static constexpr QRgb kGray50 = 0xFFFAFAFA;
    static constexpr QRgb kBlue600 = 0xFF1570EF;
    static constexpr QRgb kBlue500 = 0xFF2E90FA;
    static constexpr QRgb kBlue100 = 0xFFD1E9FF;
    static constexpr QRgb kRed700 = 0xFFB42318;
    static constexpr QRgb kRed600 = 0xFFD92D20;
    static constexpr QRgb kGreen500 = 0xFF12B76A;
    static constexpr QRgb kShadow = 0x1A000000;
    // Black at 50 %, 54 % and 70 %: the barriers behind dialogs.
    static constexpr QRgb kBarrierLight = 0x80000000;
    static constexpr QRgb kBarrier = 0x8A000000;
    static constexpr QRgb kBarrierDark = 0xB3000000;

    static QColor of(QRgb rgba) { return QColor::fromRgba(rgba); }
    static QColor white() { return of(kWhite); }
    static QColor transparent() { return QColor(Qt::transparent); }
    static QColor gray900() { return of(kGray900); }
    static QColor gray800() { return of(kGray800); }
    static QColor gray600() { return of(kGray600); }
    static QColor gray500() { return of(kGray500); }
    static QColor gray400() { return of(kGray400); }
    static QColor gray300() { return of(kGray300); }
    static QColor gray200() { return of(kGray200); }
    static QColor gray100() { return of(kGray100); }
    static QColor gray50() { return of(kGray50); }
    static QColor blue600() { return of(kBlue600); }
    static QColor blue500() { return of(kBlue500); }
    static QColor blue100() { return of(kBlue100); }
    static QColor red700() { return of(kRed700); }
    static QColor red600() { return of(kRed600); }
    static QColor shadow() { return of(kShadow); }
    static QColor barrierLight() { return of(kBarrierLight); }
    static QColor barrier() { return of(kBarrier); }
    static QColor barrierDark() { return of(kBarrierDark); }

    bool operator==(const AppColors &) const = default;
};

} // namespace kestrum

/*
 * Checks the app's colours, text styles, fonts and size units against fixed numbers, first as
 * plain C++ values and then through a started application and a QML scene. Much of what is read
 * lives in process-wide singletons: the design units, the device type, the app configuration and
 * the registered fonts. A test that changes one of these puts it back, through a scope object, the
 * cleanup slot or an explicit call, so that the next test starts from the 390 x 844 design frame.
 * The font tests go down to glyph outlines and memory pages, and skip themselves where the
 * platform or the environment cannot support them.
 */
#include "app/app_config.h"
#include "app/assets/app_assets.h"
#include "app/device_type_detector.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_custom_color.h"
#include "app/theme/app_fonts.h"
#include "app/theme/app_text_styles.h"
#include "app/theme/responsive_utils.h"
#include "app/theme/size_extension.h"
#include "app/theme/theme.h"
#include "harness/contrast.h"
#include "harness/scene.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "widgets/commons/toast_helper.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontInfo>
#include <QPainter>
#include <QMetaProperty>
#include <QPainterPath>
#include <QRawFont>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

using namespace kestrum;

namespace {

// Builds a bare style with no colour. Its line height of 1.0 is a value no desktop target uses
// (they run from 1.22 to 1.56), so a result that still has 1.0 was not mapped.
AppTextStyle style(qreal size, int weight, const QString &family = QStringLiteral("Pretendard"))
{
    AppTextStyle result;
    result.fontFamily = family;
    result.fontSize = size;
    result.fontWeight = weight;
    result.lineHeight = 1.0;
    return result;
}

using testing::contrast;

#ifdef Q_OS_LINUX
// How many of the whole pages of `size` bytes at `data` are in this
// process's resident memory.
int residentPages(const uchar *data, qint64 size)
{
    // Linux keeps one 64-bit entry per virtual page in this file, indexed by page number. A
    // failure to open or read gives -1, which fails both a "more than 0" and an "equal to 0"
    // check.
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly))
        return -1;
    const auto page = quint64(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, so pages shared with neighbouring data are left
    // out. With 4096-byte pages, 0x3000 bytes at 0x1100 give first = 2 and end = 4: pages 2 and 3
    // are counted, the two partly covered ones are not.
    const quint64 first = (quint64(quintptr(data)) + page - 1) / page;
    const quint64 end = (quint64(quintptr(data)) + quint64(size)) / page;
    int resident = 0;
    for (quint64 at = first; at < end; ++at) {
        quint64 entry = 0;
        if (!pagemap.seek(qint64(at * 8)) || pagemap.read(reinterpret_cast<char *>(&entry), 8) != 8)
            return -1;
        // Bit 63 of an entry says that the page is present in memory; a page that was dropped or
        // never touched adds 0.
        resident += int((entry >> 63) & 1);
    }
    return resident;
}
#endif

// Puts the design units back to the design frame when a test ends.
struct DesignSize {
    // Working in the destructor matters because a failing QCOMPARE returns from the test at once.
    // The units belong to a singleton, so a size left behind would change the numbers of later
    // tests.
    ~DesignSize() { SizeExtension::instance().setWindowSize(QSizeF(390, 844)); }
};

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, whose rows it runs one by one.
class TestAppTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and data row, passed or failed, so a forced device type does
    // not reach the next one.
    void cleanup() { DeviceTypeDetector::instance().resetForTesting(); }

    void firstPaletteSlots_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRgb>("argb");
        QTest::newRow("1") << 1 << QRgb(0xFF0C641E);
        QTest::newRow("5") << 5 << QRgb(0xFFFFAD00);
        QTest::newRow("15 translucent") << 15 << QRgb(0x42000000);
        QTest::newRow("17") << 17 << QRgb(0xFFE93131);
        QTest::newRow("26") << 26 << QRgb(0xFF363941);
        QTest::newRow("30") << 30 << QRgb(0xFF23252B);
        QTest::newRow("34") << 34 << QRgb(0xFF0D0D10);
        QTest::newRow("35") << 35 << QRgb(0xFFFFFFFF);
        QTest::newRow("51") << 51 << QRgb(0xFFFFFFFF);
        QTest::newRow("52") << 52 << QRgb(0xFF0D0D10);
        QTest::newRow("53") << 53 << QRgb(0xFF1C1E23);
        // Alpha is 0 but the blue channel is 0x40. The whole value is compared, so replacing this
        // slot with plain transparent black would fail.
        QTest::newRow("54 transparent") << 54 << QRgb(0x00000040);
    }

    void firstPaletteSlots()
    {
        QFETCH(int, slot);
        QFETCH(QRgb, argb);
        QCOMPARE(customThemes().first().slot(slot).rgba(), argb);
        // Before anything else is chosen, the theme's current palette is the first in the list.
        QCOMPARE(Theme::customColor(), customThemes().first());
    }

    void paletteVariants_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<QRgb>("accent");
        QTest::addColumn<QRgb>("surface");
        QTest::addColumn<bool>("light");
        // Accent (slot 30) and surface (slot 10) of the palettes in list order; the position in
        // this list is the only link to the palette, so the order must match customThemes().
        const QList<std::tuple<QRgb, QRgb>> rows{
            {0xFF23252B, 0xFF23252B}, {0xFF048DFF, 0xFF1C1E23}, {0xFF3A82EC, 0xFFEDEDF0}, {0xFF3A82EC, 0xFF23252B},
            {0xFFFF8BA0, 0xFFEDEDF0}, {0xFF3A46B0, 0xFF1E1D24}, {0xFFFF8159, 0xFFEDEDF0}, {0xFF2867A1, 0xFF1F2328},
            {0xFF2867A1, 0xFFEDEDF0}, {0xFFA12828, 0xFF281F1F}, {0xFF5B89FF, 0xFFEDEDF0}, {0xFF28A143, 0xFF22281F},
            {0xFF37A8FF, 0xFFEDEDF0}, {0xFF28A167, 0xFF1D2422}};
        for (int i = 0; i < rows.size(); ++i) {
            // Palettes are numbered from 1 here. From 3 on the odd ones are light: row index 2 is
            // palette 3, with the pale surface 0xFFEDEDF0, and index 3 is palette 4, which is
            // dark.
            const int palette = i + 1;
            QTest::addRow("palette %d", palette) << palette << std::get<0>(rows[i]) << std::get<1>(rows[i])
                                                 << (palette >= 3 && palette % 2 == 1);
        }
    }

    void paletteVariants()
    {
        QFETCH(int, palette);
        QFETCH(QRgb, accent);
        QFETCH(QRgb, surface);
        QFETCH(bool, light);
        // Checked before at() is called, since an index past the end of a QList is an assertion
        // failure or undefined behaviour, not a test failure.
        QCOMPARE(customThemes().size(), 14);
        const AppCustomColor &colors = customThemes().at(palette - 1);
        const AppCustomColor &first = customThemes().first();
        QCOMPARE(colors.slot(30).rgba(), accent);
        QCOMPARE(colors.slot(10).rgba(), surface);
        if (light)
            QCOMPARE(colors.slot(13).rgba(), QRgb(0xFFFFFFFF));
        // These slots are the same in all the palettes; a change to one of them in a single
        // palette fails here.
        for (int shared : {1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 27, 29, 44, 52})
            QCOMPARE(colors.slot(shared), first.slot(shared));
        // From palette 3 on the red stays the same and only the alpha drops to 0, so blending
        // between such palettes fades the colour without shifting its hue.
        QCOMPARE(colors.slot(17).rgba(), palette <= 2 ? QRgb(0xFFE93131) : QRgb(0x00E93131));
        QCOMPARE(colors.slot(15).rgba(), palette == 2 ? QRgb(0xFFB5B5B5) : QRgb(0x42000000));
        // Slot numbers run from 1 to 54. The numbers just outside give an invalid colour instead
        // of a neighbouring slot.
        QVERIFY(!colors.slot(0).isValid());
        QVERIFY(!colors.slot(55).isValid());
    }

    void paletteInterpolation()
    {
        // Indexes 0 and 4 are palettes 1 and 5. They differ in slot 30 and also in the alpha of
        // slot 17, so one pair covers both colour and opacity.
        const AppCustomColor &a = customThemes().at(0);
        const AppCustomColor &b = customThemes().at(4);
        QCOMPARE(a.lerp(&b, 0.0), a);
        QCOMPARE(a.lerp(&b, 1.0), b);
        // With no palette to blend towards, the result is the start palette whatever the fraction.
        QCOMPARE(a.lerp(nullptr, 0.7), a);
        // Each channel on its own, alpha included.
        const AppCustomColor half = a.lerp(&b, 0.5);
        const QColor from = a.slot(30);
        const QColor to = b.slot(30);
        const QColor mid = half.slot(30);
        // The tolerance of 1 allows for rounding. Slot 30 goes from 0xFF23252B to 0xFFFF8BA0, so
        // red should be near (35 + 255) / 2 = 145, green near 88 and blue near 101.
        QVERIFY(qAbs(mid.red() - (from.red() + to.red()) / 2) <= 1);
        QVERIFY(qAbs(mid.green() - (from.green() + to.green()) / 2) <= 1);
        QVERIFY(qAbs(mid.blue() - (from.blue() + to.blue()) / 2) <= 1);
        // Halfway between 255 and 0 is 127.5, which has to round up; cutting off the fraction
        // would give 127.
        QCOMPARE(half.slot(17).alpha(), 128); // 255 -> 0
    }

    // The ring round what holds the keyboard stands out at 3:1 or more on
    // every surface a control lies on.
    void focusRingStandsOut_data()
    {
        QTest::addColumn<QColor>("panel");
        QTest::newRow("white") << AppColors::white();
        QTest::newRow("gray 50") << AppColors::gray50();
        QTest::newRow("gray 100") << AppColors::gray100();
        QTest::newRow("cool gray 50") << AppColors::coolGray50();
        QTest::newRow("cool gray 100") << AppColors::coolGray100();
    }
    void focusRingStandsOut()
    {
        QFETCH(QColor, panel);
        const double ratio = contrast(AppColors::focusRing(), panel);
        // The message carries the measured ratio, so a failing row shows how far the colour is
        // from the limit.
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio, 'f', 2)));
    }

    // A toast's words and a success toast's check stand out on the toast:
    // 4.5:1 for the words, 3:1 for the check.
    void toastPartsStandOut_data()
    {
        QTest::addColumn<QColor>("part");
        QTest::addColumn<QColor>("toast");
        // The limit is part of the row because text needs more contrast than a graphic sign.
        QTest::addColumn<double>("least");
        QTest::newRow("words of a success") << ToastHelper::textColor() << QColor::fromRgba(ToastHelper::kSuccessColor) << 4.5;
        QTest::newRow("words of an error") << ToastHelper::textColor() << QColor::fromRgba(ToastHelper::kErrorColor) << 4.5;
        QTest::newRow("check of a success") << ToastHelper::iconColor() << QColor::fromRgba(ToastHelper::kSuccessColor) << 3.0;
    }
    void toastPartsStandOut()
    {
        QFETCH(QColor, part);
        QFETCH(QColor, toast);
        QFETCH(double, least);
        const double ratio = contrast(part, toast);
        QVERIFY2(ratio >= least, qPrintable(QString::number(ratio, 'f', 2)));
    }

    void textStyleScale()
    {
        // Every constant is in the family, with no colour and no spacing.
        int count = 0;
        core::Container container;
        // The styles are read as properties of a Theme object, the way QML sees them, so a
        // constant that is not exposed to QML is missed in the count below.
        Theme theme(container);
        const QMetaObject &meta = Theme::staticMetaObject;
        // Starting at propertyOffset() leaves out what QObject itself declares, such as
        // objectName.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QString name = QString::fromLatin1(meta.property(i).name());
            // textCustom has a colour and a size that is not in its name, so it would break the
            // checks in this loop; it is checked by itself at the end.
            if (!name.startsWith(QLatin1String("text")) || name == QLatin1String("textCustom"))
                continue;
            ++count;
            const AppTextStyle value = meta.property(i).read(&theme).value<AppTextStyle>();
            QCOMPARE(value.fontFamily, QStringLiteral("Pretendard"));
            QVERIFY(!value.color.isValid());
            QCOMPARE(value.letterSpacing, 0.0);
            // The number in the name has to be the size: a property holding size 14 must start
            // with "text14".
            QVERIFY2(name.startsWith(QStringLiteral("text%1").arg(qRound(value.fontSize))), qPrintable(name));
        }
        // Guards the loop as well as the scale: if the name filter stopped matching, the checks
        // above would pass without having looked at anything.
        QCOMPARE(count, 27);
        QCOMPARE(AppTextStyles::text14Medium().fontSize, 14.0);
        QCOMPARE(AppTextStyles::text14Medium().fontWeight, 500);
        QCOMPARE(AppTextStyles::text14Medium().lineHeight, 1.43);
        QCOMPARE(AppTextStyles::text18Bold().lineHeight, 1.56);
        QCOMPARE(AppTextStyles::text24SemiBold().lineHeight, 1.33);
        QCOMPARE(AppTextStyles::text30Bold().lineHeight, 1.27);
        QCOMPARE(AppTextStyles::text36SemiBold().lineHeight, 1.22);
        QCOMPARE(AppTextStyles::text36SemiBold().fontWeight, 600);
        const QFont font = AppTextStyles::text16SemiBold().font();
        QCOMPARE(font.pixelSize(), 16);
        QCOMPARE(font.weight(), QFont::DemiBold);
        // The line height is a multiple of the font size: 16 x 1.5 = 24 pixels.
        QCOMPARE(AppTextStyles::text16SemiBold().lineHeightPx(), 24.0);

        const AppTextStyle custom = AppTextStyles::textCustom();
        QCOMPARE(custom.fontSize, 8.0);
        QCOMPARE(custom.fontWeight, 400);
        QCOMPARE(custom.lineHeight, 1.5);
        QCOMPARE(custom.color, QColor::fromRgba(0xFF252B37));
    }

    void desktopStepsUp_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("resultSize");
        QTest::addColumn<qreal>("resultLineHeight");
        // Columns are size, weight, size on desktop and line height on desktop. The weight counts
        // too: 24/600 goes to 36, while 24/400, 24/500 and 24/700 stay at 24.
        const QList<std::tuple<int, int, int, qreal>> rows{
            {12, 400, 14, 1.43}, {12, 500, 14, 1.43}, {12, 600, 14, 1.43}, {12, 700, 14, 1.43},
            {14, 400, 16, 1.5},  {14, 500, 16, 1.5},  {14, 600, 16, 1.5},  {14, 700, 16, 1.5},
            {16, 400, 18, 1.56}, {16, 500, 18, 1.56}, {16, 600, 18, 1.56}, {16, 700, 18, 1.56},
            {18, 400, 20, 1.5},  {18, 500, 20, 1.5},  {18, 600, 20, 1.5},  {18, 700, 20, 1.5},
            {20, 400, 24, 1.33}, {20, 500, 24, 1.33}, {20, 700, 24, 1.33}, {24, 600, 36, 1.22},
            // No row: unchanged.
            {20, 600, 20, 1.0},  {24, 400, 24, 1.0},  {24, 500, 24, 1.0},  {24, 700, 24, 1.0},
            {30, 700, 30, 1.0},  {36, 600, 36, 1.0},  {36, 700, 36, 1.0},  {13, 500, 13, 1.0}};
        // Rows are named after size and weight, such as "20/600", so a failure names the style
        // that went wrong.
        for (const auto &[size, weight, resultSize, lineHeight] : rows)
            QTest::addRow("%d/%d", size, weight) << qreal(size) << weight << qreal(resultSize) << lineHeight;
    }

    void desktopStepsUp()
    {
        QFETCH(qreal, size);
        QFETCH(int, weight);
        QFETCH(qreal, resultSize);
        QFETCH(qreal, resultLineHeight);
        const testing::DeviceTypeScope deviceType(DeviceType::Desktop);
        AppTextStyle input = style(size, weight);
        // The colour is a marker that shows whether the input came back or was replaced by a
        // constant.
        input.color = Qt::red;
        const AppTextStyle result = ResponsiveUtils::convertTextResponsive(input);
        QCOMPARE(result.fontSize, resultSize);
        QCOMPARE(result.fontWeight, weight);
        QCOMPARE(result.lineHeight, resultLineHeight);
        // A mapped style is the target constant itself: the colour is gone.
        QCOMPARE(result.color.isValid(), resultSize == size);
        // The function offered to QML has to give the same answer as the C++ one.
        QCOMPARE(Theme::convertTextResponsive(input), result);
    }

    void otherInputsStayAsTheyAre()
    {
        const testing::DeviceTypeScope deviceType(DeviceType::Desktop);
        // Size 14 with weight 500 would become 16 in the app's own family; another family must
        // come back untouched.
        const AppTextStyle otherFamily = style(14, 500, QStringLiteral("Serif"));
        QCOMPARE(ResponsiveUtils::convertTextResponsive(otherFamily), otherFamily);
        // Only size, weight and family count; the mapping is applied once.
        const AppTextStyle once = ResponsiveUtils::convertTextResponsive(AppTextStyles::text12Medium());
        QCOMPARE(once, AppTextStyles::text14Medium());
        // Converting twice steps up twice: 12 becomes 14, then 14 becomes 16. A caller must
        // therefore convert a style once and not feed the result back in.
        QCOMPARE(ResponsiveUtils::convertTextResponsive(once), AppTextStyles::text16Medium());

        // Switches the device type within the running scope. 12/400 has a desktop mapping, so
        // getting it back with its colour shows that mobile does not map.
        testing::useDeviceType(DeviceType::Mobile);
        AppTextStyle small = style(12, 400);
        small.color = Qt::red;
        QCOMPARE(ResponsiveUtils::convertTextResponsive(small), small);
        QCOMPARE(ResponsiveUtils::convertTextResponsive(AppTextStyles::text24SemiBold()),
                 AppTextStyles::text24SemiBold());
    }

    void sameStyle()
    {
        AppTextStyle a = style(14, 500);
        AppTextStyle b = a;
        // Line height, spacing and colour are made to differ on purpose; they must not affect the
        // comparison.
        b.lineHeight = 3;
        b.letterSpacing = 2;
        b.color = Qt::blue;
        QVERIFY(ResponsiveUtils::isSameStyle(a, b));
        b.fontWeight = 600;
        QVERIFY(!ResponsiveUtils::isSameStyle(a, b));
        // Sizes are compared without rounding to whole numbers, so 14.5 is not 14.
        QVERIFY(!ResponsiveUtils::isSameStyle(a, style(14.5, 500)));
    }

    void designUnits_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::newRow("design frame") << QSizeF(390, 844);
        QTest::newRow("desktop window") << QSizeF(1366, 768);
        // Half the design width and twice its height: W(10) is 5 while H(10) is 20, so mixing up
        // the two axes cannot go unnoticed.
        QTest::newRow("narrow") << QSizeF(195, 1688);
    }

    void designUnits()
    {
        QFETCH(QSizeF, window);
        DesignSize restore;
        SizeExtension::instance().setWindowSize(window);
        // A width of n design units is n x window width / 390. The full design width is therefore
        // the window's width: 1366 in the desktop row.
        QCOMPARE(SizeExtension::W(390), window.width());
        QCOMPARE(SizeExtension::H(844), window.height());
        // Font units follow the width, not the height. In the desktop row SP(14) is 14 x 1366 /
        // 390, about 49.
        QCOMPARE(SizeExtension::SP(14), SizeExtension::W(14));
        QCOMPARE(SizeExtension::W(0), 0.0);
        QCOMPARE(SizeExtension::H(10), 10 * window.height() / 844);
    }

    void designUnitsFollowTheWindow()
    {
        DesignSize restore;
        QQuickWindow window;
        window.resize(780, 844);
        // Tracking takes over the window's present size at once, without waiting for a resize: 780
        // / 390 = 2, so W(10) is 20.
        SizeExtension::instance().track(&window);
        QCOMPARE(SizeExtension::W(10), 20.0);
        QSignalSpy changed(&SizeExtension::instance(), &SizeExtension::changed);
        window.resize(390, 422);
        // At least one signal, not exactly one, because width and height both change and may be
        // reported separately.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(SizeExtension::W(10), 10.0);
        // 422 is half the design height, so 10 units give 5, while the width is back at the design
        // value.
        QCOMPARE(SizeExtension::H(10), 5.0);
        // The window is a local object, so tracking ends before it is destroyed. The size guard
        // was declared first and so runs last, after the window is gone.
        SizeExtension::instance().track(nullptr);
    }

    void themeRecordAndData()
    {
        DesignSize restore;
        const AppTheme &theme = AppConfig::I().theme();
        QVERIFY(theme.assets);
        QCOMPARE(theme.assets->fontFamily(), QStringLiteral("Pretendard"));
        QCOMPARE(theme.primarySwatch, MaterialSwatch::blueGrey());
        QCOMPARE(theme.secondarySwatch.shade(500), QColor::fromRgba(0xFF607D8B));
        // Installing a profile keeps the theme record.
        const AppTheme *before = &AppConfig::I().theme();
        const Env saved = AppConfig::I().env();
        AppConfig::install(Env::prod());
        QCOMPARE(&AppConfig::I().theme(), before);
        QCOMPARE(AppConfig::I().theme().assets, before->assets);
        // The configuration is shared by the whole process, so the profile found at the start is
        // put back.
        AppConfig::install(saved);

        // Must come before the data is built, as the sizes are worked out from the units at that
        // moment. The width stays at 390 and only the height doubles, so a size taken from the
        // width would not be doubled.
        SizeExtension::instance().setWindowSize(QSizeF(390, 1688));
        const AppThemeData data = theme.buildThemeData();
        QCOMPARE(data.pageBackground, QColor::fromRgba(0xFFFAFAF0));
        QCOMPARE(data.primaryColor, QColor::fromRgba(0xFF607D8B));
        QCOMPARE(data.fontFamily, QStringLiteral("Pretendard"));
        QVERIFY(data.useMaterial3);
        QCOMPARE(data.buttonPadding, 16.0);
        QCOMPARE(data.buttonRadius, 0.0);
        // Text roles in height units: twice the design height, twice the size.
        QCOMPARE(data.headlineLarge.fontSize, 80.0);
        QCOMPARE(data.headlineLarge.fontWeight, 700);
        QCOMPARE(data.titleSmall.fontSize, 44.0);
        QCOMPARE(data.titleSmall.fontWeight, 600);
        QCOMPARE(data.bodyMedium.fontSize, 28.0);
        QCOMPARE(data.labelMedium.fontSize, 36.0);
        QCOMPARE(data.bodySmall.fontFamily, QStringLiteral("Pretendard"));
    }

    void fontsAreRegistered()
    {
        const QStringList families = AppFonts::registerAll();
        // The medium and semi-bold files also bring their legacy family names.
        QVERIFY2(families.contains(QStringLiteral("Pretendard")), qPrintable(families.join(QLatin1Char(','))));
        QCOMPARE(AppFonts::registerAll(), families); // once per process
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Pretendard")));
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Pretendard"));
        for (const char *weight : {"Regular", "Medium", "SemiBold", "Bold"})
            QVERIFY2(styles.contains(QLatin1String(weight)), weight);

        for (const AppTextStyle &textStyle : {AppTextStyles::text14Regular(), AppTextStyles::text14Medium(),
                                              AppTextStyles::text14SemiBold(), AppTextStyles::text14Bold()}) {
            // QFontInfo describes the font that was really matched, not the one asked for. A
            // missing weight that was replaced by a near one shows up here.
            const QFontInfo info(textStyle.font());
            QCOMPARE(info.family(), QStringLiteral("Pretendard"));
            QCOMPARE(info.weight(), textStyle.fontWeight);
        }
        // The code font of code blocks, under the name views give it too.
        QVERIFY2(families.contains(QStringLiteral("JetBrains Mono")), qPrintable(families.join(QLatin1Char(','))));
        // The name is written without a space, yet it has to resolve to the family "JetBrains
        // Mono".
        QFont code(QStringLiteral("JetBrainsMono"));
        code.setPixelSize(14);
        QCOMPARE(QFontInfo(code).family(), QStringLiteral("JetBrains Mono"));
        QVERIFY(QFontInfo(code).fixedPitch());
        code.setItalic(true);
        QVERIFY(QFontInfo(code).italic());
        // Korean is drawn by the font itself.
        const QRawFont raw = QRawFont::fromFont(AppTextStyles::text16Regular().font());
        QCOMPARE(raw.familyName(), QStringLiteral("Pretendard"));
        for (const QChar c : QStringLiteral("지식 베이스에 오신 것을 환영합니다 Knowledge"))
            QVERIFY2(c.isSpace() || raw.supportsCharacter(c), qPrintable(QString(c)));
    }

    // Registration gives the fonts' pages back to the library's file; the
    // glyphs drawn afterwards still come out of the packaged files whole.
    void registeredFontsKeepTheirOutlines()
    {
        const QString dir = qEnvironmentVariable("KESTRUM_FONT_DIR");
        // Without the directory there are no packaged files to compare with, so a run outside
        // ctest is skipped instead of failing.
        if (dir.isEmpty())
            QSKIP("KESTRUM_FONT_DIR is not set (ctest sets it)");
        AppFonts::registerAll();
        const QList<QPair<QString, AppTextStyle>> weights = {
            {QStringLiteral("Pretendard-Regular.otf"), AppTextStyles::text16Regular()},
            {QStringLiteral("Pretendard-Medium.otf"), AppTextStyles::text14Medium()},
            {QStringLiteral("Pretendard-SemiBold.otf"), AppTextStyles::text14SemiBold()},
            {QStringLiteral("Pretendard-Bold.otf"), AppTextStyles::text14Bold()}};
        const QString sample = QStringLiteral("Knowledge 지식 베이스 환영합니다 Zz 0189");
        for (const auto &[file, textStyle] : weights) {
            QFile packaged(dir + QLatin1Char('/') + file);
            QVERIFY2(packaged.open(QIODevice::ReadOnly), qPrintable(packaged.fileName()));
            const QRawFont drawn = QRawFont::fromFont(textStyle.font());
            // The reference is built straight from the file's bytes, past the font database, and
            // at the same pixel size so that the outlines have the same scale.
            const QRawFont reference(packaged.readAll(), drawn.pixelSize());
            QVERIFY(reference.isValid());
            const QList<quint32> glyphs = drawn.glyphIndexesForString(sample);
            // Compared before the outlines: the same index has to mean the same glyph in both
            // fonts.
            QCOMPARE(glyphs, reference.glyphIndexesForString(sample));
            int outlined = 0;
            for (const quint32 glyph : glyphs) {
                const QPainterPath path = drawn.pathForGlyph(glyph);
                QCOMPARE(path, reference.pathForGlyph(glyph));
                outlined += path.isEmpty() ? 0 : 1;
            }
            // Two fonts that both return empty paths would also be equal. The sample has 25
            // visible characters, and only its spaces may lack an outline, so more than 20 shows
            // that real shapes were compared.
            QVERIFY2(outlined > 20, qPrintable(file));
        }
        // The code font: its regular face and the italic of comments.
        const QString code = QStringLiteral("const total = sum(items); // 0189");
        for (const bool italic : {false, true}) {
            const QString file = italic ? QStringLiteral("JetBrainsMono-Italic.ttf") : QStringLiteral("JetBrainsMono-Regular.ttf");
            QFile packaged(dir + QLatin1Char('/') + file);
            QVERIFY2(packaged.open(QIODevice::ReadOnly), qPrintable(packaged.fileName()));
            QFont font(QStringLiteral("JetBrainsMono"));
            font.setPixelSize(14);
            font.setItalic(italic);
            const QRawFont drawn = QRawFont::fromFont(font);
            const QRawFont reference(packaged.readAll(), drawn.pixelSize());
            QVERIFY(reference.isValid());
            // Family names are compared without regard to case.
            QCOMPARE(drawn.familyName().toLower(), reference.familyName().toLower());
            // Tells the real italic face from a regular one that was merely slanted: a slanted
            // regular would keep the regular style name.
            QCOMPARE(drawn.styleName(), reference.styleName());
            const QList<quint32> glyphs = drawn.glyphIndexesForString(code);
            QCOMPARE(glyphs, reference.glyphIndexesForString(code));
            for (const quint32 glyph : glyphs)
                QCOMPARE(drawn.pathForGlyph(glyph), reference.pathForGlyph(glyph));
        }
    }

    // The pages of a font that drawing read go back to the library's file
    // when the start's memory does; the same text draws again as it did,
    // from the caches, and new text reads its glyphs from the file whole.
    void drawnFontPagesGoBackAndReadAgain()
    {
#ifndef Q_OS_LINUX
        QSKIP("the fonts' pages are given back on Linux only");
#else
        const QString dir = qEnvironmentVariable("KESTRUM_FONT_DIR");
        if (dir.isEmpty())
            QSKIP("KESTRUM_FONT_DIR is not set (ctest sets it)");
        AppFonts::registerAll();
        const QResource medium(QStringLiteral(":/fonts/Pretendard-Medium.otf"));
        QVERIFY(medium.isValid());
        // Without compression, data() points at the font file's own bytes, so the page counts and
        // the byte comparison below apply to the font itself.
        QCOMPARE(medium.compressionAlgorithm(), QResource::NoCompression);
        const auto pagesIn = [&] { return residentPages(medium.data(), medium.size()); };
        // A size no other test draws at: its glyphs are read from the file.
        QFont font = AppTextStyles::text14Medium().font();
        // Glyphs cached by other tests at the usual sizes would be drawn without touching the
        // file, and the page count would then say nothing.
        font.setPixelSize(37);
        // The image size, background and pen are fixed, so two drawings of the same text can be
        // compared pixel by pixel.
        const auto draw = [&font](const QString &text) {
            QImage image(900, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
            return image;
        };
        const QString shown = QStringLiteral("Summarize 요약하기 0189");
        const QImage before = draw(shown);
        // The pages must be in memory first, or finding none after the release would prove
        // nothing.
        QVERIFY(pagesIn() > 0);

        QVERIFY(AppFonts::releaseDrawnPages() > 0);
        // Has to stay ahead of the next drawing, which may read pages in again.
        QCOMPARE(pagesIn(), 0);
        QCOMPARE(draw(shown), before);

        // Text not drawn before reads its glyphs from the file again, and
        // what it reads is the packaged file, byte for byte.
        const QImage unseen = draw(QStringLiteral("Translate 번역하기 Xylophone 뷁"));
        int inked = 0;
        for (int y = 0; y < unseen.height(); ++y) {
            // Counts pixels darker than mid grey, so a blank image from unreadable glyphs fails.
            for (int x = 0; x < unseen.width(); ++x)
                inked += qGray(unseen.pixel(x, y)) < 128 ? 1 : 0;
        }
        QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
        QVERIFY(pagesIn() > 0);
        QFile packaged(dir + QStringLiteral("/Pretendard-Medium.otf"));
        QVERIFY2(packaged.open(QIODevice::ReadOnly), qPrintable(packaged.fileName()));
        // fromRawData() wraps the bytes without copying them. The comparison reads the whole font
        // and so brings its pages back in, which is why it comes after the last page count.
        QVERIFY(QByteArray::fromRawData(reinterpret_cast<const char *>(medium.data()), medium.size()) == packaged.readAll());
#endif
    }

    // An emoji in any text of the app is drawn from the colour emoji font,
    // not as an empty box.
    void emojiAreDrawnInColour()
    {
        // The emoji font comes from the system, not from the app, so its absence is a reason to
        // skip and not a failure.
        if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
            QSKIP("the colour emoji font (fonts-noto-color-emoji) is not installed");
        AppFonts::registerAll();
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(AppTextStyles::text20Regular().font());
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8("👋"));
        // Ends the painting before the pixels are read.
        painter.end();
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Black, white and the greys between them have equal red and blue and add nothing,
                // so an empty box in black does not count. A yellow such as (255, 200, 40) differs
                // by 215 and does.
                coloured += qAbs(c.red() - c.blue()) > 40 ? 1 : 0;
            }
        }
        QVERIFY2(coloured > 50, qPrintable(QString::number(coloured)));
    }

    void startUpInstallsTheTheme()
    {
        DesignSize restore;
        testing::TestApp app;
        app.start();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Pretendard")));
        QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Pretendard"));
        // The same colour as pageBackground in the theme data, so the window shows no other colour
        // before its content appears.
        QCOMPARE(app.window().color(), QColor::fromRgba(0xFFFAFAF0));
        // The design units follow the application's window.
        QCOMPARE(SizeExtension::W(390), qreal(app.window().width()));
        QCOMPARE(SizeExtension::H(844), qreal(app.window().height()));
        SizeExtension::instance().track(nullptr);
    }

    void qmlReadsTheTheme()
    {
        DesignSize restore;
        testing::Scene fixture({.size = QSize(390, 844)});
        // Tracked before the QML is loaded, so its bindings start from units of 1 and the first
        // value of side is 14.
        SizeExtension::instance().track(&fixture.window());
        QQuickItem *item = fixture.load(
            "import QtQuick\nimport Kestrum\n"
            "Item { property real side: 14 * Theme.wUnit\n"
            "       property real tall: 10 * Theme.hUnit\n"
            "       property int mapped: Theme.convertTextResponsive(Theme.text12Medium).fontSize\n"
            "       property color accent: Theme.customColor.slot(30)\n"
            "       property color page: Theme.themeData.pageBackground\n"
            "       property real headline: Theme.themeData.headlineLarge.fontSize }");
        QVERIFY2(item, qPrintable(fixture.errors()));
        QCOMPARE(item->property("side").toReal(), 14.0);
        // The desktop mapping is in force in this scene, so size 12 steps up to 14.
        QCOMPARE(item->property("mapped").toInt(), 14);
        QCOMPARE(item->property("accent").value<QColor>(), QColor::fromRgba(0xFF23252B));
        QCOMPARE(item->property("page").value<QColor>(), QColor::fromRgba(0xFFFAFAF0));
        fixture.window().resize(780, 1688);
        // Both factors become 2, so 14 width units grow to 28. The wait leaves time for the resize
        // to arrive; the values below are then read directly, as they depend on the same change.
        QTRY_COMPARE(item->property("side").toReal(), 28.0);
        QCOMPARE(item->property("tall").toReal(), 20.0);
        // Shows that the theme data is rebuilt when the units change and not kept from the first
        // read: 40 x 2 = 80.
        QCOMPARE(item->property("headline").toReal(), 80.0);
        SizeExtension::instance().track(nullptr);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included below, after the
// class.
KESTRUM_REGISTER_TEST(TestAppTheme)
#include "tst_app_theme.moc"

/*
 * Holds the palette as packed 0xAARRGGBB integers and hands the colours out as QColor values. A
 * colour usually passes through three places: its constant, a static accessor that converts the
 * constant through `of`, and a Q_PROPERTY that names the accessor for QML. Transparent and the
 * focus ring depart from this: the first comes from Qt's own constant, the second reuses blue 600.
 * The struct has no data members, so there is no shared state and no order of calls. A colour
 * without its property still compiles but cannot be read from QML; a property without its accessor
 * fails to build.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The named colours of the shared controls and screens. QML reads them as
// `Theme.colors.gray800`; C++ takes the constants. Views name no colour of
// their own: a new colour is added here (tools/theme_literals.py refuses
// literal colours in QML outside the theme folder and maps them to these
// names).
struct AppColors {
    // Q_GADGET gives a plain value type properties without making it a QObject, so there are no
    // change signals. CONSTANT promises QML that a value will not change: a binding reads it and
    // is not told of a later one, so a palette that switches at run time could not be built on
    // these properties as they are. The accessors can be static because the generated property
    // code calls them through an instance, which C++ allows.
    Q_GADGET
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor transparent READ transparent CONSTANT)
    Q_PROPERTY(QColor gray50 READ gray50 CONSTANT)
    Q_PROPERTY(QColor gray100 READ gray100 CONSTANT)
    Q_PROPERTY(QColor gray150 READ gray150 CONSTANT)
    Q_PROPERTY(QColor gray200 READ gray200 CONSTANT)
    Q_PROPERTY(QColor gray300 READ gray300 CONSTANT)
    Q_PROPERTY(QColor gray400 READ gray400 CONSTANT)
    Q_PROPERTY(QColor gray500 READ gray500 CONSTANT)
    Q_PROPERTY(QColor gray600 READ gray600 CONSTANT)
    Q_PROPERTY(QColor gray700 READ gray700 CONSTANT)
    Q_PROPERTY(QColor gray800 READ gray800 CONSTANT)
    Q_PROPERTY(QColor gray850 READ gray850 CONSTANT)
    Q_PROPERTY(QColor gray900 READ gray900 CONSTANT)
    Q_PROPERTY(QColor coolGray50 READ coolGray50 CONSTANT)
    Q_PROPERTY(QColor coolGray100 READ coolGray100 CONSTANT)
    Q_PROPERTY(QColor coolGray200 READ coolGray200 CONSTANT)
    Q_PROPERTY(QColor coolGray400 READ coolGray400 CONSTANT)
    Q_PROPERTY(QColor coolGray500 READ coolGray500 CONSTANT)
    Q_PROPERTY(QColor coolGray900 READ coolGray900 CONSTANT)
    Q_PROPERTY(QColor blue50 READ blue50 CONSTANT)
    Q_PROPERTY(QColor blue100 READ blue100 CONSTANT)
    Q_PROPERTY(QColor blue500 READ blue500 CONSTANT)
    Q_PROPERTY(QColor blue600 READ blue600 CONSTANT)
    Q_PROPERTY(QColor sky50 READ sky50 CONSTANT)
    Q_PROPERTY(QColor coolBlue50 READ coolBlue50 CONSTANT)
    Q_PROPERTY(QColor coolBlue200 READ coolBlue200 CONSTANT)
    Q_PROPERTY(QColor red50 READ red50 CONSTANT)
    Q_PROPERTY(QColor red200 READ red200 CONSTANT)
    Q_PROPERTY(QColor red500 READ red500 CONSTANT)
    Q_PROPERTY(QColor red600 READ red600 CONSTANT)
    Q_PROPERTY(QColor red700 READ red700 CONSTANT)
    Q_PROPERTY(QColor amber50 READ amber50 CONSTANT)
    Q_PROPERTY(QColor amber200 READ amber200 CONSTANT)
    Q_PROPERTY(QColor blue200 READ blue200 CONSTANT)
    Q_PROPERTY(QColor blue700 READ blue700 CONSTANT)
    Q_PROPERTY(QColor amber100 READ amber100 CONSTANT)
    Q_PROPERTY(QColor amber600 READ amber600 CONSTANT)
    Q_PROPERTY(QColor amber700 READ amber700 CONSTANT)
    Q_PROPERTY(QColor green300 READ green300 CONSTANT)
    Q_PROPERTY(QColor green800 READ green800 CONSTANT)
    Q_PROPERTY(QColor amber500 READ amber500 CONSTANT)
    Q_PROPERTY(QColor amber800 READ amber800 CONSTANT)
    Q_PROPERTY(QColor green50 READ green50 CONSTANT)
    Q_PROPERTY(QColor green200 READ green200 CONSTANT)
    Q_PROPERTY(QColor green500 READ green500 CONSTANT)
    Q_PROPERTY(QColor green600 READ green600 CONSTANT)
    Q_PROPERTY(QColor green700 READ green700 CONSTANT)
    Q_PROPERTY(QColor indigo50 READ indigo50 CONSTANT)
    Q_PROPERTY(QColor indigo500 READ indigo500 CONSTANT)
    Q_PROPERTY(QColor indigo700 READ indigo700 CONSTANT)
    Q_PROPERTY(QColor violet50 READ violet50 CONSTANT)
    Q_PROPERTY(QColor violet600 READ violet600 CONSTANT)
    Q_PROPERTY(QColor skeleton READ skeleton CONSTANT)
    Q_PROPERTY(QColor codeText READ codeText CONSTANT)
    Q_PROPERTY(QColor codeTextSoft READ codeTextSoft CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor cardShadow READ cardShadow CONSTANT)
    Q_PROPERTY(QColor focusRing READ focusRing CONSTANT)
    Q_PROPERTY(QColor barrierLight READ barrierLight CONSTANT)
    Q_PROPERTY(QColor barrier READ barrier CONSTANT)
    Q_PROPERTY(QColor barrierDark READ barrierDark CONSTANT)
    Q_PROPERTY(QColor blurTint READ blurTint CONSTANT)
    Q_PROPERTY(QColor blackAlpha8 READ blackAlpha8 CONSTANT)
    Q_PROPERTY(QColor blackAlpha12 READ blackAlpha12 CONSTANT)
    Q_PROPERTY(QColor blackAlpha16 READ blackAlpha16 CONSTANT)
    Q_PROPERTY(QColor blackAlpha30 READ blackAlpha30 CONSTANT)
    Q_PROPERTY(QColor blackAlpha35 READ blackAlpha35 CONSTANT)
    Q_PROPERTY(QColor orange600 READ orange600 CONSTANT)
    Q_PROPERTY(QColor green650 READ green650 CONSTANT)
    Q_PROPERTY(QColor red50Soft READ red50Soft CONSTANT)
    Q_PROPERTY(QColor blackAlpha40 READ blackAlpha40 CONSTANT)
    Q_PROPERTY(QColor blackAlpha80 READ blackAlpha80 CONSTANT)
    Q_PROPERTY(QColor whiteAlpha12 READ whiteAlpha12 CONSTANT)
    Q_PROPERTY(QColor whiteAlpha60 READ whiteAlpha60 CONSTANT)
    Q_PROPERTY(QColor gray100Alpha50 READ gray100Alpha50 CONSTANT)
    Q_PROPERTY(QColor gray800Alpha8 READ gray800Alpha8 CONSTANT)
    Q_PROPERTY(QColor gray800Alpha30 READ gray800Alpha30 CONSTANT)
    Q_PROPERTY(QColor gray800Alpha70 READ gray800Alpha70 CONSTANT)
    Q_PROPERTY(QColor gray850Alpha5 READ gray850Alpha5 CONSTANT)
    Q_PROPERTY(QColor blue500Alpha10 READ blue500Alpha10 CONSTANT)
    Q_PROPERTY(QColor editorInk READ editorInk CONSTANT)
    Q_PROPERTY(QColor editorIcon READ editorIcon CONSTANT)
    Q_PROPERTY(QColor editorHighlight READ editorHighlight CONSTANT)
    Q_PROPERTY(QColor editorSelection READ editorSelection CONSTANT)
    Q_PROPERTY(QColor panelCaption READ panelCaption CONSTANT)
    Q_PROPERTY(QColor panelInk READ panelInk CONSTANT)
    Q_PROPERTY(QColor panelTile READ panelTile CONSTANT)
    Q_PROPERTY(QColor panelTilePressed READ panelTilePressed CONSTANT)
    Q_PROPERTY(QColor panelBorder READ panelBorder CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
public:
    // The top byte is alpha, so an opaque colour needs its leading FF: written as 0xFFFFFF, white
    // would have alpha 0 and draw nothing.
    static constexpr QRgb kWhite = 0xFFFFFFFF;
    // The neutral grays of screens and controls, lightest first.
    static constexpr QRgb kGray50 = 0xFFFAFAFA;
    // The contrast figure given at `focusRing` is measured on this grey, so a darker value here
    // lowers it. kGray100Alpha50 repeats these digits and has to be changed along with them.
    static constexpr QRgb kGray100 = 0xFFF5F5F5;
    static constexpr QRgb kGray150 = 0xFFF0F0F0;
    // From here on the ramp leans to blue, while 50, 100 and 150 have three equal channels: gray
    // 200 is E9, EA, EB and gray 800 is 25, 2B, 37. A pure grey set between these later steps
    // looks warmer than its neighbours.
    static constexpr QRgb kGray200 = 0xFFE9EAEB;
    static constexpr QRgb kGray300 = 0xFFD5D7DA;
    static constexpr QRgb kGray400 = 0xFFA4A7AE;
    static constexpr QRgb kGray500 = 0xFF717680;
    static constexpr QRgb kGray600 = 0xFF535862;
    static constexpr QRgb kGray700 = 0xFF414651;
    // kGray800Alpha8, kGray800Alpha30 and kGray800Alpha70 carry the same 252B37 as literal digits.
    // Nothing derives them from this constant, so a change here has to be repeated in all three.
    static constexpr QRgb kGray800 = 0xFF252B37;
    static constexpr QRgb kGray850 = 0xFF181D27;
    // The same 101828 lies under kBlurTint. Cool gray 900 is 111827, one step away in red and in
    // blue: the eye cannot part the two, but a comparison of colours does.
    static constexpr QRgb kGray900 = 0xFF101828;
    // The cool grays of the answer view (tables, code, diagrams, canvases).
    static constexpr QRgb kCoolGray50 = 0xFFF9FAFB;
    static constexpr QRgb kCoolGray100 = 0xFFF3F4F6;
    static constexpr QRgb kCoolGray200 = 0xFFE5E7EB;
    static constexpr QRgb kCoolGray400 = 0xFF9CA3AF;
    static constexpr QRgb kCoolGray500 = 0xFF6B7280;
    static constexpr QRgb kCoolGray900 = 0xFF111827;
    // Blues: accents, links, selection and highlighted rows.
    static constexpr QRgb kBlue50 = 0xFFEFF8FF;
    static constexpr QRgb kBlue100 = 0xFFD1E9FF;
    // 2E90FA also stands in kBlue500Alpha10 and kEditorSelection, under the alphas 1A and 4D.
    // Neither follows a change made here.
    static constexpr QRgb kBlue500 = 0xFF2E90FA;
    // `focusRing` returns this constant, so a new value also recolours the keyboard ring, and its
    // contrast has to be measured again.
    static constexpr QRgb kBlue600 = 0xFF1570EF;
    // F0F9FF is one step from blue 50 (EFF8FF) in red and in green, and cool blue 50 on the next
    // line differs from blue 50 only in green, F6 against F8. Choose among the three by name, as a
    // screen will not show the difference.
    static constexpr QRgb kSky50 = 0xFFF0F9FF;
    static constexpr QRgb kCoolBlue50 = 0xFFEFF6FF;
    static constexpr QRgb kCoolBlue200 = 0xFFBFDBFE;
    // Reds: errors and destructive actions.
    static constexpr QRgb kRed50 = 0xFFFEF3F2;
    static constexpr QRgb kRed200 = 0xFFFECDCA;
    static constexpr QRgb kRed500 = 0xFFF04438;
    static constexpr QRgb kRed600 = 0xFFD92D20;
    static constexpr QRgb kRed700 = 0xFFB42318;
    // Ambers: warnings.
    static constexpr QRgb kAmber50 = 0xFFFFFAEB;
    static constexpr QRgb kAmber200 = 0xFFFEDF89;
    // Blue 200 and blue 700 continue the blue ramp above, although they stand among the ambers.
    // Blue 200 (B2DDFF) is a different colour from cool blue 200 (BFDBFE).
    static constexpr QRgb kBlue200 = 0xFFB2DDFF;
    static constexpr QRgb kBlue700 = 0xFF175CD3;
    static constexpr QRgb kAmber100 = 0xFFFEF0C7;
    static constexpr QRgb kAmber600 = 0xFFDC6803;
    static constexpr QRgb kAmber700 = 0xFFB54708;
    // Green 300 and green 800 go with the green ramp below. The numbers are names rather than a
    // strict scale of lightness: green 800 has 7A in its green channel and green 700 has 76, which
    // makes 800 slightly the brighter.
    static constexpr QRgb kGreen300 = 0xFFA6F4C5;
    static constexpr QRgb kGreen800 = 0xFF027A48;
    static constexpr QRgb kAmber500 = 0xFFF79009;
    static constexpr QRgb kAmber800 = 0xFF93370D;
    // Greens: success and finished work.
    static constexpr QRgb kGreen50 = 0xFFECFDF3;
    static constexpr QRgb kGreen200 = 0xFFABEFC6;
    static constexpr QRgb kGreen500 = 0xFF12B76A;
    static constexpr QRgb kGreen600 = 0xFF079455;
    static constexpr QRgb kGreen700 = 0xFF067647;
    // Indigo: the generating indicator and canvas cards.
    static constexpr QRgb kIndigo50 = 0xFFEEF2FF;
    static constexpr QRgb kIndigo500 = 0xFF6366F1;
    static constexpr QRgb kIndigo700 = 0xFF3538CD; // the chosen model's name
    // Violets: the balanced model tier.
    static constexpr QRgb kViolet50 = 0xFFF4F3FF;
    static constexpr QRgb kViolet600 = 0xFF6938EF;
    // Roles without a ramp.
    static constexpr QRgb kSkeleton = 0xFFF2F4F7; // placeholder shapes and the knowledge picker's row lines
    static constexpr QRgb kCodeText = 0xFF24292E; // code in answers
    static constexpr QRgb kCodeTextSoft = 0xFF383A42; // code of a code run
    // 1A is 26 of 255, about 10 % black. The alpha is part of the colour, so an opacity set on the
    // item that draws it multiplies with it: at opacity 0.5 about 5 % remains.
    static constexpr QRgb kShadow = 0x1A000000; // card shadows
    // The base is 0F1729, a very dark blue and not black, at alpha 14: 20 of 255, about 8 %.
    static constexpr QRgb kCardShadow = 0x140F1729; // the tutorial card's soft shadow
    // Black at 50 %, 54 % and 70 %: the barriers behind dialogs.
    static constexpr QRgb kBarrierLight = 0x80000000;
    // 8A is 138 of 255. Over a white page black at this alpha leaves 255 - 138 = 117, a grey of
    // 0x75; kBarrierLight leaves 127 and kBarrierDark 76.
    static constexpr QRgb kBarrier = 0x8A000000;
    static constexpr QRgb kBarrierDark = 0xB3000000;
    // A dark blue-grey at 20 %: the tint over a blurred backdrop.
    static constexpr QRgb kBlurTint = 0x33101828;
    // Translucent colours, named after their colour and opacity in per cent.
    static constexpr QRgb kBlackAlpha8 = 0x14000000;
    // The alpha byte is the per cent value of 255: 12 % gives 30.6, rounded to 31, which is 0x1F.
    static constexpr QRgb kBlackAlpha12 = 0x1F000000;
    // 0x28 is 40 of 255, or 15.7 %; the name gives the nearest whole per cent.
    static constexpr QRgb kBlackAlpha16 = 0x28000000;
    static constexpr QRgb kBlackAlpha30 = 0x4D000000;
    static constexpr QRgb kBlackAlpha35 = 0x59000000; // the agent dialogs' barrier
    // This colour and the next two are opaque, although they stand among the translucent ones.
    static constexpr QRgb kOrange600 = 0xFFEC4A0A; // the dot of one model provider
    // Not a midpoint of its neighbours: its green channel, 98, is above both the 94 of green 600
    // and the 76 of green 700.
    static constexpr QRgb kGreen650 = 0xFF039855; // an active agent's badge
    // FEF2F2 is one step from red 50 (FEF3F2), in the green channel alone.
    static constexpr QRgb kRed50Soft = 0xFFFEF2F2; // a danger button under the pointer
    static constexpr QRgb kBlackAlpha40 = 0x66000000;
    static constexpr QRgb kBlackAlpha80 = 0xCC000000;
    // 0x1E is 30 of 255, 11.8 %, one step below the 0x1F of kBlackAlpha12. The two names that end
    // in 12 do not share an alpha byte.
    static constexpr QRgb kWhiteAlpha12 = 0x1EFFFFFF;
    static constexpr QRgb kWhiteAlpha60 = 0x99FFFFFF;
    // From here to kBlue500Alpha10 the last six digits repeat the opaque constant in the name, and
    // the first two set the opacity: F5F5F5 is gray 100, and 80 is 128 of 255, about 50 %.
    static constexpr QRgb kGray100Alpha50 = 0x80F5F5F5;
    // What appears depends on the backdrop: over white, 20 of 255 of this dark grey comes to about
    // EE, EE, EF.
    static constexpr QRgb kGray800Alpha8 = 0x14252B37;
    static constexpr QRgb kGray800Alpha30 = 0x4D252B37;
    static constexpr QRgb kGray800Alpha70 = 0xB3252B37;
    // 0D is 13 of 255, about 5 %: over white it darkens the channels by only 11 to 12 steps.
    static constexpr QRgb kGray850Alpha5 = 0x0D181D27;
    static constexpr QRgb kBlue500Alpha10 = 0x1A2E90FA;
    static constexpr QRgb kEditorInk = 0xFF1A1A1A;
    static constexpr QRgb kEditorIcon = 0xFF1F1F1F;
    // 33 is 51 of 255, exactly 20 %. The base 0066FF is not a step of the blue ramp, whereas the
    // selection on the next line is blue 500 at about 30 %. Both are translucent, so what lies
    // beneath them still shows.
    static constexpr QRgb kEditorHighlight = 0x330066FF;
    static constexpr QRgb kEditorSelection = 0x4D2E90FA;
    // The panel colours lean warm, with blue as their lowest channel (the ink is 37, 35, 2F); only
    // the pressed tile has three equal channels. The gray ramp leans the other way, so a step of
    // it is no match for them.
    static constexpr QRgb kPanelCaption = 0xFF787774;
    static constexpr QRgb kPanelInk = 0xFF37352F;
    static constexpr QRgb kPanelTile = 0xFFF7F6F3;
    static constexpr QRgb kPanelTilePressed = 0xFFEBEBEB;
    static constexpr QRgb kPanelBorder = 0xFFE9E9E7;
    // A pure grey whose lightness falls between gray 200 and gray 300.
    static constexpr QRgb kDivider = 0xFFE0E0E0;

    // fromRgba keeps the alpha byte. The QColor constructor that takes a QRgb ignores it and makes
    // the colour opaque, so through that one kBarrier (0x8A000000) would come out as solid black.
    static QColor of(QRgb rgba) { return QColor::fromRgba(rgba); }
    // The accessors build a new QColor on each call. Code that writes packed pixels can take the
    // constant directly and skip the conversion.
    static QColor white() { return of(kWhite); }
    // Qt::transparent is black with alpha 0, so it has no constant here. A blend from it to white,
    // channel by channel, passes through half-transparent grey and not half-transparent white; to
    // fade a colour in cleanly, start from that colour with alpha 0.
    static QColor transparent() { return QColor(Qt::transparent); }
    static QColor gray50() { return of(kGray50); }
    static QColor gray100() { return of(kGray100); }
    static QColor gray150() { return of(kGray150); }
    static QColor gray200() { return of(kGray200); }
    static QColor gray300() { return of(kGray300); }
    static QColor gray400() { return of(kGray400); }
    static QColor gray500() { return of(kGray500); }
    static QColor gray600() { return of(kGray600); }
    static QColor gray700() { return of(kGray700); }
    static QColor gray800() { return of(kGray800); }
    static QColor gray850() { return of(kGray850); }
    static QColor gray900() { return of(kGray900); }
    static QColor coolGray50() { return of(kCoolGray50); }
    static QColor coolGray100() { return of(kCoolGray100); }
    static QColor coolGray200() { return of(kCoolGray200); }
    static QColor coolGray400() { return of(kCoolGray400); }
    static QColor coolGray500() { return of(kCoolGray500); }
    static QColor coolGray900() { return of(kCoolGray900); }
    static QColor blue50() { return of(kBlue50); }
    static QColor blue100() { return of(kBlue100); }
    static QColor blue500() { return of(kBlue500); }
    static QColor blue600() { return of(kBlue600); }
    static QColor sky50() { return of(kSky50); }
    static QColor coolBlue50() { return of(kCoolBlue50); }
    static QColor coolBlue200() { return of(kCoolBlue200); }
    static QColor red50() { return of(kRed50); }
    static QColor red200() { return of(kRed200); }
    static QColor red500() { return of(kRed500); }
    static QColor red600() { return of(kRed600); }
    static QColor red700() { return of(kRed700); }
    static QColor amber50() { return of(kAmber50); }
    static QColor amber200() { return of(kAmber200); }
    static QColor blue200() { return of(kBlue200); }
    static QColor blue700() { return of(kBlue700); }
    static QColor amber100() { return of(kAmber100); }
    static QColor amber600() { return of(kAmber600); }
    static QColor amber700() { return of(kAmber700); }
    static QColor green300() { return of(kGreen300); }
    static QColor green800() { return of(kGreen800); }
    static QColor amber500() { return of(kAmber500); }
    static QColor amber800() { return of(kAmber800); }
    static QColor green50() { return of(kGreen50); }
    static QColor green200() { return of(kGreen200); }
    static QColor green500() { return of(kGreen500); }
    static QColor green600() { return of(kGreen600); }
    static QColor green700() { return of(kGreen700); }
    static QColor indigo50() { return of(kIndigo50); }
    static QColor indigo500() { return of(kIndigo500); }
    static QColor indigo700() { return of(kIndigo700); }
    static QColor violet50() { return of(kViolet50); }
    static QColor violet600() { return of(kViolet600); }
    static QColor skeleton() { return of(kSkeleton); }
    static QColor codeText() { return of(kCodeText); }
    static QColor codeTextSoft() { return of(kCodeTextSoft); }
    static QColor shadow() { return of(kShadow); }
    static QColor cardShadow() { return of(kCardShadow); }
    static QColor barrierLight() { return of(kBarrierLight); }
    static QColor barrier() { return of(kBarrier); }
    // The ring round what holds the keyboard: blue 600, at least 3:1 on
    // the white and the grey panels alike (4.19:1 on gray 100).
    static QColor focusRing() { return of(kBlue600); }
    static QColor barrierDark() { return of(kBarrierDark); }
    static QColor blurTint() { return of(kBlurTint); }
    static QColor blackAlpha8() { return of(kBlackAlpha8); }
    static QColor blackAlpha12() { return of(kBlackAlpha12); }
    static QColor blackAlpha16() { return of(kBlackAlpha16); }
    static QColor blackAlpha30() { return of(kBlackAlpha30); }
    static QColor blackAlpha35() { return of(kBlackAlpha35); }
    static QColor orange600() { return of(kOrange600); }
    static QColor green650() { return of(kGreen650); }
    static QColor red50Soft() { return of(kRed50Soft); }
    static QColor blackAlpha40() { return of(kBlackAlpha40); }
    static QColor blackAlpha80() { return of(kBlackAlpha80); }
    static QColor whiteAlpha12() { return of(kWhiteAlpha12); }
    static QColor whiteAlpha60() { return of(kWhiteAlpha60); }
    static QColor gray100Alpha50() { return of(kGray100Alpha50); }
    static QColor gray800Alpha8() { return of(kGray800Alpha8); }
    static QColor gray800Alpha30() { return of(kGray800Alpha30); }
    static QColor gray800Alpha70() { return of(kGray800Alpha70); }
    static QColor gray850Alpha5() { return of(kGray850Alpha5); }
    static QColor blue500Alpha10() { return of(kBlue500Alpha10); }
    static QColor editorInk() { return of(kEditorInk); }
    static QColor editorIcon() { return of(kEditorIcon); }
    static QColor editorHighlight() { return of(kEditorHighlight); }
    static QColor editorSelection() { return of(kEditorSelection); }
    static QColor panelCaption() { return of(kPanelCaption); }
    static QColor panelInk() { return of(kPanelInk); }
    static QColor panelTile() { return of(kPanelTile); }
    static QColor panelTilePressed() { return of(kPanelTilePressed); }
    static QColor panelBorder() { return of(kPanelBorder); }
    static QColor divider() { return of(kDivider); }

    // With no data members to compare, two AppColors values are equal in every case. A non-static
    // field added later would join the comparison by itself.
    bool operator==(const AppColors &) const = default;
};

} // namespace kestrum

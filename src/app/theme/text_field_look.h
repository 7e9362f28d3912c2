/*
 * Holds four inputs of a text field, its state, error text, height and typed text, and derives the
 * rest of its look from them on demand. Since no derived value is cached, the getters cannot fall
 * behind the inputs. One signal serves every property that can change, so a view re-reads all of
 * them after any setter that took effect. The remaining measures and colours are fixed and static.
 */
#pragma once

#include "app/theme/app_text_style.h"
#include "app/theme/text_field_state.h"

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// How the boxed single-line text field (AppTextFields) looks for its state,
// error text and height. The view only shows these values.
class TextFieldLook : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrum::TextFieldStates::Value fieldState READ fieldState WRITE setFieldState NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText WRITE setErrorText NOTIFY changed)
    // The box height; a negative value means none was given (48).
    Q_PROPERTY(qreal fieldHeight READ fieldHeight WRITE setFieldHeight NOTIFY changed)
    // The typed text, for the hint.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)

    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool focused READ focused NOTIFY changed)
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth READ borderWidth NOTIFY changed)
    Q_PROPERTY(qreal boxHeight READ boxHeight NOTIFY changed)
    Q_PROPERTY(bool hasShadow READ hasShadow NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY changed)
    Q_PROPERTY(bool showsErrorLine READ showsErrorLine NOTIFY changed)

    Q_PROPERTY(kestrum::AppTextStyle textStyle READ textStyle CONSTANT)
    Q_PROPERTY(QColor hintColor READ hintColor CONSTANT)
    Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(qreal shadowOffsetY READ shadowOffsetY CONSTANT)
    Q_PROPERTY(qreal shadowBlur READ shadowBlur CONSTANT)
    Q_PROPERTY(qreal radius READ radius CONSTANT)
    Q_PROPERTY(qreal horizontalPadding READ horizontalPadding CONSTANT)
    Q_PROPERTY(qreal verticalPadding READ verticalPadding CONSTANT)
    Q_PROPERTY(qreal errorGap READ errorGap CONSTANT)
public:
    // Fill and border are chosen together, so both come from the same decision about state, error
    // and focus.
    struct FieldColors {
        QColor fill;
        QColor border;
        bool operator==(const FieldColors &) const = default;
    };
    // Returned by value with its default, so the standard height has this one source.
    struct SizeConfig {
        qreal defaultHeight = 48;
    };

    explicit TextFieldLook(QObject *parent = nullptr);

    static SizeConfig sizeConfig() { return {}; }
    // Depends on its arguments alone, so the colours for a combination can be asked for without a
    // field object.
    static FieldColors fieldColors(TextFieldState state, bool hasError, bool focused);

    TextFieldState fieldState() const { return m_state; }
    void setFieldState(TextFieldState state);
    QString errorText() const { return m_errorText; }
    void setErrorText(const QString &text);
    qreal fieldHeight() const { return m_fieldHeight; }
    void setFieldHeight(qreal height);
    QString text() const { return m_text; }
    void setText(const QString &text);

    // True for the Error state or for a non-empty error text in whatever state.
    bool hasError() const;
    // Focus is one value of the state, so a field cannot be in Error and Focused at once; an error
    // shown while typing has to come from the error text.
    bool focused() const { return m_state == TextFieldState::Focused; }
    // Fields in the Error state stay editable, so the mistake can be corrected.
    bool editable() const { return m_state != TextFieldState::Disabled; }
    QColor fillColor() const { return fieldColors(m_state, hasError(), focused()).fill; }
    QColor borderColor() const { return fieldColors(m_state, hasError(), focused()).border; }
    // An error or focus doubles the line: Normal without an error text gives 1, the same state
    // with one gives 2.
    qreal borderWidth() const { return hasError() || focused() ? 2 : 1; }
    // Zero counts as a given height: -1 yields 48, 0 yields 0 and 60 yields 60.
    qreal boxHeight() const { return m_fieldHeight >= 0 ? m_fieldHeight : sizeConfig().defaultHeight; }
    // Follows the state alone, so an error text does not take the shadow from a focused field.
    bool hasShadow() const { return focused(); }
    QColor textColor() const;
    // Spaces count as typed text and hide the hint.
    bool showsHint() const { return m_text.isEmpty(); }
    bool showsErrorLine() const { return hasError(); }

    static AppTextStyle textStyle();
    static QColor hintColor() { return QColor::fromRgba(0xFFA4A7AE); }
    static QColor errorColor() { return QColor::fromRgba(0xFFF04438); }
    // The first byte is the alpha: 0D is 13 of 255, a shadow of about 5 percent.
    static QColor shadowColor() { return QColor::fromRgba(0x0D0A0D12); }
    static qreal shadowOffsetY() { return 1; }
    static qreal shadowBlur() { return 2; }
    static qreal radius() { return 8; }
    static qreal horizontalPadding() { return 10; }
    static qreal verticalPadding() { return 4; }
    static qreal errorGap() { return 4; }

Q_SIGNALS:
    // Sent after the new value is stored, and not when a setter receives the value it already
    // holds.
    void changed();

private:
    TextFieldState m_state = TextFieldState::Normal;
    QString m_errorText;
    // Negative until a height is set, which makes boxHeight() use the default.
    qreal m_fieldHeight = -1;
    QString m_text;
};

} // namespace kestrum

/*
 * Checks a text field at two levels: a bare TextFieldLook, asked for its colours, sizes and flags
 * in each state, and the QML AppTextFields item, loaded into a scene and driven with real clicks
 * and keys. The scene tests find the inner parts by object name and read their properties, and
 * expect the same colours and widths as the table of looks. The field's state is set by its owner,
 * so kField binds it to the input's focus, while other scenes set it outright. The expected font
 * size depends on a process-wide device type, which is set before each test and reset after it.
 */
#include "app/device_type_detector.h"
#include "app/theme/text_field_look.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

// Written as 0xAARRGGBB. The checks compare rgba(), which includes alpha, so a border of the right
// hue that is partly transparent fails too.
constexpr QRgb kGrey = 0xFFE9EAEB;
constexpr QRgb kRed = 0xFFF04438;
constexpr QRgb kBlue = 0xFF2E90FA;

// A sign-in style owner: the field is focused while its input has focus.
const QByteArray kField = R"(
import QtQuick
import Kestrum
Item {
    width: 360; height: 200
    property alias field: field
    AppTextFields {
        id: field
        objectName: "emailField"
        x: 20; y: 20; width: 320
        hintText: "Enter your e-mail"
        fieldState: field.inputFocused ? TextFieldState.Focused : TextFieldState.Normal
    }
}
)";

} // namespace

class TestTextFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and before each row of look(), and cleanup()
    // after it, so a device type changed inside one test does not reach the next.
    void init() { testing::useDeviceType(DeviceType::Desktop); }
    void cleanup() { DeviceTypeDetector::instance().resetForTesting(); }

    void look_data()
    {
        // The names are looked up at run time: look() fetches "state" and "error" as input, and
        // QTEST reads the others as expected values. A renamed column or a value of another type
        // fails when the test runs, not when it is built.
        QTest::addColumn<TextFieldState>("state");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QRgb>("border");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("errorLine");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QRgb>("text");
        const QRgb dark = 0xFF101828;
        const QRgb light = 0xFFA4A7AE;
        QTest::newRow("normal") << TextFieldState::Normal << "" << kGrey << 1.0 << false << false << true << dark;
        // An error text is enough for the red, 2 wide border; the state may stay Normal. The next
        // row is the reverse: the Error state alone gives the same look, with an error line that
        // has no text.
        QTest::newRow("normal, error from the service")
            << TextFieldState::Normal << "Invalid code" << kRed << 2.0 << false << true << true << dark;
        QTest::newRow("error, no text") << TextFieldState::Error << "" << kRed << 2.0 << false << true << true << dark;
        QTest::newRow("focused") << TextFieldState::Focused << "" << kBlue << 2.0 << true << false << true << dark;
        // The error wins over the focus for the border's colour, but the shadow of the focus
        // stays.
        QTest::newRow("focused with error") << TextFieldState::Focused << "Bad" << kRed << 2.0 << true << true << true
                                            << dark;
        QTest::newRow("disabled") << TextFieldState::Disabled << "" << kGrey << 1.0 << false << false << false << light;
        // Disabled wins over the error for the colour, so the border is grey, yet the error still
        // makes it 2 wide and shows its line.
        QTest::newRow("disabled with error")
            << TextFieldState::Disabled << "Bad" << kGrey << 2.0 << false << true << false << light;
    }

    void look()
    {
        QFETCH(TextFieldState, state);
        QFETCH(QString, error);
        TextFieldLook look;
        look.setFieldState(state);
        look.setErrorText(error);
        QCOMPARE(look.fillColor(), QColor(Qt::white));
        QTEST(look.borderColor().rgba(), "border");
        QTEST(look.borderWidth(), "width");
        QTEST(look.hasShadow(), "shadow");
        QTEST(look.showsErrorLine(), "errorLine");
        QTEST(look.editable(), "editable");
        QTEST(look.textColor().rgba(), "text");
        // 48 is the height before any is set, so this check has to come before setFieldHeight().
        QCOMPARE(look.boxHeight(), 48.0);
        look.setFieldHeight(56);
        QCOMPARE(look.boxHeight(), 56.0);
    }

    void typeSubmitAndClear()
    {
        testing::Scene fixture({.size = QSize(360, 200)});
        QQuickItem *root = fixture.load(kField);
        QVERIFY2(root, qPrintable(fixture.errors()));
        auto *field = fixture.find(QStringLiteral("emailField"));
        auto *input = fixture.find(QStringLiteral("textFieldInput"));
        auto *box = fixture.find(QStringLiteral("textFieldBox"));
        auto *hint = fixture.find(QStringLiteral("textFieldHint"));
        auto *error = fixture.find(QStringLiteral("textFieldError"));
        QVERIFY(field && input && box && hint && error);
        QCOMPARE(box->height(), 48.0);
        QVERIFY(hint->isVisible());
        QVERIFY(!error->isVisible());
        QCOMPARE(field->height(), 48.0); // as tall as its content
        // The border is a grouped property, an object of its own, so its width is reached in two
        // steps by name.
        QCOMPARE(box->property("border").value<QObject *>()->property("width").toReal(), 1.0);

        // The spies are connected by signal name because a QQuickItem pointer does not know the
        // signals of the QML type. They come before the first key, so the counts start at zero.
        QSignalSpy edited(field, SIGNAL(textEdited(QString)));
        QSignalSpy submitted(field, SIGNAL(submitted(QString)));
        // The click needs window coordinates, so a point just inside the input is mapped to the
        // scene first.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, input->mapToScene(QPointF(20, 10)).toPoint());
        QTRY_VERIFY(input->hasActiveFocus());
        // The owner turns the focus into the focused state: blue, 2 wide.
        QTRY_COMPARE(box->property("border").value<QObject *>()->property("color").value<QColor>().rgba(), kBlue);
        QCOMPARE(box->property("border").value<QObject *>()->property("width").toReal(), 2.0);
        QVERIFY(fixture.find(QStringLiteral("textFieldShadow"))->isVisible());

        testing::typeText(fixture.window(), QStringLiteral("mina@example.com"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("mina@example.com"));
        QCOMPARE(edited.count(), 16);
        QCOMPARE(edited.last().first().toString(), QStringLiteral("mina@example.com"));
        QVERIFY(!hint->isVisible());
        testing::grabScreenshot(fixture.window(), QStringLiteral("text-field-typed"));

        QTest::keyClick(&fixture.window(), Qt::Key_Return);
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(submitted.first().first().toString(), QStringLiteral("mina@example.com"));

        // Clear: select all and delete.
        QTest::keyClick(&fixture.window(), Qt::Key_A, Qt::ControlModifier);
        // The whole text is selected by now, so a single Backspace empties the field and the last
        // edit reports an empty string.
        QTest::keyClick(&fixture.window(), Qt::Key_Backspace);
        QCOMPARE(field->property("text").toString(), QString());
        QCOMPARE(edited.last().first().toString(), QString());
        QVERIFY(hint->isVisible());

        // Setting the text from the owner does not count as an edit.
        const int edits = edited.count();
        // An owner can therefore write the text back without setting off another textEdited.
        field->setProperty("text", QStringLiteral("x@y.z"));
        QCOMPARE(edited.count(), edits);
    }

    void validationMessage()
    {
        testing::Scene fixture({.size = QSize(360, 200)});
        QQuickItem *root = fixture.load(kField);
        QVERIFY2(root, qPrintable(fixture.errors()));
        auto *field = fixture.find(QStringLiteral("emailField"));
        auto *input = fixture.find(QStringLiteral("textFieldInput"));
        auto *box = fixture.find(QStringLiteral("textFieldBox"));
        auto *error = fixture.find(QStringLiteral("textFieldError"));
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, input->mapToScene(QPointF(20, 10)).toPoint());
        testing::typeText(fixture.window(), QStringLiteral("not-an-address"));

        // The owner found the address invalid and shows why.
        field->setProperty("errorText", QStringLiteral("Please enter a valid e-mail address."));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), QStringLiteral("Please enter a valid e-mail address."));
        QCOMPARE(error->property("color").value<QColor>().rgba(), kRed);
        // The column lays out on the next polish.
        QTRY_COMPARE(error->y() - (box->mapToItem(field, QPointF(0, box->height())).y()), 4.0);
        // The input was clicked and the owner's binding is still in place, so this is the "focused
        // with error" row of the table on a live field: red in place of blue.
        QCOMPARE(box->property("border").value<QObject *>()->property("color").value<QColor>().rgba(), kRed);
        QCOMPARE(box->property("border").value<QObject *>()->property("width").toReal(), 2.0);
        QTRY_COMPARE(field->height(), 48.0 + 4.0 + error->height());
        testing::grabScreenshot(fixture.window(), QStringLiteral("text-field-error"));

        // Fixed: the line goes away.
        field->setProperty("errorText", QString());
        QVERIFY(!error->isVisible());
        // The gap goes with the line: the height returns to 48, not 52.
        QTRY_COMPARE(field->height(), 48.0);
    }

    void errorStateWithoutTextKeepsAnEmptyLine()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *field = fixture.load("import QtQuick\nimport Kestrum\n"
                                         "AppTextFields { width: 300; fieldState: TextFieldState.Error }");
        QVERIFY2(field, qPrintable(fixture.errors()));
        auto *error = fixture.find(QStringLiteral("textFieldError"));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), QString());
        // The line takes up height even with no text in it, so the field below must come out
        // taller than 48 + 4 = 52.
        QVERIFY(error->height() > 0);
        QTRY_COMPARE(field->height(), 48.0 + 4.0 + error->height());
    }

    void disabledFieldCannotBeEdited()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *field = fixture.load("import QtQuick\nimport Kestrum\n"
                                         "AppTextFields { width: 300; fieldHeight: 56; text: \"kept@example.com\";"
                                         " errorText: \"Locked\"; fieldState: TextFieldState.Disabled }");
        QVERIFY2(field, qPrintable(fixture.errors()));
        auto *input = fixture.find(QStringLiteral("textFieldInput"));
        auto *box = fixture.find(QStringLiteral("textFieldBox"));
        QCOMPARE(box->height(), 56.0);
        QCOMPARE(box->property("border").value<QObject *>()->property("color").value<QColor>().rgba(), kGrey);
        // Grey from the disabled state, 2 wide from the error text, as in the "disabled with
        // error" row.
        QCOMPARE(box->property("border").value<QObject *>()->property("width").toReal(), 2.0);
        QCOMPARE(input->property("color").value<QColor>().rgba(), QRgb(0xFFA4A7AE));
        QVERIFY(fixture.find(QStringLiteral("textFieldError"))->isVisible());
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, input->mapToScene(QPointF(20, 10)).toPoint());
        testing::typeText(fixture.window(), QStringLiteral("zzz"));
        // Checked after both the click and the keys, since an untouched field would pass as well.
        QVERIFY(!input->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QStringLiteral("kept@example.com"));
    }

    void desktopTextIsOneStepUp()
    {
        TextFieldLook look;
        QCOMPARE(look.textStyle().fontSize, 16.0);
        QCOMPARE(look.textStyle().fontWeight, 500);
        DeviceTypeDetector::instance().resetForTesting(); // handheld until start-up
        // The same call now gives 14 instead of 16, so the style follows the device type at the
        // time of the call and is not kept from the first one. It is static: no single field's
        // state plays a part.
        QCOMPARE(TextFieldLook::textStyle().fontSize, 14.0);
    }

    // Puts four looks in one picture: empty, focused, with an error, and disabled with an error.
    // The second field has the Focused state without a click, as the state comes from the
    // property. Only an empty result of the grab fails here; the looks themselves are checked in
    // the tests above.
    void allStatesSideBySide()
    {
        testing::Scene fixture({.size = QSize(380, 420)});
        QQuickItem *root = fixture.load(R"(
import QtQuick
import Kestrum
Column {
    x: 20; y: 20; spacing: 16
    AppTextFields { width: 340; hintText: "Enter your e-mail" }
    AppTextFields { width: 340; text: "mina@example.com"; fieldState: TextFieldState.Focused }
    AppTextFields { width: 340; text: "mina@"; errorText: "Please enter a valid e-mail address." }
    AppTextFields { width: 340; text: "지식 관리자"; fieldState: TextFieldState.Disabled; errorText: "잠긴 필드입니다" }
}
)");
        QVERIFY2(root, qPrintable(fixture.errors()));
        QVERIFY(!testing::grabScreenshot(fixture.window(), QStringLiteral("text-field-states")).isEmpty());
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT is included
// below, after the full declaration.
KESTRUM_REGISTER_TEST(TestTextFields)
#include "tst_text_fields.moc"

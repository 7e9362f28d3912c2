/*
 * Starts the application once for the whole class and reads message texts in English and Korean,
 * through a QML item in its window and through the C++ accessors and qtTrId(). The data-driven
 * cases keep each expected text beside its key, so a new case is a new row. All cases share one
 * app and one catalogue registry: the app must be started first, the language goes back to English
 * after each case, and the app is destroyed before the registry is reset. The last case only takes
 * a picture of a few texts.
 */
#include "catalogue_file.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "generated/message_catalogues.h"
#include "harness/screenshot.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

using namespace kestrum;

namespace {
// A text on screen, bound the way screens bind their texts.
const char kProbe[] = R"(
    import QtQuick
    import Kestrum
    Text {
        required property string key
        required property var values
        objectName: "koreanProbe"
        text: Tr.format(qsTrId(key), values)
    }
)";
} // namespace

// The shipped Korean catalogue in the running application: switching the
// interface language changes the texts on screen, templates place their
// arguments in Korean order, and texts keep their exact form.
class TestKoreanCatalogue : public QObject {
    Q_OBJECT
private:
    // Set from initTestCase() until cleanupTestCase(). Probes use this app's engine and sit in its
    // window, so they must be destroyed before it is.
    std::unique_ptr<testing::TestApp> m_app;

    LocaleController &locale() { return m_app->container().get<LocaleController>(); }

    // A text item showing `key` with `arguments`, placed in the window.
    std::unique_ptr<QQuickItem> probe(const QString &key, const QVariantList &arguments)
    {
        // The component is needed only for creation; the created item lives on without it.
        QQmlComponent component(m_app->app().engine());
        component.setData(kProbe, QUrl(QStringLiteral("qrc:/test/KoreanProbe.qml")));
        // Both required properties have to be given here: QML refuses to create an object whose
        // required properties are unset, and the result would be null.
        std::unique_ptr<QObject> created(component.createWithInitialProperties(
            {{QStringLiteral("key"), key}, {QStringLiteral("values"), arguments}}));
        if (!created)
            qWarning("%s", qPrintable(component.errorString()));
        auto item = std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(created.release()));
        // setParentItem() sets the visual parent only, which is what puts the item in the scene.
        // Ownership stays with the returned pointer, so the item leaves the window when the caller
        // drops it.
        if (item)
            item->setParentItem(m_app->window().contentItem());
        return item;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Reset before the app starts, so that nothing registered earlier in the process shapes
        // the texts it shows.
        MessageCatalogues::instance().resetForTesting();
        m_app = std::make_unique<testing::TestApp>();
        m_app->start();
        QVERIFY(m_app->app().isStarted());
    }

    // Qt Test runs this after every test function and every data row, also when a failed
    // comparison returned halfway with Korean still set.
    void cleanup() { locale().setLocale(QStringLiteral("en_US")); }

    void cleanupTestCase()
    {
        // The app goes first, so that no live binding is still reading texts while the catalogues
        // are reset.
        m_app.reset();
        MessageCatalogues::instance().resetForTesting();
    }

    void runningItemFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        QTest::newRow("button") << "btn_cancel" << QVariantList() << "Cancel" << "취소";
        QTest::newRow("apply button of the date range") << "audit_log_date_picker_button_apply" << QVariantList()
                                                        << "Apply" << "적용";
        // With %1 = 3 and %2 = 10 the Korean text names %2 first. Filling the places from left to
        // right would swap the two numbers.
        QTest::newRow("slide count: total first") << "label_slide_pagination" << QVariantList{3, 10} << "3 of 10"
                                                  << "10개 중 3번째";
        // English places the arguments 1, 2, 3 and Korean 1, 3, 2. The argument is "40" without a
        // sign; the % after it belongs to the template and must survive the filling.
        QTest::newRow("three arguments, name before percentage")
            << "audit_log_action_card_details" << QVariantList{12, QStringLiteral("40"), QStringLiteral("Agent")}
            << "12 actions · 40% of Agent" << "12개 작업 · Agent의 40%";
        QTest::newRow("range: total first") << "statsUsageRange" << QVariantList{1, 10, 250} << "1–10 of 250"
                                            << "250 중 1–10";
        QTest::newRow("two arguments, same order")
            << "filenameResolution_bannerAmbiguous" << QVariantList{2, QStringLiteral("Q3 report")}
            << "2 files with this name are in the knowledge base — confirm which one you meant for \"Q3 report\"."
            << "같은 이름의 파일이 지식 베이스에 2개 있습니다 — \"Q3 report\"에 대해 어떤 파일을 의미하는지 확인해 주세요.";
        QTest::newRow("name before the honorific") << "text_welcome_user" << QVariantList{QStringLiteral("Mina")}
                                                   << "Welcome, Mina \U0001F44B" << "Mina님, 환영합니다 \U0001F44B";
        // Both columns are equal, so the text cannot show that the language changed; the
        // localeName() comparison in the test covers that.
        QTest::newRow("shown in English on purpose")
            << "tutorial_step_multi_cursor_editing_title" << QVariantList() << "Multi-Cursor Live Editing"
            << "Multi-Cursor Live Editing";
    }

    void runningItemFollowsTheLanguage()
    {
        QFETCH(QString, key);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, english);
        QFETCH(QString, korean);

        locale().setLocale(QStringLiteral("en_US"));
        // The item is created while English is set, so the Korean text compared below can only
        // come from its binding being evaluated again.
        const auto item = probe(key, arguments);
        QVERIFY(item);
        QCOMPARE(item->property("text").toString(), english);

        locale().setLocale(QStringLiteral("ko_KR"));
        QCOMPARE(locale().localeName(), QStringLiteral("ko_KR"));
        QCOMPARE(item->property("text").toString(), korean);

        // Switching back on the same item catches a binding that updates once and then goes stale.
        locale().setLocale(QStringLiteral("en_US"));
        QCOMPARE(item->property("text").toString(), english);
    }

    // The C++ accessors take their arguments in the English positions in
    // both languages; the Korean text decides where each one stands.
    void accessorsPlaceArgumentsInKoreanOrder()
    {
        // load() also makes its locale the current one, so the Korean comparisons all stand before
        // English is loaded below.
        const S &korean = S::load(QStringLiteral("ko_KR"));
        QCOMPARE(korean.label_slide_pagination(3, 10), QStringLiteral("10개 중 3번째"));
        QCOMPARE(korean.stats_usage_filter_footer_count(3, 12), QStringLiteral("12개 중 3개 선택됨"));
        // Same numbers as the line before but another message: this text has no counter after 12.
        QCOMPARE(korean.statsUsageNOfMSelected(3, 12), QStringLiteral("12 중 3개 선택됨"));
        QCOMPARE(korean.audit_log_action_card_details(7, QStringLiteral("25"), QStringLiteral("폴더")),
                 QStringLiteral("7개 작업 · 폴더의 25%"));
        // The text spells out both forms of the subject particle, 이(가), because the right one
        // depends on the last sound of the inserted word.
        QCOMPARE(korean.dialog_delete_selected_message(QStringLiteral("3"), QStringLiteral("files")),
                 QStringLiteral("3개의 files이(가) 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다."));
        // An argument holding a placeholder is not searched again.
        QCOMPARE(korean.statsUsageRemaining(QStringLiteral("%2"), QStringLiteral("1.2K")),
                 QStringLiteral("1.2K 중 %2 남음"));
        const S &english = S::load(QStringLiteral("en_US"));
        QCOMPARE(english.stats_usage_filter_footer_count(3, 12), QStringLiteral("3 of 12 selected"));
    }

    // Spaces at either end, line breaks, quotes and backslashes survive the
    // catalogue and its compilation; corrected texts stay corrected.
    void koreanTextsKeepTheirForm_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("korean");
        QTest::newRow("ends with a space") << QByteArray("audit_log_total_label") << "합계: ";
        QTest::newRow("begins with a space") << QByteArray("analyze_report_scope_folder_suffix") << " · 하위 폴더 포함";
        // The space after each break is part of the text, so trimming the lines would make this
        // row fail.
        QTest::newRow("breaks followed by a space")
            << QByteArray("delete_config_delete_shared_message")
            << "삭제하면 공유 폴더에서 제거되고 워크스페이스 휴지통으로 이동되며,\n 모든 멤버의 접근이 중단됩니다.\n 계속하시겠습니까?";
        // Once C++ has read the escapes, the expected text holds a single backslash and a plain
        // double quote.
        QTest::newRow("backslash and quote") << QByteArray("validation_folder_name_special_chars")
                                             << "폴더 이름에는 특수 문자(/ \\ : * ? \" < > |)를 포함할 수 없습니다";
        // This row also passes on the English fallback, since both languages have the same text.
        QTest::newRow("same in both languages") << QByteArray("canvas_download_extension_docx") << ".docx";
        QTest::newRow("apply, not date") << QByteArray("audit_log_date_picker_button_apply") << "적용";
        QTest::newRow("photo library, not taking a photo") << QByteArray("btn_take_picture") << "사진 보관함";
        QTest::newRow("taking a photo") << QByteArray("btn_camera") << "카메라";
        QTest::newRow("workspace image, not profile image")
            << QByteArray("setting_popup_confirm_delete_logo_title") << "워크스페이스 이미지를 삭제하시겠습니까?";
        QTest::newRow("search among AI-ready files") << QByteArray("menu_search_ai_ready") << "AI 준비 완료 파일 검색";
        QTest::newRow("product name")
            << QByteArray("agent_info_instructions_best_usage")
            << "역할, 말투, 수행할 작업, 피해야 할 사항을 구체적으로 작성하세요. 간결하게 작성하고 나머지는 Varnhold AI에 맡기세요.";
    }

    void koreanTextsKeepTheirForm()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, korean);
        // Called for its effect on the current language; the result is not needed. qtTrId() then
        // answers the raw text without filling arguments, and returns the id itself when no
        // translator knows it.
        S::load(QStringLiteral("ko_KR"));
        QCOMPARE(qtTrId(key.constData()), korean);
    }

    // A look at Korean texts on screen (needs a Hangul font to read).
    void screenshotOfKoreanTexts()
    {
        locale().setLocale(QStringLiteral("ko_KR"));
        // Keeps the probes alive until the window is grabbed; a destroyed probe would be absent
        // from the picture.
        std::vector<std::unique_ptr<QQuickItem>> items;
        const QList<std::pair<QString, QVariantList>> texts{
            {QStringLiteral("text_welcome_user"), {QStringLiteral("Mina")}},
            {QStringLiteral("label_slide_pagination"), {3, 10}},
            {QStringLiteral("agent_page_subtitle"), {}},
            {QStringLiteral("tutorial_step_multi_cursor_editing_title"), {}},
        };
        // The four texts land at y = 16, 48, 80 and 112.
        qreal y = 16;
        for (const auto &[key, arguments] : texts) {
            items.push_back(probe(key, arguments));
            // QVERIFY leaves the function on a null item, before the pointer is used to set the
            // position.
            QVERIFY(items.back());
            items.back()->setPosition(QPointF(16, y));
            y += 32;
        }
        // Only an empty result fails. No pixels are compared, so wrong glyphs have to be spotted
        // by eye.
        QVERIFY(!testing::grabScreenshot(m_app->window(), QStringLiteral("korean-texts")).isEmpty());
    }
};

// A class with Q_OBJECT in a source file needs the matching .moc include after it, or its
// meta-object is missing at link time.
KESTRUM_REGISTER_TEST(TestKoreanCatalogue)
#include "tst_korean_catalogue.moc"

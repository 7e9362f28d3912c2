/*
 * Checks which catalogue answers for a locale name, what a message without a translation shows,
 * and how numbered arguments are placed in a text. Before each case the registry is reset and
 * given a small in-memory Korean catalogue; one case resets it again to compare the shipped texts
 * with their source file. Loading a locale changes shared state, namely the current texts, the
 * registered catalogues and the default QLocale, so each case ends with a reset and a return to
 * en_US. The last case drives the same state through the controller and watches QML bindings
 * follow.
 */
#include "catalogue_file.h"
#include "core/container.h"
#include "generated/app_localization_delegate.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "generated/message_catalogues.h"
#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace kestrum;

namespace {
// A Korean catalogue for tests: a few messages, the others left out so that
// they fall back to English.
class FakeCatalogue : public QTranslator {
public:
    explicit FakeCatalogue(QHash<QByteArray, QString> texts)
        : m_texts(std::move(texts))
    {
    }
    // For id-based texts Qt passes the message id as the source text, so the id alone is the key
    // here. Context, comment and plural count are ignored.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // An absent id gives a null string, which tells Qt to go on to the next translator. An
        // empty but non-null string would count as a translation and end the search.
        return m_texts.value(QByteArray(sourceText));
    }
    // The base class judges by loaded .qm data, and this class loads none, so without the override
    // it would report itself empty. QCoreApplication sends no LanguageChange event when an empty
    // translator is installed.
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QByteArray, QString> m_texts;
};

const QString kKoreanCancel = QStringLiteral("취소");

std::unique_ptr<QTranslator> fakeKorean()
{
    // The slide text differs on purpose from the shipped one: 3 and 10 give "10 중 3" here and "10개
    // 중 3번째" there, so a comparison shows which catalogue answered.
    return std::make_unique<FakeCatalogue>(QHash<QByteArray, QString>{
        {"btn_cancel", kKoreanCancel},
        {"label_slide_pagination", QStringLiteral("%2 중 %1")},
    });
}
} // namespace

class TestTextAccessors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, each time with a new fake, because the
    // catalogue is handed over as a unique_ptr. Only Korean is replaced; English texts are the
    // application's own.
    void init()
    {
        MessageCatalogues::instance().resetForTesting();
        MessageCatalogues::instance().setCatalogueForTesting(QStringLiteral("ko"), fakeKorean());
    }

    // Loading en_US after the reset also brings the default QLocale back to English, which later
    // tests in the same process would otherwise inherit.
    void cleanup()
    {
        MessageCatalogues::instance().resetForTesting();
        S::load(QStringLiteral("en_US"));
    }

    void loadsTheCatalogueOfTheLocale_data()
    {
        // "current" is the locale name after loading, "registered" the catalogues in use and
        // "formatLocale" the name of the default QLocale. They can all differ: "ko" stays "ko",
        // uses catalogue "ko" and formats as "ko_KR".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("formatLocale");
        const QStringList en{QStringLiteral("en")};
        const QStringList ko{QStringLiteral("ko")};
        QTest::newRow("en_US") << "en_US" << true << "en_US" << en << "Cancel" << "en_US";
        // British English shares the "en" catalogue but keeps its own date and number formats.
        QTest::newRow("en_GB") << "en_GB" << true << "en_GB" << en << "Cancel" << "en_GB";
        QTest::newRow("ko") << "ko" << true << "ko" << ko << kKoreanCancel << "ko_KR";
        QTest::newRow("ko_KR") << "ko_KR" << true << "ko_KR" << ko << kKoreanCancel << "ko_KR";
        QTest::newRow("ko-kr") << "ko-kr" << true << "ko_KR" << ko << kKoreanCancel << "ko_KR";
        // Without a catalogue nothing is registered, yet texts still answer in English and the
        // locale keeps its own name and formats.
        QTest::newRow("ja_JP: no catalogue") << "ja_JP" << false << "ja_JP" << QStringList() << "Cancel" << "ja_JP";
        QTest::newRow("fr_FR: no catalogue") << "fr_FR" << false << "fr_FR" << QStringList() << "Cancel" << "fr_FR";
    }

    void loadsTheCatalogueOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        QFETCH(QString, current);
        QFETCH(QStringList, registered);
        QFETCH(QString, cancel);
        QFETCH(QString, formatLocale);
        auto &catalogues = MessageCatalogues::instance();

        QCOMPARE(AppLocalizationDelegate::isSupported(locale), supported);
        // Loading goes ahead for unsupported locales too; isSupported() above only reports.
        const S &texts = S::load(locale);
        QCOMPARE(catalogues.defaultLocaleName(), current);
        // The list holds at most one name, because init() has just emptied the registry.
        QCOMPARE(catalogues.registeredNames(), registered);
        QCOMPARE(texts.btn_cancel(), cancel);
        QCOMPARE(qtTrId("btn_cancel"), cancel); // what QML's qsTrId answers
        // The fake has no such message, so the Korean rows expect the English text here as well.
        // The same call shows that current() follows the last load().
        QCOMPARE(S::current().label_count_items(5), QStringLiteral("5 items"));
        // Dates and numbers follow the interface language.
        QCOMPARE(QLocale().name(), formatLocale);
    }

    void supportedLanguagesIgnoreTheCountry()
    {
        // QCOMPARE on lists also compares the order, so "en" has to come first.
        QCOMPARE(AppLocalizationDelegate::supportedLocales(), (QStringList{QStringLiteral("en"), QStringLiteral("ko")}));
        QVERIFY(AppLocalizationDelegate::isSupported(QLocale(QLocale::Korean, QLocale::SouthKorea)));
        QVERIFY(AppLocalizationDelegate::isSupported(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        QVERIFY(!AppLocalizationDelegate::isSupported(QLocale(QLocale::Japanese, QLocale::Japan)));
    }

    void canonicalNamesAndMatching_data()
    {
        // "canonical" is the tidied locale name, "match" the catalogue chosen for it, with an
        // empty string for none.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<QString>("match");
        QTest::newRow("ko_KR") << "ko_KR" << "ko_KR" << "ko";
        QTest::newRow("hyphen, lower case") << "ko-kr" << "ko_KR" << "ko";
        QTest::newRow("language only") << "ko" << "ko" << "ko";
        QTest::newRow("en_GB") << "en_GB" << "en_GB" << "en";
        // Only the country is changed to upper case; the language part stays "EN" in the canonical
        // name. Matching ignores case and still finds "en".
        QTest::newRow("upper-case language") << "EN_us" << "EN_US" << "en";
        QTest::newRow("no catalogue") << "ja_JP" << "ja_JP" << "";
        // "Hant" is a script and not a country, so it is not turned into "HANT".
        QTest::newRow("script subtag stays") << "zh_Hant" << "zh_Hant" << "";
    }

    void canonicalNamesAndMatching()
    {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QFETCH(QString, match);
        QCOMPARE(MessageCatalogues::canonicalized(name), canonical);
        // matchLocale() is told what exists through this callable. It answers with the catalogue's
        // name, so "ko_KR" gives "ko".
        const auto known = [](const QString &candidate) {
            return MessageCatalogues::availableLocales().contains(candidate);
        };
        QCOMPARE(MessageCatalogues::matchLocale(name, known), match);
    }

    // A message the Korean catalogue lacks shows English, arguments placed.
    void missingMessagesFallBackToEnglish()
    {
        S::load(QStringLiteral("ko_KR"));
        // Proves that Korean is active, so the English texts below come from the fallback and not
        // from a switch that failed.
        QCOMPARE(S::current().btn_cancel(), kKoreanCancel);
        QCOMPARE(S::current().label_getting_started_progress(2, 6), QStringLiteral("2 / 6 Completed"));
        QCOMPARE(S::current().dialog_delete_agent_warning(QStringLiteral("HR Bot")),
                 QStringLiteral("Agent HR Bot will be permanently deleted"));
        // A null argument is placed as empty text, and the space before it stays.
        QCOMPARE(S::current().canvas_label_last_update(QString()), QStringLiteral("Last update: "));
    }

    // Arguments are bound by number, whatever order the text puts them in.
    void argumentsKeepTheirNumbers()
    {
        QCOMPARE(S::load(QStringLiteral("en_US")).label_slide_pagination(3, 10), QStringLiteral("3 of 10"));
        QCOMPARE(S::load(QStringLiteral("ko_KR")).label_slide_pagination(3, 10), QStringLiteral("10 중 3"));
        // The second and third arguments are both 25, and each still fills its own place.
        QCOMPARE(S::load(QStringLiteral("en_US")).audit_log_pagination_range(21, 25, 25), QStringLiteral("21-25 of 25"));
        // Numbers go in as plain digits, without group separators.
        QCOMPARE(S::current().statsUsageRange(1, 10, 1234567), QStringLiteral("1–10 of 1234567"));
    }

    void argumentsAreNotSearchedAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Filling in one step after another would fail here: placing "%2" first gives "%2
        // remaining of %2", and the next step turns that into "100 remaining of 100".
        QTest::newRow("value holding %2") << "%1 remaining of %2" << QStringList{"%2", "100"} << "%2 remaining of 100";
        // The opposite direction: filling %2 before %1 would give "%1 of %1" and then "a of a".
        QTest::newRow("value holding %1") << "%1 of %2" << QStringList{"a", "%1"} << "a of %1";
        QTest::newRow("reordered") << "%2 / %1" << QStringList{"1", "2"} << "2 / 1";
        QTest::newRow("percent after a placeholder") << "%1% used" << QStringList{"<1"} << "<1% used";
        QTest::newRow("literal percent") << "100% identical" << QStringList() << "100% identical";
        // A number beyond the end of the argument list leaves its placeholder standing; it is not
        // replaced by empty text.
        QTest::newRow("placeholder without argument stays") << "%1 and %3" << QStringList{"x"} << "x and %3";
        QTest::newRow("same placeholder twice") << "%1, %1" << QStringList{"y"} << "y, y";
        QTest::newRow("empty argument") << "Owner : %1" << QStringList{""} << "Owner : ";
    }

    void argumentsAreNotSearchedAgain()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // applyTemplate() works on the text it is given, so this needs no locale loaded.
        QCOMPARE(MessageCatalogues::applyTemplate(text, arguments), expected);
    }

    void accessorArgumentsAreNotSearchedAgain()
    {
        // No locale is loaded here, so the state init() leaves has to answer in English.
        QCOMPARE(S::current().statsUsageRemaining(QStringLiteral("%2"), QStringLiteral("1.2K")),
                 QStringLiteral("%2 remaining of 1.2K"));
        QCOMPARE(S::current().toast_items_deleted(QStringLiteral("%2"), QStringLiteral("files")),
                 QStringLiteral("%2 files deleted permanently"));
    }

    void switchesBackAndForth()
    {
        auto &catalogues = MessageCatalogues::instance();
        QSignalSpy changes(&catalogues, &MessageCatalogues::localeChanged);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(S::load(QStringLiteral("ko_KR")).btn_cancel(), kKoreanCancel);
            // The Korean month name is taken from QLocale itself, so the test does not depend on
            // the wording of Qt's locale data.
            QCOMPARE(QLocale().monthName(1), QLocale(QLocale::Korean).monthName(1));
            QCOMPARE(S::load(QStringLiteral("en_US")).btn_cancel(), QStringLiteral("Cancel"));
            QCOMPARE(QLocale().monthName(1), QStringLiteral("January"));
            // The second round registers nothing new.
            QCOMPARE(catalogues.registeredNames(), (QStringList{QStringLiteral("en"), QStringLiteral("ko")}));
        }
        // Two rounds of two switches, with one signal each.
        QCOMPARE(changes.size(), 4);
        QCOMPARE(changes.last().first().toString(), QStringLiteral("en_US"));
    }

    // With the shipped catalogues every message answers its own text: the
    // English one in English, and in Korean the Korean catalogue's text, or
    // the English one where the Korean catalogue leaves the message out.
    void shippedCataloguesAnswerTheirTexts()
    {
        // Drops the fake that init() put in, so the shipped Korean catalogue answers.
        MessageCatalogues::instance().resetForTesting();
        // The expected texts come from the .ts source, so the comparison also covers the step that
        // compiles it into the catalogue.
        const testing::CatalogueFile korean =
            testing::readCatalogue(testing::repositoryRoot() + QStringLiteral("/translations/kestrum_ko.ts"));
        QVERIFY2(korean.error.isEmpty(), qPrintable(korean.error));
        for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("ko_KR")}) {
            S::load(locale);
            // Collects every id that differs, so one failing run names them all for that locale.
            QStringList wrong;
            for (const S::Message &message : S::messages()) {
                QString expected = QString::fromUtf16(message.english);
                const auto translated = korean.byId.constFind(QString::fromLatin1(message.id));
                // The check against constEnd() must come before the entry is read. An unfinished
                // entry is treated like an absent one and expects English.
                if (locale.startsWith(u"ko") && translated != korean.byId.constEnd() && !translated->unfinished)
                    expected = translated->translation;
                // Looked up by id because the accessors would fill in arguments; here placeholders
                // such as %1 are compared as they stand.
                if (qtTrId(message.id) != expected)
                    wrong << QString::fromLatin1(message.id);
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(locale + QStringLiteral(": ") + wrong.join(u' ')));
        }
        QCOMPARE(MessageCatalogues::instance().registeredNames(), (QStringList{QStringLiteral("en"), QStringLiteral("ko")}));
        // ko_KR was last in the loop, so current() is Korean here.
        QCOMPARE(S::current().text_welcome_user(QStringLiteral("Mina")), QStringLiteral("Mina님, 환영합니다 \U0001F44B"));
        QCOMPARE(S::current().tutorial_step_multi_cursor_editing_title(), QStringLiteral("Multi-Cursor Live Editing"));
    }

    // A text bound in QML changes in place when the language changes.
    void qmlTextsFollowTheLanguage()
    {
        testing::Scene scene;
        auto &controller = scene.container().get<LocaleController>();
        QSignalSpy changes(&controller, &LocaleController::localeChanged);

        // Four bindings on one item: a plain text, a filled template, a value that looks like a
        // placeholder, and the locale name. The item is loaded once and never rebuilt, so later
        // changes can only come from the bindings.
        QQuickItem *probe = scene.load(R"(
            import QtQuick
            import Kestrum
            Item {
                property string plain: qsTrId("btn_cancel")
                property string pages: Tr.format(qsTrId("label_slide_pagination"), [3, 10])
                property string untouched: Tr.format(qsTrId("statsUsageRemaining"), ["%2", 100])
                property string locale: LocaleController.localeName
            }
        )");
        QVERIFY2(probe, qPrintable(scene.errors()));
        // Reads the property anew on each call, so the same helper serves before and after a
        // switch.
        auto read = [probe](const char *name) { return probe->property(name).toString(); };

        QCOMPARE(read("plain"), QStringLiteral("Cancel"));
        QCOMPARE(read("pages"), QStringLiteral("3 of 10"));
        QCOMPARE(read("untouched"), QStringLiteral("%2 remaining of 100"));

        controller.setLocale(QStringLiteral("ko_KR"));
        // One switch gives exactly one signal, however many bindings depend on it.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(read("plain"), kKoreanCancel);
        QCOMPARE(read("pages"), QStringLiteral("10 중 3"));
        // The fake lacks this message, so its text stays English after the switch and the value
        // "%2" is still left alone.
        QCOMPARE(read("untouched"), QStringLiteral("%2 remaining of 100"));
        QCOMPARE(read("locale"), QStringLiteral("ko_KR"));

        controller.setLocale(QStringLiteral("en_US"));
        QCOMPARE(read("plain"), QStringLiteral("Cancel"));
        QCOMPARE(read("pages"), QStringLiteral("3 of 10"));
        QCOMPARE(read("locale"), QStringLiteral("en_US"));
    }
};

KESTRUM_REGISTER_TEST(TestTextAccessors)
#include "tst_text_accessors.moc"

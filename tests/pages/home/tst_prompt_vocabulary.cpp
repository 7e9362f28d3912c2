// The small vocabularies of the prompt composers: writing templates, the
// translate tool's languages and the knowledge picker's tabs.
#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/home/chat/form_template.h"
#include "pages/home/chat/knowledge_tab.h"
#include "pages/home/chat/translate_language.h"

#include <QTest>

using namespace kestrum;

// Pins down the fixed words behind the prompt composers: each value's wire text, its title in the
// loaded language, its icon and its order. Conversions are checked both ways, from enum to text
// and back, and unknown text has to give no value. The tests share the globally loaded language,
// which each one sets for itself before reading titles. Declaring the metatype lets a data row
// carry the enum through QVariant, as addColumn and QFETCH need.
Q_DECLARE_METATYPE(kestrum::FormTemplate)

class TestPromptVocabulary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every data row, also when a failed check left the test early, so a Korean load
    // can't leak into the next one.
    void cleanup() { S::load(QStringLiteral("en")); }

    void formTemplates_data()
    {
        QTest::addColumn<FormTemplate>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("korean");
        QTest::addColumn<QString>("icon");
        QTest::newRow("report") << FormTemplate::report << "report" << "Report" << QString::fromUtf8("보고서")
                                << "assets/app/svg/report_new_icon.svg";
        // An empty Korean title means that this row leaves the Korean wording unchecked.
        QTest::newRow("article") << FormTemplate::article << "article" << "Article" << QString()
                                 << "assets/app/svg/article_icon.svg";
        QTest::newRow("summary") << FormTemplate::summary << "summary" << "Summary" << QString()
                                 << "assets/app/svg/summary_icon.svg";
        QTest::newRow("script") << FormTemplate::script << "script" << "Script" << QString()
                                << "assets/app/svg/script_icon.svg";
    }

    void formTemplates()
    {
        QFETCH(FormTemplate, kind);
        QFETCH(QString, value);
        QFETCH(QString, korean);
        QCOMPARE(form_template::value(kind), value);
        QCOMPARE(form_template::fromValue(value), std::optional<FormTemplate>(kind));
        S::load(QStringLiteral("en"));
        // QTEST reads the expected text from the row's "english" column itself, so that column is
        // not fetched above.
        QTEST(form_template::title(kind), "english");
        S::load(QStringLiteral("ko_KR"));
        if (!korean.isEmpty())
            QCOMPARE(form_template::title(kind), korean);
        // Korean is still loaded here. The comparison is case-sensitive, so "Report" would already
        // count as different from "report".
        QVERIFY(form_template::title(kind) != form_template::value(kind));

        // Drawn 18 by 18 in the composer's ink unless told otherwise.
        const FormTemplateIcon plain = form_template::getIcon(kind);
        QTEST(plain.asset.path, "icon");
        QCOMPARE(plain.color, QColor::fromRgba(0xFF252B37));
        QCOMPARE(plain.width, 18);
        QCOMPARE(plain.height, 18);
        const FormTemplateIcon sized = form_template::getIcon(kind, QColor(Qt::white), 24, 20);
        QCOMPARE(sized.color, QColor(Qt::white));
        QCOMPARE(sized.width, 24);
        QCOMPARE(sized.height, 20);
    }

    void formTemplateOrderAndUnknownValues()
    {
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(form_template::all(),
                 (QList<FormTemplate>{FormTemplate::report, FormTemplate::article, FormTemplate::summary,
                                      FormTemplate::script}));
        // The lookup is exact: "report" is found, but its English title is not.
        QCOMPARE(form_template::fromValue(u"Report"), std::nullopt);
        QCOMPARE(form_template::fromValue(u""), std::nullopt);
    }

    // Codes go into requests, labels into menus; labels are not translated.
    void translateLanguages()
    {
        const QStringList codes{"english", "spanish", "french", "german", "italian",
                                "portuguese", "russian", "korean", "vietnamese"};
        const QStringList labels{"English", "Spanish", "French", "German", "Italian",
                                 "Portuguese", "Russian", "Korean", "Vietnamese"};
        // With Korean loaded, the English labels below show that the language has no effect on
        // them.
        S::load(QStringLiteral("ko_KR"));
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // The index is cast straight to the enum, so both lists must keep its declaration
            // order: 7 has to be Korean in each.
            const auto language = TranslateLanguage(i);
            QCOMPARE(translate_language::code(language), codes[i]);
            QCOMPARE(translate_language::label(language), labels[i]);
            QCOMPARE(translate_language::fromCode(codes[i]), std::optional<TranslateLanguage>(language));
        }
        QCOMPARE(translate_language::fromCode(u"English"), std::nullopt);
    }

    void knowledgeTabs()
    {
        S::load(QStringLiteral("ko_KR"));
        QCOMPARE(knowledgeTabLabel(KnowledgeTab::recently), QStringLiteral("Recently"));
        QCOMPARE(knowledgeTabLabel(KnowledgeTab::allLocations), QStringLiteral("All locations"));
    }
};

KESTRUM_REGISTER_TEST(TestPromptVocabulary)
#include "tst_prompt_vocabulary.moc"

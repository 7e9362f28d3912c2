// What the composer's menus draw from the lists they are given: models by
// provider with their logos, agents with what their pictures show, the
// preset templates with their icons, and the icons of the controls.

#include "harness/test_registry.h"
#include "pages/composer/composer_menus.h"
#include "pages/composer/composer_state.h"

#include <QTest>

using namespace kestrum::composer;

namespace {

// The keys are those the menu code reads. A null title leaves the key out altogether instead of
// storing an empty string, which is how the "mystery" model comes to have no title.
QVariantMap model(const char *name, const char *title, const char *provider)
{
    QVariantMap map{{QStringLiteral("name"), QString::fromUtf8(name)}, {QStringLiteral("provider"), QString::fromUtf8(provider)}};
    if (title)
        map.insert(QStringLiteral("title"), QString::fromUtf8(title));
    return map;
}

} // namespace

// Nothing here talks to a service: the menu functions are static and work on the lists passed in,
// so no ApiTestEnv is set up.
class TestComposerMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three providers in a fixed order with their titles and logos, newest
    // version first; every model carries the logo of its name.
    void modelsByProvider()
    {
        // Providers come mixed and in varying case: "Google" and "google" fall into one group, as
        // do "openai" and "OpenAI". The "aws-bedrock" provider has no group, so "deepseek" must
        // not appear in the result at all.
        const QVariantList groups = ComposerMenus::modelGroups(
            {model("claude-4", "Claude 4", "anthropic"), model("gemini-pro", "Gemini Pro 2", "Google"),
             model("gpt-4o", "GPT 4", "openai"), model("gpt-5", "GPT 5", "openai"), model("deepseek", "DS", "aws-bedrock"),
             model("gemini-lite", "Gemini Lite 2", "google"), model("mystery", nullptr, "OpenAI")});
        QStringList seen;
        // Each group is flattened to title|logo|name=logo,... with the logos cut to their file
        // names, so one comparison covers the order of groups, the order of models and every logo.
        for (const QVariant &entry : groups) {
            const QVariantMap group = entry.toMap();
            QStringList names;
            for (const QVariant &m : group.value(QStringLiteral("models")).toList())
                names << m.toMap().value(QStringLiteral("name")).toString() + u'=' + m.toMap().value(QStringLiteral("logo")).toString().section(u'/', -1);
            seen << group.value(QStringLiteral("title")).toString() + u'|' + group.value(QStringLiteral("logo")).toString().section(u'/', -1)
                        + u'|' + names.join(u',');
        }
        // "GPT 5" precedes "GPT 4" and the untitled "mystery" comes last. Both Gemini titles end
        // in 2, yet lite precedes pro although it was given later, so a tie does not keep the
        // input order. "mystery" sits under Open AI but shows claude_logo.svg: an unrecognised
        // name does not take its provider's logo.
        QCOMPARE(seen, (QStringList{
                           u"Open AI|chatGPT_logo.svg|gpt-5=chatGPT_logo.svg,gpt-4o=chatGPT_logo.svg,mystery=claude_logo.svg"_qs,
                           u"Google|gemini_logo.svg|gemini-lite=gemini_logo.svg,gemini-pro=gemini_logo.svg"_qs,
                           u"Anthropic|claude_logo.svg|claude-4=claude_logo.svg"_qs}));
    }

    void agentPictures_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("kind");
        QTest::newRow("service agent, no picture") << "system" << "" << true << "none";
        // The capital .SVG checks that the ending is compared without regard to case.
        QTest::newRow("own agent, vector picture") << "workspace" << "https://cdn.example/a.SVG" << false << "svg";
        QTest::newRow("own agent, picture") << "user" << "https://cdn.example/a.png" << false << "image";
    }
    void agentPictures()
    {
        // Only the inputs are fetched; QTEST reads the expected "system" and "kind" columns by
        // name.
        QFETCH(QString, scope);
        QFETCH(QString, avatar);
        const QVariantMap sections = ComposerMenus::agentSections(
            {QVariantMap{{QStringLiteral("id"), QStringLiteral("a")}, {QStringLiteral("scope"), scope},
                         {QStringLiteral("avatar"), avatar}}});
        const QVariantList system = sections.value(QStringLiteral("system")).toList();
        const QVariantList custom = sections.value(QStringLiteral("custom")).toList();
        // The agent is taken from whichever section received it. If neither did, constFirst would
        // be called on an empty list, which is not allowed.
        const QVariantMap agent = (system.isEmpty() ? custom : system).constFirst().toMap();
        QTEST(agent.value(QStringLiteral("isSystem")).toBool(), "system");
        QTEST(agent.value(QStringLiteral("avatarKind")).toString(), "kind");
        // Ties the flag to the section: an agent marked as system must be in the system list, and
        // any other must have left that list empty.
        QCOMPARE(system.size(), agent.value(QStringLiteral("isSystem")).toBool() ? 1 : 0);
    }

    // Compares only the icons' file names, in list order, so adding, removing or reordering a
    // preset means updating this list.
    void presetTemplates()
    {
        QStringList shown;
        for (const QVariant &entry : ComposerMenus::presetTemplates())
            shown << entry.toMap().value(QStringLiteral("icon")).toString().section(u'/', -1);
        QCOMPARE(shown, (QStringList{u"report_new_icon.svg"_qs, u"article_icon.svg"_qs, u"summary_icon.svg"_qs,
                                     u"script_icon.svg"_qs}));
    }

    // The agent selector's icon and the send button's picture by state.
    void controlIcons()
    {
        // A state without a container is enough, since these icons depend only on values set
        // directly.
        ComposerState state;
        QCOMPARE(state.agentIcon(), u"assets/app/svg/bot.svg"_qs);
        // The third argument, not the id or the name, decides the icon: true gives the monitor,
        // and false below brings the bot back.
        state.selectAgent(u"a1"_qs, u"Research"_qs, true);
        QVERIFY(state.systemAgentIcon());
        QCOMPARE(state.agentIcon(), u"assets/app/svg/monitor_icon.svg"_qs);
        state.selectAgent(u"a2"_qs, u"Notes"_qs, false);
        QCOMPARE(state.agentIcon(), u"assets/app/svg/bot.svg"_qs);

        // Nothing is typed and AI is not allowed yet, so the plain picture shows; it changes once
        // both are set.
        QCOMPARE(state.sendIcon(), u"assets/app/svg/send_icon.svg"_qs);
        state.setCanUseAi(true);
        state.setText(u"hello"_qs);
        QCOMPARE(state.sendIcon(), u"assets/app/svg/enable_send_icon.svg"_qs);
        // Loading wins over a sendable text: "hello" is still there, but the picture is the
        // thinking one.
        state.setLoading(true);
        QCOMPARE(state.sendIcon(), u"assets/app/svg/thinking_icon.svg"_qs);
    }
};

KESTRUM_REGISTER_TEST(TestComposerMenus)
#include "tst_composer_menus.moc"

/*
 * Checks the slide lists of TutorialSteps for both layouts and in two languages. A table gives
 * each tutorial kind a slide count and two picture stems; its test builds a desktop and a handheld
 * list from that kind, compares them slide by slide, then holds the call without a layout argument
 * against one of the two. The other test takes the LocaleController from a container, switches
 * from English to Korean and builds the chat list again: the title must change while the count and
 * the first picture stay.
 */
#include "core/container.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/test_registry.h"
#include "pages/tutorial/tutorial_steps.h"

#include <QTest>

using namespace kestrum;

class TestTutorialSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two steps for the collaborate tutorial, three for the others; every
    // step of a layout carries that layout's picture, numbered in order.
    void stepsAndPictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("desktopStem");
        QTest::addColumn<QString>("handheldStem");
        QTest::newRow("chat") << int(TutorialKinds::ChatWithAi) << 3 << "chat_ai" << "chat_ai";
        QTest::newRow("canvas") << int(TutorialKinds::CreateCanvas) << 3 << "create_canvas" << "create_canvas";
        // The one row whose stems differ: desktop slide 1 is
        // collaborate_with_team_tutorial_step_1.png, handheld slide 1 is
        // share_canvas_tutorial_step_1_mobile.png.
        QTest::newRow("collaborate") << int(TutorialKinds::CollaborateTeam) << 2 << "collaborate_with_team"
                                     << "share_canvas";
        QTest::newRow("upload") << int(TutorialKinds::UploadFiles) << 3 << "upload_files" << "upload_files";
        QTest::newRow("tags") << int(TutorialKinds::AddTags) << 3 << "add_tags" << "add_tags";
        QTest::newRow("integrated") << int(TutorialKinds::IntegratedConnection) << 3 << "integrated_connection"
                                    << "integrated_connection";
        // With a count of 0 the slide loop never runs, so the stems go unused; both lists must
        // simply be empty.
        QTest::newRow("use cases has no slides") << int(TutorialKinds::UseCases) << 0 << "" << "";
    }

    void stepsAndPictures()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QString, desktopStem);
        QFETCH(QString, handheldStem);
        const QList<TutorialStepData> desktop = TutorialSteps::of(TutorialKind(kind), true);
        const QList<TutorialStepData> handheld = TutorialSteps::of(TutorialKind(kind), false);
        // The sizes come first: a mismatch ends the test here, before at(i) could read past a
        // shorter list.
        QCOMPARE(desktop.size(), count);
        QCOMPARE(handheld.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(desktop.at(i).imagePath,
                     QStringLiteral("assets/app/png/%1_tutorial_step_%2.png").arg(desktopStem).arg(i + 1));
            QCOMPARE(handheld.at(i).imagePath,
                     QStringLiteral("assets/app/png/%1_tutorial_step_%2_mobile.png").arg(handheldStem).arg(i + 1));
            QCOMPARE(desktop.at(i).title, handheld.at(i).title);
            QVERIFY(!desktop.at(i).title.isEmpty());
            QVERIFY(!desktop.at(i).description.isEmpty());
        }
        // The run's own layout: the host is a desktop.
        QCOMPARE(TutorialSteps::of(TutorialKind(kind)), TutorialSteps::isDesktop() ? desktop : handheld);
    }

    // Each call builds the list anew in the interface language.
    void followsTheLanguage()
    {
        core::Container container;
        auto &locale = container.get<LocaleController>();
        // Declared after the container it is given, so it is destroyed first, while that container
        // still exists.
        const testing::LocaleScope language(container, QStringLiteral("en_US"));
        const QList<TutorialStepData> english = TutorialSteps::chatWithAi();
        QCOMPARE(english.first().title, QStringLiteral("Ask AI Anything"));
        QVERIFY(english.at(1).description.startsWith(QStringLiteral("Switch between GPT, Gemini, and Claude")));
        QVERIFY(TutorialSteps::createCanvas().at(2).description.contains(QLatin1Char('\n')));
        locale.setLocale(QStringLiteral("ko_KR"));
        const QList<TutorialStepData> korean = TutorialSteps::chatWithAi();
        QCOMPARE(korean.size(), english.size());
        // Asks only for a different title, so the Korean wording can be revised without touching
        // this test.
        QVERIFY(korean.first().title != english.first().title);
        QCOMPARE(korean.first().imagePath, english.first().imagePath);
    }
};

KESTRUM_REGISTER_TEST(TestTutorialSteps)
#include "tst_tutorial_steps.moc"

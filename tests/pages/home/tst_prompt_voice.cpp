// Dictation in the phone's prompt on the home content (390 x 844), over a
// recogniser the test plays: the microphone, tapped with a finger, brings
// the listening bar, whose waveform draws one bar per recent level as the
// voice rises and ripples while it rests; the keep button, reached by Tab
// and pressed with Space, ends it with the words heard. Looked at in
// English and Korean.

#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/platform_services.h"
#include "os/scripted_speech_recognizer.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/composer/composer_state.h"
#include "services/speech/speech_to_text_service.h"
#include "widgets/commons/voice_waveform.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

class TestPromptVoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dictationShowsTheWaveform_data() { testing::addLocaleRows(); }
    void dictationShowsTheWaveform()
    {
        QFETCH(QString, locale);
        platform::ScriptedSpeechRecognizer *recognizer = nullptr;
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale,
                                  .platform = [&recognizer](platform::PlatformServices &services) {
                                      recognizer = &services.add(std::make_unique<platform::ScriptedSpeechRecognizer>());
                                  }});
        QVERIFY(recognizer);
        QVERIFY(app.waitFor(QStringLiteral("homeContentPrompt")));
        QTRY_VERIFY(!app.container().get<AgentProvider>().state().activeAgents.isEmpty());
        QVERIFY(testing::waitUntilStill(app.window()));
        QQuickItem *microphone = app.find(QStringLiteral("promptMicButton"));
        QVERIFY(microphone);
        testing::tapByTouch(app.window(), testing::centreOf(microphone));
        QVERIFY(app.waitFor(QStringLiteral("promptWaveform")));
        QTRY_VERIFY(recognizer->isListening);
        auto *waveform = qobject_cast<VoiceWaveform *>(app.find(QStringLiteral("promptWaveform")));
        QVERIFY(waveform);
        QVERIFY(waveform->listening());

        // The voice rises: the newest bars, on the right, grow; the older
        // ones rest on the ripple.
        for (const double decibels : {2.0, 6.0, 10.0, 10.0, 8.0})
            recognizer->reportLevel(decibels);
        recognizer->reportResult(QStringLiteral("Summarise the launch plan"), false);
        QTRY_COMPARE(waveform->levels().size(), SpeechToTextService::kHistoryLength);
        QList<QRectF> bars = waveform->shownBars();
        QCOMPARE(bars.size(), SpeechToTextService::kHistoryLength);
        QCOMPARE(bars.constFirst().width(), (waveform->width() - 3 * 31) / 32);
        QVERIFY(bars.constLast().height() > bars.constFirst().height() + 5);
        QVERIFY(bars.constFirst().height() <= 0.12 * (waveform->height() - 3) + 3 + 1e-9);
        // The ripple moves on with the phase, the levels unchanged.
        const qreal phase = waveform->phase();
        QTRY_VERIFY(waveform->phase() != phase);
        QTRY_VERIFY(testing::hasDrawn(waveform));
        // Between the two buttons of the bar.
        const QRectF at = waveform->mapRectToScene(QRectF(0, 0, waveform->width(), waveform->height()));
        QVERIFY(at.left() > app.find(QStringLiteral("promptListeningCancel"))->mapToScene({}).x());
        QVERIFY(at.right() < app.find(QStringLiteral("promptListeningConfirm"))->mapToScene({}).x());
        QVERIFY(testing::waitUntilStill(app.window(), {QStringLiteral("promptWaveform")}));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("home-prompt-listening-handheld-") + locale.left(2)).isEmpty());

        // Keep, by keys: the words heard stay in the prompt.
        QQuickItem *keep = app.find(QStringLiteral("promptListeningConfirm"));
        for (int step = 0; step < 30 && !keep->hasActiveFocus(); ++step)
            QTest::keyClick(&app.window(), Qt::Key_Tab);
        QVERIFY(keep->hasActiveFocus());
        QTest::keyClick(&app.window(), Qt::Key_Space);
        QTRY_COMPARE(recognizer->stopCalls, 1);
        recognizer->reportStatus(QStringLiteral("done"));
        QTRY_VERIFY(!app.find(QStringLiteral("promptWaveform")));
        auto *composer = app.find(QStringLiteral("chatHomeContent"))
                             ->findChild<composer::ComposerState *>(QStringLiteral("homeContentComposer"));
        QCOMPARE(composer->text(), QStringLiteral("Summarise the launch plan"));
    }
};

KESTRUM_REGISTER_TEST(TestPromptVoice)
#include "tst_prompt_voice.moc"

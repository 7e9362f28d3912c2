/*
 * Drives SpeechToTextService against a scripted recogniser, so that calls and reports happen in
 * exactly the order a test chooses. Fixture joins the two and collects the recognised words. Table
 * rows replay lists of steps; other tests hold the recogniser's initialise or listen call half
 * way, act on the service, then release it and wait for the pending start. A held call has to be
 * released before its start is awaited. Results are checked on both sides, the status of the
 * service and the calls and listening flag of the recogniser, because a service that says idle
 * must not leave the microphone on.
 */
#include "harness/wait_for_task.h"
#include "harness/test_registry.h"
#include "os/scripted_speech_recognizer.h"
#include "services/speech/speech_to_text_service.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using kestrum::testing::waitForTask;

namespace {

// One call of the text handler. The defaulted comparison lets QCOMPARE check a whole list of
// calls, including their order.
struct Heard {
    QString words;
    bool isFinal = false;
    bool operator==(const Heard &) const = default;
};

// A fixture has to stay where it was built, because the handler from collect() keeps a pointer to
// it.
struct Fixture {
    platform::ScriptedSpeechRecognizer recognizer;
    // Declared after the recogniser it refers to, so it is destroyed first. Being a pointer, it
    // can also be reset early by a test while the recogniser lives on.
    std::unique_ptr<SpeechToTextService> service = std::make_unique<SpeechToTextService>(recognizer);
    QList<Heard> heard;

    SpeechToTextService::TextHandler collect()
    {
        return [this](const QString &words, bool isFinal) { heard << Heard{words, isFinal}; };
    }
    // Waits until the start has finished. A test that holds a recogniser call must use
    // service->start() directly and keep the task, since the release comes later.
    SpeechStatus start() { return waitForTask(service->start(QStringLiteral("ko_KR"), collect())); }

    // One scripted step: an action of the caller or a report of the recogniser.
    void step(const QString &step)
    {
        // Steps such as "noEngine" or "listenFails" only set how the recogniser will answer, so
        // they belong before the start they affect. Text after "status:" is passed on as it
        // stands: "status:done" reports "done". An unknown step marks the test as failed, but
        // QFAIL returns only from this helper, so the remaining steps still run.
        if (step == QLatin1String("start"))
            start();
        else if (step == QLatin1String("stop"))
            waitForTask(service->stop());
        else if (step == QLatin1String("cancel"))
            waitForTask(service->cancel());
        else if (step == QLatin1String("error"))
            recognizer.reportError(QStringLiteral("error_no_match"));
        else if (step.startsWith(QLatin1String("status:")))
            recognizer.reportStatus(step.mid(7));
        else if (step == QLatin1String("noEngine"))
            recognizer.initializeResult = false;
        else if (step == QLatin1String("engine"))
            recognizer.initializeResult = true;
        else if (step == QLatin1String("refused"))
            recognizer.permissionGranted = false;
        else if (step == QLatin1String("listenFails"))
            recognizer.listenFailure = QStringLiteral("already listening");
        else if (step == QLatin1String("listenWorks"))
            recognizer.listenFailure.reset();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
};

} // namespace

class TestSpeechToTextService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The status is the one after the last step, while both call counts are totals over all steps
    // of the row.
    void transitions_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("initializeCalls");
        QTest::addColumn<int>("listenCalls");
        QTest::addColumn<bool>("recognizerListening");

        QTest::newRow("start listens") << QStringList{"start"} << "listening" << 1 << 1 << true;
        QTest::newRow("recogniser done") << QStringList{"start", "status:done"} << "idle" << 1 << 1 << false;
        QTest::newRow("recogniser not listening") << QStringList{"start", "status:notListening"} << "idle" << 1 << 1 << false;
        // Only "done" and "notListening" end the run in these rows; a report of "listening"
        // changes nothing.
        QTest::newRow("other status text") << QStringList{"start", "status:listening"} << "listening" << 1 << 1 << true;
        // A report without a run must not wake anything, so both counts stay at zero.
        QTest::newRow("done while idle") << QStringList{"status:done"} << "idle" << 0 << 0 << false;
        QTest::newRow("stop") << QStringList{"start", "stop"} << "idle" << 1 << 1 << false;
        QTest::newRow("cancel") << QStringList{"start", "cancel"} << "idle" << 1 << 1 << false;
        QTest::newRow("recogniser error") << QStringList{"start", "error"} << "idle" << 1 << 1 << false;
        // The second start does not reach the recogniser: one listen call, not two.
        QTest::newRow("start while listening") << QStringList{"start", "start"} << "listening" << 1 << 1 << true;
        // Initialisation outlives the run. The second start adds a listen call, but no initialise
        // call.
        QTest::newRow("initialised once") << QStringList{"start", "stop", "start"} << "listening" << 1 << 2 << true;
        QTest::newRow("no engine") << QStringList{"noEngine", "start"} << "unavailable" << 1 << 0 << false;
        // Initialisation fails here as in the row above; the missing permission is what turns
        // "unavailable" into "denied".
        QTest::newRow("refused") << QStringList{"noEngine", "refused", "start"} << "denied" << 1 << 0 << false;
        QTest::newRow("denied back to idle by cancel")
            << QStringList{"noEngine", "refused", "start", "cancel"} << "idle" << 1 << 0 << false;
        QTest::newRow("unavailable back to idle by cancel")
            << QStringList{"noEngine", "start", "cancel"} << "idle" << 1 << 0 << false;
        // Unlike cancel, stop does not clear a failure, so the reason stays visible.
        QTest::newRow("stop keeps unavailable") << QStringList{"noEngine", "start", "stop"} << "unavailable" << 1 << 0 << false;
        // A failed attempt is not remembered: the second start initialises again, which makes two
        // initialise calls but only one listen call.
        QTest::newRow("only a successful initialisation counts")
            << QStringList{"noEngine", "start", "engine", "start"} << "listening" << 2 << 1 << true;
        // The failing listen is counted as a call, although the recogniser never gets to listen.
        QTest::newRow("recogniser that cannot listen")
            << QStringList{"listenFails", "start"} << "unavailable" << 1 << 1 << false;
        QTest::newRow("a failed listen does not block the next start")
            << QStringList{"listenFails", "start", "listenWorks", "start"} << "listening" << 1 << 2 << true;
    }
    void transitions()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QFETCH(int, initializeCalls);
        QFETCH(int, listenCalls);
        QFETCH(bool, recognizerListening);
        Fixture f;
        for (const QString &step : steps)
            f.step(step);
        // Names are compared rather than enum values, so the table can hold plain strings and a
        // failure is readable.
        QCOMPARE(speechStatusName(f.service->status()), status);
        QCOMPARE(f.recognizer.initializeCalls, initializeCalls);
        QCOMPARE(f.recognizer.listenCalls, listenCalls);
        QCOMPARE(f.recognizer.isListening, recognizerListening);
    }

    void listensWithTheVoiceInputOptions()
    {
        Fixture f;
        QCOMPARE(f.start(), SpeechStatus::listening);
        // The check above must come first: if the start fails, the test returns there and
        // lastOptions is never dereferenced.
        const platform::SpeechListenOptions options = *f.recognizer.lastOptions;
        QCOMPARE(options.localeId, QStringLiteral("ko_KR"));
        QVERIFY(options.partialResults);
        QVERIFY(options.dictation);
        QVERIFY(!options.onDevice);
        QCOMPARE(options.sampleRate, 0);
        QVERIFY(options.autoPunctuation);
        QVERIFY(options.cancelOnPermanentError);
        QCOMPARE(options.pauseFor, std::chrono::milliseconds(3000));
        QCOMPARE(options.listenFor, std::chrono::milliseconds(120000));
    }

    void statusChangesAreAnnouncedOnce()
    {
        Fixture f;
        QSignalSpy changed(f.service.get(), &SpeechToTextService::changed);
        f.start();
        QCOMPARE(changed.size(), 2); // initializing, listening
        f.recognizer.reportStatus(QStringLiteral("done"));
        f.recognizer.reportStatus(QStringLiteral("done"));
        // The first "done" moves the service to idle and adds one signal; the second finds it idle
        // already and adds none, so the count goes from 2 to 3.
        QCOMPARE(changed.size(), 3);
    }

    void recognisedWordsReachTheCallerUntilTheRunEnds()
    {
        Fixture f;
        f.start();
        f.recognizer.reportResult(QStringLiteral("안녕"), false);
        f.recognizer.reportResult(QStringLiteral("안녕하세요"), true);
        QCOMPARE(f.heard, (QList<Heard>{{QStringLiteral("안녕"), false}, {QStringLiteral("안녕하세요"), true}}));

        // A final result after stop still arrives.
        f.heard.clear();
        waitForTask(f.service->stop());
        f.recognizer.reportResult(QStringLiteral("끝"), true);
        QCOMPARE(f.heard.size(), 1);

        // After an error or a cancel nothing more arrives.
        f.heard.clear();
        f.start();
        f.recognizer.reportError(QStringLiteral("error_network"));
        f.recognizer.reportResult(QStringLiteral("late"), true);
        f.start();
        waitForTask(f.service->cancel());
        f.recognizer.reportResult(QStringLiteral("later"), true);
        // One check covers both runs, since the list is not cleared between the error and the
        // cancel: either late result would show up here.
        QVERIFY(f.heard.isEmpty());
    }

    void cancelWhileInitialisingKeepsTheMicrophoneOff()
    {
        Fixture f;
        f.recognizer.holdInitialize = true;
        // The task is kept instead of awaited, because it cannot finish before release().
        auto starting = f.service->start(QStringLiteral("en_US"), f.collect());
        QCOMPARE(f.service->status(), SpeechStatus::initializing);
        waitForTask(f.service->cancel());
        // Cancel takes effect at once, although the recogniser is still initialising.
        QCOMPARE(f.service->status(), SpeechStatus::idle);
        f.recognizer.release();
        QCOMPARE(waitForTask(std::move(starting)), SpeechStatus::idle);
        // Once released, the pending start has to notice the cancel and end without listening. The
        // initialisation itself succeeded and is kept, as the next check shows.
        QCOMPARE(f.recognizer.listenCalls, 0);
        QVERIFY(f.service->isInitialized());
        // The next start goes straight to listening.
        QCOMPARE(f.start(), SpeechStatus::listening);
        QCOMPARE(f.recognizer.initializeCalls, 1);
    }

    void cancelWhileTheRecogniserStartsStopsItAgain()
    {
        Fixture f;
        // This first run gets initialisation out of the way, so the second start goes straight to
        // the held listen call.
        f.start();
        waitForTask(f.service->stop());
        f.recognizer.holdListen = true;
        auto starting = f.service->start(QStringLiteral("en_US"), f.collect());
        waitForTask(f.service->cancel());
        QCOMPARE(f.service->status(), SpeechStatus::idle);
        f.recognizer.release();
        QCOMPARE(waitForTask(std::move(starting)), SpeechStatus::idle);
        QVERIFY2(!f.recognizer.isListening, "the recogniser was left listening after a cancel");
        // Two cancels, though the caller asked once: a recogniser that comes up after the cancel
        // has to be ended as well.
        QCOMPARE(f.recognizer.cancelCalls, 2);
    }

    void stopWhileStartingEndsTheStart_data()
    {
        QTest::addColumn<bool>("holdInitialize");
        QTest::addColumn<int>("listenCalls");
        // The count tells how far the start had got: stopped during initialisation it never calls
        // listen, stopped later it has already made that one call.
        QTest::newRow("while initialising") << true << 0;
        QTest::newRow("while the recogniser starts") << false << 1;
    }
    void stopWhileStartingEndsTheStart()
    {
        QFETCH(bool, holdInitialize);
        QFETCH(int, listenCalls);
        Fixture f;
        f.recognizer.holdInitialize = holdInitialize;
        // The opposite of the line above, so each row holds exactly one of the two calls.
        f.recognizer.holdListen = !holdInitialize;
        auto starting = f.service->start(QStringLiteral("en_US"), f.collect());
        // The status is the same in both rows: it stays initializing until the recogniser has
        // really started.
        QCOMPARE(f.service->status(), SpeechStatus::initializing);
        waitForTask(f.service->stop());
        QCOMPARE(f.service->status(), SpeechStatus::idle);
        f.recognizer.release();
        QCOMPARE(waitForTask(std::move(starting)), SpeechStatus::idle);
        // Checked again after the release, because the resumed start must not overwrite the idle
        // status that stop has set.
        QCOMPARE(f.service->status(), SpeechStatus::idle);
        QCOMPARE(f.recognizer.listenCalls, listenCalls);
        QVERIFY2(!f.recognizer.isListening, "the recogniser was left listening after a stop");
        // Not stuck: the next start listens.
        QCOMPARE(f.start(), SpeechStatus::listening);
        QCOMPARE(f.recognizer.initializeCalls, 1);
    }

    void statusIsReadableFromQml()
    {
        Fixture f;
        // A missing property gives index -1 and with it an invalid QMetaProperty, which the
        // isEnumType() check then rejects.
        const QMetaProperty property =
            f.service->metaObject()->property(f.service->metaObject()->indexOfProperty("status"));
        QVERIFY(property.isEnumType());
        QCOMPARE(property.notifySignal().name(), QByteArray("changed"));
        QCOMPARE(QByteArray(property.enumerator().valueToKey(int(SpeechStatus::denied))), QByteArray("denied"));

        QJSEngine engine;
        // An object without a parent would otherwise pass to the script engine, which could delete
        // it while the fixture's unique_ptr still owns it.
        QJSEngine::setObjectOwnership(f.service.get(), QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("speech"), engine.newQObject(f.service.get()));
        QCOMPARE(engine.evaluate(QStringLiteral("speech.status")).toInt(), int(SpeechStatus::idle));
        f.start();
        QCOMPARE(engine.evaluate(QStringLiteral("speech.status")).toInt(), int(SpeechStatus::listening));
    }

    void errorWhileTheRecogniserStartsEndsTheStart()
    {
        Fixture f;
        f.recognizer.holdListen = true;
        auto starting = f.service->start(QStringLiteral("en_US"), f.collect());
        // The error arrives while the listen call is held. When that call then completes, the
        // start must not report listening for a run that has already ended.
        f.recognizer.reportError(QStringLiteral("error_audio"));
        f.recognizer.release();
        QCOMPARE(waitForTask(std::move(starting)), SpeechStatus::idle);
        QCOMPARE(f.service->status(), SpeechStatus::idle);
        // Not stuck: a new start is accepted.
        QCOMPARE(f.start(), SpeechStatus::listening);
    }

    void normalizedLevel_data()
    {
        QTest::addColumn<double>("decibels");
        QTest::addColumn<double>("normalized");
        // The scale is linear from -2 dB to 10 dB: 4 dB gives (4 + 2) / 12 = 0.5. Values beyond
        // either end are clamped, so 40 dB gives 1.0 and not 3.5.
        QTest::newRow("-2 dB") << -2.0 << 0.0;
        QTest::newRow("4 dB") << 4.0 << 0.5;
        QTest::newRow("10 dB") << 10.0 << 1.0;
        QTest::newRow("40 dB clamped") << 40.0 << 1.0;
        QTest::newRow("-30 dB clamped") << -30.0 << 0.0;
    }
    void normalizedLevel()
    {
        QFETCH(double, decibels);
        QFETCH(double, normalized);
        QCOMPARE(SpeechToTextService::normalizedLevel(decibels), normalized);
    }

    void levelsAreSmoothedIntoAFixedHistory()
    {
        Fixture f;
        QCOMPARE(f.service->levels().size(), SpeechToTextService::kHistoryLength);
        f.start();
        QSignalSpy changed(f.service.get(), &SpeechToTextService::changed);
        // 10 dB normalises to 1.0, and each report moves the level by 0.4 of the distance left: 0
        // + 0.4 = 0.4, then 0.4 + 0.4 × 0.6 = 0.64, then 0.64 + 0.4 × 0.36 = 0.784.
        const QList<double> expected{0.4, 0.64, 0.784};
        for (int i = 0; i < expected.size(); ++i) {
            f.recognizer.reportLevel(10.0);
            QVERIFY(qFuzzyCompare(f.service->level(), expected[i]));
            QCOMPARE(f.service->levels().size(), SpeechToTextService::kHistoryLength);
            QCOMPARE(f.service->levels().last(), f.service->level());
        }
        // The spy was made after the start, so these are the three level reports alone, one signal
        // each.
        QCOMPARE(changed.size(), 3);
        // New levels enter at the end and push older ones forward: after three reports the first,
        // 0.4, is third from the end, and the front still holds the initial silence.
        QVERIFY(qFuzzyCompare(f.service->levels().at(SpeechToTextService::kHistoryLength - 3), 0.4));
        QCOMPARE(f.service->levels().first(), 0.0);

        // A new run starts from silence.
        waitForTask(f.service->stop());
        f.start();
        QCOMPARE(f.service->level(), 0.0);
        QCOMPARE(f.service->levels(), QList<double>(SpeechToTextService::kHistoryLength, 0.0));
    }

    void disposedServiceIsSilentAndReleasesTheRecogniser()
    {
        Fixture f;
        f.start();
        QSignalSpy changed(f.service.get(), &SpeechToTextService::changed);
        f.service->dispose();
        QVERIFY(f.service->isDisposed());
        // QTRY_COMPARE keeps the event loop running until the count is reached, as the cancel may
        // arrive after dispose() has returned.
        QTRY_COMPARE(f.recognizer.cancelCalls, 1);
        f.recognizer.reportStatus(QStringLiteral("done"));
        // The spy was in place before dispose(), so neither disposing nor the late "done" may
        // signal a change.
        QCOMPARE(changed.size(), 0);

        // A service that goes away without dispose still stops listening.
        Fixture g;
        g.start();
        // Only the service is destroyed; the recogniser stays alive, which allows a report to be
        // sent to it afterwards.
        g.service.reset();
        QTRY_COMPARE(g.recognizer.cancelCalls, 1);
        g.recognizer.reportLevel(10.0); // reaches nobody, harms nothing
    }

    void platformDefaultReportsUnavailable()
    {
        // The base class itself serves as the recogniser here. Starting on it has to finish with a
        // status instead of waiting for an engine, and with an empty text handler.
        platform::SpeechRecognizer none;
        QVERIFY(!none.isAvailable());
        SpeechToTextService service(none);
        QCOMPARE(waitForTask(service.start(QStringLiteral("en_US"), {})), SpeechStatus::unavailable);
        QVERIFY(!service.isInitialized());
    }
};

KESTRUM_REGISTER_TEST(TestSpeechToTextService)
#include "tst_speech_to_text_service.moc"

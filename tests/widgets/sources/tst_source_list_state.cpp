// The state behind the source sheet and drawer, against the stand-in: the
// sources completed in one request, kept on show (with a notice) when that
// request fails, answers dropped once the list closed or the workspace
// changed, the marked source, previews through the knowledge opener and
// "Add to Chat" handing on the right source or none.

#include "harness/test_registry.h"
#include "services/apis/api_test_env.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/sources/knowledge_preview_opener.h"
#include "widgets/sources/source_list_rules.h"
#include "widgets/sources/source_list_state.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using kestrum::sources::SourceCardsModel;
using kestrum::sources::SourceListState;

namespace {

const QString kListById = QStringLiteral("/v1/documents/list-by-id");

QVariantMap source(const QString &type, const QString &docId, const QString &name, const QString &extra = {})
{
    QVariantMap map{{QStringLiteral("source_type"), type}, {QStringLiteral("file_name"), name}};
    if (!docId.isEmpty())
        map.insert(QStringLiteral("doc_id"), docId);
    if (type == u"web" && !extra.isEmpty())
        map.insert(QStringLiteral("file_src"), extra);
    else if (!extra.isEmpty())
        map.insert(QStringLiteral("mime_type"), extra);
    return map;
}

// An answer's sources: two seeded documents the user may open, a web page,
// a document they may no longer reach and one the service does not know.
QVariantList answerSources()
{
    return {
        source(QStringLiteral("upload"), QStringLiteral("doc_01HX7D0001"), QStringLiteral("plan.pdf")),
        source(QStringLiteral("web"), {}, QStringLiteral("example.com"), QStringLiteral("https://www.example.com/")),
        source(QStringLiteral("google_drive"), QStringLiteral("doc_01HX7D0002"), QStringLiteral("guide.docx")),
        source(QStringLiteral("upload"), QStringLiteral("doc_01HX7D0003"), QStringLiteral("metrics.xlsx")),
        source(QStringLiteral("upload"), QStringLiteral("doc_gone"), QStringLiteral("notes.txt"), QStringLiteral("text/plain")),
    };
}

QVariant cell(SourceListState &state, int row, int role)
{
    return state.cards()->index(row).data(role);
}

// Records what the lists ask the knowledge screens to open.
class RecordingOpener : public sources::KnowledgePreviewOpener {
public:
    using KnowledgePreviewOpener::KnowledgePreviewOpener;
    QList<sources::PreviewRequest> requests;
    sources::PreviewOutcome outcome = sources::PreviewOutcome::Opened;

    QCoro::Task<sources::PreviewOutcome> open(sources::PreviewRequest request) override
    {
        requests.append(std::move(request));
        co_return outcome;
    }
};

RecordingOpener &recordPreviews(core::Container &container)
{
    container.overrideWith<sources::KnowledgePreviewOpener>(
        [](core::Container &c) { return std::make_unique<RecordingOpener>(c); });
    return static_cast<RecordingOpener &>(container.get<sources::KnowledgePreviewOpener>());
}

} // namespace

class TestSourceListState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One request for every document, in the answer's order; each card
    // takes its document's name, date and access, and a source the service
    // does not return keeps its own.
    void completesTheSourcesInOneRequest()
    {
        ApiTestEnv env;
        SourceListState state(env.container());
        QAbstractItemModelTester tester(state.cards(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.open(answerSources(), QString(), QStringLiteral("3"));
        QVERIFY(state.state().isLoading);
        QCOMPARE(state.cards()->count(), 5); // the given sources show at once
        QSignalSpy scrolled(&state, &SourceListState::scrollToHighlightRequested);
        QTRY_VERIFY(!state.state().isLoading);

        const auto requests = env.standin().requests("GET", kListById);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().queryValue(QStringLiteral("docIds")),
                 QStringLiteral("doc_01HX7D0001,doc_01HX7D0002,doc_01HX7D0003,doc_gone"));
        QVERIFY(state.state().errorMessage.isEmpty());
        QCOMPARE(cell(state, 0, SourceCardsModel::FileNameRole).toString(), QString::fromUtf8("2025 사업계획서.pdf"));
        QCOMPARE(cell(state, 0, SourceCardsModel::DateRole).toString(), QStringLiteral("Dec 2, 2025"));
        QVERIFY(cell(state, 0, SourceCardsModel::PreviewableRole).toBool());
        QCOMPARE(cell(state, 1, SourceCardsModel::AddressRole).toString(), QStringLiteral("https://www.example.com/"));
        QVERIFY(cell(state, 2, SourceCardsModel::AccessibleRole).toBool()); // "active"
        QVERIFY(!cell(state, 3, SourceCardsModel::AccessibleRole).toBool()); // "restricted"
        QCOMPARE(cell(state, 4, SourceCardsModel::FileNameRole).toString(), QStringLiteral("notes.txt"));
        QVERIFY(cell(state, 4, SourceCardsModel::AccessibleRole).toBool()); // no status: reachable
        QVERIFY(!state.shownSources().at(4).storagePath);
        // The third source is marked, and the list is told to bring it into view.
        QCOMPARE(state.state().highlightIndex, 2);
        QVERIFY(cell(state, 2, SourceCardsModel::HighlightedRole).toBool());
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(scrolled.first().first().toInt(), 2);
    }

    // Sources without documents need no request and show at once; an empty
    // list too.
    void asksNothingWithoutDocuments_data()
    {
        QTest::addColumn<QVariantList>("given");
        QTest::newRow("web pages only")
            << QVariantList{source(QStringLiteral("web"), {}, QStringLiteral("a"), QStringLiteral("https://a.example/")),
                            source(QStringLiteral("web"), {}, QStringLiteral("b"))};
        QTest::newRow("empty") << QVariantList{};
    }

    void asksNothingWithoutDocuments()
    {
        QFETCH(QVariantList, given);
        ApiTestEnv env;
        SourceListState state(env.container());
        state.open(given);
        QVERIFY(!state.state().isLoading);
        QCOMPARE(state.cards()->count(), given.size());
        QTest::qWait(50);
        QVERIFY(env.standin().requests("GET", kListById).isEmpty());
    }

    // A failed request leaves the given sources on show under the notice
    // (the list used to hide every card) in the texts of the list's layout.
    void failedCompletionKeepsTheSources_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("notice");
        QTest::newRow("drawer") << true << QStringLiteral("Failed to fetch document details");
        QTest::newRow("sheet") << false << QStringLiteral("Failed to fetch document details");
    }

    void failedCompletionKeepsTheSources()
    {
        QFETCH(bool, english);
        ApiTestEnv env;
        env.standin().faults().failWith("GET", kListById, 500, R"({"message":"boom","statusCode":500})");
        SourceListState state(env.container());
        state.setEnglishTexts(english);
        state.open(answerSources());
        QTRY_VERIFY(!state.state().isLoading);
        QTEST(state.state().errorMessage, "notice");
        QCOMPARE(state.cards()->count(), 5);
        QCOMPARE(cell(state, 0, SourceCardsModel::FileNameRole).toString(), QStringLiteral("plan.pdf"));
    }

    // The answer of a list that closed, or of a workspace left meanwhile,
    // changes nothing.
    void dropsLateCompletion_data()
    {
        QTest::addColumn<bool>("switchWorkspace");
        QTest::newRow("list closed") << false;
        QTest::newRow("workspace switched") << true;
    }

    void dropsLateCompletion()
    {
        QFETCH(bool, switchWorkspace);
        ApiTestEnv env;
        env.standin().faults().delay("GET", kListById, 300);
        SourceListState state(env.container());
        state.open(answerSources());
        QVERIFY(state.state().isLoading);
        if (switchWorkspace)
            env.container().resetScope(core::Scope::Workspace);
        else
            state.close();
        QTRY_COMPARE(env.standin().requests("GET", kListById).size(), 1);
        QTest::qWait(500);
        QVERIFY(!state.state().isLoading);
        QVERIFY(state.state().errorMessage.isEmpty());
        if (switchWorkspace) {
            QCOMPARE(state.cards()->count(), 0);
        } else {
            QCOMPARE(state.cards()->count(), 5);
            QCOMPARE(cell(state, 0, SourceCardsModel::FileNameRole).toString(), QStringLiteral("plan.pdf"));
        }
    }

    // The card's file opens through the knowledge screens with what the card
    // shows; a canvas closes the list; a file the user may not reach opens
    // the notice instead, and a source without a document does nothing.
    void previewsThroughTheKnowledgeOpener()
    {
        ApiTestEnv env;
        RecordingOpener &opener = recordPreviews(env.container());
        auto &dialogs = env.container().get<DialogHost>();
        SourceListState state(env.container());
        QSignalSpy closed(&state, &SourceListState::closeRequested);
        state.open(answerSources());
        QTRY_VERIFY(!state.state().isLoading);

        state.previewDocument(0);
        QTRY_COMPARE(opener.requests.size(), 1);
        QCOMPARE(opener.requests.first().docId, QStringLiteral("doc_01HX7D0001"));
        QCOMPARE(opener.requests.first().title, QString::fromUtf8("2025 사업계획서.pdf"));
        QCOMPARE(opener.requests.first().storagePath, QStringLiteral("org_01HX40A1KL/docs/2025-business-plan.pdf"));
        QVERIFY(!state.state().isPreviewLoading);
        QCOMPARE(closed.size(), 0);

        state.previewDocument(3); // restricted
        QCOMPARE(dialogs.count(), 1);
        state.previewDocument(1); // a web page has no document
        QTest::qWait(20);
        QCOMPARE(opener.requests.size(), 1);

        opener.outcome = sources::PreviewOutcome::OpenedElsewhere;
        state.previewDocument(2);
        QTRY_COMPARE(closed.size(), 1);
    }

    // The desktop drawer shows a document's file in its own preview, and
    // still hands a canvas to the knowledge opener.
    void previewsFilesItselfWhenAsked()
    {
        ApiTestEnv env;
        RecordingOpener &opener = recordPreviews(env.container());
        SourceListState state(env.container());
        state.setOwnPreview(true);
        QSignalSpy previews(&state, &SourceListState::filePreviewRequested);
        QVariantList given = answerSources();
        given.append(source(QStringLiteral("canvas"), QStringLiteral("cv-7"), QStringLiteral("Plan")));
        state.open(given);
        QTRY_VERIFY(!state.state().isLoading);

        state.previewDocument(0);
        QTRY_COMPARE(previews.size(), 1);
        QCOMPARE(previews.first().at(0).toString(), cell(state, 0, SourceCardsModel::FileNameRole).toString());
        QCOMPARE(previews.first().at(1).toString(), QStringLiteral("doc_01HX7D0001"));
        state.previewDocument(5);
        QTRY_COMPARE(opener.requests.size(), 1);
        QCOMPARE(opener.requests.first().docId, QStringLiteral("cv-7"));
        QCOMPARE(previews.size(), 1);
    }

    // "Add to Chat" of a preview hands on the previewed document's source;
    // a document that is not in the list adds nothing (the list's first
    // source used to be added in its place). The card's own button hands
    // on its source, or tells the user the file is out of reach.
    void addsTheRightSourceToTheChat_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("added"); // doc_id, empty for nothing
        QTest::addColumn<int>("dialogs");
        QTest::newRow("previewed document") << "preview" << "doc_01HX7D0002" << "doc_01HX7D0002" << 0;
        QTest::newRow("previewed document not in the list") << "preview" << "doc_other" << "" << 0;
        QTest::newRow("card") << "card" << "2" << "doc_01HX7D0002" << 0;
        QTest::newRow("card out of reach") << "card" << "3" << "" << 1;
    }

    void addsTheRightSourceToTheChat()
    {
        QFETCH(QString, action);
        QFETCH(QString, argument);
        QFETCH(QString, added);
        ApiTestEnv env;
        SourceListState state(env.container());
        state.setAddsToChat(true);
        QSignalSpy closed(&state, &SourceListState::closeRequested);
        QSignalSpy adds(&state, &SourceListState::addToChatRequested);
        state.open(answerSources());
        QTRY_VERIFY(!state.state().isLoading);
        if (action == u"preview")
            state.addPreviewedToChat(argument);
        else
            state.addToChat(argument.toInt());
        QCOMPARE(adds.size(), added.isEmpty() ? 0 : 1);
        QCOMPARE(closed.size(), adds.size());
        if (!added.isEmpty())
            QCOMPARE(adds.first().first().toMap().value(QStringLiteral("doc_id")).toString(), added);
        QTEST(env.container().get<DialogHost>().count(), "dialogs");
    }

    // Which source a citation marks and whether the handheld sheet opens big.
    void marksTheCitedSource_data()
    {
        QTest::addColumn<QString>("docId");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("marked");
        QTest::addColumn<bool>("expands");
        QTest::newRow("number 5 of 7") << "" << "5" << 4 << true;
        QTest::newRow("number 3") << "" << "3" << 2 << false;
        QTest::newRow("identifier wins over number") << "d2" << "3" << 1 << false;
        QTest::newRow("bad number, identifier of the fifth") << "d5" << "x" << 4 << true;
        QTest::newRow("unknown identifier") << "nope" << "2" << -1 << false;
        QTest::newRow("nothing") << "" << "" << -1 << false;
    }

    void marksTheCitedSource()
    {
        QFETCH(QString, docId);
        QFETCH(QString, number);
        QList<models::EnrichedSource> list;
        for (int i = 1; i <= 7; ++i) {
            models::EnrichedSource entry;
            entry.docId = QStringLiteral("d%1").arg(i);
            list.append(entry);
        }
        QTEST(sources::highlightedIndex(list, docId, number), "marked");
        QTEST(sources::shouldAutoExpand(list, docId, number), "expands");
    }

    // The small sheet on a screen 800 high.
    void sizesTheSmallSheet_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("height");
        QTest::newRow("none") << 0 << 260.0;
        QTest::newRow("one") << 1 << 260.0;
        QTest::newRow("two") << 2 << 455.0;
        QTest::newRow("ten, clamped") << 10 << 560.0;
    }

    void sizesTheSmallSheet()
    {
        QFETCH(int, count);
        QTEST(sources::sheetSmallHeight(count, 800), "height");
    }
};

KESTRUM_REGISTER_TEST(TestSourceListState)
#include "tst_source_list_state.moc"

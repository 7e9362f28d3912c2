// The card over a resting citation badge: the cited source is found by its
// document among the answer's sources and completed from the service after
// a short pause; a citation whose document nobody knows shows its own title
// and no made-up web page; leaving the badge drops what is still on its way.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "widgets/sources/citation_hover_state.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using kestrum::sources::CitationHoverState;
using kestrum::sources::SourceCardsModel;

namespace {

const QString kHoverListById = QStringLiteral("/v1/documents/list-by-id");

struct HoverFixture {
    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
    FakeClock *clock = env.fakeClock();
    std::unique_ptr<CitationHoverState> hover;

    HoverFixture()
    {
        hover = std::make_unique<CitationHoverState>(env.container());
        hover->setSources({
            QVariantMap{{"doc_id", "doc_01HX7D0001"}, {"file_name", "plan.pdf"}, {"source_type", "upload"}},
            QVariantMap{{"file_name", "example.com"}, {"source_type", "web"}, {"file_src", "https://www.example.com/"}},
        });
    }

    QVariant shown(int role) const { return hover->card()->index(0).data(role); }
    int requests() { return int(env.standin().requests("GET", kHoverListById).size()); }
};

} // namespace

class TestCitationHover : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A cited document: the loading form for the pause, then the source
    // with its document's details.
    void showsTheCitedDocument()
    {
        HoverFixture f;
        f.hover->hoverStart(QStringLiteral("1"), QStringLiteral("doc_01HX7D0001"), QStringLiteral("plan: the plan"));
        QVERIFY(f.hover->state().isHovering);
        QVERIFY(f.hover->state().isLoading);
        f.clock->advance(CitationHoverState::kPauseMs);
        QTRY_VERIFY(!f.hover->state().isLoading);
        QCOMPARE(f.requests(), 1);
        QVERIFY(f.hover->state().found);
        QCOMPARE(f.shown(SourceCardsModel::FileNameRole).toString(), QString::fromUtf8("2025 사업계획서.pdf"));
        QCOMPARE(f.shown(SourceCardsModel::SourceTypeRole).toString(), QStringLiteral("upload"));
        QCOMPARE(f.shown(SourceCardsModel::DescriptionRole).toString(),
                 QString::fromUtf8("2025년 사업 목표와 분기별 실행 계획"));
    }

    // Without a document or a known source the card shows the title split
    // at its colon, with no address: no web page is made up.
    void showsOnlyTheTitleOfAnUnknownCitation_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("docId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("unknown document") << "7" << "doc_unknown" << "handbook: Leave policy" << "handbook"
                                          << "Leave policy";
        QTest::newRow("no colon") << "9" << "" << "  Travel rules " << "Travel rules" << "";
        QTest::newRow("empty title") << "9" << "" << "" << "" << "";
    }

    void showsOnlyTheTitleOfAnUnknownCitation()
    {
        QFETCH(QString, number);
        QFETCH(QString, docId);
        QFETCH(QString, title);
        HoverFixture f;
        f.hover->hoverStart(number, docId, title);
        f.clock->advance(CitationHoverState::kPauseMs);
        QTRY_VERIFY(!f.hover->state().isLoading);
        QVERIFY(!f.hover->state().found);
        QTEST(f.shown(SourceCardsModel::FileNameRole).toString(), "name");
        QTEST(f.shown(SourceCardsModel::DescriptionRole).toString(), "description");
        QVERIFY(f.shown(SourceCardsModel::AddressRole).toString().isEmpty());
        QVERIFY(!f.shown(SourceCardsModel::IsWebRole).toBool());
    }

    // A citation without a document is the answer's source of that number,
    // shown at once without a request.
    void findsACitationWithoutDocumentByNumber()
    {
        HoverFixture f;
        f.hover->hoverStart(QStringLiteral("2"), QString(), QStringLiteral("example: site"));
        QVERIFY(!f.hover->state().isLoading);
        QVERIFY(f.hover->state().found);
        QCOMPARE(f.shown(SourceCardsModel::AddressRole).toString(), QStringLiteral("https://www.example.com/"));
        QCOMPARE(f.requests(), 0);
    }

    // Leaving within the pause hides the card and asks nothing; the next
    // hover shows the loading form again; the service failing leaves the
    // answer's own source on the card.
    void leavingDropsThePendingLookUp()
    {
        HoverFixture f;
        f.hover->hoverStart(QStringLiteral("1"), QStringLiteral("doc_01HX7D0001"), QStringLiteral("plan"));
        f.clock->advance(100);
        f.hover->hoverEnd();
        QVERIFY(!f.hover->state().isHovering);
        f.clock->advance(CitationHoverState::kPauseMs);
        drainEvents();
        QCOMPARE(f.requests(), 0);

        f.env.standin().faults().failWith("GET", kHoverListById, 500, R"({"message":"boom","statusCode":500})");
        f.hover->hoverStart(QStringLiteral("1"), QStringLiteral("doc_01HX7D0001"), QStringLiteral("plan"));
        QVERIFY(f.hover->state().isLoading);
        f.clock->advance(CitationHoverState::kPauseMs);
        QTRY_VERIFY(!f.hover->state().isLoading);
        QVERIFY(f.hover->state().found);
        QCOMPARE(f.shown(SourceCardsModel::FileNameRole).toString(), QStringLiteral("plan.pdf"));
    }
};

KESTRUM_REGISTER_TEST(TestCitationHover)
#include "tst_citation_hover.moc"

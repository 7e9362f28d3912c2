// The rule for pictures that content names: the service's own addresses load
// at once, another host's https picture only once the person asked for it,
// anything else never; what was allowed is forgotten at sign-out.

#include "core/container.h"
#include "harness/test_registry.h"
#include "services/image/picture_source_policy.h"

#include <QProcessEnvironment>
#include <QTest>

using namespace kestrum;
using Verdict = PictureSourcePolicy::Verdict;

namespace {

// A development profile whose API, web and storage bases share one plain http host and port, while
// the favicon base sits on an https host of its own. The rows below depend on these four values,
// so a change here changes their verdicts.
Env standinLike()
{
    Env env = Env::dev();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KESTRUM_API_BASE"), QStringLiteral("http://127.0.0.1:8787"));
    environment.insert(QStringLiteral("KESTRUM_WEB_BASE"), QStringLiteral("http://127.0.0.1:8787"));
    environment.insert(QStringLiteral("KESTRUM_STORAGE_BASE"), QStringLiteral("http://127.0.0.1:8787/storage"));
    environment.insert(QStringLiteral("KESTRUM_FAVICON_BASE"), QStringLiteral("https://icons.example"));
    return env.withOverrides(environment);
}

} // namespace

class TestPictureSourcePolicy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decidesByAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("verdict");
        // Plain http is no obstacle for an own address; the scheme only counts against the others.
        QTest::newRow("own service") << "http://127.0.0.1:8787/v1/files/a.png" << int(Verdict::Loads);
        QTest::newRow("own storage, signed") << "http://127.0.0.1:8787/storage/a.png?X-Sig=1" << int(Verdict::Loads);
        // The favicon base is part of the profile, yet it isn't treated as an own address: it asks
        // first like any other https host.
        QTest::newRow("favicon service") << "https://icons.example/s2/favicons?domain=x" << int(Verdict::AsksFirst);
        // The port belongs to the comparison: 18799 is not 8787, so this is a foreign http address
        // and is refused.
        QTest::newRow("same host, other port") << "http://127.0.0.1:18799/track.png?leak=1" << int(Verdict::Refused);
        // The scheme is compared too. With https the address is no longer an own one, but it may
        // still be asked for.
        QTest::newRow("own host over https") << "https://127.0.0.1:8787/a.png" << int(Verdict::AsksFirst);
        QTest::newRow("other host over https") << "https://cdn.example/a.png" << int(Verdict::AsksFirst);
        QTest::newRow("other host over http") << "http://cdn.example/a.png" << int(Verdict::Refused);
        QTest::newRow("favicons over http") << "http://icons.example/s2/favicons" << int(Verdict::Refused);
        // The same address without "me@" asks first, so the user part alone turns it into a
        // refusal.
        QTest::newRow("with a user") << "https://me@cdn.example/a.png" << int(Verdict::Refused);
        QTest::newRow("local file") << "file:///etc/passwd" << int(Verdict::Refused);
        QTest::newRow("script") << "javascript:alert(1)" << int(Verdict::Refused);
        QTest::newRow("data") << "data:image/png;base64,AAAA" << int(Verdict::Refused);
        QTest::newRow("no host") << "https:///a.png" << int(Verdict::Refused);
    }
    void decidesByAddress()
    {
        QFETCH(QString, address);
        QFETCH(int, verdict);
        core::Container container;
        container.setEnv(standinLike());
        auto &policy = container.get<PictureSourcePolicy>();
        QCOMPARE(int(policy.verdict(QUrl(address))), verdict);
        // Asking for a picture changes only what asks first.
        QCOMPARE(policy.allow(QUrl(address)), verdict != int(Verdict::Refused));
        // Traced: AsksFirst becomes Loads after allow(), Loads stays Loads, and Refused stays
        // Refused because allow() returned false and recorded nothing that counts.
        QCOMPARE(int(policy.verdict(QUrl(address))), verdict == int(Verdict::Refused) ? verdict : int(Verdict::Loads));
    }

    void allowsOnePictureUntilSignOut()
    {
        core::Container container;
        auto &policy = container.get<PictureSourcePolicy>();
        const QUrl asked(QStringLiteral("https://cdn.example/a.png?v=1"));
        QVERIFY(policy.allow(asked));
        // The fragment is left out of the comparison, while the query and the path both count, as
        // the next two checks show.
        QCOMPARE(policy.verdict(QUrl(QStringLiteral("https://cdn.example/a.png?v=1#part"))), Verdict::Loads);
        QCOMPARE(policy.verdict(QUrl(QStringLiteral("https://cdn.example/a.png?v=2"))), Verdict::AsksFirst);
        QCOMPARE(policy.verdict(QUrl(QStringLiteral("https://cdn.example/b.png"))), Verdict::AsksFirst);
        // The policy reference from before the reset is used again after it, so the test relies on
        // the object outliving the reset.
        container.resetScope(core::Scope::User);
        QCOMPARE(policy.verdict(asked), Verdict::AsksFirst);
    }

    // The own addresses follow the profile set later.
    void followsTheProfile()
    {
        core::Container container;
        auto &policy = container.get<PictureSourcePolicy>();
        const QUrl storage(QStringLiteral("http://127.0.0.1:8787/storage/a.png"));
        // No profile was set yet, and the initial one doesn't own this address, so plain http is
        // refused.
        QCOMPARE(policy.verdict(storage), Verdict::Refused);
        container.setEnv(standinLike());
        QCOMPARE(policy.verdict(storage), Verdict::Loads);
        QCOMPARE(policy.verdict(QUrl(Env::prod().storageBaseUrl + QStringLiteral("/a.png"))), Verdict::AsksFirst);
        container.setEnv(Env::prod());
        QCOMPARE(policy.verdict(QUrl(Env::prod().storageBaseUrl + QStringLiteral("/a.png"))), Verdict::Loads);
        QCOMPARE(policy.verdict(storage), Verdict::Refused);
    }
};

KESTRUM_REGISTER_TEST(TestPictureSourcePolicy)
#include "tst_picture_source_policy.moc"

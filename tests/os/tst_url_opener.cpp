// Links from content reach the desktop only as web pages or mail links, and a
// mail link carries only what a person writes in a mail: its addresses,
// subject, body, cc and bcc.

#include "harness/recording_url_opener.h"
#include "harness/test_registry.h"

#include <QTest>

using namespace kestrum;

class TestUrlOpener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mailLinksKeepOnlyMailFields_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("address only") << "mailto:help@kestrum.example" << "mailto:help@kestrum.example";
        QTest::newRow("mail fields kept")
            << "mailto:a@x.example?subject=Hi%20there&body=Line%0D%0Atwo&cc=b@x.example&bcc=c@x.example"
            << "mailto:a@x.example?subject=Hi%20there&body=Line%0D%0Atwo&cc=b@x.example&bcc=c@x.example";
        // With no field left the question mark goes as well, so the link ends at its address.
        QTest::newRow("attachment dropped") << "mailto:a@x.example?attach=/etc/passwd" << "mailto:a@x.example";
        // A field dropped from the middle leaves the others in their order, joined by a single
        // ampersand.
        QTest::newRow("attachment among fields dropped")
            << "mailto:a@x.example?subject=Report&attachment=file:///home/me/.ssh/id_rsa&body=See"
            << "mailto:a@x.example?subject=Report&body=See";
        // Field names are matched unescaped and without regard to case: %61 is the letter a, so
        // %61ttach reads as attach and goes, while Subject stays, spelled as it came.
        QTest::newRow("escaped field name dropped") << "mailto:a@x.example?%61ttach=/etc/passwd&Subject=S"
                                                    << "mailto:a@x.example?Subject=S";
        // The to field goes too, although it names an address; only the part before the question
        // mark, cc and bcc carry addresses.
        QTest::newRow("other headers dropped")
            << "mailto:a@x.example?in-reply-to=x&from=boss@x.example&to=d@x.example&body=B"
            << "mailto:a@x.example?body=B";
        QTest::newRow("several addresses") << "mailto:a@x.example,b@x.example?X-Header=1"
                                           << "mailto:a@x.example,b@x.example";
        QTest::newRow("web address unchanged") << "https://example.com/a?attach=1&b=2#top"
                                               << "https://example.com/a?attach=1&b=2#top";
    }
    void mailLinksKeepOnlyMailFields()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        testing::RecordingUrlOpener opener;
        // A link that loses fields is still opened, not refused, so true is expected in every row.
        QVERIFY(opener.openExternalLink(QUrl(link)));
        QCOMPARE(opener.opened.size(), 1);
        // Compared fully encoded, so that an escape such as %0D%0A in the body has to come through
        // as an escape.
        QCOMPARE(opener.opened.first().toString(QUrl::FullyEncoded), opened);
    }
};

KESTRUM_REGISTER_TEST(TestUrlOpener)
#include "tst_url_opener.moc"

#include "fuzz_targets.h"

#include "services/rendering/message_citations.h"

#include <QString>
#include <QUrl>

namespace kestrum::fuzz {

// Any text: every citation record stands in the text as written with a
// number of digits only; a badge title's address part holds no colon; an
// address sent for a preview is a web address with a host, or nothing.
void citations(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    for (const rendering::CitationRecord &record : rendering::extractCitations(text)) {
        check(text.contains(record.markdown), "record: its link is not in the text");
        check(!record.number.isEmpty(), "record: empty number");
        for (const QChar c : record.number)
            check(c >= u'0' && c <= u'9', "record: number of other characters than ASCII digits");
    }
    const rendering::CitationTitle title = rendering::splitCitationTitle(text);
    check(!title.addressHint.contains(u':'), "title: colon in the address part");
    check(!title.shownTitle.isEmpty() || text.isEmpty(), "title: nothing to show");

    const QString address = rendering::previewRequestAddress(text);
    if (!address.isEmpty()) {
        const QUrl url(address, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        check(url.isValid() && !url.host().isEmpty(), "preview: no valid address with a host");
        check(scheme == u"http" || scheme == u"https", "preview: not a web address");
    }
}

} // namespace kestrum::fuzz

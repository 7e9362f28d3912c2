/*
 * Holds what one message bubble shows: its text, revealed in steps while a stream runs, and its
 * attachments, split into images and files. Pieces from the stream gather in m_pending, and a
 * timer tick moves them into m_displayed through flush. When streaming ends, the whole of
 * m_content replaces whatever was revealed. Attachments are split once per change, and openImage
 * and openFile turn an index in the resulting lists into a signal; the class opens nothing itself.
 */
#include "pages/home/chat/messages/classic_bubble_state.h"

#include "app/assets/file_type_knowledge.h"
#include "core/container.h"
#include "core/logging.h"
#include "models/local/text_stream.h"

#include <QQmlEngine>

namespace kestrum {

namespace {

QString valueOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString();
}

QString addressOf(const QVariantMap &map)
{
    const QString presigned = valueOf(map, "presignedUrl");
    return presigned.isEmpty() ? valueOf(map, "url") : presigned;
}

} // namespace

ClassicBubbleState::ClassicBubbleState(QObject *parent) : QObject(parent) {}

ClassicBubbleState::ClassicBubbleState(core::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(&container)
{
}

ClassicBubbleState::~ClassicBubbleState() = default;

core::Clock &ClassicBubbleState::clock() const
{
    // A container given to the constructor comes first, then the one of the QML engine; without
    // either the system clock is used.
    core::Container *container = m_container ? m_container : core::Container::of(qmlEngine(this));
    return container ? container->clock() : core::Clock::system();
}

bool ClassicBubbleState::isImageName(const QString &name)
{
    static const QStringList kImages{u"jpg"_qs,  u"jpeg"_qs, u"png"_qs,  u"gif"_qs,
                                     u"webp"_qs, u"bmp"_qs,  u"heic"_qs, u"heif"_qs};
    // The text after the last dot decides: "a.tar.PNG" is an image, "png" without a dot is not.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && kImages.contains(name.mid(dot + 1).toLower());
}

void ClassicBubbleState::setContent(const QString &content)
{
    if (content == m_content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
    // While streaming the text is just kept; restartReveal shows it when streaming ends.
    if (!m_streaming)
        setDisplayed(content);
}

void ClassicBubbleState::setStreaming(bool streaming)
{
    if (streaming == m_streaming)
        return;
    m_streaming = streaming;
    Q_EMIT streamingChanged();
    restartReveal();
}

QObject *ClassicBubbleState::contentStream() const
{
    return m_stream.data();
}

void ClassicBubbleState::setContentStream(QObject *stream)
{
    // An object of another type becomes null here and counts as no stream.
    auto *textStream = qobject_cast<TextStream *>(stream);
    if (textStream == m_stream)
        return;
    m_stream = textStream;
    Q_EMIT streamingChanged();
    restartReveal();
}

// Without the disconnects, a replaced stream would go on adding its pieces to the new one's text.
void ClassicBubbleState::stopReveal()
{
    for (const auto &connection : std::as_const(m_streamConnections))
        disconnect(connection);
    m_streamConnections.clear();
    if (m_timer)
        m_timer->stop();
}

// Starts over from the current streaming flag and stream. Unrevealed pieces can be dropped first,
// since the finished text comes from m_content and a running stream is read again through
// received().
void ClassicBubbleState::restartReveal()
{
    stopReveal();
    m_pending.clear();
    if (!m_streaming) {
        // The finished message shows its whole text.
        setDisplayed(m_content);
        return;
    }
    // With no stream set, the shown text stays as it is until setContentStream calls here again.
    if (!m_stream)
        return;
    setDisplayed(QString());
    if (!m_timer) {
        m_timer = clock().createTimer();
        connect(m_timer.get(), &core::ClockTimer::timeout, this, &ClassicBubbleState::flush);
    }
    // What the stream carried before this bubble came shows at the first tick.
    m_pending = m_stream->received();
    if (m_stream->isClosed()) {
        flush();
        return;
    }
    m_timer->start(kRevealMs);
    // Connected in the same call that read received(), so pieces that come later are added after
    // that text.
    m_streamConnections << connect(m_stream, &TextStream::pieceAdded, this,
                                   [this](const QString &piece) { m_pending += piece; });
    // The rest is shown at once, because after the timer stops no tick would bring it.
    m_streamConnections << connect(m_stream, &TextStream::closed, this, [this] {
        if (m_timer)
            m_timer->stop();
        flush();
    });
}

void ClassicBubbleState::flush()
{
    if (m_pending.isEmpty())
        return;
    const QString next = m_displayed + m_pending;
    // Emptied before the change signal goes out, so a flush caused by a listener cannot add the
    // same text twice.
    m_pending.clear();
    setDisplayed(next);
}

void ClassicBubbleState::setDisplayed(const QString &text)
{
    if (text == m_displayed)
        return;
    m_displayed = text;
    Q_EMIT displayedTextChanged();
}

void ClassicBubbleState::setFileAttachments(const QVariantList &attachments)
{
    if (attachments == m_attachments)
        return;
    m_attachments = attachments;
    splitAttachments();
    Q_EMIT attachmentsChanged();
}

// The name alone decides between image and file. Both lists keep the attachments' order, but their
// indexes are their own: of a.png, b.pdf and c.jpg, c.jpg is image 1 and b.pdf is file 0.
void ClassicBubbleState::splitAttachments()
{
    m_images.clear();
    m_files.clear();
    for (const QVariant &entry : std::as_const(m_attachments)) {
        const QVariantMap map = entry.toMap();
        const QString name = valueOf(map, "name");
        const QString address = addressOf(map);
        if (isImageName(name)) {
            QByteArray bytes;
            const QString base64 = valueOf(map, "localImageBase64");
            if (!base64.isEmpty()) {
                const QString key = address.isEmpty() ? name : address;
                // Decoded bytes are kept across splits, so a later attachment change does not
                // decode the same image again. A failed decode is not kept and is tried again next
                // time.
                const auto cached = m_decoded.constFind(key);
                if (cached != m_decoded.cend()) {
                    bytes = *cached;
                } else {
                    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(),
                                                                  QByteArray::AbortOnBase64DecodingErrors);
                    if (decoded)
                        bytes = m_decoded.insert(key, *decoded).value();
                    else
                        qCDebug(lcState) << "Error decoding image base64:" << "invalid Base64 text";
                }
            }
            m_images.append(QVariantMap{{u"url"_qs, address},
                                        {u"blurhash"_qs, valueOf(map, "blurhash")},
                                        {u"name"_qs, name},
                                        {u"bytes"_qs, bytes},
                                        {u"hasBytes"_qs, !bytes.isEmpty()},
                                        {u"documentId"_qs, valueOf(map, "documentId")},
                                        {u"path"_qs, valueOf(map, "path")}});
            continue;
        }
        const QString sourceType = valueOf(map, "sourceType");
        const QString title = valueOf(map, "title");
        // For "Report.PDF" this is "pdf"; a name without a dot gives an empty text, and the icon
        // lookup then gets "file.".
        const QString extension = name.contains(u'.') ? name.mid(name.lastIndexOf(u'.') + 1).toLower() : QString();
        m_files.append(QVariantMap{
            {u"name"_qs, name},
            {u"title"_qs, title.isEmpty() ? name : title},
            {u"icon"_qs, FileTypeIcons::ofFileName(u"file."_qs + extension, sourceType).path()},
            {u"url"_qs, address},
            {u"documentId"_qs, valueOf(map, "documentId")},
            {u"sourceType"_qs, sourceType},
            {u"path"_qs, valueOf(map, "path")}});
    }
}

void ClassicBubbleState::openImage(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    const QVariantMap image = m_images.at(index).toMap();
    const QByteArray bytes = image.value(u"bytes"_qs).toByteArray();
    const QString url = image.value(u"url"_qs).toString();
    if (bytes.isEmpty() && url.isEmpty())
        return;
    // Local bytes win: when present, the address is sent empty.
    Q_EMIT imagePreviewRequested(bytes, bytes.isEmpty() ? url : QString(), image.value(u"name"_qs).toString());
}

void ClassicBubbleState::openFile(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    const QVariantMap file = m_files.at(index).toMap();
    const QString documentId = file.value(u"documentId"_qs).toString();
    const QString url = file.value(u"url"_qs).toString();
    const QString sourceType = file.value(u"sourceType"_qs).toString();
    // A mail, a Drive file or a Slack message shows as its source's card,
    // which opens nothing.
    if (sourceType == u"gmail" || sourceType == u"google_drive" || sourceType == u"slack")
        return;
    // A canvas without a document id falls through to the file preview if it has an address.
    if (sourceType == u"canvas" && !documentId.isEmpty())
        Q_EMIT canvasRequested(documentId, file.value(u"title"_qs).toString());
    else if (!url.isEmpty())
        Q_EMIT filePreviewRequested(file.value(u"title"_qs).toString(), url, documentId,
                                    file.value(u"path"_qs).toString());
}

} // namespace kestrum

#pragma once

// One message of the classic desktop chat around its rendered text: the
// streamed answer revealed in batches (one change per 50 ms tick however
// many pieces arrive), and the attached files split into picture tiles and
// file cards. Attachments show whether or not the message has text.

#include "core/clock.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <qqmlintegration.h>

namespace kestrum {

namespace core {
class Container;
}
class TextStream;

class ClassicBubbleState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool streaming READ streaming WRITE setStreaming NOTIFY streamingChanged)
    // The pieces of the answer being written (a TextStream).
    Q_PROPERTY(QObject *contentStream READ contentStream WRITE setContentStream NOTIFY streamingChanged)
    Q_PROPERTY(QVariantList fileAttachments READ fileAttachments WRITE setFileAttachments NOTIFY attachmentsChanged)
    Q_PROPERTY(QString displayedText READ displayedText NOTIFY displayedTextChanged)
    // Per picture: "url" (may be empty), "blurhash", "name", "bytes"
    // (decoded pictures of this device, else empty), "hasBytes",
    // "documentId" and "path".
    Q_PROPERTY(QVariantList images READ images NOTIFY attachmentsChanged)
    // Per file: "name", "title", "icon", "url", "documentId", "sourceType",
    // "path".
    Q_PROPERTY(QVariantList files READ files NOTIFY attachmentsChanged)
    Q_PROPERTY(bool hasAttachments READ hasAttachments NOTIFY attachmentsChanged)

public:
    static constexpr int kRevealMs = 50;

    explicit ClassicBubbleState(QObject *parent = nullptr);
    explicit ClassicBubbleState(core::Container &container, QObject *parent = nullptr);
    ~ClassicBubbleState() override;

    QString content() const { return m_content; }
    void setContent(const QString &content);
    bool streaming() const { return m_streaming; }
    void setStreaming(bool streaming);
    QObject *contentStream() const;
    void setContentStream(QObject *stream);
    QVariantList fileAttachments() const { return m_attachments; }
    void setFileAttachments(const QVariantList &attachments);

    QString displayedText() const { return m_displayed; }
    QVariantList images() const { return m_images; }
    QVariantList files() const { return m_files; }
    bool hasAttachments() const { return !m_attachments.isEmpty(); }

    // A picture tile was clicked: its preview opens (imagePreviewRequested)
    // when it has bytes or an address.
    Q_INVOKABLE void openImage(int index);
    // A file card was clicked: a canvas with a document opens in the canvas
    // view, another file with an address in the file preview.
    Q_INVOKABLE void openFile(int index);

    static bool isImageName(const QString &name);

Q_SIGNALS:
    void contentChanged();
    void streamingChanged();
    void attachmentsChanged();
    void displayedTextChanged();
    // Picture bytes (may be empty) or its address, and its name.
    void imagePreviewRequested(const QByteArray &bytes, const QString &url, const QString &name);
    void canvasRequested(const QString &documentId, const QString &title);
    void filePreviewRequested(const QString &title, const QString &url, const QString &documentId,
                              const QString &path);

private:
    void restartReveal();
    void stopReveal();
    void flush();
    void setDisplayed(const QString &text);
    void splitAttachments();
    core::Clock &clock() const;

    core::Container *m_container = nullptr;
    QString m_content;
    bool m_streaming = false;
    QPointer<TextStream> m_stream;
    QString m_displayed;
    QString m_pending;
    std::unique_ptr<core::ClockTimer> m_timer;
    QList<QMetaObject::Connection> m_streamConnections;
    QVariantList m_attachments;
    QVariantList m_images;
    QVariantList m_files;
    // Decoded pictures of this device by address, else by name.
    QHash<QString, QByteArray> m_decoded;
    bool m_started = false;
};

} // namespace kestrum

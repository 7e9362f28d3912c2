#pragma once

// The desktop behaviours of one rendered message of the classic chat, beside
// the answer renderer that draws its blocks: the sources its data lists, the
// hover preview of the citation badge under the pointer (fetched through the
// shared preview cache), the badge whose sources are open, the action row of
// a finished answer, the typing state, copying and opening links.

#include "models/remote/enriched_source.h"
#include "pages/home/chat/messages/citation_preview.h"
#include "services/rendering/message_citations.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

namespace core {
class Container;
}
class CitationPreviewCache;

class DesktopMessageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QVariantMap dataDocs READ dataDocs WRITE setDataDocs NOTIFY dataDocsChanged)
    // The web addresses a stored message lists as its sources: a citation
    // written as a bare number stands for the address of that number when
    // the message's data lists no sources.
    Q_PROPERTY(QStringList sourceAddresses MEMBER m_sourceAddresses NOTIFY sourceAddressesChanged)
    Q_PROPERTY(bool assistant READ assistant WRITE setAssistant NOTIFY flagsChanged)
    Q_PROPERTY(bool streaming READ streaming WRITE setStreaming NOTIFY flagsChanged)
    Q_PROPERTY(bool thinking READ thinking WRITE setThinking NOTIFY flagsChanged)
    // Shown beside an open canvas (the chat screen opens its source drawer
    // wider).
    Q_PROPERTY(bool canvasMode READ canvasMode WRITE setCanvasMode NOTIFY flagsChanged)
    // The host takes answers into its canvas (insertRequested): a finished
    // answer offers the insert action, and copy also puts the answer's HTML
    // form on the clipboard.
    Q_PROPERTY(bool insertsToCanvas READ insertsToCanvas WRITE setInsertsToCanvas NOTIFY flagsChanged)

    Q_PROPERTY(QString convertedText READ convertedText NOTIFY textChanged)
    Q_PROPERTY(bool showsContent READ showsContent NOTIFY flagsChanged)
    Q_PROPERTY(bool showsActions READ showsActions NOTIFY flagsChanged)
    Q_PROPERTY(bool showsTyping READ showsTyping NOTIFY flagsChanged)
    Q_PROPERTY(bool showsInsert READ showsInsert NOTIFY flagsChanged)
    Q_PROPERTY(QString typingLabel READ typingLabel NOTIFY flagsChanged)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY dataDocsChanged)
    // The icons of the first three sources, for the sources button.
    Q_PROPERTY(QStringList sourceIcons READ sourceIcons NOTIFY dataDocsChanged)
    Q_PROPERTY(QVariantList sources READ sourcesAsMaps NOTIFY dataDocsChanged)

    Q_PROPERTY(bool hovering READ hovering NOTIFY hoverChanged)
    Q_PROPERTY(kestrum::CitationPreview preview READ preview NOTIFY hoverChanged)
    Q_PROPERTY(QString selectedNumber READ selectedNumber NOTIFY selectionChanged)

public:
    explicit DesktopMessageState(QObject *parent = nullptr);
    // A state for a container outside QML (tests).
    explicit DesktopMessageState(core::Container &container, QObject *parent = nullptr);
    ~DesktopMessageState() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QVariantMap dataDocs() const { return m_dataDocs; }
    void setDataDocs(const QVariantMap &dataDocs);
    bool assistant() const { return m_assistant; }
    void setAssistant(bool value);
    bool streaming() const { return m_streaming; }
    void setStreaming(bool value);
    bool thinking() const { return m_thinking; }
    void setThinking(bool value);
    bool canvasMode() const { return m_canvasMode; }
    void setCanvasMode(bool value);
    bool insertsToCanvas() const { return m_insertsToCanvas; }
    void setInsertsToCanvas(bool value);

    QString convertedText() const { return m_convertedText; }
    const QList<rendering::CitationRecord> &citations() const { return m_citations; }
    const QList<models::EnrichedSource> &sources() const { return m_sources; }
    bool showsContent() const;
    bool showsActions() const { return m_assistant && !m_streaming && !m_thinking; }
    bool showsTyping() const { return m_assistant && m_thinking; }
    bool showsInsert() const { return showsActions() && m_insertsToCanvas; }
    QString typingLabel() const;
    int sourceCount() const { return int(m_sources.size()); }
    QStringList sourceIcons() const;
    QVariantList sourcesAsMaps() const;

    bool hovering() const { return m_hovered.has_value(); }
    CitationPreview preview() const { return m_preview; }
    QString selectedNumber() const { return m_selectedNumber; }

    // The pointer entered a badge (its number, document and title as the
    // link gives them): the preview of its source shows, and what it needs
    // is fetched.
    Q_INVOKABLE void hoverCitation(const QString &number, const QString &docId, const QString &title);
    Q_INVOKABLE void leaveCitation();
    // A badge was clicked: it stays selected while the sources it cites
    // are open (sourcesRequested).
    Q_INVOKABLE void activateCitation(const QString &number, const QString &docId, const QString &title);
    Q_INVOKABLE void sourcesClosed();
    // The sources button: every source, none marked.
    Q_INVOKABLE void openSources();

    // What copy puts on the clipboard as plain text, and what goes into a
    // canvas: the answer as markdown, canvases left out, citations as "[N]".
    Q_INVOKABLE QString copyText() const;
    // The plain text and, when the host inserts into a canvas, its HTML form
    // (left out when there is none).
    Q_INVOKABLE void copy();
    // Hands the answer to the host's canvas (insertRequested, then inserted);
    // does nothing when the host takes no answers.
    Q_INVOKABLE bool insertToCanvas();
    // Opens an http, https or mailto address; anything else is refused.
    Q_INVOKABLE bool openLink(const QString &address);

    // Opens links through the platform (tests replace it).
    std::function<bool(const QUrl &)> linkOpener;

Q_SIGNALS:
    void textChanged();
    void dataDocsChanged();
    void sourceAddressesChanged();
    void flagsChanged();
    void hoverChanged();
    void selectionChanged();
    // The source list to open: the sources, the document to mark (else
    // empty) and the 1-based number to mark (else 0).
    void sourcesRequested(const QVariantList &sources, const QString &highlightDocId, int highlightNumber);
    void copied();
    // The text to insert into the host's canvas.
    void insertRequested(const QString &text);
    void inserted();

private:
    core::Container *container() const;
    CitationPreviewCache *cache() const;
    void watchCache();
    void refreshPreview();

    struct Hovered {
        models::EnrichedSource source;
        QString title;
    };

    core::Container *m_container = nullptr;
    QString m_text;
    QVariantMap m_dataDocs;
    bool m_assistant = false;
    bool m_streaming = false;
    bool m_thinking = false;
    bool m_canvasMode = false;
    bool m_insertsToCanvas = false;
    QString m_convertedText;
    QList<rendering::CitationRecord> m_citations;
    QStringList m_sourceAddresses;
    QList<models::EnrichedSource> m_sources;
    std::optional<Hovered> m_hovered;
    CitationPreview m_preview;
    QString m_selectedNumber;
    QMetaObject::Connection m_cacheWatch;
};

} // namespace kestrum

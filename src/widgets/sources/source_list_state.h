#pragma once

// The state of one open source list (the handheld sheet or the desktop
// drawer): the answer's sources completed with their documents in one
// request, the marked source, document previews and "Add to Chat". Made by
// the list's view for as long as it is open; a closed list drops every
// answer that arrives later, and so does a workspace switch or sign-out.

#include "core/notifier.h"
#include "models/remote/enriched_source.h"
#include "widgets/sources/source_cards_model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum::api {
class DocumentApi;
}

namespace kestrum::sources {

struct SourceListUIModel {
    Q_GADGET
    QML_VALUE_TYPE(sourceListUIModel)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(bool isPreviewLoading MEMBER isPreviewLoading)
    Q_PROPERTY(int highlightIndex MEMBER highlightIndex)
public:
    bool isLoading = false; // the documents are being fetched
    // The documents could not be fetched: the given sources are shown with
    // this notice above them.
    QString errorMessage;
    bool isPreviewLoading = false; // a preview is being prepared
    int highlightIndex = -1; // the marked source, -1 for none

    static SourceListUIModel getDefault() { return {}; }
    bool operator==(const SourceListUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class SourceListState : public kestrum::core::NotifierBase {
#else
class SourceListState : public core::Notifier<SourceListUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::sources::SourceListUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(kestrum::sources::SourceCardsModel *cards READ cards CONSTANT)
    // The desktop drawer shows fixed English texts; the handheld sheet the
    // catalogue's.
    Q_PROPERTY(bool englishTexts READ englishTexts WRITE setEnglishTexts NOTIFY stateChanged)
    // Whoever opened the list can take a source into the chat.
    Q_PROPERTY(bool addsToChat READ addsToChat WRITE setAddsToChat NOTIFY stateChanged)
    // The list shows a document file in a preview of its own
    // (filePreviewRequested) rather than through the knowledge screens.
    Q_PROPERTY(bool ownPreview READ ownPreview WRITE setOwnPreview NOTIFY stateChanged)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY stateChanged)
    // The handheld sheet opens big: the marked source is not among the first three.
    Q_PROPERTY(bool autoExpand READ autoExpand NOTIFY stateChanged)

public:
    explicit SourceListState(QObject *parent = nullptr);
    SourceListState(core::Container &container, QObject *parent = nullptr);
    ~SourceListState() override;

    SourceCardsModel *cards() { return &m_cards; }
    bool englishTexts() const { return m_englishTexts; }
    void setEnglishTexts(bool english);
    bool addsToChat() const { return m_addsToChat; }
    void setAddsToChat(bool adds);
    bool ownPreview() const { return m_ownPreview; }
    void setOwnPreview(bool own);
    int sourceCount() const { return int(m_shown.size()); }
    bool autoExpand() const;

    // Shows `sources` (maps with the source record's keys) marking the one
    // of `highlightDocId`, else the one numbered `highlightNumber`, and
    // starts completing them with their documents.
    Q_INVOKABLE void open(const QVariantList &sources, const QString &highlightDocId = QString(),
                          const QString &highlightNumber = QString());
    void open(QList<models::EnrichedSource> sources, const QString &highlightDocId = QString(),
              const QString &highlightNumber = QString());

    // The list closed: whatever is still on its way is dropped.
    Q_INVOKABLE void close();

    // The card at `row` was clicked: a document the user may reach opens
    // in its preview (or a canvas in its place); one they may not tells
    // them so; a source without a document does nothing.
    Q_INVOKABLE void previewDocument(int row);
    // The card's "Add to Chat": the list closes and the source is handed
    // on, or the user is told the file is not accessible.
    Q_INVOKABLE void addToChat(int row);
    // "Add to Chat" inside a preview of `docId`: the list closes and hands
    // on that document's source; a document that is not in the list adds
    // nothing.
    Q_INVOKABLE void addPreviewedToChat(const QString &docId);

    // The handheld sheet's small height for this list.
    Q_INVOKABLE qreal smallHeight(qreal screenHeight) const;

    // The sources as shown: completed, or the given ones until then.
    const QList<models::EnrichedSource> &shownSources() const { return m_shown; }

Q_SIGNALS:
    void closeRequested();
    void addToChatRequested(const QVariantMap &source);
    // The list has its final content: bring the marked source into view.
    void scrollToHighlightRequested(int index);
    // A document file to preview in the list's own preview: its name and
    // document (for addPreviewedToChat).
    void filePreviewRequested(const QString &title, const QString &docId);

protected:
    void started() override;
    void onReset() override;

private:
    QCoro::Task<void> enrich();
    QCoro::Task<void> preview(int row);
    void showSources(QList<models::EnrichedSource> sources);
    void showNotAccessible();
    api::DocumentApi &api();

    QList<models::EnrichedSource> m_given;
    QList<models::EnrichedSource> m_shown;
    QString m_highlightDocId;
    QString m_highlightNumber;
    bool m_englishTexts = false;
    bool m_addsToChat = false;
    bool m_ownPreview = false;
    bool m_opened = false;
    bool m_enrichStarted = false;
    SourceCardsModel m_cards;
    core::Lane m_enrichLane;
    core::Lane m_previewLane;
    std::unique_ptr<api::DocumentApi> m_api;
};

} // namespace kestrum::sources

#pragma once

// The desktop's face of the file preview: the dialog's viewers for the
// cached copy (a cell grid, positioned slides, a slide pager, an outline,
// text and code, markdown, pictures, players, a document page) and its
// texts, over the preview both layouts share (FilePreviewState); and
// "Download" of a file it does not show.

#include "pages/file_preview/file_preview_state.h"
#include "platforms/desktop/widgets/preview/sheet_grid.h"
#include "platforms/desktop/widgets/preview/slide_views.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <qqmlintegration.h>

namespace kestrum::preview {

// What the dialog's own text viewers show.
struct FilePreviewDialogView {
    Q_GADGET
    QML_VALUE_TYPE(filePreviewDialogView)
    Q_PROPERTY(QString textContent MEMBER textContent)
    Q_PROPERTY(QString codeLanguage MEMBER codeLanguage)
    Q_PROPERTY(QString lineNumbers MEMBER lineNumbers)
    Q_PROPERTY(QString markdownContent MEMBER markdownContent)
    Q_PROPERTY(QString markdownHtml MEMBER markdownHtml)
    Q_PROPERTY(QString pageHtml MEMBER pageHtml)
public:
    QString textContent;
    QString codeLanguage; // the highlighter's; empty: plain text
    QString lineNumbers; // code only
    QString markdownContent;
    QString markdownHtml; // the markdown as the viewer's rich text
    QString pageHtml; // the word-processing document as a page

    bool operator==(const FilePreviewDialogView &) const = default;
};

// A markdown file as the markdown viewer's rich text.
QString markdownViewerHtml(const QString &markdown);

// Made by the dialog. A request adds to the chat only when it says so; the
// ready slide images of an exported presentation show in the pager; a file
// given by its address is cached by it; a page loses its cover after 6 s.
class FilePreviewDialogState : public kestrum::preview::FilePreviewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::preview::FilePreviewDialogView view READ view NOTIFY stateChanged)
    Q_PROPERTY(kestrum::preview::SheetWorkbookModel *workbook READ workbook CONSTANT)
    Q_PROPERTY(kestrum::preview::PptxDeckModel *deck READ deck CONSTANT)
    Q_PROPERTY(kestrum::preview::SlideOutlineModel *outline READ outline CONSTANT)
    Q_PROPERTY(kestrum::preview::SlidePagerModel *pager READ pager CONSTANT)
    // The loading placeholder's shape: "pdf", "image", "sheet" or "page".
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY stateChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY stateChanged)
    // The unsupported view's texts: a kind of file no viewer shows, or a
    // file too large to preview (offered for download instead).
    Q_PROPERTY(QString unsupportedTitle READ unsupportedTitle NOTIFY stateChanged)
    Q_PROPERTY(QString unsupportedMessage READ unsupportedMessage NOTIFY stateChanged)
    Q_PROPERTY(QString unsupportedFileText READ unsupportedFileText NOTIFY stateChanged)

public:
    static constexpr int kPageCoverMs = 6000;

    explicit FilePreviewDialogState(QObject *parent = nullptr);
    FilePreviewDialogState(core::Container &container, QObject *parent = nullptr);
    ~FilePreviewDialogState() override;

    const FilePreviewDialogView &view() const { return m_view; }
    SheetWorkbookModel *workbook() { return &m_workbook; }
    PptxDeckModel *deck() { return &m_deck; }
    SlideOutlineModel *outline() { return &m_outline; }
    SlidePagerModel *pager() { return &m_pager; }
    QString placeholder() const;
    QString progressText() const;
    QString unsupportedTitle() const;
    QString unsupportedMessage() const;
    QString unsupportedFileText() const { return QStringLiteral("File: ") + state().fileName; }

    // Copies the file into the Downloads folder under a name no file there
    // has; fetches it first when there is no copy yet.
    Q_INVOKABLE void saveToDownloads();

protected:
    void setUp(const QString &path, PreviewViewer viewer) override;
    void clearViewers() override;

private:
    QCoro::Task<void> save();
    // Downloads `address` into `target` as it arrives (no preview, no cap).
    // How a download into the Downloads folder ended.
    enum class Fetched { Saved, TooLarge, Failed };
    // Writes the file at `address` into `target` as it arrives, no more
    // than `maxBytes` of it: past that it stops and keeps nothing.
    QCoro::Task<Fetched> downloadTo(QUrl address, QString target, qint64 maxBytes);
    void showDocumentPage(const QString &html);

    FilePreviewDialogView m_view;
    core::Lane m_saveLane;
    SheetWorkbookModel m_workbook;
    PptxDeckModel m_deck;
    SlideOutlineModel m_outline;
    SlidePagerModel m_pager;
};

} // namespace kestrum::preview

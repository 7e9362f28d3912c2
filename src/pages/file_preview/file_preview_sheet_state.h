#pragma once

// The phone's face of the file preview: the sheet's viewers for the cached
// copy (an image, a clip or a recording, a code file, a PDF, a page built
// from the file in the locked web view, or the unsupported view) over the
// preview both layouts share (FilePreviewState).

#include "pages/file_preview/file_preview_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <qqmlintegration.h>

namespace kestrum::preview {

// What the sheet's own viewers show.
struct FilePreviewSheetView {
    Q_GADGET
    QML_VALUE_TYPE(filePreviewSheetView)
    Q_PROPERTY(bool zoomable MEMBER zoomable)
    Q_PROPERTY(QStringList codeLines MEMBER codeLines)
    Q_PROPERTY(bool codeIsBlank MEMBER codeIsBlank)
    Q_PROPERTY(QString codeLanguage MEMBER codeLanguage)
    Q_PROPERTY(int codeLongestLine MEMBER codeLongestLine)
    Q_PROPERTY(int pageWidth MEMBER pageWidth)
    Q_PROPERTY(QStringList sheetNames MEMBER sheetNames)
    Q_PROPERTY(int currentSheet MEMBER currentSheet)
public:
    bool zoomable = false; // an image with the zoom buttons
    QStringList codeLines;
    bool codeIsBlank = false;
    QString codeLanguage; // the label over the code
    int codeLongestLine = 0; // index of the longest line, for the width
    // The CSS width a page is laid out at (the positioned slides), for the
    // view to zoom it to its own width; 0: the page follows the view.
    int pageWidth = 0;
    // A workbook's visible sheets, a tab each over the page of the current one.
    QStringList sheetNames;
    int currentSheet = 0;

    bool operator==(const FilePreviewSheetView &) const = default;
};

// Made by the sheet. A request adds to the chat unless it says otherwise; an
// exported presentation is read itself (not its slide images); a page keeps
// its cover until it has loaded.
class FilePreviewSheetState : public kestrum::preview::FilePreviewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::preview::FilePreviewSheetView view READ view NOTIFY stateChanged)
    // The unsupported view's picture: the file's category.
    Q_PROPERTY(QString unsupportedIcon READ unsupportedIcon NOTIFY stateChanged)
    // The unsupported view's notice: a file too large to preview says so,
    // any other that no viewer shows is of a type without preview.
    Q_PROPERTY(QString unsupportedMessage READ unsupportedMessage NOTIFY stateChanged)

public:
    static constexpr qint64 kMaxCodeBytes = 1048576;

    explicit FilePreviewSheetState(QObject *parent = nullptr);
    FilePreviewSheetState(core::Container &container, QObject *parent = nullptr);

    const FilePreviewSheetView &view() const { return m_view; }
    QString unsupportedIcon() const;
    QString unsupportedMessage() const;

    // A tap on a workbook's sheet tab: that sheet's page shows.
    Q_INVOKABLE void showSheet(int index);
    // The next zoom of an image: one step of 0.5 from `scale`, within 0.5 to 5.
    Q_INVOKABLE static double zoomed(double scale, int steps);

protected:
    void setUp(const QString &path, PreviewViewer viewer) override;
    void clearViewers() override;

private:
    void showCode(const QString &path);
    void showSheets(const QStringList &names, const QStringList &pages);
    void showPageAt(const QString &html, int width);

    FilePreviewSheetView m_view;
    QList<QUrl> m_sheetPages;
};

} // namespace kestrum::preview

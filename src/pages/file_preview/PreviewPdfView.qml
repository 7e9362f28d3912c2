import QtQuick
import QtQuick.Pdf
import Kestrum

// The pages of a PDF file, scrolling, on both layouts. The phone's sheet
// makes it by its address when it shows a PDF, so the PDF module loads with
// the first one.
Rectangle {
    id: root
    objectName: "filePreviewPdf"

    required property url source
    // The file's name: what a screen reader calls the document.
    property string fileName
    readonly property int pageCount: document.pageCount

    color: Theme.colors.white

    PdfDocument {
        id: document
        source: root.source
    }
    PdfMultiPageView {
        objectName: "filePreviewPdfView"
        anchors.fill: parent
        document: document
        // One stop for Tab: the document, named by its file, its pages told.
        activeFocusOnTab: true
        Accessible.role: Accessible.Document
        Accessible.name: document.title !== "" ? document.title : root.fileName
        Accessible.description: Tr.format(qsTrId("a11y_page_count"), [document.pageCount])
    }
}

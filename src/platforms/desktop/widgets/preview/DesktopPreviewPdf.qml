import QtQuick
import QtQuick.Pdf
import Kestrum

// The pages of a PDF file on white, scrolling.
Rectangle {
    id: root
    objectName: "filePreviewPdf"

    required property url source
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
    }
}

#pragma once

#include <QString>

namespace kestrum::office {
class OfficeArchive;
}

namespace kestrum::docx {

// Embedded pictures of one page stay within this many bytes together.
inline constexpr qint64 kDocxImageBudget = 3 * 1024 * 1024;

// A word-processing document (its opened package) as one self-contained HTML
// page: paragraphs, headings by style name, flat lists, code blocks, simple
// tables, run emphasis, web and mail links, and pictures as data addresses.
// Throws office::OfficeError: Format when the document part or its body is
// missing; Encoding, Xml or Limit from reading the document part.
QString convertDocxToHtml(office::OfficeArchive &archive);

// The page around a converted body.
QString wrapInDocxDocumentShell(const QString &bodyHtml);

} // namespace kestrum::docx

#pragma once

// The fuzz targets: each runs one parser of outside input on any bytes and
// checks what must hold whatever they are (nothing crashes, plus the rule of
// the target). A broken rule throws CheckFailed.
//
// libFuzzer drives each target in the fuzz build (KESTRUM_FUZZ, see
// fuzz/CMakeLists.txt); in the ordinary build test_fuzz replays every file
// of fuzz/corpus/<name>/ through the same functions.

#include <QByteArrayView>

#include <stdexcept>
#include <string>

namespace kestrum::fuzz {

class CheckFailed : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void check(bool holds, const std::string &rule)
{
    if (!holds)
        throw CheckFailed(rule);
}

// The streamed-answer parser: the same bytes cut anywhere give the same
// events, the same end and the same failure.
void streamParser(QByteArrayView input);
// The agent answer reader and event handler: each line gives the event its
// parsed payload gives, the same bytes cut anywhere leave the same message,
// the same hooks and the same end, and the first error event shows its
// message whatever came before.
void agentStream(QByteArrayView input);
// Service records (the first byte picks one): both JSON readers accept the
// same texts and find the same values; what decodes is written, decoded
// again and gives the same record and the same text.
void records(QByteArrayView input);
// ISO 8601 date-times: every date read is written and read back the same.
void dates(QByteArrayView input);
// Tolerant numbers: a number read is finite and its decimal text reads back
// the same.
void numbers(QByteArrayView input);
// Deliveries of the shared-content intake: what decodes encodes and decodes
// the same.
void intake(QByteArrayView input);
// Query parameters of a GET request: well formed, one item per parameter.
void query(QByteArrayView input);
// BlurHash texts: a hash draws only when its length fits its grid, at the
// size asked, the same every time.
void blurHash(QByteArrayView input);

// The answer mark-up conversion (both variants) and the readers of an
// answer's own sources: any text converts, trimmed, without runs of blank
// lines and with every citation link of the engine's result tokenized; the
// renderer's keeps the backslashes of a text without tags.
void markup(QByteArrayView input);
// The answer renderer: links and pictures keep to http, https and mailto,
// rendering repeats, and the rows of a streamed answer end as the finished
// answer's; its clipboard HTML keeps to the same schemes and md4c's tags.
void answerBlocks(QByteArrayView input);

// The citation links of a message and the addresses of hover previews:
// records stand in the text, only web addresses with a host are asked for.
void citations(QByteArrayView input);

// The sign-in readers (the first byte picks one): a code found in a copied
// text is 4, 6 or 8 ASCII digits of that text, whatever kind its spaces are;
// a redirect request is read only from a GET line whose escapes are well
// formed, keeping every character; an ID token is never empty; a redirect
// back by the application's URL scheme is read only from that scheme, the
// same every time, its state matching only the one expected.
void signIn(QByteArrayView input);

// The disk cache of network images: a program of writes, reads, removals,
// reopenings and damage to its files and index keeps to an LRU cache with a
// cap, and the folder holds no file the index does not know.
void imageCache(QByteArrayView input);

// The drive screen's own answers (the first byte picks one: a folder
// breadcrumb, the AI-processing progress): read in place and from a parsed
// copy they fail alike or give the same record.
void driveAnswers(QByteArrayView input);

// Office packages through the archive and XML layers under small caps:
// entries read whole, bounded or fail with an office error, never past a cap;
// a part is read or refused as QXmlStreamReader does it given whole,
// wherever its pieces end.
void officeArchive(QByteArrayView input);
// Word documents to HTML: only the converter's own tags, links only to web
// and mail addresses, the same page every time.
void docx(QByteArrayView input);

// CSV files: one sheet of the non-empty fields, shown as written, inside
// its extent, the first row bold.
void csv(QByteArrayView input);

// Workbooks to HTML by the lenient reader: only the converter's own tags,
// the same page every time, and merged cells as walking every range draws
// them.
void xlsxHtml(QByteArrayView input);

// A stored agent in the edit form: opened, it holds no change, and what
// saving it sends, stored and opened again, sends the same.
void agentForm(QByteArrayView input);
// Canvas texts: read, written and read again, the document stays as it is
// from then on; a document typed in the editor (the bytes choose it) loses
// nothing a person sees at its first save but the classes left.
void canvasMarkup(QByteArrayView input);
// The canvas clean-up passes: applied to their own result they change
// nothing.
void canvasPasses(QByteArrayView input);
// Code in canvas code blocks: the tokens cover the code end to end, none
// empty; preparing prepared code changes nothing.
void codeTokens(QByteArrayView input);
// AI answers cut into prose and code: every non-blank line of the answer
// lands in a part, in order; no part begins or ends blank.
void answerCode(QByteArrayView input);
// Workbooks as snapshots and through the typed reader: cells and merges
// inside their sheets, within the cell cap, the same result every time; a
// formula filled down shows in each cell it reaches as it reads moved there.
void xlsxSheet(QByteArrayView input);
// Presentations: slides, six-digit colours, ordered gradients, pictures
// within the budget.
void pptx(QByteArrayView input);
// The text outline of a presentation without places: slide parts numbered
// in order, no blank or broken text pieces, the same every time.
void pptxOutline(QByteArrayView input);
// Number format codes: only date codes fail, and only out of the date range;
// the code read again by the grammar is a date alike, a date shows the code's
// text as written between its fields, a number as that reading says.
void numberFormats(QByteArrayView input);
// Worksheet and shared-string parts through our tokenizer and through
// QXmlStreamReader: the same events, the same strings, the same refusals.
void worksheetXml(QByteArrayView input);
// Error answers of the analysis service: a message is never empty, and one
// taken from a body that is not a JSON object is the trimmed body, cut to
// 300 characters and "…".
void analyzeErrorBody(QByteArrayView input);
// Credit figures sent as text: finite, the same without thousands
// separators, and never written short in a unit they have outgrown.
void usageNumbers(QByteArrayView input);
// Answers of the object storage to an upload: the same bytes cut anywhere
// give the same head, body and end; a body with a declared length that
// ended has that length, unless it came in chunks, which frame it instead.
void storageAnswer(QByteArrayView input);

// A packaged clip's frames: a file is read within its bounds or refused with
// a reason; a frame that does not unpack leaves the picture as it was; what
// unpacks packs again.
void clipFrames(QByteArrayView input);
// The Wayland compositor's registry reply: read whole, in two pieces or a
// byte at a time, it gives the same globals and the same end.
void waylandRegistry(QByteArrayView input);

struct Target {
    const char *name;
    void (*run)(QByteArrayView input);
};

inline constexpr Target kTargets[] = {
    {"stream_parser", &streamParser},
    {"agent_stream", &agentStream},
    {"records", &records},
    {"dates", &dates},
    {"numbers", &numbers},
    {"intake", &intake},
    {"query", &query},
    {"blur_hash", &blurHash},
    {"markup", &markup},
    {"answer_blocks", &answerBlocks},
    {"sign_in", &signIn},
    {"citations", &citations},
    {"image_cache", &imageCache},
    {"drive_answers", &driveAnswers},
    {"office_archive", &officeArchive},
    {"docx", &docx},
    {"csv", &csv},
    {"xlsx_html", &xlsxHtml},
    {"agent_form", &agentForm},
    {"canvas_markup", &canvasMarkup},
    {"canvas_passes", &canvasPasses},
    {"code_tokens", &codeTokens},
    {"answer_code", &answerCode},
    {"xlsx_sheet", &xlsxSheet},
    {"pptx", &pptx},
    {"pptx_outline", &pptxOutline},
    {"number_formats", &numberFormats},
    {"worksheet_xml", &worksheetXml},
    {"analyze_error_body", &analyzeErrorBody},
    {"usage_numbers", &usageNumbers},
    {"storage_answer", &storageAnswer},
    {"clip_frames", &clipFrames},
    {"wayland_registry", &waylandRegistry},
};

} // namespace kestrum::fuzz

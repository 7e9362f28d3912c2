/*
 * Feeds one HTTP answer to StorageAnswerReader whole and again in pieces of 1, 2, 7 and 64 bytes,
 * and checks that the reader reports the same each time. Each run uses a new reader and gathers
 * what it says into a StorageReading, by which the runs are compared. The whole reading then
 * serves a last check of the body's size against a declared length.
 */
#include "fuzz_targets.h"

#include "upload/storage_answer_reader.h"

#include <algorithm>

namespace kestrum::fuzz {

namespace {
struct StorageReading {
    bool refused = false;
    bool head = false;
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool done = false;
    bool closeEnds = false;

    // Comparing every field makes a difference in refusal, headers or end count as much as one in
    // the body.
    bool operator==(const StorageReading &) const = default;
};

// The input in pieces of `piece` bytes (0: whole), then the connection
// closed.
StorageReading readStorageAnswerInPieces(QByteArrayView input, qsizetype piece)
{
    upload::StorageAnswerReader reader;
    StorageReading reading;
    const qsizetype step = piece == 0 ? std::max<qsizetype>(input.size(), 1) : piece;
    for (qsizetype at = 0; at < input.size() && !reading.refused; at += step) {
        reading.refused = !reader.feed(input.sliced(at, std::min(step, input.size() - at)));
        // The body is taken after each feed, also after a refused one, so bytes handed out before
        // a refusal are compared too.
        reading.body += reader.takeBody();
        check(!reader.done() || reader.hasHead(), "an answer ended without its head");
    }
    reading.head = reader.hasHead();
    if (reading.head) {
        reading.status = reader.status();
        reading.headers = reader.headers();
        check(reading.status >= 200 && reading.status <= 999, "an answer's head with an informational status");
    }
    reading.done = reader.done();
    reading.closeEnds = reader.closeEnds();
    check(!reading.closeEnds || reader.done(), "a close that ends the answer left it open");
    // Fed last, once the reading is recorded, so these extra bytes cannot change what is compared.
    check(!reader.feed("HTTP/1.1 200 OK\r\n\r\n") || reading.done || !reading.refused,
          "a refused answer takes more bytes");
    return reading;
}
} // namespace

void storageAnswer(QByteArrayView input)
{
    const StorageReading whole = readStorageAnswerInPieces(input, 0);
    for (const qsizetype piece : {1, 2, 7, 64})
        check(readStorageAnswerInPieces(input, piece) == whole, "the same answer cut otherwise reads otherwise");
    // A body in chunks is framed by them, whatever length the head declares
    // besides (HTTP/1.1: the transfer coding overrides the length).
    const bool chunked = std::any_of(whole.headers.cbegin(), whole.headers.cend(), [](const auto &header) {
        return header.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0
            && header.second.toLower().contains("chunked");
    });
    if (whole.done && !whole.refused && !chunked) {
        bool declared = false;
        for (const auto &[name, value] : whole.headers) {
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
                && whole.status != 204 && whole.status != 304) {
                // A value that is no number clears declared and is passed over; "5" asks for a
                // body of exactly five bytes.
                const qint64 length = value.toLongLong(&declared);
                if (declared && length >= 0)
                    check(whole.body.size() == length, "a body of another length than declared");
            }
        }
    }
}

} // namespace kestrum::fuzz

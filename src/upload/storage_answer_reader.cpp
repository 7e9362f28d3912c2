#include "upload/storage_answer_reader.h"

#include <algorithm>
#include <cctype>

namespace kestrum::upload {

namespace {
// A line of the head (or a chunk's size line) may not grow past this.
constexpr qsizetype kLongestLine = 64 * 1024;
// The heads of one answer together (its informational answers, headers and
// trailers included) may not grow past this.
constexpr qsizetype kLongestHead = 256 * 1024;
} // namespace

bool StorageAnswerReader::feed(QByteArrayView bytes)
{
    if (m_reading == Reading::Malformed)
        return false;
    if (m_reading == Reading::Done || bytes.isEmpty())
        return true;
    m_started = true;
    m_in.append(bytes);
    while (step()) {
    }
    return m_reading != Reading::Malformed;
}

bool StorageAnswerReader::closeEnds()
{
    if (m_reading == Reading::Body && m_bodyLeft < 0) {
        m_reading = Reading::Done;
        return true;
    }
    return m_reading == Reading::Done;
}

bool StorageAnswerReader::takeLine(QByteArray &line)
{
    const qsizetype end = m_in.indexOf('\n');
    if (end < 0) {
        if (m_in.size() > kLongestLine)
            m_reading = Reading::Malformed;
        return false;
    }
    if (end > kLongestLine) {
        m_reading = Reading::Malformed;
        return false;
    }
    if (m_reading == Reading::Status || m_reading == Reading::Headers || m_reading == Reading::Trailers) {
        m_headBytes += end + 1;
        if (m_headBytes > kLongestHead) {
            m_reading = Reading::Malformed;
            return false;
        }
    }
    line = m_in.left(end);
    m_in.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

// One step of reading; false when it needs more bytes or the answer ended.
bool StorageAnswerReader::step()
{
    QByteArray line;
    switch (m_reading) {
    case Reading::Status: {
        if (!takeLine(line))
            return false;
        if (line.isEmpty())
            return true;
        // "HTTP/1.1 200 OK"
        const qsizetype space = line.indexOf(' ');
        bool ok = false;
        const int status = space < 0 ? 0 : line.mid(space + 1, 3).toInt(&ok);
        const bool separated = line.size() <= space + 4 || line.at(space + 4) == ' ';
        if (!line.startsWith("HTTP/") || !ok || status < 100 || status > 999 || !separated) {
            m_reading = Reading::Malformed;
            return false;
        }
        m_status = status;
        m_reason = line.mid(space + 5).trimmed();
        m_headers.clear();
        m_reading = Reading::Headers;
        return true;
    }
    case Reading::Headers: {
        if (!takeLine(line))
            return false;
        if (line.isEmpty()) {
            headDone();
            return m_reading != Reading::Done;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            m_reading = Reading::Malformed;
            return false;
        }
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        for (auto &[known, values] : m_headers) {
            if (known.compare(name, Qt::CaseInsensitive) == 0) {
                values += ", " + value;
                return true;
            }
        }
        m_headers.append({name, value});
        return true;
    }
    case Reading::Body:
        if (m_in.isEmpty())
            return false;
        takeBody(m_bodyLeft < 0 ? m_in.size() : std::min<qint64>(m_in.size(), m_bodyLeft));
        if (m_bodyLeft == 0)
            m_reading = Reading::Done;
        return m_reading != Reading::Done;
    case Reading::ChunkSize: {
        if (!takeLine(line))
            return false;
        const qsizetype extension = line.indexOf(';');
        const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
        bool ok = !digits.isEmpty() && digits.size() <= 15;
        for (const char c : digits)
            ok = ok && std::isxdigit(static_cast<unsigned char>(c));
        m_chunkLeft = ok ? digits.toLongLong(&ok, 16) : 0;
        if (!ok) {
            m_reading = Reading::Malformed;
            return false;
        }
        m_reading = m_chunkLeft == 0 ? Reading::Trailers : Reading::ChunkData;
        return true;
    }
    case Reading::ChunkData: {
        if (m_in.isEmpty())
            return false;
        const qint64 count = std::min<qint64>(m_in.size(), m_chunkLeft);
        m_chunkLeft -= count;
        takeBody(count);
        if (m_chunkLeft == 0)
            m_reading = Reading::ChunkEnd;
        return true;
    }
    case Reading::ChunkEnd:
        if (!takeLine(line))
            return false;
        if (!line.isEmpty()) {
            m_reading = Reading::Malformed;
            return false;
        }
        m_reading = Reading::ChunkSize;
        return true;
    case Reading::Trailers:
        if (!takeLine(line))
            return false;
        if (line.isEmpty()) {
            m_reading = Reading::Done;
            return false;
        }
        return true;
    case Reading::Done:
    case Reading::Malformed:
        return false;
    }
    return false;
}

void StorageAnswerReader::headDone()
{
    if (m_status < 200) {
        // "100 Continue" and the like come before the answer itself.
        m_reading = Reading::Status;
        return;
    }
    m_headIn = true;
    bool chunked = false;
    m_declared = -1;
    for (const auto &[name, value] : std::as_const(m_headers)) {
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            chunked = value.toLower().contains("chunked");
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            m_declared = ok && length >= 0 ? length : -1;
        }
    }
    if (chunked) {
        m_declared = -1;
        m_reading = Reading::ChunkSize;
        return;
    }
    m_bodyLeft = (m_status == 204 || m_status == 304) ? 0 : m_declared;
    m_reading = m_bodyLeft == 0 ? Reading::Done : Reading::Body;
}

void StorageAnswerReader::takeBody(qint64 count)
{
    if (count <= 0)
        return;
    m_body.append(m_in.constData(), count);
    m_in.remove(0, count);
    if (m_bodyLeft > 0)
        m_bodyLeft -= count;
}

} // namespace kestrum::upload

#include "upload/file_range_device.h"

#include <QFileInfo>

namespace kestrum::upload {

FileRangeDevice::FileRangeDevice(QString path, qint64 offset, qint64 length)
    : m_file(std::move(path))
    , m_offset(offset)
    , m_length(length)
{
}

FileRangeDevice::~FileRangeDevice() = default;

bool FileRangeDevice::open(OpenMode mode)
{
    if ((mode & WriteOnly) || m_offset < 0 || m_length < 0) {
        setErrorString(QStringLiteral("A file range opens for reading only."));
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        setErrorString(QStringLiteral("Cannot read %1: %2")
                           .arg(QFileInfo(m_file.fileName()).fileName(), m_file.errorString()));
        return false;
    }
    if (m_file.size() < m_offset + m_length) {
        setErrorString(QStringLiteral("%1 is shorter than announced.").arg(QFileInfo(m_file.fileName()).fileName()));
        m_file.close();
        return false;
    }
    if (!m_file.seek(m_offset)) {
        setErrorString(m_file.errorString());
        m_file.close();
        return false;
    }
    // Unbuffered: the position of this device is the position in the window.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void FileRangeDevice::close()
{
    QIODevice::close();
    m_file.close();
}

bool FileRangeDevice::seek(qint64 position)
{
    if (position < 0 || position > m_length || !m_file.seek(m_offset + position))
        return false;
    return QIODevice::seek(position);
}

bool FileRangeDevice::atEnd() const
{
    return pos() >= m_length;
}

qint64 FileRangeDevice::readData(char *data, qint64 maxSize)
{
    const qint64 left = m_length - (m_file.pos() - m_offset);
    if (left <= 0)
        return -1;
    const qint64 wanted = std::min(maxSize, left);
    const qint64 read = m_file.read(data, wanted);
    if (read <= 0) {
        // The file got shorter while it was being sent.
        setErrorString(m_file.errorString());
        return -1;
    }
    return read;
}

} // namespace kestrum::upload

#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

namespace kestrum::upload {

// A read-only window onto part of a file: the bytes from `offset`, `length`
// of them. A storage request reads its body from one of these piece by
// piece, so no file (and no part) is ever held in memory whole. The device
// can be rewound, so a request that must be sent again can read it anew.
class FileRangeDevice final : public QIODevice {
public:
    FileRangeDevice(QString path, qint64 offset, qint64 length);
    ~FileRangeDevice() override;

    // Opens the file for reading; fails (with errorString()) when it cannot
    // be opened or is shorter than the window.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_length; }
    bool seek(qint64 position) override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    const qint64 m_offset;
    const qint64 m_length;
};

} // namespace kestrum::upload

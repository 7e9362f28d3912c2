// Packages a short clip's frames for the app to play without a decoder
// (os/clip_frames_file.h): the clip is played once through Qt Multimedia,
// each frame converted as the app's media module converts it, and the
// frames written at the clip's size and rate.
//   kestrum-clip-frames <clip.mp4> <out.frames>
// The sign-in clip's frames: assets/own/video/sign_in_loop.mp4 ->
// assets/own/video/sign_in_loop.frames.

#include "media/frame_picture.h"
#include "os/clip_frames_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The backend the app played the clip with.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: kestrum-clip-frames <clip> <out.frames>\n");
        return 2;
    }

    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    // Frames by their start in the clip: a frame handed over twice counts
    // once.
    std::map<qint64, QImage> frames;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &app, [&](const QVideoFrame &frame) {
        const QImage picture = kestrum::media::framePicture(frame);
        if (!picture.isNull() && frame.startTime() >= 0)
            frames.emplace(frame.startTime(), picture);
    }, Qt::QueuedConnection);
    int status = 1;
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &app, [&](QMediaPlayer::Error, const QString &message) {
        std::fprintf(stderr, "the clip cannot be played: %s\n", qPrintable(message));
        app.exit(1);
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &app, [&](QMediaPlayer::MediaStatus media) {
        if (media == QMediaPlayer::EndOfMedia) {
            // The last frames queued on the way here come first.
            QMetaObject::invokeMethod(&app, [&] { app.exit(0); }, Qt::QueuedConnection);
        }
    });
    player.setSource(QUrl::fromLocalFile(arguments.at(1)));
    player.play();
    status = app.exec();
    if (status != 0)
        return status;
    if (frames.size() < 2) {
        std::fprintf(stderr, "the clip gave %zu frames\n", frames.size());
        return 1;
    }

    // Its rate as it says, or the frames' own spacing.
    const double rate = player.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    QList<qint64> gaps;
    for (auto it = std::next(frames.begin()); it != frames.end(); ++it)
        gaps << it->first - std::prev(it)->first;
    std::sort(gaps.begin(), gaps.end());
    const quint32 microseconds = rate > 0 ? quint32(std::lround(1e6 / rate)) : quint32(gaps.at(gaps.size() / 2));
    const qint64 duration = player.duration() * 1000;
    const qint64 expected = std::llround(double(duration) / microseconds);

    QList<QImage> pictures;
    for (const auto &entry : frames)
        pictures << entry.second;
    const QByteArray packed = kestrum::platform::clip_frames::write(pictures, microseconds);
    if (packed.isEmpty()) {
        std::fprintf(stderr, "the clip's frames are not all of one size\n");
        return 1;
    }
    QFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size()) {
        std::fprintf(stderr, "%s cannot be written: %s\n", qPrintable(arguments.at(2)), qPrintable(out.errorString()));
        return 1;
    }
    std::printf("%zu frames (%lld expected over %lld ms) of %d x %d, %u us each: %lld bytes\n", frames.size(),
                static_cast<long long>(expected), static_cast<long long>(duration / 1000), pictures.first().width(),
                pictures.first().height(), microseconds, static_cast<long long>(packed.size()));
    return 0;
}

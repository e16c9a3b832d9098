// A scenario's recording: the screen each time it changed, with the key just pressed lit, as an animated WebP.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

struct WebPAnimEncoder;

namespace studio {

class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

    // The screen at the virtual time `at` (null: the device is off), just after `key` was pressed
    // (empty: none). A picture the same as the last adds nothing; a later one at the same time takes
    // the last one's place, unless that one shows a press, which is always seen.
    void add(const QImage &screen, const QDateTime &at, const QString &key = QString());
    // Ends the recording at `end` and writes it to `file`; false when it cannot.
    bool write(const QString &file, const QDateTime &end);

private:
    struct Frame {
        QImage screen;
        qint64 at = 0;                       // virtual milliseconds since the epoch
        QString key;
    };
    // Hands the frame to the encoder, shown for what the device's `virtualMs` comes to.
    void encode(const Frame &frame, qint64 virtualMs, bool last);

    struct EncoderDeleter {
        void operator()(WebPAnimEncoder *encoder) const;
    };
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> m_encoder;
    std::optional<Frame> m_pending;          // the last frame, until it is known how long it was shown
    QSize m_screenSize;
    qint64 m_shownMs = 0;                    // the recording's own time: where the next frame starts
    bool m_failed = false;
};

} // namespace studio

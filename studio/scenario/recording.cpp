// The frames as they come, each handed to libwebp's animation encoder once the next one says how long it was shown.
#include "studio/scenario/recording.h"
#include "studio/scenario/recording_frame.h"
#include "studio/scenario/recording_timing.h"

#include <QSaveFile>
#include <webp/encode.h>
#include <webp/mux.h>

namespace studio {

namespace {

// Each frame lossy or lossless, whichever is smaller: a minute of the weather's photographs is 2.2 MB
// lossless and 0.6 MB so, its text still sharp enough to read (README: sizes).
constexpr float Quality = 80;

WebPConfig frameConfig()
{
    WebPConfig config;
    WebPConfigInit(&config);
    config.quality = Quality;
    return config;
}

} // namespace

void Recording::EncoderDeleter::operator()(WebPAnimEncoder *encoder) const { WebPAnimEncoderDelete(encoder); }

Recording::Recording() = default;
Recording::~Recording() = default;

void Recording::add(const QImage &screen, const QDateTime &at, const QString &key)
{
    Frame frame{screen.convertToFormat(QImage::Format_RGB32), at.toMSecsSinceEpoch(), key};
    if (m_screenSize.isEmpty() && !screen.isNull())
        m_screenSize = screen.size();
    if (m_pending && m_pending->screen == frame.screen && m_pending->key == frame.key)
        return;
    if (m_pending && m_pending->at == frame.at && m_pending->key.isEmpty()) {
        m_pending = std::move(frame);
        return;
    }
    if (m_pending)
        encode(*m_pending, frame.at - m_pending->at, false);
    m_pending = std::move(frame);
}

void Recording::encode(const Frame &frame, qint64 virtualMs, bool last)
{
    if (m_failed || m_screenSize.isEmpty())
        return;
    const FrameTime time = frameTime(virtualMs, !frame.key.isEmpty(), last);
    QImage picture = recordingFrame(frame.screen, m_screenSize, frame.key, time.caption);
    if (!m_encoder) {
        WebPAnimEncoderOptions options;
        WebPAnimEncoderOptionsInit(&options);
        options.allow_mixed = 1;
        m_encoder.reset(WebPAnimEncoderNew(picture.width(), picture.height(), &options));
    }
    WebPPicture view;
    WebPPictureInit(&view);
    view.use_argb = 1;
    view.width = picture.width();
    view.height = picture.height();
    // Qt's RGB32 is libwebp's ARGB: one 0xAARRGGBB word a pixel, alpha 0xff.
    view.argb = reinterpret_cast<uint32_t *>(picture.bits());
    view.argb_stride = int(picture.bytesPerLine() / 4);
    const WebPConfig config = frameConfig();
    m_failed = !m_encoder || !WebPAnimEncoderAdd(m_encoder.get(), &view, int(m_shownMs), &config);
    m_shownMs += time.ms;
}

bool Recording::write(const QString &file, const QDateTime &end)
{
    if (m_pending) {
        encode(*m_pending, end.toMSecsSinceEpoch() - m_pending->at, true);
        m_pending.reset();
    }
    if (m_failed || !m_encoder || !WebPAnimEncoderAdd(m_encoder.get(), nullptr, int(m_shownMs), nullptr))
        return false;
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(m_encoder.get(), &data))
        return false;
    QSaveFile out(file);
    const bool written = out.open(QIODevice::WriteOnly) &&
                         out.write(reinterpret_cast<const char *>(data.bytes), qint64(data.size)) == qint64(data.size) &&
                         out.commit();
    WebPDataClear(&data);
    return written;
}

} // namespace studio

#include "platform/media/media_player.h"

#ifdef MIRELO_HAVE_MULTIMEDIA

#include "platform/ui/controls.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <fstream>
#include <optional>
#include <system_error>

namespace mirelo::media {

namespace {

// A local file reads in milliseconds; a backend that takes longer than this
// over one is taken to be unable to read it (GStreamer at times never tells
// of a file it cannot take apart).
constexpr int kOpenWaitMs = 3000;
// How long an opened video may take to show its first frame, by which its
// own size is known.
constexpr int kFirstFrameWaitMs = 2000;

// The file itself, when it is a regular file of this PC that begins as a
// media container: its real path, links and "." and ".." resolved.
std::optional<std::filesystem::path> localMediaFile(const std::filesystem::path& file)
{
    if (file.empty())
        return std::nullopt;
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec) || ec)
        return std::nullopt;
    std::ifstream in(real, std::ios::binary);
    std::string head(kContainerHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    if (!isMediaContainer(head))
        return std::nullopt;
    return real;
}

// The video's place on its control: the latest frame, stretched over the
// widget. A plain widget painted from memory, so it shows on any platform,
// offscreen and on an X server without GL alike.
class VideoSurface final : public QWidget {
public:
    explicit VideoSurface(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The pointer acts on what lies under the video, as on the panel.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setFrame(QImage frame)
    {
        frame_ = std::move(frame);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (frame_.isNull())
            p.fillRect(rect(), Qt::black);
        else
            p.drawImage(rect(), frame_);
    }

private:
    QImage frame_;
};

class QtMediaPlayer final : public MediaPlayer {
public:
    ~QtMediaPlayer() override
    {
        dropBackend();
        delete surface_.data();
    }

    bool showsVideo() const override { return true; }

    void setDisplay(ui::Control* control) override
    {
        display_ = control ? control->widget() : nullptr;
        if (surface_ && surface_->parentWidget() != display_.data()) {
            delete surface_.data();
            surface_.clear();
        }
        place();
    }

    bool open(const std::filesystem::path& file) override
    {
        close();
        const std::optional<std::filesystem::path> real = localMediaFile(file);
        if (!real)
            return false;
        const QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray(real->c_str())));
        if (!url.isLocalFile() || !url.host().isEmpty())
            return false;
        // A timer that runs while this waits may open or close the player
        // itself: then this file is no longer wanted, and what the later
        // call left stands.
        const unsigned turn = turn_;
        makeBackend();
        player_->setSource(url);
        waitFor([this] { return loaded() || failed(); }, kOpenWaitMs);
        if (turn != turn_)
            return false;
        if (!loaded() || (!player_->hasVideo() && !player_->hasAudio())) {
            dropBackend();
            return false;
        }
        // Standing still at the start shows the first frame, and with it
        // the video's own size.
        player_->pause();
        if (player_->hasVideo())
            waitFor([this] { return !frame_.isNull() || failed(); }, kFirstFrameWaitMs);
        if (turn != turn_)
            return false;
        if (failed()) {
            dropBackend();
            frame_ = {};
            natural_ = {};
            return false;
        }
        if (natural_.isEmpty())
            natural_ = player_->metaData().value(QMediaMetaData::Resolution).toSize();
        file_ = file;
        state_ = PlayState::Stopped;
        asked_ = {};
        shown_ = true;
        place();
        return true;
    }

    void close() override
    {
        ++turn_;
        dropBackend();
        state_ = PlayState::Closed;
        file_.clear();
        frame_ = {};
        natural_ = {};
        asked_ = {};
        place();
    }

    std::filesystem::path fileName() const override { return file_; }
    PlayState state() const override { return state_; }

    void play() override
    {
        if (state_ == PlayState::Closed)
            return;
        player_->play();
        state_ = PlayState::Playing;
    }
    void stop() override { halt(PlayState::Stopped, state_ == PlayState::Playing || state_ == PlayState::Paused); }
    void pause() override { halt(PlayState::Paused, state_ == PlayState::Playing); }
    void resume() override
    {
        if (state_ == PlayState::Paused)
            play();
    }
    void seekToStart() override
    {
        if (state_ == PlayState::Closed)
            return;
        player_->pause();
        player_->setPosition(0);
        state_ = PlayState::Stopped;
    }

    void setDisplayRect(DisplayRect r) override
    {
        if (state_ == PlayState::Closed)
            return;
        asked_ = boundedDisplayRect(r);
        place();
    }
    DisplayRect displayRect() const override
    {
        if (state_ == PlayState::Closed)
            return {};
        return resolvedDisplayRect(asked_, natural_.width(), natural_.height());
    }
    void setSurfaceShown(bool shown) override
    {
        shown_ = shown;
        place();
    }

private:
    bool loaded() const
    {
        const QMediaPlayer::MediaStatus s = player_->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia;
    }
    bool failed() const { return failed_ || player_->mediaStatus() == QMediaPlayer::InvalidMedia; }

    void halt(PlayState to, bool applies)
    {
        if (!applies)
            return;
        player_->pause();
        state_ = to;
    }

    // Each file gets a backend of its own, made when it is opened and
    // dropped when it is closed: nothing the last file's backend still had
    // under way (a late error, a frame) reaches the next. A program that
    // never shows a video never loads one.
    void makeBackend()
    {
        dropBackend();
        failed_ = false;
        sink_ = std::make_unique<QVideoSink>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setVideoSink(sink_.get());
        // A PC without a sound output still shows the picture.
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            audio_ = std::make_unique<QAudioOutput>();
            player_->setAudioOutput(audio_.get());
        }
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, player_.get(), [this](const QVideoFrame& f) {
            QImage image = f.toImage();
            if (image.isNull())
                return;
            const bool sized = natural_.isEmpty();
            if (sized)
                natural_ = image.size();
            frame_ = std::move(image);
            if (surface_)
                surface_->setFrame(frame_);
            if (sized)
                place();
        });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(), [this](QMediaPlayer::Error e) {
            if (e != QMediaPlayer::NoError)
                failed_ = true;
        });
        // At its end a video stands still on its last frame.
        QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, player_.get(), [this](QMediaPlayer::PlaybackState s) {
            if (s == QMediaPlayer::StoppedState && state_ == PlayState::Playing)
                state_ = PlayState::Stopped;
        });
    }
    void dropBackend()
    {
        // The backend lets go of the sink before the sink goes.
        if (player_)
            player_->setVideoSink(nullptr);
        player_.reset();
        audio_.reset();
        sink_.reset();
    }

    template <typename Done>
    void waitFor(Done done, int ms)
    {
        if (done())
            return;
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        auto check = [&] {
            if (done())
                loop.quit();
        };
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, check);
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, check);
        // A close from a timer meanwhile drops this backend.
        QObject::connect(player_.get(), &QObject::destroyed, &loop, &QEventLoop::quit);
        // The sink tells of frames from the backend's thread: its handler above
        // has the frame by the time this runs, both queued in that order.
        QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, &loop, check);
        deadline.start(ms);
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }

    // Puts the surface where the video shows, or hides it.
    void place()
    {
        const DisplayRect r = displayRect();
        if (!display_ || !shown_ || state_ == PlayState::Closed || r.width <= 0 || r.height <= 0) {
            if (surface_)
                surface_->hide();
            return;
        }
        if (!surface_)
            surface_ = new VideoSurface(display_);
        surface_->setFrame(frame_);
        surface_->setGeometry(r.left, r.top, r.width, r.height);
        surface_->raise();
        surface_->show();
    }

    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QMediaPlayer> player_;
    QPointer<QWidget> display_;
    QPointer<VideoSurface> surface_;
    std::filesystem::path file_;
    PlayState state_ = PlayState::Closed;
    // The surface is wanted over the control (not hidden for what the
    // control draws there).
    bool shown_ = true;
    bool failed_ = false;
    // Counts closes (every open closes first): an open that waited sees
    // whether another open or a close came meanwhile.
    unsigned turn_ = 0;
    DisplayRect asked_;
    QSize natural_;
    QImage frame_;
};

} // namespace

std::unique_ptr<MediaPlayer> makeSystemMediaPlayer() { return std::make_unique<QtMediaPlayer>(); }

} // namespace mirelo::media

#else

namespace mirelo::media {

std::unique_ptr<MediaPlayer> makeSystemMediaPlayer() { return std::make_unique<NoMediaPlayer>(); }

} // namespace mirelo::media

#endif

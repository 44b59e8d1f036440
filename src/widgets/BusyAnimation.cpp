// Sprite frames over a saved square of a picture, each shown at once by a small child widget.
#include "widgets/BusyAnimation.h"

#include "platform/Platform.h"
#include "platform/Units.h"
#include "resources/Artwork.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace vantrel {

// The square the frames appear in: a child of the picture that paints the frame and takes no
// mouse input, so the picture below it is neither redrawn nor disturbed.
class AnimationFrameWidget final : public QWidget {
public:
    explicit AnimationFrameWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void showFrame(const QImage& frame, QPoint at) {
        frame_ = frame;
        setGeometry(QRect(at, frame.deviceIndependentSize().toSize()));
        if (!isVisible()) {
            show();
            raise();
        }
        repaint();
    }
    QImage frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, frame_);
    }

private:
    QImage frame_;
};

// Stands in for the message service while a frame is shown: a message takes the frame off
// before it comes up.
class BusyAnimation::MessagesFirstTakeTheFrameOff final : public MessageService {
public:
    explicit MessagesFirstTakeTheFrameOff(BusyAnimation& animation)
        : animation_(animation), inner_(platform().messages()) {
        platform().setMessages(this);
    }
    ~MessagesFirstTakeTheFrameOff() override {
        // Another service installed meanwhile (a test's) stays.
        if (&platform().messages() == this)
            platform().setMessages(&inner_);
    }
    MessagesFirstTakeTheFrameOff(const MessagesFirstTakeTheFrameOff&) = delete;
    MessagesFirstTakeTheFrameOff& operator=(const MessagesFirstTakeTheFrameOff&) = delete;

    MsgAnswer show(const QString& title, const QString& text, MsgIcon icon, MsgButtons buttons) override {
        animation_.TakeFrameOff();
        return inner_.show(title, text, icon, buttons);
    }

private:
    BusyAnimation& animation_;
    MessageService& inner_;
};

BusyAnimation::BusyAnimation(QWidget* picture) : picture_(picture) {}

BusyAnimation::~BusyAnimation() {
    messages_.reset();
    delete frame_.data();
}

void BusyAnimation::TakeFrameOff() {
    if (frame_ == nullptr)
        return;
    QWidget* picture = frame_->parentWidget();
    delete frame_.data();
    if (picture != nullptr)
        picture->repaint();
}

QPoint BusyAnimation::CentredSpot(QSizeF pictureInches) {
    const double a = kAnimeFrameSize / kPixelsPerInch;
    const double x = (pictureInches.width() / 2 - a / 2) * kPixelsPerInch;
    const double y = (pictureInches.height() / 2 - a / 2) * kPixelsPerInch;
    return QPoint(static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y)));
}

void BusyAnimation::SaveBackground(const QImage& pictureImage, QPoint spot) {
    spot_ = spot;
    // The picture's pixels under the frame, at the picture's own pixel ratio.
    const qreal ratio = pictureImage.devicePixelRatio();
    background_ = pictureImage.copy(QRect(spot * ratio, QSize(kAnimeFrameSize, kAnimeFrameSize) * ratio));
    background_.setDevicePixelRatio(ratio);
}

void BusyAnimation::Start() {
    // The sheet is drawn at the screen's pixel ratio, so the frames are as sharp as the
    // drawing they stand on.
    Start(picture_ != nullptr ? picture_->devicePixelRatioF() : 1.0);
}

void BusyAnimation::Start(qreal ratio) {
    if (sheetCache_.isNull() || sheetCache_.devicePixelRatio() != ratio)
        sheetCache_ = SawAnimeSheet(ratio);
    sheet_ = sheetCache_;
}

QImage BusyAnimation::ComposeFrame(int n) const {
    const qreal ratio = sheet_.isNull() ? 1.0 : sheet_.devicePixelRatio();
    const QSize size = QSize(kAnimeFrameSize, kAnimeFrameSize) * ratio;
    QImage work = background_.isNull() ? QImage() : background_.convertToFormat(QImage::Format_RGB32);
    if (work.isNull() || work.size() != size) {
        // A background of another resolution is scaled to the frame's pixels; none is black.
        work = work.isNull() ? QImage(size, QImage::Format_RGB32) : work.scaled(size);
        if (background_.isNull())
            work.fill(Qt::black);
    }
    work.setDevicePixelRatio(ratio);
    if (!sheet_.isNull()) {
        // The frame's pixels, one for one: source rectangles are in the sheet's own pixels.
        const auto pixels = [ratio](QRect r) { return QRect(r.topLeft() * ratio, r.size() * ratio); };
        const QRect frame = AnimeFrameRect(n);
        QPainter p(&work);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(QPoint(0, 0), sheet_, pixels(frame.translated(0, kAnimeMaskOffset)));
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawImage(QPoint(0, 0), sheet_, pixels(frame));
    }
    return work;
}

void BusyAnimation::Play() {
    if (picture_ != nullptr && frame_.isNull())
        frame_ = new AnimationFrameWidget(picture_);
    if (frame_ != nullptr && messages_ == nullptr)
        messages_ = std::make_unique<MessagesFirstTakeTheFrameOff>(*this);
    for (int n = 1; n <= kAnimeFrames; ++n) {
        if (frame_ != nullptr)
            frame_->showFrame(ComposeFrame(n), spot_);
        platform().clock().pause(kFrameWaitMs);
    }
}

void BusyAnimation::Stop() {
    sheet_ = QImage();
    messages_.reset();
    delete frame_.data();
}

QImage BusyAnimation::ShownFrame() const {
    return frame_ != nullptr ? frame_->frame() : QImage();
}

} // namespace vantrel

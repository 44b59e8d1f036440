// The short animation of a saw being drawn: the main window's busy animation and the editors'
// send animation. Eighteen sprite frames are composed, one after the other, over a saved
// background square of a picture (mask by AND, sprite by XOR) and shown in that square; each
// frame is repainted at once and held 1/30 s through the platform clock's pause, which lets
// no user input in. Tests install a clock whose pause does not wait.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSizeF>

#include <memory>

class QWidget;

namespace vantrel {

class AnimationFrameWidget;

class BusyAnimation {
public:
    // picture: the widget the frames are drawn over (the drawing or the preview).
    explicit BusyAnimation(QWidget* picture);
    ~BusyAnimation();
    BusyAnimation(const BusyAnimation&) = delete;
    BusyAnimation& operator=(const BusyAnimation&) = delete;

    static constexpr int kFrameWaitMs = 1000 / 30;

    // The square of a picture of the given size (inches) whose middle is the picture's middle:
    // top left at ((W / 2 - h / 2) x 96, (H / 2 - h / 2) x 96) pixels, halves to even, h the
    // square's side in inches. The editors' previews animate there.
    static QPoint CentredSpot(QSizeF pictureInches);

    // Keeps the square at `spot` of a freshly drawn picture image as the background the
    // frames are composed on, and plays later frames at that spot. Every redraw of the picture
    // calls this, so the background is always the current drawing.
    void SaveBackground(const QImage& pictureImage, QPoint spot);
    QImage Background() const { return background_; }
    // Moves where the frames appear (the background stays as saved).
    void SetSpot(QPoint spot) { spot_ = spot; }
    QPoint Spot() const { return spot_; }

    // Loads the sprite sheet (Start), plays frames 1 to 18 (Play) and unloads it again and
    // takes the last frame off the picture (Stop). The owner redraws its picture after Stop.
    // Play without Start composes the frames on the bare background. While the last frame is
    // shown, a message box that comes up takes it off first: no sprite stays frozen on the
    // picture under a message.
    void Start();
    // Start at a given pixel ratio instead of the picture's.
    void Start(qreal devicePixelRatio);
    void Play();
    void Stop();
    bool IsLoaded() const { return !sheet_.isNull(); }

    // Frame n (1 to 18) composed on the background: the mask combined by AND, then the sprite
    // by XOR. A missing background is black; a missing sheet leaves the background as it is.
    QImage ComposeFrame(int n) const;

    // The frame now shown over the picture (null when none).
    QImage ShownFrame() const;

private:
    class MessagesFirstTakeTheFrameOff;
    void TakeFrameOff();

    QWidget* picture_;
    QPointer<AnimationFrameWidget> frame_;
    QImage background_;
    QImage sheet_;
    QImage sheetCache_; // the sheet last drawn, at its pixel ratio
    QPoint spot_;
    std::unique_ptr<MessagesFirstTakeTheFrameOff> messages_;
};

} // namespace vantrel

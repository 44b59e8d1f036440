// The main window's drawing and its view: zoom, pan, the scroll bars, the mouse gestures on the
// picture, and the layout of the window's controls.
//
// The view: k = DisplayScale x ViewScale picture inches per drawing inch; a drawing point
// (x, y) lands at (width / 2 - h / 96 x DisplayScale + k x, height / 2 - v / 96 x DisplayScale
// - k y), h and v being the two scroll values. A scroll value is thus a shift of 1/96 inch at
// DisplayScale that does not depend on the zoom, so zooming about the picture's centre
// multiplies both scroll values by the zoom factor.
#include "mainwindow/frmViewer.h"
#include "platform/ProgramTitle.h"
#include "widgets/BusyAnimation.h"

#include "mainwindow/SawInfoPanel.h"
#include "mainwindow/Services.h"
#include "painting/SawPicture.h"
#include "painting/ScreenPainter.h"
#include "platform/Platform.h"
#include "resources/Artwork.h"
#include "widgets/Units.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

constexpr double kPpi = SawPicture::kPixelsPerInch;
constexpr int kBarMax = 7000;

// The layouts below are written in inches and twips.
constexpr auto Px = InchesToPixels;
constexpr auto TwipsToPx = TwipsToPixels;
constexpr auto RoundEven = RoundHalfEven;

bool InBar(const QScrollBar* bar, double v) {
    return std::isfinite(v) && v >= bar->minimum() && v <= bar->maximum();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Drawing

void frmViewer::DrawViewer() {
    if (!loaded_)
        return;
    drawPending_ = false;
    const AppSettings& cfg = Settings();
    const int places = cfg.DecimalPlaces;
    const double ds = cfg.DisplayScale;
    const double w = picViewer->widthInches();
    const double h = picViewer->heightInches();
    // While a thumb is dragged the drawing follows its position before the value changes.
    const int hv = hscViewer->sliderPosition();
    const int vv = vscViewer->sliderPosition();
    OriginX = static_cast<float>(RoundDecimals(w / 2 - hv / 96.0 * ds, places));
    OriginY = static_cast<float>(RoundDecimals(h / 2 - vv / 96.0 * ds, places));
    const double k = RoundDecimals(ds * ViewScale, places);

    QImage image = picViewer->blankImage(picViewer->size().expandedTo(QSize(1, 1)), ToQColor(cfg.BackGroundColor));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Centre lines through the saw's centre, across the whole picture.
        p.setPen(QPen(ToQColor(cfg.CenterLineColor), 1, Qt::DashDotDotLine));
        // On pixel centres, so the one-pixel lines stay crisp.
        const double ox = std::floor(OriginX * kPpi) + 0.5;
        const double oy = std::floor(OriginY * kPpi) + 0.5;
        p.drawLine(QPointF(ox, 0), QPointF(ox, image.height()));
        p.drawLine(QPointF(0, oy), QPointF(image.width(), oy));
    }
    {
        ScreenEntityPainter screen(image, QPainter::Antialiasing, OriginX, OriginY, k, places,
                                   ToQColor(cfg.SawEdgeColor), ToQColor(cfg.SawLineColor));
        PaintEntities(DisplayEntities, screen);
    }
    // The square under the busy animation, from which the animation composes its frames.
    Busy->SaveBackground(image, AnimationSpot());
    picViewer->setImage(std::move(image));
}

void frmViewer::RedrawViewer() {
    ArrangeViewerControls();
    DrawViewer();
}

QString frmViewer::ScaleText() const {
    return txtScale->text();
}

// ---------------------------------------------------------------------------------------------
// View state

int frmViewer::HScroll() const {
    return hscViewer->value();
}
int frmViewer::VScroll() const {
    return vscViewer->value();
}

bool frmViewer::SetHScroll(int value) {
    if (!InBar(hscViewer, value))
        return false;
    hscViewer->setValue(value);
    return true;
}

bool frmViewer::SetVScroll(int value) {
    if (!InBar(vscViewer, value))
        return false;
    vscViewer->setValue(value);
    return true;
}

void frmViewer::SaveViewState() {
    LastView = CurrentView;
    CurrentView =
        ViewState{static_cast<std::int16_t>(HScroll()), static_cast<std::int16_t>(VScroll()), ViewScale};
}

// Multiplies both scroll values by f, so that the point at the picture's middle stays there;
// a product beyond a bar's end takes that end, any other is rounded down.
void frmViewer::RescaleScrollValues(double f) {
    for (QScrollBar* bar : {hscViewer, vscViewer}) {
        const double t = f * bar->value();
        int v;
        if (t > kBarMax)
            v = kBarMax;
        else if (t < bar->minimum())
            v = bar->minimum();
        else
            v = static_cast<int>(std::floor(t));
        bar->setValue(v);
    }
}

void frmViewer::ViewAll() {
    ViewExtents e;
    GetEntityExtents(DisplayEntities, e);
    ViewAll(e);
}

void frmViewer::ViewAll(const ViewExtents& e) {
    const AppSettings& cfg = Settings();
    const double w = std::fabs(e.MinX - e.MaxX) * cfg.DisplayScale;
    const double h = std::fabs(e.MaxY - e.MinY) * cfg.DisplayScale;
    if (!(w > 0) || !(h > 0))
        return;
    const double sw = picViewer->widthInches();
    const double sh = picViewer->heightInches();
    const double m = sw >= sh ? sh : sw;
    const double longer = w >= h ? w : h;
    const double s = RoundDecimals(m / longer * 0.95, 6);
    ViewScale = RoundDecimals(s, cfg.DecimalPlaces);
    txtScale->setText(FormatDisplay(s));
    const double hv = RoundEven(e.CenterX * 96 * s);
    const double vv = RoundEven(-e.CenterY * 96 * s);
    if (InBar(hscViewer, hv))
        hscViewer->setValue(static_cast<int>(hv));
    if (InBar(vscViewer, vv))
        vscViewer->setValue(static_cast<int>(vv));
    SaveViewState();
}

void frmViewer::ViewFullScale() {
    ViewExtents e;
    GetTopBandExtents(DisplayEntities, e);
    ViewScale = 1.0;
    txtScale->setText(PlainNumberText(1.0));
    const double hv = RoundEven(e.CenterX * 96);
    const double vv = RoundEven(-e.CenterY * 96);
    // A band centred more than 75 inches up lies beyond the vertical bar; that axis stays.
    if (InBar(hscViewer, hv))
        hscViewer->setValue(static_cast<int>(hv));
    if (InBar(vscViewer, vv))
        vscViewer->setValue(static_cast<int>(vv));
    SaveViewState();
}

void frmViewer::ApplyZoomFactor(double f) {
    ViewScale = RoundDecimals(f * ViewScale, Settings().DecimalPlaces);
    txtScale->setText(FormatDisplay(ViewScale));
    RescaleScrollValues(f);
    SaveViewState();
    DrawViewer();
}

void frmViewer::ZoomPercent(double p) {
    ScrollGuard = true;
    ApplyZoomFactor(RoundDecimals(p / ViewScale, Settings().DecimalPlaces));
    ScrollGuard = false;
}

void frmViewer::SetScale() {
    const AppSettings& cfg = Settings();
    const double x1 = ZoomStart.x(), y1 = ZoomStart.y();
    const double x2 = ZoomEnd.x(), y2 = ZoomEnd.y();
    const double dx = std::fabs(x2 - x1);
    const double dy = std::fabs(y2 - y1);
    if (dx <= 0 || dy <= 0)
        return;
    ScrollGuard = true;
    const double W = picViewer->widthInches();
    const double H = picViewer->heightInches();
    double r = std::min(W / dx, H / dy);
    const double sx = RoundEven((std::min(x1, x2) - (W - std::max(x1, x2))) * 96 / 2 / cfg.DisplayScale);
    const double sy = RoundEven((std::min(y1, y2) - (H - std::max(y1, y2))) * 96 / 2 / cfg.DisplayScale);
    if (r * ViewScale > 3 * ZoomBase)
        r = r / (r * ViewScale / (3 * ZoomBase));
    ViewScale = RoundDecimals(r * ViewScale, 3);
    txtScale->setText(FormatDisplay(ViewScale));

    // The centre offsets are added to the scroll values as 16-bit whole numbers; a sum that
    // does not fit is reported, and what was changed before it stays.
    constexpr double kMin16 = std::numeric_limits<std::int16_t>::min();
    constexpr double kMax16 = std::numeric_limits<std::int16_t>::max();
    for (auto [bar, offset] : {std::pair{hscViewer, sx}, std::pair{vscViewer, sy}}) {
        const double s = offset + bar->value();
        if (offset < kMin16 || offset > kMax16 || s < kMin16 || s > kMax16) {
            ScrollGuard = false;
            ShowMessage(QStringLiteral("   Error Number: ") + PlainNumberText(6) + QStringLiteral(",\n") +
                            QStringLiteral("in sub program SetScale.\nOverflow"),
                        ProgramTitle());
            return;
        }
        const double t = r * s;
        if (t > kBarMax)
            bar->setValue(kBarMax);
        else if (t < -kBarMax)
            bar->setValue(-kBarMax);
        else
            bar->setValue(static_cast<int>(RoundEven(t)));
    }
    SaveViewState();
    DrawViewer();
    ScrollGuard = false;
}

// ---------------------------------------------------------------------------------------------
// View commands

void frmViewer::mnuItemAll_Click() {
    ScrollGuard = true;
    ViewAll();
    DrawViewer();
    ScrollGuard = false;
}

void frmViewer::mnuItemFullScale_Click() {
    ScrollGuard = true;
    ViewFullScale();
    DrawViewer();
    ScrollGuard = false;
}

void frmViewer::mnuItemLast_Click() {
    ScrollGuard = true;
    const ViewState last = LastView;
    SetHScroll(last.HScroll);
    SetVScroll(last.VScroll);
    txtScale->setText(PlainNumberText(last.Scale));
    ViewScale = last.Scale;
    SaveViewState();
    DrawViewer();
    ScrollGuard = false;
}

void frmViewer::mnuItemIn_Click() {
    const int places = Settings().DecimalPlaces;
    ScrollGuard = true;
    if (ViewScale < 3 * ZoomBase) {
        double f;
        if (ViewScale >= 2.4 * ZoomBase)
            f = 3 * ZoomBase / ViewScale; // lands exactly on the limit
        else if (ViewScale >= 0.25)
            f = RoundDecimals((ViewScale + 0.25) / ViewScale, places);
        else
            f = 1.25;
        ApplyZoomFactor(f);
    }
    ScrollGuard = false;
}

void frmViewer::mnuItemOut_Click() {
    ScrollGuard = true;
    if (ViewScale > 0.01)
        ApplyZoomFactor(ViewScale > 0.25
                            ? RoundDecimals((ViewScale - 0.25) / ViewScale, Settings().DecimalPlaces)
                            : 1 / 1.25);
    ScrollGuard = false;
}

// ---------------------------------------------------------------------------------------------
// Scroll bars of the picture

void frmViewer::hscViewer_Change() {
    if (ScrollGuard)
        return;
    ScrollGuard = true;
    SaveViewState();
    DrawViewer();
    ScrollGuard = false;
}

void frmViewer::hscViewer_Scroll() {
    DrawViewer();
}
void frmViewer::vscViewer_Change() {
    hscViewer_Change();
}
void frmViewer::vscViewer_Scroll() {
    DrawViewer();
}

// ---------------------------------------------------------------------------------------------
// Mouse gestures on the picture

namespace {
// A pointer counts as moved when it left the start by more than 0.05 inch along either axis.
bool Moved(QPointF start, QPointF at) {
    return at.x() + 0.05 < start.x() || at.x() - 0.05 > start.x() || at.y() + 0.05 < start.y() ||
           at.y() - 0.05 > start.y();
}
} // namespace

void frmViewer::picViewer_MouseDown(Qt::MouseButton button, QPointF at) {
    if (button == Qt::LeftButton) {
        PanStart = PanEnd = at;
    } else if (button == Qt::RightButton) {
        ZoomStart = ZoomEnd = at;
    }
}

void frmViewer::picViewer_MouseMove(Qt::MouseButtons buttons, QPointF at) {
    if (buttons == Qt::LeftButton) {
        PanEnd = at;
        MoveViewer();
    } else if (buttons == Qt::RightButton) {
        ZoomEnd = at;
        ZoomViewer();
    }
}

void frmViewer::picViewer_MouseUp(Qt::MouseButton button, QPointF at) {
    if (button == Qt::LeftButton) {
        picViewer->clearBand();
        if (!Moved(PanStart, at))
            return;
        PanEnd = at;
        // No guard: each bar whose value changes records the view and redraws, the vertical
        // first; a value beyond a bar's range is refused and that axis stays.
        const double ds = Settings().DisplayScale;
        SetVScroll(VScroll() + static_cast<int>(std::floor((PanStart.y() - PanEnd.y()) * 96 / ds)));
        SetHScroll(HScroll() + static_cast<int>(std::floor((PanStart.x() - PanEnd.x()) * 96 / ds)));
        DrawViewer();
    } else if (button == Qt::RightButton) {
        picViewer->clearBand();
        if (!Moved(ZoomStart, at))
            return;
        ZoomEnd = at;
        SetScale();
        DrawViewer();
    } else if (button == Qt::MiddleButton) {
        const QSize size = mnuView->sizeHint();
        const QPoint global = picViewer->mapToGlobal((at * kPpi).toPoint());
        mnuView->popup(global - QPoint(size.width() / 2, size.height() / 2));
    }
}

void frmViewer::MoveViewer() {
    const AppSettings& cfg = Settings();
    picViewer->showPanLine(PanStart, PanEnd,
                           BandColour(ToQColor(cfg.ZoomWindowColor), ToQColor(cfg.BackGroundColor)));
}

void frmViewer::ZoomViewer() {
    const AppSettings& cfg = Settings();
    picViewer->showZoomBox(ZoomStart, ZoomEnd,
                           BandColour(ToQColor(cfg.ZoomWindowColor), ToQColor(cfg.BackGroundColor)));
}

// ---------------------------------------------------------------------------------------------
// Window size and layout

void frmViewer::InitViewerWindow() {
    PrevPicWidth = picViewer->widthInches();
    PrevPicHeight = picViewer->heightInches();
    const QRect work = platform().screen().availableGeometry(this);
    MinViewerWidth = std::min(800, work.width());
    MinViewerHeight = std::min(600, work.height());
    setMinimumSize(MinViewerWidth, MinViewerHeight);
    if (!(windowState() & Qt::WindowMaximized)) {
        // The frame is not known before the window manager has framed the window: fit now
        // without it, and again once it is known.
        FitWindowToScreen();
        fitToFramePending_ = true;
    }
    QAction* about = action(QStringLiteral("mnuAboutItem"));
    about->setText(about->text() + QStringLiteral(" ") + ProgramTitle());
}

QRect FrameFitGeometry(const QRect& available, const QMargins& frame, const QSize& minimum) {
    const QSize inside =
        (available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
            .expandedTo(minimum);
    return QRect(available.topLeft() + QPoint(frame.left(), frame.top()), inside);
}

void frmViewer::FitWindowToScreen() {
    const QRect work = platform().screen().availableGeometry(this);
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // On a screen smaller than the usual minimum the minimum gives way, so that the frame, title
    // bar included, stays on the screen.
    const QSize room = work.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    setMinimumSize(QSize(MinViewerWidth, MinViewerHeight).boundedTo(room).expandedTo(QSize(1, 1)));
    const QRect fit = FrameFitGeometry(work, frame, minimumSize());
    resize(fit.size());
    fittedSize_ = fit.size();
    move(work.topLeft()); // a top-level window's position is that of its frame
}

void frmViewer::ArrangeViewerControls() {
    if (!loaded_)
        return;
    const AppSettings& cfg = Settings();
    QWidget* area = centralWidget();
    const double S = area->width() / kPpi;
    const double SH = area->height() / kPpi;
    const double frameWidth = TwipsToInches(3672);
    const double barInches = TwipsToInches(255);

    double picLeft;
    double picWidth;
    double frameLeft;
    if (cfg.RightPicViewer) {
        frameLeft = 0;
        picLeft = frameWidth + 0.02;
        picWidth = S - picLeft - 0.165;
    } else {
        frameLeft = S - frameWidth;
        picLeft = 0;
        picWidth = S - frameWidth - 0.185;
    }
    // The toolbar and status bar lie outside this area, so the picture starts at its top and
    // leaves room at the bottom for the horizontal bar.
    const double picTop = 0;
    const double picHeight = SH - 0.185;
    picViewer->setGeometry(Px(picLeft), Px(picTop), std::max(1, Px(picWidth)), std::max(1, Px(picHeight)));
    vscViewer->setGeometry(Px(picLeft + picWidth - 0.01), Px(picTop), Px(barInches), Px(picHeight));
    hscViewer->setGeometry(Px(picLeft), Px(picTop + picHeight - 0.01), Px(picWidth), Px(barInches));
    vscViewer->raise();
    hscViewer->raise();

    const double frameHeight = SH - 0.02;
    fraSaw->setGeometry(Px(frameLeft), 0, Px(frameWidth), Px(frameHeight));
    const double rows = RoundEven((frameHeight * kTwipsPerInch - 350) / 270);
    const double infoHeight = std::max(1.0, rows) * 270;
    picSawInfo->setGeometry(TwipsToPx(60), TwipsToPx(180), TwipsToPx(3555), TwipsToPx(infoHeight));
    PicSlide->setGeometry(TwipsToPx(30), TwipsToPx(30), TwipsToPx(3285), TwipsToPx(infoHeight - 75));
    vscSawInfo->setGeometry(TwipsToPx(3300), TwipsToPx(30), TwipsToPx(255), TwipsToPx(infoHeight - 75));
    picSawData->fitToRows(PicSlide->width() - 8, PicSlide->height());

    // The scroll values follow the picture's size; a changed value records the view.
    const double rw = PrevPicWidth > 0 ? picViewer->widthInches() / PrevPicWidth : 0;
    const double rh = PrevPicHeight > 0 ? picViewer->heightInches() / PrevPicHeight : 0;
    if (rw > 0)
        SetHScroll(static_cast<int>(std::clamp(RoundEven(HScroll() * rw), -1e6, 1e6)));
    if (rh > 0)
        SetVScroll(static_cast<int>(std::clamp(RoundEven(VScroll() * rh), -1e6, 1e6)));
    SetCaption();
}

} // namespace vantrel

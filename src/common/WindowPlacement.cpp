// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "common/AppState.h"
#include "platform/Twips.h"
#include "platform/WindowFrame.h"

namespace zorbin {
namespace {

constexpr char kCentred[] = "zorbinCentredBeforeFramed";
constexpr char kFitPending[] = "zorbinFittedBeforeFramed";
constexpr char kOuterSize[] = "zorbinOuterSize";

// The outer size the window is given (frame included), or its frame as it stands.
QSize outerSize(const QWidget* window) {
  const QVariant fixed = window->property(kOuterSize);
  return fixed.isValid() ? fixed.toSize() : window->frameGeometry().size();
}

// The screen that shows the most of the rectangle; nullptr when none shows any of it.
const QScreen* screenShowing(const QRect& rect) {
  const QScreen* best = nullptr;
  qint64 bestArea = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->geometry().intersected(rect);
    const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  return best;
}

// Along one axis: moved just enough to lie wholly in the area where it fits, its start on
// the area's start where it does not.
int fittedStart(int start, int length, int areaStart, int areaLength) {
  if (length > areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Brings the window wholly onto the free area of the screen that shows most of it.
void fitOntoScreen(QWidget* window, QPoint topLeft) {
  const QRect outer(topLeft, outerSize(window));
  const QScreen* screen = screenShowing(outer);
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window->move(fittedStart(outer.x(), outer.width(), area.x(), area.width()),
               fittedStart(outer.y(), outer.height(), area.y(), area.height()));
}

void centre(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const QSize outer = window->frameGeometry().size();
  window->move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

// The frame the fixed layouts are drawn for: a one-pixel border and a twenty-pixel title bar.
const QSize kSlimFrame(2, 20 + 1);
// The frame a resizable window's first size is estimated with, until the real one is known.
const QSize kUsualFrame(2 * 4, 30 + 4);

// Keeps the outer size fixed once the real frame is known: the client area is what the outer
// size leaves inside the frame. It is never smaller than what the outer size leaves inside a
// slim frame, nor lower than the window's layout needs (its minimum size hint): where the
// window manager's frame or the menu bar's font takes more, the window grows by what is
// missing, as it grows on Windows XP for its taller title bar, rather than cut off the right
// and the bottom of the layout.
class OuterSizeKeeper : public QObject {
 public:
  OuterSizeKeeper(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {}

  // Gives the client area its size inside the frame; true when it changed.
  bool fitClient(QSize frame) {
    const QSize outer = outerOnScreen();
    QSize client = (outer - frame).expandedTo(outer - kSlimFrame);
    client = client.expandedTo(window_->minimumSizeHint()).expandedTo(contentSize());
    // A window grown past the screen's free area would leave its frame where nobody reaches it.
    if (const QScreen* screen = screenOf(window_))
      client = client.boundedTo(screen->availableGeometry().size() - frame);
    if (client == window_->size()) return false;
    window_->setFixedSize(client);
    return true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
      const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
      // Until the window manager has framed the window its frame reads as empty; resizing
      // then makes some window managers take the frame's place for the client's (the window
      // lands off its place), so the estimate stands until the real frame is known.
      const bool framed = frame.width() > 0 || frame.height() > 0;
      if (!framed) return false;
      const bool resized = fitClient(frame);
      window_->setProperty(kOuterSize, window_->size() + frame);
      if (resized) {
        // A centred window was centred with its estimated size; centre it once more now
        // that its real outer size is known.
        if (window_->property(kCentred).toBool()) {
          window_->setProperty(kCentred, false);
          centre(window_);
        }
      }
      if (window_->property(kFitPending).toBool()) {
        // Fitted with its estimated outer size; fitted once more with its real one.
        window_->setProperty(kFitPending, false);
        fitOntoScreen(window_, window_->frameGeometry().topLeft());
      }
    }
    return false;
  }

 private:
  // The outer size, cut to the free area of a screen too small for it (a netbook's 600
  // pixels), though never below what the window's controls take (contentSize).
  QSize outerOnScreen() const {
    const QScreen* screen = screenOf(window_);
    return screen ? outer_.boundedTo(screen->availableGeometry().size()) : outer_;
  }

  static const QScreen* screenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  }

  // Down to the lower right corner of the lowest and rightmost shown control.
  QSize contentSize() const {
    const QRect children = window_->childrenRect();
    return children.isValid() ? QSize(children.right() + 1, children.bottom() + 1) : QSize();
  }

  QWidget* window_;
  QSize outer_;
};

// Gives a resizable window its first outer size once the real frame is known, and places it
// once more with that size; then leaves the size to the learner.
class FirstSizeKeeper : public QObject {
 public:
  FirstSizeKeeper(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || (event->type() != QEvent::Show && event->type() != QEvent::Move)) return false;
    const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return false;
    window_->resize((outer_ - frame).expandedTo(window_->minimumSize()));
    window_->setProperty(kOuterSize, window_->size() + frame);
    if (window_->property(kCentred).toBool()) centre(window_);
    if (window_->property(kFitPending).toBool()) fitOntoScreen(window_, window_->frameGeometry().topLeft());
    window_->setProperty(kCentred, false);
    window_->setProperty(kFitPending, false);
    window_->setProperty(kOuterSize, QVariant());
    window_->removeEventFilter(this);
    deleteLater();
    return false;
  }

 private:
  QWidget* window_;
  QSize outer_;
};

QPoint outerTopLeft(const QWidget* window) {
  const std::optional<QPoint> learnt = learntFrameOffset(window->windowHandle());
  const QPoint frameOffset = learnt ? *learnt : window->geometry().topLeft() - window->frameGeometry().topLeft();
  return (window->isMinimized() ? window->normalGeometry() : window->geometry()).topLeft() - frameOffset;
}

}  // namespace

void setFixedOuterSize(QWidget* window, double widthTwips, double heightTwips) {
  const Twips t = Twips::forWidget(window);
  const QSize outer = t.size(widthTwips, heightTwips);
  auto* keeper = new OuterSizeKeeper(window, outer);
  keeper->fitClient(kSlimFrame);
  window->setProperty(kOuterSize, outer);
  window->installEventFilter(keeper);
}

void setFirstOuterSize(QWidget* window, QSize outer) {
  window->resize((outer - kUsualFrame).expandedTo(window->minimumSize()));
  window->setProperty(kOuterSize, outer);
  window->installEventFilter(new FirstSizeKeeper(window, outer));
}

void placeWindow(QWidget* window, const AppState& state, int slot) {
  const WindowSlot& s = windowSlot(slot);
  placeWindow(window, state, s.leftKey, s.topKey, state.settings.opensCentred(slot));
}

void placeWindow(QWidget* window, const AppState& state, std::string_view leftKey, std::string_view topKey,
                 bool centred) {
  const Twips t = Twips::forWidget(window);
  if (centred) {
    centre(window);
    window->setProperty(kCentred, !window->isVisible());
    return;
  }
  const QPoint stored = t.point(state.settings.number(leftKey), state.settings.number(topKey));
  if (QGuiApplication::screens().isEmpty()) {
    window->move(stored);
    return;
  }
  // A stored place off every screen (a screen that was unplugged, a value edited by hand)
  // would leave the window where nobody can reach it: such a window opens centred. A place
  // partly off the screen (stored on a larger screen) is brought onto it. The stored texts
  // stay as they are; the window stores where it is when it closes.
  if (!screenShowing(QRect(stored, outerSize(window)))) {
    centre(window);
    window->setProperty(kCentred, !window->isVisible());
    return;
  }
  fitOntoScreen(window, stored);
  window->setProperty(kFitPending, !window->isVisible());
}

void placeOverParent(QWidget* window, const QWidget* parent) {
  QRect outer(QPoint(), outerSize(window));
  outer.moveCenter(parent->frameGeometry().center());
  fitOntoScreen(window, outer.topLeft());
  window->setProperty(kFitPending, !window->isVisible());
}

bool storeWindowPosition(const QWidget* window, AppState& state, std::string_view leftKey, std::string_view topKey) {
  const Twips t = Twips::forWidget(window);
  const QPoint at = outerTopLeft(window);
  return state.settings.changeAll({{std::string(topKey), twipsText(static_cast<float>(t.twips(at.y())))},
                                   {std::string(leftKey), twipsText(static_cast<float>(t.twips(at.x())))}});
}

bool storeWindowPosition(const QWidget* window, AppState& state, int slot) {
  const WindowSlot& s = windowSlot(slot);
  return storeWindowPosition(window, state, s.leftKey, s.topKey);
}

}  // namespace zorbin

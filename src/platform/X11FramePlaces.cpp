// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11FramePlaces.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QProcessEnvironment>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "DisplaySession.h"
#include "WindowFrame.h"

// After the Qt headers: xcb.h declares names Qt's headers use too.
#include <xcb/xcb.h>

namespace zorbin {
namespace {

// The widest frame a window manager draws around a window; a window moved further off its
// place was placed by the window manager, not framed.
constexpr int kWidestFrame = 64;

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

class FrameFollower : public QAbstractNativeEventFilter {
 public:
  FrameFollower(xcb_connection_t* connection, xcb_window_t root) : connection_(connection), root_(root) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_REPARENT_NOTIFY: {
        const auto* reparented = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparented->event == reparented->window) follow(reparented->window, reparented->parent);
        break;
      }
      case XCB_CONFIGURE_NOTIFY:
      case XCB_MAP_NOTIFY: {
        // Of a frame: the events this follower asked for (a window's own come with its window).
        const xcb_window_t frame = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        const auto followed = frames_.find(frame);
        if (followed != frames_.end() && (event->response_type & 0x80) == 0) tell(followed.value());
        break;
      }
      case XCB_DESTROY_NOTIFY:
        frames_.remove(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct Followed {
    xcb_window_t window = XCB_NONE;
    QPoint asked;         // where Qt had placed it when the window manager framed it
    bool framed = false;  // its frame's width is known (or was never to be learnt)
  };

  void follow(xcb_window_t window, xcb_window_t parent) {
    for (auto it = frames_.begin(); it != frames_.end();) {
      it = it.value().window == window ? frames_.erase(it) : std::next(it);
    }
    if (parent == root_) return;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, parent, XCB_CW_EVENT_MASK, &mask);
    Followed& followed = frames_[parent];
    followed.window = window;
    const QWindow* qtWindow = windowOf(window);
    followed.asked = qtWindow ? qtWindow->geometry().topLeft() : QPoint();
    followed.framed = !qtWindow;
    tell(followed);
  }

  void tell(Followed& followed) {
    const xcb_window_t window = followed.window;
    Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
        &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return;
    Owned<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0),
                                        nullptr),
        &std::free);
    Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
    if (!place || !geometry) return;
    if (!followed.framed) takeFrame(followed, QPoint(place->dst_x, place->dst_y));
    xcb_configure_notify_event_t told{};
    told.response_type = XCB_CONFIGURE_NOTIFY;
    told.event = window;
    told.window = window;
    told.above_sibling = XCB_NONE;
    told.x = place->dst_x;
    told.y = place->dst_y;
    told.width = geometry->width;
    told.height = geometry->height;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&told));
    xcb_flush(connection_);
  }

  // The frame's corner, as the window manager placed the window, once it has placed it (a
  // window manager may show the frame at the screen's corner first): where the window had
  // asked to be. (Qt's own frame, from the windows the window manager put around the
  // window, counts the frame's shadow too: a window stored by it would open further up and
  // left each time.)
  void takeFrame(Followed& followed, QPoint place) {
    const QPoint offset = place - followed.asked;
    if (offset.x() < 0 || offset.y() < 0 || offset.x() > kWidestFrame || offset.y() > kWidestFrame) return;
    followed.framed = true;
    if (QWindow* window = windowOf(followed.window)) setLearntFrameOffset(window, offset);
  }

  static QWindow* windowOf(xcb_window_t window) {
    for (QWindow* candidate : QGuiApplication::allWindows()) {
      if (candidate->handle() && candidate->winId() == window) return candidate;
    }
    return nullptr;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  QHash<xcb_window_t, Followed> frames_;  // by frame
};

}  // namespace

void followWindowFramesOnXwayland() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !display_session::isWayland(QProcessEnvironment::systemEnvironment())) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return;
  // Lives as long as the program.
  qApp->installNativeEventFilter(new FrameFollower(connection, screen->root));
}

}  // namespace zorbin

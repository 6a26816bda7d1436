// SPDX-License-Identifier: GPL-3.0-or-later
// A small X11 text editor for the end-to-end tests of the editor command: a plain text box
// that keeps what it received in the file named by ZORBIN_TEST_EDITOR_OUT, rewritten after
// every change (so the file always holds the text as it stands). It takes no arguments, as
// the editor command starts it.
//
// ZORBIN_TEST_EDITOR_STEAL="n:window" makes it move the keyboard focus to another window as
// soon as the n-th Enter reaches it, before it handles anything sent after that key: the
// learner switching windows in the middle of the typing.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>

// Xlib after Qt: its macros must not reach Qt's headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

void keep(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(text.toUtf8());
  file.commit();
}

class FocusThief : public QAbstractNativeEventFilter {
 public:
  FocusThief(int afterEnters, unsigned long window) : afterEnters_(afterEnters), window_(window) {
    display_ = XOpenDisplay(nullptr);
    if (display_) enterKey_ = XKeysymToKeycode(display_, XK_Return);
  }
  ~FocusThief() override {
    if (display_) XCloseDisplay(display_);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !display_) return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
    if (static_cast<const xcb_key_press_event_t*>(message)->detail != enterKey_) return false;
    if (++enters_ == afterEnters_) {
      XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
      XSync(display_, False);
    }
    return false;
  }

 private:
  int afterEnters_;
  unsigned long window_;
  Display* display_ = nullptr;
  int enters_ = 0;
  unsigned int enterKey_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString out = qEnvironmentVariable("ZORBIN_TEST_EDITOR_OUT");
  std::unique_ptr<FocusThief> thief;
  const QStringList steal = qEnvironmentVariable("ZORBIN_TEST_EDITOR_STEAL").split(QLatin1Char(':'));
  if (steal.size() == 2) {
    thief = std::make_unique<FocusThief>(steal[0].toInt(), steal[1].toULong());
    app.installNativeEventFilter(thief.get());
  }

  QPlainTextEdit editor;
  editor.setWindowTitle(QStringLiteral("test editor"));
  editor.resize(600, 400);
  keep(out, {});
  QObject::connect(&editor, &QPlainTextEdit::textChanged, [&] { keep(out, editor.toPlainText()); });
  editor.show();
  return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

struct _XDisplay;

namespace zorbin {

// Types text into the window that has the keyboard focus, as key presses made through the
// XTest extension. A character that no key of the layout produces (or only with a modifier
// other than Shift) is put on a spare key for the time of the typing; restoreLayout() gives
// those keys back their empty mapping.
class X11Keyboard {
 public:
  explicit X11Keyboard(_XDisplay* display);
  ~X11Keyboard();
  X11Keyboard(const X11Keyboard&) = delete;
  X11Keyboard& operator=(const X11Keyboard&) = delete;

  // Each character of the text as itself; control characters are not typed. When the text
  // needs more spare keys than there are, settle() is called to wait until the window has
  // taken the keys typed so far, and the spare keys are used again.
  void type(const QString& text, const std::function<void()>& settle);
  void pressEnter();
  // Waits (bounded) until the learner has let go of Shift, Ctrl, Alt and the logo key, so
  // a key held from the command that started the typing does not turn letters into
  // shortcuts.
  void waitForModifiersReleased(int timeoutMs);
  void restoreLayout();

 private:
  struct Key {
    unsigned char keycode = 0;
    bool shift = false;
  };
  Key keyFor(char32_t character, const std::function<void()>& settle);
  Key borrowSpareKey(unsigned long keysym, const std::function<void()>& settle);
  void tap(Key key);

  _XDisplay* display_;
  int minKeycode_ = 0;
  int keysymsPerKeycode_ = 0;
  std::vector<unsigned long> mapping_;               // the layout's keysyms, keysymsPerKeycode_ per keycode
  std::vector<unsigned char> spareKeys_;             // keycodes without any keysym, not yet borrowed
  std::map<unsigned long, unsigned char> borrowed_;  // keysym -> the spare key carrying it
  unsigned char shiftKey_ = 0;
  unsigned char enterKey_ = 0;
};

}  // namespace zorbin

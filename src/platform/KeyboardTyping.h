// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

struct _XDisplay;

// The entry point of the keyboard module (keyboard/), with the version of this interface.
#define ZORBIN_KEYBOARD_MODULE_ENTRY zorbin_keyboard_1

namespace zorbin {

// Key presses made through the X server's XTest extension into the window that has the
// keyboard focus (X11Keyboard.h says how characters the layout lacks are typed).
class TypingKeyboard {
 public:
  virtual ~TypingKeyboard() = default;
  // Each character of the text as itself; settle() waits until the window has taken the
  // keys typed so far, when the spare keys must be used again.
  virtual void type(const QString& text, const std::function<void()>& settle) = 0;
  virtual void pressEnter() = 0;
  // Waits (bounded) until the learner has let go of Shift, Ctrl, Alt and the logo key.
  virtual void waitForModifiersReleased(int timeoutMs) = 0;
};

// What the keyboard module does: it makes a typing keyboard on an X connection. The
// keyboard gives the borrowed keys back their empty mapping when it is destroyed.
class KeyboardModule {
 public:
  virtual ~KeyboardModule() = default;
  virtual std::unique_ptr<TypingKeyboard> keyboard(_XDisplay* display) = 0;
};

}  // namespace zorbin

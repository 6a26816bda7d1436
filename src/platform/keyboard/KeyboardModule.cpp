// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard module: typing into another program's window through XTest.
#include "platform/KeyboardTyping.h"
#include "platform/LoadedModule.h"
#include "platform/X11Keyboard.h"

namespace zorbin {
namespace {

class XTestKeyboard : public TypingKeyboard {
 public:
  explicit XTestKeyboard(_XDisplay* display) : keyboard_(display) {}
  void type(const QString& text, const std::function<void()>& settle) override { keyboard_.type(text, settle); }
  void pressEnter() override { keyboard_.pressEnter(); }
  void waitForModifiersReleased(int timeoutMs) override { keyboard_.waitForModifiersReleased(timeoutMs); }

 private:
  X11Keyboard keyboard_;
};

class XTestKeyboardModule : public KeyboardModule {
 public:
  std::unique_ptr<TypingKeyboard> keyboard(_XDisplay* display) override {
    return std::make_unique<XTestKeyboard>(display);
  }
};

}  // namespace
}  // namespace zorbin

ZORBIN_MODULE_ENTRY(ZORBIN_KEYBOARD_MODULE_ENTRY, zorbin::KeyboardModule, zorbin::XTestKeyboardModule)

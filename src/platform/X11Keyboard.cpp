// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Keyboard.h"

#include <QElapsedTimer>
#include <QThread>

// Xlib defines macros (Bool, Status, None) that Qt headers must not see.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zorbin {
namespace {

// Latin-1 characters have keysyms of their own value; all others the Unicode keysym range.
unsigned long keysymOf(char32_t character) {
  if ((character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF)) return character;
  return 0x01000000UL | character;
}

}  // namespace

X11Keyboard::X11Keyboard(_XDisplay* display) : display_(display) {
  int maxKeycode = 0;
  XDisplayKeycodes(display_, &minKeycode_, &maxKeycode);
  const int count = maxKeycode - minKeycode_ + 1;
  KeySym* keysyms = XGetKeyboardMapping(display_, static_cast<KeyCode>(minKeycode_), count, &keysymsPerKeycode_);
  if (keysyms) {
    mapping_.assign(keysyms, keysyms + count * keysymsPerKeycode_);
    XFree(keysyms);
  }
  // Spare keys are taken from the top of the range, where layouts leave keycodes unused.
  for (int keycode = maxKeycode; keycode >= minKeycode_; --keycode) {
    bool empty = true;
    for (int level = 0; level < keysymsPerKeycode_; ++level) {
      if (mapping_[static_cast<std::size_t>((keycode - minKeycode_) * keysymsPerKeycode_ + level)] != NoSymbol) {
        empty = false;
      }
    }
    if (empty && !mapping_.empty()) spareKeys_.push_back(static_cast<unsigned char>(keycode));
  }
  shiftKey_ = XKeysymToKeycode(display_, XK_Shift_L);
  enterKey_ = XKeysymToKeycode(display_, XK_Return);
}

X11Keyboard::~X11Keyboard() { restoreLayout(); }

void X11Keyboard::type(const QString& text, const std::function<void()>& settle) {
  for (const char32_t character : text.toUcs4()) {
    if (character < 0x20 || character == 0x7F || (character >= 0x80 && character < 0xA0)) continue;
    const Key key = keyFor(character, settle);
    if (key.keycode != 0) tap(key);
  }
  XSync(display_, False);
}

void X11Keyboard::pressEnter() {
  if (enterKey_ != 0) tap({enterKey_, false});
  XSync(display_, False);
}

void X11Keyboard::waitForModifiersReleased(int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  const unsigned int held = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;
  while (clock.elapsed() < timeoutMs) {
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return;
    if ((state.mods & held) == 0) return;
    QThread::msleep(20);
  }
}

void X11Keyboard::restoreLayout() {
  if (borrowed_.empty()) return;
  std::vector<KeySym> nothing(static_cast<std::size_t>(keysymsPerKeycode_), NoSymbol);
  for (const auto& [keysym, keycode] : borrowed_) {
    XChangeKeyboardMapping(display_, keycode, keysymsPerKeycode_, nothing.data(), 1);
    spareKeys_.push_back(keycode);
  }
  borrowed_.clear();
  XSync(display_, False);
}

X11Keyboard::Key X11Keyboard::keyFor(char32_t character, const std::function<void()>& settle) {
  const unsigned long keysym = keysymOf(character);
  if (const auto found = borrowed_.find(keysym); found != borrowed_.end()) return {found->second, false};
  if (keysymsPerKeycode_ > 0) {
    const std::size_t keys = mapping_.size() / static_cast<std::size_t>(keysymsPerKeycode_);
    for (int level = 0; level < std::min(keysymsPerKeycode_, 2); ++level) {
      for (std::size_t key = 0; key < keys; ++key) {
        if (mapping_[key * static_cast<std::size_t>(keysymsPerKeycode_) + static_cast<std::size_t>(level)] == keysym) {
          return {static_cast<unsigned char>(key + static_cast<std::size_t>(minKeycode_)), level == 1};
        }
      }
    }
  }
  return borrowSpareKey(keysym, settle);
}

X11Keyboard::Key X11Keyboard::borrowSpareKey(unsigned long keysym, const std::function<void()>& settle) {
  if (spareKeys_.empty()) {
    XSync(display_, False);
    settle();
    restoreLayout();
    if (spareKeys_.empty()) return {};
  }
  const unsigned char keycode = spareKeys_.back();
  spareKeys_.pop_back();
  // The same symbol on both levels, so a Shift the learner holds does not matter.
  std::vector<KeySym> symbols(static_cast<std::size_t>(keysymsPerKeycode_), NoSymbol);
  symbols[0] = keysym;
  if (symbols.size() > 1) symbols[1] = keysym;
  XChangeKeyboardMapping(display_, keycode, keysymsPerKeycode_, symbols.data(), 1);
  XSync(display_, False);
  borrowed_[keysym] = keycode;
  return {keycode, false};
}

void X11Keyboard::tap(Key key) {
  if (key.shift && shiftKey_ != 0) XTestFakeKeyEvent(display_, shiftKey_, True, CurrentTime);
  XTestFakeKeyEvent(display_, key.keycode, True, CurrentTime);
  XTestFakeKeyEvent(display_, key.keycode, False, CurrentTime);
  if (key.shift && shiftKey_ != 0) XTestFakeKeyEvent(display_, shiftKey_, False, CurrentTime);
  XFlush(display_);
}

}  // namespace zorbin

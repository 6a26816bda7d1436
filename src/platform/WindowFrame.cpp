// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFrame.h"

#include <QVariant>
#include <QWindow>

namespace zorbin {
namespace {

constexpr char kLearntFrameOffset[] = "zorbinLearntFrameOffset";

}  // namespace

std::optional<QPoint> learntFrameOffset(const QWindow* window) {
  const QVariant learnt = window ? window->property(kLearntFrameOffset) : QVariant();
  if (!learnt.isValid()) return std::nullopt;
  return learnt.toPoint();
}

void setLearntFrameOffset(QWindow* window, QPoint offset) { window->setProperty(kLearntFrameOffset, offset); }

}  // namespace zorbin

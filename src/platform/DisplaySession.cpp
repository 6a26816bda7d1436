// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplaySession.h"

namespace zorbin::display_session {
namespace {

bool hasXServer(const QProcessEnvironment& environment) {
  return !environment.value(QStringLiteral("DISPLAY")).isEmpty();
}

}  // namespace

bool isWayland(const QProcessEnvironment& environment) {
  return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

QString preferredQtPlatform(const QProcessEnvironment& environment) {
  if (!isWayland(environment) || !hasXServer(environment)) return {};
  if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) return {};
  return QStringLiteral("xcb");
}

QProcessEnvironment editorEnvironment(QProcessEnvironment environment) {
  if (isWayland(environment) && hasXServer(environment)) {
    environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  }
  return environment;
}

}  // namespace zorbin::display_session

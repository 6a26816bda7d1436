// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/DisplaySession.h"

using namespace zorbin;

namespace {

QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
  QProcessEnvironment result;
  result.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
  for (const auto& [name, value] : variables) result.insert(QString::fromLatin1(name), QString::fromUtf8(value));
  return result;
}

struct SessionCase {
  const char* name;
  QProcessEnvironment environment;
  const char* programPlatform;  // what the program asks Qt for
  bool editorUnderX11;          // whether the editor gets the X11 switches
};

TEST(DisplaySession, ProgramAndEditorRunUnderXwaylandInAWaylandSession) {
  const SessionCase cases[] = {
      {"X11 session", environment({{"DISPLAY", ":0"}}), "", false},
      {"Wayland with Xwayland", environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}), "xcb", true},
      {"Wayland without Xwayland", environment({{"WAYLAND_DISPLAY", "wayland-0"}}), "", false},
      {"Wayland with an empty DISPLAY", environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}), "", false},
      {"an empty WAYLAND_DISPLAY", environment({{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}), "", false},
      {"the user chose Wayland for Qt",
       environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "wayland"}}), "", true},
      {"nothing at all", environment({}), "", false},
  };
  for (const SessionCase& c : cases) {
    EXPECT_EQ(display_session::preferredQtPlatform(c.environment), QString::fromLatin1(c.programPlatform)) << c.name;
    // The editor gets the two switches; everything else as it was, the Wayland socket included.
    QProcessEnvironment expected = c.environment;
    if (c.editorUnderX11) {
      expected.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
      expected.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    EXPECT_EQ(display_session::editorEnvironment(c.environment), expected) << c.name;
  }
}

TEST(DisplaySession, AChoiceOfGtkBackendIsOverriddenForTheEditorOnly) {
  const QProcessEnvironment session =
      environment({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"GDK_BACKEND", "wayland"}});
  EXPECT_EQ(display_session::editorEnvironment(session).value(QStringLiteral("GDK_BACKEND")), QStringLiteral("x11"));
  EXPECT_EQ(session.value(QStringLiteral("GDK_BACKEND")), QStringLiteral("wayland"));
}

}  // namespace

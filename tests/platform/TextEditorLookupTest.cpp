// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/TextEditorLookup.h"

using namespace zorbin;

namespace {

TEST(TextEditorLookup, DefaultHandlersOfTheType) {
  const QString list = QStringLiteral(
      "[Added Associations]\ntext/plain=vim.desktop;\n\n[Default Applications]\n# comment\n"
      "text/html=firefox.desktop\ntext/plain = org.xfce.mousepad.desktop;gedit.desktop;\n");
  EXPECT_EQ(TextEditorLookup::defaultHandlers(list, QStringLiteral("text/plain")),
            (QStringList{QStringLiteral("org.xfce.mousepad.desktop"), QStringLiteral("gedit.desktop")}));
  EXPECT_TRUE(TextEditorLookup::defaultHandlers(list, QStringLiteral("image/png")).isEmpty());
}

TEST(TextEditorLookup, OnlyBareProgramsOutsideATerminal) {
  struct Case {
    const char* entry;
    const char* program;
  };
  const Case cases[] = {
      {"[Desktop Entry]\nExec=mousepad %U\n", "mousepad"},
      {"[Desktop Entry]\nExec=\"/opt/My Editor/edit\" %F\n", "/opt/My Editor/edit"},
      {"[Desktop Entry]\nExec=kate -b %U\n", ""},
      {"[Desktop Entry]\nExec=vim %F\nTerminal=true\n", ""},
      {"[Desktop Entry]\nExec=gedit\nHidden=true\n", ""},
      {"[Desktop Action new]\nExec=gedit\n[Desktop Entry]\nName=x\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextEditorLookup::bareProgram(QString::fromUtf8(c.entry)), QString::fromUtf8(c.program)) << c.entry;
  }
}

class TextEditorLookupOnDisk : public testing::Test {
 protected:
  TextEditorLookupOnDisk() {
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    QDir().mkpath(dir.filePath(QStringLiteral("data/applications")));
    QDir().mkpath(dir.filePath(QStringLiteral("bin")));
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH", "XDG_CURRENT_DESKTOP"}) {
      saved.emplace_back(name, qgetenv(name));
    }
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("none")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("none")).toUtf8());
    qputenv("PATH", dir.filePath(QStringLiteral("bin")).toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
  }
  ~TextEditorLookupOnDisk() override {
    for (const auto& [name, value] : saved) qputenv(name, value);
  }
  QString program(const QString& name) {
    const QString path = dir.filePath(QStringLiteral("bin/") + name);
    write(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QTemporaryDir dir;
  std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(TextEditorLookupOnDisk, RegisteredHandlerComesFirst) {
  program(QStringLiteral("mousepad"));
  const QString mine = program(QStringLiteral("my-editor"));
  write(dir.filePath(QStringLiteral("config/mimeapps.list")),
        "[Default Applications]\ntext/plain=broken.desktop;my.desktop;\n");
  write(dir.filePath(QStringLiteral("data/applications/broken.desktop")), "[Desktop Entry]\nExec=not-installed %f\n");
  write(dir.filePath(QStringLiteral("data/applications/my.desktop")), "[Desktop Entry]\nExec=my-editor %U\n");
  EXPECT_EQ(TextEditorLookup::find(), mine);
}

TEST_F(TextEditorLookupOnDisk, CommonEditorsOnThePathInTheirOrder) {
  EXPECT_EQ(TextEditorLookup::find(), QString()) << "none there";
  const QString kate = program(QStringLiteral("kate"));
  EXPECT_EQ(TextEditorLookup::find(), kate);
  const QString gedit = program(QStringLiteral("gedit"));
  EXPECT_EQ(TextEditorLookup::find(), gedit);
  write(dir.filePath(QStringLiteral("config/mimeapps.list")), "[Default Applications]\ntext/plain=vim.desktop\n");
  write(dir.filePath(QStringLiteral("data/applications/vim.desktop")), "[Desktop Entry]\nExec=vim %F\nTerminal=true\n");
  program(QStringLiteral("vim"));
  EXPECT_EQ(TextEditorLookup::find(), gedit) << "a terminal program is not a desktop editor";
}

}  // namespace

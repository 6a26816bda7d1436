// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "common/AppState.h"
#include "common/WindowOpener.h"

class QAction;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace zorbin {

// One help topic: its context number (0 for topics without one), its file beside the
// index, its title and its keywords.
struct HelpTopic {
  quint32 context = 0;
  QString file;
  QString title;
  QStringList keywords;
};

// The index of the help files, help/index.tsv: one topic per line,
// "context<TAB>file<TAB>title<TAB>keyword;keyword;...". Empty lines and lines starting
// with "#" are skipped. The topics keep the order of the file: it is the table of contents.
class HelpIndex {
 public:
  static inline const QString kFileName = QStringLiteral("index.tsv");
  static inline const QString kContentsFile = QStringLiteral("contents.html");

  // False when the file cannot be read; the index is then empty.
  bool load(const QString& path);

  const QList<HelpTopic>& topics() const { return topics_; }
  const HelpTopic* byContext(quint32 context) const;
  const HelpTopic* byFile(const QString& file) const;
  QList<const HelpTopic*> byKeyword(const QString& keyword) const;
  // Every keyword once, in the order of the Japanese collation.
  QStringList keywords() const;

 private:
  QList<HelpTopic> topics_;
};

// The program's help: one window for the whole program, with the table of contents, the
// keyword search, back and forward, and the topics in a browser. Its files lie in the
// "help" folder beside the executable.
class HelpViewer : public QMainWindow {
  Q_OBJECT
 public:
  explicit HelpViewer(const AppState& state, QWidget* parent = nullptr);

  using QMainWindow::show;
  // Opens the viewer (or raises it when it is open) on the table of contents, on the
  // keyword search, or on the topic with the context number.
  void show(HelpCommand command, quint32 data);

  // The file of the topic on display; empty while a message is shown instead.
  QString shownFile() const { return shownFile_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool loadIndex();
  void fillLists();
  void showContents();
  void showKeywordSearch();
  void showContext(quint32 context);
  void openFile(const QString& file, const QString& fragment = QString());
  void showMissingIndex();
  void showProblem(const QString& text, const QString& detail = QString());
  void linkClicked(const QUrl& url);
  void sourceChanged(const QUrl& url);
  void filterKeywords(const QString& text);
  void openChosenKeyword();
  void openKeyword(const QString& keyword);
  void bringToFront();

  QString helpDir_;
  HelpIndex index_;
  bool indexLoaded_ = false;
  QString shownFile_;
  bool placed_ = false;
  QSize firstOuter_;  // frame included

  QTabWidget* tabs_;
  QListWidget* contentsList_;
  QLineEdit* keywordFilter_;
  QListWidget* keywordList_;
  QTextBrowser* browser_;
  QAction* back_;
  QAction* forward_;
};

}  // namespace zorbin

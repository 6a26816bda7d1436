// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

namespace zorbin {

// Text that came from the store, from the learner's typing or from a file is shown as it is:
// never read as markup (a stored "<img src=...>" would make Qt load that file as a picture),
// and on one line where a line is all there is room for.

// A tooltip that shows the text as it is. Tooltips, like labels, take text that looks like
// markup for markup.
QString plainToolTip(const QString& text);

// The text with its line breaks as blanks.
QString oneLine(const QString& text);

// A label for such text: plain text on one line (its text() is that line), drawn cut with "…"
// where it does not fit; the whole text is its accessible name, and its tooltip when the line
// is cut or the text has more lines (the usual tooltip otherwise).
class OneLineLabel : public QLabel {
  Q_OBJECT
 public:
  explicit OneLineLabel(QWidget* parent = nullptr);

  void setFullText(const QString& text);
  // The tooltip while the whole text is shown.
  void setUsualToolTip(const QString& tip);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textArea() const;
  void updateToolTip();

  QString fullText_;
  QString usualToolTip_;
};

}  // namespace zorbin

#pragma once

#include <QPixmap>
#include <QStaticText>
#include <QWidget>

namespace zorbin {

// A label without frame or style: one line of text or one picture, painted directly. The
// drill windows hold hundreds of operands and marks, and a plain label costs a fraction of
// a QLabel to build and to paint. Its text takes the widget's font and WindowText colour.
class PlainLabel : public QWidget {
  Q_OBJECT
 public:
  explicit PlainLabel(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_.text(); }
  void setAlignment(Qt::Alignment alignment);
  void setPixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStaticText text_;
  QPixmap pixmap_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace zorbin

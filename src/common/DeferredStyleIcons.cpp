// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredStyleIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace zorbin {
namespace {

// Stands for the style's icon and asks the style for it when it is first drawn or measured.
class DeferredIcon : public QIconEngine {
 public:
  DeferredIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new DeferredIcon(*this); }
  QString key() const override { return QStringLiteral("zorbin-deferred-style-icon"); }
  void virtual_hook(int id, void* data) override {
    if (id == QIconEngine::ScaledPixmapHook) {
      auto& argument = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
      argument.pixmap = icon().pixmap(argument.size / argument.scale, argument.scale, argument.mode, argument.state);
      return;
    }
    if (id == QIconEngine::IsNullHook) {
      *static_cast<bool*>(data) = icon().isNull();
      return;
    }
    QIconEngine::virtual_hook(id, data);
  }

 private:
  const QIcon& icon() {
    if (!read_ && style_) {
      icon_ = style_->standardIcon(which_);
      read_ = true;
    }
    return icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

QIcon DeferredStyleIcons::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredIcon(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace zorbin

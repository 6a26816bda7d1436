// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

#include "common/AppState.h"

class QLabel;

namespace zorbin {

class LogoCanvas;
struct Place;
class Platform;

// The maker's addresses, set in the build configuration.
QString makerMailAddress();
QString makerHomePage();

// INFO_VER: the logo, the version and the two links to the maker (its e-mail address and
// its home page), which open the user's e-mail program and web browser.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  AboutBox(AppState& state, Platform& platform, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum class Link { None, Mail, HomePage };
  QLabel* addLink(LogoCanvas& canvas, int index, const QString& text, const QString& tooltip, const Place& place);
  Link linkOf(const QObject* label) const;
  void highlight(Link link);
  void mailLinkClicked();
  void homePageLinkClicked();

  Platform& platform_;
  QList<QLabel*> mailLabels_;
  QList<QLabel*> homePageLabels_;
  bool centred_ = false;
};

}  // namespace zorbin

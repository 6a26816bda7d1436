// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "LogoDrawing.h"
#include "LogoLayout.h"
#include "common/Fonts.h"
#include "common/Pictures.h"
#include "platform/Platform.h"

namespace zorbin {
namespace {

// The link pointer: the pointing hand beside the executable, its hot spot at the finger
// tip (11, 1 of the 32 px drawing); the system's pointing hand when the picture is missing.
QCursor linkCursor(const QString& programDir) {
  const QPixmap pointer(programDir + QStringLiteral("/cursor_link.png"));
  if (pointer.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(pointer, pointer.width() * 11 / 32, pointer.height() / 32);
}

// The home page over two labels: the address up to its first slash after the host, and
// the rest.
std::pair<QString, QString> splitHomePage(const QString& address) {
  const qsizetype hostStart = address.indexOf(QStringLiteral("://"));
  const qsizetype pathStart = address.indexOf(QLatin1Char('/'), hostStart < 0 ? 0 : hostStart + 3);
  if (pathStart < 0) return {address, QString()};
  return {address.left(pathStart + 1), address.mid(pathStart + 1)};
}

// What the learner is told when the desktop has no program for a link: on Windows the
// programs that system came with, elsewhere what is true there.
#ifdef Q_OS_WIN
const char* const kNoMailProgram[] = {
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "「Outlook Express」 が ｲﾝｽﾄｰﾙ されていません。"),
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "OE ｲﾝｽﾄｰﾙ 確認")};
const char* const kNoBrowser[] = {
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "「Internet Explorer」 が ｲﾝｽﾄｰﾙ されていません。"),
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "IE ｲﾝｽﾄｰﾙ 確認")};
#else
const char* const kNoMailProgram[] = {
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "メールソフトが設定されていないため、メールを送れません。"),
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "メール確認")};
const char* const kNoBrowser[] = {
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "Web ブラウザが設定されていないため、ホームページを開けません。"),
    QT_TRANSLATE_NOOP("zorbin::AboutBox", "ブラウザ確認")};
#endif

}  // namespace

QString makerMailAddress() { return QStringLiteral(ZORBIN_MAIL_ADDRESS); }
QString makerHomePage() { return QStringLiteral(ZORBIN_HOME_PAGE); }

AboutBox::AboutBox(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform) {
  const QString programDir = QString::fromStdString(state.programDir);
  setObjectName(QStringLiteral("INFO_VER"));
  setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報"));
  setWindowIcon(picture(programDir, QStringLiteral("zorbin")));
  setModal(true);
  setMouseTracking(true);
  const AboutLayout& places = aboutLayout();
  const Twips t = Twips::forWidget(this);
  setFixedSize(t.size(places.logo.width, places.logo.height));

  LogoCanvas canvas(this);
  const QString name = tr("ぞるびん");
  const QFont logoFont = zorbin::font(Face::MinchoP, 42, true);
  canvas.label(1, name, logoFont, logo::Yellow, places.logo.name.yellow, logo::MinchoAscent);
  canvas.label(0, name, logoFont, logo::Dark, places.logo.name.dark, logo::MinchoAscent);
  const QString version = QStringLiteral("Ver.4.4.2");
  const QFont latinFont = zorbin::font(Face::TimesNewRoman, 14.25);
  canvas.label(5, version, latinFont, logo::LightYellow, places.logo.version.yellow);
  canvas.label(4, version, latinFont, logo::Dark, places.logo.version.dark);
  const QString platforms = QStringLiteral("for Windows 98/Me/NT/2000/XP");
  canvas.label(18, platforms, latinFont, logo::Yellow, places.logo.platforms.yellow);
  canvas.label(19, platforms, latinFont, logo::Dark, places.logo.platforms.dark);

  const QString mail = makerMailAddress();
  const QString home = makerHomePage();
  const auto [homeFirst, homeLast] = splitHomePage(home);
  const QString mailTip = QLatin1Char(' ') + mail + QLatin1Char(' ');
  const QString homeTip = QLatin1Char(' ') + home + QLatin1Char(' ');
  mailLabels_ = {addLink(canvas, 10, tr("E-Mail Address："), mailTip, places.mailLink[0]),
                 addLink(canvas, 11, mail, mailTip, places.mailLink[1])};
  homePageLabels_ = {addLink(canvas, 12, tr("URL Address："), homeTip, places.homePageLink[0]),
                     addLink(canvas, 13, homeFirst, homeTip, places.homePageLink[1]),
                     addLink(canvas, 14, homeLast, homeTip, places.homePageLink[2])};
  const QCursor pointer = linkCursor(programDir);
  for (QLabel* label : mailLabels_ + homePageLabels_) label->setCursor(pointer);

  QLabel* image = canvas.icon(programDir, places.logo.icon);
  image->installEventFilter(this);
  canvas.lines(places.logo.lines);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setToolTip(QStringLiteral(" OK "));
  ok->setFont(zorbin::font(Face::UiGothic, 9));
  ok->setGeometry(t.rect(places.ok));
  ok->setDefault(true);
  ok->installEventFilter(this);
  connect(ok, &QPushButton::clicked, this, &AboutBox::accept);

  // The terms on which the program may be passed on and changed, in the corner the frame
  // leaves open.
  auto* licence = new QLabel(tr("フリーソフトウェア\n(GPL-3.0-or-later)"), this);
  licence->setObjectName(QStringLiteral("LicenseLabel"));
  licence->setTextFormat(Qt::PlainText);
  licence->setFont(zorbin::font(Face::UiGothic, 9));
  licence->setGeometry(t.rect(places.licence));

  for (QLabel* label : findChildren<QLabel*>()) {
    label->setMouseTracking(true);
    label->installEventFilter(this);
  }
}

QLabel* AboutBox::addLink(LogoCanvas& canvas, int index, const QString& text, const QString& tooltip,
                          const Place& place) {
  QFont linkFont = zorbin::font(Face::MinchoP, 11.25);
  linkFont.setUnderline(true);
  QLabel* label = canvas.label(index, text, linkFont, logo::LinkGreen, place);
  label->setToolTip(tooltip);
  return label;
}

AboutBox::Link AboutBox::linkOf(const QObject* label) const {
  for (const QLabel* l : mailLabels_)
    if (l == label) return Link::Mail;
  for (const QLabel* l : homePageLabels_)
    if (l == label) return Link::HomePage;
  return Link::None;
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  const Link link = linkOf(watched);
  switch (event->type()) {
    case QEvent::MouseMove:
      if (link != Link::None) {
        highlight(link);
        return true;
      }
      // A plain move over the other labels, the icon or the button does nothing.
      if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) return true;
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const auto* widget = static_cast<QWidget*>(watched);
      if (link == Link::None || mouse->button() != Qt::LeftButton ||
          !widget->rect().contains(mouse->position().toPoint()))
        break;
      if (link == Link::Mail) {
        mailLinkClicked();
      } else {
        homePageLinkClicked();
      }
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
  highlight(Link::None);
  QDialog::mouseMoveEvent(event);
}

void AboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centred_) return;
  centred_ = true;
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->geometry().center());
    move(frame.topLeft());
  }
}

void AboutBox::highlight(Link link) {
  for (QLabel* label : mailLabels_) setTextColour(label, link == Link::Mail ? logo::HoverGreen : logo::LinkGreen);
  for (QLabel* label : homePageLabels_)
    setTextColour(label, link == Link::HomePage ? logo::HoverGreen : logo::LinkGreen);
}

void AboutBox::mailLinkClicked() {
  if (platform_.openUrl(QUrl(QStringLiteral("mailto:") + makerMailAddress()))) return;
  platform_.showMessage(this, tr(kNoMailProgram[0]), tr(kNoMailProgram[1]), MessageIcon::Exclamation);
}

void AboutBox::homePageLinkClicked() {
  if (platform_.openUrl(QUrl(makerHomePage()))) return;
  platform_.showMessage(this, tr(kNoBrowser[0]), tr(kNoBrowser[1]), MessageIcon::Exclamation);
}

}  // namespace zorbin

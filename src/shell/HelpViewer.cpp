// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "HelpViewerLayout.h"
#include "common/Fonts.h"
#include "common/Pictures.h"
#include "common/Toolbar.h"
#include "common/WindowPlacement.h"
#include "files/BoundedFile.h"

namespace zorbin {
namespace {

constexpr int kTopicRole = Qt::UserRole;

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Far above any file of the help; anything larger, or a device or a FIFO in a file's place,
// is not read.
constexpr qint64 kMaxIndexBytes = 1024 * 1024;
constexpr qint64 kMaxHelpFileBytes = 8 * 1024 * 1024;

// The topic browser. Whatever a page names (the page itself, its style sheet, its
// pictures) is read only from the help folder, through the size-checked reader. A picture
// that cannot be read shows as nothing: an empty or broken one would make the document load
// the name itself, which may be anything (a FIFO nobody writes, a device).
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QString helpDir) : helpDir_(std::move(helpDir)) {}

  QVariant loadResource(int type, const QUrl& name) override {
    const std::optional<QByteArray> bytes = read(name);
    if (type == QTextDocument::ImageResource) {
      QImage image;
      if (bytes) image.loadFromData(*bytes);
      if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
      }
      return image;
    }
    return bytes.value_or(QByteArray());
  }

 private:
  std::optional<QByteArray> read(const QUrl& name) const {
    const QUrl url = source().resolved(name);
    QString file;
    if (url.isLocalFile()) {
      file = url.toLocalFile();
    } else if (url.isRelative()) {
      file = QDir(helpDir_).filePath(url.path());
    } else {
      return std::nullopt;
    }
    const QString folder = QDir(helpDir_).canonicalPath();
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (folder.isEmpty() || !canonical.startsWith(folder + QLatin1Char('/'))) return std::nullopt;
    return readFileWithin(canonical, kMaxHelpFileBytes);
  }

  QString helpDir_;
};

// A page the viewer writes itself (messages, keyword results), in the look of the help files.
QString page(const QString& title, const QString& body) {
  return QStringLiteral("<html><body style=\"font-size:14pt;\"><h1 style=\"color:#1f4e79;\">%1</h1>%2</body></html>")
      .arg(escaped(title), body);
}

// The toolkit leaves a list's or a text's scroll bars unnamed; each says whose it is.
void nameScrollBars(QAbstractScrollArea* area) {
  area->verticalScrollBar()->setAccessibleName(HelpViewer::tr("%1の縦スクロール").arg(area->accessibleName()));
  area->horizontalScrollBar()->setAccessibleName(HelpViewer::tr("%1の横スクロール").arg(area->accessibleName()));
}

}  // namespace

bool HelpIndex::load(const QString& path) {
  topics_.clear();
  const std::optional<QByteArray> bytes = readFileWithin(path, kMaxIndexBytes);
  if (!bytes) return false;
  for (QString line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 3) continue;
    HelpTopic topic;
    topic.context = fields[0].trimmed().toUInt();
    topic.file = fields[1].trimmed();
    topic.title = fields[2].trimmed();
    if (fields.size() > 3) {
      for (const QString& keyword : fields[3].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!keyword.trimmed().isEmpty()) topic.keywords << keyword.trimmed();
      }
    }
    if (!topic.file.isEmpty()) topics_ << topic;
  }
  return true;
}

const HelpTopic* HelpIndex::byContext(quint32 context) const {
  if (context == 0) return nullptr;
  for (const HelpTopic& topic : topics_)
    if (topic.context == context) return &topic;
  return nullptr;
}

const HelpTopic* HelpIndex::byFile(const QString& file) const {
  for (const HelpTopic& topic : topics_)
    if (topic.file == file) return &topic;
  return nullptr;
}

QList<const HelpTopic*> HelpIndex::byKeyword(const QString& keyword) const {
  QList<const HelpTopic*> found;
  for (const HelpTopic& topic : topics_)
    if (topic.keywords.contains(keyword)) found << &topic;
  return found;
}

QStringList HelpIndex::keywords() const {
  QStringList all;
  for (const HelpTopic& topic : topics_) all << topic.keywords;
  all.removeDuplicates();
  QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
  std::sort(all.begin(), all.end(), collator);
  return all;
}

HelpViewer::HelpViewer(const AppState& state, QWidget* parent)
    : QMainWindow(parent),
      helpDir_(QDir(QString::fromStdString(state.programDir)).filePath(QStringLiteral("help"))),
      tabs_(new QTabWidget),
      contentsList_(new QListWidget),
      keywordFilter_(new QLineEdit),
      keywordList_(new QListWidget),
      browser_(new HelpBrowser(helpDir_)) {
  const QString programDir = QString::fromStdString(state.programDir);
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("ぞるびん ヘルプ"));
  setWindowIcon(picture(programDir, QStringLiteral("zorbin")));
  setFont(zorbin::font(Face::UiGothic, 12));

  auto* toolbar = addToolBar(tr("ヘルプ"));
  toolbar->setObjectName(QStringLiteral("HelpToolbar"));
  toolbar->setMovable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* contents = toolbar->addAction(picture(programDir, QStringLiteral("tb_help")), tr("目次(&C)"));
  contents->setObjectName(QStringLiteral("helpContents"));
  QAction* search = toolbar->addAction(tr("キーワード(&K)"));
  search->setObjectName(QStringLiteral("helpKeywords"));
  search->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
  toolbar->addSeparator();
  back_ = toolbar->addAction(picture(programDir, QStringLiteral("tb_back")), tr("戻る(&B)"));
  back_->setObjectName(QStringLiteral("helpBack"));
  back_->setShortcut(QKeySequence::Back);
  back_->setEnabled(false);
  forward_ = toolbar->addAction(picture(programDir, QStringLiteral("tb_next")), tr("進む(&N)"));
  forward_->setObjectName(QStringLiteral("helpForward"));
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setEnabled(false);
  nameToolbarParts(toolbar);
  // Closed from the keyboard as a help window is, wherever the focus is in it.
  auto* closeViewer = new QAction(tr("閉じる"), this);
  closeViewer->setObjectName(QStringLiteral("helpClose"));
  closeViewer->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))});
  addAction(closeViewer);

  contentsList_->setObjectName(QStringLiteral("helpContentsList"));
  contentsList_->setAccessibleName(tr("目次"));
  keywordFilter_->setObjectName(QStringLiteral("helpKeywordFilter"));
  keywordFilter_->setPlaceholderText(tr("調べたい言葉を入力"));
  keywordFilter_->setAccessibleName(tr("調べたい言葉"));
  keywordFilter_->setClearButtonEnabled(true);
  if (auto* clear = keywordFilter_->findChild<QToolButton*>()) clear->setAccessibleName(tr("入力を消す"));
  keywordList_->setObjectName(QStringLiteral("helpKeywordList"));
  keywordList_->setAccessibleName(tr("キーワード"));
  auto* showButton = new QPushButton(tr("表示(&D)"));
  showButton->setObjectName(QStringLiteral("helpKeywordShow"));

  auto* keywordPage = new QWidget;
  auto* keywordLayout = new QVBoxLayout(keywordPage);
  auto* prompt = new QLabel(tr("調べたい言葉の最初の文字を入力してください(&W):"));
  prompt->setWordWrap(true);
  prompt->setBuddy(keywordFilter_);
  keywordLayout->addWidget(prompt);
  keywordLayout->addWidget(keywordFilter_);
  keywordLayout->addWidget(keywordList_, 1);
  keywordLayout->addWidget(showButton, 0, Qt::AlignRight);

  tabs_->setObjectName(QStringLiteral("helpTabs"));
  tabs_->setAccessibleName(tr("目次とキーワード"));
  tabs_->addTab(contentsList_, tr("目次"));
  tabs_->addTab(keywordPage, tr("キーワード"));

  browser_->setObjectName(QStringLiteral("helpText"));
  browser_->setAccessibleName(tr("ヘルプの本文"));
  browser_->setOpenLinks(false);
  browser_->setSearchPaths({helpDir_});

  auto* splitter = new QSplitter;
  splitter->setAccessibleName(tr("ヘルプ"));
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->handle(1)->setAccessibleName(tr("目次と本文の境目"));
  nameScrollBars(contentsList_);
  nameScrollBars(keywordList_);
  nameScrollBars(browser_);
  splitter->setStretchFactor(1, 1);
  const HelpViewerLayout& sizes = helpViewerLayout();
  splitter->setSizes({sizes.tabsWidth, sizes.textWidth});
  setCentralWidget(splitter);
  // As large as the topics read well at, but no larger than the screen's free area.
  const QScreen* screen = QGuiApplication::primaryScreen();
  firstOuter_ = sizes.firstOuterSize.boundedTo(screen ? screen->availableGeometry().size() : sizes.firstOuterSize);
  setFirstOuterSize(this, firstOuter_);

  connect(closeViewer, &QAction::triggered, this, &QWidget::close);
  connect(contents, &QAction::triggered, this, &HelpViewer::showContents);
  connect(search, &QAction::triggered, this, &HelpViewer::showKeywordSearch);
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::linkClicked);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::sourceChanged);
  connect(contentsList_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { openFile(item->data(kTopicRole).toString()); });
  connect(contentsList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { openFile(item->data(kTopicRole).toString()); });
  keywordFilter_->installEventFilter(this);
  connect(keywordFilter_, &QLineEdit::textChanged, this, &HelpViewer::filterKeywords);
  connect(keywordFilter_, &QLineEdit::returnPressed, this, &HelpViewer::openChosenKeyword);
  connect(keywordList_, &QListWidget::itemActivated, this, &HelpViewer::openChosenKeyword);
  connect(keywordList_, &QListWidget::itemDoubleClicked, this, &HelpViewer::openChosenKeyword);
  connect(showButton, &QPushButton::clicked, this, &HelpViewer::openChosenKeyword);
}

void HelpViewer::show(HelpCommand command, quint32 data) {
  switch (command) {
    case HelpCommand::Contents:
      showContents();
      break;
    case HelpCommand::PartialKey:
      showKeywordSearch();
      break;
    case HelpCommand::Context:
      showContext(data);
      break;
  }
  bringToFront();
}

bool HelpViewer::loadIndex() {
  if (indexLoaded_) return true;
  indexLoaded_ = index_.load(QDir(helpDir_).filePath(HelpIndex::kFileName));
  if (indexLoaded_) fillLists();
  return indexLoaded_;
}

void HelpViewer::fillLists() {
  contentsList_->clear();
  for (const HelpTopic& topic : index_.topics()) {
    auto* item = new QListWidgetItem(topic.title, contentsList_);
    item->setData(kTopicRole, topic.file);
  }
  keywordList_->clear();
  keywordList_->addItems(index_.keywords());
  filterKeywords(keywordFilter_->text());
}

void HelpViewer::showContents() {
  tabs_->setCurrentIndex(0);
  if (!loadIndex()) return showMissingIndex();
  openFile(HelpIndex::kContentsFile);
}

void HelpViewer::showKeywordSearch() {
  tabs_->setCurrentIndex(1);
  if (!loadIndex()) return showMissingIndex();
  if (shownFile_.isEmpty()) openFile(HelpIndex::kContentsFile);
  keywordFilter_->setFocus();
  keywordFilter_->selectAll();
}

void HelpViewer::showContext(quint32 context) {
  if (!loadIndex()) return showMissingIndex();
  const HelpTopic* topic = index_.byContext(context);
  if (!topic) {
    return showProblem(tr("番号 %1 のヘルプの項目は見つかりませんでした。"
                          "「目次」か「キーワード」から探してください。")
                           .arg(context));
  }
  openFile(topic->file);
}

void HelpViewer::openFile(const QString& file, const QString& fragment) {
  const QString path = QDir(helpDir_).filePath(file);
  if (file.isEmpty() || !isFileWithin(path, kMaxHelpFileBytes)) {
    return showProblem(tr("ヘルプのファイル「%1」が見つかりませんでした。").arg(file));
  }
  if (file == shownFile_ && fragment.isEmpty()) return;  // a click and an activation of the same item
  QUrl url = QUrl::fromLocalFile(path);
  if (!fragment.isEmpty()) url.setFragment(fragment);
  browser_->setSource(url);
  shownFile_ = file;
}

void HelpViewer::showMissingIndex() {
  showProblem(tr("ヘルプのファイルが見つかりませんでした。ヘルプは次のフォルダーにあるはずです。"
                 "ぞるびんを入れ直すと元に戻ります。"),
              QDir::toNativeSeparators(helpDir_));
}

void HelpViewer::showProblem(const QString& text, const QString& detail) {
  QString body = QStringLiteral("<p>%1</p>").arg(escaped(text));
  if (!detail.isEmpty()) body += QStringLiteral("<p><b>%1</b></p>").arg(escaped(detail));
  browser_->setHtml(page(tr("ヘルプを表示できません"), body));
  shownFile_.clear();
}

void HelpViewer::linkClicked(const QUrl& url) {
  if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
    return;
  }
  const QString scheme = url.scheme();
  if (!scheme.isEmpty() && scheme != QStringLiteral("file")) {
    return showProblem(tr("このリンク（%1）はヘルプの中では開けません。").arg(url.toString()));
  }
  const QString file = QFileInfo(url.isRelative() ? url.path() : url.toLocalFile()).fileName();
  openFile(file, url.fragment());
}

void HelpViewer::sourceChanged(const QUrl& url) {
  // Back and forward change the page without going through openFile.
  if (url.isLocalFile()) shownFile_ = QFileInfo(url.toLocalFile()).fileName();
  const HelpTopic* topic = index_.byFile(shownFile_);
  for (int row = 0; row < contentsList_->count(); ++row) {
    QListWidgetItem* item = contentsList_->item(row);
    if (topic && item->data(kTopicRole).toString() == topic->file) contentsList_->setCurrentItem(item);
  }
}

void HelpViewer::filterKeywords(const QString& text) {
  const QString wanted = text.trimmed();
  QListWidgetItem* first = nullptr;
  QListWidgetItem* startsWith = nullptr;
  for (int row = 0; row < keywordList_->count(); ++row) {
    QListWidgetItem* item = keywordList_->item(row);
    const bool matches = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
    item->setHidden(!matches);
    if (!matches) continue;
    if (!first) first = item;
    if (!startsWith && item->text().startsWith(wanted, Qt::CaseInsensitive)) startsWith = item;
  }
  keywordList_->setCurrentItem(startsWith ? startsWith : first);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys in the filter box walk the keyword list, as in the usual help index.
  if (watched == keywordFilter_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
      QCoreApplication::sendEvent(keywordList_, event);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void HelpViewer::openChosenKeyword() {
  QListWidgetItem* item = keywordList_->currentItem();
  if (item && !item->isHidden()) openKeyword(item->text());
}

void HelpViewer::openKeyword(const QString& keyword) {
  const QList<const HelpTopic*> topics = index_.byKeyword(keyword);
  if (topics.size() == 1) return openFile(topics.front()->file);
  QString list;
  for (const HelpTopic* topic : topics) {
    list += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(escaped(topic->file), escaped(topic->title));
  }
  browser_->setHtml(
      page(tr("「%1」の項目").arg(keyword), tr("<p>見たい項目を選んでください。</p><ul>%1</ul>").arg(list)));
  shownFile_.clear();
}

void HelpViewer::bringToFront() {
  if (!placed_) {
    placed_ = true;
    // Centred on the free area, its frame wholly on it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect free = screen->availableGeometry();
      move(free.topLeft() +
           QPoint((free.width() - firstOuter_.width()) / 2, (free.height() - firstOuter_.height()) / 2));
    }
  }
  // A modal window of the program (the times table, the log, the About box) would block a
  // viewer beside it: over such a window the viewer is modal itself, until it is closed.
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal != this) {
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
      hide();
      setWindowModality(wanted);
    }
  }
  if (isMinimized()) showNormal();
  QMainWindow::show();
  raise();
  activateWindow();
}

}  // namespace zorbin

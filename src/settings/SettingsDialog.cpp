// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "DialogControls.h"
#include "PracticeTab.h"
#include "SettingsLayout.h"
#include "TabControl.h"
#include "UpDown.h"
#include "common/AppState.h"
#include "common/CoreText.h"
#include "common/Fonts.h"
#include "common/Pictures.h"
#include "common/WindowOpener.h"
#include "core/GradePresets.h"
#include "core/NumericText.h"
#include "core/Sheet.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {
namespace {

const SettingsLayout& kPlaces = settingsLayout();

// The place of the control in row `row` of a column that starts at `first`.
Spot below(Spot first, int row) { return {first.x, first.y + kPlaces.rowPitch * row}; }
constexpr int kHelpTopics[5] = {8, 9, 17, 18, 19};
const std::string kStandardEditor = "NOTEPAD.EXE";

const QColor kDialogGrey(0x80, 0x80, 0x80);
const QColor kDisplayBack(0x40, 0x40, 0x40);
const QColor kDisplayText(0xFF, 0xFF, 0x80);  // &H0080FFFF&

const char* const kWindowFilterWave =
    QT_TRANSLATE_NOOP("zorbin::SettingsDialog", "ﾌｧｲﾙ形式(*.WAV)|*.WAV|全てのﾌｧｲﾙ(*.*)|*.*");
const char* const kWindowFilterExe =
    QT_TRANSLATE_NOOP("zorbin::SettingsDialog", "実行形式(*.EXE)|*.EXE|全てのﾌｧｲﾙ(*.*)|*.*");

// "説明(*.WAV)|*.WAV|..." as a Qt filter: "説明 (*.WAV *.wav);;...". Patterns match either
// case, and "*.*" becomes "*" so that files without an extension are offered too.
QString qtFilter(const QString& windowsFilter) {
  const QStringList parts = windowsFilter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(QRegularExpression(QStringLiteral("\\(.*\\)$")));
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
      if (pattern == QStringLiteral("*.*")) {
        patterns << QStringLiteral("*");
        continue;
      }
      patterns << pattern;
      if (pattern.toLower() != pattern) patterns << pattern.toLower();
    }
    filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

// A program is chosen for その他 when there is one other than the standard editor's bare name.
bool otherProgramChosen(const std::string& program) {
  return !program.empty() &&
         QString::fromStdString(program).compare(QString::fromStdString(kStandardEditor), Qt::CaseInsensitive) != 0;
}

void setColours(QWidget* widget, QPalette::ColorRole back, QPalette::ColorRole text) {
  QPalette palette = widget->palette();
  palette.setColor(back, kDisplayBack);
  palette.setColor(text, kDisplayText);
  widget->setPalette(palette);
}

}  // namespace

SettingsDialog::SettingsDialog(AppState& state, Platform& platform, WindowOpener& opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      platform_(platform),
      opener_(opener) {
  setObjectName(QStringLiteral("SETTEI"));
  setWindowTitle(tr("各種設定"));
  setWindowIcon(picture(QString::fromStdString(state.programDir), QStringLiteral("tb_settings")));
  const Twips t = Twips::forWidget(parent);
  setFixedSize(t.size(kPlaces.clientWidth, kPlaces.clientHeight));
  // The dialog is grey around the tab control; the pages keep the usual window colour.
  QPalette pages = palette();
  pages.setColor(QPalette::Window, pages.color(QPalette::Window));
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kDialogGrey);
  setPalette(grey);
  setAutoFillBackground(true);

  tabs_ = new TabControl({tr("環境設定"), tr("初期設定"), tr("採点設定"), tr("練習内容"), tr("きょうの練習")},
                         kPlaces.tabStrip, this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setToolTip(tr(" 各種設定 "));
  tabs_->setPalette(pages);
  tabs_->setFont(zorbin::font(Face::UiGothic, 9));
  tabs_->setGeometry(t.rect(kPlaces.tabs));

  buildEnvironment();
  buildInitial();
  buildGrading();
  practice_ = new PracticeTab(platform_, tabs_->page(Practice));
  connect(practice_, &PracticeTab::presetChosen, this, &SettingsDialog::applyPreset);
  buildToday();
  buildButtons();
  bindControls();
  load();
  // A change by hand of any value a preset sets turns the preset box to カスタム.
  connect(practice_, &PracticeTab::changedByHand, this, &SettingsDialog::showPresetState);
  for (QCheckBox* box : {check3_[2], check4_, check5_}) {
    connect(box, &QCheckBox::clicked, this, &SettingsDialog::showPresetState);
  }
  for (UpDown* spin : {upDown1_[0], upDown1_[2]}) {
    connect(spin, &UpDown::valueChanged, this, &SettingsDialog::showPresetState);
  }

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &SettingsDialog::showHelpForCurrentTab);
}

// ---------------------------------------------------------------------------------------
// Building the controls

QCheckBox* SettingsDialog::checkBox(const QString& name, const QString& caption, QWidget* parent, Spot at) {
  return dialogCheckBox(name, caption, parent, at.x, at.y);
}

QRadioButton* SettingsDialog::optionButton(const QString& name, const QString& caption, QWidget* parent, Spot at) {
  return dialogOption(name, caption, parent, at.x, at.y);
}

QGroupBox* SettingsDialog::frame(const QString& name, const QString& caption, int page, const Place& place) {
  return dialogFrame(name, caption, tabs_->page(page), place.x, place.y, place.w, place.h);
}

QToolButton* SettingsDialog::pictureButton(const QString& name, const QString& tooltip, bool play, QWidget* parent,
                                           Spot at) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(style()->standardIcon(play ? QStyle::SP_MediaPlay : QStyle::SP_DirOpenIcon));
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip.trimmed());
  button->setGeometry(Twips::forWidget(this).rect(at.x, at.y, kPlaces.pictureWidth, kRowHeight));
  return button;
}

QLabel* SettingsDialog::valueDisplay(const QString& name, const QString& tooltip, QWidget* parent, double x, double y,
                                     double w) {
  auto* display = new QLabel(parent);
  display->setObjectName(name);
  display->setFont(zorbin::font(Face::Gothic, 12, true));
  display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  display->setAlignment(Qt::AlignCenter);
  display->setAutoFillBackground(true);
  setColours(display, QPalette::Window, QPalette::WindowText);
  display->setToolTip(tooltip);
  // The number shown is the display's name; what it counts describes it.
  display->setAccessibleDescription(tooltip.trimmed());
  display->setGeometry(Twips::forWidget(this).rect(x, y, w, kPlaces.displayHeight));
  return display;
}

UpDown* SettingsDialog::spinner(const QString& name, const QString& tooltip, int minimum, int maximum, QWidget* parent,
                                double x, double y) {
  auto* spin = new UpDown(minimum, maximum, parent);
  spin->setObjectName(name);
  spin->setToolTip(tooltip);
  spin->setAccessibleName(tooltip.trimmed());
  spin->nameArrows(tooltip.trimmed());
  spin->setGeometry(Twips::forWidget(this).rect(x, y, kPlaces.spinnerWidth, kPlaces.displayHeight));
  return spin;
}

void SettingsDialog::buildEnvironment() {
  QWidget* page = tabs_->page(Environment);
  check1_[0] = checkBox(QStringLiteral("Check1(0)"), tr(" ロゴの表示(&L)"), page, kPlaces.showsLogo);
  check1_[1] = checkBox(QStringLiteral("Check1(1)"), tr("最後のアクティブタブ(&A)"), page, kPlaces.remembersTab);
  check1_[18] = checkBox(QStringLiteral("Check1(18)"), tr("正答一覧の表示(&S)"), page, kPlaces.showsAnswerList);

  QGroupBox* doubleClick =
      frame(QStringLiteral("Frame1(0)"), tr(" ﾀﾞﾌﾞﾙｸﾘｯｸで終了 "), Environment, kPlaces.doubleClickFrame);
  doubleClick->setToolTip(tr(" ダブルクリックで終了 "));
  QGroupBox* centring = frame(QStringLiteral("Frame1(1)"), tr(" 画面のｾﾝﾀﾘﾝｸﾞ "), Environment, kPlaces.centringFrame);
  centring->setToolTip(tr(" 画面のセンタリング "));
  for (int k = 0; k < kWindowSlotCount; ++k) {
    const QString caption = coreText(windowSlot(k).caption);
    check1_[k + 2] =
        checkBox(QStringLiteral("Check1(%1)").arg(k + 2), caption, doubleClick, below(kPlaces.firstWindow, k));
    check1_[k + 10] =
        checkBox(QStringLiteral("Check1(%1)").arg(k + 10), caption, centring, below(kPlaces.firstWindow, k));
  }

  QGroupBox* feedback =
      frame(QStringLiteral("Frame1(4)"), tr(" 添削時のプロパティ "), Environment, kPlaces.feedbackFrame);
  option1_ = new QButtonGroup(this);
  const QString feedbackCaptions[3] = {tr("ﾒｯｾｰｼﾞﾎﾞｯｸｽ"), tr("音声"), tr("なし")};
  for (int i = 0; i < 3; ++i) {
    option1_->addButton(optionButton(QStringLiteral("Option1(%1)").arg(i), feedbackCaptions[i], feedback,
                                     below(kPlaces.firstFeedback, i)),
                        i);
  }

  QGroupBox* sounds = frame(QStringLiteral("Frame1(2)"), QString(), Environment, kPlaces.soundFrame);
  const QString soundCaptions[2] = {tr("正"), tr("誤")};
  for (int i = 0; i < 2; ++i) {
    check2_[i] =
        checkBox(QStringLiteral("Check2(%1)").arg(i), soundCaptions[i], sounds, below(kPlaces.firstSoundSwitch, i));
    command2_[i] = pictureButton(QStringLiteral("Command2(%1)").arg(i), tipFor(soundCaptions[i]), false, sounds,
                                 below(kPlaces.firstSoundChooser, i));
    QToolButton* play =
        pictureButton(QStringLiteral("Command6(%1)").arg(i), QLatin1Char(' ') + soundCaptions[i] + tr(" （再生） "),
                      true, sounds, below(kPlaces.firstSoundPlayer, i));
    connect(command2_[i], &QToolButton::clicked, this, [this, i] { chooseSoundFile(keys::OptWave(i)); });
    connect(play, &QToolButton::clicked, this, [this, i] { playSound(keys::OptWave(i)); });
  }

  QGroupBox* editor = frame(QStringLiteral("Frame1(3)"), tr(" 編集ソフト "), Environment, kPlaces.editorFrame);
  option2_ = new QButtonGroup(this);
  QRadioButton* standard =
      optionButton(QStringLiteral("Option2(0)"), tr("標準（メモ帳）"), editor, kPlaces.standardEditor);
  QRadioButton* other = optionButton(QStringLiteral("Option2(1)"), tr("その他"), editor, kPlaces.otherEditor);
  option2_->addButton(standard, 0);
  option2_->addButton(other, 1);
  const Twips t = Twips::forWidget(this);
  command3_ = pictureButton(QStringLiteral("Command3"), tr(" その他 "), false, editor, {0, kPlaces.otherChooserTop});
  command3_->move(other->geometry().right() + t.px(kPlaces.otherChooserGap), command3_->y());
  connect(command3_, &QToolButton::clicked, this, &SettingsDialog::chooseEditor);

  connect(option1_, &QButtonGroup::idToggled, this, &SettingsDialog::updateSoundChoosers);
  connect(option2_, &QButtonGroup::idToggled, this, [this] { command3_->setEnabled(option2_->checkedId() == 1); });
  connect(option2_, &QButtonGroup::idClicked, this, &SettingsDialog::editorOptionSelected);
}

void SettingsDialog::buildToday() {
  const QString caption = tr(" 問題数 ");
  QGroupBox* box = frame(QStringLiteral("Frame1(20)"), caption, Today, kPlaces.todaysProblemsFrame);
  const Place& place = kPlaces.todaysProblemsFrame;
  const double width = kPlaces.countDisplayWidth;
  const double left = (place.w - width - kPlaces.spinnerWidth) / 2;
  const double top = (place.h - kPlaces.displayHeight) / 2 + kPlaces.countDisplayDrop;
  todaysProblems_ = valueDisplay(QStringLiteral("Label3(0)"), tr("きょうの練習の問題数"), box, left, top, width);
  todaysSpinner_ =
      spinner(QStringLiteral("UpDown3(0)"), tr("きょうの練習の問題数"), 1, kMaxProblems, box, left + width, top);
  connect(todaysSpinner_, &UpDown::valueChanged, todaysProblems_,
          [label = todaysProblems_](int value) { label->setText(QString::number(value)); });
  auto* note =
      new QLabel(tr("きょうの練習は、メイン画面の ﾌｧｲﾙ メニューの「きょうの練習」（Ctrl+G）で始めます。"
                    "九九・足し算・引き算のうち、その日に練習するとよい問題を、学習の記録から選んで出します。"
                    "間違えた問題は、少しあとにもう一度出ます。学年は 練習内容 の 学年別のおすすめ で選びます。"),
                 tabs_->page(Today));
  note->setObjectName(QStringLiteral("Label3(1)"));
  note->setFont(zorbin::font(Face::GothicP, 9.75));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note->setGeometry(Twips::forWidget(this).rect(kPlaces.todaysNote));
}

void SettingsDialog::buildInitial() {
  QGroupBox* learner = frame(QStringLiteral("Frame1(5)"), tr(" 解答者 "), Initial, kPlaces.learnerFrame);
  text1_ = new QLineEdit(learner);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setFont(zorbin::font(Face::Gothic, 12, true));
  setColours(text1_, QPalette::Base, QPalette::Text);
  text1_->setToolTip(tr(" 解答者 "));
  text1_->setAccessibleName(tr("解答者"));
  text1_->setGeometry(Twips::forWidget(this).rect(kPlaces.learnerName));

  QGroupBox* common = frame(QStringLiteral("Frame1(6)"), tr(" 共通 "), Initial, kPlaces.commonFrame);
  check3_[0] = checkBox(QStringLiteral("Check3(0)"), tr("解答時間の計測"), common, kPlaces.timed);
  check3_[1] = checkBox(QStringLiteral("Check3(1)"), tr("未解答を許す"), common, kPlaces.emptyAllowed);
  check3_[2] =
      checkBox(QStringLiteral("Check3(2)"), tr("設定桁数以下の問題を許す"), common, kPlaces.fewerDigitsAllowed);

  struct CountFrame {
    QString frameName;
    QString caption;
    QWidget* parent;
    Place place;
    int minimum, maximum;
  };
  const Twips t = Twips::forWidget(this);
  const CountFrame counts[3] = {
      {QStringLiteral("Frame1(10)"), tr(" 桁数 "), common, kPlaces.digitsFrame, 1, 3},
      {QStringLiteral("Frame1(11)"), tr(" 問題数 "), common, kPlaces.problemsFrame, 10, 100},
      {QStringLiteral("Frame1(7)"), tr(" 足し算（項数） "), tabs_->page(Initial), kPlaces.termsFrame, 2, 8},
  };
  const double displayWidth = kPlaces.countDisplayWidth;
  for (int i = 0; i < 3; ++i) {
    const CountFrame& c = counts[i];
    auto* box = new QGroupBox(c.caption, c.parent);
    box->setObjectName(c.frameName);
    box->setFont(zorbin::font(Face::GothicP, 9.75));
    box->setToolTip(c.caption);
    box->setGeometry(t.rect(c.place));
    const double left = (c.place.w - displayWidth - kPlaces.spinnerWidth) / 2;
    const double top = (c.place.h - kPlaces.displayHeight) / 2 + kPlaces.countDisplayDrop;
    label1_[i] = valueDisplay(QStringLiteral("Label1(%1)").arg(i), c.caption, box, left, top, displayWidth);
    upDown1_[i] =
        spinner(QStringLiteral("UpDown1(%1)").arg(i), c.caption, c.minimum, c.maximum, box, left + displayWidth, top);
    connect(upDown1_[i], &UpDown::valueChanged, label1_[i],
            [label = label1_[i]](int value) { label->setText(QString::number(value)); });
  }

  QGroupBox* subtraction = frame(QStringLiteral("Frame1(8)"), tr(" 引き算 "), Initial, kPlaces.subtractionFrame);
  check4_ = checkBox(QStringLiteral("Check4"), tr("マイナスの問題を許す"), subtraction, kPlaces.negativeAllowed);
  QGroupBox* table = frame(QStringLiteral("Frame1(9)"), tr(" 九九 "), Initial, kPlaces.tableFrame);
  check5_ = checkBox(QStringLiteral("Check5"), tr("順番に出題"), table, kPlaces.inOrder);

  QGroupBox* transfer = frame(QStringLiteral("Frame1(12)"), tr(" ソフトへの転送 "), Initial, kPlaces.transferFrame);
  option3_ = new QButtonGroup(this);
  const QString transferCaptions[3] = {tr("全ての成績"), tr("指定成績のみ"), tr("転送しない")};
  for (int i = 0; i < 3; ++i) {
    option3_->addButton(optionButton(QStringLiteral("Option3(%1)").arg(i), transferCaptions[i], transfer,
                                     below(kPlaces.firstTransfer, i)),
                        i);
  }
}

void SettingsDialog::buildGrading() {
  QGroupBox* bands = frame(QStringLiteral("Frame1(13)"), tr(" 採点基準 "), Grading, kPlaces.bandsFrame);
  const Twips t = Twips::forWidget(this);
  const QString rows[4] = {tr("満点！"), tr("良く出来ました"), tr("その調子"), tr("もっと頑張ろう")};
  for (int r = 0; r < 4; ++r) {
    const double top = kPlaces.firstBandTop + kPlaces.bandPitch * r;
    const double middle = top + (kPlaces.bandPitch - kPlaces.displayHeight) / 2;
    const double buttonTop = middle + (kPlaces.displayHeight - kRowHeight) / 2;
    if (r > 0) {
      auto* line = new QFrame(bands);
      line->setObjectName(QStringLiteral("Line1(%1)").arg(r - 1));
      line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      line->setGeometry(t.px(kPlaces.ruleInset), t.px(top) - 1, t.px(kPlaces.bandsFrame.w - 2 * kPlaces.ruleInset), 2);
    }
    auto* caption = new QLabel(rows[r], bands);
    caption->setObjectName(QStringLiteral("Label6(%1)").arg(r));
    caption->setFont(zorbin::font(Face::GothicP, 11.25));
    caption->setToolTip(tipFor(rows[r]));
    caption->setGeometry(t.rect(kPlaces.gradeCaptionLeft, middle, kPlaces.gradeCaptionWidth, kPlaces.displayHeight));

    // The choosers' tooltips are the row labels between blanks; the first has no closing blank.
    const QString chooseTip = r == 0 ? tr(" 満点！") : tipFor(rows[r]);
    QToolButton* choose = pictureButton(QStringLiteral("Command4(%1)").arg(r), chooseTip, false, bands,
                                        {kPlaces.gradeChooserLeft, buttonTop});
    QToolButton* play =
        pictureButton(QStringLiteral("Command5(%1)").arg(r), QLatin1Char(' ') + rows[r] + tr("（再生） "), true, bands,
                      {kPlaces.gradePlayerLeft, buttonTop});
    connect(choose, &QToolButton::clicked, this, [this, r] { chooseSoundFile(keys::OptWave2(r)); });
    connect(play, &QToolButton::clicked, this, [this, r] { playSound(keys::OptWave2(r)); });
    if (r == 0) continue;

    const int lower = 2 * (r - 1), upper = lower + 1;
    const QString tip = tipFor(rows[r]);
    label2_[lower] = valueDisplay(QStringLiteral("Label2(%1)").arg(lower), tip, bands, kPlaces.lowerLeft, middle,
                                  kPlaces.boundWidth);
    upDown2_[lower] =
        spinner(QStringLiteral("UpDown2(%1)").arg(lower), tip, 0, 99, bands, kPlaces.lowerSpinnerLeft, middle);
    auto* to = new QLabel(tr("～"), bands);
    to->setObjectName(QStringLiteral("Label6(%1)").arg(r + 4));
    to->setFont(zorbin::font(Face::GothicP, 11.25));
    to->setAlignment(Qt::AlignCenter);
    to->setToolTip(tipFor(to->text()));
    to->setGeometry(t.rect(kPlaces.toLeft, middle, kPlaces.toWidth, kPlaces.displayHeight));
    label2_[upper] = valueDisplay(QStringLiteral("Label2(%1)").arg(upper), tip, bands, kPlaces.upperLeft, middle,
                                  kPlaces.boundWidth);
    upDown2_[upper] =
        spinner(QStringLiteral("UpDown2(%1)").arg(upper), tip, 0, 99, bands, kPlaces.upperSpinnerLeft, middle);
    connect(upDown2_[lower], &UpDown::valueChanged, this, [this, lower](int v) { lowerBoundChanged(lower, v); });
    connect(upDown2_[upper], &UpDown::valueChanged, this, [this, upper](int v) { upperBoundChanged(upper, v); });
  }
}

void SettingsDialog::buildButtons() {
  const Twips t = Twips::forWidget(this);
  struct BottomButton {
    QString caption;
    QString tooltip;
  };
  const BottomButton bottomButtons[4] = {{QStringLiteral("OK"), QStringLiteral(" OK ")},
                                         {tr("キャンセル"), tr(" キャンセル ")},
                                         {tr("適用(&A)"), tr(" 適用 ")},
                                         {tr("ヘルプ"), tr(" ヘルプ ")}};
  QPushButton* buttons[4];
  for (int i = 0; i < 4; ++i) {
    buttons[i] = new QPushButton(bottomButtons[i].caption, this);
    buttons[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
    buttons[i]->setFont(zorbin::font(Face::UiGothic, 9));
    buttons[i]->setToolTip(bottomButtons[i].tooltip);
    buttons[i]->setAutoDefault(false);
    buttons[i]->setGeometry(t.rect(kPlaces.buttonLefts[static_cast<std::size_t>(i)], kPlaces.buttonTop,
                                   kPlaces.buttonWidth, kPlaces.buttonHeight));
  }
  buttons[0]->setDefault(true);
  connect(buttons[0], &QPushButton::clicked, this, &SettingsDialog::saveAllAndClose);
  connect(buttons[1], &QPushButton::clicked, this, &SettingsDialog::reject);
  connect(buttons[2], &QPushButton::clicked, this, &SettingsDialog::applyCurrentTab);
  connect(buttons[3], &QPushButton::clicked, this, &SettingsDialog::showHelpForCurrentTab);
}

// ---------------------------------------------------------------------------------------
// Which control shows which key, and how

SettingsDialog::Mapping SettingsDialog::tickedWhenOne(QCheckBox* box) {
  return {[box](const std::string& text) { box->setChecked(text == "1"); },
          [box] { return std::string(box->isChecked() ? "1" : "0"); }};
}

SettingsDialog::Mapping SettingsDialog::tickedByNumber(QCheckBox* box) {
  return {[box](const std::string& text) { box->setChecked(clampedInt(text, 0, 1) == 1); },
          [box] { return std::string(box->isChecked() ? "1" : "0"); }};
}

SettingsDialog::Mapping SettingsDialog::selectedOption(QButtonGroup* group) {
  return {[group](const std::string& text) {
            group->button(clampedInt(text, 0, static_cast<int>(group->buttons().size()) - 1))->setChecked(true);
          },
          [group] { return std::to_string(group->checkedId()); }};
}

SettingsDialog::Mapping SettingsDialog::shownCount(QLabel* display, UpDown* spinner) {
  return {[display, spinner](const std::string& text) {
            const int value = clampedInt(text, spinner->minimum(), spinner->maximum());
            const QSignalBlocker quiet(spinner);
            spinner->setValue(value);
            display->setText(QString::number(value));
          },
          [display] { return display->text().toStdString(); }};
}

SettingsDialog::Mapping SettingsDialog::editedText(QLineEdit* edit) {
  // The stored text is given back unchanged while the box still shows it, whatever bytes it
  // holds; a name longer than the box's usual limit is shown whole.
  auto loaded = std::make_shared<std::string>();
  return {[edit, loaded](const std::string& text) {
            *loaded = text;
            const QString shown = QString::fromStdString(text);
            edit->setMaxLength(std::max(edit->maxLength(), static_cast<int>(shown.size())));
            edit->setText(shown);
          },
          [edit, loaded] {
            return edit->text() == QString::fromStdString(*loaded) ? *loaded : edit->text().toStdString();
          }};
}

SettingsDialog::Mapping SettingsDialog::heldCopy(const std::string& key) const {
  const SettingsModel& settings = state_.settings;
  return {[](const std::string&) {}, [&settings, key] { return settings.text(key); }};
}

void SettingsDialog::bindControls() {
  bindings_ = {
      {Environment, std::string(keys::OptLogo), tickedWhenOne(check1_[0])},
      {Environment, std::string(keys::OptSeiDisp), tickedWhenOne(check1_[18])},
      {Environment, std::string(keys::OptLAct), tickedWhenOne(check1_[1])},
  };
  for (int n = 0; n < kWindowSlotCount; ++n) {
    bindings_.push_back({Environment, keys::OptDEnd(n), tickedWhenOne(check1_[n + 2])});
    bindings_.push_back({Environment, keys::OptCenter(n), tickedWhenOne(check1_[n + 10])});
  }
  bindings_.push_back({Environment, std::string(keys::OptMsg0), selectedOption(option1_)});
  bindings_.push_back({Environment, std::string(keys::OptMsg1), tickedByNumber(check2_[0])});
  bindings_.push_back({Environment, std::string(keys::OptMsg2), tickedByNumber(check2_[1])});
  for (int n = 0; n < 2; ++n) bindings_.push_back({Environment, keys::OptWave(n), heldCopy(keys::OptWave(n))});

  bindings_.push_back({Initial, std::string(keys::OptSol), editedText(text1_)});
  bindings_.push_back({Initial, std::string(keys::OptLim), tickedByNumber(check3_[0])});
  bindings_.push_back({Initial, std::string(keys::OptPer), tickedByNumber(check3_[1])});
  bindings_.push_back({Initial, std::string(keys::OptKeta2), tickedByNumber(check3_[2])});
  bindings_.push_back({Initial, std::string(keys::OptKeta), shownCount(label1_[0], upDown1_[0])});
  bindings_.push_back({Initial, std::string(keys::OptToi), shownCount(label1_[1], upDown1_[1])});
  bindings_.push_back({Initial, std::string(keys::OptKou), shownCount(label1_[2], upDown1_[2])});
  bindings_.push_back({Initial, std::string(keys::OptMin), tickedByNumber(check4_)});
  bindings_.push_back({Initial, std::string(keys::OptQmod), tickedByNumber(check5_)});
  bindings_.push_back({Initial, std::string(keys::OptSend), selectedOption(option3_)});

  for (int i = 0; i < 6; ++i) bindings_.push_back({Grading, keys::OptSaiten(i), shownCount(label2_[i], upDown2_[i])});
  for (int n = 0; n < 4; ++n) bindings_.push_back({Grading, keys::OptWave2(n), heldCopy(keys::OptWave2(n))});

  bindings_.push_back({Today, std::string(keys::OptPracticeSize), shownCount(todaysProblems_, todaysSpinner_)});
  for (std::string_view key : PracticeTab::keys()) {
    bindings_.push_back({Practice,
                         std::string(key),
                         {[this, key](const std::string& text) { practice_->showText(key, text); },
                          [this, key] { return practice_->text(key); }}});
  }
}

// ---------------------------------------------------------------------------------------
// Loading and saving

void SettingsDialog::load() {
  const SettingsModel& settings = state_.settings;
  for (const Binding& binding : bindings_) binding.mapping.load(settings.text(binding.key));
  setCurrentTab(clampedInt(settings.text(keys::OptLATab), 0, tabs_->count() - 1));

  const int editor = clampedInt(settings.text(keys::OptEdit), 0, 1);
  option2_->button(editor)->setChecked(true);
  optEdit3_ = settings.editorProgram();
  fileR_ = editor == 1 ? optEdit3_ : std::string();
  updateSoundChoosers();
  command3_->setEnabled(editor == 1);
  showPresetState();
}

SettingsDialog::Changes SettingsDialog::changesOf(Tab tab) {
  Changes changes;
  const auto add = [&](const std::string& key, std::string text) {
    if (state_.settings.storedText(key) != text) changes.emplace_back(key, std::move(text));
  };
  std::string remembersTab;
  for (const Binding& binding : bindings_) {
    if (binding.key == keys::OptLAct) remembersTab = binding.mapping.save();
    if (binding.tab == tab || (tab == Practice && presetKeys_.count(binding.key)))
      add(binding.key, binding.mapping.save());
  }
  if (tab == Practice) {
    for (const auto& [key, text] : presetOnly_) add(key, text);
  }
  if (tab != Environment) return changes;
  if (remembersTab == "1") add(std::string(keys::OptLATab), std::to_string(currentTab()));
  if (option2_->checkedId() == 1 && !otherProgramChosen(optEdit3_)) {
    option2_->button(0)->setChecked(true);
    editorOptionSelected(0);
  }
  add(std::string(keys::OptEdit), std::to_string(option2_->checkedId()));
  add(std::string(keys::OptEdit2), optEdit3_);
  return changes;
}

bool SettingsDialog::store(const Changes& changes) {
  if (changes.empty()) return true;
  return state_.settings.changeAll(changes);
}

bool SettingsDialog::saveEnvironment() { return store(changesOf(Environment)); }

bool SettingsDialog::saveInitial() { return store(changesOf(Initial)); }

bool SettingsDialog::saveGrading() { return store(changesOf(Grading)); }

bool SettingsDialog::saveToday() { return store(changesOf(Today)); }

bool SettingsDialog::savePractice() {
  // A preset chosen on this tab also set values of 初期設定 and values no control shows;
  // they are saved with it.
  const bool kept = store(changesOf(Practice));
  presetKeys_.clear();
  presetOnly_.clear();
  return kept;
}

void SettingsDialog::applyPreset(int number) {
  const GradePreset* preset = gradePreset(number);
  if (!preset) return;
  for (const auto& [key, text] : preset->values) {
    const auto binding =
        std::find_if(bindings_.begin(), bindings_.end(), [key = key](const Binding& b) { return b.key == key; });
    if (binding == bindings_.end()) {
      presetOnly_[std::string(key)] = std::string(text);
      continue;
    }
    binding->mapping.load(std::string(text));
    if (binding->tab != Practice) presetKeys_.insert(binding->key);
  }
  showPresetState();
}

std::string SettingsDialog::shownText(const std::string& key) const {
  for (const Binding& binding : bindings_) {
    if (binding.key == key) return binding.mapping.save();
  }
  const auto held = presetOnly_.find(key);
  return held != presetOnly_.end() ? held->second : state_.settings.text(key);
}

void SettingsDialog::showPresetState() {
  const GradePreset* preset = gradePreset(practice_->chosenPreset());
  const bool holds =
      preset && presetHolds(*preset, [this](std::string_view key) { return shownText(std::string(key)); });
  practice_->showPreset(practice_->chosenPreset(), holds);
}

Settings SettingsDialog::shownSettings() const {
  Settings shown = state_.settings.values();
  for (const Binding& binding : bindings_) shown.set(binding.key, binding.mapping.save());
  return shown;
}

bool SettingsDialog::repeatsAccepted() {
  const SheetSettings shown = SheetSettings::fromSettings(shownSettings());
  const std::vector<ShortPool> pools = shortPools(shown);
  if (pools.empty() || pools == shortPools(SheetSettings::fromSettings(state_.settings.values()))) return true;
  setCurrentTab(Practice);
  QString question;
  for (const ShownText& piece : shortPoolQuestion(pools, shown.problems)) question += coreText(piece);
  return platform_.showMessage(this, question, tr("設定確認"), MessageIcon::Question, MessageButtons::OkCancel) ==
         MessageAnswer::Ok;
}

bool SettingsDialog::choicesPossible() {
  const ChoiceConflict conflict =
      conflictOf(practice_->choices(), label1_[0]->text().toInt(), label1_[2]->text().toInt());
  if (conflict == ChoiceConflict::None) return true;
  setCurrentTab(Practice);
  platform_.showMessage(this, coreText(conflictMessage(conflict)), tr("設定確認"), MessageIcon::Exclamation);
  return false;
}

bool SettingsDialog::reportUnsaved(bool kept) {
  if (!kept) {
    platform_.showMessage(this,
                          tr("設定を保存できませんでした。\n設定の保存先に書き込めません。"
                             "空き容量と書き込みの権限を確かめてから、もう一度保存して下さい。"),
                          tr("保存確認"), MessageIcon::Stop);
  }
  return kept;
}

// ---------------------------------------------------------------------------------------
// The learner's actions

void SettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_) return;
  placed_ = true;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

int SettingsDialog::execModal() {
  if (isVisible()) hide();
  return exec();
}

void SettingsDialog::saveAllAndClose() {
  if (!choicesPossible() || !repeatsAccepted()) return;
  // Every tab's changes as one change of the store.
  Changes changes;
  for (const Tab tab : {Environment, Initial, Grading, Practice, Today}) {
    for (auto& change : changesOf(tab)) {
      const bool already =
          std::any_of(changes.begin(), changes.end(), [&](const auto& c) { return c.first == change.first; });
      if (!already) changes.push_back(std::move(change));
    }
  }
  const bool kept = store(changes);
  if (kept) {
    presetKeys_.clear();
    presetOnly_.clear();
  }
  // When the store could not keep the settings the dialog stays open: they hold for this
  // run, and the learner can try again or cancel.
  if (reportUnsaved(kept)) accept();
}

void SettingsDialog::applyCurrentTab() {
  bool kept = true;
  switch (currentTab()) {
    case Environment:
      kept = saveEnvironment();
      break;
    case Initial:
      if (!choicesPossible() || !repeatsAccepted()) return;
      kept = saveInitial();
      break;
    case Grading:
      kept = saveGrading();
      break;
    case Today:
      kept = saveToday();
      break;
    default:
      if (!choicesPossible() || !repeatsAccepted()) return;
      kept = savePractice();
      break;
  }
  reportUnsaved(kept);
}

void SettingsDialog::showHelpForCurrentTab() {
  opener_.openHelp(HelpCommand::Context, static_cast<quint32>(kHelpTopics[currentTab()]));
}

int SettingsDialog::currentTab() const { return tabs_->currentIndex(); }

void SettingsDialog::setCurrentTab(int tab) { tabs_->setCurrentIndex(tab); }

void SettingsDialog::updateSoundChoosers() {
  for (QToolButton* chooser : command2_) chooser->setEnabled(option1_->checkedId() == 1);
}

void SettingsDialog::editorOptionSelected(int index) {
  if (index == 0) {
    optEdit3_ = kStandardEditor;
  } else if (!fileR_.empty()) {
    optEdit3_ = fileR_;
  }
}

// The chosen file is the sound's in-memory value at once, played from then on in this run;
// the store follows when its tab is saved, and キャンセル does not take the choice back.
void SettingsDialog::chooseSoundFile(const std::string& key) {
  const QString chosen =
      platform_.chooseFileToOpen(this, FileOpenRequest{tr("音声ﾌｧｲﾙの選択"), qtFilter(tr(kWindowFilterWave)),
                                                       QString::fromStdString(state_.programDir),
                                                       QString::fromStdString(state_.settings.text(key))});
  if (!chosen.isEmpty()) state_.settings.holdForThisRun(key, chosen.toStdString());
}

void SettingsDialog::chooseEditor() {
  const QString chosen =
      platform_.chooseFileToOpen(this, FileOpenRequest{tr("編集ｿﾌﾄの選択"), qtFilter(tr(kWindowFilterExe)),
                                                       QString::fromStdString(state_.programDir), QString()});
  if (chosen.isEmpty()) return;
  fileR_ = chosen.toStdString();
  optEdit3_ = fileR_;
}

void SettingsDialog::playSound(const std::string& key) {
  platform_.playWave(loadWave(state_.wavePath(state_.settings.text(key))));
}

// A lower bound may not be raised to its upper bound or past it; lowering it, and moving an
// upper bound either way, is always shown.
void SettingsDialog::lowerBoundChanged(int row, int value) {
  const int shown = label2_[row]->text().toInt();
  if (value > shown && value >= upDown2_[row + 1]->value()) {
    const QSignalBlocker quiet(upDown2_[row]);
    upDown2_[row]->setValue(shown);
    return;
  }
  label2_[row]->setText(QString::number(value));
}

void SettingsDialog::upperBoundChanged(int row, int value) { label2_[row]->setText(QString::number(value)); }

}  // namespace zorbin

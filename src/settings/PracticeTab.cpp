// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "DialogControls.h"
#include "PracticeLayout.h"
#include "SettingsLayout.h"
#include "common/CoreText.h"
#include "common/Fonts.h"
#include "core/GradePresets.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {

namespace {

QButtonGroup* optionGroup(QWidget* owner, const QString& name, const std::vector<QString>& captions, QWidget* frame,
                          double x, double y, double dx, double dy) {
  auto* group = new QButtonGroup(owner);
  for (size_t i = 0; i < captions.size(); ++i) {
    group->addButton(
        dialogOption(QStringLiteral("%1(%2)").arg(name).arg(i), captions[i], frame, x + dx * i, y + dy * i),
        static_cast<int>(i));
  }
  return group;
}

QLabel* caption(const QString& text, QWidget* parent, double x, double y, double w) {
  auto* label = new QLabel(text, parent);
  label->setFont(zorbin::font(Face::GothicP, 11.25));
  label->setGeometry(Twips::forWidget(parent).rect(x, y, w, kRowHeight));
  return label;
}

void check(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

// The sizes a number of 掛け算 and 割り算 can be given.
QStringList factorSizes() {
  return {PracticeTab::tr("桁数どおり"), PracticeTab::tr("1けた"), PracticeTab::tr("2けた"), PracticeTab::tr("3けた")};
}
}  // namespace

PracticeTab::PracticeTab(Platform& platform, QWidget* page) : QWidget(page), platform_(platform) {
  setObjectName(QStringLiteral("PracticeTab"));
  // The tab covers the whole tab control, as the dialog's pages do.
  const Place& tabs = settingsLayout().tabs;
  setGeometry(Twips::forWidget(page).rect(0, 0, tabs.w, tabs.h));
  build();
}

const std::vector<std::string_view>& PracticeTab::keys() {
  static const std::vector<std::string_view> keys{
      keys::OptCarry,    keys::OptBorrow,   keys::OptDan,      keys::OptDanOrder, keys::OptTaxRate, keys::OptTaxMode,
      keys::OptGrade,    keys::OptMulKeta1, keys::OptMulKeta2, keys::OptDivKeta,  keys::OptQuoKeta, keys::OptRem,
      keys::OptAddRange, keys::OptSubRange, keys::OptUnique,   keys::OptStyle};
  return keys;
}

QComboBox* PracticeTab::choiceBox(const QString& name, const QString& what, const QStringList& items, QWidget* frame,
                                  double x, double y, double w) {
  auto* box = new QComboBox(frame);
  box->setObjectName(name);
  box->setFont(zorbin::font(Face::GothicP, 11.25));
  box->addItems(items);
  box->setToolTip(QLatin1Char(' ') + what + QLatin1Char(' '));
  // A screen reader on this system names a list by the entry it shows; the description
  // tells what it chooses.
  box->setAccessibleName(what);
  box->setAccessibleDescription(what);
  box->setGeometry(Twips::forWidget(frame).rect(x, y, w, kRowHeight));
  connect(box, &QComboBox::activated, this, &PracticeTab::changedByHand);
  return box;
}

void PracticeTab::build() {
  const PracticeLayout& l = practiceLayout();
  QGroupBox* presets = dialogFrame(QStringLiteral("Frame1(14)"), tr(" 学年別のおすすめ "), this, l.presets.x,
                                   l.presets.y, l.presets.w, l.presets.h);
  grade_ = new QComboBox(presets);
  grade_->setObjectName(QStringLiteral("Combo1"));
  grade_->setFont(zorbin::font(Face::GothicP, 11.25));
  grade_->setToolTip(tr(" 学年別のおすすめ "));
  grade_->setAccessibleName(tr("学年別のおすすめ"));
  grade_->setAccessibleDescription(
      tr("選ぶと、この画面の設定と、初期設定の桁数・項数などが、その学年で習う計算に合った値になります。"
         "そのあとで自由に変えられます。"));
  grade_->addItem(tr("選ばない"));
  for (int number = 1; number <= gradePresetCount(); ++number) grade_->addItem(coreText(gradePreset(number)->title));
  grade_->addItem(tr("カスタム"));
  grade_->setGeometry(Twips::forWidget(this).rect(l.presetBox));
  // Only the learner's choice applies a preset; loading the dialog shows the preset stored.
  // カスタム is what the box says after a change by hand; choosing it changes nothing.
  connect(grade_, &QComboBox::activated, this, [this](int index) {
    if (index >= 1 && index <= gradePresetCount()) {
      chosenPreset_ = index;
      emit presetChosen(index);
    } else if (index == 0) {
      chosenPreset_ = 0;
    } else {
      emit changedByHand();
    }
  });
  unique_ = dialogCheckBox(QStringLiteral("Check7"), tr("同じ問題をくり返さない"), presets, l.unique.x, l.unique.y);
  connect(unique_, &QCheckBox::clicked, this, &PracticeTab::changedByHand);

  // クラシック, the program as it always was, or やさしい表示, the screen for young children.
  QGroupBox* screen = dialogFrame(QStringLiteral("Frame.Screen"), tr(" 画面（がめん） "), this, l.screen.x, l.screen.y,
                                  l.screen.w, l.screen.h);
  screen_ = new QComboBox(screen);
  screen_->setObjectName(QStringLiteral("ComboStyle"));
  screen_->setFont(zorbin::font(Face::GothicP, 9));
  screen_->addItems({tr("クラシック"), tr("やさしい表示")});
  screen_->setToolTip(tr(" 画面 "));
  screen_->setAccessibleName(tr("画面"));
  screen_->setAccessibleDescription(tr("やさしい表示は、小さい子どものための大きな字の画面です。"));
  screen_->setGeometry(Twips::forWidget(screen).rect(l.screenBox));
  connect(screen_, &QComboBox::activated, this, &PracticeTab::changedByHand);

  QGroupBox* carry = dialogFrame(QStringLiteral("Frame1(15)"), tr(" 足し算（繰り上がり） "), this, l.addition.x,
                                 l.addition.y, l.addition.w, l.addition.h);
  carry_ = optionGroup(this, QStringLiteral("Option4"), {tr("どちらでも"), tr("繰り上がりなし"), tr("繰り上がりあり")},
                       carry, l.optionLeft, l.firstRow, 0, l.rowStep);
  additionRange_ = choiceBox(QStringLiteral("Combo2"), tr("足し算の範囲"),
                             {tr("数は桁数どおり"), tr("たして10まで"), tr("20までのくり上がり")}, carry, l.range.x,
                             l.range.y, l.range.w);
  QGroupBox* borrow = dialogFrame(QStringLiteral("Frame1(16)"), tr(" 引き算（繰り下がり） "), this, l.subtraction.x,
                                  l.subtraction.y, l.subtraction.w, l.subtraction.h);
  borrow_ = optionGroup(this, QStringLiteral("Option5"), {tr("どちらでも"), tr("繰り下がりなし"), tr("繰り下がりあり")},
                        borrow, l.optionLeft, l.firstRow, 0, l.rowStep);
  subtractionRange_ = choiceBox(QStringLiteral("Combo3"), tr("引き算の範囲"),
                                {tr("数は桁数どおり"), tr("10からひく"), tr("20までのくり下がり")}, borrow, l.range.x,
                                l.range.y, l.range.w);

  QGroupBox* tax = dialogFrame(QStringLiteral("Frame1(18)"), tr(" 消費税 "), this, l.tax.x, l.tax.y, l.tax.w, l.tax.h);
  std::vector<QString> rates;
  for (int rate : kTaxRates) rates.push_back(tr("%1％").arg(rate));
  rate_ = optionGroup(this, QStringLiteral("Option7"), rates, tax, l.optionLeft, l.firstRow, l.rateStep, 0);
  taxMode_ = optionGroup(this, QStringLiteral("Option8"), {tr("税額（値段×税率）"), tr("税込価格"), tr("税額（円）")},
                         tax, l.optionLeft, l.firstRow + l.rowStep, 0, l.rowStep);
  for (QButtonGroup* group : {carry_, borrow_, rate_, taxMode_}) {
    connect(group, &QButtonGroup::idClicked, this, &PracticeTab::changedByHand);
  }

  buildSizes();

  QGroupBox* table =
      dialogFrame(QStringLiteral("Frame1(17)"), tr(" 九九の段 "), this, l.table.x, l.table.y, l.table.w, l.table.h);
  table->setAccessibleDescription(
      tr("九九と、1けた × 1けたの掛け算で出す段です。上がり・下がり・ばらばらは、九九を「順番に出題」"
         "するときの順番です。"));
  for (int r = 0; r < kTableRows; ++r) {
    rows_[r] = dialogCheckBox(QStringLiteral("Check6(%1)").arg(r), tr("%1の段").arg(r + 1), table,
                              l.optionLeft + l.rowStepX * (r % 5), l.firstRow + l.rowStep * (r / 5));
    connect(rows_[r], &QCheckBox::toggled, this, [this, r](bool ticked) { rowToggled(r, ticked); });
    connect(rows_[r], &QCheckBox::clicked, this, &PracticeTab::changedByHand);
  }
  // The order of the multipliers, beside the second row of the table's rows.
  multipliers_ = choiceBox(QStringLiteral("Combo9"), tr("九九を順番に出すときの順番"),
                           {tr("上がり（×1→×9）"), tr("下がり（×9→×1）"), tr("ばらばら")}, table,
                           l.orderX + l.orderLabelWidth, l.firstRow + l.rowStep, l.orderWidth);
  caption(tr("出す順番"), table, l.orderX, l.firstRow + l.rowStep, l.orderLabelWidth)->setBuddy(multipliers_);
}

void PracticeTab::buildSizes() {
  const PracticeLayout& l = practiceLayout();
  QGroupBox* sizes = dialogFrame(QStringLiteral("Frame1(19)"), tr(" 掛け算・割り算の数の大きさ "), this, l.sizes.x,
                                 l.sizes.y, l.sizes.w, l.sizes.h);
  // Each list with the caption before it, which a screen reader reads as its label.
  const QStringList sizeChoices = factorSizes();
  const auto labelled = [this, sizes](const QString& text, const Place& label, const char* name, const QString& what,
                                      const QStringList& items, const Place& at) {
    QComboBox* box = choiceBox(QString::fromLatin1(name), what, items, sizes, at.x, at.y, at.w);
    caption(text, sizes, label.x, label.y, label.w)->setBuddy(box);
    return box;
  };
  caption(tr("掛け算"), sizes, l.multiplication.x, l.multiplication.y, l.multiplication.w);
  factorDigits_[0] = labelled(tr("上の数"), l.upperLabel, "Combo4", tr("掛け算の上の数の桁数"), sizeChoices, l.upper);
  factorDigits_[1] = labelled(tr("下の数"), l.lowerLabel, "Combo5", tr("掛け算の下の数の桁数"), sizeChoices, l.lower);
  caption(tr("割り算"), sizes, l.division.x, l.division.y, l.division.w);
  divisorDigits_ =
      labelled(tr("わる数"), l.divisorLabel, "Combo6", tr("割り算のわる数の桁数"), sizeChoices.mid(0, 3), l.divisor);
  quotientDigits_ = labelled(tr("商"), l.quotientLabel, "Combo7", tr("割り算の商の桁数"), sizeChoices, l.quotient);
  remainder_ = labelled(tr("あまり"), l.remainderLabel, "Combo8", tr("割り算のあまり"),
                        {tr("なし"), tr("あり"), tr("ありとなし")}, l.remainder);
}

void PracticeTab::rowToggled(int row, bool ticked) {
  if (ticked || std::any_of(rows_.begin(), rows_.end(), [](QCheckBox* box) { return box->isChecked(); })) return;
  {
    const QSignalBlocker quiet(rows_[row]);
    rows_[row]->setChecked(true);
  }
  platform_.showMessage(this, tr("九九の段は、一つ以上選んで下さい。"), tr("設定確認"), MessageIcon::Exclamation);
}

void PracticeTab::showText(std::string_view key, const std::string& text) {
  if (key == keys::OptCarry) {
    check(carry_, static_cast<int>(carryChoiceOf(text)));
  } else if (key == keys::OptBorrow) {
    check(borrow_, static_cast<int>(carryChoiceOf(text)));
  } else if (key == keys::OptDan) {
    const auto rows = rowsOf(text);
    for (int r = 0; r < kTableRows; ++r) {
      const QSignalBlocker quiet(rows_[r]);
      rows_[r]->setChecked(rows[r]);
    }
  } else if (key == keys::OptDanOrder) {
    multipliers_->setCurrentIndex(static_cast<int>(multiplierOrderOf(text)));
  } else if (key == keys::OptTaxRate) {
    const int rate = taxRateOf(text);
    check(rate_, static_cast<int>(std::find(kTaxRates.begin(), kTaxRates.end(), rate) - kTaxRates.begin()));
  } else if (key == keys::OptTaxMode) {
    check(taxMode_, static_cast<int>(taxModeOf(text)));
  } else if (key == keys::OptGrade) {
    chosenPreset_ = gradeOf(text);
    grade_->setCurrentIndex(chosenPreset_);
  } else if (key == keys::OptMulKeta1 || key == keys::OptMulKeta2) {
    factorDigits_[key == keys::OptMulKeta1 ? 0 : 1]->setCurrentIndex(digitsOf(text, 3));
  } else if (key == keys::OptDivKeta) {
    divisorDigits_->setCurrentIndex(digitsOf(text, 2));
  } else if (key == keys::OptQuoKeta) {
    quotientDigits_->setCurrentIndex(digitsOf(text, 3));
  } else if (key == keys::OptRem) {
    remainder_->setCurrentIndex(static_cast<int>(remainderChoiceOf(text)));
  } else if (key == keys::OptAddRange) {
    additionRange_->setCurrentIndex(static_cast<int>(additionRangeOf(text)));
  } else if (key == keys::OptSubRange) {
    subtractionRange_->setCurrentIndex(static_cast<int>(subtractionRangeOf(text)));
  } else if (key == keys::OptUnique) {
    unique_->setChecked(uniqueOf(text));
  } else if (key == keys::OptStyle) {
    screen_->setCurrentIndex(text == "1" ? 1 : 0);
  }
}

void PracticeTab::showPreset(int number, bool holds) {
  chosenPreset_ = gradePreset(number) ? number : 0;
  grade_->setCurrentIndex(chosenPreset_ == 0 ? 0 : holds ? chosenPreset_ : gradePresetCount() + 1);
}

PracticeChoices PracticeTab::choices() const {
  PracticeChoices c;
  c.carry = static_cast<CarryChoice>(carry_->checkedId());
  c.borrow = static_cast<CarryChoice>(borrow_->checkedId());
  for (int r = 0; r < kTableRows; ++r) c.rows[r] = rows_[r]->isChecked();
  c.multipliers = static_cast<MultiplierOrder>(multipliers_->currentIndex());
  c.taxRate = kTaxRates[static_cast<size_t>(std::max(rate_->checkedId(), 0))];
  c.taxMode = static_cast<TaxMode>(taxMode_->checkedId());
  c.grade = chosenPreset_;
  c.factorDigits = {factorDigits_[0]->currentIndex(), factorDigits_[1]->currentIndex()};
  c.divisorDigits = divisorDigits_->currentIndex();
  c.quotientDigits = quotientDigits_->currentIndex();
  c.remainder = static_cast<RemainderChoice>(remainder_->currentIndex());
  c.additionRange = static_cast<AdditionRange>(additionRange_->currentIndex());
  c.subtractionRange = static_cast<SubtractionRange>(subtractionRange_->currentIndex());
  c.unique = unique_->isChecked();
  return c;
}

std::string PracticeTab::text(std::string_view key) const {
  if (key == keys::OptStyle) return screen_->currentIndex() == 1 ? "1" : "0";
  for (const auto& [k, text] : choices().storedTexts()) {
    if (k == key) return text;
  }
  return {};
}

}  // namespace zorbin

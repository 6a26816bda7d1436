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
#include "common/Fonts.h"
#include "core/GradePresets.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/Twips.h"

namespace zorbin {

namespace {

// The tab control's size in twips; the tab covers all of it, as the dialog's pages do.
constexpr double kTabWidth = 8400;
constexpr double kTabHeight = 4965;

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

QLabel* note(const QString& name, const QString& text, QWidget* parent, double x, double y, double w, double h) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(zorbin::font(Face::GothicP, 9));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(Twips::forWidget(parent).rect(x, y, w, h));
  return label;
}

void check(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

}  // namespace

PracticeTab::PracticeTab(Platform& platform, QWidget* page) : QWidget(page), platform_(platform) {
  setObjectName(QStringLiteral("PracticeTab"));
  setGeometry(Twips::forWidget(page).rect(0, 0, kTabWidth, kTabHeight));
  build();
}

const std::vector<std::string_view>& PracticeTab::keys() {
  static const std::vector<std::string_view> keys{keys::OptCarry,   keys::OptBorrow,  keys::OptDan,  keys::OptDanOrder,
                                                  keys::OptTaxRate, keys::OptTaxMode, keys::OptGrade};
  return keys;
}

void PracticeTab::build() {
  QGroupBox* presets =
      dialogFrame(QStringLiteral("Frame1(14)"), QStringLiteral(" 学年別のおすすめ "), this, 270, 450, 7860, 820);
  grade_ = new QComboBox(presets);
  grade_->setObjectName(QStringLiteral("Combo1"));
  grade_->setFont(zorbin::font(Face::GothicP, 11.25));
  grade_->setToolTip(QStringLiteral(" 学年別のおすすめ "));
  grade_->setAccessibleName(QStringLiteral("学年別のおすすめ"));
  grade_->addItem(QStringLiteral("選ばない"));
  for (int grade = 1; grade <= kGradeCount; ++grade) {
    const std::string_view title = gradePreset(grade)->title;
    grade_->addItem(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  }
  grade_->setGeometry(Twips::forWidget(this).rect(240, 300, 1500, 345));
  note(QStringLiteral("Label7(0)"),
       QStringLiteral("選ぶと、この画面の設定と、初期設定の桁数・項数などが、その学年に合った値になります。"
                      "そのあとで自由に変えられます。"),
       presets, 1890, 250, 5850, 540);
  // Only the learner's choice applies a preset; loading the dialog shows the grade stored.
  connect(grade_, &QComboBox::activated, this, [this](int index) {
    if (index >= 1) emit presetChosen(index);
  });

  QGroupBox* carry =
      dialogFrame(QStringLiteral("Frame1(15)"), QStringLiteral(" 足し算（繰り上がり） "), this, 270, 1320, 2460, 1470);
  carry_ =
      optionGroup(this, QStringLiteral("Option4"),
                  {QStringLiteral("どちらでも"), QStringLiteral("繰り上がりなし"), QStringLiteral("繰り上がりあり")},
                  carry, 240, 330, 0, 360);
  QGroupBox* borrow =
      dialogFrame(QStringLiteral("Frame1(16)"), QStringLiteral(" 引き算（繰り下がり） "), this, 2820, 1320, 2460, 1470);
  borrow_ =
      optionGroup(this, QStringLiteral("Option5"),
                  {QStringLiteral("どちらでも"), QStringLiteral("繰り下がりなし"), QStringLiteral("繰り下がりあり")},
                  borrow, 240, 330, 0, 360);

  QGroupBox* tax = dialogFrame(QStringLiteral("Frame1(18)"), QStringLiteral(" 消費税 "), this, 5370, 1320, 2760, 1470);
  std::vector<QString> rates;
  for (int rate : kTaxRates) rates.push_back(QStringLiteral("%1％").arg(rate));
  rate_ = optionGroup(this, QStringLiteral("Option7"), rates, tax, 240, 330, 780, 0);
  taxMode_ = optionGroup(this, QStringLiteral("Option8"),
                         {QStringLiteral("税額（値段×税率）"), QStringLiteral("税込価格")}, tax, 240, 690, 0, 360);

  QGroupBox* table =
      dialogFrame(QStringLiteral("Frame1(17)"), QStringLiteral(" 九九の段 "), this, 270, 2850, 7860, 2010);
  for (int r = 0; r < kTableRows; ++r) {
    rows_[r] = dialogCheckBox(QStringLiteral("Check6(%1)").arg(r), QStringLiteral("%1の段").arg(r + 1), table,
                              240 + 1000 * (r % 5), 330 + 360 * (r / 5));
    connect(rows_[r], &QCheckBox::toggled, this, [this, r](bool ticked) { rowToggled(r, ticked); });
  }
  multipliers_ =
      optionGroup(this, QStringLiteral("Option6"),
                  {QStringLiteral("上がり（×1→×9）"), QStringLiteral("下がり（×9→×1）"), QStringLiteral("ばらばら")},
                  table, 5400, 330, 0, 360);
  note(QStringLiteral("Label7(1)"),
       QStringLiteral("九九と、桁数 1 の掛け算で出す段です。上がり・下がり・ばらばらは、九九を「順番に出題」"
                      "するときの順番です。"),
       table, 240, 1080, 5000, 840);
}

void PracticeTab::rowToggled(int row, bool ticked) {
  if (ticked || std::any_of(rows_.begin(), rows_.end(), [](QCheckBox* box) { return box->isChecked(); })) return;
  {
    const QSignalBlocker quiet(rows_[row]);
    rows_[row]->setChecked(true);
  }
  platform_.showMessage(this, QStringLiteral("九九の段は、一つ以上選んで下さい。"), QStringLiteral("設定確認"),
                        MessageIcon::Exclamation);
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
    check(multipliers_, static_cast<int>(multiplierOrderOf(text)));
  } else if (key == keys::OptTaxRate) {
    const int rate = taxRateOf(text);
    check(rate_, static_cast<int>(std::find(kTaxRates.begin(), kTaxRates.end(), rate) - kTaxRates.begin()));
  } else if (key == keys::OptTaxMode) {
    check(taxMode_, static_cast<int>(taxModeOf(text)));
  } else if (key == keys::OptGrade) {
    grade_->setCurrentIndex(gradeOf(text));
  }
}

PracticeChoices PracticeTab::choices() const {
  PracticeChoices c;
  c.carry = static_cast<CarryChoice>(carry_->checkedId());
  c.borrow = static_cast<CarryChoice>(borrow_->checkedId());
  for (int r = 0; r < kTableRows; ++r) c.rows[r] = rows_[r]->isChecked();
  c.multipliers = static_cast<MultiplierOrder>(multipliers_->checkedId());
  c.taxRate = kTaxRates[static_cast<size_t>(std::max(rate_->checkedId(), 0))];
  c.taxMode = static_cast<TaxMode>(taxMode_->checkedId());
  c.grade = grade_->currentIndex();
  return c;
}

std::string PracticeTab::text(std::string_view key) const {
  for (const auto& [k, text] : choices().storedTexts()) {
    if (k == key) return text;
  }
  return {};
}

}  // namespace zorbin

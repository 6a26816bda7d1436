// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/PracticeChoices.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace zorbin {

class Platform;

// The tab "練習内容" of the settings dialog: carrying, borrowing and the ranges of the first
// school year, the sizes of factors, divisors and quotients and the remainders, the rows of
// 九九 and the order of their multipliers, the tax rate and what is asked, no repeats, the
// grade presets and the learner's screen (クラシック or やさしい表示). It covers the whole tab
// control, as the dialog's pages do, and shows and gives back the texts of its keys; the
// dialog loads, saves and checks them with the other tabs.
class PracticeTab : public QWidget {
  Q_OBJECT
 public:
  PracticeTab(Platform& platform, QWidget* page);

  // The keys this tab edits, in the order of the key table.
  static const std::vector<std::string_view>& keys();

  // Shows a key's stored text (a text outside its domain as the choice it is read as).
  void showText(std::string_view key, const std::string& text);
  // The text to save for a key: what the tab shows.
  std::string text(std::string_view key) const;
  // The choices as shown.
  PracticeChoices choices() const;
  // The preset box: the preset last chosen (0 for none), shown by its title while it holds
  // and as カスタム once a value of it was changed by hand.
  void showPreset(int number, bool holds);
  int chosenPreset() const { return chosenPreset_; }

 signals:
  // The learner chose this preset (1..gradePresetCount()); the dialog sets every value it
  // holds.
  void presetChosen(int number);
  // The learner changed a choice of the tab.
  void changedByHand();

 private:
  void build();
  void buildSizes();
  void rowToggled(int row, bool ticked);
  QComboBox* choiceBox(const QString& name, const QString& what, const QStringList& items, QWidget* frame, double x,
                       double y, double w);

  Platform& platform_;
  QComboBox* grade_ = nullptr;                 // 学年別のおすすめ
  QButtonGroup* carry_ = nullptr;              // 繰り上がり: OptCarry
  QButtonGroup* borrow_ = nullptr;             // 繰り下がり: OptBorrow
  std::array<QCheckBox*, kTableRows> rows_{};  // 九九の段, a box for each row: OptDan
  QComboBox* multipliers_ = nullptr;           // the order of the multipliers: OptDanOrder
  QButtonGroup* rate_ = nullptr;               // 消費税's rate: OptTaxRate, by its index in kTaxRates
  QButtonGroup* taxMode_ = nullptr;            // 税額, 税込価格 or 税額（円）: OptTaxMode
  QComboBox* additionRange_ = nullptr;         // OptAddRange
  QComboBox* subtractionRange_ = nullptr;      // OptSubRange
  std::array<QComboBox*, 2> factorDigits_{};   // OptMulKeta1 (the upper number), OptMulKeta2
  QComboBox* divisorDigits_ = nullptr;         // OptDivKeta
  QComboBox* quotientDigits_ = nullptr;        // OptQuoKeta
  QComboBox* remainder_ = nullptr;             // OptRem
  QCheckBox* unique_ = nullptr;                // OptUnique
  QComboBox* screen_ = nullptr;                // クラシック or やさしい表示: OptStyle
  int chosenPreset_ = 0;                       // OptGrade: the preset last chosen
};

}  // namespace zorbin

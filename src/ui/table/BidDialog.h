#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

#include "SkinButton.h"

class QPushButton;

namespace vantor {

// The bid dialog: thirteen numbers and "Misere" in two looks (plain buttons,
// or the card buttons of the purple design). It never closes without a bid
// unless the game is left.
class BidDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int NilButton = 14;

  explicit BidDialog(QWidget* parent);

  // Enables the buttons the partner's bid allows and chooses the look.
  void Prepare(int partnerBid, bool styled);
  // Lets the dialog close; the game sets it before closing the dialog itself.
  void SetDialogMayClose(bool mayClose) { dialogMayClose_ = mayClose; }
  bool DialogMayClose() const { return dialogMayClose_; }
  bool Styled() const { return styled_; }

  // Button n of the shown set: 1..13 the numbers, 14 "Misere".
  QAbstractButton* BidButton(int n) const;
  static int BidOfButton(int n) { return n == NilButton ? 0 : n; }

  void reject() override;

 signals:
  void BidChosen(int bid);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Choose(int bid);
  bool MayChoose(int bid) const;
  void ChooseTyped();

  std::array<QPushButton*, NilButton> plainButtons_{};
  std::array<SkinButton*, NilButton> skinButtons_{};
  bool dialogMayClose_ = false;
  bool styled_ = false;
  int typed_ = -1;
  QTimer typing_;
};

}  // namespace vantor

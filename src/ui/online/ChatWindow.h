#pragma once

#include <QDialog>
#include <QTimer>
#include <vector>

#include "ChatFiles.h"
#include "WorldListWire.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vantor {

struct Settings;
class SkinButton;

// The chat's ten newest messages, each in a band of two lines: number,
// flag, sex, city, time stamp, version and nick, then the text. A message
// newer than the last one seen carries "GNew".
class ChatArea : public QWidget {
  Q_OBJECT

 public:
  explicit ChatArea(QWidget* parent);
  void Show(std::vector<online::WorldRecord> messages, long long lastSeen, bool newestAtBottom);
  void ShowNoConnect();
  bool Connected() const { return connected_; }
  // The bands as text, top first, and how many carry "GNew".
  std::vector<QString> Lines() const;
  int NewMarks() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<online::WorldRecord> messages_;
  long long lastSeen_ = 0;
  bool connected_ = true;
};

// "Qel Games Chat": reads and sends lines under the passport, at most one
// per fifteen seconds.
class ChatWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int SendPauseMs = 15000;

  explicit ChatWindow(Settings& settings, QWidget* parent = nullptr);

  QLineEdit* LineEdit() const { return line_; }
  SkinButton* SendButton() const { return send_; }
  QCheckBox* BottomBox() const { return bottom_; }
  QCheckBox* OpenOnNewBox() const { return openOnNew_; }
  ChatArea& Area() const { return *area_; }
  QTimer& PauseTimer() { return pause_; }

  void Refresh();
  void Send();

 private:
  void AllowSending();
  void TakeChoices();

  Settings& settings_;
  online::ChatState state_;
  ChatArea* area_ = nullptr;
  QLineEdit* line_ = nullptr;
  QLabel* sendPicture_ = nullptr;
  SkinButton* send_ = nullptr;
  QCheckBox* bottom_ = nullptr;
  QCheckBox* openOnNew_ = nullptr;
  QTimer pause_;
};

}  // namespace vantor

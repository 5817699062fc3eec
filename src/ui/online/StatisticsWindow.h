#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace vantor {

struct Settings;
class SkinButton;

// "Statistics": the totals of all players from the service, and "I like this
// game!", which counts one like per installation.
class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks for a nick; nothing when the person cancels.
  using NickPrompt = std::function<std::optional<QString>()>;

  StatisticsWindow(Settings& settings, std::function<void()> writeSettings,
                   QWidget* parent = nullptr);
  void SetNickPrompt(NickPrompt prompt) { askNick_ = std::move(prompt); }

  // The value column, in the order of the rows.
  QString Value(int row) const;
  SkinButton* LikeButton() const { return like_; }
  void Like();

 private:
  void ShowTotals();
  bool EnsureNick();

  Settings& settings_;
  std::function<void()> writeSettings_;
  NickPrompt askNick_;
  std::vector<QLabel*> values_;
  SkinButton* like_ = nullptr;
  long long likes_ = 0;
};

inline constexpr int StatisticsRowCount = 10;
inline constexpr int LikesRow = 2;
inline constexpr int LastLikeRow = 3;

}  // namespace vantor

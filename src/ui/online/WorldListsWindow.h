#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QTableWidget;

namespace vantor {

struct Settings;
class SkinButton;

// The world lists. The classic look offers three lists (this platform, the
// mobile version, account cycles); the styled look seven tables, of which
// table 1 shows the account rating top ten, tables 6 and 7 the local club
// files and table 5 waits for the tournament. A list the service does not
// give shows "No Connect".
class WorldListsWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int TableCount = 7;
  static constexpr int ThisPlatformTable = 3;
  static constexpr int LocalClubTable = 6;
  static constexpr int NetClubTable = 7;

  WorldListsWindow(const Settings& settings, bool styled, int table, QWidget* parent = nullptr);

  void ShowTable(int table);
  int Table() const { return table_; }
  // What a test or a reader sees: the title, the rows as text, the lines under them.
  QString Title() const;
  std::vector<QString> Rows() const;
  QString ListSize() const;
  std::vector<QString> OwnResults() const;
  bool Connected() const;

 private:
  void AddChoice(int table, const QString& caption, int x, int y, int width);
  void ShowWorldList(int list);
  void ShowRatedAccounts();
  void ShowClubFile(const QString& name);
  void ShowNoConnect();

  const Settings& settings_;
  int table_ = 0;
  QLabel* title_ = nullptr;
  QTableWidget* rows_ = nullptr;
  QLabel* noConnect_ = nullptr;
  QLabel* size_ = nullptr;
  std::vector<QLabel*> own_;
};

}  // namespace vantor

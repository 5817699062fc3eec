#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

#include "CalendarDate.h"
#include "DayPictures.h"
#include "TextCatalogue.h"
#include "WindowScale.h"

class QLabel;
class QWidget;

namespace vantor::calendar {

// The two calendar pictures of the menu screen: the date sheet on the left,
// and on the right the year's animal and then each holiday of the day in
// turn, ten seconds each, every picture with its hint.
class MenuCalendar : public QObject {
 public:
  explicit MenuCalendar(QWidget* window);

  // Builds today's pictures in the language and places them for the window
  // scale; false, with nothing shown, when the calendar pack is missing.
  // Run again on a change of language, window size or background.
  bool Show(const WindowScale& scale, LangIndex language);
  // When the menu screen goes.
  void Hide();
  bool Shown() const { return !pictures_.empty(); }

  // The right picture's turn and the rebuild after midnight, every ten seconds.
  void Tick();

  const QLabel* LeftPicture() const { return left_; }
  const QLabel* RightPicture() const { return right_; }

  // The day the calendar takes for today: the system's date, or the day
  // VANTOR_TODAY names (YYYY-MM-DD), so that any day can be looked at.
  static CalendarDate Today();

  static constexpr int CycleMs = 10000;

 private:
  void ShowRight(std::size_t picture);

  QLabel* left_;
  QLabel* right_;
  QTimer timer_;
  std::vector<DayPicture> pictures_;
  std::size_t right_shown_ = 1;
  CalendarDate built_;
  WindowScale scale_;
  LangIndex language_ = LangIndex::English;
};

}  // namespace vantor::calendar

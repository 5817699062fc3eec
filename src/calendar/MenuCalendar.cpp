#include "MenuCalendar.h"

#include <QDate>
#include <QLabel>
#include <QPixmap>

namespace vantor::calendar {
namespace {

constexpr QRect LeftPlace(150, 95, 60, 100);
constexpr QRect RightPlace(550, 95, 60, 100);

QLabel* CalendarLabel(QWidget* window) {
  auto* label = new QLabel(window);
  label->setScaledContents(true);
  label->hide();
  return label;
}

void Put(QLabel* label, const DayPicture& picture) {
  label->setPixmap(QPixmap::fromImage(picture.Image));
  label->setToolTip(picture.Hint);
}

}  // namespace

MenuCalendar::MenuCalendar(QWidget* window)
    : QObject(window), left_(CalendarLabel(window)), right_(CalendarLabel(window)) {
  timer_.setInterval(CycleMs);
  connect(&timer_, &QTimer::timeout, this, &MenuCalendar::Tick);
}

CalendarDate MenuCalendar::Today() {
  if (const auto chosen = ParseIsoDate(qEnvironmentVariable("VANTOR_TODAY").toStdString()))
    return *chosen;
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

bool MenuCalendar::Show(const WindowScale& scale, LangIndex language) {
  scale_ = scale;
  language_ = language;
  built_ = Today();
  pictures_ = BuildCalendar({}, language, built_, scale.S);
  if (pictures_.empty()) {
    Hide();
    return false;
  }
  left_->setGeometry(scale.PlaceBox(LeftPlace));
  right_->setGeometry(scale.PlaceBox(RightPlace));
  Put(left_, pictures_[0]);
  ShowRight(1);
  left_->show();
  right_->show();
  timer_.start();
  return true;
}

void MenuCalendar::Hide() {
  timer_.stop();
  pictures_.clear();
  left_->hide();
  right_->hide();
}

void MenuCalendar::Tick() {
  if (!Shown()) return;
  // A new day (midnight, or a machine woken from sleep) builds everything anew.
  if (Today() != built_) {
    Show(scale_, language_);
    return;
  }
  ShowRight(right_shown_ + 1 < pictures_.size() ? right_shown_ + 1 : 1);
}

void MenuCalendar::ShowRight(std::size_t picture) {
  right_shown_ = picture;
  Put(right_, pictures_[picture]);
}

}  // namespace vantor::calendar

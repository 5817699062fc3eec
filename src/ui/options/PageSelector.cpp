/*
 * Replaces a tab widget's tab bar with a grid of checkable, mutually exclusive push buttons, one
 * for each page present at construction. Clicking a button sets the current tab, and the tab
 * widget's currentChanged checks the matching button, so the two stay in step. A resize lays the
 * grid out again and refits the captions.
 */
#include "PageSelector.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "TextDrawing.h"

namespace vantor {
namespace {

constexpr int CaptionPixels = 12;
// The room a push button's frame keeps around its text.
constexpr int FramePadding = 8;

}  // namespace

PageSelector::PageSelector(QTabWidget* pages, int columns, QWidget* parent)
    : QWidget(parent), pages_(pages), columns_(columns) {
  setObjectName("PageSelector");
  pages_->tabBar()->hide();
  for (int page = 0; page < pages_->count(); ++page) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString("PageButton%1").arg(page + 1));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, pages_, [this, page] { pages_->setCurrentIndex(page); });
    buttons_.push_back(button);
  }
  auto showCurrent = [this](int page) {
    // An index of -1 means the tab widget has no current page, and then no button is checked.
    if (page >= 0) buttons_[page]->setChecked(true);
  };
  connect(pages_, &QTabWidget::currentChanged, this, showCurrent);
  showCurrent(pages_->currentIndex());
}

void PageSelector::ShowCaptions() {
  for (int page = 0; page < pages_->count(); ++page) {
    QPushButton* button = buttons_[page];
    button->setText(pages_->tabText(page));
    QFont font = button->font();
    font.setPixelSize(CaptionPixels);
    // FittedFont is given the 12-pixel font and the button's width less the frame padding on both
    // sides.
    button->setFont(FittedFont(font, button->text(), button->width() - 2 * FramePadding));
  }
}

void PageSelector::resizeEvent(QResizeEvent*) { PlaceButtons(); }

void PageSelector::PlaceButtons() {
  // This is ceiling division; nine buttons in five columns give (9 + 4) / 5 = 2 rows.
  const int rows = (static_cast<int>(buttons_.size()) + columns_ - 1) / columns_;
  const int width = this->width() / columns_;
  // std::max keeps the divisor at least 1 when there are no buttons.
  const int height = this->height() / std::max(1, rows);
  for (int page = 0; page < static_cast<int>(buttons_.size()); ++page) {
    buttons_[page]->setGeometry(page % columns_ * width, page / columns_ * height, width, height);
  }
  // Captions are refitted because the button widths have just changed.
  ShowCaptions();
}

}  // namespace vantor

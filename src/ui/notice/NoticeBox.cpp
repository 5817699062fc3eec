#include "NoticeBox.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "NoticeLayout.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WebAddress.h"

namespace vantor {
namespace {

constexpr int ClientHeight = 90;
constexpr int LineTops[3] = {5, 21, 37};
constexpr int LineHeight = 24;
constexpr int NoticeFontHeight = 20;

}  // namespace

// "Comic Sans MS" 20 pixels high: the whole line, ascent and descent, is 20
// pixels, as the three lines 16 pixels apart expect.
QFont NoticeFont() {
  QFont font("Comic Sans MS");
  font.setBold(true);
  for (int pixels = NoticeFontHeight; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= NoticeFontHeight) break;
  }
  return font;
}

NoticeBox::NoticeBox(const QString& line1, const QString& line2, const QString& line3,
                     QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(texts::Attention));
  const QFont font = NoticeFont();
  const QFontMetrics metrics(font);
  const QString lines[3] = {line1, line2, line3};
  const int clientWidth =
      NoticeClientWidth({metrics.horizontalAdvance(line1), metrics.horizontalAdvance(line2),
                         metrics.horizontalAdvance(line3)});
  setFixedSize(clientWidth, ClientHeight);

  auto* picture = new QLabel(this);
  picture->setGeometry(5, 5, 48, 48);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));

  for (int i = 0; i < 3; ++i) {
    QLabel* label = new QLabel(this);
    label->setObjectName(QString("Line%1").arg(i + 1));
    // The lines may come from the online service: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(lines[i]);
    label->setFont(font);
    label->setGeometry(NoticeTextLeft, LineTops[i], clientWidth - NoticeTextLeft, LineHeight);
    label->setVisible(!lines[i].isEmpty());
    labels_[i] = label;
  }
  if (IsWebAddress(line3)) {
    QFont link = font;
    link.setUnderline(true);
    labels_[2]->setFont(link);
    labels_[2]->setStyleSheet("color: blue");
    labels_[2]->setCursor(Qt::PointingHandCursor);
    labels_[2]->installEventFilter(this);
  }

  okButton_ = new QPushButton(UiText(texts::Ok), this);
  okButton_->setObjectName("OkButton");
  okButton_->setFont(font);
  okButton_->setGeometry(5, 58, NoticeButtonWidth(clientWidth), 27);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* NoticeBox::Label(int line) const { return labels_[line - 1]; }

bool NoticeBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == labels_[2] && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QUrl address = WebAddress(labels_[2]->text());
    if (!address.isEmpty()) QDesktopServices::openUrl(address);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowNotice(const QString& line1, const QString& line2, const QString& line3, QWidget* parent) {
  NoticeBox box(line1, line2, line3, parent);
  box.exec();
}

}  // namespace vantor

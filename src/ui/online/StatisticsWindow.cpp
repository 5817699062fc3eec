#include "StatisticsWindow.h"

#include <QInputDialog>
#include <QLabel>

#include "DialogHeader.h"
#include "NameCheck.h"
#include "OnlineDialogLook.h"
#include "Settings.h"
#include "SkinButton.h"
#include "StatisticsRequests.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 420;
constexpr int ValueWidth = 110;
constexpr int RowStep = 24;
constexpr char Incognito[] = "Incognito";

const TextEntry* const Rows[StatisticsRowCount] = {&texts::NumberOfStarts,
                                                   &texts::NumberOfUniqueStarts,
                                                   &texts::Likes,
                                                   &texts::LastLike,
                                                   &texts::GamesPlayedWithPC,
                                                   &texts::CyclesPlayedWithPC,
                                                   &texts::WinningPeopleGameWithPC,
                                                   &texts::LossOfPeopleGameWithPC,
                                                   &texts::GamesPlayedNet,
                                                   &texts::GamesPlayedOnline};

std::optional<QString> AskNickInABox(QWidget* parent) {
  bool ok = false;
  const QString nick = QInputDialog::getText(parent, UiText(texts::Nick), UiText(texts::Nick),
                                             QLineEdit::Normal, QString(), &ok);
  if (!ok) return std::nullopt;
  return nick;
}

}  // namespace

StatisticsWindow::StatisticsWindow(Settings& settings, std::function<void()> writeSettings,
                                   QWidget* parent)
    : QDialog(parent), settings_(settings), writeSettings_(std::move(writeSettings)) {
  setObjectName("StatisticsWindow");
  askNick_ = [this] { return AskNickInABox(this); };
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::Statistics), "Stat");
  int top = header->geometry().bottom() + 12;
  for (const TextEntry* row : Rows) {
    PlacedLabel(this, UiText(*row), 14, top, ClientWidth - ValueWidth - 28);
    QLabel* value = PlacedLabel(this, {}, ClientWidth - ValueWidth - 14, top, ValueWidth);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values_.push_back(value);
    top += RowStep;
  }
  QLabel* note = PlacedLabel(this, UiText(texts::ThisStatisticIsMaintainedSinceVersion52), 14,
                             top + 6, ClientWidth - 28);
  note->setAlignment(Qt::AlignCenter);
  top += RowStep + 16;
  like_ = PlacedButton(this, UiText(texts::ILikeThisGame), 14, top, 220, "likeButton");
  auto* close =
      PlacedButton(this, UiText(texts::Close), ClientWidth - 124, top, 110, "closeButton");
  setFixedSize(ClientWidth, top + 44);
  like_->setEnabled(!settings_.VoteGiven);
  connect(like_, &QPushButton::clicked, this, &StatisticsWindow::Like);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  ShowTotals();
}

QString StatisticsWindow::Value(int row) const { return values_[row]->text(); }

void StatisticsWindow::ShowTotals() {
  const auto totals = online::FetchStatistics();
  if (!totals) {
    values_[0]->setText(UiText(texts::NoConnect));
    return;
  }
  likes_ = totals->Likes;
  const long long counts[] = {totals->Starts, totals->UniqueStarts, totals->Likes};
  for (int row = 0; row < 3; ++row) values_[row]->setText(QString::number(counts[row]));
  if (totals->LastLike != online::NoValue)
    values_[LastLikeRow]->setText(QString::fromStdString(totals->LastLike));
  for (int row = 4; row < StatisticsRowCount; ++row)
    values_[row]->setText(QString::number(totals->Games[row - 4]));
}

// While the passport still says "Incognito", a like needs a nick first.
bool StatisticsWindow::EnsureNick() {
  while (settings_.Nickname == Incognito) {
    const auto nick = askNick_();
    if (!nick) return false;
    if (online::IsValidName(nick->toStdString(), online::NickLimit))
      settings_.Nickname = nick->left(online::NickLimit);
  }
  return true;
}

void StatisticsWindow::Like() {
  if (!EnsureNick() || !online::SendLike(settings_.Nickname.toStdString())) return;
  like_->setEnabled(false);
  values_[LikesRow]->setText(QString::number(++likes_));
  values_[LastLikeRow]->setText(settings_.Nickname);
  settings_.VoteGiven = true;
  writeSettings_();
}

}  // namespace vantor

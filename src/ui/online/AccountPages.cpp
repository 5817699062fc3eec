#include "AccountPages.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

#include "AccountRequests.h"
#include "AccountSession.h"
#include "CountryChoice.h"
#include "LanguageTables.h"
#include "OnlineDialogLook.h"
#include "ProgramPictures.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int PageWidth = 560;
constexpr int ShownRows = 10;
constexpr int PhotoSide = 160;

const TextEntry* const ProfileCaptions[online::ProfileFieldCount] = {
    &texts::FirstName, &texts::LastName, &texts::AboutMe,   &texts::Telephone, &texts::EMail,
    &texts::Skype,     &texts::WebSite,  &texts::OkRu,      &texts::Vk,        &texts::Telegram,
    &texts::Facebook,  &texts::Twitter,  &texts::Instagram, &texts::YouTube};

QLabel* NoConnectLabel(QWidget* parent, int top) {
  QLabel* label = PlacedLabel(parent, UiText(texts::NoConnect), 0, top, PageWidth, "noConnect");
  label->setAlignment(Qt::AlignCenter);
  QFont large = label->font();
  large.setPointSize(large.pointSize() * 2);
  large.setBold(true);
  label->setFont(large);
  label->resize(PageWidth, 40);
  return label;
}

QTableWidgetItem* Cell(const QString& text, const QString& picture = {}) {
  auto* item = new QTableWidgetItem(text);
  if (!picture.isEmpty()) item->setIcon(QPixmap::fromImage(pictures::ProgramPicture(picture)));
  return item;
}

QString GameTitle() {
  const std::string_view title = TitleText(CurrentLanguage());
  return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

QString SexPicture(char sex) { return sex == 'W' ? "SexW" : "SexM"; }

}  // namespace

QString ProfileCaption(int field) { return UiText(*ProfileCaptions[field]); }

RatingPage::RatingPage(QWidget* parent) : QWidget(parent) {
  setObjectName("ratingPage");
  QLabel* title =
      PlacedLabel(this, UiText(texts::Top10BestRatedPlayers), 0, 6, PageWidth, "ratingTitle");
  title->setAlignment(Qt::AlignCenter);
  rows_ = new QTableWidget(ShownRows, 6, this);
  rows_->setObjectName("ratingRows");
  rows_->setGeometry(0, 34, PageWidth, 30 + ShownRows * 24);
  rows_->setHorizontalHeaderLabels({UiText(texts::NumeroSign), UiText(texts::Nick),
                                    UiText(texts::C), UiText(texts::Sex), UiText(texts::City),
                                    UiText(texts::Rating)});
  rows_->verticalHeader()->hide();
  rows_->verticalHeader()->setDefaultSectionSize(24);
  rows_->horizontalHeader()->setStretchLastSection(true);
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionMode(QAbstractItemView::NoSelection);
  for (const auto& [column, width] : {std::pair{0, 40}, {1, 110}, {2, 130}, {3, 40}, {4, 110}})
    rows_->setColumnWidth(column, width);
  noConnect_ = NoConnectLabel(this, 120);
  auto* refresh = PlacedButton(this, UiText(texts::Refresh), (PageWidth - 110) / 2,
                               rows_->geometry().bottom() + 10, 110, "refreshRatingButton");
  connect(refresh, &QPushButton::clicked, this, &RatingPage::Refresh);
}

void RatingPage::Refresh() {
  rows_->clearContents();
  const auto players = online::FetchTopRated();
  noConnect_->setVisible(!players);
  rows_->setVisible(players.has_value());
  if (!players) return;
  for (int row = 0; row < int(players->size()) && row < ShownRows; ++row) {
    const online::RatedPlayer& p = (*players)[row];
    rows_->setItem(row, 0, Cell(QString::number(row + 1) + "."));
    rows_->setItem(row, 1, Cell(QString::fromStdString(p.Nick)));
    rows_->setItem(row, 2, Cell(CountryName(p.Country)));
    rows_->setItem(row, 3, Cell({}, SexPicture(p.Sex)));
    rows_->setItem(row, 4, Cell(QString::fromStdString(p.City)));
    rows_->setItem(row, 5, Cell(QString::number(p.Rating, 'f', 2)));
  }
}

std::vector<QString> RatingPage::Rows() const {
  std::vector<QString> rows;
  for (int row = 0; row < ShownRows; ++row) {
    QStringList cells;
    for (int column = 0; column < rows_->columnCount(); ++column)
      if (const QTableWidgetItem* item = rows_->item(row, column))
        if (!item->text().isEmpty()) cells << item->text();
    if (!cells.isEmpty()) rows.push_back(cells.join(' '));
  }
  return rows;
}

bool RatingPage::Connected() const { return noConnect_->isHidden(); }

namespace {

const TextEntry* const ResultCaptions[] = {
    &texts::Game,         &texts::Player,      &texts::Rating,
    &texts::Place,        &texts::PlayedGames, &texts::MyBestScore,
    &texts::PlayedCycles, &texts::CurrentDeal, &texts::CurrentScore};

}  // namespace

ResultsPage::ResultsPage(QWidget* parent, online::AccountSession& session)
    : QWidget(parent), session_(session) {
  setObjectName("resultsPage");
  int top = 16;
  for (const TextEntry* caption : ResultCaptions) {
    PlacedLabel(this, UiText(*caption) + ":", 60, top, 200);
    values_.push_back(PlacedLabel(this, {}, 270, top, 230));
    top += 28;
  }
  auto* refresh = PlacedButton(this, UiText(texts::Refresh), (PageWidth - 110) / 2, top + 10, 110,
                               "refreshResultsButton");
  connect(refresh, &QPushButton::clicked, this, [this] {
    if (session_.LoggedIn()) online::RefreshRecord(session_);
    Show();
  });
}

void ResultsPage::Show() {
  const online::GameRecord& r = session_.Record;
  const bool known = session_.LoggedIn() && session_.RecordRead;
  const QString noConnect = session_.LoggedIn() ? UiText(texts::NoConnect) : QString();
  const QString values[] = {
      GameTitle(),
      QString::fromStdString(session_.User.Nick),
      QString::number(r.Rating, 'f', 2),
      session_.Place > 0 ? QString("%1 / %2").arg(session_.Place).arg(session_.Count) : "-",
      QString::number(r.Kon),
      QString::number(r.Best),
      QString::number(r.Sessions),
      QString::number(r.KonL),
      QString::number(r.Score)};
  for (std::size_t i = 0; i < values_.size(); ++i)
    values_[i]->setText(i == 0 || known ? values[i] : i == 1 ? noConnect : QString());
}

QString ResultsPage::Value(int line) const { return values_[line]->text(); }

ProfilePage::ProfilePage(QWidget* parent, bool own) : QWidget(parent) {
  setObjectName(own ? "ownProfilePage" : "presidentPage");
  photo_ = new QLabel(this);
  photo_->setObjectName("photo");
  photo_->setGeometry(0, 10, PhotoSide, PhotoSide);
  photo_->setFrameShape(QFrame::Box);
  photo_->setAlignment(Qt::AlignCenter);
  int top = 10;
  for (int i = 0; i < online::ProfileFieldCount; ++i) {
    PlacedLabel(this, ProfileCaption(i) + ":", PhotoSide + 14, top, 120);
    fields_[i] = PlacedLabel(this, {}, PhotoSide + 140, top, PageWidth - PhotoSide - 140);
    top += 22;
  }
  refresh_ = PlacedButton(this, UiText(texts::Refresh), 0, PhotoSide + 20, 110,
                          own ? "refreshProfileButton" : "refreshPresidentButton");
  connect(refresh_, &QPushButton::clicked, this, [this] { Load(nick_); });
  if (own)
    edit_ = PlacedButton(this, UiText(texts::EditProfile), 0, PhotoSide + 60, PhotoSide,
                         "editProfileButton");
}

void ProfilePage::Load(const std::string& nick) {
  nick_ = nick;
  photo_->clear();
  Show({});
  if (nick.empty()) return;
  if (const auto profile = online::ReadProfile(nick)) Show(*profile);
  if (const auto bytes = online::FetchPhoto(nick)) {
    QPixmap picture;
    if (picture.loadFromData(QByteArray::fromStdString(*bytes), "JPEG"))
      photo_->setPixmap(picture.scaled(PhotoSide - 2, PhotoSide - 2, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation));
  }
}

void ProfilePage::Show(const online::Profile& profile) {
  for (int i = 0; i < online::ProfileFieldCount; ++i)
    fields_[i]->setText(QString::fromStdString(profile[i]));
}

bool ProfilePage::HasPhoto() const { return !photo_->pixmap().isNull(); }

QString ProfilePage::Field(int field) const { return fields_[field]->text(); }

}  // namespace vantor

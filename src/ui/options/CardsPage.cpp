#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include "DeckNames.h"
#include "DeckTable.h"
#include "OptionsDialog.h"
#include "OptionsHost.h"
#include "ProgramPictures.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

// Download numbers of the packs the card pages offer.
constexpr int CardPackA = 1;
constexpr int CardPackB = 2;
constexpr int CardPackC = 8;

constexpr QSize PreviewCard(71, 96);
constexpr CardCode BackCard{'0', '0'};

// The names of the back sets 0..12.
const TextEntry* const BackSetNames[pictures::BackSetCount] = {
    &texts::Classical1, &texts::Medieval1, &texts::Medieval2, &texts::Carpet,  &texts::Cross,
    &texts::Chess,      &texts::Diamond,   &texts::Knightly,  &texts::Animals, &texts::Flowers,
    &texts::Places,     &texts::Other,     &texts::Russian};

enum BackChangeId { ToChangeDecks, AlwaysOne, Random };

// Draws a card of the window's deck at the preview's card size, whatever the window's size.
void DrawPreviewCard(QPainter& painter, const pictures::CardPictures& cards, int x, CardCode card) {
  const pictures::CardSize size = cards.Size();
  painter.save();
  painter.translate(x, 0);
  painter.scale(double(PreviewCard.width()) / size.Width,
                double(PreviewCard.height()) / size.Height);
  cards.DrawCard(painter, 0, 0, card);
  painter.restore();
}

QPixmap Transparent(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QWidget* OptionsDialog::CreateCardsPage() {
  auto* page = new QWidget;
  page->setObjectName("PageCards");
  decks_ = new QComboBox(page);
  decks_->setObjectName("ComboBoxDeck");
  decks_->setGeometry(10, 12, 330, 26);
  decks_->setIconSize(QSize(20, 20));
  decks_->setMaxVisibleItems(16);
  for (int deck = 0; deck < pictures::DeckCount; ++deck) {
    const QImage icon =
        pictures::ProgramPicture(pictures::SuitIconName(pictures::DeckSuitIcon(deck)));
    decks_->addItem(QIcon(QPixmap::fromImage(icon)), QString());
  }
  Texted([this] {
    for (int deck = 0; deck < pictures::DeckCount; ++deck)
      decks_->setItemText(deck, pictures::DeckName(deck));
  });
  connect(decks_, &QComboBox::activated, this, &OptionsDialog::ChooseDeck);

  deckPreview_ = new QLabel(page);
  deckPreview_->setObjectName("ImageDeck");
  deckPreview_->setGeometry(10, 50, 260, 96);

  const std::pair<int, const char*> packs[] = {
      {CardPackA, "06A"}, {CardPackB, "06B"}, {CardPackC, "06C"}};
  int left = 10;
  for (const auto& [pack, caption] : packs) {
    DownloadButton(page, pack, caption)->setGeometry(left, 165, 80, 30);
    left += 90;
  }
  decks_->setCurrentIndex(CurrentSettings().DeckNumber);
  DrawDeckPreview();
  return page;
}

void OptionsDialog::ChooseDeck(int deck) {
  CurrentSettings().DeckNumber = deck;
  host_.ApplyCards();
  // A deck whose pack is missing has fallen back to the built-in one.
  decks_->setCurrentIndex(CurrentSettings().DeckNumber);
  DrawDeckPreview();
  DrawBackPreview();
}

void OptionsDialog::DrawDeckPreview() {
  QPixmap preview = Transparent(deckPreview_->size());
  QPainter painter(&preview);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const char* shown[] = {"Jh", "Qd", "Kc", "As"};
  for (int card = 0; card < 4; ++card) {
    DrawPreviewCard(painter, host_.Cards(), card * 63, *CardFromAscii(shown[card]));
  }
  painter.end();
  deckPreview_->setPixmap(preview);
}

QWidget* OptionsDialog::CreateDecksPage() {
  auto* page = new QWidget;
  page->setObjectName("PageDecks");
  backSets_ = new QComboBox(page);
  backSets_->setObjectName("ComboBoxBackSet");
  backSets_->setGeometry(10, 12, 200, 26);
  for (int set = 0; set < pictures::BackSetCount; ++set) backSets_->addItem(QString());
  Texted([this] {
    for (int set = 0; set < pictures::BackSetCount; ++set)
      backSets_->setItemText(set, UiText(*BackSetNames[set]));
  });
  backSets_->setCurrentIndex(CurrentSettings().BackSet);
  connect(backSets_, &QComboBox::activated, this, &OptionsDialog::ChooseBackSet);

  auto* modification = new QGroupBox(page);
  modification->setObjectName("GroupModification");
  modification->setGeometry(10, 48, 200, 110);
  Texted(modification, texts::Modification);
  backChange_ = new QButtonGroup(this);
  const std::pair<BackChangeId, const TextEntry*> ways[] = {{ToChangeDecks, &texts::ToChangeDecks},
                                                            {AlwaysOne, &texts::AlwaysOne},
                                                            {Random, &texts::Random}};
  int top = 24;
  for (const auto& [id, text] : ways) {
    auto* way = new QRadioButton(modification);
    way->setObjectName(QString("RadioBack%1").arg(id));
    way->setGeometry(12, top, 180, 24);
    Texted(way, *text);
    backChange_->addButton(way, id);
    top += 27;
  }
  connect(backChange_, &QButtonGroup::idClicked, this, [this](int id) {
    CurrentSettings().AlwaysOneBack = id == AlwaysOne;
    host_.ApplyCards();
    DrawBackPreview();
  });

  backPreview_ = new QLabel(page);
  backPreview_->setObjectName("ImageBack");
  backPreview_->setGeometry(250, 12, PreviewCard.width(), PreviewCard.height());
  DownloadButton(page, CardPackB, "06B")->setGeometry(10, 170, 80, 30);
  ShowBackChange();
  DrawBackPreview();
  return page;
}

void OptionsDialog::ChooseBackSet(int set) {
  Settings& settings = CurrentSettings();
  settings.BackSet = set;
  // A random set forgets "Always one": back on another set, "To change decks" is chosen.
  if (pictures::IsRandomBackSet(set)) settings.AlwaysOneBack = false;
  host_.ApplyCards();
  // A missing pack has put back the built-in set, and perhaps the built-in deck.
  backSets_->setCurrentIndex(settings.BackSet);
  decks_->setCurrentIndex(settings.DeckNumber);
  ShowBackChange();
  DrawBackPreview();
  DrawDeckPreview();
}

void OptionsDialog::ShowBackChange() {
  const bool random = pictures::IsRandomBackSet(CurrentSettings().BackSet);
  backChange_->button(ToChangeDecks)->setEnabled(!random);
  backChange_->button(AlwaysOne)->setEnabled(!random);
  backChange_->button(Random)->setEnabled(random);
  const int chosen = random ? Random : CurrentSettings().AlwaysOneBack ? AlwaysOne : ToChangeDecks;
  backChange_->button(chosen)->setChecked(true);
}

void OptionsDialog::DrawBackPreview() {
  QPixmap preview = Transparent(backPreview_->size());
  QPainter painter(&preview);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  DrawPreviewCard(painter, host_.Cards(), 0, BackCard);
  painter.end();
  backPreview_->setPixmap(preview);
}

}  // namespace vantor

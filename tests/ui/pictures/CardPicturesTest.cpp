#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include "CardPictures.h"
#include "DeckTable.h"
#include "PackFolder.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

const CardCode AceOfSpades{RankChar::Ace, SuitChar::Spades};
const CardCode TwoOfHearts{'2', SuitChar::Hearts};
const CardCode Back{'0', '0'};

class CardPicturesTest : public ::testing::Test {
 protected:
  PackFolder folder;
  CardPictures cards;

  void ExpectAllFaces(const char* what) {
    for (int suit = 1; suit <= 4; ++suit)
      for (RankValue rank = 1; rank <= 13; ++rank)
        ASSERT_FALSE(cards.CardPicture(MakeCard(rank, suit)).isNull())
            << what << ": deck " << cards.Deck() << " suit " << suit << " rank " << int(rank);
  }
};

TEST_F(CardPicturesTest, BuiltInDeckNeedsNoPack) {
  for (double s : {1.0, 1.7, 2.0}) {
    cards.SetWindowFactor(s);
    EXPECT_TRUE(cards.LoadDeck());
    EXPECT_TRUE(cards.LoadBacks());
    ExpectAllFaces("built in");
    const QSize expected = s < 1.3 ? QSize(69, 94) : QSize(146, 198);
    EXPECT_EQ(cards.CardPicture(AceOfSpades).size(), expected);
    for (int day = 1; day <= 7; ++day) {
      cards.ChooseBack(BackChange::ByWeekday, day, [](int) { return 0; });
      EXPECT_EQ(cards.CardPicture(Back).size(), expected) << "day " << day;
    }
  }
  EXPECT_TRUE(folder.Notices().isEmpty());
}

TEST_F(CardPicturesTest, EveryPackedDeckIsCompleteInEveryMode) {
  for (const char* pack : {"QelCards06A.dll", "QelCards06B.dll", "QelCards06C.dll"})
    folder.Install(pack);
  for (int deck = 1; deck < DeckCount; ++deck) {
    for (double s : {1.0, 2.0}) {
      cards.SetDeck(deck);
      cards.SetWindowFactor(s);
      ASSERT_TRUE(cards.LoadDeck()) << deck;
      ExpectAllFaces(s < 1.3 ? "small" : "big");
      const QSize big(DeckOf(deck).Narrow ? 126 : 146, 198);
      EXPECT_EQ(cards.CardPicture(TwoOfHearts).size(), s < 1.3 ? QSize(69, 94) : big) << deck;
    }
  }
  EXPECT_TRUE(folder.Notices().isEmpty()) << folder.Notices().join('\n').toStdString();
}

TEST_F(CardPicturesTest, EveryBackSetIsComplete) {
  folder.Install("QelCards06B.dll");
  for (int set = 0; set < BackSetCount; ++set) {
    for (int deck : {0, 35}) {  // wide and narrow backs
      cards.SetDeck(deck);
      cards.SetBackSet(set);
      cards.SetWindowFactor(1.7);
      ASSERT_TRUE(cards.LoadDeck());
      ASSERT_TRUE(cards.LoadBacks()) << set;
      for (int day = 0; day < BackCount(set); ++day) {
        cards.ChooseBack(BackChange::Random, day + 1, [day](int) { return day; });
        EXPECT_FALSE(cards.CardPicture(Back).isNull()) << "set " << set << " back " << cards.Back();
      }
    }
  }
}

TEST_F(CardPicturesTest, MissingDeckPackFallsBackToTheBuiltInDeckWithOneNotice) {
  cards.SetDeck(35);
  EXPECT_FALSE(cards.LoadDeck());
  EXPECT_EQ(cards.Deck(), 0);
  EXPECT_EQ(folder.Notices(), QStringList{"Can`t find the file QelCards06B.dll"});
  ExpectAllFaces("fallback");
}

TEST_F(CardPicturesTest, DamagedPackCountsAsMissing) {
  QFile damaged(QDir(folder.Program()).filePath("QelCards06A.dll"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray(5000, 'x'));
  damaged.close();
  cards.SetDeck(12);
  EXPECT_FALSE(cards.LoadDeck());
  EXPECT_EQ(cards.Deck(), 0);
  EXPECT_EQ(folder.Notices(), QStringList{"Can`t find the file QelCards06A.dll"});
  ExpectAllFaces("after a damaged pack");
}

TEST_F(CardPicturesTest, PacksOpenTogetherKeepTheirOwnPictures) {
  // Decks 9 and 40 share the tag "Fra" in different packs.
  folder.Install("QelCards06A.dll");
  folder.Install("QelCards06C.dll");
  auto frankfurt = ResourcePack::Open("QelCards06A.dll");
  auto french = ResourcePack::Open("QelCards06C.dll");
  ASSERT_TRUE(frankfurt && french);
  const QImage king = frankfurt->Picture("Ch4KFraB");
  ASSERT_FALSE(king.isNull());
  EXPECT_NE(king, french->Picture("Ch4KFraB"));
  french.reset();
  EXPECT_EQ(frankfurt->Picture("Ch4KFraB"), king);
  EXPECT_FALSE(frankfurt->Contains("Ob01MoCl1B"));
}

TEST_F(CardPicturesTest, PackInTheParentFolderIsFound) {
  folder.Install("QelCards06C.dll", true);
  cards.SetDeck(45);
  EXPECT_TRUE(cards.LoadDeck());
  EXPECT_EQ(cards.Deck(), 45);
  EXPECT_TRUE(folder.Notices().isEmpty());
}

TEST_F(CardPicturesTest, MissingBackPackResetsTheSet) {
  cards.SetBackSet(4);
  ASSERT_TRUE(cards.LoadDeck());
  EXPECT_FALSE(cards.LoadBacks());
  EXPECT_EQ(cards.BackSet(), 0);
  EXPECT_EQ(cards.Deck(), 0);
  EXPECT_EQ(folder.Notices(), QStringList{"Can`t find the file QelCards06B.dll"});
  EXPECT_FALSE(cards.CardPicture(Back).isNull());
}

TEST_F(CardPicturesTest, NarrowDeckWithoutNarrowBuiltInBacksLosesTheDeckToo) {
  folder.Install("QelCards06A.dll");
  cards.SetDeck(30);
  cards.SetWindowFactor(1.7);
  ASSERT_TRUE(cards.LoadDeck());
  EXPECT_EQ(cards.Size(), (CardSize{104, 163, CardMode::Scaled}));
  EXPECT_FALSE(cards.LoadBacks());
  EXPECT_EQ(cards.Deck(), 0);
  EXPECT_EQ(cards.BackSet(), 0);
  EXPECT_EQ(cards.Size(), (CardSize{121, 163, CardMode::Scaled}));
  EXPECT_EQ(folder.Notices().size(), 1);
  ExpectAllFaces("after the narrow deck");
}

TEST_F(CardPicturesTest, NarrowDeckInTheSmallWindowKeepsTheBuiltInBacks) {
  folder.Install("QelCards06A.dll");
  cards.SetDeck(30);
  ASSERT_TRUE(cards.LoadDeck());
  EXPECT_TRUE(cards.LoadBacks());
  EXPECT_EQ(cards.Deck(), 30);
  EXPECT_TRUE(folder.Notices().isEmpty());
}

class DrawCardTest : public CardPicturesTest {
 protected:
  QImage Draw(CardCode code) {
    QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::green);
    QPainter painter(&target);
    cards.DrawCard(painter, 10, 20, code);
    return target;
  }
};

TEST_F(DrawCardTest, SmallModeFramesThePictureAndRoundsItsCorners) {
  ASSERT_TRUE(cards.LoadDeck());
  const QImage drawn = Draw(TwoOfHearts);
  const QImage face = cards.CardPicture(TwoOfHearts);
  for (const QPoint frame :
       {QPoint(10, 20), QPoint(80, 20), QPoint(10, 115), QPoint(80, 115), QPoint(45, 20)})
    EXPECT_EQ(drawn.pixel(frame), qRgb(0, 0, 0)) << frame.x() << "," << frame.y();
  for (const QPoint corner : {QPoint(11, 21), QPoint(79, 21), QPoint(11, 114), QPoint(79, 114)})
    EXPECT_EQ(drawn.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
  EXPECT_EQ(drawn.pixel(12, 21), face.pixel(1, 0));
  EXPECT_EQ(drawn.pixel(45, 70), face.pixel(34, 49));
  EXPECT_EQ(drawn.pixel(81, 20), qRgb(0, 255, 0));
}

TEST_F(DrawCardTest, ScaledModeResamplesToTheCardSize) {
  cards.SetWindowFactor(1.3);
  ASSERT_TRUE(cards.LoadDeck());
  const QImage drawn = Draw(AceOfSpades);
  // 92 x 125: the big picture's white paper reaches the edge, the green stays outside.
  EXPECT_EQ(drawn.pixel(10 + 46, 20 + 3), qRgb(255, 255, 255));
  EXPECT_EQ(drawn.pixel(10 + 92, 20 + 60), qRgb(0, 255, 0));
  EXPECT_NE(drawn.pixel(10 + 90, 20 + 60), qRgb(0, 255, 0));
}

TEST_F(DrawCardTest, EmptySlotsAndUnknownMarksDrawNothing) {
  ASSERT_TRUE(cards.LoadDeck());
  QImage untouched(200, 200, QImage::Format_ARGB32_Premultiplied);
  untouched.fill(Qt::green);
  for (const CardCode code :
       {EmptyCard, CardCode{'N', 'o'}, CardCode{'-', '-'}, CardCode{'X', '#'}})
    EXPECT_EQ(Draw(code), untouched) << code.Rank << code.Suit;
}

TEST_F(DrawCardTest, MarksAreDrawnInsideTheSmallFrameAndOverTheBigCard) {
  ASSERT_TRUE(cards.LoadDeck());
  const QImage small = Draw(CardCode{'X', 'r'});
  EXPECT_EQ(small.pixel(10, 20), qRgb(0, 255, 0));  // the frame line is left alone
  EXPECT_GT(qRed(small.pixel(11 + 34, 21)), 200);
  EXPECT_LT(qGreen(small.pixel(11 + 34, 21)), 60);
  cards.SetWindowFactor(2.0);
  ASSERT_TRUE(cards.LoadDeck());
  const QImage big = Draw(CardCode{'X', 'n'});
  EXPECT_NEAR(qBlue(big.pixel(10 + 73, 21)), 128, 4);
  EXPECT_LT(qGreen(big.pixel(10 + 73, 21)), 10);
}

}  // namespace
}  // namespace vantor::pictures

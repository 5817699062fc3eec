#include "DeckStyles.h"

#include <QFileInfo>
#include <array>
#include <map>

#include "DeckTable.h"

namespace vantor::art {
namespace {

const QColor Black(15, 15, 15), Red(205, 20, 30);

void TwoColours(FaceStyle& s, const QColor& red, const QColor& black) {
  s.SuitColours = {QColor(), red, red, black, black};
}

void FourColours(FaceStyle& s, const QColor& hearts, const QColor& diamonds, const QColor& clubs,
                 const QColor& spades) {
  s.SuitColours = {QColor(), hearts, diamonds, clubs, spades};
}

void Palette(FaceStyle& s, const QColor& robeA, const QColor& robeB, const QColor& trim,
             const QColor& hair) {
  s.Court.RobeA = robeA;
  s.Court.RobeB = robeB;
  s.Court.Trim = trim;
  s.Court.Hair = hair;
}

void Letters(FaceStyle& s, const char* jack, const char* queen, const char* king, const char* ace) {
  s.CourtLetters = {QString::fromUtf8(jack), QString::fromUtf8(queen), QString::fromUtf8(king),
                    QString::fromUtf8(ace)};
}

// The SVG decks of the Debian package kdegames-card-data-kf5 (see
// assets/CREDITS.md) and the deck numbers they stand for.
const std::map<int, const char*> svgDecks{
    {2, "svg-oxygen/oxygen.svgz"},
    {3, "svg-ancient-egyptians/Ancient_Egyptians.svgz"},
    {5, "svg-nicu-ornamental/ornamental.svgz"},
    {8, "svg-standard/standard.svgz"},
    {9, "svg-dondorf/dondorf.svgz"},
    {13, "svg-penguins/penguins.svgz"},
    {14, "svg-jolly-royal/jolly-royal.svgz"},
    {28, "svg-oxygen-air/oxygen-air.svgz"},
    {29, "svg-xskat-german/german.svgz"},
    {31, "svg-xskat-french/french.svgz"},
    {32, "svg-nicu-white/white.svgz"},
    {34, "svg-oxygen-white/oxygen-white.svgz"},
    {40, "svg-gm-paris/paris.svgz"},
    {46, "svg-tigullio-international/tigullio-international.svgz"},
};

// The court drawing of deck 0..47: C classic, F flat, S silhouette, G
// geometric, - drawn from an SVG deck (classic when that is missing). Neighbours
// in the deck selector differ.
constexpr char courtDrawings[] = "CC--S-GF--CGS--CFCGSFGSCFSGF--C--S-GCFGS-CFSGF-C";
static_assert(sizeof(courtDrawings) == pictures::DeckCount + 1);

// A court drawing with the index font and pip cut that go with it.
void Drawn(FaceStyle& s, char drawing) {
  switch (drawing) {
    case 'F':
      s.Drawing = CourtDrawing::Flat;
      s.IndexFont = QStringLiteral("DejaVu Sans");
      s.Shapes = SuitShapes::FrenchRounded;
      break;
    case 'S':
      s.Drawing = CourtDrawing::Silhouette;
      s.IndexFont = QStringLiteral("Noto Serif CJK SC");
      s.Shapes = SuitShapes::FrenchSlender;
      break;
    case 'G':
      s.Drawing = CourtDrawing::Geometric;
      s.IndexFont = QStringLiteral("DejaVu Sans Mono");
      s.Shapes = SuitShapes::FrenchGeometric;
      break;
    default: break;
  }
}

}  // namespace

QString SvgDeckFile(int deck) {
  const auto found = svgDecks.find(deck);
  if (found == svgDecks.end()) return {};
  const QString path = QStringLiteral("/usr/share/carddecks/") + found->second;
  return QFileInfo::exists(path) ? path : QString();
}

FaceStyle DeckStyle(int deck) {
  FaceStyle s;
  // The national decks below put their own suit signs over the French cut.
  if (deck >= 0 && deck < pictures::DeckCount) Drawn(s, courtDrawings[deck]);
  switch (deck) {
    case 1:   // Medieval-1: parchment, gothic reds and greens
    case 23:  // Medieval-2: the same workshop, darker inks
      s.Paper = deck == 1 ? QColor(250, 240, 215) : QColor(240, 228, 200);
      s.IndexItalic = deck == 23;
      TwoColours(s, QColor(160, 20, 20), QColor(30, 40, 30));
      Palette(s, QColor(150, 25, 30), QColor(30, 90, 50), QColor(210, 170, 60), QColor(90, 50, 20));
      s.Court.Backdrop = s.Paper;
      s.Ornament = deck == 1 ? 1 : 2;
      s.OrnamentColour = QColor(140, 100, 40);
      s.CourtVariant = deck == 1 ? 1 : 3;
      break;
    case 4:  // Baronesse: violet and rose, italic indices
      s.Paper = QColor(255, 250, 252);
      s.IndexItalic = true;
      TwoColours(s, QColor(200, 30, 90), QColor(60, 20, 90));
      Palette(s, QColor(190, 60, 130), QColor(90, 40, 150), QColor(235, 200, 90),
              QColor(70, 40, 30));
      s.Ornament = 2;
      s.OrnamentColour = QColor(190, 120, 170);
      s.CourtVariant = 3;
      break;
    case 6:  // Corona: gold crowns on blue
    case 7:  // Crown
      TwoColours(s, Red, Black);
      Palette(s, deck == 6 ? QColor(30, 70, 160) : QColor(150, 20, 60),
              deck == 6 ? QColor(220, 170, 30) : QColor(90, 30, 120), QColor(250, 210, 60),
              QColor(60, 40, 20));
      s.CourtVariant = deck == 6 ? 2 : 1;
      s.Ornament = 1;
      s.OrnamentColour = QColor(200, 160, 40);
      break;
    case 10:  // Historical costumes: earth tones
      TwoColours(s, QColor(170, 40, 20), QColor(40, 30, 20));
      Palette(s, QColor(120, 70, 30), QColor(40, 100, 70), QColor(200, 160, 80),
              QColor(50, 30, 10));
      s.Court.Backdrop = QColor(248, 240, 225);
      s.CourtVariant = 2;
      break;
    case 11:  // Native Americans: turquoise, ochre, tan paper
      s.Paper = QColor(245, 232, 205);
      TwoColours(s, QColor(190, 70, 30), QColor(30, 80, 90));
      Palette(s, QColor(200, 110, 40), QColor(30, 140, 140), QColor(230, 200, 120),
              QColor(20, 20, 20));
      s.Court.Backdrop = s.Paper;
      s.Ornament = 3;
      s.OrnamentColour = QColor(160, 90, 40);
      break;
    case 12:  // Old Garden Roses: pink paper, leaf-green clubs and spades
      s.Paper = QColor(255, 246, 246);
      TwoColours(s, QColor(210, 40, 90), QColor(40, 90, 40));
      Palette(s, QColor(220, 90, 130), QColor(70, 130, 70), QColor(250, 220, 140),
              QColor(120, 70, 40));
      s.Ornament = 3;
      s.OrnamentColour = QColor(220, 120, 150);
      s.CourtVariant = 1;
      break;
    case 15:  // Shakespeare: sepia stage
      s.Paper = QColor(248, 238, 220);
      TwoColours(s, QColor(150, 40, 30), QColor(50, 35, 25));
      Palette(s, QColor(110, 30, 40), QColor(60, 60, 90), QColor(200, 170, 110),
              QColor(70, 45, 25));
      s.Court.Backdrop = QColor(240, 225, 200);
      s.IndexItalic = true;
      s.Ornament = 1;
      s.OrnamentColour = QColor(120, 90, 60);
      break;
    case 16:  // Big Ben: navy and red, bold sans indices
    case 27:  // USSR: red and gold
      TwoColours(s, deck == 16 ? QColor(200, 20, 40) : QColor(200, 0, 0), QColor(20, 30, 70));
      Palette(s, deck == 16 ? QColor(20, 40, 110) : QColor(190, 10, 10),
              deck == 16 ? QColor(190, 20, 40) : QColor(60, 60, 60), QColor(240, 200, 40),
              QColor(60, 40, 20));
      s.CourtVariant = deck == 16 ? 0 : 2;
      break;
    case 17:  // Four Reigns of English History: heraldic red, blue, gold
      TwoColours(s, Red, Black);
      Palette(s, QColor(190, 20, 30), QColor(20, 50, 140), QColor(245, 200, 40),
              QColor(110, 60, 20));
      s.Ornament = 1;
      s.OrnamentColour = QColor(20, 50, 140);
      s.CourtVariant = 2;
      break;
    case 18:  // Large Print London: large indices and pips
    case 35:  // For solitaires: large indices, clean paper
      s.IndexScale = 1.3;
      s.PipScale = 1.15;
      TwoColours(s, QColor(220, 0, 0), Black);
      Palette(s, QColor(200, 30, 30), QColor(30, 30, 140), QColor(250, 210, 50),
              QColor(80, 50, 20));
      break;
    case 19:  // Classical-2: the classic courts in deeper colours
      TwoColours(s, QColor(190, 0, 20), Black);
      Palette(s, QColor(160, 0, 20), QColor(0, 60, 120), QColor(230, 180, 30), QColor(40, 30, 20));
      s.CourtVariant = 1;
      s.CourtInFrame = false;
      break;
    case 20:  // Hearts: rose-tinted paper full of hearts
      s.Paper = QColor(255, 240, 244);
      TwoColours(s, QColor(225, 20, 70), QColor(80, 10, 40));
      Palette(s, QColor(230, 60, 110), QColor(140, 30, 80), QColor(255, 215, 120),
              QColor(120, 50, 30));
      s.Ornament = 3;
      s.OrnamentColour = QColor(230, 80, 120);
      s.CourtVariant = 3;
      break;
    case 21:  // Seasons: a colour per suit
      FourColours(s, QColor(200, 30, 40), QColor(230, 120, 0), QColor(30, 130, 40),
                  QColor(30, 60, 170));
      Palette(s, QColor(230, 120, 0), QColor(30, 130, 40), QColor(250, 220, 80),
              QColor(110, 60, 20));
      s.Ornament = 1;
      s.OrnamentColour = QColor(120, 170, 90);
      break;
    case 22:  // Rhine Style: green and gold
      TwoColours(s, QColor(190, 20, 20), QColor(20, 70, 30));
      Palette(s, QColor(30, 110, 50), QColor(200, 40, 30), QColor(240, 200, 60),
              QColor(100, 60, 30));
      s.CourtVariant = 2;
      s.Ornament = 2;
      s.OrnamentColour = QColor(30, 110, 50);
      break;
    case 24:  // Doods: bright toy colours, round letters
      s.Paper = QColor(255, 253, 235);
      s.IndexFont = QStringLiteral("Comic Neue");
      FourColours(s, QColor(235, 50, 60), QColor(250, 140, 0), QColor(40, 150, 60),
                  QColor(40, 80, 200));
      Palette(s, QColor(250, 140, 0), QColor(40, 150, 200), QColor(255, 230, 60),
              QColor(150, 80, 30));
      s.Ornament = 2;
      s.OrnamentColour = QColor(250, 190, 60);
      s.CourtVariant = 3;
      s.CourtInFrame = false;
      break;
    case 26:  // Epic: heroic blue and gold on ivory
      s.Paper = QColor(252, 250, 240);
      TwoColours(s, QColor(185, 25, 25), QColor(15, 30, 80));
      Palette(s, QColor(25, 50, 140), QColor(150, 20, 20), QColor(240, 190, 40),
              QColor(40, 25, 10));
      s.Ornament = 1;
      s.OrnamentColour = QColor(200, 150, 30);
      s.CourtVariant = 3;
      s.CourtInFrame = false;
      break;
    case 25:  // Playboy: black and pink
      TwoColours(s, QColor(235, 40, 140), QColor(10, 10, 10));
      Palette(s, QColor(20, 20, 20), QColor(235, 60, 150), QColor(250, 250, 250),
              QColor(200, 150, 60));
      s.CourtVariant = 1;
      break;
    case 30:  // Skat tournament: French signs in the German colours
      FourColours(s, QColor(215, 0, 0), QColor(235, 170, 0), QColor(10, 10, 10),
                  QColor(20, 140, 40));
      Palette(s, QColor(200, 20, 20), QColor(20, 120, 40), QColor(240, 190, 30),
              QColor(90, 60, 30));
      Letters(s, "B", "D", "K", "A");
      break;
    case 33:  // Diana: teal and silver
      TwoColours(s, QColor(180, 30, 60), QColor(20, 70, 80));
      Palette(s, QColor(20, 120, 130), QColor(150, 150, 170), QColor(220, 220, 235),
              QColor(50, 40, 30));
      s.Ornament = 2;
      s.OrnamentColour = QColor(20, 120, 130);
      s.CourtVariant = 3;
      break;
    case 36:  // Satin: burgundy on ivory, Russian letters
      s.Paper = QColor(255, 252, 240);
      TwoColours(s, QColor(150, 10, 40), QColor(30, 20, 30));
      Palette(s, QColor(140, 10, 40), QColor(40, 40, 100), QColor(230, 200, 140),
              QColor(60, 35, 20));
      Letters(s, "В", "Д", "К", "Т");
      s.Ornament = 1;
      s.OrnamentColour = QColor(170, 120, 120);
      break;
    case 37:  // Slavic: folk red and black with a woven pattern
      s.Paper = QColor(252, 248, 238);
      TwoColours(s, QColor(200, 10, 10), Black);
      Palette(s, QColor(200, 20, 20), QColor(20, 20, 20), QColor(240, 200, 60),
              QColor(150, 90, 30));
      Letters(s, "В", "Д", "К", "Т");
      s.Ornament = 3;
      s.OrnamentColour = QColor(200, 20, 20);
      s.CourtVariant = 1;
      break;
    case 38:  // Maya: jade and stone
      s.Paper = QColor(240, 236, 222);
      TwoColours(s, QColor(180, 60, 30), QColor(20, 90, 70));
      Palette(s, QColor(20, 130, 100), QColor(170, 90, 40), QColor(220, 190, 90),
              QColor(30, 20, 10));
      s.Court.Backdrop = QColor(230, 224, 205);
      s.Ornament = 3;
      s.OrnamentColour = QColor(20, 130, 100);
      s.CourtVariant = 2;
      break;
    case 39:  // Bast: woven bast paper in browns
      s.Paper = QColor(236, 214, 170);
      TwoColours(s, QColor(170, 40, 20), QColor(60, 40, 20));
      Palette(s, QColor(150, 80, 30), QColor(90, 110, 40), QColor(230, 190, 110),
              QColor(70, 40, 15));
      s.Court.Backdrop = QColor(245, 228, 190);
      s.Ornament = 3;
      s.OrnamentColour = QColor(120, 80, 40);
      Letters(s, "В", "Д", "К", "Т");
      break;
    case 41:  // Spanish 1..4: cups, coins, batons and swords
    case 42:
    case 43:
    case 44: {
      s.Shapes = SuitShapes::Spanish;
      const int variant = deck - 41;
      FourColours(s, QColor(200, 40, 30), QColor(220, 160, 0), QColor(110, 70, 30),
                  QColor(40, 80, 160));
      const std::array<QColor, 4> robes{QColor(200, 30, 30), QColor(30, 90, 170),
                                        QColor(40, 120, 60), QColor(130, 40, 130)};
      Palette(s, robes[variant], robes[(variant + 1) % 4], QColor(245, 200, 40),
              QColor(60, 35, 20));
      Letters(s, "S", "C", "R", "1");
      s.Paper = variant % 2 ? QColor(252, 248, 236) : QColor(255, 255, 255);
      s.Ornament = variant == 0 ? 1 : variant == 1 ? 0 : variant == 2 ? 2 : 3;
      s.OrnamentColour = robes[variant];
      s.CourtVariant = variant;
      break;
    }
    case 45:  // Chinese: red and gold lacquer
      s.Paper = QColor(255, 247, 230);
      TwoColours(s, QColor(200, 10, 10), QColor(20, 20, 20));
      Palette(s, QColor(200, 20, 20), QColor(230, 170, 20), QColor(250, 220, 90),
              QColor(10, 10, 10));
      s.Court.Backdrop = QColor(255, 240, 210);
      s.Ornament = 1;
      s.OrnamentColour = QColor(200, 20, 20);
      s.CourtVariant = 2;
      break;
    case 47:  // Czech: German suit signs, red and green
      s.Shapes = SuitShapes::German;
      FourColours(s, QColor(210, 20, 20), QColor(220, 160, 0), QColor(120, 80, 30),
                  QColor(30, 130, 40));
      Palette(s, QColor(30, 120, 50), QColor(200, 30, 30), QColor(240, 200, 50),
              QColor(90, 60, 30));
      Letters(s, "J", "Q", "K", "A");
      s.Ornament = 2;
      s.OrnamentColour = QColor(30, 120, 50);
      s.CourtVariant = 1;
      break;
    default:  // the classic look, also behind every SVG deck that is not installed
      break;
  }
  return s;
}

}  // namespace vantor::art

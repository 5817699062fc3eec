#include <array>
#include <vector>

#include "CardBack.h"

namespace vantor::art {
namespace {

// How a theme's pictures are coloured.
enum class PictureColour {
  Own,     // emoji in their own colours
  Ink,     // glyphs in the motif's colour, on a plate darker than the ground
  Ground,  // glyphs in the ground colour, on a light plate
  Black    // glyphs in black, on a light plate
};

struct Theme {
  BackMotif Motif;
  BackEmblem Emblem;
  PictureColour Colour;
  std::vector<QColor> Grounds;  // one a back, repeated when shorter
  std::vector<QColor> Inks;
  std::vector<const char*> Pictures;
};

const QColor Cream(250, 244, 226);

// Ten grounds that differ at a glance; the pattern sets start their runs at
// different places so that the same day differs between sets.
const std::vector<QColor> plainGrounds{
    QColor(25, 60, 160), QColor(170, 25, 35), QColor(25, 115, 60),  QColor(100, 35, 140),
    QColor(15, 30, 85),  QColor(125, 20, 45), QColor(175, 115, 20), QColor(0, 110, 120),
    QColor(60, 60, 70),  QColor(190, 70, 20)};

std::vector<QColor> PlainGrounds(int start) {
  std::vector<QColor> grounds;
  for (std::size_t i = 0; i < plainGrounds.size(); ++i)
    grounds.push_back(plainGrounds[(i + start) % plainGrounds.size()]);
  return grounds;
}

// Back sets 1..12 in the order of their tags: Cl1 Cl2 Car Cro Che Dia Kni Ani Flo Pla Oth Rus.
const std::array<Theme, 12>& Themes() {
  static const std::array<Theme, 12> themes{{
      // Medieval-1: gold tracery and heraldic signs on deep colours.
      {BackMotif::Quatrefoils,
       BackEmblem::Picture,
       PictureColour::Ink,
       {QColor(110, 20, 30), QColor(25, 45, 115), QColor(20, 80, 45), QColor(75, 30, 95),
        QColor(15, 75, 85), QColor(105, 50, 20), QColor(20, 25, 65)},
       {QColor(222, 182, 80)},
       {"\u269C", "\u2720", "\u2629", "\u2766", "\u2725", "\u265C", "\u2694"}},
      // Medieval-2: an illuminated page, lilies in coloured inks on parchment.
      {BackMotif::FleursDeLis,
       BackEmblem::Picture,
       PictureColour::Own,
       {QColor(236, 222, 186)},
       {QColor(150, 25, 30), QColor(30, 50, 130), QColor(30, 90, 50), QColor(90, 30, 110),
        QColor(120, 65, 20), QColor(45, 35, 35), QColor(160, 110, 20)},
       {"🏰", "🐉", "🦄", "📜", "🕯️", "🔔", "🗝️"}},
      // Carpet: a knotted rug, no emblem.
      {BackMotif::Carpet,
       BackEmblem::None,
       PictureColour::Own,
       {QColor(130, 20, 30), QColor(25, 40, 100), QColor(20, 90, 60), QColor(125, 60, 20),
        QColor(85, 20, 65), QColor(15, 65, 85), QColor(70, 35, 20)},
       {QColor(238, 208, 140)},
       {}},
      // Cross: rows of crosses, a different cross in the middle each day.
      {BackMotif::Crosses,
       BackEmblem::Picture,
       PictureColour::Ground,
       PlainGrounds(2),
       {QColor(240, 236, 220)},
       {"\u271A", "\u2719", "\u271B", "\u271C", "\u2723", "\u2724", "\u2722"}},
      // Chess: a board and a piece a day.
      {BackMotif::Checks,
       BackEmblem::Picture,
       PictureColour::Black,
       PlainGrounds(5),
       {QColor(235, 240, 250)},
       {"\u265A", "\u265B", "\u265C", "\u265D", "\u265E", "\u265F", "\u2654"}},
      // Diamond: harlequin lozenges round a cut stone.
      {BackMotif::Harlequin,
       BackEmblem::Picture,
       PictureColour::Own,
       PlainGrounds(8),
       {QColor(240, 236, 220)},
       {"💎"}},
      // Knightly: coats of arms over chain mail.
      {BackMotif::Scales,
       BackEmblem::Shield,
       PictureColour::Own,
       {QColor(60, 65, 78), QColor(95, 25, 30), QColor(30, 40, 85), QColor(35, 70, 50),
        QColor(75, 50, 30), QColor(50, 50, 95), QColor(80, 30, 70)},
       {QColor(230, 190, 80)},
       {"🦁", "🦅", "🐉", "⚜️", "🗡️", "🐎", "👑"}},
      // Animals: one animal a back among paw prints.
      {BackMotif::Paws,
       BackEmblem::Picture,
       PictureColour::Own,
       PlainGrounds(1),
       {QColor(240, 236, 220)},
       {"🦁", "🐘", "🦒", "🐬", "🦉", "🐼", "🦊", "🐻", "🐢", "🦜"}},
      // Flowers: one flower a back on a flowered ground.
      {BackMotif::Flowers,
       BackEmblem::Picture,
       PictureColour::Own,
       PlainGrounds(4),
       {QColor(235, 240, 250)},
       {"🌹", "🌻", "🌷", "🌸", "🌼", "🪻", "🌺", "💐", "🪷", "🏵️"}},
      // Places: famous sights on the lines of a globe.
      {BackMotif::MapGrid,
       BackEmblem::Picture,
       PictureColour::Own,
       PlainGrounds(7),
       {QColor(240, 236, 220)},
       {"🗽", "🗼", "🗻", "🗿", "🏯", "🏛️", "🌉", "🏟️", "🎡", "⛩️"}},
      // Other: a bit of everything, each on a pattern of its own.
      {BackMotif::Lattice,
       BackEmblem::Picture,
       PictureColour::Own,
       PlainGrounds(3),
       {QColor(235, 240, 250)},
       {"⛵", "🎈", "🚂", "✈️", "🎻", "🎭", "🌍", "🚀", "🎠", "🦋"}},
      // Russian: embroidery on linen, Gzhel blue on white, Khokhloma red on black.
      {BackMotif::Embroidery,
       BackEmblem::Picture,
       PictureColour::Own,
       {QColor(238, 228, 205), QColor(246, 248, 252), QColor(28, 22, 20)},
       {QColor(185, 20, 30), QColor(25, 55, 155), QColor(215, 60, 25)},
       {"🪆", "🐓", "🪗", "🫖", "🐻", "🌲", "🍓"}},
  }};
  return themes;
}

template <typename T>
const T& Nth(const std::vector<T>& list, int back) {
  return list[static_cast<std::size_t>(back - 1) % list.size()];
}

// "Other" changes its pattern with every back.
constexpr std::array<BackMotif, 10> otherMotifs{
    BackMotif::Lattice,  BackMotif::Waves,  BackMotif::Stars, BackMotif::Tartan,
    BackMotif::Birds,    BackMotif::Frames, BackMotif::Dots,  BackMotif::Stripes,
    BackMotif::Rosettes, BackMotif::Checks};

}  // namespace

BackStyle BuiltInBackStyle(int back) {
  // Monday to Sunday: blue, red, green, violet, navy, maroon, gold.
  static const std::array<QColor, 7> grounds{
      QColor(30, 70, 170), QColor(180, 25, 35), QColor(20, 120, 60), QColor(110, 40, 150),
      QColor(20, 30, 90),  QColor(120, 20, 40), QColor(170, 120, 20)};
  static const std::array<BackMotif, 7> motifs{
      BackMotif::Lattice, BackMotif::Rosettes, BackMotif::Scales, BackMotif::Frames,
      BackMotif::Stars,   BackMotif::Waves,    BackMotif::Lattice};
  BackStyle style;
  style.Ground = grounds.at(back - 1);
  style.Motif = motifs.at(back - 1);
  style.Ink = back == 7 ? QColor(255, 245, 210) : QColor(240, 240, 250);
  return style;
}

BackStyle BackSetStyle(int set, int back) {
  if (set == 0) return BuiltInBackStyle(back);
  const Theme& theme = Themes().at(set - 1);
  BackStyle style;
  style.Ground = Nth(theme.Grounds, back);
  style.Ink = Nth(theme.Inks, back);
  style.Motif = set == 11 ? otherMotifs.at(back - 1) : theme.Motif;
  style.Emblem = theme.Emblem;
  if (!theme.Pictures.empty()) style.Picture = QString::fromUtf8(Nth(theme.Pictures, back));
  style.Plate = Cream;
  switch (theme.Colour) {
    case PictureColour::Own: break;
    case PictureColour::Ink:
      style.PictureInk = style.Ink;
      style.Plate = style.Ground.darker(160);
      break;
    case PictureColour::Ground: style.PictureInk = style.Ground; break;
    case PictureColour::Black: style.PictureInk = QColor(25, 25, 30); break;
  }
  if (theme.Emblem == BackEmblem::Shield) {
    // Heraldic colours, each pair chosen so that its charge stands out.
    static const std::array<std::array<QColor, 2>, 7> tinctures{{
        {QColor(35, 75, 170), QColor(242, 242, 238)},
        {QColor(232, 188, 40), QColor(190, 30, 35)},
        {QColor(242, 242, 238), QColor(190, 30, 35)},
        {QColor(35, 75, 170), QColor(35, 75, 170)},
        {QColor(30, 30, 34), QColor(232, 188, 40)},
        {QColor(30, 120, 55), QColor(242, 242, 238)},
        {QColor(115, 40, 135), QColor(232, 188, 40)},
    }};
    static const std::array<ShieldDivision, 7> divisions{
        ShieldDivision::PerPale,  ShieldDivision::PerFess, ShieldDivision::PerBend,
        ShieldDivision::Plain,    ShieldDivision::Chevron, ShieldDivision::Saltire,
        ShieldDivision::Quarterly};
    style.Plate = tinctures.at(back - 1)[0];
    style.ShieldColour = tinctures.at(back - 1)[1];
    style.Division = divisions.at(back - 1);
  }
  return style;
}

}  // namespace vantor::art

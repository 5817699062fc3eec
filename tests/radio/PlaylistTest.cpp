#include <gtest/gtest.h>

#include "Playlist.h"

namespace vantor::radio {
namespace {

const QUrl Server("http://127.0.0.1:8085");

struct LineCase {
  const char* Line;
  const char* Prefix;
  const char* Name;
  const char* Address;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.Line; }

class PlaylistLines : public testing::TestWithParam<LineCase> {};

TEST_P(PlaylistLines, GiveTrackNamesAndAddresses) {
  const LineCase& c = GetParam();
  const auto tracks = ReadPlaylist(c.Line, Server);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0], (Track{QString::fromUtf8(c.Prefix), QString::fromUtf8(c.Name),
                              QUrl(QString::fromUtf8(c.Address))}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlaylistLines,
    testing::Values(LineCase{"Vantor_Band~Harbour_Lights.mp3", "Vantor Band", "Harbour Lights",
                             "http://127.0.0.1:8085/musik/Vantor_Band~Harbour_Lights.mp3"},
                    LineCase{"No_Prefix.mp3", "", "No Prefix",
                             "http://127.0.0.1:8085/musik/No_Prefix.mp3"},
                    LineCase{"A~B~C.mp3", "A", "B~C", "http://127.0.0.1:8085/musik/A~B~C.mp3"},
                    LineCase{"Band~Live.mp3.old", "Band", "Live",
                             "http://127.0.0.1:8085/musik/Band~Live.mp3.old"},
                    LineCase{"Оркестр~Вальс.mp3\r", "Оркестр", "Вальс",
                             "http://127.0.0.1:8085/musik/Оркестр~Вальс.mp3"},
                    LineCase{"Band~Two words.mp3", "Band", "Two words",
                             "http://127.0.0.1:8085/musik/Band~Two%20words.mp3"}));

TEST(Playlist, EmptyLinesAreNoTracks) {
  EXPECT_EQ(ReadPlaylist("a.mp3\n\n  \r\nb.mp3\n", Server).size(), 2u);
  EXPECT_TRUE(ReadPlaylist("", Server).empty());
}

TEST(Playlist, StopsAtTheLimit) {
  QByteArray document;
  for (int i = 0; i < PlaylistLimit + 5; ++i)
    document += "Band~Track_" + QByteArray::number(i) + ".mp3\n";
  const auto tracks = ReadPlaylist(document, Server);
  ASSERT_EQ(int(tracks.size()), PlaylistLimit);
  EXPECT_EQ(tracks.back().Name, QString("Track %1").arg(PlaylistLimit - 1));
}

TEST(Playlist, ServerWithAFolderKeepsIt) {
  const auto tracks = ReadPlaylist("a.mp3", QUrl("https://example.org/game/"));
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].Address, QUrl("https://example.org/game/musik/a.mp3"));
}

}  // namespace
}  // namespace vantor::radio

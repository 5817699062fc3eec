#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>

#include "CardPictures.h"
#include "PackFolder.h"
#include "PackStructure.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

bool Sound(const QByteArray& bytes) {
  return PackStructureSound(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray BuiltPack(const PackFolder& folder, const QString& name) {
  folder.Install(name);
  QFile pack(QDir(folder.Program()).filePath(name));
  return pack.open(QIODevice::ReadOnly) ? pack.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

quint32 At(const QByteArray& bytes, qsizetype offset) {
  return qFromBigEndian<quint32>(bytes.constData() + offset);
}

void Put(QByteArray& bytes, qsizetype offset, quint32 value) {
  qToBigEndian(value, bytes.data() + offset);
}

TEST(PackStructureTest, EveryPackTheBuildMakesIsSound) {
  PackFolder folder;
  for (const char* name :
       {"QelCards06A.dll", "QelCards06B.dll", "QelCards06C.dll", "QelBackG03.dll", "QelCGraph1.dll",
        "QelCVoice3.dll", "QelRadio02.dll", "QelCalendar01.dll"}) {
    const QByteArray pack = BuiltPack(folder, name);
    ASSERT_FALSE(pack.isEmpty()) << name;
    EXPECT_TRUE(Sound(pack)) << name;
  }
}

TEST(PackStructureTest, APackCutShortAnywhereIsNot) {
  PackFolder folder;
  const QByteArray pack = BuiltPack(folder, "QelCGraph1.dll");
  std::vector<qsizetype> lengths = {0, 3, 4, 20, 23, 24, pack.size() / 2, pack.size() - 1};
  for (qsizetype length = 25; length < pack.size(); length += pack.size() / 997) {
    lengths.push_back(length);
  }
  for (qsizetype tail = pack.size() - 300; tail < pack.size(); ++tail) lengths.push_back(tail);
  for (const qsizetype length : lengths) EXPECT_FALSE(Sound(pack.left(length))) << length;
}

// A whole pack with one number of its header or tree changed.
struct Damage {
  const char* What;
  std::function<void(QByteArray&)> Apply;
};

TEST(PackStructureTest, AnOffsetOrLengthOutsideThePackIsRefused) {
  PackFolder folder;
  const QByteArray pack = BuiltPack(folder, "QelCGraph1.dll");
  const qsizetype tree = At(pack, 8);
  constexpr qsizetype Node = 22;
  // The root's first child: a file or a directory of the pack.
  const qsizetype firstChild = tree + At(pack, tree + 10) * Node;
  const qsizetype firstName = At(pack, 16) + At(pack, firstChild);
  // Follows directories down to the first file.
  const auto FirstFile = [&](const QByteArray& p) {
    qsizetype node = firstChild;
    while (qFromBigEndian<quint16>(p.constData() + node + 4) & 0x02)
      node = tree + At(p, node + 10) * Node;
    return node;
  };
  const std::vector<Damage> damages = {
      {"magic", [](QByteArray& p) { p[0] = 'Q'; }},
      {"version 4", [](QByteArray& p) { Put(p, 4, 4); }},
      {"tree beyond the end", [](QByteArray& p) { Put(p, 8, static_cast<quint32>(p.size())); }},
      {"names beyond the end", [](QByteArray& p) { Put(p, 16, 0xFFFFFFF0); }},
      {"data beyond the end", [](QByteArray& p) { Put(p, 12, 0xFFFFFFF0); }},
      {"unknown flags", [](QByteArray& p) { Put(p, 20, 0x80); }},
      {"root with too many children", [&](QByteArray& p) { Put(p, tree + 6, 0x00FFFFFF); }},
      {"root's children beyond the end", [&](QByteArray& p) { Put(p, tree + 10, 0x7FFFFFFF); }},
      {"root its own child", [&](QByteArray& p) { Put(p, tree + 10, 0); }},
      {"an empty name", [&](QByteArray& p) { qToBigEndian<quint16>(0, p.data() + firstName); }},
      {"a name with a slash",
       [&](QByteArray& p) { qToBigEndian<quint16>('/', p.data() + firstName + 6); }},
      {"a name \"..\"",
       [&](QByteArray& p) {
         qToBigEndian<quint16>(2, p.data() + firstName);
         qToBigEndian<quint16>('.', p.data() + firstName + 6);
         qToBigEndian<quint16>('.', p.data() + firstName + 8);
       }},
      {"a name beyond the end", [&](QByteArray& p) { Put(p, firstChild, 0x7FFFFFFF); }},
      {"a node's unknown flag",
       [&](QByteArray& p) { qToBigEndian<quint16>(0x40, p.data() + firstChild + 4); }},
      {"a compressed entry, which would unpack to any size it states",
       [&](QByteArray& p) { qToBigEndian<quint16>(0x01, p.data() + FirstFile(p) + 4); }},
      {"a file's contents beyond the end",
       [&](QByteArray& p) { Put(p, FirstFile(p) + 10, 0x7FFFFFFF); }},
  };
  for (const Damage& damage : damages) {
    QByteArray damaged = pack;
    damage.Apply(damaged);
    EXPECT_FALSE(Sound(damaged)) << damage.What;
  }
}

TEST(PackStructureTest, ATruncatedPackCountsAsDamagedAndNeverCrashes) {
  PackFolder folder;
  const QByteArray whole = BuiltPack(folder, "QelCards06A.dll");
  const QString path = QDir(folder.Program()).filePath("QelCards06A.dll");
  QFile::remove(path);
  for (const qsizetype length : {qsizetype{24}, whole.size() / 2}) {
    Write(path, whole.left(length));
    EXPECT_EQ(ResourcePack::Open("QelCards06A.dll"), nullptr) << length;
    CardPictures cards;
    cards.SetDeck(5);
    EXPECT_FALSE(cards.LoadDeck()) << length;
    EXPECT_EQ(cards.Deck(), 0);
  }
  EXPECT_EQ(folder.Notices().size(), 2);
}

}  // namespace
}  // namespace vantor::pictures

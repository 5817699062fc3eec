#include <QFile>
#include <QResource>
#include <array>
#include <optional>

#include "CardPictureName.h"
#include "PackStructure.h"
#include "ProgramFolder.h"
#include "Sound.h"
#include "SoundOutput.h"

namespace vantor {
namespace {

constexpr auto PackFile = "QelCVoice3.dll";
// Where the pack's recordings appear while it is open.
constexpr auto PackRoot = "/QelCVoice3";
// By LangIndex. Japanese and Korean have voices of their own.
constexpr std::array<const char*, LanguageCount> LanguageParts = {
    "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

// Qt trusts a registered pack blindly: one cut short would crash the game.
bool PackWhole(const QString& path) {
  QFile pack(path);
  if (!pack.open(QIODevice::ReadOnly) || pack.size() == 0) return false;
  const uchar* bytes = pack.map(0, pack.size());
  return bytes != nullptr &&
         pictures::PackStructureSound(std::string_view(reinterpret_cast<const char*>(bytes),
                                                       static_cast<std::size_t>(pack.size())));
}

// Opens the pack, copies one recording out and closes the pack again.
std::optional<QByteArray> ReadRecording(const QString& name) {
  const QString pack = FindDataFile(PackFile);
  if (pack.isEmpty() || !PackWhole(pack) || !QResource::registerResource(pack, PackRoot)) {
    return std::nullopt;
  }
  std::optional<QByteArray> recording;
  QFile file(QString(":") + PackRoot + "/" + name);
  if (file.open(QIODevice::ReadOnly)) recording = file.readAll();
  file.close();
  QResource::unregisterResource(pack, PackRoot);
  return recording;
}

}  // namespace

QString VoiceName(CardCode card, LangIndex language) {
  const std::string picture = CardPictureName(card);
  if (picture.empty()) return {};
  return QString::fromStdString(picture) + "Voice" +
         LanguageParts[static_cast<std::size_t>(language)];
}

bool SpeakCard(CardCode card) {
  const QString name = VoiceName(card, CurrentLanguage());
  if (name.isEmpty()) return false;
  const std::optional<QByteArray> recording = ReadRecording(name);
  if (!recording) return false;
  CurrentSoundOutput().PlayClip(*recording, false);
  return true;
}

}  // namespace vantor

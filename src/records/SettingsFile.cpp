#include "SettingsFile.h"

#include <span>

#include "FixedColumns.h"
#include "RecordFile.h"
#include "RecordMessages.h"

namespace vantor {
namespace {

constexpr int GeneralFlagCount = 20;
constexpr char RecordingOn = '\xE8';
constexpr char RecordingOff = '\xEB';
constexpr std::array<int, 6> CountryIndexLimit = {48, 51, 35, 14, 23, 54};  // regions 1..6

bool DigitIn(char c, int low, int high, int& value) {
  if (c < '0' + low || c > '0' + high) return false;
  value = c - '0';
  return true;
}

bool NumberIn(std::string_view text, int low, int high, int& value) {
  int number = 0;
  if (!ParseInteger(text, number) || number < low || number > high) return false;
  value = number;
  return true;
}

void ReadLanguage(char c, Settings& s) {
  if (c >= '0' && c <= '9') s.LangIndex = c - '0';
  if (c >= 'a' && c <= 'k') s.LangIndex = 10 + c - 'a';
}

void ReadSoundAndMusic(char c, Settings& s) {
  if (c < '0' || c > '3') return;
  s.Sound = c == '1' || c == '2';
  s.Music = c == '1' || c == '3';
}

void ReadSwitch(char c, bool& option) {
  if (c == '0' || c == '1') option = c == '1';
}

// Each position is read only as far as the line reaches.
void ReadGeneralFlags(std::string_view flags, Settings& s) {
  const std::size_t count = std::min<std::size_t>(flags.size(), GeneralFlagCount);
  for (std::size_t position = 0; position < count; ++position) {
    const char c = flags[position];
    switch (position) {
      case 0: ReadLanguage(c, s); break;
      case 1: ReadSoundAndMusic(c, s); break;
      case 2:
        if (c == '0') s.GifAnimation = false;
        break;
      case 3:
        if (c == '0') s.FlyingCards = false;
        break;
      case 4:
        if (c == '2') s.ClubRanking = 2;
        break;
      case 5:
        if (c == '1') s.LanMode = true;
        break;
      case 6:
        if (c == '0') s.OwnCursors = false;
        break;
      case 7: DigitIn(c, 1, 6, s.GameSpeed); break;
      case 8: DigitIn(c, 1, 5, s.WindowSize); break;
      case 9: s.FirstStartCounted = c == 'R'; break;
      case 10: s.VoteGiven = c == 'L'; break;
      case 11: s.StationListFromServer = c == '0'; break;
      case 12: DigitIn(c, 1, 7, s.LogoColour); break;
      case 13: s.NewButtons = c == '1'; break;
      case 14: s.PackWindows = c == '1'; break;
      case 15: DigitIn(c, 1, 3, s.WindowDesign); break;
      case 16: ReadSwitch(c, s.PackMenuScreen); break;
      case 17: ReadSwitch(c, s.PackTableScreen); break;
      case 18: ReadSwitch(c, s.SaluteButtons); break;
      case 19: ReadSwitch(c, s.SaluteCards); break;
    }
  }
}

}  // namespace

bool IsCountryCode(std::string_view code) {
  if (code.size() != 5 || code[1] != '-') return false;
  int region = 0;
  int index = 0;
  return DigitIn(code[0], 1, 6, region) &&
         NumberIn(code.substr(2), 0, CountryIndexLimit[region - 1], index) &&
         code.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
}

namespace {

// Lines 10 to 24; false where a missing value ends the reading.
bool ReadFontsAddressAndPlayer(std::span<const std::string> line, Settings& s) {
  for (int font = 0; font < FontCount; ++font) {
    if (line[10 + font].size() <= 1) return false;
    s.FontNames[font] = FromRecordBytes(line[10 + font]);
  }
  for (int font = 0; font < FontCount; ++font) {
    if (line[14 + font].empty()) return false;
    NumberIn(line[14 + font], 50, 150, s.FontScales[font]);
  }
  if (line[18].empty()) return false;
  if (!line[19].empty()) s.ServerAddress = FromRecordBytes(line[19]);
  if (!line[20].empty()) NumberIn(line[20], 1, 65535, s.ServerPort);
  if (line[21].empty()) return false;
  NumberIn(Columns(line[22], 1, 2), 0, 10, s.BackgroundPattern);
  if (line[22].size() >= 3) DigitIn(line[22][2], 0, 6, s.BackgroundColour);
  if (line[23].empty()) return false;
  s.PlayerName = FromRecordBytes(line[24]);
  return true;
}

// Lines 26 to 31; false where a missing value ends the reading.
bool ReadPassport(std::span<const std::string> line, Settings& s) {
  if (line[26].empty()) return false;
  s.WorldListEndpoint = FromRecordBytes(line[26]);
  if (line[27].empty()) return false;
  s.Nickname = FromRecordBytes(Columns(line[27], 1, 12));
  if (line[28].empty()) return false;
  if (IsCountryCode(line[28])) s.CountryCode = FromRecordBytes(line[28]);
  if (line[29].empty()) return false;
  s.City = FromRecordBytes(Columns(line[29], 1, 15));
  if (line[30].empty()) return false;
  s.Sex = line[30][0] == 'W' ? 'W' : 'M';
  if (!line[31].empty()) s.StatisticsEndpoint = FromRecordBytes(line[31]);
  return true;
}

void ReadRecording(std::span<const std::string> line, Settings& s) {
  s.GifRecording = line[33] == std::string(1, RecordingOn);
  NumberIn(line[34], 1, 2, s.GifCaptureArea);
  NumberIn(line[35], 10, 5000, s.GifFrameDelay);
}

char Digit(int value) { return static_cast<char>('0' + value); }
char Switch(bool on) { return on ? '1' : '0'; }

char SoundAndMusicCode(const Settings& s) {
  if (s.Sound && s.Music) return '1';
  if (s.Sound) return '2';
  if (s.Music) return '3';
  return '0';
}

std::string GeneralFlags(const Settings& s) {
  std::string flags(GeneralFlagCount, '#');
  flags[0] = s.LangIndex < 10 ? Digit(s.LangIndex) : static_cast<char>('a' + s.LangIndex - 10);
  flags[1] = SoundAndMusicCode(s);
  flags[2] = Switch(s.GifAnimation);
  flags[3] = Switch(s.FlyingCards);
  flags[4] = Digit(s.ClubRanking);
  flags[5] = Switch(s.LanMode);
  flags[6] = Switch(s.OwnCursors);
  flags[7] = Digit(s.GameSpeed);
  flags[8] = Digit(s.WindowSize);
  if (s.FirstStartCounted) flags[9] = 'R';
  if (s.VoteGiven) flags[10] = 'L';
  flags[11] = s.StationListFromServer ? '0' : '1';
  flags[12] = Digit(s.LogoColour);
  flags[13] = Switch(s.NewButtons);
  flags[14] = Switch(s.PackWindows);
  flags[15] = Digit(s.WindowDesign);
  flags[16] = Switch(s.PackMenuScreen);
  flags[17] = Switch(s.PackTableScreen);
  flags[18] = Switch(s.SaluteButtons);
  flags[19] = Switch(s.SaluteCards);
  return flags;
}

// A line break inside a value would shift every later line.
std::string TextLine(const QString& text) {
  std::string bytes = ToRecordBytes(text);
  for (char& c : bytes) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return bytes;
}

}  // namespace

std::vector<std::string> SettingsLines(const Settings& s) {
  std::string gameOptions = "######";
  gameOptions[0] = Switch(s.ShowCardsAtEnd);
  std::vector<std::string> lines = {
      "<# General>",    GeneralFlags(s),
      "<# Cards>",      std::to_string(s.DeckNumber),
      "<# Decks>",      ZeroPadded(s.BackSet, 2) + Switch(s.AlwaysOneBack),
      "<# Individual>", gameOptions,
      "<# Fonts>"};
  for (const QString& name : s.FontNames) lines.push_back(TextLine(name));
  for (int scale : s.FontScales) lines.push_back(std::to_string(scale));
  lines.insert(
      lines.end(),
      {"<# IP & Port>", TextLine(s.ServerAddress), std::to_string(s.ServerPort), "<# Background>",
       ZeroPadded(s.BackgroundPattern, 2) + Digit(s.BackgroundColour), "<# Name Of Player>",
       TextLine(s.PlayerName), "<# World Top Ten>", TextLine(s.WorldListEndpoint),
       TextLine(s.Nickname), TextLine(s.CountryCode), TextLine(s.City), std::string(1, s.Sex),
       TextLine(s.StatisticsEndpoint), "<# Save Games as GIF>",
       std::string(1, s.GifRecording ? RecordingOn : RecordingOff),
       std::to_string(s.GifCaptureArea), std::to_string(s.GifFrameDelay)});
  return lines;
}

Settings SettingsFromLines(const std::vector<std::string>& lines) {
  Settings s;
  if (lines.size() < SettingsLineCount) return s;
  // Numbered as in the file: line[1] is the first line.
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.begin() + SettingsLineCount);
  const std::span<const std::string> line(numbered);

  ReadGeneralFlags(line[2], s);
  NumberIn(line[4], 0, 47, s.DeckNumber);
  if (line[6].size() < 3) return s;
  NumberIn(Columns(line[6], 1, 2), 0, 12, s.BackSet);
  s.AlwaysOneBack = line[6][2] == '1';
  s.ShowCardsAtEnd = line[8].empty() || line[8][0] != '0';
  if (!ReadFontsAddressAndPlayer(line, s)) return s;
  if (!ReadPassport(line, s)) return s;
  ReadRecording(line, s);
  return s;
}

Settings ReadSettings(const QString& path) {
  auto lines = ReadRecordLines(path);
  if (!lines) lines = ReadRecordLines(path);
  return lines ? SettingsFromLines(*lines) : Settings{};
}

QString WriteSettings(const QString& path, const Settings& settings) {
  const std::vector<std::string> lines = SettingsLines(settings);
  if (WriteRecordFile(path, lines) || WriteRecordFile(path, lines)) return {};
  return SaveOptionsMessage();
}

}  // namespace vantor

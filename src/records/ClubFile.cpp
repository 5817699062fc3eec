#include "ClubFile.h"

#include <QFileInfo>

#include "RecordFile.h"
#include "RecordMessages.h"

namespace vantor {
namespace {

std::optional<ClubLines> Verified(const std::vector<std::string>& read) {
  if (!HasClubStructure(read)) return std::nullopt;
  ClubLines lines;
  std::copy(read.begin(), read.end(), lines.begin());
  if (!IsSealed(lines)) return std::nullopt;
  return lines;
}

}  // namespace

ClubFile::ClubFile(QString path) : path_(std::move(path)) {}

ClubCheck ClubFile::VerifyClubFile() {
  ClubCheck check;
  if (!QFileInfo::exists(path_)) {
    check.Message = MissingFileMessage(path_);
    return check;
  }
  const std::optional<ClubLines> lines = Read();
  if (!lines) {
    check.Message = IncorrectFileMessage(path_);
    return check;
  }
  check.Usable = true;
  check.StartInRussian = StartsInRussian(*lines);
  check.StartCountMarker = vantor::StartCountMarker(*lines);
  writable_ = check.Writable = IsReplaceable(path_);
  if (!writable_) check.Message = IncorrectAttributesMessage(path_);
  return check;
}

std::optional<ClubLines> ClubFile::Read() const {
  const auto read = ReadRecordLines(path_);
  return read ? Verified(*read) : std::nullopt;
}

std::optional<ClubProfile> ClubFile::Profile(int slot) const {
  if (slot < 1 || slot > ProfileSlotCount) return std::nullopt;
  const std::optional<ClubLines> lines = Read();
  return lines ? ReadProfileLine((*lines)[slot - 1]) : std::nullopt;
}

QString ClubFile::DeleteProfile(int slot) {
  if (slot < 1 || slot > ProfileSlotCount) return {};
  std::optional<ClubLines> lines = Read();
  if (!lines) return IncorrectFileMessage(path_);
  RemoveProfile(*lines, slot);
  return Write(*lines);
}

ClubStore ClubFile::ReplaceProfile(int slot, const ClubProfile& profile, bool cycleEnd) {
  std::optional<ClubLines> lines = Read();
  if (!lines) return {IncorrectFileMessage(path_), 0};
  RemoveProfile(*lines, slot);
  ClubStore store;
  store.Place = StoreProfileLine(*lines, ProfileLine(profile), cycleEnd);
  store.Message = Write(*lines);
  return store;
}

QString ClubFile::Write(ClubLines lines) {
  if (!writable_) return {};
  Seal(lines);
  if (!WriteRecordFile(path_, {lines.begin(), lines.end()})) return DiskWritingMessage();
  return {};
}

}  // namespace vantor

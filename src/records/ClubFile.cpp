#include "ClubFile.h"

#include <QFileInfo>

#include "RecordFile.h"
#include "RecordLock.h"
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

std::optional<ClubProfile> ClubFile::Profile(const QString& name) const {
  const std::optional<ClubLines> lines = Read();
  const int slot = lines ? ProfileSlotOf(*lines, name) : 0;
  return slot != 0 ? ReadProfileLine((*lines)[slot - 1]) : std::nullopt;
}

QString ClubFile::DeleteProfile(const QString& name) {
  return Change([&](ClubLines& lines) { RemoveProfile(lines, ProfileSlotOf(lines, name)); });
}

ClubStore ClubFile::ReplaceProfile(const ClubProfile& profile, bool cycleEnd) {
  ClubStore store;
  store.Message = Change([&](ClubLines& lines) {
    RemoveProfile(lines, ProfileSlotOf(lines, profile.Name));
    store.Place = StoreProfileLine(lines, ProfileLine(profile), cycleEnd);
  });
  return store;
}

QString ClubFile::Change(const std::function<void(ClubLines&)>& change) {
  if (!writable_) return {};
  RecordLock lock(path_);
  if (!lock.Held()) return DiskWritingMessage();
  std::optional<ClubLines> lines = Read();
  if (!lines) return IncorrectFileMessage(path_);
  change(*lines);
  Seal(*lines);
  if (!WriteRecordFile(path_, {lines->begin(), lines->end()})) return DiskWritingMessage();
  return {};
}

}  // namespace vantor

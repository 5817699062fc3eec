#include "RecordMessages.h"

#include "TextCatalogue.h"
#include "TextEntries.h"

namespace vantor {
namespace {

QString Catalogue(const TextEntry& entry) {
  const std::string_view text = Text(entry);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Quoted(const QString& path) { return '"' + path + '"'; }

}  // namespace

QString MissingFileMessage(const QString& path) {
  return Catalogue(texts::CantFindTheFile) + ' ' + Quoted(path) + '!';
}

QString IncorrectFileMessage(const QString& path) {
  return Catalogue(texts::TheIncorrectFile) + ' ' + Quoted(path) + '!';
}

QString IncorrectAttributesMessage(const QString& path) {
  return Catalogue(texts::TheFile) + path + Catalogue(texts::HasIncorrectAttributes);
}

QString DiskWritingMessage() { return Catalogue(texts::ErrorOfDiskWriting); }

QString SaveOptionsMessage() { return Catalogue(texts::CantSaveOptions); }

QString SaveHistoryMessage() { return Catalogue(texts::CanntSaveHistory); }

}  // namespace vantor

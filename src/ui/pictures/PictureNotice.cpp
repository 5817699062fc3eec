#include "PictureNotice.h"

#include "TextCatalogue.h"
#include "TextEntries.h"

namespace vantor::pictures {
namespace {

NoticeSink& Sink() {
  static NoticeSink sink;
  return sink;
}

}  // namespace

void SetNoticeSink(NoticeSink sink) { Sink() = std::move(sink); }

void NoticeMissingPack(const QString& file) {
  if (!Sink()) return;
  const std::string_view text = Text(texts::CantFindTheFile);
  Sink()(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) + " " + file);
}

}  // namespace vantor::pictures

// vantor-packs: draws every picture of the game and writes the resource lists
// that the build turns into the built-in resources and the pack files.
//
//   vantor-packs --pack NAME --out FOLDER [--gif-maker CONVERT]
//                                             pictures and FOLDER/NAME.qrc; the
//                                             animations need ImageMagick's convert
//   vantor-packs --list                       the pack names, one a line
//   vantor-packs --contact-sheet OUT.png [--packs FOLDER]
//                                             every deck, back set and background
//                                             of the pack files in FOLDER

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "ContactSheet.h"
#include "PackWriter.h"
#include "Packs.h"
#include "Symbols.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: vantor-packs --pack NAME --out FOLDER [--gif-maker CONVERT]\n"
               "       vantor-packs --list\n"
               "       vantor-packs --contact-sheet OUT.png [--packs FOLDER]\n");
  return 2;
}

QString Option(const QStringList& args, const QString& name) {
  const qsizetype at = args.indexOf(name);
  return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text needs a platform plugin; the build has no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  using namespace vantor::art;
  if (args.contains("--list")) {
    for (const QString& pack : PackNames()) std::printf("%s\n", qPrintable(pack));
    return 0;
  }
  if (const QString sheet = Option(args, "--contact-sheet"); !sheet.isEmpty()) {
    const QString folder = Option(args, "--packs");
    return WriteContactSheet(sheet,
                             folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder)
               ? 0
               : 1;
  }
  const QString pack = Option(args, "--pack"), out = Option(args, "--out");
  if (pack.isEmpty() || out.isEmpty() || !PackNames().contains(pack)) return Usage();
  if (const QString maker = Option(args, "--gif-maker"); !maker.isEmpty()) SetGifMaker(maker);
  // Without the font the themed backs would come out empty.
  if (pack == QStringLiteral("QelCards06B") && !EmojiFontInstalled()) {
    std::fprintf(stderr,
                 "vantor-packs: the font %s is missing (scripts/install-deps installs "
                 "fonts-noto-color-emoji)\n",
                 qPrintable(EmojiFamily));
    return 1;
  }
  const QString prefix =
      pack == ProgramPack ? QStringLiteral("/vantor/pictures") : QStringLiteral("/");
  return WritePack(PackContents(pack), out, pack, prefix) ? 0 : 1;
}

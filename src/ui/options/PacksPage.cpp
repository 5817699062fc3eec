/*
 * Builds the packs page: a three-column grid of download buttons and a choice of where the radio
 * station list is read from. The buttons come from DownloadButton, which registers them for the
 * dialog's text and availability refreshes. The source choice sets a flag in the settings and asks
 * the host to check the radio again.
 */
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "OptionsDialog.h"
#include "OptionsHost.h"
#include "PackDownload.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

enum StationListSource { FromTheServer, FromDisk };

}  // namespace

QWidget* OptionsDialog::CreatePacksPage() {
  auto* page = new QWidget;
  page->setObjectName("PagePacks");
  // Card packs A, B, C, background, calendar, radio list, radio pack, voice, graphics.
  const int order[] = {1, 2, 8, 3, 4, 5, 6, 7, 9};
  for (int k = 0; k < pictures::DownloadablePackCount; ++k) {
    // k walks the grid row by row, placing pack order[k] in column k % 3 and row k / 3. For
    // example, k = 4 lands at x 8 + 114 = 122, y 8 + 36 = 44.
    const int pack = order[k];
    DownloadButton(page, pack, pictures::DownloadPackFile(pack))
        ->setGeometry(8 + (k % 3) * 114, 8 + (k / 3) * 36, 110, 30);
  }

  auto* stations = new QGroupBox(page);
  stations->setObjectName("GroupStationList");
  stations->setGeometry(8, 124, 336, 82);
  Texted(stations, texts::ReadingTheListOfRadioStations);
  // The enum values also serve as button ids, so the id from idClicked compares directly with
  // FromTheServer.
  auto* sources = new QButtonGroup(this);
  const std::pair<StationListSource, const TextEntry*> choices[] = {
      {FromTheServer, &texts::FromTheServer}, {FromDisk, &texts::FromDisk}};
  int top = 24;
  for (const auto& [id, text] : choices) {
    auto* source = new QRadioButton(stations);
    source->setObjectName(QString("RadioStations%1").arg(id));
    source->setGeometry(12, top, 310, 24);
    Texted(source, *text);
    sources->addButton(source, id);
    top += 26;
  }
  sources->button(CurrentSettings().StationListFromServer ? FromTheServer : FromDisk)
      ->setChecked(true);
  connect(sources, &QButtonGroup::idClicked, this, [this](int id) {
    CurrentSettings().StationListFromServer = id == FromTheServer;
    host_.CheckRadio();
  });
  return page;
}

}  // namespace vantor

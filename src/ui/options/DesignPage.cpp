#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "OptionsDialog.h"
#include "OptionsHost.h"
#include "PackDownload.h"
#include "PictureNotice.h"
#include "ResourcePack.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int GraphicsPackNumber = 9;
// The two screen designs: the plain one, or the graphics pack's purple one.
enum ScreenDesign { Customizable, Purple };
// The dialog designs in the order offered; the grey ones by their numbers.
constexpr int PurpleWindows = 4;

QString GraphicsPack() { return pictures::DownloadPackFile(GraphicsPackNumber); }

}  // namespace

QWidget* OptionsDialog::CreateDesignPage() {
  auto* page = new QWidget;
  page->setObjectName("PageDesign");
  auto screenGroup = [&](const char* name, const TextEntry& title, int left, QButtonGroup*& group) {
    auto* box = new QGroupBox(page);
    box->setObjectName(name);
    box->setGeometry(left, 4, 166, 66);
    Texted(box, title);
    group = new QButtonGroup(this);
    const std::pair<ScreenDesign, const TextEntry*> designs[] = {
        {Customizable, &texts::Customizable}, {Purple, &texts::Purple}};
    int y = 22;
    for (const auto& [id, text] : designs) {
      auto* design = new QRadioButton(box);
      design->setObjectName(QString(name) + QString::number(id));
      design->setGeometry(10, y, 150, 20);
      Texted(design, *text);
      group->addButton(design, id);
      y += 21;
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this, group](int id) { ChooseDesign(group, id); });
  };
  screenGroup("GroupMenuDesign", texts::MainMenuDesign, 6, menuDesign_);
  screenGroup("GroupTableDesign", texts::GameTableDesign, 178, tableDesign_);

  auto* windows = new QGroupBox(page);
  windows->setObjectName("GroupWindowDesign");
  windows->setGeometry(6, 74, 338, 68);
  Texted(windows, texts::AuxiliaryWindowDesign);
  windowDesign_ = new QButtonGroup(this);
  const std::pair<int, const TextEntry*> looks[] = {{2, &texts::GrayAristocratic},
                                                    {1, &texts::GrayConcise},
                                                    {3, &texts::GrayWithRedRibbons},
                                                    {PurpleWindows, &texts::Purple}};
  for (int k = 0; k < 4; ++k) {
    const auto& [id, text] = looks[k];
    auto* look = new QRadioButton(windows);
    look->setObjectName(QString("RadioWindowDesign%1").arg(id));
    look->setGeometry(10 + (k % 2) * 164, 20 + (k / 2) * 22, 160, 20);
    Texted(look, *text);
    windowDesign_->addButton(look, id);
  }
  connect(windowDesign_, &QButtonGroup::idClicked, this,
          [this](int id) { ChooseDesign(windowDesign_, id); });

  auto* salute = new QGroupBox(page);
  salute->setObjectName("GroupSalute");
  salute->setGeometry(6, 146, 200, 62);
  Texted(salute, texts::Salute);
  saluteButtons_ = new QCheckBox(salute);
  saluteButtons_->setObjectName("CheckBoxSaluteButtons");
  saluteButtons_->setGeometry(10, 22, 90, 22);
  Texted(saluteButtons_, texts::Buttons);
  connect(saluteButtons_, &QCheckBox::clicked, this,
          [](bool on) { CurrentSettings().SaluteButtons = on; });
  saluteCards_ = new QCheckBox(salute);
  saluteCards_->setObjectName("CheckBoxSaluteCards");
  saluteCards_->setGeometry(104, 22, 90, 22);
  Texted(saluteCards_, texts::Cards);
  connect(saluteCards_, &QCheckBox::clicked, this,
          [](bool on) { CurrentSettings().SaluteCards = on; });

  DownloadButton(page, GraphicsPackNumber, GraphicsPack())->setGeometry(214, 164, 130, 30);
  return page;
}

void OptionsDialog::ChooseDesign(QButtonGroup* group, int id) {
  Settings& settings = CurrentSettings();
  const bool purple = group == windowDesign_ ? id == PurpleWindows : id == Purple;
  if (purple && !pictures::PackAvailable(GraphicsPack())) {
    // Every design goes back to its first choice.
    pictures::NoticeMissingPack(GraphicsPack());
    settings.PackMenuScreen = false;
    settings.PackTableScreen = false;
    settings.PackWindows = false;
    settings.WindowDesign = 2;
  } else if (group == menuDesign_) {
    settings.PackMenuScreen = purple;
  } else if (group == tableDesign_) {
    settings.PackTableScreen = purple;
  } else {
    settings.PackWindows = purple;
    if (!purple) settings.WindowDesign = id;
  }
  host_.ApplyBackground();
  ApplyDesign();
  ShowBackground();
}

void OptionsDialog::ShowDesigns() {
  const Settings& settings = CurrentSettings();
  menuDesign_->button(settings.PackMenuScreen ? Purple : Customizable)->setChecked(true);
  tableDesign_->button(settings.PackTableScreen ? Purple : Customizable)->setChecked(true);
  const int look = settings.PackWindows ? PurpleWindows : settings.WindowDesign;
  if (QAbstractButton* button = windowDesign_->button(look)) button->setChecked(true);
  // The salute is drawn from the graphics pack: without it there is none to choose.
  const bool pack = pictures::PackAvailable(GraphicsPack());
  for (QCheckBox* box : {saluteButtons_, saluteCards_}) box->setEnabled(pack);
  saluteButtons_->setChecked(pack && settings.SaluteButtons);
  saluteCards_->setChecked(pack && settings.SaluteCards);
}

}  // namespace vantor

#include "RadioWindow.h"

#include <QBitmap>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "CursorSet.h"
#include "DialogHeader.h"
#include "ProgramPictures.h"
#include "Radio.h"
#include "RadioCountries.h"
#include "RadioFiles.h"
#include "RadioLayout.h"
#include "RadioWindowLayout.h"
#include "ResourcePack.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextDrawing.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr char GraphicsPack[] = "QelCGraph1.dll";
constexpr char SwitchOnPicture[] = "RRADIO_MAING";
constexpr char SwitchOffPicture[] = "RRADIO_MAINR";
constexpr char FramePicture[] = "RRADIO_RAMKA";
constexpr char UnknownLogo[] = "RRADIO_LOGO_RADIOUN";
constexpr QPoint LogoInFrame(15, 15);
constexpr QSize FlagSize(14, 12);
// The header's own word in the aristocratic design, written in capitals.
constexpr char HeaderTitle[] = "Radio";

// The flags carry pure red where they are transparent.
QIcon Flag(std::string_view code) {
  QPixmap flag = QPixmap::fromImage(
      pictures::ProgramPicture(QStringLiteral("RadioFlag") + QString::fromLatin1(code)));
  if (flag.isNull()) return {};
  flag.setMask(flag.createMaskFromColor(QColor(255, 0, 0), Qt::MaskInColor));
  return QIcon(flag);
}

QPixmap SignGlyph(bool plus) {
  QPixmap glyph(12, 12);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.fillRect(1, 5, 10, 2, Qt::black);
  if (plus) painter.fillRect(5, 1, 2, 10, Qt::black);
  return glyph;
}

// A picture drawn over whatever the window shows behind it.
QPixmap Composed(QSize size, const std::vector<std::pair<QImage, QPoint>>& layers) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  for (const auto& [layer, at] : layers)
    if (!layer.isNull()) painter.drawImage(at, layer);
  return picture;
}

}  // namespace

RadioWindow::RadioWindow(radio::Radio& radio, QWidget* parent)
    : QDialog(parent),
      radio_(radio),
      pack_(pictures::ResourcePack::Open(radio::RadioPackFile)),
      design_(CurrentAuxiliaryDesign()) {
  setObjectName("RadioWindow");
  setWindowTitle(UiText(texts::QelInternetRadio));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  if (design_ == AuxiliaryDesign::Purple) {
    if (const auto graphics = pictures::ResourcePack::Open(GraphicsPack))
      photo_ = graphics->Picture("GFormRadio");
    // Without its photograph the window takes the aristocratic design.
    if (photo_.isNull()) design_ = AuxiliaryDesign::Aristocratic;
  }
  CreateControls();
  ApplyLook();
  DrawRadioSwitch(radio_.State().On);
  FillCountryList();
  DrawRadioPanel();
  ok_->setFocus();
}

RadioWindow::~RadioWindow() = default;

void RadioWindow::CreateControls() {
  const RadioWindowLayout layout = RadioLayoutFor(design_);
  setFixedSize(RadioWindowWidth, layout.ClientHeight);
  header_ = new DialogHeader(this, "Radio", "GFormRadioL");
  header_->setGeometry(layout.Header);
  header_->SetTitle(HeaderTitle);
  header_->ApplyDesign(design_);
  header_->setVisible(design_ != AuxiliaryDesign::Purple);

  auto picture = [this](const QRect& place, const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  };
  switch_ = picture(layout.Switch, "RadioSwitch");
  switch_->setProperty(CursorRoleProperty, static_cast<int>(CursorRole::Hand));
  switch_->installEventFilter(this);
  logo_ = picture(layout.Logo, "StationLogo");
  volume_ = picture(layout.Volume, "VolumeDisplay");

  auto list = [this](const QRect& place, const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setIconSize(FlagSize);
    box->setFont(SlotFont("serif", 16));
    return box;
  };
  countries_ = list(layout.Countries, "CountryList");
  stations_ = list(layout.Stations, "StationList");
  connect(countries_, &QComboBox::activated, this, &RadioWindow::FillStationList);
  connect(stations_, &QComboBox::activated, this, &RadioWindow::ChooseStation);

  auto volumeButton = [this](const QRect& place, bool plus, const char* name) {
    auto* button = new SkinButton(this);
    button->setObjectName(name);
    button->setGeometry(place);
    button->SetGlyph(SignGlyph(plus));
    connect(button, &QPushButton::clicked, this, [this, plus] { StepVolume(plus ? 1 : -1); });
    return button;
  };
  volumeDown_ = volumeButton(layout.VolumeDown, false, "VolumeDownButton");
  volumeUp_ = volumeButton(layout.VolumeUp, true, "VolumeUpButton");

  ok_ = new SkinButton(UiText(texts::Ok), this);
  ok_->setObjectName("OkButton");
  ok_->setGeometry(layout.Ok);
  ok_->setFont(SlotFont("serif", 24, true));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void RadioWindow::ApplyLook() {
  const bool purple = design_ == AuxiliaryDesign::Purple;
  setFont(SlotFont("serif", 24));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, DialogBackground(design_));
  setPalette(colours);

  StyleDialogButton(*ok_, design_);
  ok_->SetFontColor(purple ? QColor(200, 175, 50) : QColor(Qt::yellow));
  ok_->SetOutline(true);
  for (SkinButton* button : {volumeDown_, volumeUp_}) {
    button->SetScheme(ButtonScheme::DYellow);
    button->SetNewLook(CurrentSettings().NewButtons);
  }
  QPalette lists = countries_->palette();
  const QColor face = purple ? QColor(136, 0, 226) : QColor(Qt::white);
  const QColor text = purple ? QColor(Qt::yellow) : QColor(Qt::black);
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
    lists.setColor(role, face);
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    lists.setColor(role, text);
  for (QComboBox* box : {countries_, stations_}) box->setPalette(lists);
}

void RadioWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (design_ == AuxiliaryDesign::Purple) {
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(rect(), photo_);
  } else {
    painter.fillRect(rect(), DialogBackground(design_));
  }
}

void RadioWindow::showEvent(QShowEvent* event) {
  if (parentWidget() != nullptr) {
    const QRect owner = parentWidget()->window()->geometry();
    move(owner.center() - rect().center());
  }
  QDialog::showEvent(event);
}

bool RadioWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == switch_ && event->type() == QEvent::MouseButtonRelease) {
    ClickSwitch();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void RadioWindow::ClickSwitch() {
  radio_.Switch(!radio_.State().On);
  DrawRadioSwitch(radio_.State().On);
}

void RadioWindow::FillCountryList() {
  for (const radio::RadioCountry& country : radio::RadioCountries())
    countries_->addItem(Flag(country.Code), QString::fromUtf8(country.Name));
  countries_->setCurrentIndex(radio_.State().Country);
  FillStationList(radio_.State().Country);
}

void RadioWindow::FillStationList(int country) {
  const auto shown = radio_.ChooseCountry(country);
  if (!shown) return;
  stations_->clear();
  stationIds_.clear();
  const QIcon flag = Flag(radio::RadioCountries()[std::size_t(country)].Code);
  for (const radio::StationLine& station : shown->Stations) {
    stations_->addItem(flag, station.Details.Name);
    stationIds_.push_back(station.Id);
  }
  stations_->setCurrentIndex(shown->Chosen);
  ShowStationHint();
  DrawRadioPanel();
}

void RadioWindow::ChooseStation(int index) {
  if (index < 0 || std::size_t(index) >= stationIds_.size()) return;
  radio_.SelectStation(stationIds_[std::size_t(index)]);
  ShowStationHint();
  DrawRadioPanel();
}

void RadioWindow::StepVolume(int direction) {
  radio_.StepVolume(direction);
  DrawRadioPanel();
}

void RadioWindow::ShowStationHint() { stations_->setToolTip(radio_.State().Current.Name); }

void RadioWindow::DrawRadioSwitch(bool on) {
  if (!pack_) return;
  switch_->setPixmap(
      Composed(switch_->size(), {{pack_->Picture(on ? SwitchOnPicture : SwitchOffPicture), {}}}));
}

void RadioWindow::DrawRadioPanel() {
  if (!pack_) return;
  volume_->setPixmap(Composed(
      volume_->size(), {{pack_->Picture(radio::VolumePictureName(radio_.State().Volume)), {}}}));
  QImage logo = pack_->Picture(radio_.State().Current.Logo);
  // A list may name a logo the pack does not have.
  if (logo.isNull()) logo = pack_->Picture(UnknownLogo);
  logo_->setPixmap(
      Composed(logo_->size(), {{pack_->Picture(FramePicture), {}}, {logo, LogoInFrame}}));
}

}  // namespace vantor

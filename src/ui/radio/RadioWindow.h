#pragma once

#include <QDialog>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "AuxiliaryDesign.h"

class QComboBox;
class QLabel;

namespace vantor {

namespace pictures {
class ResourcePack;
}
namespace radio {
class Radio;
}

class DialogHeader;
class SkinButton;

// "Qel Internet-Radio": the switch, the station's logo, the country and
// station lists, the volume and "Ok". Every change plays at once.
class RadioWindow : public QDialog {
  Q_OBJECT

 public:
  RadioWindow(radio::Radio& radio, QWidget* parent = nullptr);
  ~RadioWindow() override;

  AuxiliaryDesign Design() const { return design_; }
  DialogHeader* Header() const { return header_; }
  QComboBox* Countries() const { return countries_; }
  QComboBox* Stations() const { return stations_; }
  QLabel* SwitchPicture() const { return switch_; }
  QLabel* LogoPicture() const { return logo_; }
  QLabel* VolumePicture() const { return volume_; }
  SkinButton* VolumeDownButton() const { return volumeDown_; }
  SkinButton* VolumeUpButton() const { return volumeUp_; }
  SkinButton* OkButton() const { return ok_; }
  // Toggles the radio, as a click on the switch does.
  void ClickSwitch();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ApplyLook();
  void FillCountryList();
  void FillStationList(int country);
  void ChooseStation(int index);
  void StepVolume(int direction);
  void ShowStationHint();
  void DrawRadioSwitch(bool on);
  void DrawRadioPanel();

  radio::Radio& radio_;
  std::unique_ptr<pictures::ResourcePack> pack_;
  AuxiliaryDesign design_;
  QImage photo_;  // the graphics-pack design's background
  std::vector<std::string> stationIds_;

  DialogHeader* header_ = nullptr;
  QLabel* switch_ = nullptr;
  QLabel* logo_ = nullptr;
  QComboBox* countries_ = nullptr;
  QComboBox* stations_ = nullptr;
  SkinButton* volumeDown_ = nullptr;
  QLabel* volume_ = nullptr;
  SkinButton* volumeUp_ = nullptr;
  SkinButton* ok_ = nullptr;
};

}  // namespace vantor

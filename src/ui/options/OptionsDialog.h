/*
 * Declares the options dialog, which keeps one pointer for each control that a later refresh must
 * reach, plus the list of text setters and the download buttons with their packs. The Create
 * functions fill the page pointers during construction. The Show functions read the current
 * settings back into those controls, and choices such as ChooseLanguage write into the settings
 * and call the host.
 */
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "AuxiliaryDesign.h"
#include "TextCatalogue.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QMovie;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace vantor {

class DialogHeader;
class OptionsHost;
class SkinButton;

// The options dialog: nine pages of choices, each taking effect at once
// (there is no Cancel). It opens on the page shown last.
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // The host is kept by reference, so it has to outlive the dialog.
  OptionsDialog(OptionsHost& host, QWidget* parent = nullptr);
  ~OptionsDialog() override;

  // Gives access to the tab widget, whose own tab bar the page selector hides.
  QTabWidget* Pages() const { return pages_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Pages, in the order of their tabs.
  QWidget* CreateGeneralPage();
  QWidget* CreateCardsPage();
  QWidget* CreateDecksPage();
  QWidget* CreateGamePage();
  QWidget* CreateFontsPage();
  QWidget* CreateBackgroundPage();
  QWidget* CreateSaveGamesPage();
  QWidget* CreatePacksPage();
  QWidget* CreateDesignPage();
  // Adds the computer level group to the given page; CreateGamePage calls it.
  void CreateLevelChoice(QWidget* page);

  // Every text is set again when the language changes.
  void Texted(std::function<void()> setText);
  void Texted(QAbstractButton* control, const TextEntry& text);
  void Texted(QGroupBox* control, const TextEntry& text);
  void Texted(QLabel* control, const TextEntry& text);
  void ApplyTexts();

  void ApplyDesign();
  void ShowFlag();
  void ShowAnimation();
  void ChooseLanguage(int index);
  void ChooseWindowSize(int index);
  void ShowSpeedValue();
  void OpenSpeed();
  void ChooseDeck(int deck);
  void DrawDeckPreview();
  void ChooseBackSet(int set);
  void ShowBackChange();
  void DrawBackPreview();
  void ShowFontSlot();
  void ChooseBackground();
  void ShowBackground();
  void ShowSaveGames();
  void ChooseDesign(QButtonGroup* group, int id);
  void ShowDesigns();

  // Creates a styled download button on the page and records it in downloadButtons_.
  SkinButton* DownloadButton(QWidget* page, int pack, const QString& caption);
  void Download(int pack);
  void ShowPacks();

  OptionsHost& host_;
  // ApplyTexts runs these in order; they are added while the pages are built.
  std::vector<std::function<void()>> texts_;
  // Each download button paired with its pack number, read by ApplyTexts and ShowPacks.
  std::vector<std::pair<SkinButton*, int>> downloadButtons_;

  // These pointers stay null until the constructor or a page builder creates the control; the
  // widgets belong to their Qt parents.
  DialogHeader* header_ = nullptr;
  QWidget* strip_ = nullptr;
  QLabel* flag_ = nullptr;
  QLabel* animation_ = nullptr;
  QMovie* animationMovie_ = nullptr;
  QTabWidget* pages_ = nullptr;
  SkinButton* ok_ = nullptr;

  // General.
  QComboBox* languageBox_ = nullptr;
  QComboBox* windowSizeBox_ = nullptr;
  SkinButton* speed_ = nullptr;
  // Cards and decks.
  QComboBox* decks_ = nullptr;
  QLabel* deckPreview_ = nullptr;
  QComboBox* backSets_ = nullptr;
  QButtonGroup* backChange_ = nullptr;
  QLabel* backPreview_ = nullptr;
  // Fonts.
  QComboBox* fontSlot_ = nullptr;
  QFontComboBox* fontName_ = nullptr;
  QSpinBox* fontScale_ = nullptr;
  // Background.
  QComboBox* pattern_ = nullptr;
  QComboBox* colour_ = nullptr;
  QLabel* backgroundPreview_ = nullptr;
  // Save games.
  QCheckBox* saveGames_ = nullptr;
  QButtonGroup* captureArea_ = nullptr;
  QSpinBox* frameDelay_ = nullptr;
  // Design.
  QButtonGroup* menuDesign_ = nullptr;
  QButtonGroup* tableDesign_ = nullptr;
  QButtonGroup* windowDesign_ = nullptr;
  QCheckBox* saluteButtons_ = nullptr;
  QCheckBox* saluteCards_ = nullptr;
};

}  // namespace vantor

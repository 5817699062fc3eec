#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "MainWindow.h"
#include "NoticeBox.h"
#include "OptionsDialog.h"
#include "PackFolder.h"
#include "Settings.h"
#include "Sound.h"
#include "TableScreen.h"
#include "TableSounds.h"
#include "TextCatalogue.h"

namespace vantor::testing_support {

// Fresh settings for one test, the old ones back afterwards.
struct SettingsGuard {
  SettingsGuard() : Saved(CurrentSettings()) { CurrentSettings() = Settings{}; }
  ~SettingsGuard() {
    CurrentSettings() = Saved;
    SetLanguage(Saved.LangIndex);
  }
  Settings Saved;
};

// The options dialog over the real main window, in a program folder of its
// own where a test installs the packs it needs before opening the dialog.
class OptionsFixture : public ::testing::Test {
 public:
  OptionsFixture() {
    SetSoundOn(false);
    SetMusicOn(false);
    SetSoundListener([this](std::string_view name, bool) { Sounds.emplace_back(name); });
  }
  ~OptionsFixture() override { SetSoundListener({}); }

  OptionsDialog& Open() {
    Dialog = std::make_unique<OptionsDialog>(Form, &Form);
    Dialog->show();
    return *Dialog;
  }

  template <class Control>
  Control* Find(const QString& name) {
    auto* control = Dialog->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  // As a person picks an item of a selector.
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  // The next message box is read and closed; LastNotice gives its first line.
  void AnswerNextNotice() {
    auto line = std::make_shared<QString>();
    QTimer::singleShot(0, [line] {
      if (auto* notice = qobject_cast<NoticeBox*>(QApplication::activeModalWidget())) {
        *line = notice->Label(1)->text();
        notice->accept();
      }
    });
    lastNotice_ = line;
  }
  QString LastNotice() const { return lastNotice_ ? *lastNotice_ : QString(); }

  SettingsGuard Guard;
  PackFolder Folder;
  MainWindow Form;
  std::unique_ptr<OptionsDialog> Dialog;
  std::vector<std::string> Sounds;

 private:
  std::shared_ptr<QString> lastNotice_;
};

}  // namespace vantor::testing_support

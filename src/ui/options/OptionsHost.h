#pragma once

#include <QImage>
#include <string_view>

#include "CardPictures.h"

namespace vantor {

// What the options dialog asks of the main window. The dialog changes the
// settings themselves; each call here makes the window show the change at
// once. A load that fails for a missing pack gives its notice and resets the
// choice in the settings, and the dialog shows the reset choice.
class OptionsHost {
 public:
  virtual ~OptionsHost() = default;

  // Texts, caption and lettered pictures in the settings' language.
  virtual void ApplyLanguage() = 0;
  // The window takes the size the settings choose.
  virtual void ApplyWindowSize() = 0;
  // The menu laid out again: animations, button style, club label, fonts.
  virtual void ApplyMenuScreen() = 0;
  // Background pattern, colour or screen designs loaded again.
  virtual void ApplyBackground() = 0;
  // Deck or back set loaded again.
  virtual void ApplyCards() = 0;
  // "Show cards at end of game".
  virtual void ApplyGameOptions() = 0;
  // The radio decides again whether it can play: the source of its station
  // list has changed, or a pack has been downloaded.
  virtual void CheckRadio() = 0;

  // A sound of the program ("WToMenK" after a download, "WWrongs" when it failed).
  virtual void PlaySound(std::string_view name, bool wait) = 0;

  // For the previews.
  virtual const pictures::CardPictures& Cards() const = 0;
  virtual QImage BackgroundPicture() const = 0;
};

}  // namespace vantor

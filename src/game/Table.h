#pragma once

#include <array>
#include <string>

#include "ComputerPlayer.h"
#include "TableEffects.h"
#include "TableState.h"

namespace vantor {

// Who sits where. Owned by the LAN, tournament and profile layers; the hand
// flow reads it to know which seats the timer drives and whom to tell.
struct TableSeating {
  bool LanMode = false;
  int LanRole = 0;          // 0 none, 1 server, 2..4 client
  int LastClientSlot = -1;  // -1 none, 0..2
  bool TournamentMode = false;
  int TournamentSeat = 1;  // 1..4
  OneBased<std::string, SeatCount> SeatNames;
};

// The network number that rotates the server's seats onto this table:
// the tournament seat, the LAN role, or 1 against the computer.
int OwnNumber(const TableSeating& seating);
bool AgainstComputer(const TableSeating& seating);

enum class ActionCaption { ToBegin, Ok, NextGame };

// What the window shows of the action and exit buttons and the tick timer; the hand flow sets
// it, the window mirrors it after every call.
struct TableControls {
  bool Visible = false;
  ActionCaption Action = ActionCaption::ToBegin;
  bool ActionEnabled = false;
  bool ExitEnabled = false;
  int TimerInterval = 20;  // ms
  bool TimerEnabled = true;
};

struct Table {
  TableState State;
  TableSeating Seating;
  TableControls Controls;
  bool StartScreenUp = true;
  bool MenuUp = false;
  bool ShowCardsAtEnd = false;  // option "Show cards at end of game"
  PlayerStanding Player;        // as loaded when the game started
  ComputerLevels Levels;        // rule tables everywhere unless chosen otherwise
};

}  // namespace vantor

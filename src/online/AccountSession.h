#pragma once

#include <functional>
#include <optional>
#include <string>

#include "AccountRecordRules.h"
#include "AccountWire.h"

namespace vantor::online {

enum class AccountState {
  LoggedOut = 1,
  LoggedIn = 2,
  Playing = 3,  // the game on the table counts for the account's record
};

// The club account of this run: logged out at start, until a login.
struct AccountSession {
  AccountState State = AccountState::LoggedOut;
  AccountUser User;
  GameRecord Record;
  bool RecordRead = false;  // whether the last read of the record succeeded
  long long Place = 0;      // in the rating list, 0 while unknown
  long long Count = 0;      // accounts in the club, 0 while unknown
  Profile Info;
  // The record as it was before the account game on the table began.
  GameRecord BeforeGame;

  bool LoggedIn() const { return State != AccountState::LoggedOut; }
};

AccountSession& CurrentAccount();

// Logs in with the nick and password (playing as the account when `play`)
// and reads the record, its place, the club's size and the profile. False,
// and still logged out, when the service refuses or cannot be reached.
bool LogIn(AccountSession& session, const std::string& nick, const std::string& password,
           bool play);
// Registers the account and logs it in.
RegisterOutcome CreateAccount(AccountSession& session, const AccountUser& user, bool play);
void LogOut(AccountSession& session);
// Reads the record and its place again.
void RefreshRecord(AccountSession& session);

// At start-up, when a user file is there: the saved account logs in without
// anybody waiting for it, never as playing; `done` runs when the reply is in.
void LogInFromUserFile(AccountSession& session, std::function<void()> done);

// Before an account game: the record is read and saved back with the game
// counted provisionally, up to three times; `failedSave(n)` is told after
// the n-th failed save (the caller sounds and waits between tries). Without
// a saved record the account is logged out and the game is no account game.
bool BeginAccountGame(AccountSession& session, const std::function<void(int)>& failedSave);
// After an account game: the record read back, the real result in place of
// the provisional one, saved. Nothing, and the session's record unchanged,
// when the read or the save fails.
std::optional<FinishedRecord> EndAccountGame(AccountSession& session, int result);

}  // namespace vantor::online

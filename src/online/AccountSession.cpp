#include "AccountSession.h"

#include "AccountRequests.h"
#include "UserFile.h"

namespace vantor::online {
namespace {

constexpr int SaveTries = 3;

void ReadPlace(AccountSession& session) {
  if (const auto place = FetchRatingPlace(session.Record.Rating)) session.Place = *place;
}

void TakeRecord(AccountSession& session, const std::optional<GameRecord>& record) {
  session.RecordRead = record.has_value();
  if (record) session.Record = *record;
}

void LoggedInAs(AccountSession& session, const AccountUser& user, bool play) {
  session = AccountSession();
  session.User = user;
  session.State = play ? AccountState::Playing : AccountState::LoggedIn;
}

void ReadAfterLogin(AccountSession& session) {
  RefreshRecord(session);
  if (const auto count = FetchAccountCount()) session.Count = *count;
  if (const auto info = ReadProfile(session.User.Nick)) session.Info = *info;
}

}  // namespace

AccountSession& CurrentAccount() {
  static AccountSession session;
  return session;
}

bool LogIn(AccountSession& session, const std::string& nick, const std::string& password,
           bool play) {
  const auto user = ReadAccount(nick, password);
  if (!user) return false;
  LoggedInAs(session, *user, play);
  ReadAfterLogin(session);
  return true;
}

RegisterOutcome CreateAccount(AccountSession& session, const AccountUser& user, bool play) {
  const RegisterOutcome outcome = RegisterAccount(user);
  if (outcome != RegisterOutcome::Created) return outcome;
  LoggedInAs(session, user, play);
  if (const auto read = ReadAccount(user.Nick, user.Password)) session.User = *read;
  ReadAfterLogin(session);
  return outcome;
}

void LogOut(AccountSession& session) { session = AccountSession(); }

void RefreshRecord(AccountSession& session) {
  TakeRecord(session, ReadRecord(session.User.Nick, session.User.Password));
  if (session.RecordRead) ReadPlace(session);
}

void LogInFromUserFile(AccountSession& session, std::function<void()> done) {
  const auto login = ReadUserFile();
  if (!login) return;
  ReadAccountInBackground(
      login->Nick, login->Password,
      [&session, done = std::move(done)](const std::optional<AccountUser>& user) {
        // A login made in the meantime by hand counts over the saved one.
        if (!user || session.LoggedIn()) return;
        LoggedInAs(session, *user, false);
        ReadRecordInBackground(user->Nick, user->Password,
                               [&session, done](const std::optional<GameRecord>& record) {
                                 TakeRecord(session, record);
                                 done();
                               });
      });
}

bool BeginAccountGame(AccountSession& session, const std::function<void(int)>& failedSave) {
  const std::string& nick = session.User.Nick;
  const std::string& password = session.User.Password;
  const auto read = ReadRecord(nick, password);
  bool saved = false;
  if (read) {
    const GameRecord provisional = ProvisionalRecord(*read);
    for (int attempt = 1; attempt <= SaveTries && !saved; ++attempt) {
      saved = SaveRecord(nick, password, provisional);
      if (!saved) failedSave(attempt);
    }
  }
  if (!saved) {
    LogOut(session);
    return false;
  }
  session.Record = *read;
  session.RecordRead = true;
  session.BeforeGame = *read;
  session.State = AccountState::Playing;
  return true;
}

std::optional<FinishedRecord> EndAccountGame(AccountSession& session, int result) {
  const auto read = ReadRecord(session.User.Nick, session.User.Password);
  if (!read) return std::nullopt;
  const FinishedRecord finished = FinalRecord(*read, session.BeforeGame, result);
  if (!SaveRecord(session.User.Nick, session.User.Password, finished.Record)) return std::nullopt;
  session.Record = finished.Record;
  session.RecordRead = true;
  session.State = AccountState::LoggedIn;
  ReadPlace(session);
  return finished;
}

}  // namespace vantor::online

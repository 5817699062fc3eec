#pragma once

#include <functional>
#include <memory>

namespace vantor::online {

// What is new at the service for this player.
struct Unread {
  bool News = false;
  bool Chat = false;
  bool OpenChat = false;  // the chat window is to open by itself on a new line
  long long NewsNumber = 0;
  long long NewestMessage = 0;
};

// Asks the service for the news number and the newest chat line and
// compares them with the files of what was read and seen. Nobody waits for
// the answers; a service that does not answer means nothing new.
class UnreadCheck {
 public:
  // `changed` runs when an answer has come in.
  explicit UnreadCheck(std::function<void()> changed);
  ~UnreadCheck();
  UnreadCheck(const UnreadCheck&) = delete;
  UnreadCheck& operator=(const UnreadCheck&) = delete;

  void Check();
  const Unread& State() const;
  // The news are being read: their number goes into the news file.
  void NewsRead();
  // The chat window opens; it marks the lines not seen and keeps count of them.
  void ChatOpened();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace vantor::online

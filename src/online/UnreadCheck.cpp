#include "UnreadCheck.h"

#include "ChatFiles.h"
#include "ChatRequests.h"

namespace vantor::online {

// Held by the answers still on their way, so that one arriving after the
// check has gone finds nobody to tell.
struct UnreadCheck::Shared {
  Unread State;
  std::function<void()> Changed;
};

UnreadCheck::UnreadCheck(std::function<void()> changed) : shared_(std::make_shared<Shared>()) {
  shared_->Changed = std::move(changed);
}

UnreadCheck::~UnreadCheck() { shared_->Changed = nullptr; }

void UnreadCheck::Check() {
  const ChatState chat = ReadChatState();
  const long long newsSeen = ReadNewsSeen();
  FetchNewestMessage([shared = shared_, chat](std::optional<long long> newest) {
    if (!newest || !shared->Changed) return;
    shared->State.NewestMessage = *newest;
    shared->State.Chat = *newest > chat.LastSeen;
    shared->State.OpenChat = shared->State.Chat && chat.OpenOnNewMessage;
    shared->Changed();
  });
  FetchNewsNumber([shared = shared_, newsSeen](std::optional<long long> number) {
    if (!number || !shared->Changed) return;
    shared->State.NewsNumber = *number;
    shared->State.News = *number > newsSeen;
    shared->Changed();
  });
}

const Unread& UnreadCheck::State() const { return shared_->State; }

void UnreadCheck::NewsRead() {
  WriteNewsSeen(shared_->State.NewsNumber);
  shared_->State.News = false;
}

void UnreadCheck::ChatOpened() {
  shared_->State.Chat = false;
  shared_->State.OpenChat = false;
}

}  // namespace vantor::online

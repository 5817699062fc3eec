#include "ChatFiles.h"

#include <QFileInfo>

#include "ProgramFolder.h"
#include "RecordFile.h"
#include "ServiceNumbers.h"

namespace vantor::online {
namespace {

std::optional<long long> NumberLine(const std::vector<std::string>& lines, std::size_t i) {
  if (i >= lines.size()) return std::nullopt;
  return ReadInteger(lines[i]);
}

}  // namespace

ChatState ReadChatState() {
  const QString path = SharedFile(ChatFileName);
  ChatState state;
  if (!QFileInfo::exists(path)) {
    WriteChatState(state);
    return state;
  }
  const auto lines = ReadRecordLines(path);
  if (!lines) return state;
  state.LastSeen = NumberLine(*lines, 0).value_or(state.LastSeen);
  state.NewestAtBottom = NumberLine(*lines, 1) == 1;
  state.OpenOnNewMessage = NumberLine(*lines, 2) == 1;
  return state;
}

bool WriteChatState(const ChatState& state) {
  return WriteRecordFile(SharedFile(ChatFileName),
                         {std::to_string(state.LastSeen), state.NewestAtBottom ? "1" : "0",
                          state.OpenOnNewMessage ? "1" : "0"});
}

long long ReadNewsSeen() {
  const auto lines = ReadRecordLines(SharedFile(NewsFileName));
  if (!lines) return 0;
  return NumberLine(*lines, 0).value_or(0);
}

bool WriteNewsSeen(long long number) {
  return WriteRecordFile(SharedFile(NewsFileName), {std::to_string(number)});
}

}  // namespace vantor::online

#pragma once

#include <QString>

namespace vantor::online {

// "QelChatQel.ini" and "QelNewsQel.ini" in the folder above the program's,
// shared with the maker's other games.
inline constexpr char ChatFileName[] = "QelChatQel.ini";
inline constexpr char NewsFileName[] = "QelNewsQel.ini";

struct ChatState {
  long long LastSeen = 1;         // the number of the last message seen
  bool NewestAtBottom = false;    // "Last message at the bottom"
  bool OpenOnNewMessage = false;  // "Open this window when a new message"
  bool operator==(const ChatState&) const = default;
};

// The chat file; a missing one is created with its first values, and a
// damaged line keeps its first value.
ChatState ReadChatState();
// Written whole or not at all.
bool WriteChatState(const ChatState& state);

// The number of the last news seen; 0 when the file cannot be read.
long long ReadNewsSeen();
bool WriteNewsSeen(long long number);

}  // namespace vantor::online

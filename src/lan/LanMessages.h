#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameAction.h"
#include "TableState.h"

namespace vantor {

// Every message between LAN instances is text in code page 1251 with no
// terminator, no length prefix and no acknowledgement: each kind is told
// apart by its first characters and has a fixed length, except a chat line.

inline constexpr int DefaultLanPort = 25666;
inline constexpr std::string_view LanGameNumber = "85";
inline constexpr std::string_view LanFixedNumber = "25";
inline constexpr std::string_view ComputerSeatName = "PC  ";
inline constexpr std::string_view AbortMessage = "abort";

inline constexpr int WireNameLength = 4;
inline constexpr int ChatLimit = 15;  // characters the chat field holds
inline constexpr int HandshakeLength = 19;
inline constexpr int SeatAssignmentLength = 26;
inline constexpr int ClientsSeatedLength = 25;
inline constexpr int DealLength = 209;
inline constexpr int ActionLength = 6;

inline constexpr int ServerRole = 1;
inline constexpr int LastRole = 4;

// Names of roles 1..4 as they travel: four code page 1251 characters each.
using RoleNames = OneBased<std::string, LastRole>;

// The first four characters of a player's name in code page 1251, padded with spaces.
std::string WireName(std::string_view utf8Name);

std::string HandshakeMessage(std::string_view wireName);
// To the client just seated: its role 2..4 and every role's name.
std::string SeatAssignmentMessage(int role, const RoleNames& names);
// To the clients seated before: role 3 or 4 has just been seated.
std::string ClientsSeatedMessage(int newRole, const RoleNames& names);
std::string DealMessage(const TableState& state);
// A game action as it travels ("htg072", "hhd052", "hshow1", "hslit1"): six
// characters, the last the sender's role. Nothing for a deal, which has a
// message of its own, and for what LAN games never send.
std::optional<std::string> ActionMessage(const GameAction& action, int senderRole);
// A chat line; the text is cut to the chat field's fifteen characters.
std::string ChatMessage(int senderRole, std::string_view utf8Text);

enum class WireKind {
  Handshake,
  SeatAssignment,
  ClientsSeated,
  Deal,
  Action,
  Chat,
  Abort,
  TooShort,  // the read ended inside a message
  Unknown,   // matches no message; the rest of the read goes with it
};

struct WirePiece {
  WireKind Kind;
  std::string_view Bytes;
};

// Cuts one read into its messages, in order. Fixed-length messages may
// arrive several in one read. A chat line runs to the end of the read, at
// most fifteen characters; game actions that follow a chat line in the same
// read are still recognised by their fixed form, so that a chat line never
// swallows a move.
std::vector<WirePiece> SplitRead(std::string_view read);

// A game action from a peer: a bid, a card, "To Begin" or a collected trick.
struct PeerAction : GameAction {
  int Sender = 0;  // role 1..4
};

// A six-character game action; nothing when any field is malformed.
std::optional<PeerAction> ParseAction(std::string_view bytes);

// The four-character name of a handshake with this game's numbers.
std::optional<std::string> ParseHandshake(std::string_view bytes);

struct SeatMessage {
  int Role = 0;     // the receiver's role (assignment) or the role just seated
  RoleNames Names;  // code page 1251
};
std::optional<SeatMessage> ParseSeatAssignment(std::string_view bytes);
std::optional<SeatMessage> ParseClientsSeated(std::string_view bytes);

// The deck of a deal message: 52 different cards whose rank values agree with them.
std::optional<OneBased<CardCode, DeckSize>> ParseDeal(std::string_view bytes);

struct ChatText {
  int Sender = 0;
  std::string Text;  // UTF-8
};
std::optional<ChatText> ParseChat(std::string_view bytes);

// Text from the wire for display: code page 1251 to UTF-8, control characters as spaces.
std::string WireToDisplay(std::string_view bytes);

}  // namespace vantor

#include "LanMessages.h"

#include <algorithm>
#include <array>
#include <set>

#include "Cp1251.h"

namespace vantor {
namespace {

constexpr std::string_view HandshakeHead = "qel8525connect1";
constexpr std::string_view SeatAssignmentHead = "connect2+";
constexpr std::string_view ClientsSeatedHead = "connect";
constexpr int NamesInAssignment = 10;
constexpr int NamesInClientsSeated = 9;
constexpr int DealRanksAt = 1 + 2 * DeckSize;

// The fixed-length messages by their first characters.
struct FixedForm {
  std::string_view Head;
  WireKind Kind;
  std::size_t Length;
};
constexpr std::array<FixedForm, 7> FixedForms = {{
    {"h", WireKind::Action, ActionLength},
    {"b", WireKind::Deal, DealLength},
    {AbortMessage, WireKind::Abort, AbortMessage.size()},
    {"qel", WireKind::Handshake, HandshakeLength},
    {"connect2", WireKind::SeatAssignment, SeatAssignmentLength},
    {"connect3", WireKind::ClientsSeated, ClientsSeatedLength},
    {"connect4", WireKind::ClientsSeated, ClientsSeatedLength},
}};

// The game actions LAN games send, by the characters after the leading 'h'.
// A bid or a card adds its value in two digits.
struct ActionForm {
  ActionKind Kind;
  std::string_view Head;
};
constexpr std::array<ActionForm, 4> ActionForms = {{
    {ActionKind::Bid, "tg"},
    {ActionKind::Card, "hd"},
    {ActionKind::Begin, "show"},
    {ActionKind::TrickCollected, "slit"},
}};

bool HasValue(ActionKind kind) { return kind == ActionKind::Bid || kind == ActionKind::Card; }

std::string TwoDigitText(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::optional<int> TwoDigitValue(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (!isDigit(text[0]) || !isDigit(text[1])) return std::nullopt;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

std::optional<int> RoleDigit(char c) {
  if (c < '1' || c > '0' + LastRole) return std::nullopt;
  return c - '0';
}

char DigitOf(int role) { return static_cast<char>('0' + role); }

std::string JoinedNames(const RoleNames& names) {
  std::string text;
  for (const std::string& name : names) text += name;
  return text;
}

RoleNames NamesAt(std::string_view bytes, std::size_t first) {
  RoleNames names;
  for (int role = 1; role <= LastRole; ++role) {
    names[role] = std::string(bytes.substr(first + WireNameLength * (role - 1u), WireNameLength));
  }
  return names;
}

bool AllActions(std::string_view bytes) {
  if (bytes.empty() || bytes.size() % ActionLength != 0) return false;
  for (std::size_t at = 0; at < bytes.size(); at += ActionLength) {
    if (!ParseAction(bytes.substr(at, ActionLength))) return false;
  }
  return true;
}

std::size_t ChatLength(std::string_view rest) {
  const std::size_t longest = std::min<std::size_t>(ChatLimit, rest.size() - 2);
  for (std::size_t text = 1; text < longest; ++text) {
    if (AllActions(rest.substr(2 + text))) return 2 + text;
  }
  return 2 + longest;
}

WirePiece NextPiece(std::string_view rest) {
  if (rest[0] == 's') {
    if (rest.size() < 2) return {WireKind::TooShort, rest};
    return {WireKind::Chat, rest.substr(0, ChatLength(rest))};
  }
  for (const FixedForm& form : FixedForms) {
    if (rest.starts_with(form.Head)) {
      if (rest.size() < form.Length) return {WireKind::TooShort, rest};
      return {form.Kind, rest.substr(0, form.Length)};
    }
    if (form.Head.starts_with(rest)) return {WireKind::TooShort, rest};
  }
  return {WireKind::Unknown, rest};
}

}  // namespace

std::string WireName(std::string_view utf8Name) {
  std::string name = Utf8ToCp1251(utf8Name).substr(0, WireNameLength);
  name.resize(WireNameLength, ' ');
  return name;
}

std::string HandshakeMessage(std::string_view wireName) {
  return std::string(HandshakeHead) + std::string(wireName);
}

std::string SeatAssignmentMessage(int role, const RoleNames& names) {
  return std::string(SeatAssignmentHead) + DigitOf(role) + JoinedNames(names);
}

std::string ClientsSeatedMessage(int newRole, const RoleNames& names) {
  return std::string(ClientsSeatedHead) + DigitOf(newRole) + "+" + JoinedNames(names);
}

std::string DealMessage(const TableState& state) {
  std::string message = "b";
  for (const CardCode& card : state.Deck) {
    message += static_cast<char>(card.Rank);
    message += static_cast<char>(card.Suit);
  }
  for (const RankValue rank : state.DeckRanks) message += TwoDigitText(rank);
  return message;
}

std::optional<std::string> ActionMessage(const GameAction& action, int senderRole) {
  for (const ActionForm& form : ActionForms) {
    if (form.Kind != action.Kind) continue;
    std::string message = "h";
    message.append(form.Head);
    if (HasValue(form.Kind)) message.append(TwoDigitText(action.Value));
    message.push_back(DigitOf(senderRole));
    return message;
  }
  return std::nullopt;
}

std::string ChatMessage(int senderRole, std::string_view utf8Text) {
  return std::string("s") + DigitOf(senderRole) + Utf8ToCp1251(utf8Text).substr(0, ChatLimit);
}

std::vector<WirePiece> SplitRead(std::string_view read) {
  std::vector<WirePiece> pieces;
  while (!read.empty()) {
    const WirePiece piece = NextPiece(read);
    pieces.push_back(piece);
    read.remove_prefix(piece.Bytes.size());
  }
  return pieces;
}

std::optional<PeerAction> ParseAction(std::string_view bytes) {
  if (bytes.size() != ActionLength || bytes[0] != 'h') return std::nullopt;
  const std::optional<int> sender = RoleDigit(bytes[5]);
  if (!sender) return std::nullopt;
  const std::string_view body = bytes.substr(1, 4);
  for (const ActionForm& form : ActionForms) {
    if (!body.starts_with(form.Head)) continue;
    if (!HasValue(form.Kind)) {
      if (body != form.Head) return std::nullopt;
      return PeerAction{{form.Kind, 0}, *sender};
    }
    const std::optional<int> value = TwoDigitValue(body.substr(form.Head.size()));
    const int lowest = form.Kind == ActionKind::Card ? 1 : 0;
    if (!value || *value < lowest || *value > CardsPerHand) return std::nullopt;
    return PeerAction{{form.Kind, *value}, *sender};
  }
  return std::nullopt;
}

std::optional<std::string> ParseHandshake(std::string_view bytes) {
  if (bytes.size() != HandshakeLength || !bytes.starts_with(HandshakeHead)) return std::nullopt;
  return std::string(bytes.substr(HandshakeHead.size()));
}

std::optional<SeatMessage> ParseSeatAssignment(std::string_view bytes) {
  if (bytes.size() != SeatAssignmentLength || !bytes.starts_with(SeatAssignmentHead)) {
    return std::nullopt;
  }
  const std::optional<int> role = RoleDigit(bytes[SeatAssignmentHead.size()]);
  if (!role || *role == ServerRole) return std::nullopt;
  return SeatMessage{*role, NamesAt(bytes, NamesInAssignment)};
}

std::optional<SeatMessage> ParseClientsSeated(std::string_view bytes) {
  if (bytes.size() != ClientsSeatedLength || !bytes.starts_with(ClientsSeatedHead) ||
      bytes[8] != '+') {
    return std::nullopt;
  }
  const std::optional<int> role = RoleDigit(bytes[7]);
  if (!role || *role < 3) return std::nullopt;
  return SeatMessage{*role, NamesAt(bytes, NamesInClientsSeated)};
}

std::optional<OneBased<CardCode, DeckSize>> ParseDeal(std::string_view bytes) {
  if (bytes.size() != DealLength || bytes[0] != 'b') return std::nullopt;
  OneBased<CardCode, DeckSize> deck;
  std::set<std::pair<unsigned char, unsigned char>> seen;
  for (int k = 1; k <= DeckSize; ++k) {
    const std::size_t at = 2u * (k - 1u);
    const CardCode card{static_cast<unsigned char>(bytes[1 + at]),
                        static_cast<unsigned char>(bytes[2 + at])};
    const std::optional<int> rank = TwoDigitValue(bytes.substr(DealRanksAt + at, 2));
    if (RankValueOf(card) == NoRank || rank != RankValueOf(card)) return std::nullopt;
    if (!seen.insert({card.Rank, card.Suit}).second) return std::nullopt;
    deck[k] = card;
  }
  return deck;
}

std::optional<ChatText> ParseChat(std::string_view bytes) {
  if (bytes.size() < 3 || bytes[0] != 's') return std::nullopt;
  const std::optional<int> sender = RoleDigit(bytes[1]);
  if (!sender) return std::nullopt;
  return ChatText{*sender, WireToDisplay(bytes.substr(2, ChatLimit))};
}

std::string WireToDisplay(std::string_view bytes) {
  std::string text(bytes);
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) c = ' ';
  }
  return Cp1251ToUtf8(text);
}

}  // namespace vantor

#include "PackStructure.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantor::pictures {
namespace {

constexpr std::string_view Magic = "qres";
constexpr std::uint32_t DirectoryFlag = 0x02;
// Our packs are made without compression. A compressed entry states the size
// it unpacks to, and Qt would try to allocate whatever a damaged one states.
constexpr std::uint32_t KnownFlags = DirectoryFlag;

// A big-endian number of `size` bytes at `at`, when all of it lies inside the bytes.
std::optional<std::uint64_t> Number(std::string_view bytes, std::uint64_t at, int size) {
  if (at > bytes.size() || bytes.size() - at < static_cast<std::uint64_t>(size)) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool Inside(std::string_view bytes, std::uint64_t at, std::uint64_t length) {
  return at <= bytes.size() && bytes.size() - at >= length;
}

class Layout {
 public:
  std::string_view Bytes;
  std::uint64_t Tree = 0;
  std::uint64_t Data = 0;
  std::uint64_t Names = 0;
  std::uint64_t NodeSize = 0;

  std::uint64_t NodeAt(std::uint64_t node) const { return Tree + node * NodeSize; }

  // A name: its length, its hash, then its UTF-16 characters. No pack names a
  // file "", "." or "..", or puts a "/" in a name: such a name would make a
  // walk through the pack's folders go round for ever.
  bool NameSound(std::uint64_t node) const {
    const auto offset = Number(Bytes, NodeAt(node), 4);
    if (!offset) return false;
    const auto length = Number(Bytes, Names + *offset, 2);
    if (!length || *length == 0 || !Inside(Bytes, Names + *offset + 6, *length * 2)) return false;
    int dots = 0;
    for (std::uint64_t i = 0; i < *length; ++i) {
      const std::uint64_t character = *Number(Bytes, Names + *offset + 6 + 2 * i, 2);
      if (character == '/') return false;
      dots += character == '.';
    }
    return !(dots == static_cast<int>(*length) && *length <= 2);
  }

  // A file's contents: its length, then its bytes.
  bool ContentsSound(std::uint64_t node) const {
    const auto offset = Number(Bytes, NodeAt(node) + 10, 4);
    if (!offset) return false;
    const auto length = Number(Bytes, Data + *offset, 4);
    return length && Inside(Bytes, Data + *offset + 4, *length);
  }
};

// Walks the tree from its root. Every node has one directory, so a damaged
// tree can neither send the walk round in a loop nor make it visit a node twice.
bool TreeSound(const Layout& layout) {
  if (!Inside(layout.Bytes, layout.Tree, layout.NodeSize)) return false;
  std::vector<bool> reached((layout.Bytes.size() - layout.Tree) / layout.NodeSize, false);
  std::vector<std::uint64_t> waiting{0};
  reached[0] = true;
  while (!waiting.empty()) {
    const std::uint64_t node = waiting.back();
    waiting.pop_back();
    if (node != 0 && !layout.NameSound(node)) return false;
    const std::uint64_t flags = *Number(layout.Bytes, layout.NodeAt(node) + 4, 2);
    if ((flags & ~KnownFlags) != 0) return false;
    if ((flags & DirectoryFlag) == 0) {
      if (!layout.ContentsSound(node)) return false;
      continue;
    }
    const std::uint64_t count = *Number(layout.Bytes, layout.NodeAt(node) + 6, 4);
    const std::uint64_t first = *Number(layout.Bytes, layout.NodeAt(node) + 10, 4);
    if (count == 0) continue;
    if (!Inside(layout.Bytes, layout.NodeAt(first), count * layout.NodeSize)) return false;
    for (std::uint64_t child = first; child < first + count; ++child) {
      if (reached[child]) return false;
      reached[child] = true;
      waiting.push_back(child);
    }
  }
  return true;
}

}  // namespace

bool PackStructureSound(std::string_view bytes) {
  if (!bytes.starts_with(Magic)) return false;
  const auto version = Number(bytes, 4, 4);
  if (!version || *version < 1 || *version > 3) return false;
  const auto tree = Number(bytes, 8, 4);
  const auto data = Number(bytes, 12, 4);
  const auto names = Number(bytes, 16, 4);
  const auto flags = *version >= 3 ? Number(bytes, 20, 4) : std::optional<std::uint64_t>(0);
  if (!tree || !data || !names || !flags || *flags != 0) return false;
  const std::uint64_t nodeSize = *version >= 2 ? 22 : 14;
  return TreeSound(Layout{bytes, *tree, *data, *names, nodeSize});
}

}  // namespace vantor::pictures

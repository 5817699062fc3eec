#include "PasswordHash.h"

#include <sodium.h>

#include "ServiceStore.h"

namespace vantor::service {
namespace {

// Two passes over 19 MiB: the smallest costs recommended for Argon2id, so
// that eight worker threads checking at once stay within a small server.
constexpr unsigned long long HashPasses = 2;
constexpr std::size_t HashMemory = 19u * 1024 * 1024;

bool Ready() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  if (!Ready() ||
      crypto_pwhash_str(hash, password.data(), password.size(), HashPasses, HashMemory) != 0)
    throw StoreError("cannot hash a password");
  return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  return Ready() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace vantor::service

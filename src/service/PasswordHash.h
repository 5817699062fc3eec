#pragma once

#include <string>
#include <string_view>

namespace vantor::service {

// An Argon2id hash with its own salt and costs, as text; throws StoreError
// when memory for hashing cannot be had.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace vantor::service

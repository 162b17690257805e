#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Log;

// The secure store's 32-byte key. Wiped from memory when destroyed; never logged.
class SecureKey {
 public:
  static constexpr size_t kSize = 32;

  // 64 hex digits (a setting or option the app passes in).
  static std::optional<SecureKey> FromHex(std::string_view hex, std::string* error);
  // Reads the per-install key file, creating it (32 random bytes, mode 0600) when absent.
  // A file of another size is refused and left untouched.
  static std::optional<SecureKey> FromFile(const std::string& path, std::string* error);
  // The setting when given, else the key file; problems are logged.
  static std::optional<SecureKey> Resolve(std::string_view hexSetting,
                                          const std::string& keyFilePath, Log* log);
  // A fresh random key for a store that lives in memory only.
  static SecureKey Generate();
  // Where the key file of a store database lives: beside it.
  static std::string KeyFileFor(const std::string& databasePath) { return databasePath + ".key"; }

  SecureKey(const SecureKey& other);
  SecureKey& operator=(const SecureKey& other);
  ~SecureKey();

  const unsigned char* data() const { return bytes_.data(); }

 private:
  SecureKey() = default;
  std::array<unsigned char, kSize> bytes_{};
};

}  // namespace engine

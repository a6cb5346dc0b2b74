#pragma once
// Salted SHA-256 of a player's secret for the embedded store, which keeps the hash, never the
// secret. Matches compares in constant time.
#include <string>

namespace Engine {

class SecretHash {
public:
    static std::string NewSalt();
    static std::string Hash(const std::string& salt, const std::string& secret);
    static bool Matches(const std::string& salt, const std::string& secret, const std::string& storedHash);
};

} // namespace Engine

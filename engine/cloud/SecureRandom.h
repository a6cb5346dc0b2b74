#pragma once
// Random bytes from the operating system's generator (getrandom), for secrets and ids that must
// not be guessed; never the seeded gameplay streams. Throws std::runtime_error when it fails.
#include <cstddef>
#include <string>

namespace Engine {

class SecureRandom {
public:
    static std::string Bytes(std::size_t count);
    // `count` characters drawn uniformly from [A-Za-z0-9].
    static std::string AlphaNumeric(std::size_t count);
};

} // namespace Engine

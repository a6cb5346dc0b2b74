/*
 * Fills strings from the kernel's generator and draws letters and digits from such bytes by
 * rejection; a count of zero gives an empty string.
 */
#include "engine/cloud/SecureRandom.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/random.h>

namespace Engine {

std::string SecureRandom::Bytes(std::size_t count) {
    std::string out(count, '\0');
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
    // carries on after the part already filled.
    while (filled < count) {
        const ssize_t got = ::getrandom(out.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("getrandom failed: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
    return out;
}

std::string SecureRandom::AlphaNumeric(std::size_t count) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned AlphabetSize = sizeof(Alphabet) - 1; // 62
    // Bytes of 248 and above are dropped so that every character is equally likely.
    constexpr unsigned Accept = 256 - 256 % AlphabetSize;
    std::string out;
    out.reserve(count);
    while (out.size() < count) {
        // Dropped bytes can leave a batch short, so another is drawn until the count is met. Bytes
        // 61 and 247 both give '9'.
        for (unsigned char b : Bytes(count)) {
            if (b >= Accept) continue;
            out.push_back(Alphabet[b % AlphabetSize]);
            if (out.size() == count) break;
        }
    }
    return out;
}

} // namespace Engine

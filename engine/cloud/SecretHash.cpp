/*
 * Makes random salts and hashes a salt joined to a secret, so a stored salt and hash can be
 * checked later by hashing again.
 */
#include "engine/cloud/SecretHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <stdexcept>

#include "engine/cloud/SecureRandom.h"

namespace Engine {

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(Digits[data[i] >> 4]);
        out.push_back(Digits[data[i] & 15]);
    }
    return out;
}

} // namespace

std::string SecretHash::NewSalt() {
    // The 16 bytes become 32 hex characters.
    const std::string bytes = SecureRandom::Bytes(16);
    return Hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string SecretHash::Hash(const std::string& salt, const std::string& secret) {
    // The salt goes in as its hex text, ahead of the secret; changing either would stop stored
    // hashes from matching.
    const std::string input = salt + secret;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, length);
}

bool SecretHash::Matches(const std::string& salt, const std::string& secret, const std::string& storedHash) {
    const std::string hash = Hash(salt, secret);
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return hash.size() == storedHash.size() && CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) == 0;
}

} // namespace Engine

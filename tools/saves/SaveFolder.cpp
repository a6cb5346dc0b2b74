/*
 * Translates between save keys and the scrambled names and contents of files in one folder.
 * Reading and writing derive the file name from the key, while listing goes the other way,
 * recovering a key from each name and then reading the file through that key. The same handler
 * operation scrambles and unscrambles, working on UTF-16 units that are stored as UTF-8. No state
 * is kept besides the folder path, so each call looks at the disk afresh.
 */
#include "tools/saves/SaveFolder.h"

#include <algorithm>
#include <filesystem>

#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/text/Utf.h"

namespace Quellor::Tools {

namespace {

using Tovane::BaseServices::SaveServices::EncryptedSaveHandler;
using Tovane::BaseServices::SaveServices::SaveFileKey;

// Takes unpadded text only, since '=' has no value here. "QUI" gives 16, 20, 8: 18 bits, which
// yield the two bytes "AB" and leave 2 bits over.
std::optional<std::string> DecodeUrlSafeBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '-') return 62;
        if (c == '_') return 63;
        return -1;
    };
    // One character left over after groups of four carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // Bits already emitted stay in the accumulator and are masked off here. Leftover low
            // bits are dropped unchecked, so "QUJ" also decodes to "AB"; the round trip in
            // KeyOfFileName tells such names apart.
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

std::string Scramble(const EncryptedSaveHandler& handler, const std::string& text) {
    return Engine::Utf16ToUtf8(handler.EncryptDecrypt(Engine::Utf8ToUtf16(text)));
}

} // namespace

SaveFolder::SaveFolder(std::string folder) : folder(std::move(folder)) {}

std::optional<std::string> SaveFolder::KeyOfFileName(const std::string& fileName) const {
    const EncryptedSaveHandler handler(SaveFileKey);
    const auto bytes = DecodeUrlSafeBase64(fileName);
    if (!bytes || bytes->empty()) return std::nullopt;
    const auto units = Engine::TryUtf8ToUtf16(*bytes);
    if (!units) return std::nullopt;
    std::string key = Engine::Utf16ToUtf8(handler.EncryptDecrypt(*units));
    // Only a name the game itself would give this key counts.
    if (handler.EncryptDecryptForFileName(key) != fileName) return std::nullopt;
    return key;
}

std::vector<SaveFileInfo> SaveFolder::List() const {
    std::vector<SaveFileInfo> saves;
    for (const std::string& path : Engine::Files::ListFiles(folder)) {
        const std::string name = std::filesystem::path(path).filename().string();
        const auto key = KeyOfFileName(name);
        if (!key) continue;
        SaveFileInfo info;
        info.key = *key;
        info.fileName = name;
        std::error_code ec;
        // With the error code overload a failure does not throw; the size becomes the largest
        // uintmax_t value.
        info.size = std::filesystem::file_size(path, ec);
        std::string error;
        const auto text = Read(*key, error);
        // A save that cannot be read is still listed, with parses false and the reason from Read
        // discarded.
        info.parses = text && Engine::ParseJson(*text).has_value();
        saves.push_back(std::move(info));
    }
    std::sort(saves.begin(), saves.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return saves;
}

std::optional<std::string> SaveFolder::Read(const std::string& key, std::string& error) const {
    const EncryptedSaveHandler handler(SaveFileKey);
    const std::string path = Engine::Paths::Combine(folder, handler.EncryptDecryptForFileName(key));
    const Engine::FileReadResult read = Engine::Files::ReadAllBytes(path);
    if (read.status == Engine::FileStatus::NotFound) {
        error = "no save '" + key + "' in " + folder;
        return std::nullopt;
    }
    if (!read.Ok()) {
        error = "cannot read " + path + ": " + read.error;
        return std::nullopt;
    }
    const auto units = Engine::TryUtf8ToUtf16(read.data);
    if (!units) {
        error = path + " is not valid UTF-8";
        return std::nullopt;
    }
    return Engine::Utf16ToUtf8(handler.EncryptDecrypt(*units));
}

bool SaveFolder::Write(const std::string& key, const std::string& json, std::string& error) const {
    std::string parseError;
    // Both checks come before any disk access, so refused input leaves an existing save as it was.
    if (!Engine::ParseJson(json, &parseError)) {
        error = "the text is not JSON: " + parseError;
        return false;
    }
    if (key.empty()) {
        error = "the save key must not be empty";
        return false;
    }
    const EncryptedSaveHandler handler(SaveFileKey);
    const std::string path = Engine::Paths::Combine(folder, handler.EncryptDecryptForFileName(key));
    return Engine::Files::WriteAllBytesAtomic(path, Scramble(handler, json), &error);
}

} // namespace Quellor::Tools

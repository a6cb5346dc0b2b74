#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/text/Utf.h"

namespace Tovane::BaseServices::SaveServices {

using Utilities::FileUtilities;

namespace {

constexpr std::size_t KeyLength = 16;

std::string UrlSafeBase64(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        if (rest == 2) out += Alphabet[(v >> 6) & 63];
    }
    return out;
}

// The names EncryptDecryptForFileName makes: URL-safe Base64 without padding.
bool IsSaveFileName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

EncryptedSaveHandler::EncryptedSaveHandler(std::string_view key) {
    if (key.size() != KeyLength) throw std::invalid_argument("the save file key must have 16 characters");
    for (char c : key) {
        if (static_cast<unsigned char>(c) >= 128) throw std::invalid_argument("the save file key must be ASCII");
        encryptionKey.push_back(static_cast<char16_t>(c));
    }
}

std::u16string EncryptedSaveHandler::EncryptDecrypt(std::u16string_view data) const {
    std::u16string out(data);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ encryptionKey[i % KeyLength]);
    return out;
}

std::string EncryptedSaveHandler::EncryptDecryptForFileName(const std::string& data) const {
    return UrlSafeBase64(Engine::Utf16ToUtf8(EncryptDecrypt(Engine::Utf8ToUtf16(data))));
}

std::string EncryptedSaveHandler::PathOf(const std::string& saveKey) const {
    return Engine::Paths::Combine(Engine::Paths::PersistentDataPath(), EncryptDecryptForFileName(saveKey));
}

// Every key unit is below 128, so the XOR keeps each unit in its UTF-8 length class and each
// surrogate half a half of the same kind: the scrambled text always encodes back exactly.
std::string EncryptedSaveHandler::Scramble(const std::string& text) const {
    // Plain ASCII (most save texts) is one unit per byte: the same XOR without the conversions,
    // which would be most of a save request's cost on the main thread.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(text);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char>(out[i] ^ static_cast<char>(encryptionKey[i % KeyLength]));
        return out;
    }
    return Engine::Utf16ToUtf8(EncryptDecrypt(Engine::Utf8ToUtf16(text)));
}

SaveReadResult EncryptedSaveHandler::Unscramble(Engine::FileReadResult read) const {
    SaveReadResult result;
    if (read.status == Engine::FileStatus::NotFound) return result;
    if (read.status == Engine::FileStatus::Error) {
        result.status = SaveReadStatus::Error;
        result.error = read.error;
        return result;
    }
    auto units = Engine::TryUtf8ToUtf16(read.data);
    if (!units) {
        result.status = SaveReadStatus::Corrupt;
        result.error = "the file is not valid UTF-8";
        return result;
    }
    result.status = SaveReadStatus::Ok;
    result.text = Engine::Utf16ToUtf8(EncryptDecrypt(*units));
    return result;
}

Engine::Task<void> EncryptedSaveHandler::SaveDataAsync(std::string saveKey, std::string saveData) {
    return FileUtilities::SaveFileAsync(PathOf(saveKey), Scramble(saveData));
}

Engine::Task<void> EncryptedSaveHandler::UpdateDataAsync(std::string, FieldMap) {
    throw std::logic_error("EncryptedSaveHandler cannot update fields of a save text");
    co_return;
}

Engine::Task<void> EncryptedSaveHandler::UpdateDataAsync(std::string saveKey, std::string saveData) {
    return SaveDataAsync(std::move(saveKey), std::move(saveData));
}

Engine::Task<SaveReadResult> EncryptedSaveHandler::LoadDataAsync(std::string fileName) {
    auto read = FileUtilities::ReadFileAsync(PathOf(fileName));
    Engine::FileReadResult result = co_await read;
    co_return Unscramble(std::move(result));
}

SaveReadResult EncryptedSaveHandler::LoadData(const std::string& saveKey) {
    return Unscramble(FileUtilities::ReadFile(PathOf(saveKey)));
}

void EncryptedSaveHandler::SaveData(const std::string& saveKey, const std::string& saveData) {
    FileUtilities::SaveFile(PathOf(saveKey), Scramble(saveData));
}

void EncryptedSaveHandler::UpdateData(const std::string&, const FieldMap&) {
    throw std::logic_error("EncryptedSaveHandler cannot update fields of a save text");
}

void EncryptedSaveHandler::UpdateData(const std::string& saveKey, const std::string& saveData) {
    SaveData(saveKey, saveData);
}

bool EncryptedSaveHandler::CheckKeyExist(const std::string& saveKey) {
    // An empty key has an empty file name, which would name the folder itself.
    if (saveKey.empty()) return false;
    return FileUtilities::CheckFileExist(PathOf(saveKey));
}

std::optional<std::string> EncryptedSaveHandler::KeepAside(const std::string& saveKey) {
    // A write still owed to the file would otherwise land after the move.
    FileUtilities::Flush();
    const std::string path = PathOf(saveKey);
    const std::string aside = path + ".corrupt";
    if (!Engine::Files::Rename(path, aside)) return std::nullopt;
    return EncryptDecryptForFileName(saveKey) + ".corrupt";
}

void EncryptedSaveHandler::Flush() { FileUtilities::Flush(); }

void EncryptedSaveHandler::DropStaleTemporaries() {
    // With the writer idle, none of this process's own temporaries is being written either.
    FileUtilities::Flush();
    for (const std::string& path : Engine::Files::AbandonedTemporaries(Engine::Paths::PersistentDataPath(), true)) {
        const std::string name = std::filesystem::path(path).filename().string();
        const std::string target = name.substr(0, name.rfind(".tmp-"));
        if (!IsSaveFileName(target)) continue;
        std::string error;
        if (Engine::Files::Delete(path, &error)) Engine::Log::Info("[SaveService] Removed " + name + ", left by an interrupted save");
        else Engine::Log::Warning("[SaveService] " + error);
    }
}

} // namespace Tovane::BaseServices::SaveServices

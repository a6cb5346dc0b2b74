#pragma once
// Stores each save key's text in one flat file of the persistent data folder. Both the file name
// and the content are scrambled by XOR with a fixed 16-unit key (an obfuscation of the format,
// not encryption): the name is the scrambled key as URL-safe Base64 without padding, the content
// the scrambled text as UTF-8 without a header. Writes are atomic, made behind the caller's back
// by the save files' writer, and, per file, the latest requested text is the one that stays.
#include <optional>
#include <string>
#include <string_view>

#include "BaseScripts/Runtime/SaveService/ISaveHandler.h"
#include "engine/platform/Files.h"

namespace Tovane::BaseServices::SaveServices {

class EncryptedSaveHandler : public ISaveHandler {
public:
    // `key`: 16 characters below code 128 (throws std::invalid_argument otherwise). Files written
    // with one key read back only with the same key.
    explicit EncryptedSaveHandler(std::string_view key);

    bool CanUpdatePartially() const override { return false; }
    Engine::Task<void> SaveDataAsync(std::string saveKey, std::string saveData) override;
    // Not supported: the task fails at once.
    Engine::Task<void> UpdateDataAsync(std::string saveKey, FieldMap values) override;
    Engine::Task<void> UpdateDataAsync(std::string saveKey, std::string saveData) override;
    Engine::Task<SaveReadResult> LoadDataAsync(std::string fileName) override;
    SaveReadResult LoadData(const std::string& saveKey) override;
    void SaveData(const std::string& saveKey, const std::string& saveData) override;
    // Not supported: throws std::logic_error.
    void UpdateData(const std::string& saveKey, const FieldMap& values) override;
    void UpdateData(const std::string& saveKey, const std::string& saveData) override;
    bool CheckKeyExist(const std::string& saveKey) override;
    std::optional<std::string> KeepAside(const std::string& saveKey) override;
    void Flush() override;
    // Deletes the temporaries of save files that a killed process left in the save folder (only
    // those named after a save file; the saves themselves are never touched). Called at start.
    void DropStaleTemporaries();

    // Unit i of the result is unit i of `data` XOR key unit i mod 16; its own inverse.
    std::u16string EncryptDecrypt(std::u16string_view data) const;
    // The file name of a save key.
    std::string EncryptDecryptForFileName(const std::string& data) const;
    // The key's file in the persistent data folder (read at each call, so a redirected folder is followed).
    std::string PathOf(const std::string& saveKey) const;

private:
    std::string Scramble(const std::string& text) const;
    SaveReadResult Unscramble(Engine::FileReadResult read) const;

    std::u16string encryptionKey;
};

} // namespace Tovane::BaseServices::SaveServices

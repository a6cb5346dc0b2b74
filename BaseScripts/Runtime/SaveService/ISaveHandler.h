#pragma once
// The storage back end of the save service: whole texts stored and read by save key. Reads tell
// a missing text from one that could not be read or is corrupt, so that neither is mistaken for
// a first run.
#include <optional>
#include <string>

#include "BaseScripts/Runtime/SaveService/BaseEntity.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::SaveServices {

enum class SaveReadStatus {
    NotFound, // nothing is stored under the key
    Ok,       // `text` holds the stored text (possibly empty)
    Error,    // something is stored but could not be read; it must not be replaced unseen
    Corrupt,  // the stored bytes are no text this handler wrote
};

struct SaveReadResult {
    SaveReadStatus status = SaveReadStatus::NotFound;
    std::string text;
    std::string error;
};

class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;

    virtual bool CanUpdatePartially() const = 0;
    // The task faults when the write failed (the failure is logged where it happens).
    virtual Engine::Task<void> SaveDataAsync(std::string saveKey, std::string saveData) = 0;
    virtual Engine::Task<void> UpdateDataAsync(std::string saveKey, FieldMap values) = 0;
    virtual Engine::Task<void> UpdateDataAsync(std::string saveKey, std::string saveData) = 0;
    virtual Engine::Task<SaveReadResult> LoadDataAsync(std::string fileName) = 0;
    virtual SaveReadResult LoadData(const std::string& saveKey) = 0;
    virtual void SaveData(const std::string& saveKey, const std::string& saveData) = 0;
    virtual void UpdateData(const std::string& saveKey, const FieldMap& values) = 0;
    virtual void UpdateData(const std::string& saveKey, const std::string& saveData) = 0;
    virtual bool CheckKeyExist(const std::string& saveKey) = 0;
    // Moves the stored text of the key out of the way of later writes; the name it is kept under
    // ("<file>.corrupt" for a file handler), or nullopt when it could not be moved.
    virtual std::optional<std::string> KeepAside(const std::string& saveKey) = 0;
    // Blocks until every write requested so far is stored (at quit).
    virtual void Flush() {}
};

} // namespace Tovane::BaseServices::SaveServices

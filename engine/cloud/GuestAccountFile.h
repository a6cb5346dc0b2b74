#pragma once
// The guest account kept on this device: a small JSON file in the persistent data folder that
// only its owner may read (mode 0600), replaced atomically so a crash never leaves half of it.
#include <optional>
#include <string>

#include "engine/cloud/GuestAccount.h"

namespace Engine {

class GuestAccountFile {
public:
    static constexpr const char* FileName = "guest_account.json";

    struct Contents {
        GuestAccount account;
        bool registered = false; // the player store accepted the account
    };

    explicit GuestAccountFile(std::string path) : path(std::move(path)) {}
    // FileName in the current persistent data folder.
    static std::string DefaultPath();

    // The kept account; nullopt when there is none or the file is unreadable (`problem` says
    // which: empty when there simply is no file).
    std::optional<Contents> Load(std::string* problem = nullptr) const;
    // Throws std::runtime_error when the file cannot be written.
    void Save(const Contents& contents) const;
    // The kept account, or a new one (saved before it is returned). An unreadable file is moved
    // aside to "<name>.bad" with a logged warning, never overwritten.
    Contents LoadOrCreate() const;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Engine

#pragma once
// What the saves tool does to a data folder, on the game's own save format and key: lists the
// saves (key, file, size, whether the text parses), decodes one, and writes one back from JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quellor::Tools {

struct SaveFileInfo {
    std::string key;
    std::string fileName;
    std::uintmax_t size = 0;
    bool parses = false;
};

class SaveFolder {
public:
    explicit SaveFolder(std::string folder);

    // Every file of the folder that is a save, sorted by key; other files are left out.
    std::vector<SaveFileInfo> List() const;
    // The decoded text of a save; nullopt with `error` set when there is none or it is unreadable.
    std::optional<std::string> Read(const std::string& key, std::string& error) const;
    // Writes `json` (refused unless it parses) as the save of `key`, atomically.
    bool Write(const std::string& key, const std::string& json, std::string& error) const;
    // The save key a file name stands for; nullopt when the name is not one the game makes.
    std::optional<std::string> KeyOfFileName(const std::string& fileName) const;

private:
    std::string folder;
};

} // namespace Quellor::Tools

#pragma once
// Appends one JSON document per line to a file in the persistent data folder. The folder is looked
// up at every write, so a test that moves the data folder gets its own file. Thread-safe. The file
// never grows without bound: past `maxBytes` it moves aside to "name.1" (one earlier generation is
// kept), so the lines of the last two generations are on disk.
#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace Engine {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 2u << 20;

    // `logFailures` false keeps a failing write quiet, for files fed from the log itself.
    explicit JsonLinesFile(std::string fileName, std::uintmax_t maxBytes = DefaultMaxBytes, bool logFailures = true)
        : fileName(std::move(fileName)), maxBytes(maxBytes), logFailures(logFailures) {}

    // The file's full path under the current persistent data folder.
    std::string FullPath() const;
    // False, with the reason logged once per failing path, when the line cannot be written.
    bool Append(const Json& line);

private:
    std::string fileName;
    std::uintmax_t maxBytes;
    bool logFailures;
    std::string lastFailedPath;
};

} // namespace Engine

#pragma once
// Appends one JSON document per line to a file in the persistent data folder. The folder is looked
// up at every write, so a test that moves the data folder gets its own file. Thread-safe.
#include <string>

#include "engine/json/Json.h"

namespace Engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName(std::move(fileName)) {}

    // The file's full path under the current persistent data folder.
    std::string FullPath() const;
    // False, with the reason logged once per failing path, when the line cannot be written.
    bool Append(const Json& line);

private:
    std::string fileName;
    std::string lastFailedPath;
};

} // namespace Engine

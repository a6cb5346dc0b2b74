#pragma once
// Thrown while reading a save document into records when a value has the wrong type or range;
// it names the place in the document ("items[2].count") so the log shows which field broke.
#include <stdexcept>
#include <string>

namespace Engine {

class JsonReadError : public std::runtime_error {
public:
    JsonReadError(std::string path, const std::string& message)
        : std::runtime_error(path.empty() ? message : path + ": " + message), path(std::move(path)) {}

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Engine

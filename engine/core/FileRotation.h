#pragma once
// Keeps a growing file to a few generations: the current file moves to "name.1", "name.1" to
// "name.2" and so on, and the oldest beyond `keepFiles` files in all is deleted.
#include <string>

namespace Engine {

// Best effort: a file that cannot be moved is left where it is.
void RotateFiles(const std::string& path, int keepFiles);

} // namespace Engine

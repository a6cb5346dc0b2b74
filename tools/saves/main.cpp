// saves: reads and edits a data folder's save files for maintainers.
//   saves [--data-dir DIR] list              key, file name, size and whether each save parses
//   saves [--data-dir DIR] show KEY          the decoded text of one save
//   saves [--data-dir DIR] write KEY FILE    FILE's JSON (- for standard input) as that save
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tools/saves/SaveFolder.h"

namespace {

constexpr const char* Usage = "usage: saves [--data-dir DIR] list | show KEY | write KEY FILE|-";

int Fail(const std::string& message) {
    std::fprintf(stderr, "saves: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string folder = Engine::Paths::PersistentDataFolder();
    if (args.size() >= 2 && args[0] == "--data-dir") {
        folder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const Quellor::Tools::SaveFolder saves(folder);
    std::string error;
    if (args.size() == 1 && args[0] == "list") {
        std::printf("%-28s %-36s %10s  %s\n", "key", "file", "bytes", "parses");
        for (const auto& s : saves.List())
            std::printf("%-28s %-36s %10ju  %s\n", s.key.c_str(), s.fileName.c_str(), s.size, s.parses ? "yes" : "NO");
        return 0;
    }
    if (args.size() == 2 && args[0] == "show") {
        const auto text = saves.Read(args[1], error);
        if (!text) return Fail(error);
        std::printf("%s\n", text->c_str());
        return 0;
    }
    if (args.size() == 3 && args[0] == "write") {
        std::string json;
        if (args[2] == "-") {
            json.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        } else {
            const auto read = Engine::Files::ReadAllBytes(args[2]);
            if (!read.Ok()) return Fail("cannot read " + args[2] + ": " + read.error);
            json = read.data;
        }
        if (!saves.Write(args[1], json, error)) return Fail(error);
        std::printf("saved '%s'\n", args[1].c_str());
        return 0;
    }
    std::fprintf(stderr, "%s\n", Usage);
    return 2;
}

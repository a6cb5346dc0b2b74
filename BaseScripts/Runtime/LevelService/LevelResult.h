#pragma once
// One finished level in the play history.
namespace Tovane::BaseServices::LevelServices {

struct LevelResult {
    int levelIndex = 0;
    bool isWin = false;

    template <class V>
    void Visit(V& v) {
        v("levelIndex", levelIndex);
        v("isWin", isWin);
    }
    bool operator==(const LevelResult&) const = default;
};

} // namespace Tovane::BaseServices::LevelServices

#pragma once
// The outcome of one finished fight, kept in the run's list and saved with the run.
namespace Quellor::Game {

enum class CombatType : int { Player = 0, Monster = 1 };

class CombatHistory {
public:
    CombatType combatType = CombatType::Player;
    bool hasWin = false;

    CombatHistory() = default;
    CombatHistory(CombatType type, bool win) : combatType(type), hasWin(win) {}

    template <class V>
    void Visit(V& v) {
        v("combatType", combatType);
        v("hasWin", hasWin);
    }
    bool operator==(const CombatHistory&) const = default;
};

} // namespace Quellor::Game

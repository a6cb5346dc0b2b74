/*
 * Builds one StatUI row per stat worth showing and remembers which text or object the rows belong
 * to. Setup with the same source only rewrites the values through Refresh; a new source goes
 * through Rebuild, which clears the old rows first. Show and Hide fade the panel independently of
 * its contents.
 */
#include "game/expedition/StatsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/content/CharacterStats.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

// A stat that is absent reads as zero, so a character without MaxMana also loses its ManaRegen
// row.
float ValueOf(const CharacterStats& stats, std::string_view id) {
    const Stat* stat = stats.GetStatById(id);
    return stat != nullptr ? stat->Value() : 0.0f;
}

// Whether a stat says nothing worth a row.
bool Skipped(const Stat& stat, const CharacterStats& stats, bool hideHealthAndMana) {
    const std::string& id = stat.Id;
    if (hideHealthAndMana && (id == StatIds::MaxMana || id == StatIds::MaxHealth)) return true;
    if (id == StatIds::ManaRegen && ValueOf(stats, StatIds::MaxMana) == 0.0f) return true;
    if ((id == StatIds::PhysycalDamage || id == StatIds::MagicalDamage || id == StatIds::HealthRegen) && stat.Value() == 0.0f)
        return true;
    return id == StatIds::Range;
}

} // namespace

void StatsUI::Setup(const std::string& text, const CharacterStats& characterStats, bool hideHealthAndMana) {
    // An object source leaves the text empty, so the text alone could match by accident; the
    // sourceObject test keeps the two kinds of source apart.
    if (hasSource && !sourceObject.RawLife() && source == text) {
        Refresh(characterStats);
        return;
    }
    hasSource = true;
    source = text;
    sourceObject = nullptr;
    Rebuild(characterStats, hideHealthAndMana);
}

void StatsUI::Setup(const Engine::Object& object, const CharacterStats& characterStats, bool hideHealthAndMana) {
    // The cast only serves to form a handle for comparison; the object is not changed through it.
    const Engine::Handle<Engine::Object> key(const_cast<Engine::Object*>(&object));
    if (hasSource && sourceObject == key) {
        Refresh(characterStats);
        return;
    }
    hasSource = true;
    source.clear();
    sourceObject = key;
    Rebuild(characterStats, hideHealthAndMana);
}

void StatsUI::Rebuild(const CharacterStats& characterStats, bool hideHealthAndMana) {
    Clear();
    Engine::RectTransform* parent = statsParent.Get();
    if (!statTemplate || parent == nullptr) return;
    for (const Stat& stat : characterStats.stats) {
        if (Skipped(stat, characterStats, hideHealthAndMana)) continue;
        auto* row = statTemplate->Instantiate(parent).GetComponent<StatUI>();
        if (row == nullptr) continue;
        row->Setup(stat);
        statUIs.emplace_back(row);
    }
}

// Rows are matched by stat id, and a row whose stat is absent keeps its old text. The set of rows,
// including the hideHealthAndMana choice, stays as the last Rebuild made it.
void StatsUI::Refresh(const CharacterStats& characterStats) {
    for (const Engine::Handle<StatUI>& row : statUIs) {
        StatUI* ui = row.Get();
        if (ui == nullptr) continue;
        if (const Stat* stat = characterStats.GetStatById(ui->StatId())) ui->UpdateStat(*stat);
    }
}

void StatsUI::Clear() {
    // Out of the layout at once; the object itself goes at the end of the frame.
    for (const Engine::Handle<StatUI>& row : statUIs)
        if (StatUI* ui = row.Get()) {
            ui->gameObject().SetActive(false);
            Engine::Destroy(&ui->gameObject());
        }
    statUIs.clear();
}

void StatsUI::Show() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!isHidden || group == nullptr) return;
    // A fade out in progress would deactivate the panel at its end, so it is stopped before the
    // panel is shown.
    Engine::DOTween::Kill(*group);
    isHidden = false;
    group->gameObject().SetActive(true);
    Engine::DOFade(*group, 1.0f, 0.5f).From(0.0f).SetEase(Engine::Ease::InOutSine).SetId(*group);
}

void StatsUI::Hide() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (isHidden || group == nullptr) return;
    Engine::DOTween::Kill(*group);
    isHidden = true;
    // The panel may be gone when the fade completes, so the callback checks a handle.
    Engine::Handle<Engine::GameObject> object(&group->gameObject());
    Engine::DOFade(*group, 0.0f, 0.5f).From(1.0f).SetEase(Engine::Ease::InOutSine).SetId(*group).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

// The fade runs on the canvas group and not on this component, so it is stopped here explicitly.
void StatsUI::OnDestroy() {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) Engine::DOTween::Kill(*group);
}

} // namespace Quellor::Game

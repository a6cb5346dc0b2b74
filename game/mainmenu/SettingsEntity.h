/*
 * Holds the audio choices in the form the save service stores, with defaults that play both
 * channels unmuted at full volume.
 */
#pragma once
// The player's audio choices ("settings"): music and sound volumes (0..1) and mutes.
#include <string>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"

namespace Quellor::Game {

class SettingsEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<SettingsEntity> {
public:
    static constexpr const char* Key = "settings";

    bool isMusicMuted = false;
    bool isSoundMuted = false;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;

    std::string Name() const override { return Key; }

    // The visitor gets references, so it can read or fill the fields. The quoted names identify
    // the stored values; renaming one detaches it from existing saves.
    template <class V>
    void Visit(V& v) {
        v("isMusicMuted", isMusicMuted);
        v("isSoundMuted", isSoundMuted);
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
    }
};

} // namespace Quellor::Game

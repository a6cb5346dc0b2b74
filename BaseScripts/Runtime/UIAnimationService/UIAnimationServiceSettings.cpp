#include "BaseScripts/Runtime/UIAnimationService/UIAnimationServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"

namespace Tovane::BaseServices::UIAnimator {

bool LoadUIAnimationServiceSettings(const Engine::Json& json, const std::string& file, UIAnimationServiceSettings& out,
                                    std::string& error) {
    try {
        UIAnimationServiceSettings settings;
        Utilities::SettingsReader reader(json, file);
        settings.defaultUIAnimParticle = reader.ReadTemplate("defaultUIAnimParticle");
        reader.ReadObject("defaultDestinationActionData", [&](Utilities::SettingsReader& data) {
            ReadDestinationActionData(data, settings.defaultDestinationActionData);
        });
        reader.Finish();
        out = std::move(settings);
        return true;
    } catch (const Utilities::SettingsError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::UIAnimator

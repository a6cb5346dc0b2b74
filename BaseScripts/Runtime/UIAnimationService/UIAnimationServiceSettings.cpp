#include "BaseScripts/Runtime/UIAnimationService/UIAnimationServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::UIAnimator {

bool LoadUIAnimationServiceSettings(const Engine::Json& json, const std::string& file, UIAnimationServiceSettings& out,
                                    std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, UIAnimationServiceSettings& settings) {
        settings.defaultUIAnimParticle = Utilities::ReadTemplate(reader, "defaultUIAnimParticle");
        reader.OptionalObject("defaultDestinationActionData", [&](Engine::AssetReader& data) {
            ReadDestinationActionData(data, settings.defaultDestinationActionData);
        });
    });
}

} // namespace Tovane::BaseServices::UIAnimator

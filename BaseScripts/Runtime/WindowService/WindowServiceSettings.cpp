#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"

namespace Tovane::BaseServices::Windows {

bool LoadWindowServiceSettings(const Engine::Json& json, const std::string& file, WindowServiceSettings& out,
                               std::string& error) {
    try {
        WindowServiceSettings settings;
        Utilities::SettingsReader reader(json, file);
        reader.ReadObjects("windows", [&](Utilities::SettingsReader& entry, std::size_t) {
            WindowPrefabData data;
            entry.Read("id", data.id);
            if (data.id.empty()) entry.Fail("id", "must name the window");
            for (const auto& earlier : settings.windows)
                if (earlier.id == data.id) entry.Fail("id", "repeats the id '" + data.id + "'");
            data.window = entry.ReadTemplate("window");
            if (!data.window) entry.Fail("window", "must name an object template");
            settings.windows.push_back(std::move(data));
        });
        reader.Read("DefaultID", settings.DefaultID);
        reader.Finish();
        out = std::move(settings);
        return true;
    } catch (const Utilities::SettingsError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::Windows

#pragma once
// What an ad service says about one ad: the network that served it, its ad unit, the instance
// name and the revenue, when the network reported one.
#include <optional>
#include <string>

namespace Engine {

struct AdInfo {
    std::string adNetwork;
    std::string adUnitId;
    std::string instanceName;
    std::optional<double> revenue;

    std::string ToString() const {
        return "{adNetwork: " + adNetwork + ", adUnitId: " + adUnitId + ", instanceName: " + instanceName +
               ", revenue: " + (revenue ? std::to_string(*revenue) : std::string("none")) + "}";
    }
};

} // namespace Engine

/*
 * Turns a dependency status into its enumerator's name for log lines; a value outside the five
 * enumerators, such as a bad cast, falls past the switch and reads "Unknown".
 */
#include "game/online/CloudDependencyStatus.h"

namespace Quellor::Game {

const char* ToString(CloudDependencyStatus status) {
    switch (status) {
    case CloudDependencyStatus::Available: return "Available";
    case CloudDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case CloudDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case CloudDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case CloudDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

} // namespace Quellor::Game

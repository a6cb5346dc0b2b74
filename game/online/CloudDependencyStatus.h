#pragma once
// What the cloud backends' availability check found.
namespace Quellor::Game {

enum class CloudDependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

// The status's name, for the log.
const char* ToString(CloudDependencyStatus status);

} // namespace Quellor::Game

#pragma once
// The volume a playing asset follows; `None` on an asset means "the channel's own default".
namespace Tovane::BaseServices::Audio {

enum class VolumeChannel { None = 0, Music = 1, Sound = 2, Voice = 3 };

} // namespace Tovane::BaseServices::Audio

#pragma once
// The priority and loop mode an audio asset plays with.
namespace Tovane::BaseServices::Audio {

// Handed to the audio source as its priority: 0 is the highest.
enum class Priority { Music = 0, High = 64, Default = 128, Low = 192, Spam = 255 };

// NoLooping frees its channel when the clip ends; the others loop, and only LoopWithLoopPoints
// jumps between the asset's loop points.
enum class LoopMode { NoLooping = 0, Looping = 1, LoopWithLoopPoints = 2, ClampedLoopPoints = 3 };

} // namespace Tovane::BaseServices::Audio

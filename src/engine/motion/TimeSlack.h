#pragma once

namespace orehold {

/// Frame times do not add up exactly, and a moment that falls on a frame must not slip to the next one.
inline constexpr float kTimeSlack = 1e-5f;

}  // namespace orehold

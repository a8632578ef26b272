#pragma once

#include <cstdint>

#include "engine/core/LocalTime.h"

/// The clocks of the running game.
namespace orehold::Time {

/// Game seconds at this frame. They stand still while the application is paused.
float Now();
double PreciseNow();
/// Game seconds since the frame before.
float Delta();
/// Seconds since the frame before, whatever the scale and also while paused.
float UnscaledDelta();
/// Counts the frames, from 1.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Seconds since the host started, paused or not.
double Real();
/// The device's date and time.
LocalTime Local();

}  // namespace orehold::Time

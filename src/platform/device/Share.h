#pragma once

#include <string>

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Texture;

/// Hands a text, or else a picture, to the device's way of sharing.
class Share : public MonoSingleton<Share> {
 public:
  static void Describe(TypeBuilder<Share>& type);

  /// A device that cannot is logged, and the game goes on.
  void Send();

  std::string msg = "helle world";
  /// Shared as `shared.png` of the data folder, when there is no `msg`.
  Handle<Texture> image;
};

}  // namespace orehold

#pragma once

#include <string>

#include "engine/types/TypeBuilder.h"

namespace orehold {

/// Shared data that is loaded by resource path and kept for the run. Its described fields are read from a YAML
/// document, unless its class names a Loader.
class Asset : public Object {
 public:
  std::string LogName() const override { return name; }

  /// Its fields have been read from `document`: the moment to check them, failing through the document.
  virtual void OnLoaded(const Data& /*document*/) {}

  /// Its resource path, where it has one.
  std::string name;
};

}  // namespace orehold

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

/// Turns a template document into nodes and components.
class TemplateReader {
 public:
  /// Builds it under a parent that is not active. A fault throws a ContentError and leaves nothing behind.
  static Node& Build(const Data& document, std::string name, Node& parent);

 private:
  struct Pending {
    Component* component;
    const Data* fields;
  };

  void ReadNode(const Data& data, Node& node);
  void ReadComponent(const Data& data, Node& node);

  /// Fields are read last, when every node that they can refer to exists.
  std::vector<Pending> pending;
};

}  // namespace orehold

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

class BaseAction;

/// One value of a step's parameter. A step reads the one member that its key calls for.
struct UniteField {
  static void Describe(TypeBuilder<UniteField>& type);

  Handle<Node> transform;
  float floatVal = 0;
  std::string stringValue;
  int intVal = 0;
};

/// The steps that a line's miners loop through, in the order in which they were written.
class ActionConfig {
 public:
  struct Parameter {
    static void Describe(TypeBuilder<Parameter>& type);

    std::string name;
    UniteField value;
  };
  struct ActionInfo {
    static void Describe(TypeBuilder<ActionInfo>& type);

    std::string activeName;
    std::vector<Parameter> parameters;
  };
  using Parameters = std::map<std::string, UniteField, std::less<>>;
  using Steps = std::vector<std::pair<std::string, Parameters>>;

  static void Describe(TypeBuilder<ActionConfig>& type);

  /// Built on first use and kept, so later edits of `list` go unseen. Throws for a parameter written twice.
  const Steps& Cfg();
  /// A step of that kind, as new: `spent` itself when it is a spent step of the same kind, else a new one. Throws,
  /// naming the kind, for a step that is none of the known kinds.
  static std::unique_ptr<BaseAction> CreateAction(std::string_view activeName, std::unique_ptr<BaseAction> spent = {});

  std::vector<ActionInfo> list;

 private:
  std::optional<Steps> cfg;
};

}  // namespace orehold

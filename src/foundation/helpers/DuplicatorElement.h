#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

/// Fills a parent with copies of a template, for a list of like entries that the parent lays out. Copies that are no
/// longer needed are hidden and kept for the next fill.
class DuplicatorElement : public Component {
 public:
  static void Describe(TypeBuilder<DuplicatorElement>& type);

  void Perform();
  int CloneCount() const { return cloneCount; }
  /// Fills again.
  void SetCloneCount(int count);
  /// The template first when it counts as an entry, then every copy, the hidden ones too.
  std::vector<Handle<Node>> GetCloneObjects();
  /// The first copy, else the template when it counts.
  Handle<Node> GetCloneObject();
  Handle<Node> GetTemplateObject() const { return templateObject; }
  const std::string& TemplateName() const { return templateName; }

  void OnValidate() override { lastObj = {}; }

 private:
  void Awake() override;
  void Start() override { SetEnabled(false); }
  bool TemplateCounts() const;

  bool awakeExecute = true;
  Handle<Node> templateObject;
  Handle<Node> parentTrans;
  /// With {0} for the index; "Element_{0}" when empty.
  std::string templateName;
  bool useTemplate = true;
  int cloneCount = 1;
  bool hideInitial = false;
  std::vector<Handle<Node>> cloneObjects;
  Handle<Node> lastObj;
};

}  // namespace orehold

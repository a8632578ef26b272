#include "foundation/helpers/DuplicatorElement.h"

#include <fmt/args.h>
#include <fmt/core.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace orehold {

OREHOLD_TYPE(DuplicatorElement, Component);

void DuplicatorElement::Describe(TypeBuilder<DuplicatorElement>& type) {
  type.Field("awakeExecute", &DuplicatorElement::awakeExecute)
      .Field("templateObject", &DuplicatorElement::templateObject)
      .Field("parentTrans", &DuplicatorElement::parentTrans)
      .Field("templateName", &DuplicatorElement::templateName)
      .Field("useTemplate", &DuplicatorElement::useTemplate)
      .Field("cloneCount", &DuplicatorElement::cloneCount)
      .Field("hideInitial", &DuplicatorElement::hideInitial)
      .Method("Perform", &DuplicatorElement::Perform)
      .Method("SetCloneCount", &DuplicatorElement::SetCloneCount);
}

void DuplicatorElement::Awake() {
  if (awakeExecute) Perform();
}

bool DuplicatorElement::TemplateCounts() const {
  return useTemplate && templateObject && Service<Scene>().Holds(*templateObject);
}

void DuplicatorElement::SetCloneCount(int count) {
  cloneCount = count;
  Perform();
}

void DuplicatorElement::Perform() {
  if (!templateObject) return;
  int copies = std::max(0, cloneCount);
  if (copies < 1 || !TemplateCounts()) {
    templateObject->SetActive(false);
  } else {
    templateObject->SetActive(!hideInitial);
    --copies;
  }
  if (!parentTrans) parentTrans = Handle<Node>(GetNode());

  const std::string pattern = templateName.empty() ? "Element_{0}" : templateName;
  for (int i = 0; i < copies; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < cloneObjects.size() && cloneObjects[index]) {
      cloneObjects[index]->SetActive(true);
      continue;
    }
    const Handle<Node> copy = Instantiate(templateObject, parentTrans);
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalRotation({});
    copy->SetLocalPosition({});
    if (const Handle<RectTransform> rect = copy->GetComponent<RectTransform>()) rect->SetAnchoredPosition({});
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    arguments.push_back(i);
    copy->SetName(fmt::vformat(pattern, arguments));
    copy->SetActive(!hideInitial);
    if (index < cloneObjects.size()) {
      cloneObjects[index] = copy;
    } else {
      cloneObjects.push_back(copy);
    }
  }
  for (std::size_t i = static_cast<std::size_t>(copies); i < cloneObjects.size(); ++i) {
    if (cloneObjects[i]) cloneObjects[i]->SetActive(false);
  }
  lastObj = templateObject;
}

std::vector<Handle<Node>> DuplicatorElement::GetCloneObjects() {
  Perform();
  std::vector<Handle<Node>> all;
  if (TemplateCounts()) all.push_back(templateObject);
  all.insert(all.end(), cloneObjects.begin(), cloneObjects.end());
  return all;
}

Handle<Node> DuplicatorElement::GetCloneObject() {
  Perform();
  if (!cloneObjects.empty()) return cloneObjects.front();
  return TemplateCounts() ? templateObject : Handle<Node>();
}

}  // namespace orehold

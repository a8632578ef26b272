/*
 * Asks the panel manager for the guide panel, and reads the running flag afresh from the global
 * variables, keeping no copy.
 */
#include "battle/guide/GuideManager.h"

#include "engine/trees/SharedVariable.h"
#include "foundation/panels/UIManager.h"

namespace orehold {

OREHOLD_TYPE(GuideManager, Component);

void GuideManager::CheckGuide() { UIManager::Instance().Show("GuidePanel", kLayer, false, true, false); }

bool GuideManager::Running() { return Service<GlobalVariables>().Get<bool>("guideRunning"); }

}  // namespace orehold

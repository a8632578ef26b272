#pragma once

#include <string>

namespace orehold::ExtensionX {

/// Marks a static operation of a described class as a command of the debug port:
/// `type.Static("SwitchCommand", &I18NMgr::SwitchCommand, CommandInfo("lang"))`.
class CommandInfo {
 public:
  explicit CommandInfo(std::string name, std::string help = {}) : _name(std::move(name)), _help(std::move(help)) {}

  const std::string& Name() const { return _name; }
  const std::string& Help() const { return _help; }

 private:
  std::string _name;
  std::string _help;
};

}  // namespace orehold::ExtensionX

#pragma once
// The "shader" custom property that a layout gives a shader node or sprite: one of the colour-key program
// keys, kept until the node is loaded. A plain value inside its node.

#include <string>

#include "Engine/Layout/LayoutCallbacks.h"

namespace engine {
class Program;
}  // namespace engine

namespace kz {

class ShaderChoice {
 public:
  // `className` names the node in the log line of a refused value.
  explicit ShaderChoice(const char* className) : className_(className) {}

  // Takes "shader" with one of the three keys; another value is logged, clears the choice and is refused,
  // and any other property name is refused.
  bool assign(const std::string& name, const engine::LayoutValue& value);
  const std::string& name() const { return name_; }
  // The program filed under the chosen key; null when nothing is chosen.
  engine::Program* program() const;

 private:
  const char* className_;
  std::string name_;
};

// A node class of the engine that takes the "shader" property of its own layout node, and binds nothing
// else. Derived classes apply the choice when they are loaded.
template <typename Base>
class ShaderKeyed : public Base, public engine::MemberAssigner, public engine::NodeLoadedListener {
 public:
  explicit ShaderKeyed(const char* className) : shader_(className) {}

  bool onAssignMember(engine::Object*, const std::string&, engine::Node*) override { return false; }
  bool onAssignCustomProperty(engine::Object* target, const std::string& name,
                              const engine::LayoutValue& value) override {
    return target == this && shader_.assign(name, value);
  }
  const std::string& getShaderName() const { return shader_.name(); }

 protected:
  ShaderChoice shader_;
};

}  // namespace kz

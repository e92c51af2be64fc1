/*
 * Finds entries by comparing the whole string, and has the probe node write "<name> <what>" as its
 * lifecycle steps come.
 */
#include "Tests/Support/Engine/Journal.h"

#include <algorithm>

namespace engine::test {

size_t Journal::count(const std::string& entry) const {
  return size_t(std::count(entries_.begin(), entries_.end(), entry));
}

size_t Journal::indexOf(const std::string& entry) const {
  const auto found = std::find(entries_.begin(), entries_.end(), entry);
  return found == entries_.end() ? std::string::npos : size_t(found - entries_.begin());
}

ProbeNode* ProbeNode::create(std::shared_ptr<Journal> journal, std::string name) {
  return createAutoreleased<ProbeNode>(std::move(journal), std::move(name));
}

bool ProbeNode::init(std::shared_ptr<Journal> journal, std::string name) {
  journal_ = std::move(journal);
  name_ = std::move(name);
  return Node::init();
}

// The body runs before the members are destroyed, so the journal and the name are still there to
// write with.
ProbeNode::~ProbeNode() { note("destroyed"); }

void ProbeNode::onEnter() {
  note("enter");
  Node::onEnter();
}

void ProbeNode::onExit() {
  // Whatever the base exit writes to the journal lands between "exit" and "exited".
  note("exit");
  Node::onExit();
  note("exited");
}

void ProbeNode::cleanup() {
  // The parent is read before the base cleanup runs.
  note(getParent() ? "cleanup attached" : "cleanup detached");
  Node::cleanup();
}

void ProbeNode::tick(float dt) {
  lastDt_ = dt;
  note("tick");
}

void ProbeNode::called(Node*) { note("called"); }

}  // namespace engine::test

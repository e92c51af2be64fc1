#pragma once
// What the engine's tests observe: a journal of lifecycle steps and calls, and a node that writes its own
// into it (enter, exit, cleanup, destruction), so that a test can check what happened in which order.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace engine::test {

class Journal {
 public:
  void add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& entries() const { return entries_; }
  void clear() { entries_.clear(); }
  size_t count(const std::string& entry) const;
  // The position of the first such entry, or npos.
  size_t indexOf(const std::string& entry) const;

 private:
  std::vector<std::string> entries_;
};

// The journal may outlive the node (its destruction is written there too).
class ProbeNode : public Node {
 public:
  static ProbeNode* create(std::shared_ptr<Journal> journal, std::string name);
  bool init(std::shared_ptr<Journal> journal, std::string name);
  ~ProbeNode() override;

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  // A timer handler: writes "<name> tick".
  void tick(float dt);
  // An action handler: writes "<name> called".
  void called(Node* node);

  const std::string& name() const { return name_; }
  float lastDt() const { return lastDt_; }

 protected:
  void note(const std::string& what) { journal_->add(name_ + " " + what); }

 private:
  std::shared_ptr<Journal> journal_;
  std::string name_;
  float lastDt_ = 0;
};

}  // namespace engine::test

#pragma once
// Every scene that is opened by name: the screens' ways to each other, and the names the data hold
// (announcement jumps, the end dialogs, the board's exits). The whole list is written in `listScenes`; the
// number is the scene's opening state where it has one (the shop's tab, the equipment's tower state), else
// 0. One table for the process, made on first use; main thread only. A test may stand in for an entry and
// put the listed ones back with `restore`.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kz {

class BaseScene;

class SceneTable {
 public:
  // A new scene (autoreleased), or null.
  using Maker = std::function<BaseScene*(int state)>;

  static SceneTable& shared();

  // The scene of that name, or null (with one line) when there is none.
  BaseScene* makeScene(const std::string& name, int state = 0) const;
  // Replaces the running scene with it at once; false when there is none.
  bool showScene(const std::string& name, int state = 0) const;
  bool has(const std::string& name) const;
  // Every listed name, in order.
  std::vector<std::string> names() const;

  // An empty maker takes the name out.
  void replace(const std::string& name, Maker maker);
  // The listed entries again, and only those.
  void restore();

 private:
  SceneTable();

  std::map<std::string, Maker> makers_;
};

// The scenes by name.
std::map<std::string, SceneTable::Maker> listScenes();

}  // namespace kz

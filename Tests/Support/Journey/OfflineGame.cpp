/*
 * Plays the game without a server, against the computer, and reads the boards for the tests. The
 * constructor lays out a resource package and starts the driver on it; reachTitle() and
 * reachRunningBattle() then wait for their screens. During the battle playUntilTheEnd() scores the
 * columns for the waiting fruit, lets the caller's function choose one and taps it. The scores
 * count the like fruits that the drop would join, with -1 for a full column, and bestColumn() and
 * worstColumn() pick from them under the same rule.
 */
#include "Tests/Support/Journey/OfflineGame.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "Classes/AI/ContentAIBoard.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Initializer.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz::test {

using engine::test::GameDriver;

OfflineGame::OfflineGame(bool drawing) {
  const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
  const std::filesystem::path package = engine::FileUtils::shared().getResourceRoot();
  for (const auto& entry : std::filesystem::directory_iterator(built)) {
    // Everything but "Document" is linked, which saves copying it. "Document" is copied, so that
    // changes to its files stay in this package and do not reach the built resources. Making a
    // link throws if the name is taken, so the package must not hold these entries yet.
    if (entry.path().filename() != "Document") {
      std::filesystem::create_directory_symlink(entry.path(), package / entry.path().filename());
    }
  }
  std::filesystem::copy(
      built / "Document", package / "Document",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  GameDriver::Options options;
  options.resources = package;
  options.home = files.writable();
  options.drawing = drawing;
  // Built after the package is filled, since the driver gets it as its resources.
  driver = std::make_unique<GameDriver>(app, options);
  // Frames are drawn only for the screenshots, which draw the scene themselves.
  engine::Director::getInstance()->setDrawingEnabled(false);
  InterfaceAndroid::setJavaPart(std::make_unique<desktop::DesktopJavaPart>(files.writable()));
}

OfflineGame::~OfflineGame() {
  driver.reset();
  InterfaceAndroid::setJavaPart(nullptr);
}

BattleMain* OfflineGame::battleScreen() const {
  auto* scene = dynamic_cast<BattleScene*>(driver->runningScene());
  return scene ? scene->getBattleMain() : nullptr;
}

GameWorldLayer* OfflineGame::playerBoard() const {
  BattleMain* screen = battleScreen();
  return screen ? screen->getGameWorldLayer() : nullptr;
}

AIGameWorldLayer* OfflineGame::computerBoard() const {
  BattleMain* screen = battleScreen();
  return screen ? screen->getAIGameWorldLayer() : nullptr;
}

GameEndDialogLayer* OfflineGame::endDialog() const { return driver->find<GameEndDialogLayer>(); }

engine::ControlButton* OfflineGame::button(const std::string& title) const {
  return driver->find<engine::ControlButton>([&](engine::ControlButton* button) {
    return button->getTitleForState(engine::Control::kStateNormal) == title && button->isVisibleInTree();
  });
}

bool OfflineGame::tapButton(const std::string& title) {
  engine::ControlButton* found = button(title);
  return found && driver->tap(found);
}

bool OfflineGame::atTitle() const {
  // The button closes the test because the scene can be running, and the setup done, before the
  // button can be tapped.
  return dynamic_cast<StartScene*>(driver->runningScene()) &&
         Initializer::sharedInitializer()->isSetupDone() && button(kOfflineButton);
}

bool OfflineGame::reachTitle() {
  if (!driver->launch()) return false;
  return driver->runUntil([this] { return atTitle(); }, kScreenTimeout);
}

bool OfflineGame::reachRunningBattle() {
  return driver->runUntil(
      [this] {
        GameWorldLayer* board = playerBoard();
        return board && board->getState() == kGameWorldStateRunning;
      },
      kScreenTimeout);
}

bool OfflineGame::fruitReady() const {
  GameWorldLayer* board = playerBoard();
  GameEntity* fruit = board ? board->getCurrentTile() : nullptr;
  return board && board->getState() == kGameWorldStateRunning && fruit &&
         fruit->state == kEntityStateEntering;
}

void OfflineGame::tapColumn(int column) {
  const engine::Point origin = playerBoard()->getWorldOrigin();
  driver->tapAt({origin.x + (column + 0.5f) * kCell, origin.y + kTapRow * kCell});
}

std::array<int, OfflineGame::kColumns> OfflineGame::columnScores() const {
  return test::columnScores(playerBoard());
}

namespace {

// Walks from the landing cell through touching fruits of the same kind, up, down and sideways. The
// landing cell itself is not counted: with two like fruits stacked right under it the result is 2,
// and the drop would make three.
int joined(const AIBoard& board, int fruit, int column, int row) {
  std::set<std::pair<int, int>> seen{{column, row}};
  std::vector<std::pair<int, int>> open{{column, row}};
  int count = 0;
  while (!open.empty()) {
    const auto [c, r] = open.back();
    open.pop_back();
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      AITile tile;
      // Neighbours are asked for without a range check, -1 included, so the walk relies on tileAt
      // to refuse cells off the board.
      if (seen.contains({c + dc, r + dr}) || !board.tileAt(c + dc, r + dr, tile)) continue;
      // Fruits still falling count too: they are where they will land.
      if (tile.category != kCategoryFruit || tile.entityId != fruit || tile.targeted) continue;
      // Marked when queued and not when visited, so a fruit that touches two others of the group
      // is counted once.
      seen.insert({c + dc, r + dr});
      open.emplace_back(c + dc, r + dr);
      ++count;
    }
  }
  return count;
}

}  // namespace

// The layer and its current piece must exist; fruitReady() tells when they do.
ColumnScores columnScores(GameWorldLayer* layer) {
  const ContentAIBoard board(layer->getGameWorldContent());
  const int fruit = static_cast<int>(layer->getCurrentTile()->entityId);
  ColumnScores scores{};
  for (int column = 0; column < static_cast<int>(scores.size()); ++column) {
    // The row where the fruit would come to rest, negative when the column is full.
    const int row = layer->getGameWorldContent()->getTopEmptyRowOfColumn(column);
    scores[column] = row < 0 ? -1 : joined(board, fruit, column, row);
  }
  return scores;
}

int bestColumn(const ColumnScores& scores) {
  int best = -1;
  for (int column = 0; column < static_cast<int>(scores.size()); ++column) {
    // A tie stays with the leftmost column: scores of 0, 2, 2, -1 give column 1. With all columns
    // full the result is -1.
    if (scores[column] >= 0 && (best < 0 || scores[column] > scores[best])) best = column;
  }
  return best;
}

int worstColumn(const ColumnScores& scores) {
  constexpr int kGroupMakers = 2;
  int worst = -1;
  for (int column = 0; column < static_cast<int>(scores.size()); ++column) {
    if (scores[column] >= 0 && (worst < 0 || scores[column] < scores[worst])) worst = column;
  }
  // Gives up a drop that would join two fruits or more even in the worst column: 3, 0, 0, -1 gives
  // column 1, but 2, 3, -1 gives -1. playUntilTheEnd() takes -1 as no tap, so the fruit waits.
  return worst >= 0 && scores[worst] < kGroupMakers ? worst : -1;
}

GameEndDialogLayer* OfflineGame::playUntilTheEnd(
    const std::function<int(const std::array<int, kColumns>&)>& choose, const std::function<void()>& midway) {
  bool shown = false;
  int framesOver = 0;
  driver->runUntil(
      [&] {
        if (endDialog()) return true;
        // A missing board counts as a stopped one, so leaving the battle screen ends the wait as
        // well.
        const int state = playerBoard() ? playerBoard()->getState() : kGameWorldStateStopped;
        if (state == kGameWorldStateStopped || state == kGameWorldStateEnded) {
          // Leaves the dialog some time to open after the battle. The count is not set back when
          // the board runs again, so all stopped frames of this call add up.
          return ++framesOver > kDialogWait * GameDriver::kFramesPerSecond;
        }
        // Calls `midway` at most once, in the first frame that finds fewer than 28 empty cells on
        // the computer's board.
        if (!shown && midway && computerBoard() &&
            computerBoard()->getGameWorldContent()->getEmptyTile() < 28) {
          shown = true;
          midway();
        }
        if (fruitReady()) {
          const int column = choose(columnScores());
          if (column >= 0) tapColumn(column);
        }
        return false;
      },
      kBattleTimeout);
  // Asked again here, because the wait also ends without a dialog; the result is null then.
  return endDialog();
}

std::string boardsOf(const OfflineGame& game) {
  BattleMain* screen = game.battleScreen();
  if (!screen || !screen->getGameWorldLayer() || !screen->getAIGameWorldLayer()) return "";
  std::ostringstream out;
  // The player's board, the computer's and the small one, in this order, with "--" lines between
  // them.
  out << print(screen->getGameWorldLayer()->getGameWorldContent()) << "--\n"
      << print(screen->getAIGameWorldLayer()->getGameWorldContent()) << "--\n"
      << print(screen->getSmallGameWorldLayer()->getGameWorldContent());
  return out.str();
}

}  // namespace kz::test

// The player's board in a battle against another player, with a mirror fed by the board's own reports in the
// form the game server relays them (in order, the moves' words as sent): once the board rests, after a soil
// rise in the middle of a fall or a played battle, the mirror equals it in category, entity id and inner id,
// cell by cell.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Network/KZNetwork.h"
#include "Libs/Protocol/Message/CSMsgAddElementReqEx.h"
#include "Libs/Protocol/Message/CSMsgAddElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgDelElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgDoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Libs/Protocol/Message/CSMsgUndoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReqEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementNotEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgDelElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgDoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgUndoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Tests/Classes/Battle/PlayerBoardTest.h"
#include "Tests/Classes/Network/RequestTestFixture.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
namespace game = Oro::Game::Protocol;
using Board = GameWorldContentComponent;

// The game server between the board and the mirror: each report of the board comes back, after the frame in
// which it was sent, as the opponent's report that the server makes of it; everything else is dropped.
class RelayingClient : public test::RecordingClient {
 public:
  void sendMessage(std::unique_ptr<game::IProtoMessage> message) override {
    const std::string body = message->getMessage()->SerializeAsString();
    switch (message->getId()) {
      // The server copies the moved fields of these three into the opponent's message.
      case proto::CSMsgAddElementReqEx::kId:
        relay<proto::CSMsgAddElementReq, proto::SCMsgAddElementNotEx>(
            body, [](const auto& in, auto& out) { *out.mutable_element() = in.element(); });
        break;
      case proto::CSMsgAddElementsReqEx::kId:
        relay<proto::CSMsgAddElementsReq, proto::SCMsgAddElementsNotEx>(
            body, [](const auto& in, auto& out) { *out.mutable_elements() = in.elements(); });
        break;
      case proto::CSMsgDelElementsReqEx::kId:
        relay<proto::CSMsgDelElementsReq, proto::SCMsgDelElementsNotEx>(
            body, [](const auto& in, auto& out) { *out.mutable_position() = in.position(); });
        break;
      // The others go on with the same body.
      case proto::CSMsgUpdateElementsReqEx::kId:
        queueRaw<game::SCMsgUpdateElementsNotEx>(body);
        break;
      case proto::CSMsgDoAffectElementsReqEx::kId:
        queueRaw<proto::SCMsgDoAffectElementsNotEx>(body);
        break;
      case proto::CSMsgUndoAffectElementsReqEx::kId:
        queueRaw<proto::SCMsgUndoAffectElementsNotEx>(body);
        break;
      case proto::CSMsgRiseSoilReqEx::kId:
        queueRaw<proto::SCMsgEnemySoilRiseNotEx>(body);
        break;
      default:
        break;
    }
  }
  // Hands the queued reports over, oldest first.
  void deliver() {
    std::vector<std::unique_ptr<game::IProtoMessage>> due;
    due.swap(queued_);
    for (const auto& message : due) network()->dispatchMessage(message.get());
  }

 private:
  void queue(std::unique_ptr<game::IProtoMessage> message) { queued_.push_back(std::move(message)); }
  template <typename Request, typename Wrapper, typename Copy>
  void relay(const std::string& body, Copy copy) {
    Request in;
    in.ParseFromString(body);
    typename Wrapper::Message out;
    copy(in, out);
    queue(std::make_unique<Wrapper>(out));
  }
  template <typename Wrapper>
  void queueRaw(const std::string& body) {
    typename Wrapper::Message out;
    out.ParseFromString(body);
    queue(std::make_unique<Wrapper>(out));
  }

  std::vector<std::unique_ptr<game::IProtoMessage>> queued_;
};

class MirrorFollowsTheBoard : public test::PlayerBoardTest {
 protected:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kRestFrames = kFramesPerSecond;
  static constexpr int kSettleFrames = 30 * kFramesPerSecond;
  static constexpr float kTapRow = 4.5f;

  MirrorFollowsTheBoard() { useGameComponents(); }
  void prepareBattle(BattleModle& battle) override { playAgainstAPlayer(battle, &relay); }
  void SetUp() override {
    PlayerBoardTest::SetUp();
    mirror = SmallGameWorldLayer::create();
    scene()->addChild(mirror);
    // Each test lays out the same board on both sides.
    clearBoard();
    clear(mirror->getGameWorldContent());
  }
  void TearDown() override {
    mirror->cleanupMessages();
    mirror->removeFromParent();
    mirror.reset();
    PlayerBoardTest::TearDown();
  }
  void draw(const std::string& drawing) {
    test::fill(board(), drawing, test::BoardKind::kPlayer);
    test::fill(mirror->getGameWorldContent(), drawing, test::BoardKind::kMirror);
  }
  // Frames, each followed by the server's relay of what the board reported in it.
  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      step();
      relay.deliver();
    }
  }
  // Frames until the board has not changed for a second.
  bool settle() {
    std::string last;
    int still = 0;
    for (int frame = 0; frame < kSettleFrames && still <= kRestFrames; ++frame) {
      frames(1);
      const std::string now = test::print(board());
      still = now == last ? still + 1 : 0;
      last = now;
    }
    return still > kRestFrames;
  }
  bool fallingIn(int column) const {
    for (int row = 0; row < Board::kRows; ++row) {
      const GameEntity* piece = board()->tileAt(column, row);
      if (piece && piece->moving) return true;
    }
    return false;
  }
  bool fruitReady() const {
    GameEntity* fruit = layer->getCurrentTile();
    return layer->getState() == kGameWorldStateRunning && fruit && fruit->state == kEntityStateEntering;
  }
  void tapColumn(int column) {
    tap({kBoardOrigin.x + (column + 0.5f) * kCell, kBoardOrigin.y + kTapRow * kCell});
  }
  // The first column whose top piece is (or, `same` false, is not) of the waiting fruit's kind; -1 for none.
  int columnByTop(bool same) const {
    const unsigned fruit = layer->getCurrentTile()->entityId;
    for (int column = 0; column < Board::kColumns; ++column) {
      const int row = board()->getTopEmptyRowOfColumn(column);
      if (row < 0) continue;
      const GameEntity* top = row > 0 ? board()->tileAt(column, row - 1) : nullptr;
      if ((top && top->category == kCategoryFruit && top->entityId == fruit) == same) return column;
    }
    return -1;
  }
  // The opponent's attack as the server relays it.
  static void attack(int fruitId, int count) {
    proto::SCMsgAttackNot body;
    body.set_attackparam(BoardWords::packAttackParam(fruitId, count, 0));
    proto::SCMsgAttackNotEx message(body);
    KZNetwork::sharedKZNetwork()->dispatchMessage(&message);
  }
  void expectMirrorEqualsBoard(const std::string& when) {
    EXPECT_EQ("\n" + test::pieces(mirror->getGameWorldContent()), "\n" + test::pieces(board())) << when;
  }

  RelayingClient relay;
  engine::Ref<SmallGameWorldLayer> mirror;
};

TEST_F(MirrorFollowsTheBoard, ASoilRiseInTheMiddleOfAFallReachesTheMirrorAsTheBoardHadIt) {
  // A group of three in row 1 clears under column 0's pieces; while they fall the soil rises.
  draw(
      "3 . . . . . .\n"
      "2 . . . . . .\n"
      "1 1 1 . . . .\n"
      "2 3 2 . . . .");
  board()->checkActiveStatus();
  int frame = 0;
  while (!fallingIn(0) && frame++ < kSettleFrames) frames(1);
  ASSERT_TRUE(fallingIn(0));
  layer->upSoil();
  ASSERT_TRUE(settle());
  expectMirrorEqualsBoard("after the fall and the rise");
}

// Play as the journeys' players do: the good one drops onto fruits of its kind, the careless one anywhere
// else; attacks come, and the soil rises on its own clock. The mirror is compared whenever the board rests,
// and once more when the battle is over.
struct Play {
  uint32_t seed;
  bool careless;
};
constexpr Play kPlays[] = {{1, false}, {2, false}, {3, true}, {4, true}};

class MirrorFollowsAPlayedBoard : public MirrorFollowsTheBoard, public testing::WithParamInterface<Play> {};

TEST_P(MirrorFollowsAPlayedBoard, AtEveryRestOfTheBattleTheMirrorEqualsTheBoard) {
  constexpr int kSteps = 1500, kRestEvery = 50, kFruitKinds = 4, kMostAttack = 5;
  constexpr int kDropShare = 60, kAttackShare = 3, kMostFramesBetween = 12, kPercent = 100;
  std::mt19937 random(GetParam().seed);
  for (int step = 0; step < kSteps && layer->getState() == kGameWorldStateRunning; ++step) {
    const int roll = static_cast<int>(random() % kPercent);
    if (roll < kDropShare && fruitReady()) {
      const int column = columnByTop(!GetParam().careless);
      tapColumn(column >= 0 ? column : static_cast<int>(random() % Board::kColumns));
    } else if (roll >= kPercent - kAttackShare) {
      attack(static_cast<int>(1 + random() % kFruitKinds), static_cast<int>(1 + random() % kMostAttack));
    }
    frames(static_cast<int>(1 + random() % kMostFramesBetween));
    if (step % kRestEvery == kRestEvery - 1) {
      ASSERT_TRUE(settle());
      expectMirrorEqualsBoard("at step " + std::to_string(step));
    }
  }
  ASSERT_TRUE(settle());
  expectMirrorEqualsBoard("at the end");
}

INSTANTIATE_TEST_SUITE_P(Plays, MirrorFollowsAPlayedBoard, testing::ValuesIn(kPlays),
                         [](const testing::TestParamInfo<Play>& info) {
                           return (info.param.careless ? "Careless" : "Good") +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace kz

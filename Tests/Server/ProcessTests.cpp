// The program itself: its one line, SIGTERM, a port in use, a SIGKILL that loses nothing it answered, and the
// hot update's HTTP.

#include <chrono>
#include <fstream>
#include <regex>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Libs/Protocol/Message/CSMsgBuyAppItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgLearnSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/SCMsgBuyAppItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgLearnSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgMailListRspEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Server/Core/Crypto.h"
#include "Tests/Server/Support/Battle.h"

namespace server::testing {
namespace {

using namespace Oro::DiraduvER::Protocol;

// The program run as a child, its standard output and error read through pipes.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments) {
    int out[2], err[2];
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(err), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      std::vector<char*> argv;
      static std::string program = POMUPIKU_SERVER_PROGRAM;
      argv.push_back(program.data());
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    out_ = ::fdopen(out[0], "r");
    err_ = err[0];
  }
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ != nullptr) ::fclose(out_);
    ::close(err_);
  }
  std::string firstLine() {
    char line[512] = {};
    return ::fgets(line, sizeof line, out_) != nullptr ? std::string(line) : std::string();
  }
  std::string errors() {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(err_, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<size_t>(n));
    return text;
  }
  int signalAndWait(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  int err_ = -1;
};

// A loopback address of its own for each test program, so that programs can run side by side.
std::string ownAddress() { return "127.0.0." + std::to_string(2 + ::getpid() % 200); }

int64_t wallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::map<std::string, int> portsOf(const std::string& line) {
  std::map<std::string, int> ports;
  const std::regex entry("(agent|login|game|http) [0-9.]+:([0-9]+)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), entry); it != std::sregex_iterator(); ++it) {
    ports[(*it)[1]] = std::stoi((*it)[2]);
  }
  return ports;
}

// A TestServer-like view of a child program, for the login helpers.
struct ChildServer {
  std::filesystem::path folder;
  std::vector<std::string> arguments;
  std::unique_ptr<Child> child;
  std::map<std::string, int> ports;

  ChildServer()
      : folder(std::filesystem::temp_directory_path() / ("pomupiku-child-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    arguments = {"--db", (folder / "players.db").string(), "--resources", makeResources(folder).string(),
                 "--bind", ownAddress(), "--game-port", "0", "--agent-port", "0", "--login-port", "0",
                 "--http-port", "0",
                 // The servers' day and hour are the fixed moment's, whenever the test runs; every start
                 // goes on from the same clock.
                 "--clock-offset", std::to_string(TestServer::kStart - wallSeconds())};
  }
  ~ChildServer() { std::filesystem::remove_all(folder); }
  void start() {
    child = std::make_unique<Child>(arguments);
    const std::string line = child->firstLine();
    ports = portsOf(line);
    ASSERT_EQ(ports.size(), 4u) << line;
  }
  LoggedIn login(const std::string& device) const {
    return testing::login(ownAddress(), ports.at("agent"), ports.at("login"), ports.at("game"), device);
  }
};

TEST(Program, PrintsOneLineAndEndsCleanlyOnSigterm) {
  ChildServer server;
  server.start();
  EXPECT_EQ(server.child->signalAndWait(SIGTERM), 0);
}

TEST(Program, APortInUseGivesOneClearLine) {
  const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  ::inet_pton(AF_INET, ownAddress().c_str(), &address.sin_addr);
  ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(taken, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
  ChildServer server;
  const auto gamePort = std::find(server.arguments.begin(), server.arguments.end(), "--game-port");
  *(gamePort + 1) = std::to_string(ntohs(address.sin_port));
  Child child(server.arguments);
  const int status = child.wait();
  EXPECT_NE(WEXITSTATUS(status), 0);
  const std::string errors = child.errors();
  EXPECT_NE(errors.find("in use"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  ::close(taken);
}

TEST(Program, KilledAndRestartedItHasLostNothingItAnswered) {
  ChildServer server;
  server.start();
  LoggedIn player = server.login("device-k");
  const uint64_t crystals = player.answer.money(1);
  CSMsgBuyAppItemReq buy;
  buy.set_itemid(0);
  buy.set_receipt("product=vovuva1;order=GPA.kill");
  buy.set_receiver(crypto::hmacSha256Hex(ServerApp::kDefaultStoreKey, buy.receipt()));
  player.game.send<CSMsgBuyAppItemReqEx>(buy);
  EXPECT_EQ(player.game.expect<SCMsgBuyAppItemRspEx>().verifyresult(), 60);
  CSMsgLearnSkillReq learn;
  learn.set_skillid(21);
  player.game.send<CSMsgLearnSkillReqEx>(learn);
  EXPECT_EQ(player.game.expect<SCMsgLearnSkillRspEx>().result(), 0);
  server.child->signalAndWait(SIGKILL);

  server.start();
  LoggedIn back = server.login("device-k");
  EXPECT_EQ(back.answer.socialid(), player.answer.socialid());
  // The day's login reward (1 crystal) was left out of the first record and is in this one.
  EXPECT_EQ(back.answer.money(1), crystals + 1 + 60 - 10);
  const auto skills = back.push<SCMsgSkillInfoEx>();
  ASSERT_EQ(skills.allskills_size(), 1);
  EXPECT_EQ(skills.allskills(0), 21);
  back.game.send<CSMsgBuyAppItemReqEx>(buy);
  EXPECT_EQ(back.game.expect<SCMsgBuyAppItemRspEx>().result(), -12006) << "the order is remembered";
}

TEST(Program, TheClockOffsetMovesTheServersTime) {
  ChildServer server;
  server.start();
  // The welcome mail carries the moment the player was made.
  LoggedIn player = server.login("device-t");
  CSMsgMailListReq list;
  list.set_from(0);
  player.game.send<CSMsgMailListReqEx>(list);
  const auto page = player.game.expect<SCMsgMailListRspEx>();
  ASSERT_EQ(page.mails_size(), 1);
  EXPECT_GE(page.mails(0).sendtime(), TestServer::kStart);
  EXPECT_LT(page.mails(0).sendtime(), TestServer::kStart + 60);
}

TEST(HotUpdate, TheFileListNamesEachDeployedFileWithItsLowercaseMd5) {
  const auto deploy =
      std::filesystem::temp_directory_path() / ("pomupiku-deploy-" + std::to_string(::getpid()));
  std::filesystem::create_directories(deploy / "sub");
  std::ofstream(deploy / "Fruit.plist") << "abc";
  std::ofstream(deploy / "sub" / "Item.plist") << "";
  TestServer server([&](ServerOptions& options) { options.deploy = deploy; });
  httplib::Client http(TestServer::kAddress, server.app().httpPort());
  const auto list = http.Get("/deploy/filelist_1.xml");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->status, 200);
  EXPECT_NE(list->body.find("hash=\"900150983cd24fb0d6963f7d28e17f72\" local_path=\"Fruit.plist\""),
            std::string::npos)
      << list->body;
  EXPECT_NE(list->body.find("local_path=\"sub/Item.plist\""), std::string::npos);
  const auto file = http.Get("/deploy/files/Fruit.plist");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->body, "abc");
  const auto outside = http.Get("/deploy/files/../players.db");
  EXPECT_TRUE(!outside || outside->status != 200);
  std::filesystem::remove_all(deploy);

  TestServer bare;
  httplib::Client empty(TestServer::kAddress, bare.app().httpPort());
  const auto none = empty.Get("/deploy/filelist_1.xml");
  ASSERT_TRUE(none);
  EXPECT_NE(none->body.find("<files"), std::string::npos);
  EXPECT_EQ(none->body.find("<file "), std::string::npos);
}

}  // namespace
}  // namespace server::testing

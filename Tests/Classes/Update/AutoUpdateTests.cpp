// The hot update against a real web server: a fresh start, files already current, archives, an absent
// server, error pages, wrong digests, cut and crawling transfers and names that try to leave the data folder.
// Whatever the server does, a good local file stays, nothing is written outside the data folder, and the
// update ends.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "Classes/Update/AutoUpdate.h"
#include "Classes/Update/UpdatePaths.h"
#include "Tests/Classes/Update/WebServer.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::test {
namespace {

namespace fs = std::filesystem;

// One file element of the served list. The hash is the MD5 text the update checks against; for an
// archive it may be the digest of the unpacked file or of the archive itself.
struct Entry {
  std::string localPath;
  std::string url;
  std::string hash;
  bool compressed = false;
};

// Reads in binary so that the bytes compare unchanged. A file that cannot be opened reads as an
// empty string, so the tests ask fs::exists when absence matters.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& contents) {
  // An output stream makes no folders, so the parents come first. The temporary stream closes at
  // the end of its statement, and the file is complete when the function returns.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

// A zip archive of the entries, in order; a name ending in "/" is a folder.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries,
                  const std::string& scratch) {
  // minizip writes to a file, so the archive is built at scratch and read back. That name has to
  // contain "scratch", or strayFiles would count the archive left there.
  zipFile archive = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, contents] : entries) {
    zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    if (!contents.empty()) zipWriteInFileInZip(archive, contents.data(), unsigned(contents.size()));
    zipCloseFileInZip(archive);
  }
  // Closing writes the zip's central directory; read before this, the file would be no complete
  // archive.
  zipClose(archive, nullptr);
  return readFile(scratch);
}

// The fixture is the delegate of the update it runs and notes what was reported and in which
// frame. Nothing here resets completions, so a test that runs a second update sets it to 0 first;
// otherwise runToTheEnd would leave its loop without a single step.
class AutoUpdateTest : public engine::test::EngineTest, public DownloadProcessDelegate {
 protected:
  void didDownloadUpdate(int succeeded, int total) override {
    progress.emplace_back(succeeded, total);
    reportedAtFrame = frames;
  }
  // Counts the calls instead of setting a flag, so that two completions within one step fail the
  // check for exactly 1 in runToTheEnd.
  void didDownloadComplete() override {
    ++completions;
    completedAtFrame = frames;
  }

  // Goes through a file because file_md5 takes a path, and removes it again so that each call
  // starts from a new one.
  std::string md5Of(const std::string& contents) {
    const std::string scratch = folder.file("scratch-md5");
    writeFile(scratch, contents);
    const std::string md5 = file_md5(scratch);
    fs::remove(scratch);
    return md5;
  }
  std::string local(const std::string& path) const { return root + path; }

  // Serves the list of the entries and runs the update to its end (at most a few seconds).
  void run(const std::vector<Entry>& entries) {
    // Values go into the XML unescaped, so an entry must not contain quotes, ampersands or angle
    // brackets.
    std::string xml = "<?xml version=\"1.0\"?><filelist><files>";
    for (const Entry& entry : entries) {
      xml += "<file hash=\"" + entry.hash + "\" local_path=\"" + entry.localPath + "\" url=\"" + entry.url +
             "\" collection=\"data\" compressed=\"" + (entry.compressed ? "true" : "false") + "\"/>";
    }
    // Every run uses the same list address; serving it again replaces the list of the run before.
    web.serve("/deploy/filelist_1.xml", xml + "</files></filelist>");
    runUpdate(web.url("/deploy/filelist_1.xml"));
  }
  // Takes the list address directly, so a test can also name one with no list behind it. Roots,
  // list path, delegate and limit are set before start().
  void runUpdate(const std::string& listUrl) {
    update = AutoUpdate::create();
    update->setLocalRoot(root);
    update->setListUrl(listUrl);
    update->setLocalListPath(listPath);
    update->setDelegate(this);
    // With zero seconds, the default here, the update keeps the limit it already has.
    if (lowSpeedSeconds > 0) update->setLowSpeedLimit(lowSpeedBytes, lowSpeedSeconds);
    update->start();
    runToTheEnd();
  }
  // Steps the engine by hand until the completion arrives or 20 seconds of real time have passed,
  // so a hanging update becomes a failure instead of a test that never returns.
  void runToTheEnd() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
      step();
      // Counted after the step, so a callback during the first step is stamped with frame 0, one
      // during the second with frame 1.
      ++frames;
      // Leaves the server's thread and the sockets some time between frames; without it the loop
      // would run through a great many frames for one answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion returns from this function only; the test that called run goes on to its
    // own checks.
    ASSERT_EQ(completions, 1) << "the update never ended";
  }
  // Every file written outside the data folder but the local list.
  std::set<std::string> strayFiles() const {
    // Walks the whole temporary folder, which also holds the data folder, and keeps regular files
    // that are neither below root, nor the local list, nor scratch files of the tests.
    std::set<std::string> stray;
    for (const auto& entry : fs::recursive_directory_iterator(folder.file(""))) {
      const std::string path = entry.path().string();
      // rfind from position 0 can match only at the start, so this asks whether the path begins
      // with root. The list is compared as a path, because listPath has a doubled slash that a
      // text comparison would trip over.
      if (entry.is_regular_file() && path.rfind(fs::path(root).string(), 0) != 0 &&
          fs::path(path) != fs::path(listPath) && path.find("scratch") == std::string::npos) {
        stray.insert(path);
      }
    }
    return stray;
  }

  engine::test::TempFolder folder;
  // Members are initialised in the order of declaration: folder, then writable, then root and
  // listPath, which are built from it. They must keep this order.
  const std::string writable = folder.file("home/writable") + "/";
  // Four folders below writable, so a name that climbs three, such as "../../../escaped.txt", ends
  // in writable's Configs folder. That is still inside the temporary folder, where strayFiles
  // finds it.
  const std::string root = writable + "Configs/1/Document/Datas/";
  // The "%d" is part of the file name as it stands: the tests look for the list under this exact
  // text.
  const std::string listPath = writable + "/filelist_%d.xml";
  WebServer web;
  // Declared after the server, so the fixture's reference to the update is dropped while the
  // server still runs.
  engine::Ref<AutoUpdate> update;
  std::vector<std::pair<int, int>> progress;
  // When set, the update's own low-speed limit instead of the game's.
  long lowSpeedBytes = 0;
  long lowSpeedSeconds = 0;
  int completions = 0;
  int frames = 0;
  // -1 stands for "not yet", since 0 is a real frame number.
  int completedAtFrame = -1;
  int reportedAtFrame = -1;
};

TEST_F(AutoUpdateTest, AFreshStartFetchesEveryFileAndChecksIt) {
  web.serve("/files/A.plist", "<plist>a</plist>");
  web.serve("/files/B.plist", "<plist>b</plist>");
  run({{"Tables/A.plist", web.url("/files/A.plist"), md5Of("<plist>a</plist>")},
       {"B.plist", web.url("/files/B.plist"), md5Of("<plist>b</plist>")}});
  EXPECT_TRUE(update->isDone());
  EXPECT_EQ(readFile(local("Tables/A.plist")), "<plist>a</plist>");
  EXPECT_EQ(readFile(local("B.plist")), "<plist>b</plist>");
  // The digest and the partial body lie beside the target as ".hash" and ".download" while a
  // transfer is under way; after a success neither may remain.
  EXPECT_FALSE(fs::exists(local("B.plist.hash")));
  EXPECT_FALSE(fs::exists(local("B.plist.download")));
  EXPECT_TRUE(fs::exists(listPath));
  ASSERT_FALSE(progress.empty());
  // The pair is succeeded and total, so the last report has both files done.
  EXPECT_EQ(progress.back(), std::make_pair(2, 2));
  EXPECT_TRUE(strayFiles().empty());
}

TEST_F(AutoUpdateTest, CurrentFilesNeedNoTransferAndTheUpdateEndsTheFrameAfterItsReport) {
  writeFile(local("A.plist"), "a");
  // Two entries for one place make one job.
  run({{"A.plist", web.url("/files/A.plist"), md5Of("a")},
       {"A.plist", web.url("/files/A.plist"), md5Of("a")}});
  EXPECT_TRUE(update->isDone());
  // The server counts a request even for a path it does not serve, so 0 means that nothing was
  // asked for, not that the answer was a 404.
  EXPECT_EQ(web.requests("/files/A.plist"), 0);
  // With no job to do there is exactly one report, 0 of 0, and the completion follows one frame
  // later.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(completedAtFrame, reportedAtFrame + 1);

  writeFile(local("B.plist"), "old");
  web.serve("/files/B.plist", "new");
  // Reports pile up across runs; cleared here, the last one can only come from the second update.
  progress.clear();
  completions = 0;
  // Same place, different addresses: still one job, as the total of 1 shows. Nothing is served at
  // the second address, so the text "new" can only have come from the first.
  run({{"B.plist", web.url("/files/B.plist"), md5Of("new")},
       {"B.plist", web.url("/files/B2"), md5Of("new")}});
  EXPECT_EQ(progress.back(), std::make_pair(1, 1));
  EXPECT_EQ(readFile(local("B.plist")), "new");
}

TEST_F(AutoUpdateTest, AnArchiveIsUnpackedBesideItsFileWhenItOrItsFileIsTheListedOne) {
  const std::string archive =
      zipOf({{"Sub/", ""}, {"Sub/C.plist", "c"}, {"D.plist", "d"}}, folder.file("scratch.zip"));
  web.serve("/files/D.zip", archive);
  // The listed digest is that of the unpacked D.plist, not of the zip. Sub/C.plist is not listed
  // at all and still arrives with it.
  run({{"D.plist", web.url("/files/D.zip"), md5Of("d"), true}});
  EXPECT_TRUE(update->isDone());
  EXPECT_EQ(readFile(local("D.plist")), "d");
  EXPECT_EQ(readFile(local("Sub/C.plist")), "c");
  EXPECT_FALSE(fs::exists(local("D.plist.compressed")));
  EXPECT_FALSE(fs::exists(local("D.plist.unpack")));

  // With the old file gone, the "d" read below must come from the second unpacking.
  fs::remove(local("D.plist"));
  completions = 0;
  run({{"D.plist", web.url("/files/D.zip"), md5Of(archive), true}});
  EXPECT_EQ(readFile(local("D.plist")), "d") << "the archive's own digest is listed";
  EXPECT_TRUE(strayFiles().empty());
}

TEST_F(AutoUpdateTest, AnArchiveThatIsNotTheListedOneOrLeavesItsFolderChangesNothing) {
  writeFile(local("D.plist"), "good");
  // Neither this archive nor its D.plist has the listed digest, so its other file, E.plist, must
  // not appear either.
  web.serve("/files/wrong.zip", zipOf({{"D.plist", "bad"}, {"E.plist", "e"}}, folder.file("scratch1.zip")));
  // D.plist in this archive is the listed file, so it is the climbing name beside it that must get
  // the whole archive refused.
  web.serve("/files/escape.zip",
            zipOf({{"D.plist", "new"}, {"../../../escaped.txt", "x"}}, folder.file("scratch2.zip")));
  web.serve("/files/absolute.zip", zipOf({{"/tmp/absolute.txt", "x"}}, folder.file("scratch3.zip")));
  for (const char* path : {"/files/wrong.zip", "/files/escape.zip", "/files/absolute.zip"}) {
    SCOPED_TRACE(path);
    completions = 0;
    run({{"D.plist", web.url(path), md5Of("new"), true}});
    EXPECT_FALSE(update->isDone());
    EXPECT_EQ(readFile(local("D.plist")), "good");
    EXPECT_FALSE(fs::exists(local("E.plist")));
    // One request in each pass: a refused archive is fetched again until the passes run out.
    EXPECT_EQ(web.requests(path), AutoUpdate::kMaxPasses);
  }
  EXPECT_TRUE(strayFiles().empty());
  // This place is outside the temporary folder, where strayFiles does not look, so it is checked
  // by name.
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
}

TEST_F(AutoUpdateTest, WithoutTheServerTheUpdateEndsAtOnceAndKeepsTheFiles) {
  writeFile(local("A.plist"), "kept");
  writeFile(listPath, "<filelist><files/></filelist>");
  int port = 0;
  {
    // Lives just long enough to be given a free port. Once its destructor has run, nothing of the
    // test listens there and a connection is refused.
    WebServer gone;
    // url("") is scheme, host, colon and port; cutting off the first 17 characters leaves the
    // digits of the port.
    port = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
  }
  runUpdate("http://127.0.0.1:" + std::to_string(port) + "/deploy/filelist_1.xml");
  EXPECT_LT(frames, 60);
  EXPECT_EQ(readFile(local("A.plist")), "kept");
  EXPECT_EQ(readFile(listPath), "<filelist><files/></filelist>") << "the last good list stays";

  // A list the server does not have is the same.
  completions = 0;
  // The answer is a 404 with an HTML body, which must not be stored over the last good list.
  runUpdate(web.url("/deploy/missing.xml"));
  EXPECT_EQ(readFile(local("A.plist")), "kept");
  EXPECT_EQ(readFile(listPath), "<filelist><files/></filelist>");
}

// An error page, a body that is not the listed file and a transfer cut short: each is tried a few times, the
// good local file stays, and the game gets past the progress bar.
TEST_F(AutoUpdateTest, ErrorPagesWrongFilesAndCutTransfersKeepTheGoodFile) {
  // Long enough that the cut transfer delivers a real part, 150000 of its 300000 bytes, before it
  // breaks off.
  const std::string listed = std::string(300000, 'n');
  web.serve("/files/wrong", "not the listed file");
  web.serveCut("/files/cut", listed);
  // Nothing is served for the first path, so it gets the error page. File F0 goes with it, F1 with
  // the wrong body and F2 with the cut one.
  const std::vector<std::string> paths = {"/files/missing", "/files/wrong", "/files/cut"};
  std::vector<Entry> entries;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string name = "F" + std::to_string(i) + ".plist";
    writeFile(local(name), "good " + name);
    entries.push_back({name, web.url(paths[i]), md5Of(listed)});
  }
  run(entries);
  EXPECT_FALSE(update->isDone());
  ASSERT_FALSE(progress.empty());
  // None of the three succeeded, yet the last report still counts all of them in the total.
  EXPECT_EQ(progress.back(), std::make_pair(0, 3));
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string name = "F" + std::to_string(i) + ".plist";
    EXPECT_EQ(readFile(local(name)), "good " + name);
    EXPECT_FALSE(fs::exists(local(name + ".download")));
    EXPECT_EQ(web.requests(paths[i]), AutoUpdate::kMaxPasses) << paths[i];
  }
  EXPECT_TRUE(strayFiles().empty());
}

// A server that sends a byte a second would hold the progress bar for good: the transfer fails like a stalled
// one, and the update ends with the good local file after its passes.
TEST_F(AutoUpdateTest, ACrawlingTransferFailsAndTheUpdateEnds) {
  // At a byte a second this body would take ten minutes, far beyond the deadline of runToTheEnd.
  const std::string listed(600, 'n');
  web.serveCrawling("/files/crawl", listed);
  writeFile(local("A.plist"), "good");
  // About one byte a second is well below 64, so each attempt is given up after roughly a second
  // and the passes fit into the test.
  lowSpeedBytes = 64;
  lowSpeedSeconds = 1;
  LogLines lines;
  const auto started = std::chrono::steady_clock::now();
  run({{"A.plist", web.url("/files/crawl"), md5Of(listed)}});
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  EXPECT_FALSE(update->isDone());
  EXPECT_EQ(readFile(local("A.plist")), "good");
  EXPECT_FALSE(fs::exists(local("A.plist.download")));
  EXPECT_EQ(web.requests("/files/crawl"), AutoUpdate::kMaxPasses);
  // The expected text is taken from curl itself, so the check does not depend on its wording.
  EXPECT_TRUE(lines.mentions(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)));
}

TEST_F(AutoUpdateTest, NamesAndAddressesThatLeaveTheDataFolderOrTheWebAreRefused) {
  const std::string secret = folder.file("secret.txt");
  writeFile(secret, "secret");
  web.serve("/files/x", "x");
  // The second name does not start with ".." but still climbs one folder above root, and the third
  // is absolute. The digests of the first four entries are right, so a mismatch cannot be what
  // stops them. The last scheme is in capitals, so a check for lower-case "ftp" alone would miss
  // it.
  run({{"../../../escaped.txt", web.url("/files/x"), md5Of("x")},
       {"Sub/../../escaped.txt", web.url("/files/x"), md5Of("x")},
       {folder.file("absolute.txt"), web.url("/files/x"), md5Of("x")},
       {"F.plist", "file://" + secret, md5Of("secret")},
       {"G.plist", "FTP://127.0.0.1/x", md5Of("x")}});
  EXPECT_EQ(web.requests("/files/x"), 0);
  EXPECT_FALSE(fs::exists(local("F.plist")));
  EXPECT_FALSE(fs::exists(local("G.plist")));
  // The secret lies outside the data folder itself, so it is the one stray file expected.
  EXPECT_TRUE(strayFiles() == std::set<std::string>{secret});
}

TEST_F(AutoUpdateTest, AnInterruptedDownloadIsReportedAndFetchedAgainWhole) {
  web.serve("/files/A.plist", "whole file");
  const std::string md5 = md5Of("whole file");
  const md5_digest digest = md5_from_hex(md5);
  // The ".hash" file holds the sixteen raw bytes of the digest, not its 32 hex digits.
  writeFile(local("A.plist.hash"), std::string(digest.begin(), digest.end()));
  // The first five bytes of "whole file", hence the "resume from: 5" looked for below.
  writeFile(local("A.plist.download"), "whole");
  LogLines lines;
  run({{"A.plist", web.url("/files/A.plist"), md5}});
  EXPECT_TRUE(lines.mentions("resume from: 5"));
  EXPECT_EQ(readFile(local("A.plist")), "whole file");
  EXPECT_FALSE(fs::exists(local("A.plist.hash")));
}

// A collection is refreshed only once every job has ended; what succeeded is dropped, what failed stays
// beside the new jobs, and only the collection's outdated files are added.
TEST_F(AutoUpdateTest, ACollectionIsRefreshedOnlyWhenNoJobIsOpen) {
  // A.plist is current. B.plist is missing and belongs to "one"; C.plist is missing too but
  // belongs to "two", so refreshing "one" may add B alone.
  writeFile(local("A.plist"), "a");
  writeFile(listPath,
            "<filelist><files>"
            "<file hash=\"" +
                md5Of("a") +
                "\" local_path=\"A.plist\" url=\"http://x/A\" collection=\"one\"/>"
                "<file hash=\"" +
                md5Of("b") +
                "\" local_path=\"B.plist\" url=\"http://x/B\" collection=\"one\"/>"
                "<file hash=\"" +
                md5Of("c") +
                "\" local_path=\"C.plist\" url=\"http://x/C\" collection=\"two\"/>"
                "</files></filelist>");
  // The update manager is built on this one, so it is declared first and destroyed last.
  download_manager downloads;
  update_manager updates(downloads);
  updates.set_search_roots({root});
  ASSERT_TRUE(updates.load_file_list(listPath));
  ASSERT_NE(updates.get_update_list("").size(), 0u);

  // The address will be refused, but not before downloads.update() runs; until then the job counts
  // as open and blocks the refresh.
  downloads.add_job({"", "ftp://refused/", local("Z.plist"), false});
  LogLines lines;
  updates.update_file_collection("one");
  EXPECT_TRUE(lines.has("there are unfinished jobs. update aborted."));
  EXPECT_EQ(updates.job_count(), 1);

  downloads.update();  // the refused address fails at once
  ASSERT_TRUE(updates.is_update_completed());
  updates.update_file_collection("one");
  // The failed Z.plist job stays and B.plist joins it: two jobs, in that order.
  ASSERT_EQ(updates.job_count(), 2);
  EXPECT_EQ(downloads.jobs()[0]->description().local_path, local("Z.plist"));
  EXPECT_EQ(downloads.jobs()[1]->description().local_path, local("B.plist"));
  // "completed" counts jobs that have ended, failed ones too: Z.plist is the completed one,
  // B.plist the waiting one.
  EXPECT_NE(downloads.get_status().find("jobs: 2, waiting: 1, running: 0, completed: 1"), std::string::npos);
}

TEST(UpdatePathsTest, BufferDigestsAreTheStandardOnes) {
  EXPECT_EQ(get_md5("", 0), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(get_md5("abc", 3), "900150983cd24fb0d6963f7d28e17f72");
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  EXPECT_EQ(get_md5(alphabet.data(), alphabet.size()), "c3fcd3d76192e4007dfb496cca67e13b");
}

TEST(UpdatePathsTest, DigestTextsOfAnyShapeGiveSixteenBytes) {
  const md5_digest full = md5_from_hex("00112233445566778899aabbccddeeff");
  EXPECT_EQ(full[1], 0x11);
  EXPECT_EQ(full[15], 0xff);
  EXPECT_EQ(md5_from_hex(""), md5_digest{});
  // Read in pairs: "12" gives 0x12, "zz" is no hex and gives 0, and the single "3" at the end
  // gives 0 as well.
  const md5_digest shortAndBad = md5_from_hex("12zz3");
  EXPECT_EQ(shortAndBad[0], 0x12);
  EXPECT_EQ(shortAndBad[1], 0);
  EXPECT_EQ(shortAndBad[2], 0);
}

}  // namespace
}  // namespace kz::test

// The store client against a real local store: scripts/store-server serves a
// fixture folder over HTTPS on loopback with a certificate from a test
// authority, which the client trusts through SSL_CERT_FILE. The routes run
// through the real Router and guard.
#include "store.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "folders.h"
#include "system_words.h"
#include "test_sandbox.h"

namespace {

// Given both to the Guard and as the Host header of every call(), which must agree. Nothing
// listens here, since the requests go straight to the router.
const std::string kAddr = "127.0.0.1:47815";
const std::string kToken(48, 't');
// "root.HVX56" contains kGeneratorMarker, "root.HV"; without it generator() would refuse the
// script.
const std::string kScriptBody = "(function (root) { root.HVX56 = { DATA: {} }; })(this);\n";
// This path and the form's below must equal the "x56" rows of genScripts and blankForms, or the
// fixture store would have nothing at the address asked for.
const std::string kGenPath = "assets/js/sc-x56-generator.js";
const std::string kFormPath = "downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm.pdf";
const std::string kFormName = "Halvorn-X56-StarCitizen-BlankForm.pdf";
const std::string kPrefix = "The XML generator could not be loaded: ";

// host/api/store_test.cpp: the checkout is three folders up.
const fs::path kStoreServer =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / "store-server";

// A missing file gives empty text, which opened() relies on while it waits for the first line.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits (bounded) for something that a child process does on its own; a
// busy machine may take many seconds (the first server makes its test
// authority's keys).
template <class F>
bool eventually(F done) {
  // 4800 waits of 25 ms make 120 seconds, plus the time that done() itself takes.
  for (int i = 0; i < 4800; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

// One scripts/store-server process, stopped when it goes out of scope.
class StoreServer {
 public:
  // Each early return leaves the pid and the host empty, so running() is false and REQUIRE_STORE
  // skips the test instead of failing it.
  StoreServer(const Sandbox& box, const std::string& args) {
    // Counted over the whole process, so that two servers in one sandbox do not share a ready
    // file; the second would otherwise seem ready at once.
    static int count = 0;
    auto tag = std::to_string(++count);
    ready_ = toPath(box.dir("store-ready-" + tag));
    log_ = toPath(box.dir("store-log-" + tag));
    std::ofstream(log_).flush();
    // The closing & lets the shell return at once, so its result does not tell whether the server
    // works; the ready file does. Port 0 leaves the choice of a free port to the system, and the
    // real one is read back from that file.
    auto cmd = "'" + fromPath(kStoreServer) + "' --port 0 --ready-file '" + fromPath(ready_) +
               "' --log '" + fromPath(log_) + "' " + args + " >/dev/null 2>&1 &";
    if (std::system(cmd.c_str()) != 0) return;
    if (!eventually([&] { return fs::exists(ready_); })) return;
    std::istringstream lines(readText(ready_));
    for (std::string line; std::getline(lines, line);) {
      // Split at the first '=', so a value may hold further ones. Lines without any are passed
      // over, and so are unknown keys.
      auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      auto key = line.substr(0, eq), value = line.substr(eq + 1);
      if (key == "storeHost") host = value;
      if (key == "SSL_CERT_FILE") caFile = value;
      if (key == "pid") pid_ = value;
    }
  }
  ~StoreServer() { stop(); }
  StoreServer(const StoreServer&) = delete;
  StoreServer& operator=(const StoreServer&) = delete;

  bool running() const { return !pid_.empty() && !host.empty(); }
  int port() const { return std::stoi(host.substr(host.rfind(':') + 1)); }
  std::string requests() const { return readText(log_); }

  // Stops the server and waits until its port refuses connections.
  void stop() {
    // Tests stop a server by hand and the destructor stops it again. The emptied pid makes the
    // second call do nothing, so no signal goes to another process that has since been given the
    // number.
    if (pid_.empty()) return;
    auto cmd = "kill " + pid_;
    (void)std::system(cmd.c_str());
    pid_.clear();
    httplib::Client probe("127.0.0.1", port());
    probe.set_connection_timeout(1, 0);
    // Any other result, even a failed exchange with a server that expects HTTPS, means that
    // something still accepts connections. Only a failure to connect ends the wait early. The host
    // text is kept, so tests can still look for it in error messages.
    eventually([&] { return probe.Get("/").error() == httplib::Error::Connection; });
  }

  std::string host;
  std::string caFile;

 private:
  fs::path ready_, log_;
  std::string pid_;
};

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared so that store() takes the certificate from this test's first server, and not from an
    // earlier test or the caller's environment.
    platform::unsetEnv("SSL_CERT_FILE");
    // A fake xdg-open records what the shell was asked to open.
    auto bin = box_.dir("bin");
    opened_ = toPath(box_.dir("opened.txt"));
    box_.write(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + fromPath(opened_) + "'\n");
    fs::permissions(toPath(bin + "/xdg-open"), fs::perms::owner_all);
    oldPath_ = platform::env("PATH").value_or("/usr/bin:/bin");
    // The fake folder comes first, so its xdg-open is found before a real one, while the rest of
    // the old PATH still finds the shell's other programs.
    platform::setEnv("PATH", bin + ":" + oldPath_);
    site_ = box_.dir("site");
    put(kGenPath, kScriptBody);
    put(kFormPath, "%PDF-1.4 first\n");
    guard_ = std::make_unique<Guard>(kAddr, kToken);
    registerStore(router_, *guard_);
  }
  // The environment belongs to the whole process, so later tests would otherwise inherit a PATH
  // that points into this test's sandbox.
  void TearDown() override {
    platform::setEnv("PATH", oldPath_);
    platform::unsetEnv("SSL_CERT_FILE");
  }

  // Starts a store server and points the settings at it. The client trusts
  // the test authority of the first server that a test starts.
  std::unique_ptr<StoreServer> store(const std::string& args = "") {
    auto s = std::make_unique<StoreServer>(box_, "--root '" + site_ + "' " + args);
    // A server that did not start leaves the settings alone; the caller is expected to check with
    // REQUIRE_STORE.
    if (!s->running()) return s;
    updateSettings([&](Settings& st) { st.StoreHost = s->host; });
    // Set once per test. A later server with another authority is therefore not trusted, which the
    // "untrusted certificate" case needs.
    if (!platform::env("SSL_CERT_FILE")) platform::setEnv("SSL_CERT_FILE", s->caFile);
    return s;
  }

  void put(const std::string& storePath, const std::string& data) { box_.write(site_ + "/" + storePath, data); }

  HttpResponse call(const std::string& method, const std::string& path, const std::string& body = "") {
    HttpRequest req;
    req.method = method;
    req.path = path;
    req.target = path;
    req.headers.emplace("Host", kAddr);
    // Scripts are asked for with the token in the query, the other routes with a header. The query
    // goes into target and not into path, because genRoute takes the kit's name from path.
    if (path.starts_with("/gen/")) {
      req.target += "?t=" + kToken;
      req.query.emplace("t", kToken);
    } else {
      req.headers.emplace("X-KVN-Token", kToken);
    }
    req.body = body;
    HttpResponse res;
    router_.dispatch(req, res);
    return res;
  }

  fs::path cacheFile() const { return toPath(appData()) / "cache" / "sc-x56-generator.js"; }
  fs::path formsDir() const { return toPath(korvaneDocs("Forms")); }
  std::vector<std::string> formFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(formsDir())) names.push_back(fromPath(e.path().filename()));
    // A directory is listed in no fixed order, so the names are sorted before tests compare them.
    std::sort(names.begin(), names.end());
    return names;
  }
  // What the shell was asked to open, once it has been asked `n` times.
  std::string opened(std::size_t n = 1) const {
    std::string got;
    // The opener may run after the route has answered, so its record is polled. The fake writes
    // one line per call, hence the count of line ends. If the wait runs out, the text so far is
    // returned and the test's comparison shows what is missing.
    eventually([&] {
      got = readText(opened_);
      return std::count(got.begin(), got.end(), '\n') >= static_cast<long>(n);
    });
    return got;
  }

  Sandbox box_;
  std::string site_;
  fs::path opened_;
  std::string oldPath_;
  Router router_;
  std::unique_ptr<Guard> guard_;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would go on.
#define REQUIRE_STORE(s) \
  if (!(s)->running()) GTEST_SKIP() << "scripts/store-server could not start here"

TEST(StoreHost, DefaultUnlessTheSettingsNameOne) {
  Sandbox box;
  EXPECT_EQ(storeHost(), kDefaultStoreHost);
  box.write(settingsPath(), R"({"storeHost": "  "})");
  EXPECT_EQ(storeHost(), kDefaultStoreHost);
  // The setting's name is found whatever its case.
  box.write(settingsPath(), R"({"STOREHOST": "127.0.0.1:47816"})");
  EXPECT_EQ(storeHost(), "127.0.0.1:47816");
}

TEST_F(Store, GeneratorLiveThenCachedWhenTheStoreStops) {
  auto s = store();
  REQUIRE_STORE(s);
  auto live = call("GET", "/gen/x56.js");
  EXPECT_EQ(live.status, 200) << live.body;
  EXPECT_EQ(live.body, kScriptBody);
  EXPECT_EQ(live.header("X-KVN-Source"), "live");
  EXPECT_EQ(live.header("Content-Type"), "text/javascript; charset=utf-8");
  EXPECT_EQ(live.header("Cache-Control"), "no-store");
  EXPECT_EQ(readText(cacheFile()), kScriptBody);
  // Exactly one request, with the program's version in the query and in the user agent.
  EXPECT_EQ(s->requests(), "GET /" + kGenPath + "?app=1.5.0 Korvane/1.5.0\n");

  s->stop();
  auto cached = call("GET", "/gen/x56");  // the ".js" ending is optional
  EXPECT_EQ(cached.status, 200) << cached.body;
  EXPECT_EQ(cached.body, kScriptBody);
  EXPECT_EQ(cached.header("X-KVN-Source"), "cached");
}

// The cached copy's validators go with the next request: an unchanged
// script comes as 304 without a body, a changed one whole.
TEST_F(Store, UnchangedGeneratorIsNotSentAgain) {
  auto s = store();
  REQUIRE_STORE(s);
  ASSERT_EQ(call("GET", "/gen/x56.js").status, 200);
  ASSERT_TRUE(fs::exists(toPath(fromPath(cacheFile()) + ".validators")));
  // What only the cache holds can come back only if the store said 304.
  const std::string onlyCached = "(function (root) { root.HVX56 = {}; })(this); // cached";
  // The validators are left as they are and still match the store's file. The new text must hold
  // the marker, or generator() would send no conditions and the store would answer with the whole
  // script.
  box_.write(fromPath(cacheFile()), onlyCached);
  auto unchanged = call("GET", "/gen/x56.js");
  EXPECT_EQ(unchanged.status, 200) << unchanged.body;
  EXPECT_EQ(unchanged.body, onlyCached);
  EXPECT_EQ(unchanged.header("X-KVN-Source"), "live");

  const std::string newer = "(function (root) { root.HVX56 = {}; })(this); // newer";
  put(kGenPath, newer);
  // Last-Modified counts whole seconds, so a file rewritten within the same second could pass for
  // unchanged. A time one hour ahead rules that out.
  fs::last_write_time(toPath(site_ + "/" + kGenPath), fs::file_time_type::clock::now() + std::chrono::hours(1));
  auto changed = call("GET", "/gen/x56.js");
  EXPECT_EQ(changed.body, newer);
  EXPECT_EQ(readText(cacheFile()), newer);
}

TEST_F(Store, UnknownKitNeverContactsTheStore) {
  auto s = store();
  REQUIRE_STORE(s);
  // The kits read from these are "nope", an empty text, "x56/x56", "X56" in the wrong case, and
  // "xbox", which names a form but no generator.
  for (const char* path : {"/gen/nope.js", "/gen/", "/gen/x56/x56.js", "/gen/X56.js", "/gen/xbox.js"}) {
    auto res = call("GET", path);
    EXPECT_EQ(res.status, 502) << path;
    EXPECT_EQ(res.body, kPrefix + "unknown kit\n") << path;
    EXPECT_EQ(res.header("Content-Type"), "text/plain; charset=utf-8");
  }
  // The table is searched before the host is asked, so the store's log stays empty.
  EXPECT_EQ(s->requests(), "");
}

// Every way a store can fail, first with no cache (502 and the reason), then
// with a good cached script (served as "cached", left untouched).
TEST_F(Store, FailingStoreFallsBackOnTheCache) {
  const std::string cachedScript = "root.HVX56 = 'from last week';\n";
  struct Case {
    const char* what;
    std::string args;
    std::string reason;  // "host" stands for the store host
    // False runs the case only without a cache; a second round of "slow" would take another 12
    // seconds.
    bool tryWithCache;
  };
  // Started first, so that its authority is the one trusted for the rest of the test. The server
  // given its own --ca-dir then shows a certificate from an authority that the client does not
  // know.
  auto trusted = store();
  REQUIRE_STORE(trusted);
  auto otherCA = box_.dir("other-ca");
  const Case cases[] = {
      {"404", "--mode 404", "host answered 404", true},
      {"500", "--mode 500", "host answered 500", true},
      {"HTML error page", "--mode html", "unexpected file from host", true},
      {"dropped connection", "--mode drop", "GET https://host/", true},
      {"cut body", "--mode cut", "GET https://host/", false},
      {"untrusted certificate", "--ca-dir '" + otherCA + "'", "certificate", true},
      // The 12-second limit: the store answers only after 15 s.
      {"slow", "--mode slow", "GET https://host/", false},
  };
  for (const auto& c : cases) {
    for (bool withCache : {false, true}) {
      if (withCache && !c.tryWithCache) continue;
      SCOPED_TRACE(std::string(c.what) + (withCache ? ", cached" : ", no cache"));
      std::error_code ec;
      // A script left from an earlier round would hide the failure, since generator() prefers a
      // cached text to an error.
      fs::remove(cacheFile(), ec);
      if (withCache) box_.write(fromPath(cacheFile()), cachedScript);
      // Also points the settings at the new server, so each round talks to the one with its own
      // failure.
      auto s = store(c.args);
      REQUIRE_STORE(s);

      auto res = call("GET", "/gen/x56.js");
      if (withCache) {
        EXPECT_EQ(res.status, 200) << res.body;
        EXPECT_EQ(res.body, cachedScript);
        EXPECT_EQ(res.header("X-KVN-Source"), "cached");
        EXPECT_EQ(readText(cacheFile()), cachedScript);
      } else {
        auto reason = std::regex_replace(c.reason, std::regex("host"), s->host);
        EXPECT_EQ(res.status, 502);
        EXPECT_TRUE(res.body.starts_with(kPrefix)) << res.body;
        EXPECT_NE(res.body.find(reason), std::string::npos) << res.body;
        EXPECT_FALSE(fs::exists(cacheFile()));
      }
      if (c.what == std::string("untrusted certificate")) {
        // The client gives up during the TLS handshake, before it has sent a request that could be
        // logged.
        EXPECT_EQ(s->requests(), "");
      }
    }
  }
}

TEST_F(Store, StoreGoneWithoutACache) {
  auto s = store();
  REQUIRE_STORE(s);
  s->stop();
  auto res = call("GET", "/gen/x56.js");
  EXPECT_EQ(res.status, 502);
  // A failed transfer reports the request itself, unlike a wrong answer, whose text begins with
  // the host.
  EXPECT_TRUE(res.body.starts_with(kPrefix + "GET https://" + s->host + "/")) << res.body;
}

TEST_F(Store, RedirectsAreFollowedToHttpsOnly) {
  auto target = store();
  REQUIRE_STORE(target);
  // Built directly and not through store(), so the settings keep pointing at the HTTPS server.
  auto plain = std::make_unique<StoreServer>(box_, "--plain --root '" + site_ + "'");
  REQUIRE_STORE(plain);
  // store() names the newest server in the settings, so the request below goes to this one and is
  // sent on to `target`.
  auto toHttps = store("--redirect https://" + target->host);
  REQUIRE_STORE(toHttps);
  auto res = call("GET", "/gen/x56.js");
  EXPECT_EQ(res.status, 200) << res.body;
  EXPECT_EQ(res.header("X-KVN-Source"), "live");

  std::error_code ec;
  // The first half cached the script; left there, it would be served with 200 and the refused
  // redirect would not show.
  fs::remove(cacheFile(), ec);
  auto toHttp = store("--redirect http://" + plain->host);
  REQUIRE_STORE(toHttp);
  res = call("GET", "/gen/x56.js");
  EXPECT_EQ(res.status, 502);
  EXPECT_NE(res.body.find("refused a redirect to http://" + plain->host), std::string::npos) << res.body;
  // The redirect was refused before the plain server was contacted, and not after its answer had
  // come.
  EXPECT_EQ(plain->requests(), "");
}

TEST_F(Store, GeneratorIsReadUpToFourMebibytes) {
  auto s = store();
  REQUIRE_STORE(s);
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // The limit is 4,194,304 bytes and the filler 4,194,204. The first body has 10 + 4,194,204 +
  // 1000 = 4,195,214 bytes, 910 too many, and is cut but accepted. In the second, the marker
  // starts 100 bytes past the limit and is not seen.
  const std::string filler(kGeneratorLimit - 100, ' ');
  const Case cases[] = {
      {"marker inside the limit", "root.HV=1;" + filler + std::string(1000, 'x'), 200},
      {"marker past the limit", filler + std::string(200, 'x') + "root.HV=1;", 502},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // Without this the second case would be answered with the script cached by the first.
    fs::remove(cacheFile(), ec);
    put(kGenPath, c.body);
    auto res = call("GET", "/gen/x56.js");
    EXPECT_EQ(res.status, c.status);
    if (c.status == 200) {
      EXPECT_EQ(res.body, c.body.substr(0, kGeneratorLimit));
      EXPECT_EQ(fs::file_size(cacheFile()), kGeneratorLimit);
    } else {
      EXPECT_EQ(res.body, kPrefix + "unexpected file from " + s->host + "\n");
    }
  }
}

TEST_F(Store, SameFormKeepsOneFileAChangedOneGetsAStampedName) {
  auto s = store();
  REQUIRE_STORE(s);
  const auto plainPath = fromPath(formsDir() / kFormName);
  fs::file_time_type written;
  // The second round fetches the same bytes again, which must neither write the file nor add
  // another.
  for (int i = 0; i < 2; ++i) {
    auto res = call("POST", "/api/form", R"({"KIT": "x56"})");
    EXPECT_EQ(res.status, 200) << res.body;
    EXPECT_EQ(res.body, jsonText(Json{{"saved", plainPath}}) + "\n");
    if (i == 0) {
      // An old time on the form shows whether the same bytes are written
      // again (read back: the file system keeps times coarser than the clock).
      fs::last_write_time(toPath(plainPath), fs::file_time_type::clock::now() - std::chrono::hours(48));
      written = fs::last_write_time(toPath(plainPath));
    }
  }
  EXPECT_EQ(fs::last_write_time(toPath(plainPath)), written) << "the same form was written again";
  EXPECT_EQ(formFiles(), std::vector<std::string>{kFormName});
  EXPECT_EQ(opened(2), plainPath + "\n" + plainPath + "\n");

  put(kFormPath, "%PDF-1.4 second\n");
  auto res = call("POST", "/api/form", R"({"kit": "x56"})");
  EXPECT_EQ(res.status, 200) << res.body;
  auto files = formFiles();
  ASSERT_EQ(files.size(), 2u);
  ASSERT_NE(std::find(files.begin(), files.end(), kFormName), files.end());
  // One of the two names is the plain one, so the other is the stamped one, whichever is listed
  // first.
  auto stamped = files[0] == kFormName ? files[1] : files[0];
  EXPECT_TRUE(std::regex_match(stamped, std::regex(R"(Halvorn-X56-StarCitizen-BlankForm-\d{8}-\d{6}\.pdf)")))
      << stamped;
  EXPECT_EQ(readText(formsDir() / kFormName), "%PDF-1.4 first\n");
  EXPECT_EQ(readText(formsDir() / stamped), "%PDF-1.4 second\n");
  EXPECT_EQ(res.body, jsonText(Json{{"saved", fromPath(formsDir() / stamped)}}) + "\n");
  // Forms are asked for without the version query that generators carry.
  EXPECT_EQ(s->requests().find("GET /" + kFormPath + " Korvane/1.5.0\n"), 0u);
}

TEST_F(Store, FormFailures) {
  auto s = store();
  REQUIRE_STORE(s);
  const std::string prefix = "Could not get the blank form: ";
  auto error = [](const HttpResponse& res) { return Json::parse(res.body).value("error", ""); };

  // "gamepad" has a generator but no form of that name; its forms are "xbox" and "ps5".
  EXPECT_EQ(error(call("POST", "/api/form", R"({"kit": "gamepad"})")), prefix + "unknown kit");
  EXPECT_EQ(error(call("POST", "/api/form", "")), "bad request");
  EXPECT_EQ(error(call("POST", "/api/form", R"({"kit": 5})")), "bad request");

  // Windows keeps the transfer's own words after the prefix; elsewhere a
  // player's sentence comes first and the transfer's line follows it.
  const bool windows = windowsWords();
  // Sent with status 200, so only the test for "%PDF" can refuse it.
  put(kFormPath, "<html>not here</html>");
  auto res = call("POST", "/api/form", R"({"kit": "x56"})");
  EXPECT_EQ(res.status, 400);
  if (windows)
    EXPECT_EQ(error(res), prefix + s->host + " did not send a PDF");
  else
    EXPECT_EQ(error(res), prefix + "the store (" + s->host +
                              ") sent something other than the form, so nothing was saved. Try again later.\n"
                              "Details: " + s->host + " did not send a PDF");
  EXPECT_TRUE(formFiles().empty());

  s->stop();
  // The refused page left no file behind, so nothing can stand in and the error of the failed
  // transfer comes through.
  res = call("POST", "/api/form", R"({"kit": "x56"})");
  EXPECT_EQ(res.status, 400);
  if (windows) {
    EXPECT_TRUE(error(res).starts_with(prefix + "GET https://" + s->host + "/")) << res.body;
  } else {
    EXPECT_TRUE(error(res).starts_with(prefix + "Korvane can't reach the store (" + s->host +
                                       "). Check the internet connection, then try again.")) << res.body;
    EXPECT_NE(error(res).find("\nDetails: GET https://" + s->host + "/"), std::string::npos) << res.body;
  }

  // An earlier copy stands in while the store cannot be reached.
  box_.write(fromPath(formsDir() / kFormName), "%PDF earlier\n");
  res = call("POST", "/api/form", R"({"kit": "x56"})");
  EXPECT_EQ(res.status, 200) << res.body;
  EXPECT_EQ(res.body, jsonText(Json{{"saved", fromPath(formsDir() / kFormName)}}) + "\n");
  EXPECT_EQ(readText(formsDir() / kFormName), "%PDF earlier\n");

  // A store that answers, but with an error status.
  fs::remove(formsDir() / kFormName);
  // The copy is gone again, so the error status must be reported and cannot be covered by an older
  // form.
  auto failing = store("--mode 500");
  REQUIRE_STORE(failing);
  res = call("POST", "/api/form", R"({"kit": "x56"})");
  EXPECT_EQ(res.status, 400);
  EXPECT_EQ(error(res), windows ? prefix + failing->host + " answered 500"
                                : prefix + "the store (" + failing->host +
                                      ") sent something other than the form, so nothing was saved. Try again "
                                      "later.\nDetails: " + failing->host + " answered 500");
}

TEST_F(Store, SiteOpensOnlyTheListedPages) {
  auto s = store();  // only named: the browser, not the host, would fetch the page
  REQUIRE_STORE(s);
  const auto url = "https://" + s->host + "/starcitizen8.html";
  // In turn: a store file that is not a page, a path upwards, an unlisted number, the wrong case,
  // an empty name, another key, a number in place of text, and no body. All must get the same
  // answer.
  const std::string refused[] = {
      R"({"page": "downloads/starcitizen/Halvorn-X56-StarCitizen-BlankForm.pdf"})",
      R"({"page": "../korvane.html"})",
      R"({"page": "starcitizen6.html"})",
      R"({"page": "Korvane.html"})",
      R"({"page": ""})",
      R"({"kit": "x56"})",
      R"({"page": 8})",
      "",
  };
  for (const auto& body : refused) {
    auto res = call("POST", "/api/site", body);
    EXPECT_EQ(res.status, 400) << body;
    EXPECT_EQ(res.body, "{\"error\":\"unknown page\"}\n") << body;
  }
  auto res = call("POST", "/api/site", R"({"PAGE": "starcitizen8.html"})");
  EXPECT_EQ(res.status, 200);
  EXPECT_EQ(res.body, "{\"opened\":\"" + url + "\"}\n");
  EXPECT_EQ(opened(), url + "\n");
  // The page was handed to the fake opener, and the host itself sent the store no request.
  EXPECT_EQ(s->requests(), "");
}

}  // namespace

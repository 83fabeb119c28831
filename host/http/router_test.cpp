/*
 * Tests the router's parts by calling them directly with hand-built requests, so no socket or
 * server thread is involved. The guard tests share one address and token, and a request is
 * admitted only if it repeats both. Activity stamps go to the process-wide lastActivity, which the
 * test that reads it resets first.
 */
#include "router.h"

#include <gtest/gtest.h>

namespace {

const std::string kAddr = "127.0.0.1:47815";
// Parentheses matter: braces would make a two-character string of the characters 48 and 'a'
// instead of 48 times 'a'.
const std::string kToken(48, 'a');

// Fills both the decoded path and the raw target, because dispatch matches on the first and takes
// a redirect's query from the second.
HttpRequest request(std::string method, std::string path,
                    std::initializer_list<std::pair<std::string, std::string>> headers = {},
                    std::string query = "") {
  HttpRequest r;
  r.method = std::move(method);
  r.path = path;
  r.target = path + (query.empty() ? "" : "?" + query);
  for (const auto& [n, v] : headers) r.headers.emplace(n, v);
  if (!query.empty()) {
    // Takes a single name=value pair, split at the first '=' and not percent-decoded.
    auto eq = query.find('=');
    r.query.emplace(query.substr(0, eq), query.substr(eq + 1));
  }
  return r;
}

}  // namespace

TEST(CleanRequestPath, GoRules) {
  // "/a/b/.." and "/a/b/../" differ only in the final slash, and the result keeps that difference:
  // "/a" against "/a/".
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/"},           {"", "/"},           {"//", "/"},
      {"/a//b", "/a/b"},    {"/a/./b", "/a/b"},  {"/a/../b", "/b"},
      {"/../..", "/"},      {"/a/b/", "/a/b/"},  {"/a/b/..", "/a"},
      {"/a/b/../", "/a/"},  {"a", "/a"},         {"/gen/./x.js", "/gen/x.js"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(cleanRequestPath(in), out) << in;
}

TEST(SameSecret, ComparesWholeTexts) {
  EXPECT_TRUE(sameSecret(kToken, kToken));
  std::string lastWrong = kToken;
  // Only the last of 48 characters differs, so a comparison that stopped early would wrongly pass.
  lastWrong.back() = 'b';
  EXPECT_FALSE(sameSecret(kToken, lastWrong));
  // 47 characters against 48: the length check alone must refuse it.
  EXPECT_FALSE(sameSecret(kToken, kToken.substr(1)));
  EXPECT_FALSE(sameSecret(kToken, ""));
}

TEST(Guard, TableOfRequests) {
  Guard guard(kAddr, kToken);
  std::string wrong = kToken;
  wrong.back() = 'b';
  struct Case {
    const char* what;
    HttpRequest req;
    int status;
  };
  // Rows of note: "two hosts" sends the right value twice and is refused for the count alone; the
  // two DELETE rows fix the order of token before method; "lower-case get" shows that methods
  // compare with case.
  const Case cases[] = {
      {"all good", request("GET", "/api/sc/installs", {{"Host", kAddr}, {"X-KVN-Token", kToken}}), 0},
      {"POST", request("POST", "/x", {{"Host", kAddr}, {"X-KVN-Token", kToken}}), 0},
      {"token in query", request("GET", "/gen/x56.js", {{"Host", kAddr}}, "t=" + kToken), 0},
      {"own origin", request("GET", "/x", {{"Host", kAddr}, {"Origin", "http://" + kAddr}, {"X-KVN-Token", kToken}}), 0},
      {"empty origin", request("GET", "/x", {{"Host", kAddr}, {"Origin", ""}, {"X-KVN-Token", kToken}}), 0},
      {"localhost host", request("GET", "/x", {{"Host", "localhost:47815"}, {"X-KVN-Token", kToken}}), 403},
      {"no host", request("GET", "/x", {{"X-KVN-Token", kToken}}), 403},
      {"two hosts", request("GET", "/x", {{"Host", kAddr}, {"Host", kAddr}, {"X-KVN-Token", kToken}}), 403},
      {"null origin", request("GET", "/x", {{"Host", kAddr}, {"Origin", "null"}, {"X-KVN-Token", kToken}}), 403},
      {"foreign origin", request("GET", "/x", {{"Host", kAddr}, {"Origin", "https://evil.example"}, {"X-KVN-Token", kToken}}), 403},
      {"no token", request("GET", "/x", {{"Host", kAddr}}), 403},
      {"last char wrong", request("GET", "/x", {{"Host", kAddr}, {"X-KVN-Token", wrong}}), 403},
      {"header wins over query", request("GET", "/x", {{"Host", kAddr}, {"X-KVN-Token", wrong}}, "t=" + kToken), 403},
      {"wrong token DELETE", request("DELETE", "/x", {{"Host", kAddr}, {"X-KVN-Token", wrong}}), 403},
      {"right token DELETE", request("DELETE", "/x", {{"Host", kAddr}, {"X-KVN-Token", kToken}}), 405},
      {"right token HEAD", request("HEAD", "/x", {{"Host", kAddr}, {"X-KVN-Token", kToken}}), 405},
      {"lower-case get", request("get", "/x", {{"Host", kAddr}, {"X-KVN-Token", kToken}}), 405},
  };
  for (const auto& c : cases) EXPECT_EQ(guard.check(c.req).first, c.status) << c.what;
}

TEST(Guard, StampsActivityOnlyWhenAdmitted) {
  Guard guard(kAddr, kToken);
  bool ran = false;
  // The handler answers an error on purpose, so the last check shows that the stamp depends on
  // admission and not on the handler's result.
  auto h = guard([&](const HttpRequest&, HttpResponse& res) {
    ran = true;
    jsonError(res, 400, "nope");
  });
  // Zero stands for "not stamped"; an earlier test in the same process may have left a real time
  // here.
  lastActivity.store(0);
  HttpResponse refused;
  // The right Host without a token gets past the address check and is refused at the token.
  h(request("GET", "/x", {{"Host", kAddr}}), refused);
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.body, "forbidden\n");
  EXPECT_EQ(refused.header("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(refused.header("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(lastActivity.load(), 0);
  EXPECT_FALSE(ran);

  HttpResponse admitted;
  h(request("GET", "/x", {{"Host", kAddr}, {"X-KVN-Token", kToken}}), admitted);
  EXPECT_TRUE(ran);
  EXPECT_NE(lastActivity.load(), 0);  // stamped even though the handler failed
}

TEST(ServedPage, ReplacesOnlyTheFirstPlaceholder) {
  // The second placeholder must survive, so a replace-all would fail here.
  EXPECT_EQ(servedPage("a@KVNTOKEN@b@KVNTOKEN@", "T"), "aTb@KVNTOKEN@");
  EXPECT_EQ(servedPage("no placeholder", "T"), "no placeholder");
}

TEST(Router, RedirectsUncleanPathsAndTheBareSubtree) {
  Router router;
  // "/" is also the fallback, so a path that wrongly missed the subtree would still get status 200
  // from this route.
  router.add("/", [](const HttpRequest&, HttpResponse& res) { res.body = "page"; });
  router.addSubtree("/gen/", [](const HttpRequest&, HttpResponse& res) { res.body = "gen"; });
  struct Case {
    std::string path, query;
    int status;
    std::string location;
  };
  // "/gen" must keep its query through the redirect, and "/gen/../x" must be cleaned before the
  // subtree can match it. An empty location means no Location header, since header() gives empty
  // text for a missing one.
  const Case cases[] = {
      {"/gen", "t=abc", 301, "/gen/?t=abc"},
      {"/a//b", "", 301, "/a/b"},
      {"/./index.html", "", 301, "/index.html"},
      {"/gen/../x", "", 301, "/x"},
      {"/gen/x56.js", "", 200, ""},
      {"/", "", 200, ""},
  };
  for (const auto& c : cases) {
    HttpResponse res;
    // These routes have no guard, so the requests need neither Host nor token.
    router.dispatch(request("GET", c.path, {}, c.query), res);
    EXPECT_EQ(res.status, c.status) << c.path;
    EXPECT_EQ(res.header("Location"), c.location) << c.path;
  }
}

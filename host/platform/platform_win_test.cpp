// What only Windows has: drive letters, backslash paths in any letter case,
// the Documents known folder, command-line quoting, non-ASCII folders, the
// process walk. Runs under Wine in CI.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "archive.h"
#include "bindings_backup.h"
#include "discovery.h"
#include "files.h"
#include "folders.h"
#include "platform.h"
#include "test_sandbox.h"

namespace platform {
std::wstring quoteArgument(const std::wstring& arg);
}

namespace {

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A channel folder with bindings under `root`.
void makeChannel(const Sandbox& box, const std::string& root, const std::string& channel) {
  box.write(root + "\\" + channel + "\\user\\client\\0\\Profiles\\default\\actionmaps.xml", "<ActionMaps/>");
}

}  // namespace

TEST(Windows, DrivesAreFixedDriveRoots) {
  auto list = platform::drives();
  ASSERT_FALSE(list.empty());
  EXPECT_NE(std::find(list.begin(), list.end(), "C:\\"), list.end());
  for (const auto& d : list) {
    ASSERT_EQ(d.size(), 3u) << d;
    EXPECT_TRUE(d[0] >= 'A' && d[0] <= 'Z') << d;
    EXPECT_EQ(d.substr(1), ":\\") << d;
  }
}

TEST(Windows, RootsFromBackslashPathsInAnyCase) {
  Sandbox box;
  auto root = box.dir("Games") + "\\Roberts Space Industries\\StarCitizen";
  makeChannel(box, root, "LIVE");
  EXPECT_EQ(lower(starCitizenRoot(lower(root) + "\\live")), lower(root));
  EXPECT_EQ(lower(starCitizenRoot(box.dir("Games") + "\\Roberts Space Industries")), lower(root));
  EXPECT_EQ(starCitizenRoot("E:\\"), "");
  EXPECT_EQ(starCitizenRoot("C:\\"), "");
}

TEST(Windows, KnownInstallIgnoresLetterCase) {
  Sandbox box;
  auto root = box.dir("Games") + "\\StarCitizen";
  makeChannel(box, root, "LIVE");
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{root}; });
  auto found = knownInstall(lower(root + "\\LIVE"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Channel, "LIVE");
  EXPECT_EQ(found->Path, root + "\\LIVE");
}

TEST(Windows, DocumentsComeFromTheKnownFolder) {
  Sandbox box;
  auto moved = box.dir("Elsewhere") + "\\Dokumente J\xC3\xB6rg";
  fs::create_directories(toPath(moved));
  platform::redirectDocumentsForTests(moved);
  // USERPROFILE points elsewhere: the known folder wins.
  EXPECT_EQ(documentsDir(), moved);
  EXPECT_EQ(korvaneDocs("Backups"), moved + "\\Korvane\\Backups");
  EXPECT_TRUE(fs::is_directory(toPath(moved + "\\Korvane\\Backups")));
}

TEST(Windows, ArgumentsSurviveQuoting) {
  const std::wstring cases[] = {
      L"--app=http://127.0.0.1:47815/",
      L"--user-data-dir=C:\\Users\\J\u00f6rg Smith\\AppData\\Local\\Korvane\\WebView",
      L"ends with backslash\\",
      L"has \"quotes\" inside",
      L"trailing\\\\",
      L"",
      L"a\\\"b",
      L"a\\\\\"b",
      L"\\\"",
      L"\"",
      L"\\\\\\\"x y",
      L"C:\\Program Files\\",
      L"tab\there",
      L"\\\\server\\share\\J\u00f6rg \"quoted\"\\",
  };
  for (const auto& arg : cases) {
    std::wstring line = L"prog.exe " + platform::quoteArgument(arg);
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(line.c_str(), &argc);
    ASSERT_EQ(argc, 2);
    EXPECT_EQ(std::wstring(argv[1]), arg);
    ::LocalFree(argv);
  }
}

// Another program (the game, a virus scanner, a sync client) holds the
// file: shared for deletion the replace goes through at once, held without
// for a moment it goes through once released, held for good it fails as
// "in use" and the file keeps its old bytes.
TEST(Windows, ReplacingAFileAnotherProgramHolds) {
  Sandbox box;
  auto target = box.dir("Game") + "\\attributes.xml";
  box.write(target, "old");
  auto hold = [&](DWORD share) {
    return ::CreateFileW(toPath(target).wstring().c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE shared = hold(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  ASSERT_NE(shared, INVALID_HANDLE_VALUE);
  auto w = writeFileReplacing(toPath(target), "new 1");
  ::CloseHandle(shared);
  ASSERT_TRUE(w) << w.error();
  EXPECT_EQ(box.read(target), "new 1");

  HANDLE brief = hold(FILE_SHARE_READ);
  ASSERT_NE(brief, INVALID_HANDLE_VALUE);
  std::thread release([brief] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::CloseHandle(brief);
  });
  w = writeFileReplacing(toPath(target), "new 2");
  release.join();
  ASSERT_TRUE(w) << w.error();
  EXPECT_EQ(box.read(target), "new 2");

  HANDLE held = hold(FILE_SHARE_READ);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  w = writeFileReplacing(toPath(target), "new 3");
  ::CloseHandle(held);
  ASSERT_FALSE(w);
  EXPECT_EQ(w.error().rfind("could not write " + target + ": the file is in use by another program", 0), 0u)
      << w.error();
  EXPECT_EQ(box.read(target), "new 2");
  // Nothing beside the target: neither our temporary file nor one the
  // system's replace made.
  for (auto& e : fs::directory_iterator(toPath(box.dir("Game"))))
    EXPECT_EQ(fromPath(e.path().filename()), "attributes.xml") << "left behind";
}

TEST(Windows, NonAsciiFoldersAndRestoreOverExistingFiles) {
  Sandbox box;
  auto root = box.dir("J\xC3\xB6rg's Spiele") + "\\StarCitizen";
  makeChannel(box, root, "LIVE");
  box.write(root + "\\LIVE\\user\\client\\0\\controls\\mappings\\layout_\xC3\xA9t\xC3\xA9.xml", "<ActionMaps/>");
  updateSettings([&](Settings& s) { s.Libraries = std::vector<std::string>{root}; });
  auto in = knownInstall(root + "\\LIVE");
  ASSERT_TRUE(in);
  auto made = makeBackup(*in, "");
  ASSERT_TRUE(made) << made.error();

  box.write(in->Actionmaps, "<ActionMaps changed=\"1\"/>");
  auto restored = restoreBackup(made->Name, *in);
  ASSERT_TRUE(restored.ok()) << restored.Error;
  EXPECT_EQ(box.read(in->Actionmaps), "<ActionMaps/>");
  EXPECT_FALSE(restored.SafetyBackup.empty());
}

// Stands in for the game: the suite starts a copy of itself named
// StarCitizen.exe that runs only this (otherwise disabled) test.
TEST(DISABLED_StandIn, SleepsLikeTheGame) { std::this_thread::sleep_for(std::chrono::seconds(5)); }

TEST(Windows, GameRunningSeesAProcessNamedStarCitizen) {
  Sandbox box;
  EXPECT_FALSE(gameRunning());
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  auto game = toPath(box.dir("Game")) / "starcitizen.EXE";
  fs::create_directories(game.parent_path());
  fs::copy_file(self, game);
  auto process = platform::startProcess(fromPath(game), {"--gtest_also_run_disabled_tests",
                                                         "--gtest_filter=DISABLED_StandIn.*"});
  ASSERT_TRUE(process);
  bool seen = false;
  // Starting a process under a busy Wine may take seconds; the stand-in then lives 5 s.
  for (int i = 0; i < 600 && !(seen = gameRunning()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(seen);
  // The stand-in ends on its own; the sandbox is removed after it.
  process->wait();
}

// The WinHTTP client against local servers that scripts/windows-test starts
// on the Linux side (Wine reaches them on loopback): a test store whose
// authority Windows does not trust, and a listener that accepts and then
// stays silent, for the overall deadline.
#include "store.h"

TEST(WindowsStore, UntrustedCertificateAndDeadline) {
  auto untrusted = platform::env("KVN_TEST_STORE_UNTRUSTED").value_or("");
  auto silent = platform::env("KVN_TEST_SILENT").value_or("");
  if (untrusted.empty() || silent.empty()) GTEST_SKIP() << "no test servers";
  Sandbox box;
  auto refused = platform::httpsGet("https://" + untrusted + "/index.html", {{"User-Agent", "Korvane/1.5.0"}}, 1024,
                                    std::chrono::milliseconds(12000));
  ASSERT_FALSE(refused);
  // Windows names the certificate; Wine reports the failed secure channel.
  EXPECT_TRUE(refused.error() == "the store's certificate is not trusted" ||
              refused.error() == "a secure connection to the store could not be made")
      << refused.error();

  updateSettings([&](Settings& s) { s.StoreHost = silent; });
  auto late = generator("x56");
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error(), "the store did not answer in time");
}

// A store that sends the headers and part of a body, then stalls past the
// client's deadline and sends the rest later. Each request gives up with
// the timeout error while its connection is still open; the late bytes must
// land in nothing freed, so afterwards the process still fetches and its
// heaps are whole.
TEST(WindowsStore, BodyStallingPastTheDeadline) {
  auto stalling = platform::env("KVN_TEST_STORE_STALLING").value_or("");
  auto live = platform::env("KVN_TEST_STORE").value_or("");
  if (stalling.empty() || live.empty()) GTEST_SKIP() << "no test servers";
  for (int round = 0; round < 4; ++round) {
    auto cut = platform::httpsGet("https://" + stalling + "/sc-x56-generator.js", {}, 1 << 20,
                                  std::chrono::milliseconds(1000));
    ASSERT_FALSE(cut) << "round " << round;
    EXPECT_EQ(cut.error(), "the store did not answer in time");
  }
  auto after = platform::httpsGet("https://" + live + "/index.html", {}, 1 << 20, std::chrono::milliseconds(12000));
  ASSERT_TRUE(after) << after.error();
  EXPECT_EQ(after->Status, 200);
  std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
  heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  for (HANDLE heap : heaps) EXPECT_TRUE(::HeapValidate(heap, 0, nullptr));
}

// The WinHTTP client against a test store whose authority scripts/windows-test
// adds to the machine's root store (Wine's) while the suite runs: the
// live answer is cached, a failing store falls back on the cache, and
// without a cache the route answers 502 with the store's status.
#include <wincrypt.h>

namespace {

// The test authority in PEM form, as a certificate for the crypt32 calls.
std::vector<BYTE> authorityDer(const std::string& pemFile) {
  std::ifstream in(toPath(pemFile), std::ios::binary);
  std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DWORD size = 0;
  if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr)) return {};
  std::vector<BYTE> der(size);
  if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr)) return {};
  der.resize(size);
  return der;
}

HttpResponse getGenerator(Router& router, const std::string& token) {
  HttpRequest req;
  req.method = "GET";
  req.path = "/gen/x56.js";
  req.target = req.path + "?t=" + token;
  req.query.emplace("t", token);
  req.headers.emplace("Host", "127.0.0.1:47815");
  HttpResponse res;
  router.dispatch(req, res);
  return res;
}

}  // namespace

TEST(WindowsStore, LiveThenCachedThen502WithoutACache) {
  auto live = platform::env("KVN_TEST_STORE").value_or("");
  auto failing = platform::env("KVN_TEST_STORE_FAILING").value_or("");
  auto authority = platform::env("KVN_TEST_STORE_AUTHORITY").value_or("");
  if (live.empty() || failing.empty() || authority.empty()) GTEST_SKIP() << "no test servers";
  Sandbox box;
  const std::string token(48, 't');
  Guard guard("127.0.0.1:47815", token);
  Router router;
  registerStore(router, guard);
  auto cache = toPath(appData()) / "cache" / "sc-x56-generator.js";

  updateSettings([&](Settings& s) { s.StoreHost = live; });
  auto first = getGenerator(router, token);
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(first.header("X-KVN-Source"), "live");
  EXPECT_NE(first.body.find("root.HVX56"), std::string::npos);
  std::ifstream cached(cache, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(cached)), std::istreambuf_iterator<char>()), first.body);
  cached.close();

  updateSettings([&](Settings& s) { s.StoreHost = failing; });
  auto fallback = getGenerator(router, token);
  EXPECT_EQ(fallback.status, 200) << fallback.body;
  EXPECT_EQ(fallback.header("X-KVN-Source"), "cached");
  EXPECT_EQ(fallback.body, first.body);

  fs::remove(cache);
  auto none = getGenerator(router, token);
  EXPECT_EQ(none.status, 502);
  EXPECT_EQ(none.body, "The XML generator could not be loaded: " + failing + " answered 500\n");
}

// Started by scripts/windows-test beside the whole run, and ended with Wine:
// a window of its own keeps Wine's desktop open, as a session keeps its
// desktop on Windows. Writes the file KVN_TEST_DESKTOP_READY names once the
// desktop is made.
TEST(DISABLED_Setup, HoldTheDesktop) {
  auto ready = platform::env("KVN_TEST_DESKTOP_READY").value_or("");
  ASSERT_FALSE(ready.empty());
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr) << "error " << GetLastError();
  std::ofstream(toPath(ready)) << "made\n";
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

// Run by scripts/windows-test in a process of its own before the suite:
// Wine's chain engine reads the root store once per process, so an
// authority added during a test would not count until the next one.
TEST(DISABLED_Setup, TrustTheTestAuthority) {
  auto authority = platform::env("KVN_TEST_STORE_AUTHORITY").value_or("");
  ASSERT_FALSE(authority.empty());
  auto der = authorityDer(authority);
  ASSERT_FALSE(der.empty()) << "no certificate in " << authority;
  HCERTSTORE root = CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(CertAddEncodedCertificateToStore(root, X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()),
                                               CERT_STORE_ADD_REPLACE_EXISTING, nullptr));
  CertCloseStore(root, 0);
}

// And after it, so the prefix trusts the test authority only while the suite runs.
TEST(DISABLED_Setup, ForgetTheTestAuthority) {
  auto authority = platform::env("KVN_TEST_STORE_AUTHORITY").value_or("");
  ASSERT_FALSE(authority.empty());
  auto der = authorityDer(authority);
  ASSERT_FALSE(der.empty());
  HCERTSTORE root = CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
  ASSERT_NE(root, nullptr);
  PCCERT_CONTEXT wanted = CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()));
  ASSERT_NE(wanted, nullptr);
  auto found = CertFindCertificateInStore(root, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, wanted, nullptr);
  CertFreeCertificateContext(wanted);
  EXPECT_NE(found, nullptr);
  if (found) {
    EXPECT_TRUE(CertDeleteCertificateFromStore(found));
  }
  CertCloseStore(root, 0);
}

TEST(Paths, InvalidUtf16AndUtf8BecomeReplacementCharacters) {
  // Windows file names may hold lone surrogates; zip entry names any bytes.
  EXPECT_EQ(fromPath(fs::path(std::wstring{L'a', wchar_t(0xD800), L'b'})), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(fromPath(fs::path(std::wstring{wchar_t(0xDC00)})), "\xEF\xBF\xBD");
  EXPECT_EQ(fromPath(toPath("J\xC3\xB6rg \xF0\x9F\x8E\xAE")), "J\xC3\xB6rg \xF0\x9F\x8E\xAE");
  EXPECT_EQ(fromPath(toPath("bad\xFF\xC3")), "bad\xEF\xBF\xBD\xEF\xBF\xBD");
  Sandbox box;
  auto dir = toPath(korvaneDocs("Backups"));
  makeFolders(dir);
  std::ofstream(dir / std::wstring{L'S', L'C', L'-', wchar_t(0xD800), L'.', L'z', L'i', L'p'}) << "junk";
  EXPECT_NO_THROW(listBackups());
}

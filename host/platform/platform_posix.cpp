// POSIX side of the platform layer: Linux desktops, and the development and
// test machines. Windows variables are honoured when set, so one sandbox
// recipe (HOME plus those variables) works for the whole host.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#include "files.h"
#include "platform.h"
#include "unicode_case.h"

extern char** environ;

namespace platform {
namespace {

std::string homeDir() { return env("HOME").value_or(""); }

// The full path of a program found on PATH, or empty text.
std::string onPath(const std::string& name) {
  auto path = env("PATH").value_or("");
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    auto dir = path.substr(start, end - start);
    if (!dir.empty()) {
      auto full = dir + "/" + name;
      struct stat st {};
      if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0)
        return full;
    }
    start = end + 1;
  }
  return "";
}

pid_t spawn(const std::string& program, const std::vector<std::string>& args, bool quiet) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Starts a helper program and reaps it on a thread of its own.
void spawnDetached(const std::string& program, const std::vector<std::string>& args) {
  pid_t pid = spawn(program, args, true);
  if (pid <= 0) return;
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

class PosixProcess : public Process {
 public:
  explicit PosixProcess(pid_t pid) : pid_(pid) {}
  void wait() override {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }

 private:
  pid_t pid_;
};

}  // namespace

std::optional<std::string> env(std::string_view name) {
  const char* v = std::getenv(std::string(name).c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

void setEnv(std::string_view name, std::string_view value) {
  ::setenv(std::string(name).c_str(), std::string(value).c_str(), 1);
}

void unsetEnv(std::string_view name) { ::unsetenv(std::string(name).c_str()); }

void messageBox(const std::string& title, const std::string& text) {
  // Always on standard error, for a start from a terminal or a log; then in
  // a dialog when a desktop session is there to show one.
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (!env("DISPLAY") && !env("WAYLAND_DISPLAY")) return;
  const std::pair<const char*, std::vector<std::string>> dialogs[] = {
      {"zenity", {"--error", "--title=" + title, "--text=" + text}},
      {"kdialog", {"--title", title, "--error", text}},
      {"xmessage", {"-center", title + ": " + text}}};
  for (const auto& [name, args] : dialogs) {
    auto program = onPath(name);
    if (program.empty()) continue;
    pid_t pid = spawn(program, args, true);
    if (pid <= 0) continue;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return;
  }
}

Result<std::string> randomBytes(std::size_t n) {
  std::ifstream in("/dev/urandom", std::ios::binary);
  std::string bytes(n, '\0');
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(n)))
    return fault("the system's random source cannot be read");
  return bytes;
}

std::string hostName() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return "";
  return buf;
}

namespace {
// XDG_DOCUMENTS_DIR as xdg-user-dirs records it in user-dirs.dirs
// ("$HOME/Dokumente" or an absolute path), or empty text.
std::string xdgDocumentsDir(const std::string& home) {
  auto config = env("XDG_CONFIG_HOME").value_or("");
  if (config.empty() || config[0] != '/') config = home + "/.config";
  auto text = readFile(config + "/user-dirs.dirs", 64 * 1024);
  if (!text) return "";
  std::size_t start = 0;
  std::string found;
  while (start < text->size()) {
    auto end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    start = end + 1;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') found = value;
  }
  return found;
}
}  // namespace

std::string knownDocumentsFolder() {
  // With USERPROFILE set the caller's Windows rule applies.
  if (env("USERPROFILE").value_or("") != "") return "";
  auto home = homeDir();
  if (home.empty()) return "";
  auto xdg = xdgDocumentsDir(home);
  return xdg.empty() ? home + "/Documents" : xdg;
}

void redirectDocumentsForTests(const std::string&) {}

std::string localAppDataFallback() {
  auto profile = env("USERPROFILE").value_or("");
  if (!profile.empty()) return profile + "/AppData/Local";
  auto xdg = env("XDG_DATA_HOME").value_or("");
  if (!xdg.empty() && xdg[0] == '/') return xdg;
  return homeDir() + "/.local/share";
}

std::string windowProfileFolder(const std::string& appData) { return appData + "/WebView"; }

std::string_view systemName() { return "linux"; }

namespace {

// "drwxr-xr-x", as ls writes it.
std::string modeText(mode_t m) {
  std::string t = S_ISDIR(m) ? "d" : "-";
  const char* letters = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit) t += (m & (0400 >> bit)) ? letters[bit] : '-';
  return t;
}

std::string userName(uid_t uid) {
  struct passwd pw {};
  struct passwd* found = nullptr;
  char buf[1024];
  if (::getpwuid_r(uid, &pw, buf, sizeof buf, &found) == 0 && found && found->pw_name) return found->pw_name;
  return "user " + std::to_string(uid);
}

// Single quotes for a shell command line, each quote inside closed, escaped
// and reopened.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::string writeRefusal(const std::string& path) {
  // The part of the path that exists: the file itself, else the nearest
  // folder above it, which is where a new file or folder would go.
  std::string at = path;
  struct stat st {};
  while (::stat(at.c_str(), &st) != 0) {
    auto slash = at.find_last_of('/');
    if (slash == std::string::npos) return "";
    at = slash == 0 ? "/" : at.substr(0, slash);
    if (at == "/" && ::stat(at.c_str(), &st) != 0) return "";
  }
  int want = S_ISDIR(st.st_mode) ? (W_OK | X_OK) : W_OK;
  if (::access(at.c_str(), want) == 0) return "";
  if (errno == EROFS) return at + " is on a drive that is mounted read-only.";
  auto me = userName(::geteuid());
  if (st.st_uid != ::geteuid()) {
    return at + " belongs to " + userName(st.st_uid) + " (" + modeText(st.st_mode) + "), so your user " + me +
           " may not write there. Give it to " + me + " with: sudo chown -R " + me + " " + shellQuoted(at);
  }
  return at + " is read-only (" + modeText(st.st_mode) + "). Make it writable with: chmod -R u+w " +
         shellQuoted(at);
}

std::optional<std::pair<int, int>> screenWorkArea() { return std::nullopt; }

std::string expandHome(std::string_view path) {
  if (path == "~" || path.starts_with("~/")) {
    auto home = homeDir();
    if (!home.empty()) return home + std::string(path.substr(1));
  }
  return std::string(path);
}

bool tellsMissingWindow() { return true; }

std::vector<std::string> browserCandidates() {
  std::vector<std::string> found;
  for (const char* name : {"microsoft-edge", "google-chrome", "google-chrome-stable", "chromium", "chromium-browser"}) {
    auto full = onPath(name);
    if (!full.empty()) found.push_back(full);
  }
  return found;
}

std::unique_ptr<Process> startProcess(const std::string& program,
                                      const std::vector<std::string>& args) {
  pid_t pid = spawn(program, args, true);
  if (pid <= 0) return nullptr;
  return std::make_unique<PosixProcess>(pid);
}

void openInDefaultBrowser(const std::string& url) {
  auto opener = onPath("xdg-open");
  if (!opener.empty()) spawnDetached(opener, {url});
}

void shellOpen(const std::string& target) {
  if (target.find('\0') != std::string::npos) return;
  auto opener = onPath("xdg-open");
  if (!opener.empty()) spawnDetached(opener, {target});
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) { return foldCaseUtf8(a) == foldCaseUtf8(b); }

std::string nameCaseKey(std::string_view name) { return foldCaseUtf8(name); }

std::filesystem::path longPathForm(const std::filesystem::path& p) { return p; }
std::filesystem::path plainPathForm(const std::filesystem::path& p) { return p; }

namespace {

std::string errorText(int code) {
  char buf[256] = {};
  // GNU strerror_r answers a pointer that may or may not be `buf`.
  return ::strerror_r(code, buf, sizeof buf);
}

Result<void> writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), std::min<std::size_t>(data.size(), 1u << 30));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fault(errorText(errno));
    if (n == 0) return fault(errorText(EIO));
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// Writes, flushes to the disk and closes; the first failure wins.
Result<void> finishWrite(int fd, std::string_view data, bool flush = true) {
  auto w = writeAll(fd, data);
  if (w && flush && ::fsync(fd) != 0) w = fault(errorText(errno));
  if (::close(fd) != 0 && w) w = fault(errorText(errno));
  return w;
}

}  // namespace

Result<std::string> readRegularFile(const std::filesystem::path& p, std::uintmax_t limit) {
  // Looked at before it is opened: opening some devices does something.
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return fault(errorText(errno));
  if (S_ISDIR(st.st_mode)) return fault(errorText(EISDIR));
  if (!S_ISREG(st.st_mode)) return fault("it is not a regular file");
  // O_NONBLOCK: should a FIFO take the file's place meanwhile, the open
  // does not wait for a writer (and the check below refuses it).
  int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fault(errorText(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return fault(errorText(errno));
  if (!S_ISREG(st.st_mode)) return fault("it is not a regular file");
  auto tooLarge = [&] { return fault("the file is larger than " + std::to_string(limit) + " bytes", ErrorKind::TooLarge); };
  auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > limit) return tooLarge();
  std::string data;
  data.reserve(static_cast<std::size_t>(size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fault(errorText(errno));
    if (n == 0) return data;
    // A file that grows while it is read stops at the limit all the same.
    if (data.size() + static_cast<std::size_t>(n) > limit) return tooLarge();
    data.append(buf, static_cast<std::size_t>(n));
  }
}

Result<void> writeNewFile(const std::filesystem::path& p, std::string_view data, bool flush) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fault(errorText(errno));
  return finishWrite(fd, data, flush);
}

Result<void> flushFiles(const std::vector<std::filesystem::path>& files) {
  // A flush of each file is a commit of the file system's journal each
  // (about 9 ms here): 12,000 layouts took almost two minutes. One syncfs
  // per file system puts them all on the disk at once.
  std::vector<dev_t> done;
  for (const auto& f : files) {
    struct stat st {};
    if (::stat(f.c_str(), &st) != 0) return fault(errorText(errno));
    if (std::find(done.begin(), done.end(), st.st_dev) != done.end()) continue;
    int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fault(errorText(errno));
#ifdef __linux__
    int synced = ::syncfs(fd);
#else
    int synced = ::fsync(fd);
#endif
    auto why = synced != 0 ? errorText(errno) : std::string();
    ::close(fd);
    if (synced != 0) return fault(why);
#ifdef __linux__
    done.push_back(st.st_dev);
#endif
  }
  return {};
}

Result<void> overwriteFile(const std::filesystem::path& p, std::string_view data) {
  int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return fault(errorText(errno));
  if (::ftruncate(fd, 0) != 0) {
    auto why = errorText(errno);
    ::close(fd);
    return fault(why);
  }
  return finishWrite(fd, data);
}

Result<void> moveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return fault(errorText(errno));
  return {};
}

unsigned fileLinkCount(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<unsigned>(st.st_nlink);
}

Result<bool> moveNew(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) return fault(errorText(errno));
  // A file system that cannot rename without replacing: a hard link is
  // just as exclusive.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EPERM && errno != ENOTSUP) return fault(errorText(errno));
  // Neither (FAT, some network shares): a check, then a rename, with a
  // short window in between.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) return fault(errorText(errno));
  return true;
}

unsigned processId() { return static_cast<unsigned>(::getpid()); }

bool prepareListener(std::intptr_t sock) {
  // SO_REUSEADDR only: it lets a restart bind past TIME_WAIT, while a port
  // that a live listener holds stays taken (unlike SO_REUSEPORT).
  int yes = 1;
  return ::setsockopt(static_cast<int>(sock), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0;
}

std::vector<std::string> drives() { return {}; }

bool gameRunsInWinePrefixes() { return true; }

namespace {
// /proc/<pid>/stat reads "pid (comm) S ...": the state follows the last ')'.
bool isZombie(const std::string& procDir) {
  std::ifstream stat(procDir + "/stat");
  std::string line;
  std::getline(stat, line);
  auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}
}  // namespace

bool processRunning(std::string_view exeName) {
  DIR* proc = ::opendir("/proc");
  if (!proc) return false;
  auto lower = [](std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string want = lower(std::string(exeName));
  bool found = false;
  while (!found) {
    auto* e = ::readdir(proc);
    if (!e) break;
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    std::string base = std::string("/proc/") + e->d_name;
    // The kernel's name is cut at 15 bytes; the command line's first word
    // holds the whole name (under Wine, the Windows path of the program).
    std::ifstream cmd(base + "/cmdline", std::ios::binary);
    std::string first;
    std::getline(cmd, first, '\0');
    auto slash = first.find_last_of("/\\");
    std::string name = slash == std::string::npos ? first : first.substr(slash + 1);
    bool named = lower(name) == want;
    if (!named) {
      std::ifstream comm(base + "/comm");
      std::string c;
      std::getline(comm, c);
      named = !c.empty() && lower(c) == want;
    }
    // An ended process that only waits for its parent to reap it is not running.
    found = named && !isZombie(base);
  }
  ::closedir(proc);
  return found;
}


std::tm localTime(std::time_t t) {
  std::tm fields{};
  ::localtime_r(&t, &fields);
  return fields;
}

}  // namespace platform

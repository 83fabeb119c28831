// Windows side of the platform layer. Every text crosses the Windows API as
// UTF-16 through one pair of converters, so non-ASCII user folders work;
// every handle is closed by a small owner.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
#include <windows.h>
#include <bcrypt.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <winhttp.h>

#include <atomic>
#include <mutex>
#include <ctime>
#include <thread>

#include "platform.h"

namespace platform {
namespace {

std::wstring wide(std::string_view s) {
  if (s.empty()) return {};
  int n = ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

std::string narrow(std::wstring_view s) {
  if (s.empty()) return {};
  int n = ::WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// Owns one kernel handle.
class Handle {
 public:
  explicit Handle(HANDLE h = nullptr) : h_(h) {}
  ~Handle() {
    if (valid()) ::CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

// Owns memory that a shell call allocated.
class TaskMem {
 public:
  ~TaskMem() {
    if (p_) ::CoTaskMemFree(p_);
  }
  PWSTR* out() { return &p_; }
  PWSTR get() const { return p_; }

 private:
  PWSTR p_ = nullptr;
};

// Paths past MAX_PATH need the \\?\ form for the wide file calls.
std::wstring longPath(const std::filesystem::path& p) {
  std::wstring w = p.wstring();
  if (w.size() < 240 || w.rfind(L"\\\\?\\", 0) == 0 || !p.is_absolute()) return w;
  // The \\?\ form skips the system's own clean-up of "." and "..".
  w = p.lexically_normal().wstring();
  for (auto& c : w)
    if (c == L'/') c = L'\\';
  if (w.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + w.substr(2);
  return L"\\\\?\\" + w;
}

}  // namespace

// One argument quoted by the rules that CommandLineToArgvW and the C
// runtime use to split a command line: backslashes are literal except in a
// run that ends at a quote, where each pair gives one backslash and an odd
// one escapes the quote. So a run before a quote (or before the closing
// quote) is doubled, plus one for an escaped quote. Outside the anonymous
// namespace so the Windows tests can check it.
std::wstring quoteArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    if (c == L'"') {
      out.append(slashes * 2 + 1, L'\\');
    } else {
      out.append(slashes, L'\\');
    }
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, L'\\');  // doubled before the closing quote
  out += L'"';
  return out;
}

namespace {

std::wstring commandLine(const std::string& program, const std::vector<std::string>& args) {
  std::wstring line = quoteArgument(wide(program));
  for (const auto& a : args) line += L" " + quoteArgument(wide(a));
  return line;
}

class WinProcess : public Process {
 public:
  explicit WinProcess(HANDLE h) : handle_(h) {}
  void wait() override { ::WaitForSingleObject(handle_.get(), INFINITE); }

 private:
  Handle handle_;
};

bool launch(const std::string& program, const std::vector<std::string>& args, bool hidden, HANDLE* process) {
  std::wstring exe = wide(program);
  std::wstring line = commandLine(program, args);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  if (hidden) {
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
  }
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  ::CloseHandle(pi.hThread);
  if (process)
    *process = pi.hProcess;
  else
    ::CloseHandle(pi.hProcess);
  return true;
}

}  // namespace

std::optional<std::string> env(std::string_view name) {
  std::wstring w = wide(name);
  DWORD n = ::GetEnvironmentVariableW(w.c_str(), nullptr, 0);
  if (n == 0) {
    if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::wstring value(n, L'\0');
  n = ::GetEnvironmentVariableW(w.c_str(), value.data(), n);
  value.resize(n);
  return narrow(value);
}

void setEnv(std::string_view name, std::string_view value) {
  ::SetEnvironmentVariableW(wide(name).c_str(), wide(value).c_str());
}

void unsetEnv(std::string_view name) { ::SetEnvironmentVariableW(wide(name).c_str(), nullptr); }

void messageBox(const std::string& title, const std::string& text) {
  ::MessageBoxW(nullptr, wide(text).c_str(), wide(title).c_str(), 0x10);
}

Result<std::string> randomBytes(std::size_t n) {
  std::string bytes(n, '\0');
  NTSTATUS st = ::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(n),
                                  BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (st != 0) return fault("the system's random source failed");
  return bytes;
}

std::string hostName() {
  DWORD n = 0;
  ::GetComputerNameExW(ComputerNamePhysicalDnsHostname, nullptr, &n);
  if (n == 0) return "";
  std::wstring name(n, L'\0');
  if (!::GetComputerNameExW(ComputerNamePhysicalDnsHostname, name.data(), &n)) return "";
  name.resize(n);
  return narrow(name);
}

std::string knownDocumentsFolder() {
  TaskMem text;
  if (::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, text.out()) != S_OK || !text.get()) return "";
  std::wstring_view w(text.get(), ::wcsnlen(text.get(), 32768));
  return narrow(w);
}

void redirectDocumentsForTests(const std::string& folder) {
  // The user's shell-folder entry that the known-folder lookup reads (Wine
  // lacks SHSetKnownFolderPath).
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                      0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
    return;
  std::wstring value = wide(folder);
  ::RegSetValueExW(key, L"Personal", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(key);
}

std::string localAppDataFallback() { return env("USERPROFILE").value_or("") + "\\AppData\\Local"; }

std::string windowProfileFolder(const std::string&) {
  // Read from the variable itself, not from the app-data fallback.
  auto base = env("LOCALAPPDATA").value_or("");
  return base.empty() ? std::string("Korvane\\WebView") : base + "\\Korvane\\WebView";
}

std::string_view systemName() { return "windows"; }

std::string writeRefusal(const std::string&) { return ""; }

std::optional<std::pair<int, int>> screenWorkArea() {
  // The process declares no DPI awareness, so the rectangle comes in the
  // scaled units that the browser's --window-size takes too.
  RECT r{};
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) return std::nullopt;
  int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return std::nullopt;
  return std::make_pair(w, h);
}

std::string expandHome(std::string_view path) { return std::string(path); }

bool tellsMissingWindow() { return false; }

std::vector<std::string> browserCandidates() {
  static const std::pair<const char*, const char*> kCandidates[] = {
      {"ProgramFiles(x86)", "Microsoft\\Edge\\Application\\msedge.exe"},
      {"ProgramFiles", "Microsoft\\Edge\\Application\\msedge.exe"},
      {"ProgramFiles", "Google\\Chrome\\Application\\chrome.exe"},
      {"ProgramFiles(x86)", "Google\\Chrome\\Application\\chrome.exe"},
      {"LOCALAPPDATA", "Google\\Chrome\\Application\\chrome.exe"},
  };
  std::vector<std::string> out;
  for (const auto& [var, rel] : kCandidates) {
    // An unset variable would leave a path under the current folder: skip it.
    auto base = env(var).value_or("");
    if (base.empty()) continue;
    out.push_back(base + "\\" + rel);
  }
  return out;
}

std::unique_ptr<Process> startProcess(const std::string& program, const std::vector<std::string>& args) {
  HANDLE h = nullptr;
  if (!launch(program, args, false, &h)) return nullptr;
  return std::make_unique<WinProcess>(h);
}

void openInDefaultBrowser(const std::string& url) {
  // rundll32 by its full path in the system folder, never the search path.
  wchar_t system[MAX_PATH] = {};
  UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  std::string rundll = narrow(std::wstring_view(system, n)) + "\\rundll32.exe";
  launch(rundll, {"url.dll,FileProtocolHandler", url}, true, nullptr);
}

void shellOpen(const std::string& target) {
  if (target.find('\0') != std::string::npos) return;
  std::thread([target] {
    // COM belongs to a thread: this one, for the whole call.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ::ShellExecuteW(nullptr, L"open", wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    ::CoUninitialize();
  }).detach();
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::wstring wa = wide(a), wb = wide(b);
  return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()),
                                TRUE) == CSTR_EQUAL;
}

std::string nameCaseKey(std::string_view name) {
  // The invariant upper-case mapping is the table CompareStringOrdinal
  // ignores case with.
  std::wstring w = wide(name);
  if (w.empty()) return {};
  int n = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, w.c_str(), static_cast<int>(w.size()), nullptr, 0,
                          nullptr, nullptr, 0);
  if (n <= 0) return std::string(name);
  std::wstring upper(static_cast<std::size_t>(n), L'\0');
  ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, w.c_str(), static_cast<int>(w.size()), upper.data(), n,
                  nullptr, nullptr, 0);
  return narrow(upper);
}

std::filesystem::path longPathForm(const std::filesystem::path& p) { return std::filesystem::path(longPath(p)); }

std::filesystem::path plainPathForm(const std::filesystem::path& p) {
  std::wstring w = p.wstring();
  if (w.rfind(L"\\\\?\\UNC\\", 0) == 0) return std::filesystem::path(L"\\\\" + w.substr(8));
  if (w.rfind(L"\\\\?\\", 0) == 0) return std::filesystem::path(w.substr(4));
  return p;
}

namespace {

// The system's own words for an error code, without the final period and
// line end.
std::string errorText(DWORD code) {
  wchar_t* text = nullptr;
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::wstring w = n && text ? std::wstring(text, n) : L"";
  if (text) ::LocalFree(text);
  while (!w.empty() && (w.back() == L'\r' || w.back() == L'\n' || w.back() == L' ' || w.back() == L'.')) w.pop_back();
  if (w.empty()) return "system error " + std::to_string(code);
  return narrow(w);
}

bool inUse(DWORD code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION || code == ERROR_UNABLE_TO_REMOVE_REPLACED ||
         code == ERROR_UNABLE_TO_MOVE_REPLACEMENT || code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
}

Error fileError(DWORD code) {
  if (inUse(code)) return fault("the file is in use by another program (" + errorText(code) + ")");
  return fault(errorText(code));
}

Result<void> finishWrite(HANDLE h, std::string_view data, bool flush = true) {
  Result<void> w;
  while (w && !data.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30)), done = 0;
    if (!::WriteFile(h, data.data(), chunk, &done, nullptr)) w = fileError(::GetLastError());
    else if (done == 0) w = fileError(ERROR_WRITE_FAULT);
    data.remove_prefix(done);
  }
  if (w && !::SetEndOfFile(h)) w = fileError(::GetLastError());
  if (w && flush && !::FlushFileBuffers(h)) w = fileError(::GetLastError());
  if (!::CloseHandle(h) && w) w = fileError(::GetLastError());
  return w;
}

}  // namespace

Result<std::string> readRegularFile(const std::filesystem::path& p, std::uintmax_t limit) {
  auto tooLarge = [&] { return fault("the file is larger than " + std::to_string(limit) + " bytes", ErrorKind::TooLarge); };
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it is refused
  // below in the same words as anything else that is no file on a disk.
  Handle h(::CreateFileW(longPath(p).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!h.valid()) return fileError(::GetLastError());
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(h.get(), &info)) return fileError(::GetLastError());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return fileError(ERROR_DIRECTORY);
  // A pipe or a device never ends or never answers.
  if (::GetFileType(h.get()) != FILE_TYPE_DISK) return fault("it is not a regular file");
  auto size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > limit) return tooLarge();
  std::string data;
  data.reserve(static_cast<std::size_t>(size));
  char buf[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(h.get(), buf, sizeof buf, &n, nullptr)) return fileError(::GetLastError());
    if (n == 0) return data;
    // A file that grows while it is read stops at the limit all the same.
    if (data.size() + n > limit) return tooLarge();
    data.append(buf, n);
  }
}

Result<void> writeNewFile(const std::filesystem::path& p, std::string_view data, bool flush) {
  HANDLE h = ::CreateFileW(longPath(p).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return fileError(::GetLastError());
  return finishWrite(h, data, flush);
}

Result<void> flushFiles(const std::vector<std::filesystem::path>& files) {
  // Windows has no flush of a whole volume short of administrator rights:
  // each file in turn.
  for (const auto& f : files) {
    HANDLE h = ::CreateFileW(longPath(f).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return fileError(::GetLastError());
    Result<void> w;
    if (!::FlushFileBuffers(h)) w = fileError(::GetLastError());
    ::CloseHandle(h);
    if (!w) return w;
  }
  return {};
}

Result<void> overwriteFile(const std::filesystem::path& p, std::string_view data) {
  HANDLE h = ::CreateFileW(longPath(p).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return fileError(::GetLastError());
  return finishWrite(h, data);
}

Result<void> moveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::wstring src = longPath(from), dst = longPath(to);
  // Windows refuses to replace a folder by a file; Wine's ReplaceFileW moves
  // the folder aside and takes its name. Refuse here so both agree.
  DWORD attributes = ::GetFileAttributesW(dst.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return fileError(ERROR_ACCESS_DENIED);
  // The old file waits under a name of our own while the new one moves in.
  // Without one, Wine's ReplaceFileW makes an "rf….tmp" file beside the
  // target and leaves it there whenever the replace fails.
  std::wstring aside = longPath(std::filesystem::path(from).replace_extension(L".old"));
  auto putBack = [&] {
    // The replace failed after the old file moved aside: it takes its
    // name back, unless something new holds the name meanwhile.
    if (::GetFileAttributesW(aside.c_str()) != INVALID_FILE_ATTRIBUTES)
      ::MoveFileExW(aside.c_str(), dst.c_str(), MOVEFILE_WRITE_THROUGH);
  };
  // A sync client, a virus scanner or the game may hold the file for a
  // moment: retry for about two seconds before giving up.
  DWORD code = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (attempt > 0) ::Sleep(100);
    bool replaced;
    if (::GetFileAttributesW(dst.c_str()) != INVALID_FILE_ATTRIBUTES) {
      replaced = ::ReplaceFileW(dst.c_str(), src.c_str(), aside.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                nullptr);
      code = replaced ? 0 : ::GetLastError();
      if (code == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) putBack();
      if (code == ERROR_FILE_NOT_FOUND) continue;  // the target went meanwhile: move instead
    } else {
      replaced = ::MoveFileExW(src.c_str(), dst.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      code = replaced ? 0 : ::GetLastError();
    }
    if (replaced) break;
    if (!inUse(code) && code != ERROR_ACCESS_DENIED) break;
  }
  // The old bytes are dropped only once the new file holds the name; while
  // the target is missing they stay, the one copy left.
  if (::GetFileAttributesW(dst.c_str()) != INVALID_FILE_ATTRIBUTES) ::DeleteFileW(aside.c_str());
  if (code != 0) return fileError(code);
  return {};
}

unsigned fileLinkCount(const std::filesystem::path& p) {
  Handle h(::CreateFileW(longPath(p).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!h.valid() || !::GetFileInformationByHandle(h.get(), &info)) return 0;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return static_cast<unsigned>(info.nNumberOfLinks);
}

Result<bool> moveNew(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
  if (::MoveFileExW(longPath(from).c_str(), longPath(to).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
  DWORD code = ::GetLastError();
  if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return false;
  return fileError(code);
}

unsigned processId() { return static_cast<unsigned>(::GetCurrentProcessId()); }

bool prepareListener(std::intptr_t sock) {
  // Exclusive use: no other socket may bind this port while we hold it.
  // SO_REUSEADDR would let a second instance steal it.
  BOOL yes = TRUE;
  return ::setsockopt(static_cast<SOCKET>(sock), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                      reinterpret_cast<const char*>(&yes), sizeof yes) == 0;
}

std::vector<std::string> drives() {
  std::vector<std::string> out;
  DWORD mask = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (!(mask & (1u << i))) continue;
    std::string root = std::string(1, static_cast<char>('A' + i)) + ":\\";
    if (::GetDriveTypeW(wide(root).c_str()) == DRIVE_FIXED) out.push_back(root);
  }
  return out;
}

bool gameRunsInWinePrefixes() { return false; }

bool processRunning(std::string_view exeName) {
  Handle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot.valid()) return false;
  std::wstring want = wide(exeName);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
    if (::CompareStringOrdinal(entry.szExeFile, -1, want.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
  }
  return false;
}

std::tm localTime(std::time_t t) {
  std::tm fields{};
  ::localtime_s(&fields, &t);
  return fields;
}

// --- HTTPS client (WinHTTP) -------------------------------------------------
// Asynchronous mode, because a synchronous WinHTTP call cannot be bounded as
// a whole: each step waits on an event with the time that is left, and on
// the deadline the request handle is closed. The callback's context is freed
// when WinHTTP says the handle is closing, never earlier.

namespace {

struct WinHttpHandle {
  HINTERNET h = nullptr;
  ~WinHttpHandle() {
    if (h) ::WinHttpCloseHandle(h);
  }
};

struct RequestState {
  HANDLE event = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
  DWORD status = 0;      // the last completion
  DWORD error = 0;       // set with WINHTTP_CALLBACK_STATUS_REQUEST_ERROR
  DWORD available = 0;   // bytes ready to read
  DWORD read = 0;        // bytes the last read gave
  bool secureFailure = false;  // the certificate check failed
  // Reads land here. The state lives until WinHTTP reports the handle
  // closing, so a read still pending when a deadline closes the request
  // completes into live memory, never into a freed buffer.
  std::string buffer;
  ~RequestState() { ::CloseHandle(event); }
};

void CALLBACK onWinHttp(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD length) {
  auto* state = reinterpret_cast<RequestState*>(context);
  if (!state) return;
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
      delete state;
      return;
    case WINHTTP_CALLBACK_STATUS_SECURE_FAILURE:
      state->secureFailure = true;
      return;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
      state->error = static_cast<DWORD>(reinterpret_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError);
      break;
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
      state->available = *reinterpret_cast<DWORD*>(info);
      break;
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
      state->read = length;
      break;
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
      break;
    default:
      return;
  }
  state->status = status;
  ::SetEvent(state->event);
}

std::string winHttpError(DWORD code) {
  switch (code) {
    case ERROR_WINHTTP_TIMEOUT: return "the store did not answer in time";
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
      return "the store's certificate is not trusted";
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR: return "a secure connection to the store could not be made";
    case ERROR_WINHTTP_CANNOT_CONNECT: return "the store cannot be reached";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED: return "the store's name cannot be resolved";
    case ERROR_WINHTTP_CONNECTION_ERROR: return "the connection to the store was lost";
    default: return "the store request failed (WinHTTP error " + std::to_string(code) + ")";
  }
}

// One session for the whole run: WinHTTP keeps its connections and TLS
// sessions there, so the store's requests reuse them.
Result<HINTERNET> storeSession() {
  static std::once_flag once;
  static HINTERNET session = nullptr;
  static DWORD error = 0;
  std::call_once(once, [] {
    session = ::WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                            WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    if (!session) {
      error = ::GetLastError();
      return;
    }
    // Older Windows (and Wine) still default to TLS 1.0; stores speak 1.2 and 1.3.
    DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | 0x00002000 /* TLS 1.3 */;
    if (!::WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) {
      protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
      ::WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols);
    }
    if (::WinHttpSetStatusCallback(session, onWinHttp, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS, 0) ==
        WINHTTP_INVALID_STATUS_CALLBACK) {
      error = ::GetLastError();
      ::WinHttpCloseHandle(session);
      session = nullptr;
    }
  });
  if (!session) return fault(winHttpError(error));
  return session;
}

// One header of an answer ("" when it has none).
std::string answerHeader(HINTERNET request, DWORD which) {
  DWORD bytes = 0;
  ::WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &bytes,
                        WINHTTP_NO_HEADER_INDEX);
  if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return "";
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (!::WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &bytes,
                             WINHTTP_NO_HEADER_INDEX))
    return "";
  value.resize(bytes / sizeof(wchar_t));
  return narrow(value);
}

}  // namespace

Result<HttpsAnswer> httpsGet(const std::string& url, const std::vector<std::pair<std::string, std::string>>& headers,
                             std::size_t limit, std::chrono::milliseconds timeLimit) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  std::wstring wurl = wide(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!::WinHttpCrackUrl(wurl.c_str(), 0, 0, &parts) || parts.nScheme != INTERNET_SCHEME_HTTPS)
    return fault("only https addresses are fetched");
  std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  if (parts.lpszExtraInfo) path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (path.empty()) path = L"/";

  auto session = storeSession();
  if (!session) return fault(session.error());
  WinHttpHandle connection{::WinHttpConnect(*session, host.c_str(), parts.nPort, 0)};
  if (!connection.h) return fault(winHttpError(::GetLastError()));
  HINTERNET request = ::WinHttpOpenRequest(connection.h, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                           WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE);
  if (!request) return fault(winHttpError(::GetLastError()));
  // From here the state belongs to the request handle and dies with it.
  auto* state = new RequestState;
  DWORD_PTR context = reinterpret_cast<DWORD_PTR>(state);
  ::WinHttpSetOption(request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
  DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
  ::WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
  auto closeRequest = [&] { ::WinHttpCloseHandle(request); };

  // Waits for the next completion within the time that is left.
  auto await = [&](DWORD expected) -> Result<void> {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || ::WaitForSingleObject(state->event, static_cast<DWORD>(left.count())) != WAIT_OBJECT_0)
      return fault(winHttpError(ERROR_WINHTTP_TIMEOUT));
    if (state->status == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR)
      return fault(winHttpError(state->secureFailure ? ERROR_WINHTTP_SECURE_FAILURE : state->error));
    if (state->status != expected) return fault(winHttpError(0));
    return {};
  };

  std::wstring headerText;
  for (const auto& [name, value] : headers) headerText += wide(name) + L": " + wide(value) + L"\r\n";
  if (!::WinHttpSendRequest(request, headerText.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headerText.c_str(),
                            static_cast<DWORD>(-1L), WINHTTP_NO_REQUEST_DATA, 0, 0, context)) {
    auto error = ::GetLastError();
    closeRequest();
    return fault(winHttpError(error));
  }
  if (auto r = await(WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE); !r) {
    closeRequest();
    return fault(r.error());
  }
  if (!::WinHttpReceiveResponse(request, nullptr)) {
    auto error = ::GetLastError();
    closeRequest();
    return fault(winHttpError(error));
  }
  if (auto r = await(WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE); !r) {
    closeRequest();
    return fault(r.error());
  }
  HttpsAnswer answer;
  DWORD code = 0, size = sizeof code;
  ::WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                        &code, &size, WINHTTP_NO_HEADER_INDEX);
  answer.Status = static_cast<int>(code);
  answer.ETag = answerHeader(request, WINHTTP_QUERY_ETAG);
  answer.LastModified = answerHeader(request, WINHTTP_QUERY_LAST_MODIFIED);
  if (answer.Status != 200) {
    closeRequest();
    return answer;
  }
  while (answer.Body.size() < limit) {
    if (!::WinHttpQueryDataAvailable(request, nullptr)) {
      auto error = ::GetLastError();
      closeRequest();
      return fault(winHttpError(error));
    }
    if (auto r = await(WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE); !r) {
      closeRequest();
      return fault(r.error());
    }
    if (state->available == 0) break;
    DWORD want = static_cast<DWORD>(std::min<std::size_t>(state->available, limit - answer.Body.size()));
    state->buffer.resize(want);
    if (!::WinHttpReadData(request, state->buffer.data(), want, nullptr)) {
      auto error = ::GetLastError();
      closeRequest();
      return fault(winHttpError(error));
    }
    if (auto r = await(WINHTTP_CALLBACK_STATUS_READ_COMPLETE); !r) {
      closeRequest();
      return fault(r.error());
    }
    if (state->read == 0) break;
    answer.Body.append(state->buffer.data(), state->read);
  }
  closeRequest();
  return answer;
}

}  // namespace platform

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

#include <thread>

#include "platform.h"

namespace platform {
namespace {

// Calls the API twice, once to measure and once to fill. The length is passed explicitly, so no
// terminator is counted or stored: the five UTF-8 bytes of "Jörg" become four units. Empty text
// returns early because the API rejects a zero length.
std::wstring wide(std::string_view s) {
  if (s.empty()) return {};
  int n = ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

// The reverse of wide, with the same measure and fill steps. With no flags set, a lone surrogate
// becomes U+FFFD instead of failing the conversion.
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
  // A copy would close the same handle twice.
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  // Both values mean "no handle", because Windows calls differ: CreateToolhelp32Snapshot fails
  // with INVALID_HANDLE_VALUE, others with null.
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
  // Hand this to one call per object; a second would overwrite the pointer without freeing the
  // first block.
  PWSTR* out() { return &p_; }
  PWSTR get() const { return p_; }

 private:
  PWSTR p_ = nullptr;
};

// Paths past MAX_PATH need the \\?\ form for the wide file calls.
std::wstring longPath(const std::filesystem::path& p) {
  std::wstring w = p.wstring();
  // Short, already prefixed and relative paths pass unchanged; the prefix is valid only on a full
  // path.
  if (w.size() < MAX_PATH || w.rfind(L"\\\\?\\", 0) == 0 || !p.is_absolute()) return w;
  // The prefix turns off the system's own path clean-up, so forward slashes would no longer work
  // as separators.
  for (auto& c : w)
    if (c == L'/') c = L'\\';
  // A share swaps its two leading backslashes for the UNC form: \\server\share\x becomes
  // \\?\UNC\server\share\x.
  if (w.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + w.substr(2);
  return L"\\\\?\\" + w;
}

// One argument quoted by the rules that CommandLineToArgvW and the C
// runtime use to split a command line.
std::wstring quoteArgument(const std::wstring& arg) {
  // An empty argument must still be quoted, or it would vanish from the line and shift those after
  // it.
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
    } else if (c == L'"') {
      out.append(slashes * 2 + 1, L'\\');
      out += L'"';
      slashes = 0;
      continue;
    } else {
      // Backslashes are special only in a run that meets a quote, so another character ends the
      // count.
      slashes = 0;
    }
    out += c;
  }
  out.append(slashes, L'\\');  // doubled before the closing quote
  out += L'"';
  return out;
}

std::wstring commandLine(const std::string& program, const std::vector<std::string>& args) {
  std::wstring line = quoteArgument(wide(program));
  for (const auto& a : args) line += L" " + quoteArgument(wide(a));
  return line;
}

class WinProcess : public Process {
 public:
  // Takes over the handle. Destroying the object closes it but does not end the process.
  explicit WinProcess(HANDLE h) : handle_(h) {}
  void wait() override { ::WaitForSingleObject(handle_.get(), INFINITE); }

 private:
  Handle handle_;
};

// On success the caller owns *process and must close it; with a null pointer the handle is closed
// here. On failure *process is left untouched.
bool launch(const std::string& program, const std::vector<std::string>& args, bool hidden, HANDLE* process) {
  std::wstring exe = wide(program);
  // Kept in a local, writable string because CreateProcessW may modify the command line buffer.
  // The program is also passed on its own, so Windows need not work out from the line where its
  // name ends.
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

// Tells an unset variable (nothing) from one set to empty (an empty string).
std::optional<std::string> env(std::string_view name) {
  std::wstring w = wide(name);
  DWORD n = ::GetEnvironmentVariableW(w.c_str(), nullptr, 0);
  if (n == 0) {
    if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  // The first call counts the terminator and the second does not: for "C:\" they answer 4 and 3,
  // and the resize drops the spare unit.
  std::wstring value(n, L'\0');
  n = ::GetEnvironmentVariableW(w.c_str(), value.data(), n);
  value.resize(n);
  return narrow(value);
}

void setEnv(std::string_view name, std::string_view value) {
  ::SetEnvironmentVariableW(wide(name).c_str(), wide(value).c_str());
}

// A null value deletes the variable, whereas setEnv with empty text leaves it set but empty.
void unsetEnv(std::string_view name) { ::SetEnvironmentVariableW(wide(name).c_str(), nullptr); }

// Blocks the calling thread until the user closes the box.
void messageBox(const std::string& title, const std::string& text) {
  ::MessageBoxW(nullptr, wide(text).c_str(), wide(title).c_str(), 0x10);
}

Result<std::string> randomBytes(std::size_t n) {
  std::string bytes(n, '\0');
  // The null algorithm handle is accepted only together with the system-preferred flag.
  NTSTATUS st = ::BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(n),
                                  BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (st != 0) return fault("the system's random source failed");
  return bytes;
}

std::string hostName() {
  DWORD n = 0;
  ::GetComputerNameExW(ComputerNamePhysicalDnsHostname, nullptr, &n);
  // The measuring call is expected to fail; what matters is the size it leaves in n, terminator
  // included. The second call sets n to the length without it.
  if (n == 0) return "";
  std::wstring name(n, L'\0');
  if (!::GetComputerNameExW(ComputerNamePhysicalDnsHostname, name.data(), &n)) return "";
  name.resize(n);
  return narrow(name);
}

std::string knownDocumentsFolder() {
  TaskMem text;
  // The owner frees the text on each way out, including failure, which is reported as an empty
  // string.
  if (::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, text.out()) != S_OK || !text.get()) return "";
  std::wstring_view w(text.get(), ::wcsnlen(text.get(), 32768));
  return narrow(w);
}

std::string localAppDataFallback() { return env("USERPROFILE").value_or("") + "\\AppData\\Local"; }

std::string windowProfileFolder(const std::string&) {
  // Read from the variable itself, not from the app-data fallback.
  auto base = env("LOCALAPPDATA").value_or("");
  return base.empty() ? std::string("Korvane\\WebView") : base + "\\Korvane\\WebView";
}

std::vector<std::string> browserCandidates() {
  // The order is the preference, since openWindow keeps the first candidate that exists and
  // starts: Edge in either folder comes before Chrome.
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
  // Null lets openWindow go on to the next candidate.
  if (!launch(program, args, false, &h)) return nullptr;
  return std::make_unique<WinProcess>(h);
}

void openInDefaultBrowser(const std::string& url) {
  // rundll32 by its full path in the system folder, never the search path.
  wchar_t system[MAX_PATH] = {};
  UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
  // When the buffer is too small the call returns the size it needs, so n would not be a length to
  // read from it.
  if (n == 0 || n >= MAX_PATH) return;
  std::string rundll = narrow(std::wstring_view(system, n)) + "\\rundll32.exe";
  // Nothing waits for the helper, so no handle is asked for, and its window is hidden.
  launch(rundll, {"url.dll,FileProtocolHandler", url}, true, nullptr);
}

void shellOpen(const std::string& target) {
  // The wide call stops at the first zero, so text holding one would open something other than the
  // full target.
  if (target.find('\0') != std::string::npos) return;
  // The thread outlives this call, so it holds its own copy of the target; the outcome is not
  // reported back.
  std::thread([target] {
    // COM belongs to a thread: this one, for the whole call.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ::ShellExecuteW(nullptr, L"open", wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    ::CoUninitialize();
  }).detach();
}

bool renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Without the copy flag, a move to another volume fails instead of turning into a copy and
  // delete.
  return ::MoveFileExW(longPath(from).c_str(), longPath(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

unsigned processId() { return static_cast<unsigned>(::GetCurrentProcessId()); }

bool prepareListener(std::intptr_t sock) {
  // Exclusive use: no other socket may bind this port while we hold it.
  // SO_REUSEADDR would let a second instance steal it.
  BOOL yes = TRUE;
  // Must run before the socket is bound, as the option has no effect on a bound one.
  return ::setsockopt(static_cast<SOCKET>(sock), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                      reinterpret_cast<const char*>(&yes), sizeof yes) == 0;
}

std::vector<std::string> drives() {
  std::vector<std::string> out;
  DWORD mask = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    // Bit 0 stands for A, so a mask of binary 1100 means C and D.
    if (!(mask & (1u << i))) continue;
    std::string root = std::string(1, static_cast<char>('A' + i)) + ":\\";
    // Leaves out removable, optical and network drives.
    if (::GetDriveTypeW(wide(root).c_str()) == DRIVE_FIXED) out.push_back(root);
  }
  return out;
}

bool processRunning(std::string_view exeName) {
  Handle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  // A failed snapshot gives the same answer as a process that was not found.
  if (!snapshot.valid()) return false;
  std::wstring want = wide(exeName);
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the size is filled in first.
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry)) {
    // The entry holds a bare file name, so exeName must have no folder but keep its extension.
    // Case is ignored: NOTEPAD.EXE matches notepad.exe.
    if (::CompareStringOrdinal(entry.szExeFile, -1, want.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
  }
  return false;
}

}  // namespace platform

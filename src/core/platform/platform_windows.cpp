// The platform calls on Windows.
#include "platform/platform.h"

#include <io.h>
#include <malloc.h>
#include <windows.h>

namespace cv::platform {

namespace {

bool failed(std::string* error) {
  if (error) *error = "eroare Windows " + std::to_string(::GetLastError());
  return false;
}

}  // namespace

bool syncDescriptor(int fd, std::string* error) {
  const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) return failed(error);
  return ::FlushFileBuffers(handle) != 0 || failed(error);
}

// NTFS journals its names: a completed rename with MOVEFILE_WRITE_THROUGH is durable.
void syncFolder(const std::filesystem::path&) {}

RenameResult renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0) return RenameResult::Done;
  const DWORD code = ::GetLastError();
  if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return RenameResult::Exists;
  failed(error);
  return RenameResult::Failed;
}

void lowerThreadPriority() { ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

void releaseFreeMemory() { ::_heapmin(); }

// The engine's sandbox works for administrators on Windows: it never needs switching off there.
bool runningAsAdministrator() { return false; }

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
  // No access asked: the file's information is readable while another program writes it.
  HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  if (!ok) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace cv::platform

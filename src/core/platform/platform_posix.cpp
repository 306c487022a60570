// The platform calls on POSIX systems (Linux first).
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

namespace cv::platform {

namespace {

bool failed(std::string* error, int code) {
  if (error) *error = std::strerror(code);
  return false;
}

}  // namespace

bool syncDescriptor(int fd, std::string* error) { return ::fsync(fd) == 0 || failed(error, errno); }

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

RenameResult renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return RenameResult::Done;
  if (errno == EEXIST) return RenameResult::Exists;
  if (errno != EINVAL && errno != ENOSYS) {
    failed(error, errno);
    return RenameResult::Failed;
  }
#endif
  // Without the flag: a hard link cannot replace a name, and the old name then goes.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return RenameResult::Done;
  }
  if (errno == EEXIST) return RenameResult::Exists;
  // A file system without links (FAT): the caller found the name free under its own lock.
  if (std::rename(from.c_str(), to.c_str()) == 0) return RenameResult::Done;
  failed(error, errno);
  return RenameResult::Failed;
}

void lowerThreadPriority() {
#ifdef __linux__
  // On Linux a thread's nice value is its own; raising it needs no privilege.
  const id_t tid = static_cast<id_t>(::syscall(SYS_gettid));
  if (::getpriority(PRIO_PROCESS, tid) < 10) ::setpriority(PRIO_PROCESS, tid, 10);
#endif
}

void releaseFreeMemory() {
#ifdef __GLIBC__
  ::malloc_trim(0);
#endif
}

bool runningAsAdministrator() { return ::geteuid() == 0; }

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

}  // namespace cv::platform

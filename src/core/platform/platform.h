#pragma once
// The few calls that differ between operating systems, behind one interface: one implementation
// for POSIX systems (platform_posix.cpp) and one for Windows (platform_windows.cpp). Neither uses
// Qt. Paths are std::filesystem paths, so names holding ș or ț reach the system in its own
// Unicode form.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace cv::platform {

// Writes the data of the file open as C runtime descriptor `fd` through to the disk.
bool syncDescriptor(int fd, std::string* error);

// Makes the names created or renamed in `folder` durable (a rename reaches the disk).
void syncFolder(const std::filesystem::path& folder);

enum class RenameResult { Done, Exists, Failed };
// Renames `from` to `to` unless `to` exists; a dangling link counts as existing.
RenameResult renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::string* error);

// Lowers the calling thread's scheduling priority, so that background work yields the processor
// to the window.
void lowerThreadPriority();

// Gives memory the C library holds freed back to the system.
void releaseFreeMemory();

// True when the process runs as the system administrator (root).
bool runningAsAdministrator();

// What tells one file from another whatever its name: the device and the inode (the volume's
// serial number and the file's index on Windows). Two names with the same identity are one file.
struct FileIdentity {
  std::uint64_t device = 0, file = 0;
  bool operator==(const FileIdentity&) const = default;
};
// The identity of the file at `path` (links followed); nothing when there is none.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

}  // namespace cv::platform

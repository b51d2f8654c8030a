#include "host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace host {
namespace {

constexpr mode_t ReadWriteForAll = 0666;

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

// A device such as /dev/null is written to; renaming a file over it would destroy it.
bool WriteToDevice(const std::string& path, std::span<const std::uint8_t> bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes);
    return close(descriptor) == 0 && written;
}

// The new file takes the permissions of the one it will replace, if there is one.
bool WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, const struct stat* replaced) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ReadWriteForAll);
    if (descriptor < 0) return false;
    if (replaced != nullptr) fchmod(descriptor, replaced->st_mode & ReadWriteForAll);
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    return close(descriptor) == 0 && written;
}

// Makes a rename durable. Not every file system can, and the rename has happened either way.
void FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

// Without O_NONBLOCK, opening a pipe would wait for its writer.
InputFile::InputFile(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (!IsOpen()) return;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        size = status.st_size;
    } else {
        close(descriptor);
        descriptor = -1;
    }
}

InputFile::~InputFile() {
    if (IsOpen()) close(descriptor);
}

std::size_t InputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = pread(descriptor, &bytes[done], bytes.size() - done, offset + static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += count;
    }
    return done;
}

bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return WriteToDevice(path, bytes);
    if (exists && access(path.c_str(), W_OK) != 0) return false;

    // A symbolic link stays, and the file behind it is replaced.
    std::error_code error;
    const std::filesystem::path target = exists ? std::filesystem::canonical(path, error).string() : path;
    if (error) return false;

    const std::string temporary = target.string() + "." + std::to_string(getpid()) + ".tmp";
    if (!WriteNewFile(temporary, bytes, exists ? &old : nullptr) || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    FlushFolder(target.parent_path());
    return true;
}

}  // namespace host

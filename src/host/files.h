// Reading parts of a file, and replacing a file durably.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace host {

// Opens regular files only.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }

    // As it was when the file was opened.
    std::int64_t Size() const { return size; }

    // Returns the number of bytes read, which is short at the end of the file and after an error.
    std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const;

private:
    int descriptor = -1;
    std::int64_t size = 0;
};

// Writes a temporary file, flushes it to the disk and renames it, so that a failure or a crash leaves the old contents.
bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace host

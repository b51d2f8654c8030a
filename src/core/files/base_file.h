// What an object archive writes to and reads from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class FileDirection { Reading, Writing };
enum class SeekOrigin { Start, Current, BackFromEnd };

class FBaseFile {
public:
    virtual ~FBaseFile() = default;

    virtual bool OpenPath(const std::string& path, FileDirection direction) = 0;

    // Ends the file's use; false when what was written could not be stored. A file that is destroyed unfinished stores
    // nothing, so that an error half way through a save leaves the old one.
    virtual bool Finish() = 0;

    virtual FileDirection Direction() const = 0;
    virtual bool IsReady() const = 0;

    // The wrong direction, and reading past the end, are recoverable errors.
    virtual void PutBytes(std::span<const std::uint8_t> bytes) = 0;
    virtual void GetBytes(std::span<std::uint8_t> bytes) = 0;

    virtual std::size_t Length() const = 0;
    virtual std::size_t Position() const = 0;

    // Stops at either end.
    virtual void SetPosition(std::int64_t offset, SeekOrigin origin) = 0;
};

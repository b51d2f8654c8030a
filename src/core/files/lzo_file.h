// Files that are held in memory while open and stored compressed: savegames and level snapshots.
#pragma once

#include <vector>

#include "core/files/base_file.h"

class FObjectArchive;

// The compression library's test of itself; a failure is fatal.
void M_StartCompression();

// On disk it is a frame: "FLZO", the packed size (0 when stored plain) and the plain size, both big-endian 32-bit, and
// the payload. A frame that is cut or has the wrong mark leaves the file not ready; a damaged payload is a recoverable
// error.
class LZOFile : public FBaseFile {
public:
    LZOFile() = default;
    LZOFile(const std::string& path, FileDirection direction);

    // For writing a file in which the frame follows a header.
    LZOFile(const std::string& path, std::span<const std::uint8_t> fileHeader);

    // For reading the frame with which these bytes begin.
    explicit LZOFile(std::span<const std::uint8_t> frame);

    bool OpenPath(const std::string& path, FileDirection direction) override;
    bool Finish() override;
    FileDirection Direction() const override { return fileDirection; }
    bool IsReady() const override { return ready; }
    void PutBytes(std::span<const std::uint8_t> bytes) override;
    void GetBytes(std::span<std::uint8_t> bytes) override;
    std::size_t Length() const override { return buffer.size(); }
    std::size_t Position() const override { return position; }
    void SetPosition(std::int64_t offset, SeekOrigin origin) override;

protected:
    void Close();
    void BeginWriting();
    bool IsBeingWritten() const { return ready && fileDirection == FileDirection::Writing; }
    bool ReadFraming(std::span<const std::uint8_t> frame);

    // The frame of what has been written.
    std::vector<std::uint8_t> Compress() const;

private:
    std::vector<std::uint8_t> buffer;
    std::size_t position = 0;
    FileDirection fileDirection = FileDirection::Reading;
    bool ready = false;
    std::string destination;
    std::vector<std::uint8_t> header;
};

// Keeps its frame in memory, from where it can be read any number of times.
class FLZOMemFile final : public LZOFile {
public:
    // Writing is possible only with an empty path.
    bool OpenPath(const std::string& path, FileDirection direction) override;
    void OpenInMemory();

    // Opens what was last written or loaded for reading from its start; false when there is nothing.
    bool ReadKeptImage();

    bool Finish() override;

    // Stores the frame inside another archive, or takes it from there.
    void Persist(FObjectArchive& archive);

private:
    std::vector<std::uint8_t> keptImage;
};

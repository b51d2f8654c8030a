/*
 * Holds a whole file in memory and stores it as a single LZO frame. Opening for reading expands
 * everything into the buffer at once; writing gathers bytes there, and Finish packs them and
 * writes the result to disk. FLZOMemFile works on the same buffer but keeps the finished frame in
 * keptImage, from which it can be read again or passed through an object archive.
 */
#include "core/files/lzo_file.h"

#include <lzo/lzo1x.h>

#include <algorithm>

#include "core/archive/object_archive.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/files/whole_file.h"

namespace {

FConsoleVariable nofilecompression("nofilecompression", "0", CVF_CONFIG);

constexpr std::string_view FrameMark = "FLZO";
// The 4 bytes of the mark, then the packed and the plain size as big-endian 32-bit numbers.
constexpr std::size_t FrameHeaderSize = 12;

// Far above any real game; it keeps a damaged size from claiming gigabytes.
constexpr std::size_t MaxPlainSize = std::size_t{256} << 20;

// A packed size of 0 means that the payload is stored as it is, plainSize bytes long.
struct FrameHeader {
    std::uint32_t packedSize = 0;
    std::uint32_t plainSize = 0;

    bool IsPacked() const { return packedSize != 0; }
    std::size_t PayloadSize() const { return IsPacked() ? packedSize : plainSize; }
};

std::optional<FrameHeader> ReadFrameHeader(ByteReader& frame) {
    if (TextOf(frame.Bytes(FrameMark.size())) != FrameMark) return std::nullopt;
    // Braced initialisers are evaluated in order, so packedSize surely takes the first four bytes.
    const FrameHeader header{.packedSize = frame.BE32(), .plainSize = frame.BE32()};
    // A read that does not fit gives 0 and sets Failed, so one test covers both sizes. The limit
    // is checked here, before Expand allocates that much.
    if (frame.Failed() || header.plainSize > MaxPlainSize) return std::nullopt;
    return header;
}

// Nothing when the bytes do not shrink.
std::optional<ByteVector> Pack(ByteSpan plain) {
    ByteVector workArea(LZO1X_1_MEM_COMPRESS);
    ByteVector packed(plain.size() + plain.size() / 16 + 64 + 3);  // the library's documented worst case
    lzo_uint packedSize = 0;
    // An empty buffer skips the compressor and becomes a bare header with both sizes 0.
    if (plain.empty() ||
        lzo1x_1_compress(plain.data(), plain.size(), packed.data(), &packedSize, workArea.data()) != LZO_E_OK ||
        packedSize > plain.size()) {
        C_DevPrint("LZOFile could not be imploded\n");
        return std::nullopt;
    }
    C_DevPrint("LZOFile shrunk from %u to %u bytes\n", static_cast<unsigned>(plain.size()),
               static_cast<unsigned>(packedSize));
    packed.resize(packedSize);
    return packed;
}

ByteVector Expand(ByteSpan packed, std::size_t plainSize) {
    ByteVector plain(plainSize);
    // Goes in as the room available and comes out as the bytes produced. The decompressor stops at
    // that room, and a result shorter than the header promised counts as damage.
    lzo_uint size = plainSize;
    if (lzo1x_decompress_safe(packed.data(), packed.size(), plain.data(), &size, nullptr) != LZO_E_OK ||
        size != plainSize) {
        I_ThrowRecoverable("Could not decompress LZO file");
    }
    return plain;
}

[[noreturn]] void RaiseReadPastEnd() { I_ThrowRecoverable("Attempt to read past end of LZO file\n"); }

// Returns the frame whole, header included, in the form that ReadFraming expects.
ByteVector TakeFrame(FObjectArchive& archive) {
    ByteVector frame(FrameHeaderSize);
    archive.GetBytes(frame);
    ByteReader reader(frame);
    const std::optional<FrameHeader> header = ReadFrameHeader(reader);
    if (!header) I_ThrowRecoverable("Expected to extract an LZO-compressed file\n");
    // Checked before the resize, so a damaged size cannot ask for more memory than the archive has
    // bytes left.
    if (header->PayloadSize() > archive.Remaining()) RaiseReadPastEnd();
    frame.resize(FrameHeaderSize + header->PayloadSize());
    archive.GetBytes(std::span(frame).subspan(FrameHeaderSize));
    return frame;
}

}  // namespace

void M_StartCompression() {
    // The library wants this call before its others, so it must come before the first file is
    // packed or expanded.
    if (lzo_init() != LZO_E_OK) I_ThrowFatal("Could not initialize LZO routines");
}

// A virtual call in a constructor would not reach an override anyway; naming the class makes that
// plain.
LZOFile::LZOFile(const std::string& path, FileDirection direction) { LZOFile::OpenPath(path, direction); }

LZOFile::LZOFile(const std::string& path, ByteSpan fileHeader) : LZOFile(path, FileDirection::Writing) {
    // Set only now, because the delegated constructor runs Close, which clears the header.
    header.assign(fileHeader.begin(), fileHeader.end());
}

// The mark must be at the first byte, so a caller whose file has a header in front passes only
// what follows it.
LZOFile::LZOFile(ByteSpan frame) { ReadFraming(frame); }

bool LZOFile::OpenPath(const std::string& path, FileDirection direction) {
    Close();
    if (path.empty()) return false;
    if (direction == FileDirection::Writing) {
        BeginWriting();
        // Set after BeginWriting, which clears it. The disk is not touched until Finish.
        destination = path;
        return true;
    }
    const std::optional<ByteVector> contents = M_TryReadWholeFile(path);
    return contents && ReadFraming(*contents);
}

bool LZOFile::Finish() {
    bool stored = true;
    if (IsBeingWritten()) {
        ByteWriter contents{header};
        contents.Bytes(Compress());
        // ReadFrameHeader would refuse a plain size above the limit, so such a file counts as not
        // stored, and the old one is not overwritten.
        stored = buffer.size() <= MaxPlainSize && M_WriteWholeFile(destination, contents.data);
    }
    Close();
    return stored;
}

void LZOFile::PutBytes(ByteSpan bytes) {
    if (fileDirection != FileDirection::Writing) I_ThrowRecoverable("Tried to write to reading LZO file\n");
    // After a seek backwards the new bytes first replace old ones and then extend the buffer. With
    // 10 bytes held, position 8 and 5 to put, 2 overwrite and 3 are appended.
    const std::size_t overwritten = std::min(bytes.size(), buffer.size() - position);
    std::copy_n(bytes.begin(), overwritten, buffer.data() + position);
    for (const std::uint8_t byte : bytes.subspan(overwritten)) buffer.push_back(byte);
    position += bytes.size();
}

void LZOFile::GetBytes(std::span<std::uint8_t> bytes) {
    if (fileDirection != FileDirection::Reading) I_ThrowRecoverable("Tried to read from writing LZO file\n");
    // Compared by subtraction, which cannot wrap because the position never passes the buffer's
    // end.
    if (bytes.size() > buffer.size() - position) RaiseReadPastEnd();
    std::copy_n(buffer.data() + position, bytes.size(), bytes.begin());
    position += bytes.size();
}

void LZOFile::SetPosition(std::int64_t offset, SeekOrigin origin) {
    const auto length = static_cast<std::int64_t>(buffer.size());
    if (origin == SeekOrigin::Current) offset += static_cast<std::int64_t>(position);
    // The offset counts backwards here: 4 in a buffer of 100 goes to 96.
    if (origin == SeekOrigin::BackFromEnd) offset = length - offset;
    // The clamp keeps the position within the buffer, on which the subtractions in PutBytes and
    // GetBytes rely.
    position = std::clamp<std::int64_t>(offset, 0, length);
}

void LZOFile::Close() {
    // Assigning a new vector gives the memory back, where clear() would keep it.
    buffer = ByteVector();
    position = 0;
    fileDirection = FileDirection::Reading;
    ready = false;
    destination.clear();
    header.clear();
}

void LZOFile::BeginWriting() {
    Close();
    fileDirection = FileDirection::Writing;
    ready = true;
}

// Fails in two ways: false for a bad header or a frame cut short, and a recoverable error from
// Expand for a damaged payload. In both cases the file is left closed, as `ready` is set last.
bool LZOFile::ReadFraming(ByteSpan frame) {
    Close();
    ByteReader reader(frame);
    const std::optional<FrameHeader> sizes = ReadFrameHeader(reader);
    if (!sizes || sizes->PayloadSize() > reader.Remaining()) return false;
    const ByteSpan payload = reader.Bytes(sizes->PayloadSize());
    buffer = sizes->IsPacked() ? Expand(payload, sizes->plainSize) : ByteVector(payload.begin(), payload.end());
    ready = true;
    return true;
}

ByteVector LZOFile::Compress() const {
    const std::optional<ByteVector> packed = nofilecompression.IsOn() ? std::nullopt : Pack(buffer);
    ByteWriter frame;
    frame.Text(FrameMark);
    // The 0 tells the reader that the payload is plain, whether compression was turned off or Pack
    // gave nothing.
    frame.BE32(packed ? packed->size() : 0);
    frame.BE32(buffer.size());
    frame.Bytes(packed ? *packed : buffer);
    // A member of a local variable is not moved on return by itself.
    return std::move(frame.data);
}

bool FLZOMemFile::OpenPath(const std::string& path, FileDirection direction) {
    if (direction == FileDirection::Reading) {
        // Like one taken from an archive, a frame loaded from disk can be read again.
        keptImage.clear();
        std::optional<ByteVector> contents = M_TryReadWholeFile(path);
        if (!contents || !ReadFraming(*contents)) return false;
        // Kept only once the frame has been read, so a failed open leaves no image behind.
        keptImage = std::move(*contents);
        return true;
    }
    if (!path.empty()) I_ThrowRecoverable("FLZOMemFile cannot write to disk");
    OpenInMemory();
    return true;
}

void FLZOMemFile::OpenInMemory() {
    keptImage.clear();
    BeginWriting();
}

// Finish first turns anything being written into the image. Reading leaves the image in place, so
// this can be repeated.
bool FLZOMemFile::ReadKeptImage() {
    Finish();
    return ReadFraming(keptImage);
}

bool FLZOMemFile::Finish() {
    // Only writing makes a new image; after reading, the one already kept still holds.
    if (IsBeingWritten()) keptImage = Compress();
    Close();
    return true;
}

void FLZOMemFile::Persist(FObjectArchive& archive) {
    Finish();
    if (archive.IsWriting()) {
        // With no image the buffer is empty too, since Finish closed it. Compress then gives a
        // 12-byte frame without payload, which TakeFrame accepts on loading.
        archive.PutBytes(keptImage.empty() ? Compress() : keptImage);
        return;
    }
    keptImage = TakeFrame(archive);
    // Damage must show while the outer file is being loaded, not when the image is needed.
    ReadFraming(keptImage);
    // The expanded copy served only as a test; ReadKeptImage expands the image again when it is
    // wanted.
    Close();
}

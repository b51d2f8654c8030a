/*
 * Moves whole files between disk and memory: contents are read through M_TryReadWholeFile, whose
 * empty result the text form passes on and M_ReadWholeFile turns into an error, and both writers
 * end in host::ReplaceFile.
 */
#include "core/files/whole_file.h"

#include "core/errors.h"
#include "core/files/bytes.h"
#include "host/files.h"

bool PathIsReadable(const std::string& path) { return host::InputFile(path).IsOpen(); }

std::optional<ByteVector> M_TryReadWholeFile(const std::string& path) {
    const host::InputFile file(path);
    if (!file.IsOpen() || file.Size() > INT32_MAX) return std::nullopt;
    ByteVector bytes(file.Size());
    // A short read, as when the file shrinks after its size was taken, fails rather than return a
    // zero-padded tail.
    if (file.ReadAt(0, bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

std::optional<std::string> M_TryReadTextFile(const std::string& path) {
    const std::optional<ByteVector> bytes = M_TryReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return std::string(TextOf(*bytes));
}

ByteVector M_ReadWholeFile(const std::string& path) {
    std::optional<ByteVector> bytes = M_TryReadWholeFile(path);
    if (!bytes) I_ThrowRecoverable("Couldn't read file %s", path.c_str());
    // Without the move the vector would be copied, since *bytes is not itself a local variable.
    return std::move(*bytes);
}

bool M_WriteWholeFile(const std::string& path, ByteSpan bytes) { return host::ReplaceFile(path, bytes); }

bool M_WriteWholeFile(const std::string& path, std::string_view text) { return M_WriteWholeFile(path, BytesOf(text)); }

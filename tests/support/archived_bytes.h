// Shows a test the plain bytes that something puts into an archive.
#pragma once

#include "core/archive/object_archive.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "core/function_ref.h"

inline ByteVector ArchivedBytes(FunctionRef<void(FObjectArchive&)> store) {
    FLZOMemFile file;
    file.OpenInMemory();
    FObjectArchive archive(file);
    store(archive);
    archive.ReleaseFile();

    file.ReadKeptImage();
    ByteVector bytes(file.Length());
    file.GetBytes(bytes);
    return bytes;
}

/*
 * Makes, fills and removes a folder with a unique name under the system's temporary directory.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/files/bytes.h"
#include "core/files/whole_file.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() : folder(fs::temp_directory_path() / "ulmaris-test-XXXXXX"), owningProcess(getpid()) {
    // mkdtemp writes the unique name over the six X's in place. They must end the string, so the
    // slash is added afterwards.
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make " + folder);
    folder += '/';
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so errors in the removal are dropped.
    std::error_code ignored;
    if (getpid() == owningProcess) fs::remove_all(folder, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    std::string path = Path(name);
    fs::create_directories(fs::path(path).parent_path());
    // Without the flush, a full disk could go unnoticed, as the stream's destructor reports
    // nothing.
    if (!(std::ofstream(path, std::ios::binary) << text).flush()) throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::Write(std::string_view name, ByteSpan bytes) const { return Write(name, TextOf(bytes)); }

std::string TempFolder::Read(std::string_view name) const { return M_TryReadTextFile(Path(name)).value_or(""); }

bool TempFolder::Has(std::string_view name) const { return fs::exists(Path(name)); }

void TempFolder::Enter() const { fs::current_path(folder); }

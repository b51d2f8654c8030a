// A folder of a test's own, which goes with everything in it when the test ends.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Without a name, the folder itself with a closing slash.
    std::string Path(std::string_view name = "") const { return folder + std::string(name); }

    // Each makes any folders in the name, and returns the file's path.
    std::string Write(std::string_view name, std::string_view text) const;
    std::string Write(std::string_view name, std::span<const std::uint8_t> bytes) const;

    // Empty for a file that is not there.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

    // Makes it the current folder.
    void Enter() const;

private:
    std::string folder;
    int owningProcess;  // the child of a death test must leave its parent's files alone
};

/*
 * Turns genders into names and back, and moves a player's settings through an archive. Storing and
 * loading share TransferUserInfo, which keeps their field order the same.
 */
#include "world/user_info.h"

#include "core/archive/object_archive.h"
#include "core/enum_array.h"
#include "core/files/bytes.h"
#include "core/text/strings.h"

namespace {

constexpr EnumArray<Gender, const char*, 3> GenderNames{{"male", "female", "cyborg"}};

void TransferName(FObjectArchive& archive, std::string& name) {
    // One byte more than the longest name and zeroed first, so a stored name always ends in a NUL;
    // string::copy adds none.
    std::array<std::uint8_t, MaxUserNameLength + 1> field{};
    name.copy(reinterpret_cast<char*>(field.data()), MaxUserNameLength);
    archive.Transfer(field);
    // Cuts the name when writing too: 20 letters become 15. That is why storing works on a copy.
    name = UpToNul(TextOf(field).substr(0, MaxUserNameLength));
}

void TransferUserInfo(FObjectArchive& archive, UserInfo& info) {
    TransferName(archive, info.name);
    TransferName(archive, info.team);
    archive.Transfer(info.aimDistance, info.color, info.skin, info.gender, AsByte(info.neverSwitchWeapon));
}

}  // namespace

Gender UserInfo_GenderNumber(std::string_view name) {
    // Male needs no test, as every other text, even an empty one, yields it.
    for (const Gender gender : {Gender::Female, Gender::Cyborg}) {
        if (EqualsNoCase(name, GenderNames[gender])) return gender;
    }
    return Gender::Male;
}

const char* UserInfo_GenderName(Gender gender) { return GenderNames[gender]; }

void Archive_StoreUserInfo(FObjectArchive& archive, const UserInfo& info) {
    UserInfo copy = info;
    TransferUserInfo(archive, copy);
}

void Archive_LoadUserInfo(FObjectArchive& archive, UserInfo& info) {
    UserInfo loaded;
    TransferUserInfo(archive, loaded);
    // The archive can hold any 32-bit number here, and the gender later indexes GenderNames.
    archive.Check(GenderNames.Has(loaded.gender), "gender");
    info = loaded;
}

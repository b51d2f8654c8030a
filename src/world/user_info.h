// A player's personal settings, which every node knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class FObjectArchive;

constexpr std::size_t MaxUserNameLength = 15;  // teams too

enum class Gender : std::int32_t { Male, Female, Cyborg };

struct UserInfo {
    std::string name;
    std::string team;              // empty: none
    std::int32_t aimDistance = 0;  // autoaim x 16384
    std::uint32_t color = 0;       // 0x00RRGGBB
    std::int32_t skin = 0;         // index into the skin table
    Gender gender = Gender::Male;
    bool neverSwitchWeapon = false;  // a weapon picked up does not become the pending one

    bool operator==(const UserInfo&) const = default;
};

Gender UserInfo_GenderNumber(std::string_view name);
const char* UserInfo_GenderName(Gender gender);

void Archive_StoreUserInfo(FObjectArchive& archive, const UserInfo& info);

// Checks the gender. The skin is the caller's to check against the skin table.
void Archive_LoadUserInfo(FObjectArchive& archive, UserInfo& info);

// Stores the value of a key line in the table column that the key names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/patches/patch_reader.h"
#include "world/actor_state.h"

template <class Row, class Field>
struct Column {
    std::string_view key;
    Field Row::*field;
};

void DEH_ReportBadValue(const PatchReader& line);
void DEH_ReportUnknownKey(const PatchReader& line, const char* chunk, int number);

// Each stores the current line's value as its field's type asks: a number, a checked state, a sound's name.
void DEH_Store(const PatchReader& line, std::int32_t& field);
void DEH_Store(const PatchReader& line, StateId& field);
void DEH_Store(const PatchReader& line, std::string_view& field);

// Keeps the old value, with a message, unless the new one is valid.
template <class Field>
void DEH_StoreIf(bool valid, const PatchReader& line, Field& field) {
    if (valid) {
        field = Field{line.Number()};
    } else {
        DEH_ReportBadValue(line);
    }
}

// False when the key names none of these columns.
template <class Row, class Field, std::size_t Count>
bool DEH_StoreColumn(const PatchReader& line, Row& row, const Column<Row, Field> (&columns)[Count]) {
    for (const auto& [key, field] : columns) {
        if (!line.KeyIs(key)) continue;
        DEH_Store(line, row.*field);
        return true;
    }
    return false;
}

/*
 * Keeps map and cluster records in separate tables by origin and answers lookups by name or
 * number. The built-in tables are filled once, when Known is constructed; the others grow as maps
 * and clusters are defined or asked for. The general lookups try the MAPINFO table first and fall
 * back to the built-in one, so a definition hides a built-in record without altering it. Nothing
 * here removes a record, so pointers handed out stay good while the program runs.
 */
#include "world/map_record.h"

#include <algorithm>
#include <deque>

#include "core/files/lzo_file.h"
#include "core/wad/lump_name.h"
#include "world/builtin_maps.h"
#include "world/edition.h"

namespace {

// Deques, so that a record stays where it is while others are added.
using MapTable = std::deque<MapRecord>;
using ClusterTable = std::deque<ClusterRecord>;

struct Tables {
    Tables() {
        for (const MapDescription& map : DescribeBuiltinMaps()) builtinMaps.emplace_back(map);
        for (const ClusterRecord& cluster : DescribeBuiltinClusters()) builtinClusters.push_back(cluster);
    }

    MapTable mapInfoMaps;
    MapTable builtinMaps;
    MapTable unnamedMaps;
    ClusterTable mapInfoClusters;
    ClusterTable builtinClusters;
};

Tables Known;

template <class Table, class Value, class Field>
typename Table::value_type* Find(Table& table, const Value& value, Field field) {
    const auto found = std::ranges::find(table, value, field);
    return found != table.end() ? &*found : nullptr;
}

MapRecord* FindMap(MapTable& table, const LumpName& name) { return Find(table, name.View(), &MapRecord::mapName); }

ClusterRecord* FindCluster(ClusterTable& table, int number) { return Find(table, number, &ClusterRecord::number); }

// An existing record is returned as it is and the description passed in is dropped. A new one has
// its name overwritten with the LumpName form, the same form FindMap compares with.
MapRecord& FindOrAdd(MapTable& table, const LumpName& name, MapDescription description) {
    if (MapRecord* record = FindMap(table, name)) return *record;
    description.mapName = name.View();
    return table.emplace_back(std::move(description));
}

}  // namespace

MapRecord::MapRecord(MapDescription description) : MapDescription(std::move(description)) {}

// Defined here because destroying the snapshot needs the complete FLZOMemFile, which the header
// only declares.
MapRecord::~MapRecord() = default;

MapRecord* G_BuiltinMapRecord(std::string_view name) { return FindMap(Known.builtinMaps, name); }

MapRecord* G_MapRecordByName(std::string_view name) {
    MapRecord* record = FindMap(Known.mapInfoMaps, name);
    return record != nullptr ? record : G_BuiltinMapRecord(name);
}

MapRecord& G_EnsureMapRecord(std::string_view name) {
    if (MapRecord* record = G_MapRecordByName(name)) return *record;
    // If G_DefineMap later adds this name, the lookup above finds that record first and the
    // unnamed one is no longer returned.
    return FindOrAdd(Known.unnamedMaps, name, {.levelNumber = 1, .title = "Unnamed", .sky1 = "SKY1"});
}

MapRecord& G_DefineMap(std::string_view name) { return FindOrAdd(Known.mapInfoMaps, name, {}); }

std::vector<MapRecord*> G_AllMapRecords() {
    std::vector<MapRecord*> records;
    // A built-in map that MAPINFO redefines is listed twice, once from each table.
    for (MapTable* table : {&Known.mapInfoMaps, &Known.builtinMaps, &Known.unnamedMaps}) {
        for (MapRecord& record : *table) records.push_back(&record);
    }
    return records;
}

ClusterRecord* G_BuiltinClusterRecord(int number) { return FindCluster(Known.builtinClusters, number); }

ClusterRecord* G_FindCluster(int number) {
    ClusterRecord* cluster = FindCluster(Known.mapInfoClusters, number);
    return cluster != nullptr ? cluster : G_BuiltinClusterRecord(number);
}

const ClusterRecord& G_ClusterRecordByNumber(int number) {
    static const ClusterRecord none;
    const ClusterRecord* cluster = G_FindCluster(number);
    return cluster != nullptr ? *cluster : none;
}

// Looks only among the MAPINFO clusters, so redefining a built-in number starts from an empty
// record.
ClusterRecord& G_DefineCluster(int number) {
    ClusterRecord* cluster = FindCluster(Known.mapInfoClusters, number);
    return cluster != nullptr ? *cluster : Known.mapInfoClusters.emplace_back(ClusterRecord{number});
}

std::string G_MapNameByLevelNumber(int number) {
    const MapRecord* record = Find(Known.mapInfoMaps, number, &MapRecord::levelNumber);
    // The built-in maps have each number twice, and an edition with numbered maps has no episodes.
    if (record == nullptr && MapsAreNumbered()) {
        record = G_BuiltinMapRecord(NumberedMapName(number));
    }
    // Also reached when the numbered name has no built-in record; the first row with that level
    // number wins.
    if (record == nullptr) record = Find(Known.builtinMaps, number, &MapRecord::levelNumber);
    return record != nullptr ? record->mapName : "";
}

std::string G_MapNameFromNumbers(int episode, int map) {
    return MapsAreNumbered() ? NumberedMapName(map) : EpisodeMapName(episode, map);
}

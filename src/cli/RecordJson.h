#pragma once
// A record as a JSON object whose keys are the item names, texts in UTF-8.
#include <nlohmann/json.hpp>

#include <string>

class TUserInfo;

// Every item in published order, derived items included.
nlohmann::ordered_json RecordToJson(const TUserInfo& record);

// Fills a record from an object of the same form: derived items are ignored, missing items keep the
// record's defaults. False with a message naming the item at the first value that cannot be stored
// (an unknown key, a wrong type, a character code page 932 cannot hold, a bad date or picture).
// History entries are appended in the order given.
bool RecordFromJson(const nlohmann::json& object, TUserInfo& record, std::string& error);

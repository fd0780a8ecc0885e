#include "core/place.h"

#include "platform/ui/text.h"

namespace {

Location_record Empty_location() {
    Location_record record{};
    Copy_text(record.Active.Region, "us");
    record.Mode = Place_mode::New_location; // the start makes the home place active
    return record;
}

} // namespace

Location_record Location = Empty_location(); // the home, the active place and the feed's facts

void Reset_place_record() {
    Location = Empty_location();
}

#include "core/brand.h"

#include "platform/ui/text.h"

BrandRecord BrandData = [] {
    BrandRecord record{};
    Copy_text(record.application_title, "Pelu");
    return record;
}();
char Sponsor_code[80]; // brand code from data/sponsor.dat

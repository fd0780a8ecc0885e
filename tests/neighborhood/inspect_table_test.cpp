// pelu-inspect feed's "table" section, run as a user runs it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/common/run_command.h"

#ifdef PELU_INSPECT_PATH
namespace {

std::string Inspect_table_output(const std::string& args) {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    return Run_command(std::string("TZ=UTC ") + PELU_INSPECT_PATH + " feed " +
                       (source ? source : ".") + "/tests/fixtures/neighborhood/stations.txt " +
                       args + " 2>/dev/null")
        .output;
}

TEST(InspectTable, RowsNearestFirstWithTheirTextsAndColours) {
    const std::string out = Inspect_table_output("--now 1700000000 --dist km");
    for (const char* part : {
             // The nearest station first; no colour of its own on the identifier.
             "\"table\": [{\"cells\": [\"NEAR\", \"\", \"Nearby\", \"",
             "\"44.0\", \"0\", \"---\", \"\", \"0\", \"---\", \"0.00\", \"0.00\"]",
             "\"bg\": [null, \"#FFFFFF\", null, \"#FFFFFF\", \"#C8FFDB\"",
             // 20.7 miles away: greyed by the miles, shown in km.
             "{\"cells\": [\"FAR1\", \"\", \"Farfield\", \"33.36\"",
             "\"bg\": [null, \"#FFFFFF\", null, \"#F7F7F7\"",
         })
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    EXPECT_LT(out.find("\"KTIE\""), out.find("\"PWSTIE\""));
}

} // namespace
#endif

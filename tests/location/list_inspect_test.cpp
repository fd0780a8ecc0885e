// pelu-inspect list, run as a user runs it.
#include <string>

#include "tests/common/run_command.h"
#include "tests/common/test_env.h"

#ifdef PELU_INSPECT_PATH
namespace {

std::string Run_list(const std::string& file, const std::string& args = "") {
    return Run_command(std::string(PELU_INSPECT_PATH) + " list " + file + " " + args +
                       " 2>/dev/null")
        .output;
}

std::string List_fixture() {
    const char* source = std::getenv("PELU_SOURCE_DIR");
    return std::string(source ? source : PELU_SOURCE_DIR_DEFAULT) +
           "/tests/fixtures/location/list.txt";
}

TEST(ListInspectTest, PrintsTheListAndWhatAChoiceMakesOfIt) {
    const std::string items = "{\"items\": [\"Springfield                   IL US \", "
                              "\"San Diego                     CA US \", "
                              "\"London                        -- GB \"], \"values\": [0, 1, 2]";
    EXPECT_EQ(Run_list(List_fixture()), items + "}\n");
    EXPECT_EQ(Run_list(List_fixture(), "--choose 2"),
              items + ", \"City\": \"London\", \"State\": \"\", \"Zip\": \"\", "
                      "\"International\": \"03772\", \"Country\": \"GB\", \"request\": true}\n");
    EXPECT_EQ(Run_list(List_fixture(), "--choose 3"),
              items + ", \"City\": \"\", \"State\": \"\", \"Zip\": \"\", "
                      "\"International\": \"\", \"Country\": \"\", \"request\": false}\n");
}

TEST(ListInspectTest, AMissingFileIsAnEmptyList) {
    EXPECT_EQ(Run_list("/nonexistent/metar.txt", "--choose 0"),
              "{\"items\": [], \"values\": [], \"City\": \"\", \"State\": \"\", \"Zip\": \"\", "
              "\"International\": \"\", \"Country\": \"\", \"request\": false}\n");
    EXPECT_EQ(Run_command(std::string(PELU_INSPECT_PATH) + " list x --choose -1 2>&1").status, 2);
}

} // namespace
#endif

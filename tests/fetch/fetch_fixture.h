// Downloads and jobs write into the data folder of a temporary home, with no
// proxy from the developer's environment in the way of loopback requests.
#pragma once

#include <cstdlib>

#include "core/folders.h"
#include "fetch/fetch.h"
#include "platform/os/network.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "tests/common/test_env.h"

class FetchTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        Make_data_folders();
    }
    void TearDown() override {
        Reset_fetch_state();
        SetNetworkOverride(-1);
        PeluTest::TearDown();
    }
    std::string data_file(const std::string& name) const {
        return std::string(Directory_data) + "/" + name;
    }
};

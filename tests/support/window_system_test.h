// The base of every fixture that runs windows: the window system started (once
// per process), the test driver reset with its failures reported to the test,
// and, when the test ends, menus closed, the queue pumped empty and whatever
// the driver found reported. A failing test can save pictures of its windows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui_test_driver.h"
#include "platform/user.h"
#include "platform/window_system.h"

class WindowSystemTest : public ::testing::Test {
protected:
  void SetUp() override {
    static char name[] = "quillora_tests";
    static char* argv[] = {name, nullptr};
    ASSERT_TRUE(startWindowSystem(1, argv));
    ui::reset();
    ui::setFailureHandler([](const std::string& failure) { ADD_FAILURE() << failure; });
  }
  void TearDown() override {
    ui::closeMenus();
    ui::pumpUntilIdle();
    for (const std::string& failure : ui::takeFailures())
      ADD_FAILURE() << failure;
    ui::setFailureHandler({});
  }

  // Saves a picture of `window` in the test artifacts folder (the build's
  // test-artifacts), named after the test and the window, when the test failed.
  void savePictureOnFailure(HWND window) const {
    if (!HasFailure())
      return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = QUILLORA_TEST_ARTIFACTS;
    std::filesystem::create_directories(dir);
    std::string file = std::string(info->test_suite_name()) + "." + info->name() + "." +
                       std::to_string(windowWord(window)) + ".png";
    for (char& c : file)
      if (c == '/')
        c = '_';
    ui::saveWindowPng(window, (dir / file).string().c_str());
  }
};

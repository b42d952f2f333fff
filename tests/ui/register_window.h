// A small content window with a table, for the frame's register area, as the window tests add
// it to a copy of the interface definition.
#pragma once

#include <filesystem>
#include <string>

#include "support/gui_test_support.h"

inline const char* const kRegisterWindowDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
<class>Register</class>
<widget class="QWidget" name="Register">
  <property name="frameArea" stdset="0"><string notr="true">register</string></property>
  <layout class="QVBoxLayout" name="registerLayout">
    <item>
      <widget class="QTableWidget" name="registerTable">
        <property name="signature" stdset="0"><string notr="true">regi</string></property>
        <property name="deleteCommand" stdset="0"><string notr="true">delp</string></property>
        <property name="accessibleName"><string>Payments</string></property>
        <property name="sortingEnabled"><bool>true</bool></property>
      </widget>
    </item>
  </layout>
</widget>
</ui>
)";

// A window test with the register window beside the real ones.
class RegisterWindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        folder_ = CopyOfDefinitionWithFile("Register.ui", kRegisterWindowDefinition);
        UseDefinition(folder_);
    }
    void TearDown() override
    {
        for (WindowRef window : made_)
            DisposeWindow(window);
        std::filesystem::remove_all(folder_);
        GuiTest::TearDown();
    }
    // Builds window `name`; the test's end disposes it.
    WindowRef Make(const char* name)
    {
        WindowRef window = nullptr;
        EXPECT_EQ(CreateWindowFromNib(gNibs, name, &window), noErr) << name;
        made_.push_back(window);
        return window;
    }
    void Forget(WindowRef window) { std::erase(made_, window); }

private:
    std::string folder_;
    std::vector<WindowRef> made_;
};

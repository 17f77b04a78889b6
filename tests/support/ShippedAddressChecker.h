#pragma once
// The address check over the dictionary the program ships, loaded once per test program.
#include <gtest/gtest.h>

#include <string>

#include "CustomerAddressCheck.h"

inline const AddressChecker& shippedAddressChecker() {
    static const AddressChecker checker = [] {
        AddressChecker c;
        EXPECT_TRUE(c.Load(std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat"));
        return c;
    }();
    return checker;
}

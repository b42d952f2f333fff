// Handing an address to the user's browser.
#pragma once

#include <string>

#include "platform/mac_types.h"

// 0 when the desktop took the address, otherwise a non-zero result.
OSStatus OpenAddressInBrowser(const std::string& address);

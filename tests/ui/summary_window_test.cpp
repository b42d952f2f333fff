#include "support/gui_test_support.h"

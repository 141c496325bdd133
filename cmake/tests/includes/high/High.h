#pragma once
#include "low/Low.h"
#include <windows.h>
#include "gtest/gtest.h"

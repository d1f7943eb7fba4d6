#pragma once
// The precompiled header of the larger test folders: the test framework, then what pch_qt.h holds.
#include <gtest/gtest.h>

#include "pch_qt.h"

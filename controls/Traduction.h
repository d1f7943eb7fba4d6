#pragma once
// The translation of interface keys is the dictionary's (objectdb/Traduction.h).
#include "objectdb/Traduction.h"

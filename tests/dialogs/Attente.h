#pragma once
// Waiting for the event loop to bring something about, in the screen tests.
#include <QTest>

// Waits, five seconds at most, with the events running, until the condition holds. Qt's wait macro
// only returns from the function holding it when the time runs out, which gtest does not see: it
// runs here in a lambda of its own, and the caller checks the condition with gtest right after.
#define TVL_ATTENDRE_QUE(condition) [&] { QTRY_VERIFY_WITH_TIMEOUT(condition, 5000); }()
#define TVL_ATTENDRE_QUE_EN(condition, ms) [&] { QTRY_VERIFY_WITH_TIMEOUT(condition, ms); }()

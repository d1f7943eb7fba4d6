/*
 * Declares a struct slot answering 0.0 until replaced, and a loose callback.
 */
#pragma once
#include <functional>
struct HorlogeBase {
    std::function<double()> Maintenant = [] { return 0.0; };
};
extern HorlogeBase Horloge;
extern std::function<void()> ActualiserTout;

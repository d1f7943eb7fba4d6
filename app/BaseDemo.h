#pragma once
// A small base of a collège made through the tables' own routines, as a user would fill it: levels,
// classes with their level, groups, subjects, teachers with their civility, the staff's disciplines,
// each class's services with their weekly hours, and pupils of the age of their level with their
// guardians. The same every time, but for what the program draws itself (the passwords it gives).
// Used to see the program at work and by the tests.
#include <string>

namespace tvl {

// Creates the base at path (replaced when it exists), fills it, saves and closes it; False with
// nothing left open when a step fails.
bool ConstruireBaseDemo(const std::string& chemin);

} // namespace tvl

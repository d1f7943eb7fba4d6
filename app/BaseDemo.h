#pragma once
// A small base of an invented collège made through the tables' own routines, as a user would fill
// it: the school's name, address and letterhead, its staff as people, the school year of today with
// its zone's holidays and the public holidays, levels, classes with their level marked by trimesters
// with the standard report card, groups, subjects, teachers with their civility, the staff's
// disciplines, each class's services with their weekly hours, twenty-five pupils a class, each with
// a name of his own and of the age of his level, with their guardians (one recipient of the cards per
// family, some with an e-mail address), and a year's work on school days: tests and marks, appraisals
// of every pupil in every service and of the council, absences and lateness. The same every time,
// but for what the program draws itself (the passwords it gives) and the year. Used to see the
// program at work, to print report cards, and by the tests.
#include <string>

namespace tvl {

// Creates the base at path (replaced when it exists), fills it, saves and closes it; False with
// nothing left open when a step fails.
bool ConstruireBaseDemo(const std::string& chemin);

} // namespace tvl

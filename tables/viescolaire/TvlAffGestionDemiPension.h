#pragma once
// The canteen's count for a day: the pupils in a class on that date who take the midday or the
// evening meal that weekday, those of them absent at that meal, and the meals to prepare. A
// closed day or a public holiday counts nothing. Cursors of the pupils and absences kept.
#include <cstdint>
#include <string>

namespace tvl {

constexpr int32_t kRepasMidi = 0;
constexpr int32_t kRepasSoir = 1;

// No meal is served: the weekday is not open, or the date is a public holiday.
bool EstJourFermeDemiPension(double date);

uint32_t CompterInscritsRepas(int32_t repas, double date);
uint32_t CompterAbsentsRepas(int32_t repas, double date);
uint32_t CompterRepasAPreparer(int32_t repas, double date);
std::string TexteInscritsRepas(int32_t repas, double date);
std::string TexteAbsentsRepas(int32_t repas, double date);
std::string TexteRepasAPreparer(int32_t repas, double date);

} // namespace tvl

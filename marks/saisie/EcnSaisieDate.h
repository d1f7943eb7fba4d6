#pragma once
// A date asked within the school year on the shared calendar dialog.
namespace tvl {

// The calendar's date is written back whatever the answer; True only when the user validated.
bool SaisirDate(double& date);

} // namespace tvl

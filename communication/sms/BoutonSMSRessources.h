#pragma once
// The tool bar's SMS button on the resource lists of the data tab (pupils, classes, groups, teachers,
// guardians, internship supervisors, staff): the composition and sending to the list's selection,
// behind the wait window that can cut the connection, while the base's SMS service is on and the
// user may send SMS to that kind of recipient.
namespace tvl {

// Whether the button answers on the screen shown.
bool BoutonSMSRessourcesConcerne();

void InitialiserBoutonSMSRessources();
void FinaliserBoutonSMSRessources();

} // namespace tvl

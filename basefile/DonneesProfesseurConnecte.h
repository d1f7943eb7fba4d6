#pragma once
// The scope of the connected teacher: the services, classes and groups he may see, marked again
// whenever what decides it changes.
namespace tvl {

// What is added to the teacher's own services: the classes of which he is head teacher, and every
// active class; from whether his profile lets him see the other teachers' services, whether he is
// head teacher, the setting that hides the other teachers' data, and `restreindre`.
struct PorteeProfesseur {
    bool ClassesPrincipales = false, ClassesActives = false;
    bool operator==(const PorteeProfesseur&) const = default;
};
PorteeProfesseur PorteeDonneesProfesseur(bool voitAutres, bool principal, bool masquer, bool restreindre);

// Nothing without a connected teacher. His own services are always marked; the classes of which he
// is head teacher are added, when he is one, unless `restreindre` or the user setting that hides the
// other teachers' data is set; every active class is added when his profile lets him see the
// other teachers' services and either he is head teacher (with neither `restreindre` nor the
// setting) or he is not and the setting is clear.
void SelectionnerDonneesProfesseurConnecte(bool restreindre);

} // namespace tvl

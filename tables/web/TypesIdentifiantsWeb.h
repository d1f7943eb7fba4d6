#pragma once
// The kinds of identifier with which teachers, guardians and pupils connect to the web spaces: for
// each audience the default kind and the alternative the settings screens offer. The first of each
// pair is the default of the matching web-server parameter, so this unit starts before the
// parameters' one.
#include <string>

namespace tvl {

struct PaireTypesIdentifiant {
    std::string Defaut;
    std::string Alternative;
};

extern PaireTypesIdentifiant TypesIdentifiantProfesseur;
extern PaireTypesIdentifiant TypesIdentifiantResponsable;
extern PaireTypesIdentifiant TypesIdentifiantEleve;

void InitialiserTypesIdentifiantsWeb();
void FinaliserTypesIdentifiantsWeb();

} // namespace tvl

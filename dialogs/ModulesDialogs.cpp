#include "dialogs/ModulesDialogs.h"

#include "dialogs/ColonnesListes.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/EntreesSelectionEleves.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "dialogs/FicheIdentiteProfesseur.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/GenresSelection.h"
#include "dialogs/ImportDonnees.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"ColonnesListes", InitialiserColonnesListes, FinaliserColonnesListes},
    {"PeriodeAbsence", InitialiserPeriodeAbsence, FinaliserPeriodeAbsence},
    {"FicheSelection", InitialiserFicheSelection, FinaliserFicheSelection},
    {"GenresSelection", InitialiserGenresSelection, FinaliserGenresSelection},
    {"EntreesSelection", InitialiserEntreesSelection, FinaliserEntreesSelection},
    {"EntreesSelectionEleves", InitialiserEntreesSelectionEleves, FinaliserEntreesSelectionEleves},
    {"ListeSelection", InitialiserListeSelection, FinaliserListeSelection},
    {"PanelEleves", InitialiserPanelEleves, FinaliserPanelEleves},
    {"FicheRechercheFichiers", InitialiserFicheRechercheFichiers, FinaliserFicheRechercheFichiers},
    {"FicheEnregistrerSousCommente", InitialiserFicheEnregistrerSousCommente, FinaliserFicheEnregistrerSousCommente},
    {"ImportDonnees", InitialiserImportDonnees, FinaliserImportDonnees},
    {"FicheIdentiteProfesseur", InitialiserFicheIdentiteProfesseur, FinaliserFicheIdentiteProfesseur},
};
} // namespace

ListeModules ModulesDialogs() { return kModules; }

} // namespace tvl

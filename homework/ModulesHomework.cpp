// The homework notebook's screens: the notebook tab of the main window, its entry screens and their
// dialogs. Each registers with the screen that hosts it.
#include "homework/ModulesHomework.h"

#include "homework/AffCahierDeTexteDefinition.h"
#include "homework/AffCahierTexte.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/CahierDeTexte.h"
#include "homework/ChargeDeTravail.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierDeTexteRecapChargeTravail.h"
#include "homework/ImpCahierDeTexteRecapTravailParProf.h"
#include "homework/ImpCahierDeTexteRecapitulatif.h"
#include "homework/ImpCahierDeTexteSaisie.h"
#include "homework/ListeCategoriesCahier.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/SelectionDocumentJoint.h"
#include "homework/SaisieCahier.h"
#include "homework/TravailDonne.h"

namespace tvl {

namespace {

// The table lists the homework notebook's modules, pairing a name with the function that starts it
// and the one that ends it, and ModulesHomework hands the table out as a ListeModules. The order
// of the rows is the initialisation order, so moving a row changes what is already set up when a
// module starts. The first two modules have nothing to set up and give an empty lambda as their
// start, yet they still have an end function. Nothing runs here: the table holds function
// addresses and is built at compile time.
constexpr Module kModulesHomework[] = {
    {"ListeCategoriesCahier", [] {}, FinaliserListeCategoriesCahier},
    {"SelectionDocumentJoint", [] {}, FinaliserSelectionDocumentJoint},
    {"CorrespondanceCahierTexte", InitialiserCorrespondanceCahierTexte, FinaliserCorrespondanceCahierTexte},
    {"SaisieCahier", InitialiserSaisieCahier, FinaliserSaisieCahier},
    {"AffCahierDeTexteDefinition", InitialiserAffCahierDeTexteDefinition, FinaliserAffCahierDeTexteDefinition},
    {"CahierDeTexte", InitialiserCahierDeTexte, FinaliserCahierDeTexte},
    {"RecapitulatifCahierDeTexte", InitialiserRecapitulatifCahierDeTexte, FinaliserRecapitulatifCahierDeTexte},
    {"ListeDesMatieresRecap", InitialiserListeDesMatieresRecap, FinaliserListeDesMatieresRecap},
    {"FicheRecapitulatifCahierDeTexte", InitialiserFicheRecapitulatifCahierDeTexte, FinaliserFicheRecapitulatifCahierDeTexte},
    {"TravailDonne", InitialiserTravailDonne, FinaliserTravailDonne},
    {"ChargeDeTravail", InitialiserChargeDeTravail, FinaliserChargeDeTravail},
    {"EcranTravailDonne", InitialiserEcranTravailDonne, FinaliserEcranTravailDonne},
    {"EcranChargeDeTravail", InitialiserEcranChargeDeTravail, FinaliserEcranChargeDeTravail},
    {"AffCahierDeTexteRecapitulatif", InitialiserAffCahierDeTexteRecapitulatif, FinaliserAffCahierDeTexteRecapitulatif},
    {"ImpCahierDeTexteSaisie", InitialiserImpCahierDeTexteSaisie, FinaliserImpCahierDeTexteSaisie},
    {"ImpCahierDeTexteRecapitulatif", InitialiserImpCahierDeTexteRecapitulatif, FinaliserImpCahierDeTexteRecapitulatif},
    {"ImpCahierDeTexteRecapChargeTravail", InitialiserImpCahierDeTexteRecapChargeTravail, FinaliserImpCahierDeTexteRecapChargeTravail},
    {"ImpCahierDeTexteRecapTravailParProf", InitialiserImpCahierDeTexteRecapTravailParProf, FinaliserImpCahierDeTexteRecapTravailParProf},
    {"AffCahierTexte", InitialiserAffCahierTexte, FinaliserAffCahierTexte},
};

} // namespace

// The table has static storage, so a list that refers to its rows stays valid for the whole run. A
// new module needs its header included above and a row placed after the modules it relies on at
// start; the array takes its size from the rows, so no count has to be kept in step.
ListeModules ModulesHomework() { return kModulesHomework; }

} // namespace tvl

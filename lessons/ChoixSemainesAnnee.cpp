/*
 * Sets up a week chooser with a single selector: fixed options first, then the year's first day
 * and length, then the weeks, and last the events that supply hints and colours.
 */
#include "lessons/ChoixSemainesAnnee.h"

#include <string>

#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

void PreparerChoixSemainesAnnee(TObjetDomaine& choix, TypeModeEditionCustomDomaine mode, const TypeDomaineHebdomadaire& semaines) {
    std::string premierJour;
    int32_t nombre = 0;
    ParametresSemainesAnnee(premierJour, nombre);
    choix.SetOptionDomaine(OdSansBouton);
    choix.SetNombreDomaines(1);
    choix.SetLibelleDomaines({"Semaines"});
    choix.SetCouleurFondMois(vcl::clYellow);
    choix.SetAfficherTotal(true);
    choix.SetCellHint(true);
    // the weeks' colours come from the two events below
    choix.SetAvecCouleursParametrables(true);
    // An empty first day or a count of 0 leaves the chooser's own setting in place.
    if (!premierJour.empty()) choix.SetPremierJour(premierJour);
    if (nombre > 0) choix.SetNombreSemaines(nombre);
    if (TCustomDomaine* d = choix.LireDomaine(1)) {
        d->SetModeEdition(mode);
        d->DefinirDomaine(semaines);
    }
    choix.SurAccederInfoFantome = [](vcl::TObject*, int semaine) {
        std::string t;
        SemaineEnTexte(semaine, t);
        return t;
    };
    choix.SurCouleurCelluleActive = [](vcl::TObject*, int s) { return vcl::TColor(EstSemaineB(s) ? 0x0000FF00 : 0x0000FFFF); };
    // The lambda holds a reference to the chooser and reads its selector at each call, so later
    // changes to SemainesActives show without a new setup. Silver is tested before the A/B colours
    // and so wins over them.
    choix.SurCouleurCelluleInerte = [&choix](vcl::TObject*, int s) {
        TCustomDomaine* d = choix.LireDomaine(1);
        if (d && !d->SemainesActives.Contient(s)) return vcl::TColor(0x00C0C0C0);
        return vcl::TColor(EstSemaineB(s) ? 0x00008000 : 0x00008080);
    };
}

} // namespace tvl

#include "controls/SemainesAnneeDomaine.h"

#include <string>

#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {

void ObjetDomaineInitialiserSemainesAnnee(TObjetDomaine& o) {
    std::string premierJour;
    int32_t nombre = 0;
    ParametresSemainesAnnee(premierJour, nombre);
    o.SetOptionDomaine(OdSansBouton);
    o.SetNombreDomaines(1);
    o.SetLibelleDomaines({"Semaines"});
    o.SetCouleurFondMois(vcl::clYellow);
    o.SetCellHint(true);
    // the weeks' colours come from the two events below
    o.SetAvecCouleursParametrables(true);
    if (!premierJour.empty()) o.SetPremierJour(premierJour);
    if (nombre > 0) o.SetNombreSemaines(nombre);
    if (TCustomDomaine* d = o.LireDomaine(1)) d->SetModeEdition(meDomaineCommeListe);
    o.SurAccederInfoFantome = [](vcl::TObject*, int semaine) {
        std::string t;
        SemaineEnTexte(semaine, t);
        return t;
    };
    o.SurCouleurCelluleActive = [](vcl::TObject*, int s) {
        return vcl::TColor(EstSemaineB(s) ? 0x0000FF00 : 0x0000FFFF); // green or yellow
    };
    o.SurCouleurCelluleInerte = [&o](vcl::TObject*, int s) {
        TCustomDomaine* d = o.LireDomaine(1);
        if (d && !d->SemainesActives.Contient(s)) return vcl::TColor(0x00C0C0C0); // silver out of the year
        return vcl::TColor(EstSemaineB(s) ? 0x00008000 : 0x00008080);                 // dark green or olive
    };
}

} // namespace tvl

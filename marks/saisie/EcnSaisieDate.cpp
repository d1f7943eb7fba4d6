// A date asked within the school year, on the shared calendar dialog in its plain form.
#include "marks/saisie/EcnSaisieDate.h"

#include <cmath>

#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace tvl {

bool SaisirDate(double& date) {
    const double debut = LireCalendrier().PremierJour;
    PreparerFicheChoixDate(TraduireCle("EcnSaisieDateTitreFenetre"), vcl::TPoint{0, 0}, 4, debut, debut + 364,
                           TraduireCle("EcnSaisieDateCommentaire"), "");
    TFicheChoixDate* f = FicheChoixDate;
    f->BtnOk->SetCaption(TraduireCle("TvlConstValider"));
    if (!f->DefinirDateCalendrier(std::floor(date))) f->DefinirDateCalendrier(date < debut ? debut : debut + 364);
    const bool ok = f->ShowModal() == vcl::mrOk;
    // written back whatever the answer
    date = f->DateCalendrier();
    InscrireFicheOuverte(f, &FicheChoixDate);
    return ok;
}

} // namespace tvl

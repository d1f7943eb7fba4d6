#include "people/ColonnesListesDonnees.h"

#include <algorithm>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "platform/vcl/Controls.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {


void DisposerTitreListeDonnees(const TitreListeDonnees& t) {
    const int b = 1, w = t.Barre->Width(), h = std::max(0, t.Barre->Height() - 2 * b);
    t.Selection->SetBounds(b, b, 40, h);
    int gauche = b + 40;
    if (!t.BoutonColonnes->isHidden()) {
        t.BoutonColonnes->SetBounds(gauche, b, 23, h);
        gauche += 23;
    }
    t.Titre->SetBounds(gauche, b, std::max(0, w - gauche - b), h);
    // le choix de la période à gauche du titre, le compte centré dans le reste
    int debut = 0;
    if (t.PeriodeAffichee) {
        t.Periode->SetBounds(0, 0, t.Periode->Width(), h);
        DialoguesEcrans.DisposerPeriode(false);
        debut = t.Periode->Width();
    }
    t.Texte->SetBounds(debut, 1, std::max(0, t.Titre->Width() - debut), std::max(0, h - 2));
}

void AfficherPeriodeListeDonnees(const TitreListeDonnees& t, bool afficher, uint8_t forme) {
    afficher = afficher && DialoguesEcrans.PeriodeOfferte();
    if (afficher == t.PeriodeAffichee) return;
    if (t.PeriodeAffichee) {
        t.Periode->hide();
        DialoguesEcrans.RetirerPeriode();
    }
    t.PeriodeAffichee = afficher;
    if (!afficher) return;
    t.Periode->SetBounds(0, 0, 200, std::max(0, t.Titre->Height()));
    DialoguesEcrans.AncrerPeriode(t.Periode, forme);
    t.Periode->show();
}

void ChoisirColonnesListeDonnees() {
    if (TerminerChampSaisieActif(false)) return;
    DialoguesEcrans.ChoisirColonnes();
}

} // namespace tvl

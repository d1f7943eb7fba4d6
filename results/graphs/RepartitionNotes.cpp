/*
 * Reduces a list of averages to an average, whole bounds and twenty counts. The bounds come from a
 * first pass because the second needs the highest value to place it.
 */
#include "results/graphs/RepartitionNotes.h"

#include <algorithm>

namespace tvl {

void CalculerRepartitionNotes(TypeRepartitionNotes& r, bool facultatif, const TListeNotes& liste) {
    r = TypeRepartitionNotes{};
    r.Moyenne = ListeNotesCalculerMoyenne(liste, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    // Codes lie above kNoteDix, so an average that is already a code does not leave here.
    if (facultatif && r.Moyenne < kNoteDix) {
        r.Moyenne = kNoteSansValeur;
        return;
    }
    bool vue = false;
    TNote haute = 0, basse = 0;
    for (uint16_t i = 0; i < liste.Nombre; ++i) {
        const TNote v = liste.Notes[i];
        if (v >= kPremierCodeRepartition) continue;
        haute = vue ? std::max(haute, v) : v;
        basse = vue ? std::min(basse, v) : v;
        vue = true;
    }
    if (!vue) return;
    r.Haute = int16_t(NoteUnites(haute) + (NoteCentiemes(haute) != 0 ? 1 : 0));
    r.Basse = int16_t(NoteUnites(basse));
    for (uint16_t i = 0; i < liste.Nombre; ++i) {
        const TNote v = liste.Notes[i];
        if (v >= kPremierCodeRepartition) continue;
        int k = NoteUnites(v);
        // With 12.50 and 15.00, the 15.00 counts in interval 14 and the bounds are 12 and 15. If
        // 15.30 is the highest, 15.00 stays in interval 15. A highest value of 0.00 gives -1,
        // which the clamp brings back to 0.
        if (NoteCentiemes(v) == 0 && v == haute) --k;
        // a value above 20 (a bonus over the scale) stays in the last interval rather than past it
        k = std::clamp(k, 0, kNombreIntervallesRepartition - 1);
        r.PlusGrandCompte = std::max<uint32_t>(r.PlusGrandCompte, ++r.Intervalles[size_t(k)]);
    }
}

void LibererRepartitionNotes(TypeRepartitionNotes& r) { r = TypeRepartitionNotes{}; }

} // namespace tvl

/*
 * Fills printout combos from scratch: a null combo is ignored, old items are cleared so that a
 * second call adds no duplicates, and the index is applied last, once the items exist.
 */
#include "results/core/CombosImpressionMoyennes.h"

#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "results/core/FicheResultats.h"

namespace tvl {

void RemplirComboNombres(QComboBox* combo, int32_t index) {
    if (!combo) return;
    combo->clear();
    for (int i = 1; i <= 99; ++i) combo->addItem(QString::number(i));
    // The index counts from 0, so 4 selects "5"; -1 leaves nothing selected.
    combo->setCurrentIndex(index);
}

void RemplirComboModesImpression(QComboBox* combo, int32_t index) {
    if (!combo) return;
    // The class keys are the default, kept for any page other than teachers and groups. The
    // current page is compared with the page constants plus one.
    const char* tableau = "TvlImpResultatMoyenneCBoxModeImpressionTabClasse";
    const char* comparatif = "TvlImpResultatMoyenneCBoxModeImpressionTabCompClasse";
    if (PageResultatsCourante == kPageResultatsProfesseurs + 1) {
        tableau = "TvlImpResultatMoyenneCBoxModeImpressionTabProf";
        comparatif = "TvlImpResultatMoyenneCBoxModeImpressionTabCompProf";
    } else if (PageResultatsCourante == kPageResultatsGroupes + 1) {
        tableau = "TvlImpResultatMoyenneCBoxModeImpressionTabGroupe";
        comparatif = "TvlImpResultatMoyenneCBoxModeImpressionTabCompGroupe";
    }
    combo->clear();
    combo->addItem(vcl::AnsiToQString(TraduireCle(tableau)));
    combo->addItem(vcl::AnsiToQString(TraduireCle(comparatif)));
    combo->setCurrentIndex(index);
}

} // namespace tvl

#include "schoollife/followup/CellulesSuivis.h"

namespace tvl {

namespace {
struct EnFaceCellulesSuivis {
    TVyxSortedStringList* liste = nullptr;
    std::function<void()> reconstruire;
    TDessinColonne dessinerObjet;
    bool colorerRegleParGenre = false;
};
EnFaceCellulesSuivis enFaceCellulesSuivis;
} // namespace

void DefinirListeSuivisEnFace(TVyxSortedStringList* liste, std::function<void()> reconstruire, TDessinColonne dessinerObjet,
                              bool colorerRegleParGenre) {
    enFaceCellulesSuivis = {liste, std::move(reconstruire), std::move(dessinerObjet), colorerRegleParGenre};
}
void OublierListeSuivisEnFace(TVyxSortedStringList* liste) {
    if (enFaceCellulesSuivis.liste == liste) enFaceCellulesSuivis = {};
}
TVyxSortedStringList* ListeSuivisEnFace() { return enFaceCellulesSuivis.liste; }

int AjouterColonneSuivi(TVyxSortedStringList* liste, const std::string& nom, int largeur, TDessinColonne titre,
                        const std::string& hint, bool) {
    return liste->AjouterColonne(nom, largeur, std::move(titre), {}, {}, {}, hint);
}
void DefinirLignesListeSuivis(TVyxSortedStringList*, const std::string&, const std::string&) {}
void CliquerListeSuivis(TVyxSortedStringList*) {}
void SurvolerListeSuivis(TVyxSortedStringList*, vcl::TShiftState, int, int) {}
void TexteInfoFantomeSuivi(TVyxSortedStringList*, std::string&) {}
void SupprimerSuiviSelectionne(TVyxSortedStringList*) {}
void BasculerDeploiementSuivi(TVyxSortedStringList*) {}
bool CreerActionsSuivi(TVyxSortedStringList*) { return false; }

void InitialiserCellulesSuivis() {}
void FinaliserCellulesSuivis() { enFaceCellulesSuivis = {}; }

} // namespace tvl

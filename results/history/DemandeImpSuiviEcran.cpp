/*
 * Takes from the screens what a print of the multi-year follow-up covers: its type, all the
 * records listed and those chosen among them. LireDemandeImpSuiviEcran picks one reader by
 * TypeSuiviHistorique, and each reader fills Toutes and Choisies from its own list. The screens
 * are only read, and a list form that does not exist leaves both empty.
 */
#include "results/history/DemandeImpSuiviEcran.h"

#include <algorithm>
#include <set>
#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/VclGrille.h"
#include "dialogs/ElevesPanel.h"
#include "people/LignesProfesseurs.h"
#include "people/ListeMetaMatiere.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/EcnNiveauxEtClasses.h"
#include "results/history/TypeSuiviHistorique.h"

namespace tvl {

namespace {

// The list rows (from 0) behind a list's selected display rows, ascending.
std::vector<size_t> RangsChoisisSuiviImp(TVyxCustomList* liste, size_t lignes) {
    // Selected rows are numbered from 1 and count the fixed rows: with one fixed row, selected
    // rows 4 and 2 become ranks 1 and 3. Ranks outside the list's records are dropped, so callers
    // can index Lignes with the result directly, provided they pass that vector's size.
    std::vector<size_t> rangs;
    if (!liste) return rangs;
    const int fixes = liste->FixedRows();
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) {
        const int r = liste->LigneSelectionnee(i) - fixes;
        if (r >= 0 && size_t(r) < lignes) rangs.push_back(size_t(r));
    }
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

// The chosen records in the list's order; one chosen outside the list comes after, in the order chosen.
std::vector<RessourceImpSuivi> DansLOrdreSuiviImp(const std::vector<uint32_t>& choisis, const std::vector<uint32_t>& liste) {
    // With a list of 5, 8, 9 and a choice of 9, 7, 5, the result is 5, 9, 7. The second pass skips
    // 0, which stands for no record here.
    std::vector<RessourceImpSuivi> r;
    for (const uint32_t n : liste)
        if (std::find(choisis.begin(), choisis.end(), n) != choisis.end()) r.push_back({n, false});
    for (const uint32_t n : choisis)
        if (n && std::find(liste.begin(), liste.end(), n) == liste.end()) r.push_back({n, false});
    return r;
}

std::vector<RessourceImpSuivi> RessourcesSuiviImp(const std::vector<uint32_t>& numeros) {
    std::vector<RessourceImpSuivi> r;
    for (const uint32_t n : numeros)
        if (n) r.push_back({n, false});
    return r;
}

void ElevesSuiviImp(DemandeImpSuiviPluriannuel& d) {
    const std::vector<uint32_t> affiches = ElevesAffichesPanelEleves();
    d.Toutes = RessourcesSuiviImp(affiches);
    // A current pupil who is not in the panel's displayed list is still kept, after the others, so
    // Choisies can hold records absent from Toutes.
    d.Choisies = DansLOrdreSuiviImp(ElevesCourants(), affiches);
}

void NiveauxEtClassesSuiviImp(DemandeImpSuiviPluriannuel& d) {
    const TFicheListeNiveauxEtClasses* f = FicheListeNiveauxEtClasses;
    if (!f) return;
    // The row's Niveau goes along with its number, because the number alone does not tell which
    // kind of row it came from. The other readers pass false.
    for (const LigneNiveauxEtClasses& l : f->Lignes) d.Toutes.push_back({l.Enregistrement, l.Niveau});
    for (const size_t i : RangsChoisisSuiviImp(f->ListeNiveauxEtClasses, f->Lignes.size()))
        d.Choisies.push_back({f->Lignes[i].Enregistrement, f->Lignes[i].Niveau});
}

void ProfesseursSuiviImp(DemandeImpSuiviPluriannuel& d) {
    std::vector<uint32_t> liste;
    // The order is that of the sorted teachers' table, and it also decides the order of the chosen
    // teachers, whatever order they were selected in.
    for (const LigneTriProfesseur& l : TableTriProfesseurs()) liste.push_back(l.Professeur);
    d.Toutes = RessourcesSuiviImp(liste);
    // the follow-up follows the teachers' selection of the main window
    d.Choisies = DansLOrdreSuiviImp(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection(), liste);
}

void MetaMatieresSuiviImp(DemandeImpSuiviPluriannuel& d) {
    // The form is asked for only while the list is docked; otherwise the request keeps no
    // reference subject.
    const TFicheListeMetaMatiere* f = ListeMetaMatieresAncree() ? FicheListeMetaMatiere() : nullptr;
    if (!f) return;
    d.Toutes = RessourcesSuiviImp(f->Lignes);
    for (const size_t i : RangsChoisisSuiviImp(f->ListeMetaMatiere->Liste, f->Lignes.size())) d.Choisies.push_back({f->Lignes[i], false});
}

void AnciensElevesSuiviImp(DemandeImpSuiviPluriannuel& d) {
    const TFicheListeAnciensEleves* f = FicheListeAnciensEleves;
    if (!f) return;
    const std::set<uint32_t>& choisis = AnciensElevesSelectionnes();
    // One pass fills both lists, so the chosen ones follow the list's order. Unlike with
    // DansLOrdreSuiviImp, a selected former pupil missing from Lignes is left out.
    for (const AncienEleve& a : f->Lignes) {
        d.Toutes.push_back({a.Eleve, false});
        if (choisis.count(a.Eleve)) d.Choisies.push_back({a.Eleve, false});
    }
}

} // namespace

DemandeImpSuiviPluriannuel LireDemandeImpSuiviEcran() {
    // read only while the screen has it registered: it is shown
    DemandeImpSuiviPluriannuel d;
    d.Affiche = true;
    d.Type = TypeSuiviHistorique;
    // The type is copied into the request first, so the lists always match the type they are
    // returned with. A type without a case returns both lists empty.
    switch (d.Type) {
    case kSuiviEleve: ElevesSuiviImp(d); break;
    case kSuiviClasseOuNiveau: NiveauxEtClassesSuiviImp(d); break;
    case kSuiviProfesseur: ProfesseursSuiviImp(d); break;
    case kSuiviMatiereReference: MetaMatieresSuiviImp(d); break;
    case kSuiviAncienEleve: AnciensElevesSuiviImp(d); break;
    default: break;
    }
    return d;
}

} // namespace tvl

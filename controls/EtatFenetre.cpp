/*
 * Holds the state that the main window and the screens share, with the small functions that read
 * it. A selection keeps its records twice, in a set for lookups and in a vector for the order of
 * choice, and its contents change only through Definir and Vider, which keep the two equal. Sizes
 * are read from tables after the class is held within their bounds. The two list setups undo each
 * other and rely on the list's AvecCreation option to know whether the creation row is there.
 */
#include "controls/EtatFenetre.h"

#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclGrille.h"
#include "recordstore/TablesPourDonnees.h"

namespace tvl {

TSelectionsRessources SelectionRessources;
TEcransAncres EcransAncres;
TEcransActifs EcransActifs;
QWidget* EcranHebergeCourant = nullptr;
TEtatUtilisateur EtatUtilisateur;
bool GrandesPolices = false;
std::array<int32_t, kNombreOnglets> PagesOnglets{};
std::array<int32_t, kNombreOngletsParametres> SousPagesParametres{};

uint32_t CouleurOngletCourant() { return OngletCourant == 0 ? 0 : RegistreCoquille().CouleurOnglet(OngletCourant); }

// ---------------------------------------------------------------- selections

uint32_t ClasseSelectionCourante() {
    return SelectionRessources.Genre == kVueRessourceClasses ? SelectionRessources.Courante().Element() : 0;
}

uint32_t ClasseVueClasses() { return SelectionRessources[kVueRessourceClasses].Element(); }

TSelectionRessource::TSelectionRessource() { LongSetInitialiser(ensemble_); }

TSelectionRessource::~TSelectionRessource() { LongSetLiberer(ensemble_); }

bool TSelectionRessource::Contient(uint32_t numero) const {
    uint32_t position = 0;
    return LongSetChercher(numero, ensemble_, position);
}

// The result of LongSetAjouter filters the duplicates: {7, 0, 3, 7} gives the set {3, 7} and the
// order 7, 3. Courant is left as it is, and Element() prefers it to the first selected.
void TSelectionRessource::Definir(const std::vector<uint32_t>& numeros) {
    LongSetVider(ensemble_);
    ordre_.clear();
    for (uint32_t n : numeros)
        if (n != 0 && LongSetAjouter(n, ensemble_)) ordre_.push_back(n);
}

// The numbers are copied out first because the other overload empties ensemble_, which may be the
// very set passed in. LongSet counts from 1, and the selection order becomes the set's own.
void TSelectionRessource::Definir(const LongSet& ensemble) {
    std::vector<uint32_t> numeros;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) numeros.push_back(ensemble[i]);
    Definir(numeros);
}

void TSelectionRessource::Remplacer(uint32_t numero) { Definir(std::vector<uint32_t>{numero}); }

void TSelectionRessource::Vider() {
    LongSetVider(ensemble_);
    ordre_.clear();
}

TSelectionRessource& TSelectionsRessources::operator[](int vue) {
    if (vue <= 0 || vue >= kNombreVuesRessources) {
        // whatever was written there through a wrong number is not kept
        Vues[0].Vider();
        return Vues[0];
    }
    return Vues[static_cast<size_t>(vue)];
}

void TSelectionsRessources::Reinitialiser() {
    // Liste and Actualiser are left in place: only what refers to records or to docking is reset.
    for (TSelectionRessource& s : Vues) {
        s.Vider();
        s.Ancree = false;
        s.Courant = 0;
    }
    Genre = 0;
}

// ---------------------------------------------------------------- fonts and sizes

int TaillePoliceCreation() { return GrandesPolices ? 8 : 7; }

int ValeurParClasse(const std::array<int, 10>& table, int classe) {
    // Class 1 reads index 0; class 0 is held to 1, and class 14 to 10, which reads index 9.
    return table[static_cast<size_t>(std::clamp(classe, 1, 10) - 1)];
}

int TaillePoliceListe(int classe) { return ValeurParClasse(GrandesPolices ? kPoliceListeGrandes : kPoliceListeNormales, classe); }

int HauteurLigneListe(int classe) { return ValeurParClasse(kHauteurLignes, classe); }

int LargeurPanneauDonnees(int classe) {
    // This table has an entry for class 0, so the class is the index itself: 0 gives 900, 1 gives
    // 400, and 12 is held to 10 and gives 1100.
    return kLargeurPanneauDonnees[static_cast<size_t>(std::clamp(classe, 0, static_cast<int>(kLargeurPanneauDonnees.size()) - 1))];
}

uint32_t CouleurAlternanceLignes(bool alternance, uint32_t couleur) { return alternance ? couleur : 0x00FFFFFFu; }

// ---------------------------------------------------------------- resource lists

namespace {
constexpr TVyxOptions kOptionsModification = AvecCreation | AvecSuppression | AvecModification | AvecDeplacement;
} // namespace

void ConfigurerListeRessourceModifiable(TVyxCustomList* liste) {
    if (!liste) return;
    if (EtatUtilisateur.Verrouille) {
        ConfigurerListeRessourceConsultation(liste);
        return;
    }
    // the creation row is the last fixed row: one more under the titles
    if (!(liste->VyxOptions() & AvecCreation)) {
        // The row count grows first so that the fixed rows never outnumber the rows: a list with
        // one title row and nothing else goes to 2 rows, then to 2 fixed rows.
        if (liste->RowCount() < liste->FixedRows() + 1) liste->SetRowCount(liste->FixedRows() + 1);
        liste->SetFixedRows(liste->FixedRows() + 1);
    }
    // Must stay after the test above, which reads the AvecCreation bit set here; a second call
    // then adds no second creation row.
    liste->SetVyxOptions(liste->VyxOptions() | kOptionsModification);
    liste->SetOptions(liste->Options() | goEditing);
    liste->Editable = true;
}

void ConfigurerListeRessourceConsultation(TVyxCustomList* liste) {
    if (!liste) return;
    // The row goes before the options are cleared, since AvecCreation is the only sign that it
    // exists. On a second call the bit is off and no title row is lost.
    if ((liste->VyxOptions() & AvecCreation) && liste->FixedRows() > 0) liste->SetFixedRows(liste->FixedRows() - 1);
    liste->SetVyxOptions(liste->VyxOptions() & static_cast<TVyxOptions>(~kOptionsModification));
    liste->SetOptions(liste->Options() & static_cast<TListOptions>(~goEditing));
    liste->Editable = false;
}

// Declared with the administration's screen port, whose defaults read them; written here, beside the
// user's state, so that the port's unit needs none of the window state.
bool ModeAccesEnModification() { return TablesDonnees.AccesEnModification(); }
bool ModeAccesEnModificationNonVerrouille() { return ModeAccesEnModification() && !EtatUtilisateur.Verrouille; }

} // namespace tvl

/*
 * Holds the table of pupil groups: its disk form, the changes to a group, and the counts, walks
 * and pick lists built on it. GroupeCourant is both the record under the cursor and the buffer a
 * search key is written into, so a search by name moves the cursor; routines that must keep it
 * hold a TPositionSauvee. The unnamed group is told by its empty name through EstSansNom. The pick
 * list routines share the order of GroupesExtraits, item n being its element n - 1.
 * InitialiserGroupes comes before any use of the table.
 */
#include "tables/structure/TvlGroupe.h"

#include <memory>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"

namespace tvl {


namespace {

constexpr uint32_t kIndexNom_Groupe = 2;
// 4 bytes for Ident, 17 for the name with its length byte, 1 for GenrePeriodes. Extrait and Marque
// are not among them.
constexpr uint32_t kTailleDisqueGroupe = 22;

bool Decoder_Groupe(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Groupe*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    // A byte above 4, say 7, is read as 0, no scheme yet.
    r.GenrePeriodes = d[21] <= 4 ? d[21] : 0;
    return true;
}

void Coder_Groupe(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Groupe*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[21] = r.GenrePeriodes;
}

// Extrait is not on disk, so its starting value is given here: a new group is in the extracted
// walks at once.
void InitialiserGroupe(void* m) { static_cast<Groupe*>(m)->Extrait = 1; }

void DefinirIndexGroupe(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Groupe>(t);
    StockageDefinirIndex(t, kIndexNom_Groupe, 1, true);
    StockageDefinirPartieCle(t, kIndexNom_Groupe, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteGroupe;

uint32_t NumeroCourantGroupe() { return StockageNumeroRecordCourant(UniteGroupe->Table()); }
bool EstSansNom() { return GroupeCourant().Nom.Longueur == 0; }

// numeroGarde is 0 for a creation and the group's own number for a renaming, so that the group is
// not taken for its own duplicate.
bool NomAcceptableGroupe(const std::string& nom, uint32_t numeroGarde) {
    return NomAcceptableServices(UniteGroupe->Table(), 16, nom, numeroGarde, [&] { return GroupesTrouverParNom(nom); },
                                 "TvlGroupeNomVide", "TvlGroupeNomExistant");
}

// Index 0 stands for record order, not for an index. The tests run left to right, so rappel is
// called only for a named record that garder accepts; a record passed over yields false, which
// lets the walk go on, while true from rappel ends it.
bool ParcourirSauf(uint32_t index, bool (*garder)(), RappelGroupes rappel, void* donnees) {
    if (index == 0) return ParcourirNumeros(UniteGroupe->Table(), [&] { return !EstSansNom() && garder() && rappel(donnees); });
    return UniteGroupe->Parcourir(index, [&] { return !EstSansNom() && garder() && rappel(donnees); });
}

uint32_t CompterSauf(bool (*garder)()) {
    uint32_t n = 0;
    UniteGroupe->Parcourir(1, [&] {
        if (!EstSansNom() && garder()) ++n;
        return false;
    });
    return n;
}

void MettreDrapeau(uint32_t decalage, bool valeur) {
    UniteGroupe->Tampon()[decalage] = valeur ? 1 : 0;
    StockageModifierRecord(UniteGroupe->Table());
}

// Creates the unnamed group. It goes straight to Creer, since GroupesCreer refuses an empty name.
void CreerDefautsGroupe() {
    Groupe r;
    GroupesInitialiserEnregistrement(r);
    UniteGroupe->Creer(&r, CM_CREER_GROUPE);
}

} // namespace

DescriptionTable DescriptionGroupes() {
    DescriptionTable d;
    DecrireEnregistrement<Groupe>(d);
    d.Tag = ".GRO";
    d.NumeroTable = 13;
    d.EmplacementCompteur = 11;
    d.OctetCommande = 0x14;
    d.TailleDisque = kTailleDisqueGroupe;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisqueGroupe, Decoder_Groupe}};
    d.Coder = Coder_Groupe;
    d.InitialiserChamps = InitialiserGroupe;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexGroupe;
    d.IndexNom = kIndexNom_Groupe;
    d.CreerParDefaut = CreerGroupesParDefaut;
    return d;
}

TUniteTable& UniteGroupes() { return *UniteGroupe; }
Groupe& GroupeCourant() { return Courant<Groupe>(*UniteGroupe); }
void GroupesInitialiserEnregistrement(Groupe& r) { UniteGroupe->InitialiserEnregistrement(&r); }
void CreerGroupesParDefaut() { UniteGroupe->CreerParDefaut(CM_CREER_GROUPES_PAR_DEFAUT, CreerDefautsGroupe); }
// The family's routines but the count, which here leaves the unnamed group out.
void GroupesLibererTable() { UniteGroupe->LibererTable(); }
void GroupesDefinirTable() { UniteGroupe->DefinirTable(); }
void GroupesSauverPosition() { UniteGroupe->SauverPosition(); }
void GroupesRestaurerPosition() { UniteGroupe->RestaurerPosition(); }
bool GroupesTrouverParCleFichier(uint32_t cle) { return UniteGroupe->TrouverParCleFichier(cle); }
void GroupesDeclarerTable() { UniteGroupe->DeclarerTable(); }
uint32_t GroupesTailleSurDisque(uint32_t nombre) { return UniteGroupe->TailleSurDisque(nombre); }
void GroupesCharger(FluxBase& flux, uint32_t nombre) { UniteGroupe->Charger(flux, nombre); }
void GroupesEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { UniteGroupe->Enregistrer(flux, idents); }
void GroupesAjusterDernierIdent() { UniteGroupe->AjusterDernierIdent(); }
bool GroupesTrouverParIdent(uint32_t ident) { return UniteGroupe->TrouverParIdent(ident); }
bool GroupesConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) {
    return UniteGroupe->ConvertirDepuisDisque(disque, memoire, cle, mode);
}
bool GroupesConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) {
    return UniteGroupe->ConvertirVersDisque(memoire, disque, cle, mode);
}
bool GroupesApresChargementFichiers(bool* suspendu) { return UniteGroupe->ApresChargementFichiers(suspendu); }

bool GroupesCreer(const std::string& nom) {
    if (!NomAcceptableGroupe(nom, 0)) return false;
    Groupe r;
    GroupesInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    return UniteGroupe->Creer(&r, CM_CREER_GROUPE);
}

// The unnamed group is refused, or the empty name that marks it would be lost. The new name
// replaces the whole field, length byte included.
bool GroupeRenommer(const std::string& nom) {
    if (EstSansNom() || !NomAcceptableGroupe(nom, NumeroCourantGroupe())) return false;
    ShortString<16> valeur;
    valeur.Affecter(nom);
    return UniteGroupe->ModifierChamp(CM_MODIFIER_NOM_GROUPE, offsetof(Groupe, Nom), &valeur, sizeof valeur);
}

// 0 is refused, so a group that has a scheme cannot go back to having none through this routine.
bool ModifierNotationGroupe(uint8_t periodicite) {
    if (periodicite < 1 || periodicite > 4 || EstSansNom() || GroupeCourant().GenrePeriodes == periodicite) return false;
    return UniteGroupe->ModifierChamp(CM_MODIFIER_GENRE_NOTATION_GROUPE, offsetof(Groupe, GenrePeriodes), &periodicite, 1);
}

bool SupprimerGroupeCourant() {
    // Taken before anything moves the cursor; the steps below work by number.
    const uint32_t numero = NumeroCourantGroupe();
    if (numero == 0 || EstSansNom()) return false;
    if (SuppressionRefusee(*UniteGroupe, numero, "TvlGroupeUtilise")) return false;
    return UniteGroupe->Supprimer(CM_SUPPRIMER_GROUPE, [numero] {
        // The announcement comes first, while the services and memberships of the group still
        // exist.
        UniteGroupe->AnnoncerAvantSuppression(numero);
        SupprimerServicesDuGroupe(numero);
        SupprimerRelationsGroupeEleveDuGroupe(numero);
    });
}

// Puts the name in the record buffer as the search key and leaves the cursor where the search
// ends; a caller that needs its place saves it first, as GroupeIdentParNom does.
bool GroupesTrouverParNom(const std::string& nom) {
    GroupeCourant().Nom.Affecter(nom);
    return UniteGroupe->Chercher(kIndexNom_Groupe);
}

uint32_t GroupeIdentParNom(const std::string& nom) {
    TPositionSauvee position(UniteGroupe->Table());
    // The result is computed before position is destroyed, so the Ident is that of the group
    // found, and the cursor then goes back.
    return GroupesTrouverParNom(nom) ? GroupeCourant().Ident : 0;
}

uint32_t GroupeNumeroParIdent(uint32_t ident) {
    TPositionSauvee position(UniteGroupe->Table());
    return ident && GroupesTrouverParIdent(ident) ? NumeroCourantGroupe() : 0;
}

uint32_t GroupesCompter() { return CompterSauf([] { return true; }); }
uint32_t GroupesCompterExtraits() { return CompterSauf([] { return GroupeCourant().Extrait != 0; }); }
uint32_t GroupesCompterEnregistrements() { return UniteGroupe->Compter(); }
uint32_t GroupesNombreRecords() { return UniteGroupe->Compter(); }

bool GroupesParcourir(RappelGroupes rappel, void* donnees) {
    return ParcourirSauf(0, [] { return true; }, rappel, donnees);
}
bool GroupesParcourirExtraits(RappelGroupes rappel, void* donnees) {
    return ParcourirSauf(kIndexNom_Groupe, [] { return GroupeCourant().Extrait != 0; }, rappel, donnees);
}
bool GroupesParcourirMarques(RappelGroupes rappel, void* donnees) {
    return ParcourirSauf(kIndexNom_Groupe, [] { return GroupeCourant().Marque != 0; }, rappel, donnees);
}

void GroupeMettreExtrait(bool extrait) { MettreDrapeau(offsetof(Groupe, Extrait), extrait); }
void GroupeMettreMarque(bool marque) { MettreDrapeau(offsetof(Groupe, Marque), marque); }

// The vector travels through donnees because RappelGroupes is a plain function pointer, so the
// lambda cannot capture.
std::vector<uint32_t> GroupesExtraits() {
    std::vector<uint32_t> numeros;
    GroupesParcourirExtraits(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourantGroupe());
            return false;
        },
        &numeros);
    return numeros;
}

std::vector<uint32_t> GroupesParNom() {
    std::vector<uint32_t> numeros;
    ParcourirSauf(
        kIndexNom_Groupe, [] { return true; },
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourantGroupe());
            return false;
        },
        &numeros);
    return numeros;
}

// With extracted groups 4, 9, 7 and 9 remembered, 9 is pushed as the third element, after the item
// for all groups, and choisi becomes 3 - 1 = 2. It stays 0 when the remembered group is not
// listed.
void GroupesRemplirComboBox(std::vector<std::string>& elements, int& choisi, bool selectionParGroupes, uint32_t memorise) {
    elements.assign(1, TraduireCle("TvlGroupeTousLesGroupes"));
    choisi = 0;
    std::string nom;
    for (uint32_t numero : GroupesExtraits()) {
        GroupeDonnerNomDe(numero, nom);
        elements.push_back(nom);
        if (selectionParGroupes && numero == memorise) choisi = int(elements.size()) - 1;
    }
}

void GroupesInitialiserSelectionCourante(std::vector<uint32_t>& selection, uint32_t memorise) {
    selection = GroupesExtraits();
    for (uint32_t numero : selection)
        if (numero == memorise) {
            // The return must follow at once: assign invalidates the iterators of the running
            // loop.
            selection.assign(1, numero);
            return;
        }
}

// The extracted groups are read again, so element means the group the user saw only while the
// extraction is the one the list was filled with. With 4, 9, 7, element 2 gives selection[1] = 9.
// Item 0, or one past the end, leaves every extracted group and does not touch memorise.
void GroupesAppliquerChoixComboBox(int element, std::vector<uint32_t>& selection, uint32_t& memorise) {
    selection = GroupesExtraits();
    if (element <= 0 || element > int(selection.size())) return;
    memorise = selection[size_t(element) - 1];
    selection.assign(1, memorise);
}

void GroupeDonnerNom(std::string& texte) { texte = GroupeCourant().Nom.Texte(); }

// The text is empty for 0, for a number without a record and for the unnamed group; the cursor is
// put back at the end.
void GroupeDonnerNomDe(uint32_t groupe, std::string& texte) {
    texte.clear();
    TPositionSauvee position(UniteGroupe->Table());
    if (groupe && StockageAllerAuRecord(UniteGroupe->Table(), groupe)) texte = GroupeCourant().Nom.Texte();
}

std::string LireNomGroupeCourant() { return GroupeCourant().Nom.Texte(); }
bool GroupeEstVide() { return EstSansNom(); }
bool GroupeSansNom() { return EstSansNom(); }

void InitialiserGroupes() {
    UniteGroupe = std::make_unique<TUniteTable>(DescriptionGroupes());
    UniteGroupe->Initialiser();
}

void FinaliserGroupes() {
    UniteGroupe.reset();
}

} // namespace tvl

#include "tables/structure/TvlGroupe.h"

#include <memory>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/services/TvlService.h"

namespace tvl {

uint32_t GroupeMemorise = 0;

namespace {

constexpr uint32_t kIndexNom = 2;
constexpr uint32_t kTailleDisque = 22;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Groupe*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.GenrePeriodes = d[21] <= 4 ? d[21] : 0;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Groupe*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[21] = r.GenrePeriodes;
}

void Initialiser(void* m) { static_cast<Groupe*>(m)->Extrait = 1; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Groupe>(t);
    StockageDefinirIndex(t, kIndexNom, 1, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

uint32_t NumeroCourant() { return StockageNumeroRecordCourant(Unite->Table()); }
bool EstSansNom() { return GroupeCourant().Nom.Longueur == 0; }

bool NomAcceptable(const std::string& nom, uint32_t numeroGarde) {
    return NomAcceptableServices(Unite->Table(), 16, nom, numeroGarde, [&] { return GroupesTrouverParNom(nom); },
                                 "TvlGroupeNomVide", "TvlGroupeNomExistant");
}

bool ParcourirSauf(uint32_t index, bool (*garder)(), RappelGroupes rappel, void* donnees) {
    if (index == 0) return ParcourirNumeros(Unite->Table(), [&] { return !EstSansNom() && garder() && rappel(donnees); });
    return Unite->Parcourir(index, [&] { return !EstSansNom() && garder() && rappel(donnees); });
}

uint32_t CompterSauf(bool (*garder)()) {
    uint32_t n = 0;
    Unite->Parcourir(1, [&] {
        if (!EstSansNom() && garder()) ++n;
        return false;
    });
    return n;
}

void MettreDrapeau(uint32_t decalage, bool valeur) {
    Unite->Tampon()[decalage] = valeur ? 1 : 0;
    StockageModifierRecord(Unite->Table());
}

void CreerDefauts() {
    Groupe r;
    GroupesInitialiserEnregistrement(r);
    Unite->Creer(&r, CM_CREER_GROUPE);
}

} // namespace

DescriptionTable DescriptionGroupes() {
    DescriptionTable d;
    DecrireEnregistrement<Groupe>(d);
    d.Tag = ".GRO";
    d.NumeroTable = 13;
    d.EmplacementCompteur = 11;
    d.OctetCommande = 0x14;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = Initialiser;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexNom;
    d.CreerParDefaut = CreerGroupesParDefaut;
    return d;
}

TUniteTable& UniteGroupes() { return *Unite; }
Groupe& GroupeCourant() { return Courant<Groupe>(*Unite); }
void GroupesInitialiserEnregistrement(Groupe& r) { Unite->InitialiserEnregistrement(&r); }
void CreerGroupesParDefaut() { Unite->CreerParDefaut(CM_CREER_GROUPES_PAR_DEFAUT, CreerDefauts); }
// The family's routines but the count, which here leaves the unnamed group out.
void GroupesLibererTable() { Unite->LibererTable(); }
void GroupesDefinirTable() { Unite->DefinirTable(); }
void GroupesSauverPosition() { Unite->SauverPosition(); }
void GroupesRestaurerPosition() { Unite->RestaurerPosition(); }
bool GroupesTrouverParCleFichier(uint32_t cle) { return Unite->TrouverParCleFichier(cle); }
void GroupesDeclarerTable() { Unite->DeclarerTable(); }
uint32_t GroupesTailleSurDisque(uint32_t nombre) { return Unite->TailleSurDisque(nombre); }
void GroupesCharger(FluxBase& flux, uint32_t nombre) { Unite->Charger(flux, nombre); }
void GroupesEnregistrer(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite->Enregistrer(flux, idents); }
void GroupesAjusterDernierIdent() { Unite->AjusterDernierIdent(); }
bool GroupesTrouverParIdent(uint32_t ident) { return Unite->TrouverParIdent(ident); }
bool GroupesConvertirDepuisDisque(const void* disque, void* memoire, uint32_t cle, uint8_t mode) {
    return Unite->ConvertirDepuisDisque(disque, memoire, cle, mode);
}
bool GroupesConvertirVersDisque(const void* memoire, void* disque, uint32_t cle, uint8_t mode) {
    return Unite->ConvertirVersDisque(memoire, disque, cle, mode);
}
bool GroupesApresChargementFichiers(bool* suspendu) { return Unite->ApresChargementFichiers(suspendu); }

bool GroupesCreer(const std::string& nom) {
    if (!NomAcceptable(nom, 0)) return false;
    Groupe r;
    GroupesInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    return Unite->Creer(&r, CM_CREER_GROUPE);
}

bool GroupeRenommer(const std::string& nom) {
    if (EstSansNom() || !NomAcceptable(nom, NumeroCourant())) return false;
    ShortString<16> valeur;
    valeur.Affecter(nom);
    return Unite->ModifierChamp(CM_MODIFIER_NOM_GROUPE, offsetof(Groupe, Nom), &valeur, sizeof valeur);
}

bool ModifierNotationGroupe(uint8_t periodicite) {
    if (periodicite < 1 || periodicite > 4 || EstSansNom() || GroupeCourant().GenrePeriodes == periodicite) return false;
    return Unite->ModifierChamp(CM_MODIFIER_GENRE_NOTATION_GROUPE, offsetof(Groupe, GenrePeriodes), &periodicite, 1);
}

bool SupprimerGroupeCourant() {
    const uint32_t numero = NumeroCourant();
    if (numero == 0 || EstSansNom()) return false;
    if (SuppressionRefusee(*Unite, numero, "TvlGroupeUtilise")) return false;
    return Unite->Supprimer(CM_SUPPRIMER_GROUPE, [numero] {
        Unite->AnnoncerAvantSuppression(numero);
        SupprimerServicesDuGroupe(numero);
        SupprimerRelationsGroupeEleveDuGroupe(numero);
    });
}

bool GroupesTrouverParNom(const std::string& nom) {
    GroupeCourant().Nom.Affecter(nom);
    return Unite->Chercher(kIndexNom);
}

uint32_t GroupeIdentParNom(const std::string& nom) {
    TPositionSauvee position(Unite->Table());
    return GroupesTrouverParNom(nom) ? GroupeCourant().Ident : 0;
}

uint32_t GroupeNumeroParIdent(uint32_t ident) {
    TPositionSauvee position(Unite->Table());
    return ident && GroupesTrouverParIdent(ident) ? NumeroCourant() : 0;
}

uint32_t GroupesCompter() { return CompterSauf([] { return true; }); }
uint32_t GroupesCompterExtraits() { return CompterSauf([] { return GroupeCourant().Extrait != 0; }); }
uint32_t GroupesCompterEnregistrements() { return Unite->Compter(); }
uint32_t GroupesNombreRecords() { return Unite->Compter(); }

bool GroupesParcourir(RappelGroupes rappel, void* donnees) {
    return ParcourirSauf(0, [] { return true; }, rappel, donnees);
}
bool GroupesParcourirExtraits(RappelGroupes rappel, void* donnees) {
    return ParcourirSauf(kIndexNom, [] { return GroupeCourant().Extrait != 0; }, rappel, donnees);
}
bool GroupesParcourirMarques(RappelGroupes rappel, void* donnees) {
    return ParcourirSauf(kIndexNom, [] { return GroupeCourant().Marque != 0; }, rappel, donnees);
}

void GroupeMettreExtrait(bool extrait) { MettreDrapeau(offsetof(Groupe, Extrait), extrait); }
void GroupeMettreMarque(bool marque) { MettreDrapeau(offsetof(Groupe, Marque), marque); }

namespace {
std::vector<uint32_t> Extraits() {
    std::vector<uint32_t> numeros;
    GroupesParcourirExtraits(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant());
            return false;
        },
        &numeros);
    return numeros;
}
} // namespace

void GroupesRemplirComboBox(std::vector<std::string>& elements, int& choisi, bool selectionParGroupes) {
    elements.assign(1, TraduireCle("TvlGroupeTousLesGroupes"));
    choisi = 0;
    std::string nom;
    for (uint32_t numero : Extraits()) {
        GroupeDonnerNomDe(numero, nom);
        elements.push_back(nom);
        if (selectionParGroupes && numero == GroupeMemorise) choisi = int(elements.size()) - 1;
    }
}

void GroupesInitialiserSelectionCourante(std::vector<uint32_t>& selection) {
    selection = Extraits();
    for (uint32_t numero : selection)
        if (numero == GroupeMemorise) {
            selection.assign(1, numero);
            return;
        }
}

void GroupesAppliquerChoixComboBox(int element, std::vector<uint32_t>& selection) {
    selection = Extraits();
    if (element <= 0 || element > int(selection.size())) return;
    GroupeMemorise = selection[size_t(element) - 1];
    selection.assign(1, GroupeMemorise);
}

void GroupeDonnerNom(std::string& texte) { texte = GroupeCourant().Nom.Texte(); }

void GroupeDonnerNomDe(uint32_t groupe, std::string& texte) {
    texte.clear();
    TPositionSauvee position(Unite->Table());
    if (groupe && StockageAllerAuRecord(Unite->Table(), groupe)) texte = GroupeCourant().Nom.Texte();
}

std::string LireNomGroupeCourant() { return GroupeCourant().Nom.Texte(); }
bool GroupeEstVide() { return EstSansNom(); }
bool GroupeSansNom() { return EstSansNom(); }

void InitialiserGroupes() {
    GroupeMemorise = 0;
    Unite = std::make_unique<TUniteTable>(DescriptionGroupes());
    Unite->Initialiser();
    TableGroupesInternet = VoisineDeUnite(UniteGroupes);
}

void FinaliserGroupes() {
    TableGroupesInternet = VoisineAbsente(".GRO");
    Unite.reset();
}

} // namespace tvl

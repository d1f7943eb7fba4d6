#include "tables/structure/TvlNiveau.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/services/CrochetsServices.h"
#include "tables/DeclarationsImport.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"

namespace tvl {

const NiveauStandard kNiveauxStandard[7] = {{'6', "TvlNiveau6EME"}, {'5', "TvlNiveau5EME"}, {'4', "TvlNiveau4EME"},
                                            {'3', "TvlNiveau3EME"}, {'2', "TvlNiveau2NDE"}, {'1', "TvlNiveau1ERE"},
                                            {'T', "TvlNiveauTERM"}};

namespace {

constexpr uint32_t kIndexNom = 2;
constexpr uint32_t kTailleDisque = 273;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Niveau*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Modifiable = d[15] != 0;
    r.TexteInformatif.Lire(d + 16);
    r.TextePublie = d[272] != 0;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Niveau*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[15] = r.Modifiable;
    r.TexteInformatif.Ecrire(d + 16);
    d[272] = r.TextePublie;
}

void Initialiser(void* m) { static_cast<Niveau*>(m)->Modifiable = 1; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Niveau>(t);
    StockageDefinirIndex(t, kIndexNom, 1, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite;

uint32_t NumeroCourant() { return StockageNumeroRecordCourant(Unite->Table()); }
bool CourantModifiable() { return NiveauCourant().Modifiable != 0; }

void CreerDefauts() {
    Niveau r;
    NiveauxInitialiserEnregistrement(r);
    r.Modifiable = 0;
    Unite->Creer(&r, CM_CREER_NIVEAU);
    for (const NiveauStandard& s : kNiveauxStandard) {
        r.Nom.Affecter(TraduireCle(s.Cle));
        Unite->Creer(&r, CM_CREER_NIVEAU);
    }
}

bool NomAcceptable(const std::string& nom, uint32_t numeroGarde) {
    return NomAcceptableServices(Unite->Table(), 10, nom, numeroGarde, [&] { return NiveauxTrouverParNom(nom); },
                                 "TvlNiveauNomVide", "TvlNiveauNomExistant");
}

bool TrouverStandard(char caractere) {
    std::string nom;
    LibelleNiveauStandard(caractere, nom);
    return !nom.empty() && NiveauxTrouverParNom(nom);
}

bool SupprimerCourant() {
    const uint32_t numero = NumeroCourant();
    return Unite->Supprimer(CM_SUPPRIMER_NIVEAU, [numero] {
        if (ClassesServices.RetirerNiveau) ClassesServices.RetirerNiveau(numero);
        SupprimerRelationsNiveauMetaMatiereDuNiveau(numero);
        Unite->AnnoncerAvantSuppression(numero);
    });
}

} // namespace

DescriptionTable DescriptionNiveaux() {
    DescriptionTable d;
    DecrireEnregistrement<Niveau>(d);
    d.Tag = ".NIV";
    d.NumeroTable = 3;
    d.EmplacementCompteur = 1;
    d.OctetCommande = 0x0E;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{9, 0, 1, 6}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = Initialiser;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexNom;
    d.CreerParDefaut = CreerNiveauxParDefaut;
    return d;
}

TUniteTable& UniteNiveaux() { return *Unite; }
Niveau& NiveauCourant() { return Courant<Niveau>(*Unite); }
void NiveauxInitialiserEnregistrement(Niveau& r) { Unite->InitialiserEnregistrement(&r); }
void CreerNiveauxParDefaut() { Unite->CreerParDefaut(CM_CREER_NIVEAUX_PAR_DEFAUT, CreerDefauts); }
TVL_DEFINIR_FAMILLE(Niveaux, *Unite)

void LibelleNiveauStandard(char caractere, std::string& texte) {
    texte.clear();
    for (const NiveauStandard& s : kNiveauxStandard)
        if (s.Caractere == caractere) texte = TraduireCle(s.Cle);
}

bool NiveauxCreer(const std::string& nom, bool modifiable) {
    if (!NomAcceptable(nom, 0)) return false;
    Niveau r;
    NiveauxInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Modifiable = modifiable ? 1 : 0;
    return Unite->Creer(&r, CM_CREER_NIVEAU);
}

bool NiveauRenommer(const std::string& nom) {
    if (!CourantModifiable()) {
        SignalerRefusServices("TvlNiveauNonModifiable");
        return false;
    }
    if (!NomAcceptable(nom, NumeroCourant())) return false;
    ShortString<10> valeur;
    valeur.Affecter(nom);
    return Unite->ModifierChamp(CM_MODIFIER_LIBELLE_NIVEAU, offsetof(Niveau, Nom), &valeur, sizeof valeur);
}

bool NiveauxModifier(const Niveau& r) {
    if (!CourantModifiable()) {
        SignalerRefusServices("TvlNiveauNonModifiable");
        return false;
    }
    if (!NomAcceptable(r.Nom.Texte(), NumeroCourant())) return false;
    return Unite->Modifier(&r, CM_MODIFIER_NIVEAU);
}

bool NiveauModifierTexteInformatif(uint32_t niveau, const std::string& texte) {
    if (niveau == 0 || !StockageAllerAuRecord(Unite->Table(), niveau)) return false;
    ShortString<255> valeur;
    valeur.Affecter(texte);
    return Unite->ModifierChamp(CM_MODIFIER_TEXTEINFORMATIF_NIVEAU, offsetof(Niveau, TexteInformatif), &valeur,
                                sizeof valeur);
}

bool NiveauModifierAvecTexteInformatif(uint32_t niveau, bool publie) {
    if (niveau == 0 || !StockageAllerAuRecord(Unite->Table(), niveau)) return false;
    const uint8_t valeur = publie ? 1 : 0;
    return Unite->ModifierChamp(CM_MODIFIER_PUBLIER_TEXTEINFORMATIF_NIVEAU, offsetof(Niveau, TextePublie), &valeur, 1);
}

bool NiveauxTrouverParNom(const std::string& nom) {
    NiveauCourant().Nom.Affecter(nom);
    return Unite->Chercher(kIndexNom);
}

bool NiveauTrouverParLibelle(const std::string& nom) { return NiveauxTrouverParNom(nom); }

bool NiveauxTrouverParCode(const std::string& code) {
    return code.size() <= 10 && NiveauxTrouverParNom(code) && NiveauCourant().Nom.Texte() == code;
}

uint32_t NiveauIdentParNom(const std::string& nom) {
    TPositionSauvee position(Unite->Table());
    return NiveauxTrouverParNom(nom) ? NiveauCourant().Ident : 0;
}

bool NiveauxTrouverQuatrieme() { return TrouverStandard('4'); }
bool NiveauxTrouverTroisieme() { return TrouverStandard('3'); }
bool NiveauxTrouverTerminale() { return TrouverStandard('T'); }

bool NiveauEstTroisieme() {
    const uint32_t courant = NumeroCourant();
    TPositionSauvee position(Unite->Table());
    return courant != 0 && NiveauxTrouverTroisieme() && NumeroCourant() == courant;
}

uint32_t NiveauDeQuatriemeOuTroisieme(int lequel) {
    TPositionSauvee position(Unite->Table());
    return (lequel == 0 ? NiveauxTrouverQuatrieme() : NiveauxTrouverTroisieme()) ? NumeroCourant() : 0;
}

uint32_t NiveauQuatrieme() { return NiveauDeQuatriemeOuTroisieme(0); }
uint32_t CompterNiveaux() { return NiveauxCompter(); }

void NiveauDonnerLibelle(bool avecRang, std::string& texte) {
    texte = NiveauCourant().Nom.Texte();
    if (!avecRang || texte.empty()) return;
    ShortString<10> nom = NiveauCourant().Nom;
    for (size_t i = 0; i < std::size(kNiveauxStandard); ++i) {
        ShortString<10> standard;
        standard.Affecter(TraduireCle(kNiveauxStandard[i].Cle));
        if (ComparerChaineCourte(&nom, &standard, sizeof nom) == 0) {
            texte += " (" + std::to_string(i + 1) + ")";
            return;
        }
    }
}

void LireNomNiveauALaPosition(uint32_t position, std::string& texte) {
    texte.clear();
    TPositionSauvee garde(Unite->Table());
    if (StockageAllerALaPosition(Unite->Table(), kIndexNom, position)) texte = NiveauCourant().Nom.Texte();
}

void NiveauListerClasses(uint32_t niveau, std::string& texte) {
    texte.clear();
    if (!ClassesServices.NomsClassesDuNiveau) return;
    for (const std::string& nom : ClassesServices.NomsClassesDuNiveau(niveau)) texte += (texte.empty() ? "" : ", ") + nom;
}

bool NiveauxParcourir(RappelNiveaux rappel, void* donnees) {
    return ParcourirNumeros(Unite->Table(), [&] { return rappel(donnees); });
}

bool NiveauEstModifiable(uint32_t niveau) {
    TPositionSauvee position(Unite->Table());
    return niveau != 0 && StockageAllerAuRecord(Unite->Table(), niveau) && CourantModifiable();
}

bool NiveauEstUtilise() {
    const uint32_t numero = NumeroCourant();
    return (ClassesServices.NiveauUtilise && ClassesServices.NiveauUtilise(numero)) || Unite->Veto(numero).has_value();
}

bool NiveauNonSupprimable() { return !CourantModifiable() || NiveauEstUtilise(); }

bool NiveauSupprimer() {
    if (!CourantModifiable()) {
        SignalerRefusServices("TvlNiveauNiveauNonSupprimable");
        return false;
    }
    if (SuppressionRefusee(*Unite, NumeroCourant(), "TvlNiveauPasSupprimeCarUtilise")) return false;
    return SupprimerCourant();
}

bool NiveauxSupprimer() { return NiveauSupprimer(); }

bool NiveauxSupprimerSelection(std::vector<uint32_t>& ensemble) {
    std::vector<uint32_t> gardes;
    bool supprime = false, nonModifiable = false;
    {
        TCommandeEnCours cmd(CM_SUPPRIMER_NIVEAUX);
        TCrochetTable crochet;
        for (uint32_t numero : ensemble) {
            if (!StockageAllerAuRecord(Unite->Table(), numero)) continue;
            nonModifiable = nonModifiable || !CourantModifiable();
            if (NiveauNonSupprimable() || !SupprimerCourant()) gardes.push_back(numero);
            else supprime = true;
        }
    }
    ensemble = gardes;
    if (!supprime && !gardes.empty())
        SignalerRefusServices(gardes.size() == 1 && nonModifiable ? "TvlNiveauNiveauNonSupprimable"
                              : gardes.size() > 1                ? "TvlNiveauPasSupprimesCarUtilises"
                                                                 : "TvlNiveauPasSupprimeCarUtilise");
    return supprime;
}

void NiveauxPurgerNonUtilises() {
    std::vector<uint32_t> aSupprimer;
    TPositionSauvee position(Unite->Table());
    Unite->Parcourir(1, [&] {
        if (NiveauCourant().Ident != 1 && !NiveauNonSupprimable()) aSupprimer.push_back(NumeroCourant());
        return false;
    });
    if (aSupprimer.empty()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_NIVEAUX);
    TCrochetTable crochet;
    for (uint32_t numero : aSupprimer)
        if (StockageAllerAuRecord(Unite->Table(), numero)) SupprimerCourant();
}

void InitialiserNiveaux() {
    Unite = std::make_unique<TUniteTable>(DescriptionNiveaux());
    Unite->Initialiser();
    // Another base's levels only pair with this base's of the same name: a level is never created
    // by an import.
    DeclarationImport import;
    import.IndexCle = kIndexNom;
    import.CreerSiAbsent = false;
    import.Ecraser = false;
    DeclarerImport(*Unite, import);
    // What the classes ask of the levels.
    NiveauxClassesCrochets.TrouverParLibelle = [](const std::string& libelle) -> uint32_t {
        if (!Unite || !Unite->Table()) return 0;
        TPositionSauvee position(Unite->Table());
        return NiveauTrouverParLibelle(libelle) ? NumeroCourant() : 0;
    };
    NiveauxClassesCrochets.CreerModifiable = [](const std::string& libelle) -> uint32_t {
        if (!Unite || !Unite->Table()) return 0;
        return NiveauxCreer(libelle, true) ? NumeroCourant() : 0;
    };
    NiveauxClassesCrochets.Libelle = [](uint32_t niveau) -> std::string {
        if (!Unite || !Unite->Table() || niveau == 0) return {};
        TPositionSauvee position(Unite->Table());
        return StockageAllerAuRecord(Unite->Table(), niveau) ? NiveauCourant().Nom.Texte() : std::string();
    };
    NiveauxClassesCrochets.LibelleStandard = [](char c) {
        std::string texte;
        LibelleNiveauStandard(c, texte);
        return texte;
    };
}

void FinaliserNiveaux() {
    if (Unite) RetirerImport(*Unite);
    Unite.reset();
}

} // namespace tvl

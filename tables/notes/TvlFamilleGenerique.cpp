#include "tables/notes/TvlFamilleGenerique.h"

#include <memory>

#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/personnes/Referentiels.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

constexpr uint32_t kTailleDisque = 64;
constexpr uint32_t kTailleAvant6 = 60;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Professeurs;

TTableStockage* T() { return Unite->Table(); }
FamilleGenerique& C() { return Courant<FamilleGenerique>(*Unite); }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<FamilleGenerique*>(m);
    r.Ident = LireU32(d);
    r.Supprime = d[4] != 0;
    r.Categorie = d[5];
    r.Nom.Lire(d + 6);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 60), kNumeroTableFamillesGeneriques);
    return true;
}

// Before 6.0.0.0 no record carried a deletion.
bool DecoderAvant6(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<FamilleGenerique*>(m);
    r.Ident = LireU32(d);
    r.Supprime = 0;
    r.Categorie = d[4];
    r.Nom.Lire(d + 5);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 56), kNumeroTableFamillesGeneriques);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const FamilleGenerique*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Supprime;
    d[5] = r.Categorie;
    r.Nom.Ecrire(d + 6);
    EcrireU32(IdentProprietaireGenerique(r.Proprietaire), d + 60);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<FamilleGenerique>(t);
    StockageDefinirIndex(t, kIndexNomFamilleGenerique, 4, true);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 2, &b.Categorie, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomFamilleGenerique, 4, &b.Proprietaire, 4, ComparerCardinal);
}

bool ChercherCle(const FamilleGenerique& cle) {
    C() = cle;
    C().Supprime = 0;
    return Unite->Chercher(kIndexNomFamilleGenerique);
}

// A record of the base file, of a partial load, or of a teacher's file read back.
void InsererLu(void* m, uint32_t identFichier) {
    const auto lue = *static_cast<const FamilleGenerique*>(m);
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableFamillesGeneriques)) {
        if (lue.Proprietaire != kProprietaireEtranger) CreerFamilleGenerique(lue.Categorie, lue.Nom.Texte(), lue.Proprietaire);
        return;
    }
    if (!ModeTransfert) {
        C() = lue;
        StockageAjouterRecord(T());
        VerifierChargementBase(".FGN");
        return;
    }
    if (ChercherCle(lue)) {
        if (lue.Supprime) {
            SupprimerFamilleGenerique();
            return;
        }
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableFamillesGeneriques, identFichier, C().Ident);
        return;
    }
    // a family the teacher deleted and the base never had stays deleted
    if (lue.Supprime) return;
    // a common family of the file becomes the teacher's: read back again, it is found as his
    const uint32_t proprietaire = lue.Proprietaire ? lue.Proprietaire : ProfesseurConnecte;
    if (CreerFamilleGenerique(lue.Categorie, lue.Nom.Texte(), proprietaire) ||
        FamilleGeneriqueTrouver(lue.Categorie, lue.Nom.Texte(), proprietaire))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableFamillesGeneriques, identFichier, C().Ident);
}

// A teacher's own families are never brought over from another base.
bool IgnorerALImport(const void* lu) { return static_cast<const FamilleGenerique*>(lu)->Proprietaire != 0; }

} // namespace

uint32_t ProprietaireGeneriqueLu(uint32_t ident, int numeroTable) {
    if (ident == 0) return 0;
    if (const uint32_t numero = NumeroDepuisIdentLu(Professeurs, ident)) return numero;
    // Another base's teachers are neither read with its bank nor brought over: a record that names
    // one stays owned, so that it is left out, rather than taken for a common one.
    const bool sansProfesseurs = !UniteProfesseurs().Table() || UniteProfesseurs().Compter() == 0;
    if (ident == kIdentProprietaireEtranger || sansProfesseurs || FichierBaseDonnees.EstTableSelectionnee(numeroTable))
        return kProprietaireEtranger;
    return 0;
}

uint32_t ProfesseurGeneriqueLu(uint32_t ident) { return NumeroDepuisIdentLu(Professeurs, ident); }

uint32_t IdentProprietaireGenerique(uint32_t professeur) {
    return professeur == kProprietaireEtranger ? kIdentProprietaireEtranger : IdentPourDisque(Professeurs, professeur);
}

std::string LibelleCategorieGenerique(uint8_t categorie) {
    switch (categorie) {
    case 0: return TraduireCle("EcnAppreciationGeneriqueComportement");
    case 1: return TraduireCle("EcnAppreciationGeneriqueProgression");
    case 2: return TraduireCle("EcnAppreciationGeneriqueConseil");
    case 3: return TraduireCle("EcnAppreciationGeneriqueAssiduite");
    case 4: return TraduireCle("EcnAppreciationGeneriqueAutonomie");
    case 5: return TraduireCle("EcnAppreciationGeneriqueGlobale");
    case 6: return TraduireCle("EcnAppreciationGeneriqueCommentaireA");
    case 7: return TraduireCle("EcnAppreciationGeneriqueCommentaireB");
    case 8: return TraduireCle("EcnAppreciationGeneriqueCommentaireC");
    case 9: return TraduireCle("EcnAppreciationGeneriqueCPE");
    case 10: return TraduireCle("EcnAppreciationGeneriqueAnnuelle");
    default: return {};
    }
}

DescriptionTable DescriptionFamillesGeneriques() {
    DescriptionTable d;
    DecrireEnregistrement<FamilleGenerique>(d);
    d.Tag = ".FGN";
    d.NumeroTable = kNumeroTableFamillesGeneriques;
    d.EmplacementCompteur = 104;
    d.OctetCommande = 0x68;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAvant6, DecoderAvant6}, {{6, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteFamillesGeneriques() { return *Unite; }
FamilleGenerique& FamilleGeneriqueCourante() { return C(); }

TVL_DEFINIR_FAMILLE(FamillesGeneriques, *Unite)

uint32_t FamillesGeneriquesNombre() { return Unite->Compter(); }
bool FamilleGeneriqueTrouverParIdent(uint32_t ident) { return Unite->TrouverParIdent(ident); }

bool FamilleGeneriqueTrouver(uint8_t categorie, const std::string& nom, uint32_t proprietaire) {
    if (!T()) return false;
    FamilleGenerique cle;
    Unite->InitialiserEnregistrement(&cle);
    cle.Categorie = categorie;
    cle.Nom.Affecter(nom);
    cle.Proprietaire = proprietaire;
    return ChercherCle(cle);
}

bool CreerFamilleGenerique(uint8_t categorie, const std::string& nom, uint32_t proprietaire) {
    FamilleGenerique r;
    Unite->InitialiserEnregistrement(&r);
    r.Proprietaire = proprietaire;
    r.Categorie = categorie;
    r.Nom.Affecter(nom);
    return Unite->Creer(&r, CM_CREER_FAMILLE_GENERIQUE);
}

bool ModifierFamilleGenerique(const FamilleGenerique& r) { return Unite->Modifier(&r, CM_MODIFIER_FAMILLE_GENERIQUE); }

bool ModifierNomFamilleGenerique(const std::string& nom) {
    return ModifierTexteCourant<50>(*Unite, CM_MODIFIER_NOM_FAMILLE_GENERIQUE, offsetof(FamilleGenerique, Nom), nom);
}

void SupprimerFamilleGenerique() {
    if (FamilleGeneriqueNonSupprimable()) return;
    Unite->Supprimer(CM_SUPPRIMER_FAMILLE_GENERIQUE, [] { AppreciationsGeneriquesSupprimerFamille(NumeroCourant(*Unite)); });
}

bool FamilleGeneriqueNonSupprimable() { return false; }

bool FamilleGeneriqueContientAppreciations() {
    const uint32_t famille = NumeroCourant(*Unite);
    return famille != 0 && AppreciationsGeneriquesCompterFamille(famille) > 0;
}

void FamillesGeneriquesVisibles(uint32_t professeur, LongSet& idents) {
    if (!T()) return;
    ParcourirIndex(*Unite, 1, [&] {
        if (C().Proprietaire == 0 || C().Proprietaire == professeur) LongSetAjouter(C().Ident, idents);
        return false;
    });
}

bool FamillesGeneriquesParcourir(RappelFamilleGenerique rappel, void* donnees) {
    return T() && ParcourirIndex(*Unite, 0, rappel, donnees);
}

void InitialiserFamillesGeneriques() {
    Unite = std::make_unique<TUniteTable>(DescriptionFamillesGeneriques());
    Unite->Initialiser();
    Professeurs = VoisineParTag(".PRO");
    InscrireUniteTable(".FGN", *Unite);
    DeclarationImport import;
    import.IndexCle = kIndexNomFamilleGenerique;
    import.Ignorer = IgnorerALImport;
    import.CommandeCreation = CM_CREER_FAMILLE_GENERIQUE;
    import.CommandeModification = CM_MODIFIER_FAMILLE_GENERIQUE;
    DeclarerImport(*Unite, import);
}

void FinaliserFamillesGeneriques() {
    if (Unite) RetirerImport(*Unite);
    Professeurs = {};
    Unite.reset();
}

} // namespace tvl

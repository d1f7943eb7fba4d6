#include "tables/notes/TvlAppreciationGenerique.h"

#include <memory>

#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/personnes/Referentiels.h"
#include "tables/notes/TvlFamilleGenerique.h"

namespace tvl {

namespace {

constexpr uint32_t kTailleDisque = 272;
constexpr uint32_t kTailleAvant6 = 268;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Familles;

TTableStockage* T() { return Unite->Table(); }
AppreciationGenerique& C() { return Courant<AppreciationGenerique>(*Unite); }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AppreciationGenerique*>(m);
    r.Ident = LireU32(d);
    r.Supprime = d[4] != 0;
    r.Famille = NumeroDepuisIdentLu(Familles, LireU32(d + 8));
    r.Texte.Lire(d + 12);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 268), kNumeroTableAppreciationsGeneriques);
    return true;
}

bool DecoderAvant6(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AppreciationGenerique*>(m);
    r.Ident = LireU32(d);
    r.Supprime = 0;
    r.Famille = NumeroDepuisIdentLu(Familles, LireU32(d + 4));
    r.Texte.Lire(d + 8);
    r.Proprietaire = ProprietaireGeneriqueLu(LireU32(d + 264), kNumeroTableAppreciationsGeneriques);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AppreciationGenerique*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Supprime;
    EcrireU32(IdentPourDisque(Familles, r.Famille), d + 8);
    r.Texte.Ecrire(d + 12);
    EcrireU32(IdentProprietaireGenerique(r.Proprietaire), d + 268);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AppreciationGenerique>(t);
    StockageDefinirIndex(t, kIndexTexteAppreciationGenerique, 4, true);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 2, &b.Famille, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 3, &b.Proprietaire, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexTexteAppreciationGenerique, 4, &b.Texte, sizeof b.Texte, ComparerChaineCourte);
}

bool ChercherCle(const AppreciationGenerique& cle) {
    C() = cle;
    C().Supprime = 0;
    return Unite->Chercher(kIndexTexteAppreciationGenerique);
}

void InsererLu(void* m, uint32_t identFichier) {
    const auto lue = *static_cast<const AppreciationGenerique*>(m);
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroTableAppreciationsGeneriques)) {
        if (lue.Proprietaire != kProprietaireEtranger && lue.Famille != 0)
            CreerAppreciationGenerique(lue.Famille, lue.Texte.Texte(), lue.Proprietaire);
        return;
    }
    if (!ModeTransfert) {
        C() = lue;
        StockageAjouterRecord(T());
        VerifierChargementBase(".AGN");
        return;
    }
    if (ChercherCle(lue)) {
        if (lue.Supprime) {
            SupprimerAppreciationGenerique();
            return;
        }
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationsGeneriques, identFichier, C().Ident);
        return;
    }
    // A teacher's file brings back only the teacher's own texts; one of a family the base does not
    // hold, or one the teacher deleted, is not created.
    if (lue.Supprime || lue.Proprietaire == 0 || lue.Famille == 0) return;
    if (CreerAppreciationGenerique(lue.Famille, lue.Texte.Texte(), lue.Proprietaire))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationsGeneriques, identFichier, C().Ident);
}

// From another base: only common texts of a family that came over.
bool IgnorerALImport(const void* lu) {
    const auto& r = *static_cast<const AppreciationGenerique*>(lu);
    return r.Proprietaire != 0 || r.Famille == 0;
}

template <class Action>
void ParcourirFamilleProprietaire(uint32_t famille, uint32_t proprietaire, Action&& action) {
    if (!T()) return;
    AppreciationGenerique cle;
    Unite->InitialiserEnregistrement(&cle);
    cle.Famille = famille;
    cle.Proprietaire = proprietaire;
    C() = cle;
    ParcourirIndex(
        T(), kIndexTexteAppreciationGenerique, true, false,
        [&] { return C().Supprime == 0 && C().Famille == famille && C().Proprietaire == proprietaire; }, [] { return true; },
        [&] {
            action();
            return false;
        });
}

} // namespace

DescriptionTable DescriptionAppreciationsGeneriques() {
    DescriptionTable d;
    DecrireEnregistrement<AppreciationGenerique>(d);
    d.Tag = ".AGN";
    d.NumeroTable = kNumeroTableAppreciationsGeneriques;
    d.EmplacementCompteur = 105;
    d.OctetCommande = 0x69;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAvant6, DecoderAvant6}, {{6, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteAppreciationsGeneriques() { return *Unite; }
AppreciationGenerique& AppreciationGeneriqueCourante() { return C(); }

TVL_DEFINIR_FAMILLE(AppreciationsGeneriques, *Unite)

uint32_t AppreciationsGeneriquesNombre() { return Unite->Compter(); }

bool CreerAppreciationGenerique(uint32_t famille, const std::string& texte, uint32_t proprietaire) {
    AppreciationGenerique r;
    Unite->InitialiserEnregistrement(&r);
    r.Famille = famille;
    r.Texte.Affecter(texte);
    r.Proprietaire = proprietaire;
    return Unite->Creer(&r, CM_CREER_APPRECIATION_GENERIQUE);
}

bool ModifierAppreciationGenerique(const AppreciationGenerique& r) {
    return Unite->Modifier(&r, CM_MODIFIER_APPRECIATION_GENERIQUE);
}

bool ModifierLibelleAppreciationGenerique(const std::string& texte) {
    return ModifierTexteCourant<255>(*Unite, CM_MODIFIER_LIBELLE_APPRECIATION_GENERIQUE, offsetof(AppreciationGenerique, Texte),
                                     texte);
}

void SupprimerAppreciationGenerique() {
    if (AppreciationGeneriqueNonSupprimable()) return;
    Unite->Supprimer(CM_SUPPRIMER_APPRECIATION_GENERIQUE);
}

bool AppreciationGeneriqueNonSupprimable() { return false; }

void AppreciationsGeneriquesSupprimerFamille(uint32_t famille) {
    if (famille == 0 || !T()) return;
    ParcourirNumeros(T(), [&] {
        if (C().Famille == famille) SupprimerAppreciationGenerique();
        return false;
    });
}

uint32_t AppreciationsGeneriquesCompterFamille(uint32_t famille) {
    uint32_t n = 0;
    if (famille == 0 || !T()) return 0;
    ParcourirNumeros(T(), [&] {
        if (C().Famille == famille) ++n;
        return false;
    });
    return n;
}

uint32_t AppreciationsGeneriquesCompterFamilleProprietaire(uint32_t famille, uint32_t proprietaire) {
    uint32_t n = 0;
    ParcourirFamilleProprietaire(famille, proprietaire, [&] { ++n; });
    return n;
}

bool AppreciationsGeneriquesAllerAuPremier(uint32_t famille, uint32_t proprietaire) {
    if (!T()) return false;
    const uint32_t avant = StockageNumeroRecordCourant(T());
    AppreciationGenerique cle;
    Unite->InitialiserEnregistrement(&cle);
    cle.Famille = famille;
    cle.Proprietaire = proprietaire;
    C() = cle;
    StockageChercherCle(T(), kIndexTexteAppreciationGenerique);
    if (StockageStatut > 0 && C().Supprime == 0 && C().Famille == famille && C().Proprietaire == proprietaire) return true;
    // none: the cursor stays where it was
    if (avant != 0) StockageAllerAuRecord(T(), avant);
    return false;
}

void AppreciationsGeneriquesVisibles(uint32_t professeur, LongSet& idents) {
    if (!T()) return;
    ParcourirIndex(*Unite, 1, [&] {
        if (C().Proprietaire == 0 || C().Proprietaire == professeur) LongSetAjouter(C().Ident, idents);
        return false;
    });
}

bool AppreciationsGeneriquesParcourir(RappelAppreciationGenerique rappel, void* donnees) {
    return ParcourirIndex(
        T(), 1, false, false, [] { return true; }, [] { return true; }, [&] { return rappel(donnees); });
}

void InitialiserAppreciationsGeneriques() {
    Unite = std::make_unique<TUniteTable>(DescriptionAppreciationsGeneriques());
    Unite->Initialiser();
    Familles = VoisineParTag(".FGN");
    InscrireUniteTable(".AGN", *Unite);
    DeclarationImport import;
    import.IndexCle = kIndexTexteAppreciationGenerique;
    import.Ignorer = IgnorerALImport;
    import.CommandeCreation = CM_CREER_APPRECIATION_GENERIQUE;
    import.CommandeModification = CM_MODIFIER_APPRECIATION_GENERIQUE;
    DeclarerImport(*Unite, import);
}

void FinaliserAppreciationsGeneriques() {
    if (Unite) RetirerImport(*Unite);
    Familles = {};
    Unite.reset();
}

} // namespace tvl

#include "tables/personnes/TvlEnumerations.h"

#include <memory>

#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DialoguesPourDonnees.h"

namespace tvl {

ElevesPourEnumerations ElevesEnumerations;

namespace {

constexpr uint32_t kIndexGenreLibelle = 2;

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Enumeration*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Genre = d[40];
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Enumeration*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    d[40] = r.Genre;
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Enumeration>(t);
    StockageDefinirIndex(t, kIndexGenreLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreLibelle, 1, &b.Genre, 1, ComparerOctets);
    StockageDefinirPartieCle(t, kIndexGenreLibelle, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// A kind-2 label of an old base is a pupil regime: it goes to the regimes table instead.
bool Ecarter(const void* m, uint32_t, uint32_t) {
    const auto& r = *static_cast<const Enumeration*>(m);
    if (r.Genre != 2) return false;
    if (ElevesEnumerations.CreerRegimeEleve) ElevesEnumerations.CreerRegimeEleve(r.Libelle.Texte(), 0);
    return true;
}

void ReinitialiserCriteres() {
    if (DialoguesDonnees.ReinitialiserCriteresExtraction) DialoguesDonnees.ReinitialiserCriteresExtraction();
}

std::unique_ptr<TUniteTable> Unite;

uint32_t Numero() { return StockageNumeroRecordCourant(Unite->Table()); }

} // namespace

DescriptionTable DescriptionEnumerations() {
    DescriptionTable d;
    DecrireEnregistrement<Enumeration>(d);
    d.Tag = ".ENU";
    d.NumeroTable = 28;
    d.EmplacementCompteur = 26;
    d.OctetCommande = 0x23;
    d.TailleDisque = 44;
    d.Dispositions = {{{0, 0, 0, 0}, 44, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.FusionEnTransfert = false;
    d.Ecarter = Ecarter;
    return d;
}

TUniteTable& UniteEnumerations() { return *Unite; }
Enumeration& EnumerationCourante() { return Courant<Enumeration>(*Unite); }

void EnumerationsInitialiserEnregistrement(Enumeration& r) { Unite->InitialiserEnregistrement(&r); }
void CreerEnumerationsParDefaut() {}
TVL_DEFINIR_FAMILLE(Enumerations, *Unite)

bool CreerEnumeration(const std::string& libelle, uint8_t genre) {
    Enumeration r;
    EnumerationsInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    r.Genre = genre;
    const bool ok = Unite->Creer(&r, CM_CREER_ENUMERATION);
    ReinitialiserCriteres();
    return ok;
}

bool ModifierLibelleEnumeration(const std::string& libelle) {
    ShortString<35> valeur;
    valeur.Affecter(libelle);
    return Unite->ModifierChamp(CM_MODIFIER_LIBELLE_ENUMERATION, offsetof(Enumeration, Libelle), &valeur, sizeof valeur);
}

void SupprimerEnumeration() {
    if (ReseauRefuserChangement()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_ENUMERATION);
    Unite->SauverPosition();
    TCrochetTable crochet;
    Unite->RestaurerPosition();
    if (StockageStatut != 1) return;
    const uint32_t numero = Numero();
    const uint8_t genre = EnumerationCourante().Genre;
    ReseauTables.Signaler(kOperationSuppression, Unite->IndexRegistre(),
                          static_cast<uint32_t>(EnumerationCourante().CleFichier));
    if (ElevesEnumerations.Retirer) ElevesEnumerations.Retirer(numero, genre);
    if (!StockageAllerAuRecord(Unite->Table(), numero)) return;
    StockageSupprimerRecord(Unite->Table());
    ReinitialiserCriteres();
    FichierBaseDonnees.MarquerBaseModifiee();
}

bool EnumerationEstUtilisee() {
    return ElevesEnumerations.EstUtilisee && ElevesEnumerations.EstUtilisee(Numero(), EnumerationCourante().Genre);
}

bool EnumerationsTrouverParLibelle(const std::string& libelle, uint8_t genre) {
    Enumeration& b = EnumerationCourante();
    b.Genre = genre;
    b.Libelle.Affecter(libelle);
    return Unite->Chercher(kIndexGenreLibelle);
}

void EnumerationsPositionnerSurGenre(uint8_t genre) { EnumerationsTrouverParLibelle("", genre); }

uint32_t EnumerationsPositionPremierDuGenre(uint8_t genre) {
    EnumerationsPositionnerSurGenre(genre);
    if (StockageStatut <= 0) return 0;
    return StockagePositionCourante(Unite->Table(), kIndexGenreLibelle);
}

bool EnumerationsAllerAuNieme(uint8_t genre, uint32_t n) {
    const uint32_t premier = EnumerationsPositionPremierDuGenre(genre);
    if (premier == 0 || n == 0) return false;
    return StockageAllerALaPosition(Unite->Table(), kIndexGenreLibelle, premier + n - 1);
}

uint32_t EnumerationRangDansGenre() {
    TPositionSauvee position(Unite->Table());
    const uint32_t ici = StockagePositionCourante(Unite->Table(), kIndexGenreLibelle);
    const uint32_t premier = EnumerationsPositionPremierDuGenre(EnumerationCourante().Genre);
    return ici - premier + 1;
}

uint32_t EnumerationsCompterGenre(uint8_t genre) {
    TPositionSauvee position(Unite->Table());
    const uint32_t premier = EnumerationsPositionPremierDuGenre(genre);
    if (premier == 0 || EnumerationCourante().Genre != genre) return 0;
    // The first label of the next kind, or the end of the index.
    const uint32_t suivant = genre == 255 ? 0 : EnumerationsPositionPremierDuGenre(uint8_t(genre + 1));
    return (suivant ? suivant : Unite->Compter() + 1) - premier;
}

bool EnumerationsParcourir(RappelEnumeration rappel, void* donnees) {
    return ParcourirNumeros(Unite->Table(), [&] { return rappel(donnees); });
}

bool StatutEstUtilise(uint32_t numero) {
    if (!ElevesEnumerations.StatutTenu) return false;
    if (numero == 0) return ElevesEnumerations.StatutTenu(0);
    TPositionSauvee position(Unite->Table());
    if (!StockageAllerAuRecord(Unite->Table(), numero) || EnumerationCourante().Genre != 3) return false;
    return ElevesEnumerations.StatutTenu(numero);
}

uint32_t PremierStatutUtilise(const std::vector<uint32_t>& liste, bool& trouve) {
    for (uint32_t numero : liste)
        if (StatutEstUtilise(numero)) {
            trouve = true;
            return numero;
        }
    trouve = false;
    return 0;
}

uint32_t EnumerationsCompterStatutsUtilises() {
    uint32_t n = StatutEstUtilise(0) ? 1 : 0;
    ParcourirNumeros(Unite->Table(), [&] {
        if (EnumerationCourante().Genre == 3 && StatutEstUtilise(Numero())) ++n;
        return false;
    });
    return n;
}

uint32_t EnumerationsCompterStatutsUtilisesDans(const std::vector<uint32_t>& liste) {
    uint32_t n = 0;
    for (uint32_t numero : liste)
        if (StatutEstUtilise(numero)) ++n;
    return n;
}

void EnumerationsConvertirRegimes() {
    if (ModeTransfert || !EstVersionFichierAnterieure(3, 0, 0, 5)) return;
    ParcourirNumeros(Unite->Table(), [] {
        if (EnumerationCourante().Genre != 2) return false;
        const uint32_t numero = Numero();
        const uint32_t regime =
            ElevesEnumerations.TrouverRegime ? ElevesEnumerations.TrouverRegime(EnumerationCourante().Libelle.Texte()) : 0;
        if (ElevesEnumerations.RemplacerParRegime) ElevesEnumerations.RemplacerParRegime(numero, regime);
        if (StockageAllerAuRecord(Unite->Table(), numero)) SupprimerEnumeration();
        return false;
    });
}

void InitialiserEnumerations() {
    Unite = std::make_unique<TUniteTable>(DescriptionEnumerations());
    Unite->Initialiser();
    InscrireUniteTable(".ENU", *Unite);
}

void FinaliserEnumerations() {
    ElevesEnumerations = {};
    Unite.reset();
}

} // namespace tvl

/*
 * Keeps the table of other schools: its disk codec, its search indexes, and creation, edits,
 * deletion and lookups that work on one current record. Searches put their key in that record's
 * buffer, so finding a school replaces the one a caller was working on. Whether a school is in use
 * is asked of the pupils and history tables, by the kind numbers of the header.
 * InitialiserEtablissements must run first, since the functions dereference UniteEtablissement
 * untested.
 */
#include "tables/personnes/TvlEtablissement.h"

#include <memory>

#include "tables/CatalogueTables.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/DialoguesPourDonnees.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexCodeEtablissement = 2;

// A string is a length byte and its characters, so Code, of 8, takes 9 bytes from 4 and Sigle
// starts at 13. Disk offsets are 4 less than those in memory because CleFichier is not stored.
bool DecoderEtablissement(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Etablissement*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Sigle.Lire(d + 13);
    r.Nom.Lire(d + 20);
    r.Lieu.Lire(d + 51);
    return true;
}

void CoderEtablissement(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Etablissement*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Sigle.Ecrire(d + 13);
    r.Nom.Ecrire(d + 20);
    r.Lieu.Ecrire(d + 51);
}

// Key parts are addresses inside the current record's buffer, which is why a search fills that
// buffer first. Codes and names may repeat; the triple of Sigle, Nom and Lieu is the unique key.
void DefinirIndexEtablissement(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Etablissement>(t);
    StockageDefinirIndex(t, kIndexCodeEtablissement, 1, false);
    StockageDefinirPartieCle(t, kIndexCodeEtablissement, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(t, 3, 3, true);
    StockageDefinirPartieCle(t, 3, 1, &b.Sigle, sizeof b.Sigle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, 3, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, 3, 3, &b.Lieu, sizeof b.Lieu, ComparerChaineCourte);
    StockageDefinirIndex(t, 4, 1, false);
    StockageDefinirPartieCle(t, 4, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteEtablissement;

void ReinitialiserCriteresEtablissement() {
    DialoguesDonnees.ReinitialiserCriteresExtraction();
}

UsageParEleves Derniers() { return {*UniteEtablissement, kDernierEtablissementEleves, ".ELE"}; }

} // namespace

DescriptionTable DescriptionEtablissements() {
    DescriptionTable d;
    DecrireEnregistrement<Etablissement>(d);
    d.Tag = ".ETA";
    d.NumeroTable = 24;
    d.EmplacementCompteur = 22;
    d.OctetCommande = 0x1F;
    d.TailleDisque = 84;
    d.Dispositions = {{{0, 0, 0, 0}, 84, DecoderEtablissement}};
    d.Coder = CoderEtablissement;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexEtablissement;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(Etablissement, Etablissements, EtablissementCourant, *UniteEtablissement)

bool CreerEtablissement(const std::string& code, const std::string& sigle, const std::string& nom,
                        const std::string& lieu) {
    Etablissement r;
    EtablissementsInitialiserEnregistrement(r);
    r.Code.Affecter(code);
    r.Sigle.Affecter(sigle);
    r.Nom.Affecter(nom);
    r.Lieu.Affecter(lieu);
    const bool ok = UniteEtablissement->Creer(&r, CM_CREER_ETABLISSEMENT);
    ReinitialiserCriteresEtablissement();
    return ok;
}

// The template number is the capacity of the field and must follow its ShortString in the header;
// the offset is the one in memory, 8 for Code, not 4 as on disk.
bool ModifierCodeEtablissement(const std::string& code) {
    return ModifierTexteCourant<8>(*UniteEtablissement, CM_MODIFIER_CODE_ETABLISSEMENT, offsetof(Etablissement, Code), code);
}
bool ModifierSigleEtablissement(const std::string& sigle) {
    return ModifierTexteCourant<6>(*UniteEtablissement, CM_MODIFIER_SIGLE_ETABLISSEMENT, offsetof(Etablissement, Sigle), sigle);
}
bool ModifierNomEtablissement(const std::string& nom) {
    return ModifierTexteCourant<30>(*UniteEtablissement, CM_MODIFIER_NOM_ETABLISSEMENT, offsetof(Etablissement, Nom), nom);
}
bool ModifierLieuEtablissement(const std::string& lieu) {
    return ModifierTexteCourant<30>(*UniteEtablissement, CM_MODIFIER_LIEU_ETABLISSEMENT, offsetof(Etablissement, Lieu), lieu);
}

// The announcement gives the record number while the school still exists, so that the references
// to it can be cleared first.
void SupprimerEtablissement() {
    UniteEtablissement->Supprimer(CM_SUPPRIMER_ETABLISSEMENT,
                                  [] { UniteEtablissement->AnnoncerAvantSuppression(NumeroCourant(*UniteEtablissement)); });
    ReinitialiserCriteresEtablissement();
}

bool EtablissementEstUtilise() {
    const uint32_t numero = NumeroCourant(*UniteEtablissement);
    return ReferenceTenueParEvenements(".ETA", kEtablissementEleves, ".ELE", numero) ||
           ReferenceTenueParEvenements(".ETA", kEtablissementHistorique, ".HIS", numero);
}

// Deletes the walk's current school when nothing refers to it, and returns false so that the walk
// goes on to the next.
void EtablissementsPurger() {
    TCrochetTable crochet;
    ParcourirIndex(*UniteEtablissement, kIndexCodeEtablissement, [] {
        if (!EtablissementEstUtilise()) SupprimerEtablissement();
        return false;
    });
}

void EtablissementsApresChargement() {
    if (ConversionEnCours) EtablissementsPurger();
}

bool EtablissementsTrouverParCode(const std::string& code) {
    EtablissementCourant().Code.Affecter(code);
    return UniteEtablissement->Chercher(kIndexCodeEtablissement);
}

// These four look at the pupils' last school alone: a school found just in the history counts as
// used for the purge but not here.
bool EtablissementEstDernierDUnEleve(uint32_t etablissement) { return Derniers().Tenu(etablissement); }
uint32_t PremierEtablissementUtiliseDuTableau(const std::vector<uint32_t>& liste, bool& trouve) {
    return Derniers().PremierTenu(liste, trouve);
}
uint32_t EtablissementsCompterUtilises() { return Derniers().CompterTenus(); }
uint32_t EtablissementsDuTableauCompterUtilises(const std::vector<uint32_t>& liste) {
    return Derniers().CompterTenusDans(liste);
}

// Code ABC, Sigle LYC, Nom Hugo and Lieu Paris give "ABC - LYC Hugo - Paris", and without code or
// Sigle "Hugo - Paris". With no table the text comes back empty. The cut at 11 fits a full code of
// 8 plus the 3 characters of the separator.
void FormaterNomEtablissementCourant(bool avecCode, std::string& texte) {
    texte.clear();
    if (!UniteEtablissement->Table()) return;
    const Etablissement& r = EtablissementCourant();
    if (avecCode && r.Code.Longueur != 0) texte = (r.Code.Texte() + " - ").substr(0, 11);
    if (r.Sigle.Longueur != 0) texte += r.Sigle.Texte() + " ";
    texte += r.Nom.Texte();
    if (r.Lieu.Longueur != 0) texte += " - " + r.Lieu.Texte();
}

bool EtablissementsParcourir(RappelEtablissement rappel, void* donnees) {
    return ParcourirIndex(*UniteEtablissement, kIndexCodeEtablissement, rappel, donnees);
}

void InitialiserEtablissements() {
    ConstruireUnite(UniteEtablissement, DescriptionEtablissements());
}

void FinaliserEtablissements() {
    UniteEtablissement.reset();
}

} // namespace tvl

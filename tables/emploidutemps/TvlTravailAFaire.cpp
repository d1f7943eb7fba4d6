#include "tables/emploidutemps/TvlTravailAFaire.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/emploidutemps/CahiersDesTravaux.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"

namespace tvl {

namespace {

constexpr int kNumeroTableTravailAFaire = 140;
constexpr int kEmplacementCompteurTravailAFaire = 144;
constexpr uint32_t kIndexCahierLibelleTravail = 2, kIndexCleTravail = 3, kIndexEcheanceTravail = 4, kIndexCahierEcheanceTravail = 5;

std::unique_ptr<TUniteTable> UniteTravailAFaire_;
TableVoisine CahiersTravailAFaire_;

TTableStockage* T_TravailAFaire() { return UniteTravailAFaire_ ? UniteTravailAFaire_->Table() : nullptr; }
TravailAFaire& C_TravailAFaire() { return Courant<TravailAFaire>(*UniteTravailAFaire_); }
bool TravailCourantExiste() { return T_TravailAFaire() && StockageNumeroRecordCourant(T_TravailAFaire()) != 0; }

bool DecoderTravailAFaire(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<TravailAFaire*>(m);
    r.Ident = LireU32(d);
    r.DateEcheance = LireDouble(d + 8);
    r.Libelle.Lire(d + 16);
    r.Genre = d[272];
    r.CahierDeTexte = NumeroDepuisIdentLu(CahiersTravailAFaire_, LireU32(d + 276));
    return true;
}

void CoderTravailAFaire(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const TravailAFaire*>(m);
    std::memset(d, 0, kTailleTravailAFaire);
    EcrireU32(r.Ident, d);
    EcrireDouble(r.DateEcheance, d + 8);
    r.Libelle.Ecrire(d + 16);
    d[272] = r.Genre;
    EcrireU32(IdentPourDisque(CahiersTravailAFaire_, r.CahierDeTexte), d + 276);
}

void DefinirIndexTravailAFaire(TTableStockage* t) {
    const auto& b = EnregistrementCourant<TravailAFaire>(t);
    StockageDefinirIndex(t, kIndexCahierLibelleTravail, 2, false);
    StockageDefinirPartieCle(t, kIndexCahierLibelleTravail, 1, &b.CahierDeTexte, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCahierLibelleTravail, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexEcheanceTravail, 1, false);
    StockageDefinirPartieCle(t, kIndexEcheanceTravail, 1, &b.DateEcheance, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexCahierEcheanceTravail, 3, true);
    StockageDefinirPartieCle(t, kIndexCahierEcheanceTravail, 1, &b.CahierDeTexte, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCahierEcheanceTravail, 2, &b.DateEcheance, 8, ComparerReels);
    StockageDefinirPartieCle(t, kIndexCahierEcheanceTravail, 3, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// A merged base's work whose entry did not come through has nothing to hang on.
bool IgnorerTravailImporte(const void* lu) { return static_cast<const TravailAFaire*>(lu)->CahierDeTexte == 0; }

template <class Action>
bool DuCahier(uint32_t cahier, Action action) {
    if (!T_TravailAFaire()) return false;
    TPositionSauvee position(T_TravailAFaire());
    std::memset(UniteTravailAFaire_->Tampon(), 0, sizeof(TravailAFaire));
    C_TravailAFaire().CahierDeTexte = cahier;
    return ParcourirIndex(T_TravailAFaire(), kIndexCahierEcheanceTravail, true, false,
                          [&] { return C_TravailAFaire().CahierDeTexte == cahier; }, [] { return true; }, action);
}

uint32_t CompterGenre(uint32_t cahier, uint8_t genre) {
    uint32_t n = 0;
    DuCahier(cahier, [&] {
        if (genre == kTravailTousGenres || C_TravailAFaire().Genre == genre) ++n;
        return false;
    });
    return n;
}

bool GenreDe(uint32_t travail, uint8_t genre) {
    const auto r = T_TravailAFaire() ? LireEnregistrement<TravailAFaire>(travail) : std::nullopt;
    return r && r->Genre == genre;
}

} // namespace

DescriptionTable DescriptionTravauxAFaire() {
    DescriptionTable d;
    DecrireEnregistrement<TravailAFaire>(d);
    d.Tag = ".TAF";
    // the work of a teacher's own entries only, whatever screen writes it
    d.EcriturePermise = [](const void* m) { return CahierPermisAuProfesseurConnecte(static_cast<const TravailAFaire*>(m)->CahierDeTexte); };
    d.NumeroTable = kNumeroTableTravailAFaire;
    d.EmplacementCompteur = kEmplacementCompteurTravailAFaire;
    d.OctetCommande = 0x93;
    d.TailleDisque = kTailleTravailAFaire;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleTravailAFaire, DecoderTravailAFaire}};
    d.Coder = CoderTravailAFaire;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexTravailAFaire;
    d.IndexCleFichier = kIndexCleTravail;
    return d;
}

TVL_DEFINIR_UNITE(TravailAFaire, TravauxAFaire, TravailAFaireCourant, *UniteTravailAFaire_)

void TravauxAFaireRecalerCompteur() {
    if (T_TravailAFaire()) UniteTravailAFaire_->AjusterDernierIdent();
}

bool CreerTravailAFaire(const std::string& libelle, uint8_t genre, uint32_t cahier, double echeance) {
    if (!T_TravailAFaire()) return false;
    TravailAFaire r{};
    r.Libelle.Affecter(libelle);
    r.Genre = genre;
    r.CahierDeTexte = cahier;
    r.DateEcheance = echeance;
    return UniteTravailAFaire_->Creer(&r, CM_CREER_TRAVAIL_A_FAIRE);
}

bool ModifierTravailAFaire(const TravailAFaire& r) {
    return TravailCourantExiste() && UniteTravailAFaire_->Modifier(&r, CM_MODIFIER_TRAVAIL_A_FAIRE);
}

bool ModifierLibelleTravailAFaire(const std::string& libelle) {
    if (!TravailCourantExiste()) return false;
    ShortString<255> valeur;
    valeur.Affecter(libelle);
    return ModifierChampCourant(*UniteTravailAFaire_, CM_MODIFIER_LIBELLE_TRAVAIL_A_FAIRE, &TravailAFaire::Libelle, valeur);
}

bool ModifierDateTravailAFaire(double echeance) {
    return TravailCourantExiste() &&
           ModifierChampCourant(*UniteTravailAFaire_, CM_MODIFIER_DATE_TRAVAIL_A_FAIRE, &TravailAFaire::DateEcheance, echeance);
}

void SupprimerTravailAFaire() {
    if (!TravailCourantExiste()) return;
    // The documents detach inside the bracket, once the record is found again.
    UniteTravailAFaire_->Supprimer(CM_SUPPRIMER_TRAVAIL_A_FAIRE, [] {
        UniteTravailAFaire_->AnnoncerAvantSuppression(StockageNumeroRecordCourant(T_TravailAFaire()));
    });
}

bool TravailAFaireExiste(uint32_t cahier, const std::string& libelle, double echeance) {
    if (!T_TravailAFaire()) return false;
    TravailAFaire& b = C_TravailAFaire();
    b.CahierDeTexte = cahier;
    b.DateEcheance = echeance;
    b.Libelle.Affecter(libelle);
    return UniteTravailAFaire_->Chercher(kIndexCahierEcheanceTravail);
}

bool ParcourirTravauxAFaireDuCahier(RappelTravailAFaire rappel, uint32_t cahier, void* donnees) {
    return DuCahier(cahier, [&] { return rappel(donnees); });
}

bool ParcourirTravauxAFaireEntreDates(RappelTravailAFaire rappel, double debut, double fin, void* donnees) {
    if (!T_TravailAFaire()) return false;
    const double premier = std::max(1.0, std::floor(debut)), dernier = std::floor(fin);
    if (dernier < premier) return false;
    TPositionSauvee position(T_TravailAFaire());
    std::memset(UniteTravailAFaire_->Tampon(), 0, sizeof(TravailAFaire));
    C_TravailAFaire().DateEcheance = premier;
    return ParcourirIndex(T_TravailAFaire(), kIndexEcheanceTravail, true, false,
                          [&] { return std::floor(C_TravailAFaire().DateEcheance) <= dernier; },
                          [&] { return C_TravailAFaire().DateEcheance >= premier; }, [&] { return rappel(donnees); });
}

std::vector<std::pair<uint32_t, TravailAFaire>> TravauxAFaireEntreDates(double debut, double fin) {
    std::vector<std::pair<uint32_t, TravailAFaire>> v;
    ParcourirTravauxAFaireEntreDates(
        [](void* p) {
            static_cast<std::vector<std::pair<uint32_t, TravailAFaire>>*>(p)->emplace_back(StockageNumeroRecordCourant(T_TravailAFaire()),
                                                                                        C_TravailAFaire());
            return false;
        },
        debut, fin, &v);
    return v;
}

std::vector<uint32_t> TravauxDuCahier(uint32_t cahier) {
    std::vector<uint32_t> v;
    DuCahier(cahier, [&] {
        v.push_back(StockageNumeroRecordCourant(T_TravailAFaire()));
        return false;
    });
    return v;
}

std::vector<uint32_t> PositionsTravauxDuCahier(uint32_t cahier) {
    std::vector<uint32_t> v;
    for (uint32_t t : TravauxDuCahier(cahier)) v.push_back(StockagePositionDuRecord(T_TravailAFaire(), t, kIndexEcheanceTravail));
    return v;
}

uint32_t CahierDeTexteCompterTravaux(uint32_t cahier) { return CompterGenre(cahier, kTravailTousGenres); }
uint32_t CahierDeTexteCompterTravauxAApprendre(uint32_t cahier) { return CompterGenre(cahier, kTravailAApprendre); }
uint32_t CahierDeTexteCompterTravauxAFaire(uint32_t cahier) { return CompterGenre(cahier, kTravailAFaire); }

bool TravailAFaireEstAApprendre() { return TravailCourantExiste() && C_TravailAFaire().Genre == kTravailAApprendre; }
bool TravailAFaireEstAFaire() { return TravailCourantExiste() && C_TravailAFaire().Genre == kTravailAFaire; }
bool TravailAFaireEstAApprendre(uint32_t travail) { return GenreDe(travail, kTravailAApprendre); }
bool TravailAFaireEstAFaire(uint32_t travail) { return GenreDe(travail, kTravailAFaire); }

std::string LireLibelleTravailAFaire() { return TravailCourantExiste() ? C_TravailAFaire().Libelle.Texte() : std::string(); }

std::string LireLibelleTravailAFaire(uint32_t travail) {
    const auto r = T_TravailAFaire() ? LireEnregistrement<TravailAFaire>(travail) : std::nullopt;
    return r ? r->Libelle.Texte() : std::string();
}

std::string LireDateTravailAFaire(bool nomsLongs) {
    if (!TravailCourantExiste()) return {};
    return FormaterEcheanceTravailAFaire(C_TravailAFaire().DateEcheance, nomsLongs);
}

std::string FormaterEcheanceTravailAFaire(double date, bool nomsLongs) {
    if (date <= 0) return {};
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(date, annee, mois, jour);
    const ReglagesRegionaux& g = Reglages();
    const int32_t j = JourDeLaSemaine(date) - 1;
    const char* nomJour = nomsLongs ? g.NomsLongsJours[j] : g.NomsCourtsJours[j];
    const char* nomMois = nomsLongs ? g.NomsLongsMois[mois - 1] : g.NomsCourtsMois[mois - 1];
    return std::string(nomJour) + " " + std::to_string(jour) + " " + nomMois;
}

std::string LireGenreTravailAFaire(uint8_t genre) {
    switch (genre) {
    case kTravailTousGenres: return TraduireCle("TvlTravailAFaireGenreTous");
    case kTravailAApprendre: return TraduireCle("TvlTravailAFaireGenreAApprendre");
    case kTravailAFaire: return TraduireCle("TvlTravailAFaireGenreAFaire");
    default: return {};
    }
}

void InitialiserTravauxAFaire() {
    ConstruireUnite(UniteTravailAFaire_, DescriptionTravauxAFaire());
    CahiersTravailAFaire_ = VoisineParTag(".CDC");
    DeclarationImport import;
    // Idents of two bases come from two counters: a work is the same one by its entry and text.
    import.IndexCle = kIndexCahierLibelleTravail;
    import.Ecraser = false;
    import.Ignorer = IgnorerTravailImporte;
    DeclarerImport(*UniteTravailAFaire_, import);
}

void FinaliserTravauxAFaire() {
    if (UniteTravailAFaire_) RetirerImport(*UniteTravailAFaire_);
    UniteTravailAFaire_.reset();
}

} // namespace tvl

/*
 * Stores the agenda events: it converts them between disk and memory, sorts them by start date,
 * and creates, changes and deletes them through one unit built by InitialiserEvenements, which
 * must come before any other use. Single-field changes all pass through ChampEvenements and apply
 * to the current record. Deleting an event also removes its relations with classes, groups and
 * teachers, which live in tables of their own.
 */
#include "tables/web/TvlEvenements.h"

#include <memory>

#include "tables/CatalogueTables.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexDateDebut = 3;

// CleFichier is not on disk, so Ident and Titre lie four bytes earlier than in memory. Titre ends
// at byte 24 and the gap up to 31 is skipped, which brings DateDebut and all that follows to the
// same offsets as in Evenement. A change of offset here has to be made in CoderEvenements too.
bool DecoderEvenements(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Evenement*>(m);
    r.Ident = LireU32(d);
    r.Titre.Lire(d + 4);
    r.DateDebut = LireDouble(d + 32);
    r.DateFin = LireDouble(d + 40);
    r.HeureDebut = LireDouble(d + 48);
    r.HeureFin = LireDouble(d + 56);
    r.SansHoraire = d[64];
    r.Couleur = LireU32(d + 68);
    r.Commentaire.Lire(d + 72);
    r.Publie = d[328];
    return true;
}

void CoderEvenements(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Evenement*>(m);
    EcrireU32(r.Ident, d);
    r.Titre.Ecrire(d + 4);
    EcrireDouble(r.DateDebut, d + 32);
    EcrireDouble(r.DateFin, d + 40);
    EcrireDouble(r.HeureDebut, d + 48);
    EcrireDouble(r.HeureFin, d + 56);
    d[64] = r.SansHoraire;
    EcrireU32(r.Couleur, d + 68);
    r.Commentaire.Ecrire(d + 72);
    d[328] = r.Publie;
}

void DefinirIndexEvenements(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Evenement>(t);
    StockageDefinirIndex(t, kIndexDateDebut, 1, false);
    // The key is the buffer's DateDebut alone, compared as an 8-byte real; events starting on the
    // same date are not ordered further by this key.
    StockageDefinirPartieCle(t, kIndexDateDebut, 1, &b.DateDebut, 8, ComparerReelsCroissants);
}

std::unique_ptr<TUniteTable> Unite_Evenements;

// The size sent is that of T, so T has to be the exact type of the field at that offset: a double
// sends 8 bytes, a uint8_t 1, a ShortString<20> 21. A wider type would spill over the next field,
// hence the conversions made by the callers.
template <class T>
bool ChampEvenements(uint32_t commande, uint32_t decalage, T valeur) {
    return Unite_Evenements->ModifierChamp(commande, decalage, &valeur, sizeof valeur);
}

} // namespace

DescriptionTable DescriptionEvenements() {
    DescriptionTable d;
    DecrireEnregistrement<Evenement>(d);
    d.Tag = ".IEV";
    d.NumeroTable = 132;
    // Differs from NumeroTable, unlike in the answer choices where both are 112; one cannot be
    // derived from the other.
    d.EmplacementCompteur = 133;
    // The same byte as in the CM_ constants of this table, 0x807Fxxxx.
    d.OctetCommande = 0x7F;
    d.TailleDisque = 336;
    d.Dispositions = {{{0, 0, 0, 0}, 336, DecoderEvenements}};
    d.Coder = CoderEvenements;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexEvenements;
    d.IndexCleFichier = 2;
    d.FusionEnTransfert = false;
    return d;
}

void CreerEvenementsParDefaut() {}
void EvenementsMettreAJourApresChargement() {}
TVL_DEFINIR_UNITE(Evenement, Evenements, EvenementCourant, *Unite_Evenements)

bool CreerEvenement(const std::string& titre, bool sansHoraire, uint32_t couleur, double dateDebut, double dateFin,
                    double heureDebut, double heureFin, const std::string& commentaire, bool publie) {
    Evenement r;
    EvenementsInitialiserEnregistrement(r);
    r.Titre.Affecter(titre);
    r.Commentaire.Affecter(commentaire);
    r.SansHoraire = sansHoraire ? 1 : 0;
    r.Couleur = couleur;
    r.DateDebut = dateDebut;
    r.DateFin = dateFin;
    // The hours are stored as given even when sansHoraire is true; the flag does not clear them.
    r.HeureDebut = heureDebut;
    r.HeureFin = heureFin;
    r.Publie = publie ? 1 : 0;
    return Unite_Evenements->Creer(&r, CM_CREER_INTERNETEVENEMENT);
}

bool ModifierTitreEvenement(const std::string& titre) {
    ShortString<20> v;
    v.Affecter(titre);
    return ChampEvenements(CM_MODIFIER_TITRE_INTERNETEVENEMENT, offsetof(Evenement, Titre), v);
}
bool ModifierDateDebutEvenement(double v) {
    return ChampEvenements(CM_MODIFIER_DATEDEDEBUT_INTERNETEVENEMENT, offsetof(Evenement, DateDebut), v);
}
bool ModifierDateFinEvenement(double v) { return ChampEvenements(CM_MODIFIER_DATEDEFIN_INTERNETEVENEMENT, offsetof(Evenement, DateFin), v); }
bool ModifierHeureDebutEvenement(double v) {
    return ChampEvenements(CM_MODIFIER_HEUREDEDEBUT_INTERNETEVENEMENT, offsetof(Evenement, HeureDebut), v);
}
bool ModifierHeureFinEvenement(double v) {
    return ChampEvenements(CM_MODIFIER_HEUREDEFIN_INTERNETEVENEMENT, offsetof(Evenement, HeureFin), v);
}
bool ModifierSansHoraireEvenement(bool v) {
    // Turned into a uint8_t of 0 or 1, the type of the field in the record.
    return ChampEvenements(CM_MODIFIER_SANSHORAIRE_INTERNETEVENEMENT, offsetof(Evenement, SansHoraire), uint8_t(v ? 1 : 0));
}
bool ModifierPublieEvenement(bool v) {
    return ChampEvenements(CM_MODIFIER_PUBLIE_INTERNETEVENEMENT, offsetof(Evenement, Publie), uint8_t(v ? 1 : 0));
}
bool ModifierCouleurEvenement(uint32_t v) { return ChampEvenements(CM_MODIFIER_COULEUR_INTERNETEVENEMENT, offsetof(Evenement, Couleur), v); }
bool ModifierCommentaireEvenement(const std::string& commentaire) {
    ShortString<255> v;
    v.Affecter(commentaire);
    return ChampEvenements(CM_MODIFIER_COMMENTAIRE_INTERNETEVENEMENT, offsetof(Evenement, Commentaire), v);
}

void SupprimerEvenement() {
    // The function given to Supprimer reads the event's number from the cursor, so the event must
    // still be current when it runs. Left in place, the relations would keep naming a record
    // number that no longer stands for this event.
    Unite_Evenements->Supprimer(CM_SUPPRIMER_INTERNETEVENEMENT, [] {
        const uint32_t numero = StockageNumeroRecordCourant(Unite_Evenements->Table());
        for (TUniteRelations* r : {&UniteRelationsEvenementClasse(), &UniteRelationsEvenementGroupe(),
                                   &UniteRelationsEvenementProfesseur()})
            r->SupprimerRelationsDeA(numero);
    });
}

bool SupprimerEvenementDe(uint32_t numero) {
    // Puts the cursor back on leaving, including on the early return, so the caller's current
    // event is not disturbed by the move to numero.
    TPositionSauvee position(Unite_Evenements->Table());
    if (numero == 0 || !StockageAllerAuRecord(Unite_Evenements->Table(), numero)) return false;
    SupprimerEvenement();
    return true;
}

void InitialiserEvenements() {
    ConstruireUnite(Unite_Evenements, DescriptionEvenements());
}

void FinaliserEvenements() { Unite_Evenements.reset(); }

} // namespace tvl

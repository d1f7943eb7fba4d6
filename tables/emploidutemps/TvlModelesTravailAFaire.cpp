/*
 * Keeps the table of work models, each owned by a teacher or, under owner 0, common to all. The
 * description built here hands the unit its disk codec, its index and its default records;
 * creation, renaming and deletion then go through that unit, each under its own command number.
 * Searches and walks by owner write their key into the current record and follow the owner and
 * label index. The start-up routine has to build the unit first: until it has, creations, changes
 * and searches answer False.
 */
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/CrochetsTables.h"

namespace tvl {

// A record stores the text translated when it is created, not the key, so the keys serve again
// later to recognise a default by its wording.
const ModeleParDefaut kModelesTravailAFaireParDefaut[5] = {
    {"TvlModeleTravailAFaireLeconDuJour", kGenreModeleAApprendre},
    {"TvlModeleTravailAFaireRevisionGeneralePourControle", kGenreModeleAApprendre},
    {"TvlModeleTravailAFaireChapitre", kGenreModeleAApprendre},
    {"TvlModeleTravailAFaireExercices", kGenreModeleAFaire},
    {"TvlModeleTravailAFaireRedaction", kGenreModeleAFaire},
};

namespace {

constexpr int kNumeroTableModelesTravailAFaire = 139;
constexpr int kEmplacementCompteurModelesTravailAFaire = 143;
constexpr uint32_t kIndexCleModelesTravailAFaire = 3;

std::unique_ptr<TUniteTable> UniteModelesTravailAFaire_;
// The disk holds the teacher's identifier while the memory record holds his record number; the
// codec converts between them through this neighbour, which the start-up routine sets.
TableVoisine ProfesseursModelesTravailAFaire_;

TTableStockage* T_ModelesTravailAFaire() { return UniteModelesTravailAFaire_ ? UniteModelesTravailAFaire_->Table() : nullptr; }
// Dereferences the unit without a test, so callers check the table first.
ModeleTravailAFaire& C_ModelesTravailAFaire() { return Courant<ModeleTravailAFaire>(*UniteModelesTravailAFaire_); }
bool ACourant_ModelesTravailAFaire() { return T_ModelesTravailAFaire() && StockageNumeroRecordCourant(T_ModelesTravailAFaire()) != 0; }

bool DecoderModelesTravailAFaire(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<ModeleTravailAFaire*>(m);
    r.Ident = LireU32(d);
    r.Professeur = NumeroDepuisIdentLu(ProfesseursModelesTravailAFaire_, LireU32(d + 4));
    r.Libelle.Lire(d + 8);
    // The label takes 201 bytes from offset 8, which puts the genre at 209 on disk, against 213 in
    // memory.
    r.Genre = d[209];
    return true;
}

void CoderModelesTravailAFaire(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const ModeleTravailAFaire*>(m);
    // Bytes 210 and 211 belong to no field; clearing the block first gives them a fixed value
    // instead of leftover memory.
    std::memset(d, 0, kTailleModeleTravailAFaire);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ProfesseursModelesTravailAFaire_, r.Professeur), d + 4);
    r.Libelle.Ecrire(d + 8);
    d[209] = r.Genre;
}

void DefinirIndexModelesTravailAFaire(TTableStockage* t) {
    const auto& b = EnregistrementCourant<ModeleTravailAFaire>(t);
    // Unique over both parts together: teachers 5 and 6 may each have "Exercices", but teacher 5
    // cannot also have "exercices".
    StockageDefinirIndex(t, kIndexProfesseurLibelleModeles, 2, true);
    // The key parts point into the current record itself, which is why a search fills in the owner
    // and label there before it starts.
    StockageDefinirPartieCle(t, kIndexProfesseurLibelleModeles, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexProfesseurLibelleModeles, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::string TexteDeCle(const char* cle) {
    std::string texte = TraduireCle(cle);
    // A stored label was cut to the same length, so a translation of 230 characters has to be
    // compared by its first 200 or it would never match.
    if (texte.size() > kLongueurLibelleModeleTravailAFaire) texte.resize(kLongueurLibelleModeleTravailAFaire);
    return texte;
}

} // namespace

DescriptionTable DescriptionModelesTravailAFaire() {
    DescriptionTable d;
    DecrireEnregistrement<ModeleTravailAFaire>(d);
    d.Tag = ".MTF";
    d.NumeroTable = kNumeroTableModelesTravailAFaire;
    d.EmplacementCompteur = kEmplacementCompteurModelesTravailAFaire;
    // The same byte stands second in this table's command numbers, as in 0x80940100.
    d.OctetCommande = 0x94;
    // 212 is the 216 bytes of the memory record less CleFichier, which the codec does not write.
    d.TailleDisque = kTailleModeleTravailAFaire;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleModeleTravailAFaire, DecoderModelesTravailAFaire}};
    d.Coder = CoderModelesTravailAFaire;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexModelesTravailAFaire;
    d.IndexCleFichier = kIndexCleModelesTravailAFaire;
    // the base's own models stay as they are: nothing of a teacher's file is merged, and the import
    // from another base has no declaration for them
    d.FusionEnTransfert = false;
    d.CreerParDefaut = CreerModelesTravailAFaireParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(ModeleTravailAFaire, ModelesTravailAFaire, ModeleTravailAFaireCourant, *UniteModelesTravailAFaire_)

void CreerModelesTravailAFaireParDefaut() {
    if (!T_ModelesTravailAFaire()) return;
    TCommandeEnCours cmd(CM_CREER_MODELETRAVAILAFAIRE_PAR_DEFAUT);
    TCrochetTable crochet;
    // The answer is ignored on purpose of the loop: a default whose label is already common
    // answers False and the next one is still tried, so a second call adds only what is missing.
    for (const ModeleParDefaut& m : kModelesTravailAFaireParDefaut) CreerModeleTravailAFaire(0, TraduireCle(m.Cle), m.Genre);
}

bool CreerModeleTravailAFaire(uint32_t professeur, const std::string& libelle, uint8_t genre) {
    if (!T_ModelesTravailAFaire()) return false;
    ModeleTravailAFaire r;
    std::memset(&r, 0, sizeof r);
    r.Professeur = professeur;
    r.Libelle.Affecter(libelle);
    r.Genre = genre;
    return UniteModelesTravailAFaire_->Creer(&r, CM_CREER_MODELETRAVAILAFAIRE);
}

bool ModifierLibelleModeleTravailAFaire(const std::string& libelle) {
    if (!ACourant_ModelesTravailAFaire()) return false;
    ShortString<kLongueurLibelleModeleTravailAFaire> v;
    v.Affecter(libelle);
    // The field is named by its offset and size, so the whole short string is passed, not just its
    // used characters.
    return UniteModelesTravailAFaire_->ModifierChamp(CM_MODIFIER_LIBELLE_MODELETRAVAILAFAIRE, offsetof(ModeleTravailAFaire, Libelle),
                                                     &v, sizeof v);
}

void SupprimerModeleTravailAFaire() {
    if (ACourant_ModelesTravailAFaire()) UniteModelesTravailAFaire_->Supprimer(CM_SUPPRIMER_MODELETRAVAILAFAIRE);
}

bool ModelesTravailAFaireTrouverParLibelle(uint32_t professeur, const std::string& libelle) {
    if (!T_ModelesTravailAFaire()) return false;
    C_ModelesTravailAFaire().Professeur = professeur;
    C_ModelesTravailAFaire().Libelle.Affecter(libelle);
    return UniteModelesTravailAFaire_->Chercher(kIndexProfesseurLibelleModeles);
}

std::string LireLibelleModeleTravailAFaire() {
    return ACourant_ModelesTravailAFaire() ? C_ModelesTravailAFaire().Libelle.Texte() : std::string();
}

bool ModeleTravailAFaireEstParDefaut() {
    if (!ACourant_ModelesTravailAFaire()) return false;
    // Only the wording is compared, not the owner or the genre: a teacher's own model with the
    // same text also answers True.
    const std::string libelle = C_ModelesTravailAFaire().Libelle.Texte();
    for (const ModeleParDefaut& m : kModelesTravailAFaireParDefaut)
        if (TexteDeCle(m.Cle) == libelle) return true;
    return false;
}

bool ProfesseurParcourirModelesTravailAFaire(uint8_t genre, uint32_t professeur, RappelModeleTravailAFaire rappel, void* donnees) {
    TTableStockage* t = T_ModelesTravailAFaire();
    if (!t) return false;
    // the empty label is the owner's lowest key
    C_ModelesTravailAFaire().Professeur = professeur;
    C_ModelesTravailAFaire().Libelle.Affecter("");
    // The first condition ends the walk at the next owner's models; the second only skips a model
    // of the other genre and goes on.
    return ParcourirIndex(
        t, kIndexProfesseurLibelleModeles, true, false, [&] { return C_ModelesTravailAFaire().Professeur == professeur; },
        [&] { return C_ModelesTravailAFaire().Genre == genre; }, [&] { return rappel(donnees); });
}

bool ParcourirModelesTravailAFaireCommuns(uint8_t genre, RappelModeleTravailAFaire rappel, void* donnees) {
    return ProfesseurParcourirModelesTravailAFaire(genre, 0, rappel, donnees);
}

constexpr const char* kAbonneModelesTravailAFaire = "ModelesTravailAFaire";

void InitialiserModelesTravailAFaire() {
    ConstruireUnite(UniteModelesTravailAFaire_, DescriptionModelesTravailAFaire());
    ProfesseursModelesTravailAFaire_ = VoisineParTag(".PRO");
    // a teacher's own models go with him; the common ones (teacher 0) stay
    EvenementsDe(".PRO").AbonnerSuppression(kAbonneModelesTravailAFaire, [](uint32_t professeur) {
        // Owner 0 marks the common models, so a number of 0 must not reach the loop, where it
        // would match them all.
        if (!T_ModelesTravailAFaire() || professeur == 0) return;
        TPositionSauvee position(T_ModelesTravailAFaire());
        // Goes through the records by number rather than along the owner index, and answers False
        // each time so that the walk reaches every model of the teacher.
        ParcourirNumeros(T_ModelesTravailAFaire(), [=] {
            if (C_ModelesTravailAFaire().Professeur == professeur) SupprimerModeleTravailAFaire();
            return false;
        });
    });
}

void FinaliserModelesTravailAFaire() {
    // Uses the same name as the subscription, and comes before the unit is released so that no
    // deletion of a teacher is still announced to a table being taken down.
    EvenementsEnregistrements.Desabonner(kAbonneModelesTravailAFaire);
    UniteModelesTravailAFaire_.reset();
    ProfesseursModelesTravailAFaire_ = TableVoisine{};
}

} // namespace tvl

/*
 * Keeps the yearly appraisals, each tied to a pupil and a level and optionally to a meta-subject
 * and a service, from loading and merging to deletion. References live in memory as record numbers
 * and go to disk as idents, so the decoder and coder translate through the neighbour tables that
 * InitialiserAppreciationsAnnuelles sets up. Searches and walks write their key in the table's
 * single record buffer, and many of them take the pupil, service, class or subject from the other
 * tables' cursors, which the event handlers position first. An appraisal withdrawn by a teacher
 * may stay as a removal mark, a record whose Genre is no longer 0, until a merge applies it.
 */
#include "tables/notes/TvlAppreciationAnnuelle.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Raised by the merge for each removal mark that matched no appraisal in the receiving base.
uint32_t AppreciationsAnnuellesMarquesIgnorees = 0;

namespace {

constexpr const char* kTagAppreciationAnnuelle = ".APA";
constexpr const char* kAbonneAppreciationAnnuelle = "AppreciationsAnnuelles";
constexpr int kNumeroTableAppreciationAnnuelle = 51;
constexpr int kCompteurAppreciationAnnuelle = 48;
// Numbers 2 to 5 get their key parts in DefinirIndexAppreciationAnnuelle; 6 is handed over through
// IndexCleFichier in the description.
constexpr uint32_t kIndexCleAppreciationAnnuelle = 2, kIndexEleveNiveau = 3, kIndexServiceAppreciationAnnuelle = 4, kIndexEleveServiceAppreciationAnnuelle = 5, kIndexFichierAppreciationAnnuelle = 6;

std::unique_ptr<TUniteTable> UniteAppreciationAnnuelle;
// Used to turn idents into record numbers when reading and back again when writing. They are
// filled after the unit is built and before any record is decoded.
TableVoisine ElevesAppreciationAnnuelle_, MetaMatieresAppreciationAnnuelle_, Niveaux_, ServicesAppreciationAnnuelle_;

// Null until the unit is built and again after it is released, which is why the public functions
// test it first. C_AppreciationAnnuelle makes no such test and dereferences the unit directly.
TTableStockage* T_AppreciationAnnuelle() { return UniteAppreciationAnnuelle ? UniteAppreciationAnnuelle->Table() : nullptr; }
AppreciationAnnuelle& C_AppreciationAnnuelle() { return Courant<AppreciationAnnuelle>(*UniteAppreciationAnnuelle); }
// 0 means no current record; the mutators refuse to act on it.
uint32_t NumeroAppreciationAnnuelle() { return T_AppreciationAnnuelle() ? StockageNumeroRecordCourant(T_AppreciationAnnuelle()) : 0; }

// Disk layout: ident at 0, kind at 4, the four references at 8, 12, 16 and 20, one byte at 24,
// then the text from 25. Bytes 5 to 7 are not read. The pupils, meta-subjects, levels and services
// must already be loaded, since their idents are resolved here.
bool DecoderAppreciationAnnuelle(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<AppreciationAnnuelle*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    r.Eleve = NumeroDepuisIdentLu(ElevesAppreciationAnnuelle_, LireU32(d + 8));
    r.MetaMatiere = NumeroDepuisIdentLu(MetaMatieresAppreciationAnnuelle_, LireU32(d + 12));
    r.Niveau = NumeroDepuisIdentLu(Niveaux_, LireU32(d + 16));
    r.Service = NumeroDepuisIdentLu(ServicesAppreciationAnnuelle_, LireU32(d + 20));
    r.Octet = d[24];
    r.Texte.Lire(d + 25);
    return true;
}

void CoderAppreciationAnnuelle(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const AppreciationAnnuelle*>(m);
    // Clears the unused bytes 5 to 7 and whatever the text leaves unwritten, so that no leftover
    // memory reaches the file.
    std::memset(d, 0, kTailleAppreciationAnnuelle);
    EcrireU32(r.Ident, d);
    d[4] = r.Genre;
    EcrireU32(IdentPourDisque(ElevesAppreciationAnnuelle_, r.Eleve), d + 8);
    EcrireU32(IdentPourDisque(MetaMatieresAppreciationAnnuelle_, r.MetaMatiere), d + 12);
    EcrireU32(IdentPourDisque(Niveaux_, r.Niveau), d + 16);
    EcrireU32(IdentPourDisque(ServicesAppreciationAnnuelle_, r.Service), d + 20);
    d[24] = r.Octet;
    r.Texte.Ecrire(d + 25);
}

// The key parts point into the table's own buffer, so a search compares whatever the caller has
// just put in those fields. Part order matters: a walk can stop at the first mismatch only because
// records sharing the leading parts follow one another.
void DefinirIndexAppreciationAnnuelle(TTableStockage* t) {
    const auto& b = EnregistrementCourant<AppreciationAnnuelle>(t);
    // Kind is part of this key, so an ordinary appraisal and its removal mark can exist side by
    // side for the same pupil, level, meta-subject and service. It is the one index here declared
    // with true; the other three pass false.
    StockageDefinirIndex(t, kIndexCleAppreciationAnnuelle, 5, true);
    StockageDefinirPartieCle(t, kIndexCleAppreciationAnnuelle, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCleAppreciationAnnuelle, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciationAnnuelle, 3, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciationAnnuelle, 4, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciationAnnuelle, 5, &b.Service, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveNiveau, 4, false);
    StockageDefinirPartieCle(t, kIndexEleveNiveau, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexEleveNiveau, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNiveau, 3, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveNiveau, 4, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexServiceAppreciationAnnuelle, 1, false);
    StockageDefinirPartieCle(t, kIndexServiceAppreciationAnnuelle, 1, &b.Service, 4, ComparerCardinal);
    // Leaves out both kind and level: a walk on it meets marks as well as ordinary appraisals, and
    // changing Genre during the walk does not move the record in this index.
    StockageDefinirIndex(t, kIndexEleveServiceAppreciationAnnuelle, 3, false);
    StockageDefinirPartieCle(t, kIndexEleveServiceAppreciationAnnuelle, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveServiceAppreciationAnnuelle, 2, &b.Service, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveServiceAppreciationAnnuelle, 3, &b.MetaMatiere, 4, ComparerCardinal);
}

// The key is written over the current record's fields, so anything still needed from that record
// must be copied beforehand. The five fields must all be set, because a leftover value would
// search for another record.
bool ChercherCleAppreciationAnnuelle(uint8_t genre, uint32_t eleve, uint32_t niveau, uint32_t metaMatiere, uint32_t service) {
    if (!T_AppreciationAnnuelle()) return false;
    AppreciationAnnuelle& b = C_AppreciationAnnuelle();
    b.Genre = genre;
    b.Eleve = eleve;
    b.Niveau = niveau;
    b.MetaMatiere = metaMatiere;
    b.Service = service;
    return UniteAppreciationAnnuelle->Chercher(kIndexCleAppreciationAnnuelle);
}

// Walks an index from the key `cle` puts in the buffer while `garder` holds.
template <class Cle, class Garder>
bool ParcourirDeAppreciationAnnuelle(uint32_t index, Cle cle, Garder garder, RappelAppreciationAnnuelle rappel, void* donnees) {
    if (!T_AppreciationAnnuelle()) return false;
    // Keeps the caller's place in the table; it is taken before the key overwrites the buffer.
    TPositionSauvee position(T_AppreciationAnnuelle());
    cle(C_AppreciationAnnuelle());
    return ParcourirIndex(T_AppreciationAnnuelle(), index, true, false, garder, [] { return true; }, [&] { return rappel(donnees); });
}

// Every appraisal of the pupil, any kind, by service.
bool ParcourirToutesDeLEleve(uint32_t eleve, RappelAppreciationAnnuelle rappel, void* donnees) {
    // 0 stands for no pupil. Service and meta-subject start at 0, the lowest key for the pupil, so
    // appraisals without a service come first and none is skipped.
    if (eleve == 0) return false;
    return ParcourirDeAppreciationAnnuelle(
        kIndexEleveServiceAppreciationAnnuelle,
        [&](AppreciationAnnuelle& b) {
            b.Eleve = eleve;
            b.Service = 0;
            b.MetaMatiere = 0;
        },
        [&] { return C_AppreciationAnnuelle().Eleve == eleve; }, rappel, donnees);
}

uint32_t EleveCourantAppreciationAnnuelle_() { return NumeroCourant(UniteEleves()); }

// Runs the action with the pupils table on that pupil (its position kept).
template <class Action>
void SurEleveAppreciationAnnuelle(uint32_t eleve, Action action) {
    TTableStockage* t = UniteEleves().Table();
    if (!t) return;
    TPositionSauvee position(t);
    if (StockageAllerAuRecord(t, eleve)) action();
}

// ---------------------------------------------------------------- reading a teacher's file

bool PeutEcrireEnFusion(const AppreciationAnnuelle& lu) {
    const uint32_t professeur = ProfesseurConnecte;
    const bool horsServices = AutorisationProfDroitAppreciation(professeur) != 0;
    if (lu.Service == 0) return horsServices;
    TTableStockage* services = UniteServices().Table();
    if (!services) return horsServices;
    TPositionSauvee position(services);
    return ServiceEstDuProfesseurDe(lu.Service, professeur) || horsServices;
}

// Matches the record read with the base by its key fields rather than by ident, since the file has
// its own idents. A record without pupil or level, or one the teacher may not write, is dropped
// without a correspondence being noted.
void FusionnerLuAppreciationAnnuelle(const AppreciationAnnuelle& lu, uint32_t identFichier) {
    if (lu.Eleve == 0 || lu.Niveau == 0 || !PeutEcrireEnFusion(lu)) return;
    TPositionSauvee position(T_AppreciationAnnuelle());
    // Searches under kind 0 even when the record read is a mark: a mark keeps the pupil, level,
    // meta-subject and service of the appraisal it withdraws, so those four fields lead to the
    // ordinary one.
    if (ChercherCleAppreciationAnnuelle(0, lu.Eleve, lu.Niveau, lu.MetaMatiere, lu.Service)) {
        if (lu.Genre == kGenreAppreciationRetiree) {
            // The file's ident is mapped to 0, as the appraisal it named no longer exists after
            // the deletion.
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationAnnuelle, identFichier, 0);
            AppreciationAnnuelleSupprimer();
            return;
        }
        // Read before the modification because the image passed to it carries the file's ident,
        // whereas the correspondence must lead to the ident used in this base.
        const uint32_t ident = C_AppreciationAnnuelle().Ident;
        AppreciationAnnuelleModifier(lu);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationAnnuelle, identFichier, ident);
        return;
    }
    // A removal mark with nothing left to remove in the school's base: creating it would bring
    // back as an ordinary appraisal what the teacher removed.
    if (lu.Genre != 0) {
        ++AppreciationsAnnuellesMarquesIgnorees;
        return;
    }
    // The correspondence relies on the cursor standing on the new record after a successful
    // creation, and is noted only in that case.
    if (AppreciationsAnnuellesCreer(lu.Eleve, lu.MetaMatiere, lu.Niveau, lu.Service, lu.Texte.Texte()))
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciationAnnuelle, identFichier, C_AppreciationAnnuelle().Ident);
}

void InsererLuAppreciationAnnuelle(void* m, uint32_t identFichier) {
    // A copy, so the record read stays intact while the merge writes search keys in the table's
    // buffer.
    const AppreciationAnnuelle lu = *static_cast<const AppreciationAnnuelle*>(m);
    if (ModeTransfert) return FusionnerLuAppreciationAnnuelle(lu, identFichier);
    // An ordinary load adds the record straight to the storage, without going through Creer and
    // its checks on the pupil, level, service and meta-subject.
    std::memcpy(UniteAppreciationAnnuelle->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(T_AppreciationAnnuelle());
    VerifierChargementBase(kTagAppreciationAnnuelle);
}

// Collects record numbers and changes nothing, so that callers modify or delete after the pass
// instead of disturbing it. The table must exist; callers check that.
std::vector<uint32_t> ListerNumeros(const std::function<bool()>& retenir) {
    std::vector<uint32_t> numeros;
    ParcourirNumeros(T_AppreciationAnnuelle(), [&] {
        if (retenir()) numeros.push_back(NumeroAppreciationAnnuelle());
        return false;
    });
    return numeros;
}

void SupprimerNumerosAppreciationAnnuelle(const std::vector<uint32_t>& numeros) {
    TPositionSauvee position(T_AppreciationAnnuelle());
    // A number whose record can no longer be reached is skipped.
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(T_AppreciationAnnuelle(), n)) AppreciationAnnuelleSupprimer();
}

// The values travel as variants; if either is not a record number, nothing is done. The classes'
// cursor is moved to the class because AppreciationsAnnuellesChangerNiveauClasse reads the class
// from there.
void ChangerNiveauDeClasseAppreciationAnnuelle(uint32_t classe, const Modification& m) {
    const auto* ancien = std::get_if<uint32_t>(&m.Ancien);
    const auto* nouveau = std::get_if<uint32_t>(&m.Nouveau);
    if (!ancien || !nouveau || !UniteClasses().Table()) return;
    TPositionSauvee position(UniteClasses().Table());
    if (StockageAllerAuRecord(UniteClasses().Table(), classe)) AppreciationsAnnuellesChangerNiveauClasse(*ancien, *nouveau);
}

// Only the new value is needed, since the appraisals are reached through the subject's services
// and not through their former meta-subject. The subjects' cursor has to be on the subject for
// that walk.
void ChangerMetaMatiereDeMatiere(uint32_t matiere, const Modification& m) {
    const auto* nouvelle = std::get_if<uint32_t>(&m.Nouveau);
    if (!nouvelle || !UniteMatieres().Table()) return;
    TPositionSauvee position(UniteMatieres().Table());
    if (StockageAllerAuRecord(UniteMatieres().Table(), matiere)) AppreciationsAnnuellesChangerMetaMatiere(*nouvelle);
}

// Other tables reach this one through these hooks: setting aside a pupil's appraisals, deleting a
// pupil, changing a class's level and changing a subject's meta-subject. The subscriptions share
// one subscriber name, which FinaliserAppreciationsAnnuelles uses to withdraw them.
void InstallerCrochetsAppreciationAnnuelle() {
    NotesDonnees.RangerAppreciationsAnnuelles = [](uint32_t eleve) {
        SurEleveAppreciationAnnuelle(eleve, [] { AppreciationsAnnuellesRetirerServicesEleve(); });
    };
    AbonnerSuppressionEleve(kAbonneAppreciationAnnuelle, CascadeEleve::AppreciationsAnnuelles, [](uint32_t eleve) {
        SurEleveAppreciationAnnuelle(eleve, [] { AppreciationsAnnuellesSupprimerEleve(); });
    });
    EvenementsDe(".CLA").AbonnerModification(kAbonneAppreciationAnnuelle, ChampModifie::NiveauClasse, ChangerNiveauDeClasseAppreciationAnnuelle);
    EvenementsDe(".MAT").AbonnerModification(kAbonneAppreciationAnnuelle, ChampModifie::MetaMatiere, ChangerMetaMatiereDeMatiere);
}

} // namespace

// ---------------------------------------------------------------- the family

DescriptionTable DescriptionAppreciationsAnnuelles() {
    DescriptionTable d;
    DecrireEnregistrement<AppreciationAnnuelle>(d);
    d.Tag = kTagAppreciationAnnuelle;
    d.NumeroTable = kNumeroTableAppreciationAnnuelle;
    d.EmplacementCompteur = kCompteurAppreciationAnnuelle;
    d.OctetCommande = 0x3A;
    d.TailleDisque = kTailleAppreciationAnnuelle;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAppreciationAnnuelle, DecoderAppreciationAnnuelle}};
    d.Coder = CoderAppreciationAnnuelle;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexAppreciationAnnuelle;
    d.IndexCleFichier = kIndexFichierAppreciationAnnuelle;
    d.InsererLu = InsererLuAppreciationAnnuelle;
    return d;
}

TVL_DEFINIR_UNITE(AppreciationAnnuelle, AppreciationsAnnuelles, AppreciationAnnuelleCourante, *UniteAppreciationAnnuelle)

void AppreciationsAnnuellesDeclarerFichier() { UniteAppreciationAnnuelle->DeclarerTable(); }
void AppreciationsAnnuellesSauver(FluxBase& flux, const std::vector<uint32_t>* idents) { UniteAppreciationAnnuelle->Enregistrer(flux, idents); }
void AppreciationAnnuelleInitialiser(AppreciationAnnuelle& r) { std::memset(&r, 0, sizeof r); }
uint32_t AppreciationsAnnuellesNombre() { return T_AppreciationAnnuelle() ? UniteAppreciationAnnuelle->Compter() : 0; }
uint32_t AppreciationsAnnuellesTailleEnOctets(uint32_t nombre) { return nombre * kTailleAppreciationAnnuelle; }
void AppreciationsAnnuellesRecalerCompteur() {
    if (T_AppreciationAnnuelle()) UniteAppreciationAnnuelle->AjusterDernierIdent();
}

// Deletes the appraisals of pupils flagged as historical. Needs the pupils loaded. An appraisal
// whose pupil record cannot be reached is kept, because the flag then stays false.
void AppreciationsAnnuellesVerifierApresChargement() {
    if (!T_AppreciationAnnuelle() || !UniteEleves().Table()) return;
    const std::vector<uint32_t> historiques = ListerNumeros([] {
        bool historique = false;
        SurEnregistrement(UniteEleves(), C_AppreciationAnnuelle().Eleve, [&] { historique = EleveCourant().Historique != 0; });
        return historique;
    });
    SupprimerNumerosAppreciationAnnuelle(historiques);
}

// ---------------------------------------------------------------- mutators

bool AppreciationsAnnuellesCreer(uint32_t eleve, uint32_t metaMatiere, uint32_t niveau, uint32_t service,
                                 const std::string& texte) {
    if (!T_AppreciationAnnuelle()) return false;
    AppreciationAnnuelle r;
    UniteAppreciationAnnuelle->InitialiserEnregistrement(&r);
    r.Eleve = eleve;
    r.MetaMatiere = metaMatiere;
    r.Niveau = niveau;
    r.Service = service;
    r.Texte.Affecter(texte);
    return UniteAppreciationAnnuelle->Creer(&r, CM_CREER_APPRECIATION_ANNUELLE, [&] {
        return EnregistrementExiste(UniteEleves(), eleve) && EnregistrementExiste(UniteNiveaux(), niveau) &&
               (service == 0 || EnregistrementExiste(UniteServices(), service)) &&
               (metaMatiere == 0 || EnregistrementExiste(UniteMetaMatieres(), metaMatiere));
    });
}

// Replaces the current record with the whole image, so callers copy the record, change one field
// of the copy and pass it.
bool AppreciationAnnuelleModifier(const AppreciationAnnuelle& image) {
    if (!T_AppreciationAnnuelle() || NumeroAppreciationAnnuelle() == 0) return false;
    return UniteAppreciationAnnuelle->Modifier(&image, CM_MODIFIER_APPRECIATION_ANNUELLE);
}

bool AppreciationAnnuelleModifierTexte(const std::string& texte) {
    if (!T_AppreciationAnnuelle() || NumeroAppreciationAnnuelle() == 0) return false;
    return ModifierTexteCourant<255>(*UniteAppreciationAnnuelle, CM_MODIFIER_LIBELLE_APPRECIATION_ANNUELLE, offsetof(AppreciationAnnuelle, Texte), texte);
}

void AppreciationAnnuelleDetruire() {
    if (!T_AppreciationAnnuelle() || NumeroAppreciationAnnuelle() == 0) return;
    UniteAppreciationAnnuelle->Supprimer(CM_DETRUIRE_APPRECIATION_ANNUELLE);
}

// Opens the outer command for the length of the call, then lets AppreciationAnnuelleDetruire do
// the deletion under its own command.
void AppreciationAnnuelleSupprimer() {
    if (!T_AppreciationAnnuelle() || NumeroAppreciationAnnuelle() == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_APPRECIATION_ANNUELLE);
    AppreciationAnnuelleDetruire();
}

// Deletes marks along with ordinary appraisals. The callback removes the record under the cursor,
// so the walk must not depend on that record to find the next one.
void AppreciationsAnnuellesSupprimerEleve() {
    ParcourirToutesDeLEleve(
        EleveCourantAppreciationAnnuelle_(),
        [](void*) {
            AppreciationAnnuelleSupprimer();
            return false;
        },
        nullptr);
}

// Appraisals without a service are left alone. The others are either deleted or kept as removal
// marks with their key fields unchanged, so that the merge can find what was withdrawn. It works
// directly on the storage, not through the unit's Modifier and Supprimer.
void AppreciationAnnuelleRetirerDuService() {
    if (!T_AppreciationAnnuelle() || NumeroAppreciationAnnuelle() == 0 || C_AppreciationAnnuelle().Service == 0) return;
    C_AppreciationAnnuelle().Genre = kGenreAppreciationRetiree;
    // A mark is useful only for an appraisal the receiving base may know. With a reference ident
    // of 500, number 520 is deleted outright, while 480 becomes a mark if a teacher above number 1
    // is connected and no merge is running.
    bool supprimer = ProfesseurConnecte <= 1 || ModeTransfert ||
                     C_AppreciationAnnuelle().Ident > FichierBaseDonnees.IdentReferenceFichier(kCompteurAppreciationAnnuelle);
    // A mark already left for the same appraisal stands for this one too.
    if (!supprimer && !StockageModifierRecord(T_AppreciationAnnuelle())) {
        // Goes back to the stored record after the refused change, so that the deletion below
        // applies to it and not to the altered buffer.
        StockageAllerAuRecord(T_AppreciationAnnuelle(), NumeroAppreciationAnnuelle());
        supprimer = true;
    }
    if (supprimer) StockageSupprimerRecord(T_AppreciationAnnuelle());
}

// Turning Genre into a mark during this walk is harmless to its order: the index followed holds
// pupil, service and meta-subject, not the kind.
void AppreciationsAnnuellesRetirerServicesEleve() {
    ParcourirToutesDeLEleve(
        EleveCourantAppreciationAnnuelle_(),
        [](void*) {
            AppreciationAnnuelleRetirerDuService();
            return false;
        },
        nullptr);
}

// Applies to the current class. Only appraisals at the old level whose pupil is in that class
// during the year are moved; pupils of other classes at the same level keep theirs. A level of 0
// on either side cancels the change.
void AppreciationsAnnuellesChangerNiveauClasse(uint32_t ancien, uint32_t nouveau) {
    if (!T_AppreciationAnnuelle() || ancien == 0 || nouveau == 0) return;
    const uint32_t classe = NumeroCourant(UniteClasses());
    const double debut = PremiereDateAnneeRelations();
    const std::vector<uint32_t> numeros = ListerNumeros([&] {
        if (C_AppreciationAnnuelle().Niveau != ancien) return false;
        bool dedans = false;
        // The period runs from the first date to 364 days later, so a start of 1000 gives 1000 to
        // 1364, a span of 365 days counting both ends.
        SurEleveAppreciationAnnuelle(C_AppreciationAnnuelle().Eleve, [&] { dedans = EleveEstDansClasse(classe, debut, debut + 364); });
        return dedans;
    });
    TPositionSauvee position(T_AppreciationAnnuelle());
    for (uint32_t n : numeros) {
        if (!StockageAllerAuRecord(T_AppreciationAnnuelle(), n)) continue;
        // Changed on a copy, so the buffer still holds the old level when the unit receives the
        // new image.
        AppreciationAnnuelle image = C_AppreciationAnnuelle();
        image.Niveau = nouveau;
        AppreciationAnnuelleModifier(image);
    }
}

void AppreciationsAnnuellesChangerMetaMatiere(uint32_t metaMatiere) {
    if (!T_AppreciationAnnuelle() || !UniteServices().Table()) return;
    // Static so that the inner callback can read it without a capture; both walks pass a null data
    // pointer.
    static uint32_t nouvelle;
    nouvelle = metaMatiere;
    MatiereParcourirServices(
        NumeroCourant(UniteMatieres()),
        [](void*) {
            // Reads the service from the services' cursor, which the outer walk moves from one
            // service to the next. This inner walk follows the service index, so changing the
            // meta-subject does not move the record in it.
            AppreciationsAnnuellesParcourirService(
                [](void*) {
                    AppreciationAnnuelle image = C_AppreciationAnnuelle();
                    image.MetaMatiere = nouvelle;
                    AppreciationAnnuelleModifier(image);
                    return false;
                },
                nullptr);
            return false;
        },
        nullptr);
}

// Deletes the current pupil's service-less appraisals whose meta-subject is not in the exam. With
// exam meta-subjects 3 and 5 and appraisals for 0, 3 and 7, only 7 goes. An exam that exists but
// lists no meta-subject removes all those with a non-zero one.
void AppreciationsAnnuellesFiltrerExamen(uint32_t examen) {
    TTableStockage* examens = UniteExamensScolaires().Table();
    if (!T_AppreciationAnnuelle() || examen == 0 || !examens) return;
    std::vector<uint32_t> metas;
    {
        TPositionSauvee position(examens);
        // An exam that cannot be reached ends the function here; going on with an empty list would
        // delete the pupil's appraisals for every meta-subject.
        if (!StockageAllerAuRecord(examens, examen)) return;
        ExamenScolaireParcourirMetaMatieres(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(RelationExamenMetaMatiereCourante().MetaMatiere);
                return false;
            },
            &metas);
    }
    const uint32_t eleve = EleveCourantAppreciationAnnuelle_();
    std::vector<uint32_t> numeros;
    ParcourirToutesDeLEleve(
        eleve,
        [](void* d) {
            // The general appraisal of a level (no meta-subject) stays whatever the exam.
            if (C_AppreciationAnnuelle().Service == 0 && C_AppreciationAnnuelle().MetaMatiere != 0) static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroAppreciationAnnuelle());
            return false;
        },
        &numeros);
    // Drops from the list the appraisals to keep; what remains is deleted. Each number is
    // revisited to read its meta-subject, as only record numbers were collected.
    numeros.erase(std::remove_if(numeros.begin(), numeros.end(),
                                 [&](uint32_t n) {
                                     uint32_t meta = 0;
                                     SurEnregistrement(*UniteAppreciationAnnuelle, n, [&] { meta = C_AppreciationAnnuelle().MetaMatiere; });
                                     return std::find(metas.begin(), metas.end(), meta) != metas.end();
                                 }),
                  numeros.end());
    SupprimerNumerosAppreciationAnnuelle(numeros);
}

// ---------------------------------------------------------------- finders and walks

bool AppreciationsAnnuellesTrouverParCle(uint32_t cle) { return T_AppreciationAnnuelle() && UniteAppreciationAnnuelle->TrouverParCleFichier(cle); }

// Kind is fixed at 0, so removal marks are not found.
bool AppreciationAnnuelleChercher(uint32_t eleve, uint32_t niveau, uint32_t metaMatiere, uint32_t service) {
    return ChercherCleAppreciationAnnuelle(0, eleve, niveau, metaMatiere, service);
}

bool AppreciationAnnuelleTrouverService(uint32_t metaMatiere, uint32_t niveau) {
    return ChercherCleAppreciationAnnuelle(0, EleveCourantAppreciationAnnuelle_(), niveau, metaMatiere, NumeroCourant(UniteServices()));
}

// The index used has no service part, so this finds an appraisal for the level and meta-subject
// whatever its service. When several services have one, use AppreciationAnnuelleTrouverService to
// pick a given service.
bool AppreciationAnnuelleTrouver(uint32_t metaMatiere, uint32_t niveau) {
    if (!T_AppreciationAnnuelle()) return false;
    AppreciationAnnuelle& b = C_AppreciationAnnuelle();
    b.Genre = 0;
    b.Eleve = EleveCourantAppreciationAnnuelle_();
    b.Niveau = niveau;
    b.MetaMatiere = metaMatiere;
    return UniteAppreciationAnnuelle->Chercher(kIndexEleveNiveau);
}

bool AppreciationsAnnuellesParcourir(RappelAppreciationAnnuelle rappel, void* donnees) {
    return T_AppreciationAnnuelle() && ParcourirNumeros(T_AppreciationAnnuelle(), [&] { return rappel(donnees); });
}

// A negative level means all levels, which is why the parameter is signed and wider than a record
// number: -1 walks every level from 0 up, 12 only level 12, and 0 only level 0. Removal marks are
// left out.
bool AppreciationsAnnuellesParcourirEleve(RappelAppreciationAnnuelle rappel, void* donnees, int64_t niveau) {
    const uint32_t eleve = EleveCourantAppreciationAnnuelle_();
    if (eleve == 0) return false;
    const bool tous = niveau < 0;
    const uint32_t n = tous ? 0 : static_cast<uint32_t>(niveau);
    return ParcourirDeAppreciationAnnuelle(
        kIndexCleAppreciationAnnuelle,
        [&](AppreciationAnnuelle& b) {
            b.Genre = 0;
            b.Eleve = eleve;
            b.Niveau = n;
            b.MetaMatiere = 0;
            b.Service = 0;
        },
        [&] { return C_AppreciationAnnuelle().Genre == 0 && C_AppreciationAnnuelle().Eleve == eleve && (tous || C_AppreciationAnnuelle().Niveau == n); }, rappel, donnees);
}

// Works on the current service and does not filter on kind, so removal marks that still name the
// service are passed to the callback too.
bool AppreciationsAnnuellesParcourirService(RappelAppreciationAnnuelle rappel, void* donnees) {
    const uint32_t service = NumeroCourant(UniteServices());
    if (service == 0) return false;
    return ParcourirDeAppreciationAnnuelle(
        kIndexServiceAppreciationAnnuelle, [&](AppreciationAnnuelle& b) { b.Service = service; }, [&] { return C_AppreciationAnnuelle().Service == service; }, rappel,
        donnees);
}

// General appraisals have neither service nor meta-subject. Both being 0, they come first among
// the pupil's records in this index, and the walk ends at the first other one, whatever their
// levels.
bool AppreciationsAnnuellesParcourirGeneralesEleve(RappelAppreciationAnnuelle rappel, void* donnees) {
    const uint32_t eleve = EleveCourantAppreciationAnnuelle_();
    if (eleve == 0) return false;
    return ParcourirDeAppreciationAnnuelle(
        kIndexEleveServiceAppreciationAnnuelle,
        [&](AppreciationAnnuelle& b) {
            b.Eleve = eleve;
            b.Service = 0;
            b.MetaMatiere = 0;
        },
        [&] { return C_AppreciationAnnuelle().Eleve == eleve && C_AppreciationAnnuelle().Service == 0 && C_AppreciationAnnuelle().MetaMatiere == 0; }, rappel, donnees);
}

// Wider than the general walk: the meta-subject may be anything as long as the service is 0.
bool AppreciationsAnnuellesParcourirSansServiceEleve(RappelAppreciationAnnuelle rappel, void* donnees) {
    const uint32_t eleve = EleveCourantAppreciationAnnuelle_();
    if (eleve == 0) return false;
    return ParcourirDeAppreciationAnnuelle(
        kIndexEleveServiceAppreciationAnnuelle,
        [&](AppreciationAnnuelle& b) {
            b.Eleve = eleve;
            b.Service = 0;
            b.MetaMatiere = 0;
        },
        [&] { return C_AppreciationAnnuelle().Eleve == eleve && C_AppreciationAnnuelle().Service == 0; }, rappel, donnees);
}

// No index starts with the level, so the whole table is read; removal marks at that level count as
// well.
uint32_t AppreciationsAnnuellesCompterNiveau(uint32_t niveau) {
    uint32_t n = 0;
    if (T_AppreciationAnnuelle()) ParcourirNumeros(T_AppreciationAnnuelle(), [&] {
            n += C_AppreciationAnnuelle().Niveau == niveau;
            return false;
        });
    return n;
}

bool AppreciationAnnuelleVerrouillee() { return false; }
bool AppreciationAnnuelleProtegee() { return false; }

// Walk callback that returns false so the walk goes on. Only the service is tested, so an
// appraisal for a meta-subject without a service is deleted too.
bool AppreciationAnnuelleSupprimerSiGenerale(void*) {
    if (T_AppreciationAnnuelle() && NumeroAppreciationAnnuelle() != 0 && C_AppreciationAnnuelle().Service == 0) AppreciationAnnuelleSupprimer();
    return false;
}

// Walk callback that recreates the current appraisal in another base, without its service. The
// record is copied and its references translated while the source base is still current, before
// the base number changes.
bool AppreciationAnnuelleReporter(void* donnees) {
    const auto* d = static_cast<const DonneesReportAppreciationAnnuelle*>(donnees);
    if (!d || !T_AppreciationAnnuelle() || NumeroAppreciationAnnuelle() == 0) return false;
    AppreciationAnnuelle r = C_AppreciationAnnuelle();
    // A translation that was not supplied gives 0, not the original number, which would mean
    // nothing in the other base.
    const auto associer = [](const std::function<uint32_t(uint32_t)>& f, uint32_t n) { return f ? f(n) : 0u; };
    r.Eleve = associer(d->Eleve, r.Eleve);
    if (r.Niveau != 0) {
        r.Niveau = associer(d->Niveau, r.Niveau);
        if (r.MetaMatiere != 0) r.MetaMatiere = associer(d->MetaMatiere, r.MetaMatiere);
    }
    r.Service = 0;
    const int base = NumeroBaseCourante;
    NumeroBaseCourante = d->Base;
    AppreciationsAnnuellesCreer(r.Eleve, r.MetaMatiere, r.Niveau, r.Service, r.Texte.Texte());
    // Put back whatever the creation returned, so the walk continues in the source base.
    NumeroBaseCourante = base;
    return false;
}

void AppreciationsAnnuellesAdapterExamen(uint32_t eleve, uint32_t examen) {
    SurEleveAppreciationAnnuelle(eleve, [&] { AppreciationsAnnuellesFiltrerExamen(examen); });
}

// The unit is built first, then the neighbours, and the hooks come last, so that no event arrives
// before the table can handle it.
void InitialiserAppreciationsAnnuelles() {
    ConstruireUnite(UniteAppreciationAnnuelle, DescriptionAppreciationsAnnuelles());
    ElevesAppreciationAnnuelle_ = VoisineDeUnite(UniteEleves);
    MetaMatieresAppreciationAnnuelle_ = VoisineDeUnite(UniteMetaMatieres);
    Niveaux_ = VoisineDeUnite(UniteNiveaux);
    ServicesAppreciationAnnuelle_ = VoisineDeUnite(UniteServices);
    InstallerCrochetsAppreciationAnnuelle();
}

// Undoes the hooks before releasing the unit, so that they no longer lead here once it is gone.
// The notes hook returns to the value a fresh NotesPourDonnees has.
void FinaliserAppreciationsAnnuelles() {
    EvenementsEnregistrements.Desabonner(kAbonneAppreciationAnnuelle);
    NotesDonnees.RangerAppreciationsAnnuelles = NotesPourDonnees{}.RangerAppreciationsAnnuelles;
    UniteAppreciationAnnuelle.reset();
}

} // namespace tvl

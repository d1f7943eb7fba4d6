/*
 * Keeps the pupils' files, each tying a pupil to an object, a date and the people involved; their
 * contents are elements in a separate table, pointing to punishments, sanctions or communications.
 * Changes go through UniteDossier and act on the current file, so the cursor must be placed first.
 * Events from other tables drive much of the rest: a punishment can open, change or lose its file,
 * a deleted pupil takes his files along, and an object, place or actor named by a file cannot be
 * deleted. Deleting a file can also destroy records that no other file holds. InitialiserDossiers
 * sets all this up and FinaliserDossiers undoes it.
 */
#include "tables/viescolaire/TvlDossier.h"

#include <cstring>
#include <memory>
#include <set>
#include <variant>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

namespace {

constexpr int kNumeroTableDossier = 121;
constexpr int kEmplacementCompteurDossier = 121;
constexpr uint32_t kIndexEleveDossier = 2, kIndexCleDossier = 3, kIndexExtraitDossier = 4;
// Two disk layouts: the older 88-byte one is only read, and writing uses the 304-byte one.
constexpr uint32_t kTailleDossier = 304, kTailleAncienneDossier = 88;
// One subscriber name for the event handlers set up below, which FinaliserDossiers passes to
// Desabonner.
constexpr const char* kAbonneDossier = "Dossiers";

std::unique_ptr<TUniteTable> UniteDossier;
// Neighbouring tables used to turn idents into record numbers and back, filled in by
// InitialiserDossiers. Victim and witness share Acteurs_.
TableVoisine ElevesDossier_, ObjetsDossier_, AgentsDossier_, LieuxDossier_, Acteurs_;

// Null until InitialiserDossiers has built the unit and again after FinaliserDossiers. C_Dossier()
// dereferences the unit without a test, so callers check T_Dossier() first.
TTableStockage* T_Dossier() { return UniteDossier ? UniteDossier->Table() : nullptr; }
Dossier& C_Dossier() { return Courant<Dossier>(*UniteDossier); }
uint32_t NumeroDossier() { return T_Dossier() ? StockageNumeroRecordCourant(T_Dossier()) : 0; }

// The files being deleted: a record going with one of them does not take it a second time.
std::set<uint32_t> EnSuppression;

// Bytes 0 to 39 are the same in both layouts, so both decoders start here; they part at the
// comment, from byte 40.
void DecoderDebutDossier(const uint8_t* d, Dossier& r) {
    r.Ident = LireU32(d);
    r.Categorie = d[4];
    r.Eleve = NumeroDepuisIdentLu(ElevesDossier_, LireU32(d + 8));
    r.Objet = NumeroDepuisIdentLu(ObjetsDossier_, LireU32(d + 12));
    r.Agent = NumeroDepuisIdentLu(AgentsDossier_, LireU32(d + 16));
    r.Lieu = NumeroDepuisIdentLu(LieuxDossier_, LireU32(d + 20));
    r.Victime = NumeroDepuisIdentLu(Acteurs_, LireU32(d + 24));
    r.Temoin = NumeroDepuisIdentLu(Acteurs_, LireU32(d + 28));
    r.Date = LireDouble(d + 32);
}

// A file read from the base or created by another station is extracted; one changed by another
// station keeps this user's flag.
void Extraire(Dossier& r) {
    if (!DecodageDepuisFichierTable || OperationDecodee == kOperationCreation) r.Extrait = 1;
}

bool Decoder88(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Dossier*>(m);
    DecoderDebutDossier(d, r);
    // Byte 40 is the comment's length and its text has room for 40 characters, in bytes 41 to 80.
    // A length of 57 is brought down to 40, so the flags at 81 and 82 are not taken for text.
    r.Commentaire.Affecter(std::string(reinterpret_cast<const char*>(d + 41), std::min<size_t>(d[40], 40)));
    r.Deplie = d[81];
    r.Web = d[82];
    Extraire(r);
    return true;
}

bool Decoder304(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Dossier*>(m);
    DecoderDebutDossier(d, r);
    r.Commentaire.Lire(d + 40);
    r.Deplie = d[296];
    r.Web = d[297];
    Extraire(r);
    return true;
}

// Extrait is not written: it belongs to the user's session and not to the base, which is why
// Extraire has to set it on reading.
void CoderDossier(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Dossier*>(m);
    std::memset(d, 0, kTailleDossier);
    EcrireU32(r.Ident, d);
    d[4] = r.Categorie;
    EcrireU32(IdentPourDisque(ElevesDossier_, r.Eleve), d + 8);
    EcrireU32(IdentPourDisque(ObjetsDossier_, r.Objet), d + 12);
    EcrireU32(IdentPourDisque(AgentsDossier_, r.Agent), d + 16);
    EcrireU32(IdentPourDisque(LieuxDossier_, r.Lieu), d + 20);
    EcrireU32(IdentPourDisque(Acteurs_, r.Victime), d + 24);
    EcrireU32(IdentPourDisque(Acteurs_, r.Temoin), d + 28);
    EcrireDouble(r.Date, d + 32);
    r.Commentaire.Ecrire(d + 40);
    d[296] = r.Deplie;
    d[297] = r.Web;
}

// Gives a record its starting flags, the same two that DossierVider sets: unfolded and extracted.
void Deplier(void* m) {
    static_cast<Dossier*>(m)->Deplie = 1;
    static_cast<Dossier*>(m)->Extrait = 1;
}

void DefinirIndexDossier(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Dossier>(t);
    // Neither index is unique, so a pupil may have several files on the same date.
    StockageDefinirIndex(t, kIndexEleveDossier, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDossier, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDossier, 2, &b.Date, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexExtraitDossier, 3, false);
    // The inverse comparison puts extracted files (1) ahead of the others (0), then sorts each
    // group by pupil and date.
    StockageDefinirPartieCle(t, kIndexExtraitDossier, 1, &b.Extrait, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtraitDossier, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexExtraitDossier, 3, &b.Date, 8, ComparerReels);
}

// A merged base only maps its files onto this base's (same ident, else same pupil and date).
bool EcarterDossier(const void*, uint32_t, uint32_t) { return ModeTransfert; }

template <class Retenir>
std::vector<uint32_t> ListerDossier(Retenir&& retenir) {
    // Numbers are gathered before anything is done with them, so the caller may change or delete
    // files while going through the list.
    std::vector<uint32_t> v;
    ParcourirNumeros(T_Dossier(), [&] {
        if (retenir()) v.push_back(NumeroDossier());
        return false;
    });
    return v;
}

std::vector<uint32_t> DeLEleveDossier(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_Dossier() || eleve == 0) return v;
    TPositionSauvee position(T_Dossier());
    C_Dossier().Eleve = eleve;
    // A date lower than any real one makes the search land on the pupil's first file; the walk
    // then goes on by date until the pupil changes.
    C_Dossier().Date = -1e300;
    StockageChercherCle(T_Dossier(), kIndexEleveDossier);
    for (bool ok = StockageStatut > 0; ok && C_Dossier().Eleve == eleve; ok = StockageAllerAuSuivant(T_Dossier(), kIndexEleveDossier))
        v.push_back(NumeroDossier());
    return v;
}

bool VisiterDossier(const std::vector<uint32_t>& liste, RappelDossier rappel, void* donnees) {
    if (!T_Dossier()) return false;
    TPositionSauvee position(T_Dossier());
    // A file that has gone since the list was made is skipped, because moving to it fails. The
    // first true from the callback stops the walk.
    for (uint32_t n : liste)
        if (StockageAllerAuRecord(T_Dossier(), n) && rappel(donnees)) return true;
    return false;
}

TUniteTable* UniteDe(const char* tag) { return UniteParTag(tag); }

// The current record of the punishments or sanctions, read through their units.
bool FicheCourante(uint8_t genre, uint32_t& numero, FicheDiscipline& fiche) {
    // Any kind other than a punishment is looked up among the sanctions, so callers pass one of
    // these two kinds only.
    TUniteTable* u = UniteDe(genre == kElementPunition ? ".PUN" : ".SAN");
    numero = u && u->Table() ? NumeroCourant(*u) : 0;
    if (numero == 0) return false;
    return LireFicheDiscipline(genre, numero, fiche);
}

bool CreerPour(uint8_t genre, uint8_t categorie, uint32_t objet, const FicheDiscipline& fiche, uint32_t numero) {
    Dossier r;
    DossierVider(r);
    r.Categorie = categorie;
    r.Eleve = fiche.Eleve;
    r.Objet = objet;
    r.Date = fiche.Date;
    // The file comes first because the element needs its record number, and the new file is
    // current once created, so NumeroDossier() gives it.
    if (!DossierCreer(r)) return false;
    ElementDossier e;
    ElementDossierVider(e);
    e.Dossier = NumeroDossier();
    e.Genre = genre;
    e.Enregistrement = numero;
    return ElementDossierCreer(e);
}

void RemplacerObjet(uint8_t genre, uint32_t ancien, uint32_t nouveau) {
    TUniteTable* u = UniteDe(genre == kElementPunition ? ".PUN" : ".SAN");
    const uint32_t numero = u && u->Table() ? NumeroCourant(*u) : 0;
    if (numero == 0 || !T_Dossier()) return;
    // The files are collected before any is changed, so that the walk over the elements is over
    // when the file cursor starts to move.
    std::vector<uint32_t> dossiers;
    struct Collecte {
        std::vector<uint32_t>* Dossiers;
    } collecte{&dossiers};
    ElementsDossierParcourirDe(genre, numero,
                               [](void* p) {
                                   static_cast<Collecte*>(p)->Dossiers->push_back(ElementDossierCourant().Dossier);
                                   return false;
                               },
                               &collecte);
    TPositionSauvee position(T_Dossier());
    // Only files still bearing the old object take the new one; a file that was given another
    // object keeps it.
    for (uint32_t d : dossiers)
        if (StockageAllerAuRecord(T_Dossier(), d) && C_Dossier().Objet == ancien) DossierModifierObjet(nouveau);
}

bool DossierAvecAgent(uint32_t agent) {
    return T_Dossier() && ParcourirNumeros(T_Dossier(), [&] { return C_Dossier().Agent == agent; });
}

} // namespace

DescriptionTable DescriptionDossiers() {
    DescriptionTable d;
    DecrireEnregistrement<Dossier>(d);
    d.Tag = ".DOS";
    d.NumeroTable = kNumeroTableDossier;
    d.EmplacementCompteur = kEmplacementCompteurDossier;
    d.OctetCommande = 0x88;
    d.TailleDisque = kTailleDossier;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAncienneDossier, Decoder88}, {{7, 0, 2, 0}, kTailleDossier, Decoder304}};
    d.Coder = CoderDossier;
    d.InitialiserChamps = Deplier;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexDossier;
    d.IndexNom = kIndexEleveDossier;
    d.IndexCleFichier = kIndexCleDossier;
    d.FusionEnTransfert = false;
    d.Ecarter = EcarterDossier;
    return d;
}

void DossierVider(Dossier& r) {
    // Zero means "none" for the record references, so a cleared file names no pupil, object, staff
    // member, place or actor.
    std::memset(&r, 0, sizeof r);
    r.Deplie = 1;
    r.Extrait = 1;
}

TVL_DEFINIR_UNITE(Dossier, Dossiers, DossierCourant, *UniteDossier)

uint32_t DossiersNombre() { return UniteDossier->Compter(); }

uint8_t DossierWebDeLElement(uint32_t numero, uint8_t genre) {
    // Uses the first element found for that record. The file cursor is left on the file reached,
    // so a caller that needs its own position saves it beforehand.
    if (!T_Dossier() || !ElementsDossierTrouverDe(numero, genre)) return 0;
    return StockageAllerAuRecord(T_Dossier(), ElementDossierCourant().Dossier) ? C_Dossier().Web : 0;
}

bool DossierCreer(const Dossier& r) {
    if (!T_Dossier()) return false;
    // Works on a copy so that the file key can be cleared without touching the caller's record.
    Dossier copie = r;
    copie.CleFichier = 0;
    return UniteDossier->Creer(&copie, CM_CREER_DOSSIER);
}

bool DossierModifier(const Dossier& r) { return T_Dossier() && NumeroDossier() != 0 && UniteDossier->Modifier(&r, CM_MODIFIER_DOSSIER); }

bool DossierModifierDe(uint32_t dossier, const Dossier& r) {
    if (!T_Dossier() || dossier == 0) return false;
    TPositionSauvee position(T_Dossier());
    return StockageAllerAuRecord(T_Dossier(), dossier) && DossierModifier(r);
}

bool DossierModifierObjet(uint32_t objet) {
    if (!T_Dossier() || NumeroDossier() == 0) return false;
    // 0 removes the object and is accepted; any other number must be an existing object.
    if (objet != 0 && !ObjetsDossier_.Existe(objet)) return false;
    return UniteDossier->ModifierChamp(CM_MODIFIER_OBJETDOSSIER_DOSSIER, offsetof(Dossier, Objet), &objet, 4);
}

bool DossierModifierWeb(uint8_t web, bool propager) {
    if (!T_Dossier() || NumeroDossier() == 0) return false;
    // Without the elements this is a plain one-field change, and ModifierChamp does the whole
    // work.
    if (!propager) return UniteDossier->ModifierChamp(CM_MODIFIER_WEB_DOSSIER, offsetof(Dossier, Web), &web, 1);
    // ModifierChamp is not used on this path, so the network's refusal has to be asked for here,
    // before the command opens and before anything is written.
    if (ReseauRefuserChangement()) return false;
    // The elements follow inside the file's bracket, before the file's own journal entry.
    TCommandeEnCours cmd(CM_MODIFIER_WEB_DOSSIER);
    TCrochetTable crochet;
    const uint32_t dossier = NumeroDossier();
    C_Dossier().Web = web;
    StockageModifierRecord(T_Dossier());
    // Stops before the elements when the file itself could not be written, so they do not get a
    // value their file lacks.
    if (StockageStatut != 0) return false;
    struct Valeur {
        uint8_t Web;
    } valeur{web};
    DossierParcourirElements(
        [](void* p) {
            ElementDossierModifierWeb(static_cast<Valeur*>(p)->Web);
            return false;
        },
        &valeur);
    // Walking the elements may have moved the file cursor; the key signalled just below must be
    // this file's.
    StockageAllerAuRecord(T_Dossier(), dossier);
    ReseauTables.Signaler(kOperationModification, UniteDossier->IndexRegistre(), static_cast<uint32_t>(C_Dossier().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    // An empty Modification: subscribers learn that the file changed, but not which field or its
    // values.
    UniteDossier->AnnoncerModification(dossier, Modification{});
    return true;
}

bool DossierModifierExtrait(uint8_t extrait) {
    if (!T_Dossier() || NumeroDossier() == 0) return false;
    // Written straight to the local table, with no network signal and no mark on the base: the
    // flag is this user's own and has no place in the disk layout.
    C_Dossier().Extrait = extrait;
    StockageModifierRecord(T_Dossier());
    return StockageStatut == 0;
}

bool DossierModifierWebDe(uint32_t dossier, uint8_t web, bool propager) {
    if (!T_Dossier() || dossier == 0) return false;
    TPositionSauvee position(T_Dossier());
    return StockageAllerAuRecord(T_Dossier(), dossier) && DossierModifierWeb(web, propager);
}

void DossiersModifierWebDeLElement(uint32_t numero, uint8_t genre, uint8_t web) {
    if (!T_Dossier() || !UniteElementsDossier().Table()) return;
    // Both cursors are saved because the search moves the elements' one and the change works
    // through the files' one.
    TPositionSauvee elements(UniteElementsDossier().Table());
    TPositionSauvee dossiers(T_Dossier());
    if (ElementsDossierTrouverDe(numero, genre)) DossierModifierWebDe(ElementDossierCourant().Dossier, web, true);
}

bool DossierCreerPourPunition() {
    uint32_t numero = 0;
    FicheDiscipline fiche;
    if (!T_Dossier() || !FicheCourante(kElementPunition, numero, fiche)) return false;
    // The file takes the punishment's own object, and category 0.
    return CreerPour(kElementPunition, 0, fiche.Objet, fiche, numero);
}

bool DossierCreerPourSanction(uint32_t objet) {
    uint32_t numero = 0;
    FicheDiscipline fiche;
    if (!T_Dossier() || !FicheCourante(kElementSanction, numero, fiche)) return false;
    // The category follows the object chosen for the file; with no object, or one that cannot be
    // reached, it stays 0.
    uint8_t categorie = 0;
    if (objet != 0 && UniteObjetsDossier().Table()) {
        TPositionSauvee position(UniteObjetsDossier().Table());
        if (StockageAllerAuRecord(UniteObjetsDossier().Table(), objet)) categorie = ObjetDossierCourant().Categorie;
    }
    return CreerPour(kElementSanction, categorie, objet, fiche, numero);
}

void DossiersRemplacerObjetPunition(uint32_t ancien, uint32_t nouveau) { RemplacerObjet(kElementPunition, ancien, nouveau); }
void DossiersRemplacerObjetSanction(uint32_t ancien, uint32_t nouveau) { RemplacerObjet(kElementSanction, ancien, nouveau); }

void DossierSupprimer() {
    if (!T_Dossier() || NumeroDossier() == 0) return;
    const uint32_t dossier = NumeroDossier();
    // Destroying a record below can lead back here for the same file; the second call returns at
    // once and leaves the work to the first.
    if (EnSuppression.count(dossier)) return;
    EnSuppression.insert(dossier);
    UniteDossier->Supprimer(CM_SUPPRIMER_DOSSIER, [dossier] {
        // The elements listed first: a record going with the file may take its own elements.
        std::vector<uint32_t> elements;
        struct Liste {
            std::vector<uint32_t>* V;
        } liste{&elements};
        DossierParcourirElements(
            [](void* p) {
                static_cast<Liste*>(p)->V->push_back(StockageNumeroRecordCourant(UniteElementsDossier().Table()));
                return false;
            },
            &liste);
        TTableStockage* te = UniteElementsDossier().Table();
        for (uint32_t e : elements) {
            if (!StockageAllerAuRecord(te, e)) continue;
            const ElementDossier el = ElementDossierCourant();
            // A count of 1 means this element is the record's only one, so no other file holds it.
            // A sanction held by two files survives the deletion of the first and goes with the
            // second.
            if (el.Enregistrement != 0 && el.Genre >= kElementPunition && el.Genre <= kElementCommunication &&
                ElementsDossierCompterDe(el.Genre, el.Enregistrement) == 1) {
                bool detruire = true;
                // A punishment is destroyed only when its object opens a file. With any other
                // object, or when it cannot be read, it stays and merely loses its element.
                if (el.Genre == kElementPunition) {
                    FicheDiscipline fiche;
                    detruire = LireFicheDiscipline(kElementPunition, el.Enregistrement, fiche) && ObjetDossierOuvreDossier(fiche.Objet) != 0;
                }
                if (detruire) {
                    // The tags follow the order of the kinds, which must stay consecutive: a
                    // communication, kind 5, less 3 for a punishment gives 2, hence ".CMO".
                    static constexpr const char* kTags[] = {".PUN", ".SAN", ".CMO"};
                    TUniteTable* u = UniteDe(kTags[el.Genre - kElementPunition]);
                    if (u && u->Table()) {
                        // The record has to be current to be destroyed; its table's cursor is
                        // restored afterwards.
                        TPositionSauvee position(u->Table());
                        if (StockageAllerAuRecord(u->Table(), el.Enregistrement)) DetruireEnregistrementDossier(el.Genre);
                    }
                }
            }
            // Destroying the record may already have removed the element, so it is looked up again
            // and deleted only if still there.
            if (StockageAllerAuRecord(te, e)) ElementDossierSupprimer();
        }
        // Puts the cursor back on the file, which the steps above may have moved, before the unit
        // goes on with the deletion.
        StockageAllerAuRecord(T_Dossier(), dossier);
    });
    // Record numbers can serve again, and one left in the set would make a later deletion of that
    // file do nothing.
    EnSuppression.erase(dossier);
}

bool DossiersSupprimerParNumero(uint32_t numero) {
    if (!T_Dossier() || numero == 0) return false;
    TPositionSauvee position(T_Dossier());
    if (!StockageAllerAuRecord(T_Dossier(), numero)) return false;
    DossierSupprimer();
    return true;
}

void EleveSupprimerDossiers(uint32_t eleve) {
    // The list is complete before the first deletion, so removing files does not disturb it.
    for (uint32_t n : DeLEleveDossier(eleve)) DossiersSupprimerParNumero(n);
}

bool DossiersParcourir(RappelDossier rappel, void* donnees) {
    return ParcourirNumeros(T_Dossier(), [&] { return rappel(donnees); });
}

std::vector<uint32_t> DossiersDeLEleve(uint32_t eleve) { return DeLEleveDossier(eleve); }

bool EleveParcourirDossiers(uint32_t eleve, RappelDossier rappel, void* donnees) {
    return VisiterDossier(DeLEleveDossier(eleve), rappel, donnees);
}

bool EleveParcourirDossiersCategorie(uint32_t eleve, RappelDossier rappel, uint8_t categorie, void* donnees) {
    std::vector<uint32_t> v;
    {
        // The block restores the cursor after the filtering, before VisiterDossier saves it for
        // its own walk.
        TPositionSauvee position(T_Dossier());
        for (uint32_t n : DeLEleveDossier(eleve))
            if (StockageAllerAuRecord(T_Dossier(), n) && C_Dossier().Categorie == categorie) v.push_back(n);
    }
    return VisiterDossier(v, rappel, donnees);
}

bool ObjetDossierParcourirDossiers(uint32_t objet, RappelDossier rappel, void* donnees) {
    return VisiterDossier(ListerDossier([&] { return C_Dossier().Objet == objet; }), rappel, donnees);
}

bool AgentParcourirDossiers(uint32_t agent, RappelDossier rappel, void* donnees) {
    return VisiterDossier(ListerDossier([&] { return C_Dossier().Agent == agent; }), rappel, donnees);
}

void DossiersTraiterApresChargement() {
    if (!T_Dossier()) return;
    if (!EstVersionFichierAnterieure(7, 0, 2, 0) && EstVersionFichierAnterieure(8, 0, 0, 0)) {
        for (uint32_t n : ListerDossier([] { return true; })) {
            TPositionSauvee position(T_Dossier());
            if (!StockageAllerAuRecord(T_Dossier(), n) || DossierAElementWeb() == 0) continue;
            Dossier r = C_Dossier();
            r.Deplie = 1;
            r.Web = 1;
            DossierModifier(r);
        }
    }
    if (EstVersionFichierAnterieure(9, 0, 0, 0)) {
        TPositionSauvee position(T_Dossier());
        for (uint32_t n : ListerDossier([] { return true; }))
            if (StockageAllerAuRecord(T_Dossier(), n)) DossierModifierExtrait(1);
    }
    if (EstVersionFichierAnterieure(9, 0, 0, 11) || ConversionEnCours) DossiersDedoublonnerPunitions();
}

void InitialiserDossiers() {
    // The unit comes first, since the handlers below reach the files through it. The neighbours
    // must be set before any file is decoded or written, as both translate idents through them.
    ConstruireUnite(UniteDossier, DescriptionDossiers());
    ElevesDossier_ = VoisineParTag(".ELE");
    ObjetsDossier_ = VoisineParTag(".ODO");
    AgentsDossier_ = VoisineParTag(".AGE");
    LieuxDossier_ = VoisineParTag(".LDO");
    Acteurs_ = VoisineParTag(".ADO");
    AbonnerSuppressionEleve(kAbonneDossier, CascadeEleve::Dossiers, EleveSupprimerDossiers);
    // An object that a file has cannot be deleted.
    EvenementsDe(".ODO").AbonnerVeto(kAbonneDossier, [](uint32_t objet) -> std::optional<std::string> {
        // The callback returns true at once, so one file is enough to refuse. The empty string is
        // still a refusal, only without a message key; nullopt is what allows the deletion.
        if (ObjetDossierParcourirDossiers(objet, [](void*) { return true; }, nullptr)) return std::string();
        return std::nullopt;
    });
    // A place, victim or witness that a file names stays: deleting it would take the fact out of the file.
    EvenementsDe(".LDO").AbonnerVeto(kAbonneDossier, [](uint32_t lieu) -> std::optional<std::string> {
        if (!ListerDossier([&] { return C_Dossier().Lieu == lieu; }).empty()) return std::string("TvlAffInfosEleveRespSupImp");
        return std::nullopt;
    });
    EvenementsDe(".ADO").AbonnerVeto(kAbonneDossier, [](uint32_t acteur) -> std::optional<std::string> {
        // Both fields point to the same table, so an actor is kept whether he is a victim or a
        // witness.
        if (!ListerDossier([&] { return C_Dossier().Victime == acteur || C_Dossier().Temoin == acteur; }).empty())
            return std::string("TvlAffInfosEleveRespSupImp");
        return std::nullopt;
    });
    // A punishment given for an object that opens a file gets its file.
    EvenementsDe(".PUN").AbonnerCreation(kAbonneDossier, [](uint32_t punition) {
        FicheDiscipline fiche;
        TUniteTable* punitions = UniteParTag(".PUN");
        // Besides an object that opens a file, the punishment must have no element yet; otherwise
        // one created along with its file would get a second.
        if (!T_Dossier() || !punitions || !punitions->Table() || !LireFicheDiscipline(kElementPunition, punition, fiche) ||
            ObjetDossierOuvreDossier(fiche.Objet) == 0 ||
            ElementsDossierCompterDe(kElementPunition, punition) != 0)
            return;
        // DossierCreerPourPunition works on the current punishment, so the cursor goes to the new
        // one and comes back afterwards.
        TPositionSauvee position(punitions->Table());
        if (StockageAllerAuRecord(punitions->Table(), punition)) DossierCreerPourPunition();
    });
    // A punishment's new object: its files follow it while it opens a file; otherwise the files it
    // alone held go and it leaves the others; one without a file gets it when the object opens one.
    EvenementsDe(".PUN").AbonnerModification(kAbonneDossier, ChampModifie::ObjetDossier, [](uint32_t punition, const Modification& m) {
        TUniteTable* punitions = UniteParTag(".PUN");
        if (!T_Dossier() || !punitions || !punitions->Table()) return;
        // get_if gives null when the event carries no record number; without both the old and the
        // new object there is nothing to compare.
        const uint32_t* ancien = std::get_if<uint32_t>(&m.Ancien);
        const uint32_t* nouveau = std::get_if<uint32_t>(&m.Nouveau);
        if (!ancien || !nouveau) return;
        TPositionSauvee position(punitions->Table());
        if (!StockageAllerAuRecord(punitions->Table(), punition)) return;
        const bool ouvre = ObjetDossierOuvreDossier(*nouveau) != 0;
        if (ElementsDossierCompterDe(kElementPunition, punition) == 0) {
            if (ouvre) DossierCreerPourPunition();
            return;
        }
        if (ouvre) {
            // The files stay and only their object changes, so their other elements are kept.
            DossiersRemplacerObjetPunition(*ancien, *nouveau);
            return;
        }
        TTableStockage* te = UniteElementsDossier().Table();
        // Listed first, because the loop below deletes elements and whole files.
        std::vector<uint32_t> elements;
        ElementsDossierParcourirDe(kElementPunition, punition,
                                   [](void* p) {
                                       static_cast<std::vector<uint32_t>*>(p)->push_back(
                                           StockageNumeroRecordCourant(UniteElementsDossier().Table()));
                                       return false;
                                   },
                                   &elements);
        for (uint32_t e : elements) {
            if (!StockageAllerAuRecord(te, e)) continue;
            const uint32_t dossier = ElementDossierCourant().Dossier;
            bool seul = false;
            {
                // Counting the elements needs their file to be current; the position is restored
                // before the deletion.
                TPositionSauvee p(T_Dossier());
                seul = StockageAllerAuRecord(T_Dossier(), dossier) && DossierNombreElements() == 1;
            }
            // Deleting a file held by this punishment alone does not destroy the punishment,
            // provided its record already has the new object: DossierSupprimer spares a punishment
            // whose object opens no file. A file with other elements only loses this one.
            if (seul) DossiersSupprimerParNumero(dossier);
            else if (StockageAllerAuRecord(te, e)) ElementDossierSupprimer();
        }
    });
    // A staff member in charge of a file is used; the other discipline tables answer the staff's
    // veto (the pupil events among them), and while one of them is a placeholder holding records,
    // any may use him.
    VieScolaireDonnees.AgentUtilise = [](uint32_t agent) {
        if (agent == 0) return false;
        // The cheapest answer first: the walk over the files stops at the first one in his charge,
        // before the other tables are asked.
        if (DossierAvecAgent(agent)) return true;
        for (const char* tag : {".SAN", ".PUN", ".CMO"})
            if (SubstitutNonVide(tag)) return true;
        TUniteTable* agents = UniteParTag(".AGE");
        return agents && agents->Veto(agent).has_value();
    };
}

void FinaliserDossiers() {
    // Handlers go before the unit, since they work on its table and could otherwise be called once
    // it is gone.
    EvenementsEnregistrements.Desabonner(kAbonneDossier);
    // Takes the default answer from a fresh object, so that the function set by
    // InitialiserDossiers is no longer called.
    VieScolaireDonnees.AgentUtilise = VieScolairePourDonnees{}.AgentUtilise;
    UniteDossier.reset();
}

} // namespace tvl

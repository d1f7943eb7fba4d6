/*
 * Stores the marks pupils got in tests, one record per test and pupil, and answers other tables'
 * questions about them. Records read from disk have their idents turned into record numbers; later
 * changes go through creation, value change and deletion routines that can announce the affected
 * test so that its statistics follow. Walks, counts and date searches share one index walk over
 * the table's single current record, so a search made on behalf of other code first saves the
 * position. InitialiserNotesDEleve must run before the rest, and a load ends with
 * NotesDEleveTerminerChargement.
 */
#include "tables/notes/TvlNotesDEleve.h"

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EcritureFusionnee.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

// Index 2 orders the marks by test then pupil, index 3 by pupil then test. Index 4 is not defined
// in DefinirIndexNotesDEleve: it is handed to the description as the file key's index.
constexpr uint32_t kIndexDevoirEleve = 2, kIndexEleveDevoir = 3, kIndexPlaceNotesDEleve = 4;
constexpr uint32_t kTailleDisqueNotesDEleve = 16;
constexpr int kNumeroTableNotesDEleve = 49;
constexpr int kCompteurNotesDEleve = 46;

std::unique_ptr<TUniteTable> Unite_NotesDEleve;
// In memory a mark holds the record numbers of its pupil and test, on disk their idents. These two
// neighbours do the conversion both ways, so they must be set before a load or a save.
TableVoisine ElevesNotesDEleve, DevoirsNotesDEleve;
// The tests whose marks a teacher's file brought, recomputed once each when the file is read.
std::set<uint32_t> DevoirsFusionnes;

TTableStockage* TableNotesDEleve() { return Unite_NotesDEleve ? Unite_NotesDEleve->Table() : nullptr; }
// Dereferences the table without a test, so callers first check that TableNotesDEleve() is not
// null.
NoteDEleve& C_NotesDEleve() { return Courant<NoteDEleve>(*Unite_NotesDEleve); }
// Looked up by tag at each call; the result can be null and its users test it.
TUniteTable* UniteDevoirsNotesDEleve() { return UniteParTag(".DEV"); }
uint32_t DevoirCourantNotes() { return DevoirsNotesDEleve.NumeroCourant ? DevoirsNotesDEleve.NumeroCourant() : 0; }
uint32_t EleveCourantNotes() { return NumeroCourant(UniteEleves()); }
// The date comes from a slot that InstallerCrochetsNotesDEleve does not fill: it has to be in
// place before any date search or class-at-date test.
double DateDe(uint32_t devoir) { return NotesDonnees.DateDevoir(devoir); }

// Records of the layouts without an ident take the next one of the table's counter.
uint32_t IdentNouveau() { return ++CompteurIdent(kCompteurNotesDEleve); }

// Ident at 0, mark at 4, pupil at 8, test at 12; bytes 6 and 7 are not read. A pupil or test that
// cannot be found leaves 0 in its field, which InsererLuNotesDEleve and NotesDEleveVerifier rely
// on.
bool Decoder16(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NoteDEleve*>(m);
    r.Ident = LireU32(d);
    r.Note = LireU16(d + 4);
    r.Eleve = NumeroDepuisIdentLu(ElevesNotesDEleve, LireU32(d + 8));
    r.Devoir = NumeroDepuisIdentLu(DevoirsNotesDEleve, LireU32(d + 12));
    return true;
}

// Same fields without the ident: mark at 0, pupil at 4, test at 8. The ident is drawn from the
// counter, so each record decoded here uses one up.
bool Decoder12(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NoteDEleve*>(m);
    r.Ident = IdentNouveau();
    r.Note = LireU16(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesNotesDEleve, LireU32(d + 4));
    r.Devoir = NumeroDepuisIdentLu(DevoirsNotesDEleve, LireU32(d + 8));
    return true;
}

// The packed form, whose pupil and test idents are 16 bits wide, at 2 and 4. They are widened
// before the lookup, which is otherwise the same as in the other layouts.
bool Decoder6(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<NoteDEleve*>(m);
    r.Ident = IdentNouveau();
    r.Note = LireU16(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesNotesDEleve, LireU16(d + 2));
    r.Devoir = NumeroDepuisIdentLu(DevoirsNotesDEleve, LireU16(d + 4));
    return true;
}

// The only writer: whatever layout a mark was read from, it is saved in the 16-byte one. Offsets
// must stay in step with Decoder16.
void CoderNotesDEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const NoteDEleve*>(m);
    EcrireU32(r.Ident, d);
    EcrireU16(r.Note, d + 4);
    EcrireU32(IdentPourDisque(ElevesNotesDEleve, r.Eleve), d + 8);
    EcrireU32(IdentPourDisque(DevoirsNotesDEleve, r.Devoir), d + 12);
}

// The key parts point into the table's current record, which is why a search or a walk starts by
// writing the wanted values into C_NotesDEleve(). Only the test and pupil index refuses
// duplicates, which is enough to keep one mark per pupil and test, since index 3 has the same two
// parts.
void DefinirIndexNotesDEleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<NoteDEleve>(t);
    StockageDefinirIndex(t, kIndexDevoirEleve, 2, true);
    StockageDefinirPartieCle(t, kIndexDevoirEleve, 1, &b.Devoir, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexDevoirEleve, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveDevoir, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveDevoir, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveDevoir, 2, &b.Devoir, 4, ComparerCardinal);
}

// The service of the pupil's class linked to the test, made current in the services table (the
// caller keeps its position); False when there is none.
bool AllerServiceDeLEleve(uint32_t eleve, uint32_t devoir) { return ServiceChercherPourEleveEtDevoir(eleve, devoir); }

// A test's link to the service of the pupil's class: its periods; False without one.
bool PeriodesDuLien(uint32_t eleve, uint32_t devoir, uint32_t& principale, uint32_t& secondaire, uint32_t& classe) {
    TTableStockage* liens = UniteRelationsDevoirService().Table();
    TTableStockage* services = UniteServices().Table();
    if (!liens || !services) return false;
    // The lookup moves both the links and the services; both positions come back on return, so the
    // periods and the class are copied out before that.
    TPositionSauvee pl(liens), ps(services);
    if (!LienDevoirServiceDeLEleve(eleve, devoir)) return false;
    principale = RelationDevoirServiceCourante().PeriodePrincipale;
    secondaire = RelationDevoirServiceCourante().PeriodeSecondaire;
    classe = ServiceCourant().Classe;
    // A service that names no class gives way to the class the pupil had on the day of the test,
    // so that the closing is tested for a real class.
    if (classe == 0) classe = LireClasseEleveALaDate(eleve, DateDe(devoir));
    return true;
}

// True as soon as one of the link's periods is closed for the class: with period 3 open and
// secondary period 5 closed, the mark is closed. A secondary period of 0 means there is none.
// Without a link no period can be tested and the mark counts as open.
bool MarquesCloses(uint32_t eleve, uint32_t devoir) {
    uint32_t principale = 0, secondaire = 0, classe = 0;
    if (!PeriodesDuLien(eleve, devoir, principale, secondaire, classe)) return false;
    return TesterClotureNotesPeriodeClasse(principale, classe) ||
           (secondaire != 0 && TesterClotureNotesPeriodeClasse(secondaire, classe));
}

// A mark of a teacher's file is taken when its test is of his services, the pupil's class at the
// test's date has a service linked to the test, its period is open and the teacher changed the test.
bool PrisEnFusion(const NoteDEleve& lu) {
    // A 0 here means that the ident read matched no record, so there is nothing to attach the mark
    // to.
    if (lu.Devoir == 0 || lu.Eleve == 0) return false;
    TTableStockage* services = UniteServices().Table();
    if (!services) return false;
    {
        // Two separate lookups, each giving the services table its position back: first the test's
        // own service, which must be the connected teacher's, then the service of the pupil's
        // class linked to the test.
        TPositionSauvee position(services);
        if (!ServiceEstDuProfesseurDe(ServiceDuDevoirDonne(lu.Devoir), ProfesseurConnecte)) return false;
    }
    {
        TPositionSauvee position(services);
        if (!AllerServiceDeLEleve(lu.Eleve, lu.Devoir)) return false;
    }
    if (MarquesCloses(lu.Eleve, lu.Devoir)) return false;
    return NotesDonnees.ModifieDansFichierProfesseur(lu.Devoir);
}

void InsererLuNotesDEleve(void* m, uint32_t) {
    const NoteDEleve lu = *static_cast<const NoteDEleve*>(m);
    // In a transfer the file is merged into a live base: the mark goes through NoteDEleveCreer,
    // with its checks, and not straight into the table. An existing mark for the same test and
    // pupil is therefore kept. Statistics are not announced mark by mark; the test is noted in
    // DevoirsFusionnes, where a test with thirty marks counts once.
    if (ModeTransfert) {
        if (PrisEnFusion(lu)) {
            TPositionSauvee position(TableNotesDEleve());
            NoteDEleveCreer(lu.Note, lu.Eleve, lu.Devoir, false);
            DevoirsFusionnes.insert(lu.Devoir);
        }
        return;
    }
    // An ordinary load writes the record as read, without an order or an announcement;
    // NotesDEleveTerminerChargement announces all the tests afterwards.
    std::memcpy(Unite_NotesDEleve->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableNotesDEleve());
    // A mark whose test or pupil was not found keeps 0 there; two such marks of one pupil (or of
    // one test) would share a key and stop the load of the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Devoir == 0 || lu.Eleve == 0)) return;
    VerifierChargementBase(".NOE");
}

// Walks the marks of one test (index 2) or one pupil (index 3). The action finds each mark as the
// current record and returns false to go on; true ends the walk and becomes its result. A walk
// moves the current mark.
template <class Action>
bool ParcourirDeNotesDEleve(uint32_t index, uint32_t premier, Action action) {
    // Marks with a missing pupil or test carry 0 in that field, so a walk from 0 would gather
    // unrelated marks.
    if (!TableNotesDEleve() || premier == 0) return false;
    // The second key part is set to 0 to start before the first real mark: for test 12 the search
    // begins at (12, 0), ahead of (12, 5), and stops when the first part is no longer 12.
    C_NotesDEleve().Devoir = index == kIndexDevoirEleve ? premier : 0;
    C_NotesDEleve().Eleve = index == kIndexDevoirEleve ? 0 : premier;
    return ParcourirIndex(
        TableNotesDEleve(), index, true, false,
        [&] { return (index == kIndexDevoirEleve ? C_NotesDEleve().Devoir : C_NotesDEleve().Eleve) == premier; }, [] { return true; }, action);
}

// Runs the action with the tests table on that test (its position kept).
template <class Action>
bool SurDevoirNotesDEleve(uint32_t devoir, Action action) {
    TUniteTable* devoirs = UniteDevoirsNotesDEleve();
    TTableStockage* t = devoirs ? devoirs->Table() : nullptr;
    // Without a tests table the action still runs, only with no test made current.
    if (!t) return action();
    TPositionSauvee position(t);
    StockageAllerAuRecord(t, devoir);
    return action();
}

// The nearest date among the pupil's marks that `garder` accepts, on or before the limit with
// `derniere`, on or after it otherwise. Index 3 follows test numbers, not dates, so the whole list
// is read. With dates 100, 130 and 150 and limit 140, the last is 130 and the next is 150; with
// limit 130 both give 130.
template <class Garder>
double DateCherchee(uint32_t eleve, bool derniere, double limite, Garder garder) {
    // The starting value is also the answer when nothing fits: 0 for no earlier mark,
    // kAucuneNoteApres for no later one.
    double gardee = derniere ? 0 : kAucuneNoteApres;
    ParcourirDeNotesDEleve(kIndexEleveDevoir, eleve, [&] {
        if (!garder(C_NotesDEleve().Devoir)) return false;
        const double d = DateDe(C_NotesDEleve().Devoir);
        if (derniere ? (d <= limite && d > gardee) : (d >= limite && d < gardee)) gardee = d;
        return false;
    });
    return gardee;
}

bool ToujoursGarder(uint32_t) { return true; }

// The test's service for the pupil belongs to the group.
bool DansGroupe(uint32_t eleve, uint32_t devoir, uint32_t groupe) {
    TTableStockage* services = UniteServices().Table();
    if (!services) return false;
    TPositionSauvee position(services);
    return AllerServiceDeLEleve(eleve, devoir) && ServiceCourant().Groupe == groupe;
}

// The current pupil's mark in the current test, when the test lies in the selected period and,
// with `classeALaDate`, the pupil had a class at its date.
bool NoteDuCourant(const EtatAffichagePeriodes& affichage, TNote& note, bool classeALaDate) {
    const uint32_t devoir = DevoirCourantNotes(), eleve = EleveCourantNotes();
    if (!TableNotesDEleve() || devoir == 0 || eleve == 0) return false;
    if (classeALaDate && LireClasseEleveALaDate(eleve, DateDe(devoir)) == 0) return false;
    if (!TesterDevoirDansPeriodeSelectionnee(affichage, nullptr)) return false;
    // The mark is looked up under a saved position, so a caller in the middle of a walk keeps its
    // current mark. `note` is written only when the answer is True.
    TPositionSauvee position(TableNotesDEleve());
    if (!NotesDEleveChercher(devoir, eleve)) return false;
    note = C_NotesDEleve().Note;
    return true;
}

// The class at the test's date is required here: a pupil who had none that day is not reported,
// even when the mark holds the code.
bool EleveACode(const EtatAffichagePeriodes& affichage, TNote code) {
    TNote note = 0;
    return NoteDuCourant(affichage, note, true) && note == code;
}

// The slots the marks answer for the other tables.
void InstallerCrochetsNotesDEleve() {
    auto& n = NotesDonnees;
    n.NoteEleve = [](uint32_t devoir, uint32_t eleve, uint16_t& note) {
        if (!TableNotesDEleve()) return false;
        // Other tables can ask this during a walk of the marks, so the search must not leave its
        // own key and record behind.
        TPositionSauvee position(TableNotesDEleve());
        if (!NotesDEleveChercher(devoir, eleve)) return false;
        note = C_NotesDEleve().Note;
        return true;
    };
    n.ElevesNotes = [](uint32_t devoir) {
        std::vector<uint32_t> eleves;
        ParcourirDeNotesDEleve(kIndexDevoirEleve, devoir, [&] {
            eleves.push_back(C_NotesDEleve().Eleve);
            return false;
        });
        return eleves;
    };
    n.SupprimerNotesDevoirPourClasse = [](uint32_t devoir, uint32_t classe) {
        // The True asks for an announcement after each deletion, so the test's statistics follow.
        DonneesSupprimerNoteDeClasse d{classe, true};
        NotesDEleveParcourirDevoirDonne(devoir, RappelSupprimerNoteDeClasse, &d);
    };
    n.CompterNotesEntreDates = [](uint32_t eleve, double debut, double fin) {
        return NotesDEleveCompterEleveEntreDates(eleve, debut, fin);
    };
    n.SupprimerNotesEntreDates = [](uint32_t eleve, double debut, double fin) {
        bool recalculer = true;
        NotesDEleveParcourirEleveDonneEntreDates(eleve, NoteDEleveSupprimer, &recalculer, debut, fin);
    };
    // Stops at the first mark whose test is linked to a service of that class. The class test
    // works on the current test, so each mark's test is made current first, and both the tests and
    // the links get their positions back.
    n.ANoteDansClasse = [](uint32_t eleve, uint32_t classe) {
        TTableStockage* liens = UniteRelationsDevoirService().Table();
        if (!liens) return false;
        return ParcourirDeNotesDEleve(kIndexEleveDevoir, eleve, [&] {
            return SurDevoirNotesDEleve(C_NotesDEleve().Devoir, [&] {
                TPositionSauvee position(liens);
                return RelationDevoirServiceDeClasse(classe);
            });
        });
    };
    // kAucuneNoteApres as the limit lets every date through, so the result is the date of the
    // latest mark, or 0 without any.
    n.DerniereNote = [](uint32_t eleve) { return NotesDEleveDerniereDateAvantDe(eleve, kAucuneNoteApres); };

    // When a pupil is deleted his marks go with him, each announced to the statistics of its test.
    AbonnerSuppressionEleve("NotesDEleve", CascadeEleve::Notes, [](uint32_t eleve) {
        bool recalculer = true;
        NotesDEleveParcourirEleveDonne(eleve, NoteDEleveSupprimer, &recalculer);
    });
    AbonnerCompteEleve("NotesDEleve", DonneeEleve::Notes, [](uint32_t eleve, double debut, double fin) {
        return NotesDEleveCompterEleveEntreDates(eleve, debut, fin);
    });
}

} // namespace

DescriptionTable DescriptionNotesDEleve() {
    DescriptionTable d;
    DecrireEnregistrement<NoteDEleve>(d);
    d.Tag = ".NOE";
    d.NumeroTable = kNumeroTableNotesDEleve;
    d.EmplacementCompteur = kCompteurNotesDEleve;
    d.OctetCommande = 0x38;
    d.TailleDisque = kTailleDisqueNotesDEleve;
    // The 6-byte layout never reached a per-table file: a base older than 9.0.0.0 registers the
    // 12-byte one.
    d.Dispositions = {{{0, 0, 0, 0}, 6, Decoder6, false},
                      {{1, 0, 9, 0}, 12, Decoder12},
                      {{9, 0, 0, 0}, kTailleDisqueNotesDEleve, Decoder16}};
    d.Coder = CoderNotesDEleve;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexNotesDEleve;
    d.IndexCleFichier = kIndexPlaceNotesDEleve;
    d.InsererLu = InsererLuNotesDEleve;
    return d;
}

TVL_DEFINIR_UNITE(NoteDEleve, NotesDEleve, NoteDEleveCourante, *Unite_NotesDEleve)

void NotesDEleveViderBuffer() {
    if (TableNotesDEleve()) std::memset(&C_NotesDEleve(), 0, sizeof(NoteDEleve));
}

// Writes the key into the current record before searching, so the caller's current mark is lost
// whether or not one is found. Code that needs it afterwards wraps the call in a TPositionSauvee.
bool NotesDEleveChercher(uint32_t devoir, uint32_t eleve) {
    if (!TableNotesDEleve()) return false;
    C_NotesDEleve().Devoir = devoir;
    C_NotesDEleve().Eleve = eleve;
    return Unite_NotesDEleve->Chercher(kIndexDevoirEleve);
}

bool NotesDEleveChercherParPlace(int32_t place) { return TableNotesDEleve() && Unite_NotesDEleve->TrouverParCleFichier(static_cast<uint32_t>(place)); }
uint32_t NotesDEleveNombre() { return Unite_NotesDEleve->Compter(); }
// Three marks take 48 bytes; this counts the records alone.
uint32_t NotesDEleveTailleDisque(uint32_t nombre) { return nombre * kTailleDisqueNotesDEleve; }
void NotesDEleveAjusterCompteur() { Unite_NotesDEleve->AjusterDernierIdent(); }

// Removes the marks whose test was not found at load. No statistics are announced, since these
// marks belong to no test; a mark that lacks only its pupil is left in place.
void NotesDEleveVerifier() {
    bool recalculer = false;
    NotesDEleveParcourir(
        [](void* r) {
            if (C_NotesDEleve().Devoir == 0) NoteDEleveSupprimer(r);
            return false;
        },
        &recalculer);
}

namespace {

// Tells the tests' statistics (tables/notes/TvlDevoir) which tests a mark left and joined.
void AnnoncerNoteComptee(uint32_t note, uint32_t quitte, uint32_t rejoint) {
    Modification m;
    m.Champ = ChampModifie::NoteComptee;
    // A 0 stands for no test on that side: a creation announces (0, test), a deletion (test, 0),
    // and a new value (test, test), because the mark stays where it is but its test must be
    // recomputed.
    m.Ancien = quitte;
    m.Nouveau = rejoint;
    Unite_NotesDEleve->AnnoncerModification(note, m);
}

} // namespace

// After a merge only the tests that received marks are announced; after a full load, every test of
// the base.
void NotesDEleveTerminerChargement(bool fusion) {
    std::set<uint32_t> devoirs;
    // The swap empties the shared set at once, so the next load starts from nothing.
    devoirs.swap(DevoirsFusionnes);
    if (!fusion) {
        devoirs.clear();
        TUniteTable* d = UniteDevoirsNotesDEleve();
        // The numbers are gathered first and announced after the walk, so whatever the
        // announcements move in the tests table cannot disturb it.
        if (d) ParcourirNumeros(d->Table(), [&] {
                devoirs.insert(StockageNumeroRecordCourant(d->Table()));
                return false;
            });
    }
    if (Unite_NotesDEleve)
        for (uint32_t devoir : devoirs) AnnoncerNoteComptee(0, devoir, devoir);
}

namespace {

// Inside the bracket, once the other stations' changes are in: the test may have been locked, or
// the period of the pupil's link closed, since this station showed it. Says why when refused.
bool NotePermise(uint32_t devoir, uint32_t eleve) {
    // The class and state lookups may move these two tables, and callers go on using the current
    // mark after this check.
    TPositionSauvee eleves(UniteEleves().Table()), notes(TableNotesDEleve());
    const uint32_t etat = EtatModificationDevoirPourClasse(devoir, LireClasseEleveALaDate(eleve, DateDe(devoir)));
    if (etat == 0) return true;
    // The lock takes precedence in the message: a state of 1 or 3 reports the locked test, 2 the
    // closed period.
    ControlesDonnees.AfficherMessage(TraduireCle(etat & 1 ? "TvlNoteDevoirVerrouille" : "TvlNotePeriodeCloturee"), {});
    return false;
}

} // namespace

// Returns True only when the mark was really added; the new record is then the current one.
// `recalculer` is False for merges, which announce their tests together at the end.
bool NoteDEleveCreer(TNote note, uint32_t eleve, uint32_t devoir, bool recalculer) {
    if (!TableNotesDEleve()) return false;
    NotesDEleveAjusterCompteur();
    NoteDEleve r;
    Unite_NotesDEleve->InitialiserEnregistrement(&r);
    r.Note = note;
    r.Eleve = eleve;
    r.Devoir = devoir;
    const bool ok = Unite_NotesDEleve->Creer(&r, CM_CREER_NOTE_D_ELEVE, [&] {
        // Checked again at this point because another station may have deleted the pupil or the
        // test since the mark was typed.
        if (!EnregistrementExiste(UniteEleves(), eleve) || !DevoirsNotesDEleve.Existe(devoir)) return false;
        if (!NotePermise(devoir, eleve)) return false;
        if (NotesDEleveChercher(devoir, eleve)) {
            // typed where this station showed no mark: the one another station made stays
            ControlesDonnees.AfficherMessage(TraduireCle("TvlNoteSaisieAutrePoste"), {});
            return false;
        }
        return true;
    });
    // The creation leaves the new mark current, so its number can be read here; there was no test
    // before, hence the 0.
    if (ok && recalculer) AnnoncerNoteComptee(StockageNumeroRecordCourant(TableNotesDEleve()), 0, devoir);
    return ok;
}

// False also when the mark already has this value: nothing is written and nothing announced. A
// caller for whom an equal value is a success has to compare first, as NoteDEleveSaisirValeur
// does.
bool NoteDEleveModifierValeur(TNote note, bool recalculer) {
    if (!TableNotesDEleve() || StockageNumeroRecordCourant(TableNotesDEleve()) == 0 || C_NotesDEleve().Note == note) return false;
    // Read before the write, so that the announcement does not depend on where the table stands
    // afterwards.
    const uint32_t devoir = C_NotesDEleve().Devoir;
    const uint32_t numero = StockageNumeroRecordCourant(TableNotesDEleve());
    const bool ok = ModifierChampCourant(*Unite_NotesDEleve, CM_MODIFIER_VALEUR_NOTE_D_ELEVE, &NoteDEleve::Note, note);
    if (ok && recalculer) AnnoncerNoteComptee(numero, devoir, devoir);
    return ok;
}

// Has the shape of a walk's callback and is passed as one. It returns False whatever happens, so
// that a walk goes on to the next mark; the result therefore says nothing about success.
// `recalculer` points to a bool, and null means no announcement.
bool NoteDEleveSupprimer(void* recalculer) {
    if (!TableNotesDEleve() || StockageNumeroRecordCourant(TableNotesDEleve()) == 0) return false;
    // Once the mark is deleted its test can no longer be read from the record, so both values are
    // kept beforehand.
    const uint32_t devoir = C_NotesDEleve().Devoir;
    const uint32_t numero = StockageNumeroRecordCourant(TableNotesDEleve());
    const bool ok = Unite_NotesDEleve->Supprimer(CM_SUPPRIMER_NOTE_D_ELEVE);
    if (ok && recalculer && *static_cast<bool*>(recalculer)) AnnoncerNoteComptee(numero, devoir, 0);
    return false;
}

namespace {

// Opens the bracket of the entry's change of the current mark and finds the mark again there:
// False, said, when another station deleted it, or when the test or its period is closed to it
// now. The routine called then runs under its own command.
template <class Changer>
bool SaisirNoteCourante(Changer changer) {
    if (!TableNotesDEleve() || StockageNumeroRecordCourant(TableNotesDEleve()) == 0) return false;
    // Number and ident are taken before the bracket opens, because the current record may have
    // changed by the time the mark is looked for again.
    const uint32_t numero = StockageNumeroRecordCourant(TableNotesDEleve()), ident = C_NotesDEleve().Ident;
    // Stays open until the function returns, so the search, the permission check and the change
    // form one unit against the other stations.
    TCrochetTable crochet;
    if (!RetrouverPourEcrire(*Unite_NotesDEleve, numero, ident) || !NotePermise(C_NotesDEleve().Devoir, C_NotesDEleve().Eleve)) return false;
    return changer();
}

} // namespace

bool NoteDEleveSaisirValeur(TNote note) {
    // An equal value is a success without a write, whereas NoteDEleveModifierValeur alone would
    // answer False.
    return SaisirNoteCourante([note] { return C_NotesDEleve().Note == note || NoteDEleveModifierValeur(note, true); });
}

bool NoteDEleveEffacer() {
    return SaisirNoteCourante([] {
        const uint32_t numero = StockageNumeroRecordCourant(TableNotesDEleve());
        bool recalculer = true;
        NoteDEleveSupprimer(&recalculer);
        // NoteDEleveSupprimer cannot report its outcome, so success is judged by the record's
        // number no longer leading anywhere.
        return !StockageAllerAuRecord(TableNotesDEleve(), numero);
    });
}

// Entry of one cell, in four cases: an existing mark is erased when the new one is kNoteSansValeur
// and changed otherwise; a missing mark is created when there is a value. Emptying a cell that was
// already empty changes nothing and returns False.
bool SaisirNoteDEleve(uint32_t devoir, uint32_t eleve, TNote note) {
    if (NotesDEleveChercher(devoir, eleve)) return note == kNoteSansValeur ? NoteDEleveEffacer() : NoteDEleveSaisirValeur(note);
    return note != kNoteSansValeur && NoteDEleveCreer(note, eleve, devoir, true);
}

void EleveSupprimerNotes(void* recalculer) { NotesDEleveParcourirEleve(NoteDEleveSupprimer, recalculer); }

// Goes through the whole table, without index or starting key, so marks with a missing pupil or
// test are met here too.
bool NotesDEleveParcourir(RappelNoteDEleve rappel, void* donnees) {
    return ParcourirNumeros(TableNotesDEleve(), [&] { return rappel(donnees); });
}

bool NotesDEleveParcourirDevoirDonne(uint32_t devoir, RappelNoteDEleve rappel, void* donnees) {
    return ParcourirDeNotesDEleve(kIndexDevoirEleve, devoir, [&] { return rappel(donnees); });
}

bool NotesDEleveParcourirDevoir(RappelNoteDEleve rappel, void* donnees) {
    return NotesDEleveParcourirDevoirDonne(DevoirCourantNotes(), rappel, donnees);
}

// As NotesDEleveParcourirDevoir, but each mark's pupil is the current one during the callback, for
// callbacks that read the pupils table. The pupil that was current returns after each mark, not
// only at the end.
bool NotesDEleveParcourirDevoirEleves(RappelNoteDEleve rappel, void* donnees) {
    TTableStockage* eleves = UniteEleves().Table();
    return ParcourirDeNotesDEleve(kIndexDevoirEleve, DevoirCourantNotes(), [&] {
        if (!eleves) return rappel(donnees);
        TPositionSauvee position(eleves);
        StockageAllerAuRecord(eleves, C_NotesDEleve().Eleve);
        return rappel(donnees);
    });
}

bool NotesDEleveParcourirEleveDonne(uint32_t eleve, RappelNoteDEleve rappel, void* donnees) {
    return ParcourirDeNotesDEleve(kIndexEleveDevoir, eleve, [&] { return rappel(donnees); });
}

bool NotesDEleveParcourirEleve(RappelNoteDEleve rappel, void* donnees) {
    return NotesDEleveParcourirEleveDonne(EleveCourantNotes(), rappel, donnees);
}

bool NotesDEleveParcourirEleveDonneEntreDates(uint32_t eleve, RappelNoteDEleve rappel, void* donnees, double debut, double fin) {
    // An end of 0 means no interval, so nothing is visited; in particular a deletion between dates
    // then deletes nothing.
    if (fin == 0) return false;
    return ParcourirDeNotesDEleve(kIndexEleveDevoir, eleve, [&] {
        const double d = DateDe(C_NotesDEleve().Devoir);
        // Both ends belong to the interval: from 100 to 120, marks dated 100 and 120 are visited
        // and 121 is not.
        if (d < debut || d > fin) return false;
        return SurDevoirNotesDEleve(C_NotesDEleve().Devoir, [&] { return rappel(donnees); });
    });
}

bool NotesDEleveParcourirEleveEntreDates(RappelNoteDEleve rappel, void* donnees, double debut, double fin) {
    return NotesDEleveParcourirEleveDonneEntreDates(EleveCourantNotes(), rappel, donnees, debut, fin);
}

uint32_t NotesDEleveCompterDevoir() {
    uint32_t n = 0;
    NotesDEleveParcourirDevoir(RappelCompter, &n);
    return n;
}

uint32_t NotesDEleveCompterEleveEntreDates(uint32_t eleve, double debut, double fin) {
    uint32_t n = 0;
    // The unlimited interval takes the plain walk, which needs neither the dates nor the tests
    // table.
    if (debut == 0 && fin == kAucuneNoteApres) NotesDEleveParcourirEleveDonne(eleve, RappelCompter, &n);
    else NotesDEleveParcourirEleveDonneEntreDates(eleve, RappelCompter, &n, debut, fin);
    return n;
}

uint32_t NotesDEleveCompterEntreDates(double debut, double fin) {
    return NotesDEleveCompterEleveEntreDates(EleveCourantNotes(), debut, fin);
}

double NotesDEleveDerniereDateAvantDe(uint32_t eleve, double limite) { return DateCherchee(eleve, true, limite, ToujoursGarder); }
double NotesDEleveProchaineDateApresDe(uint32_t eleve, double limite) { return DateCherchee(eleve, false, limite, ToujoursGarder); }
double NotesDEleveDerniereDateAvant(double limite) { return NotesDEleveDerniereDateAvantDe(EleveCourantNotes(), limite); }
double NotesDEleveProchaineDateApres(double limite) { return NotesDEleveProchaineDateApresDe(EleveCourantNotes(), limite); }

// Only marks whose service for this pupil belongs to the group compete for the date. The results
// without any are those of DateCherchee: 0 here, kAucuneNoteApres for the next date.
double NotesDEleveDerniereDateGroupeDe(uint32_t eleve, uint32_t groupe, double limite) {
    return DateCherchee(eleve, true, limite, [&](uint32_t devoir) { return DansGroupe(eleve, devoir, groupe); });
}
double NotesDEleveProchaineDateGroupeDe(uint32_t eleve, uint32_t groupe, double limite) {
    return DateCherchee(eleve, false, limite, [&](uint32_t devoir) { return DansGroupe(eleve, devoir, groupe); });
}
double NotesDEleveDerniereDateGroupe(uint32_t groupe, double limite) {
    return NotesDEleveDerniereDateGroupeDe(EleveCourantNotes(), groupe, limite);
}
double NotesDEleveProchaineDateGroupe(uint32_t groupe, double limite) {
    return NotesDEleveProchaineDateGroupeDe(EleveCourantNotes(), groupe, limite);
}

// Any mark counts, codes included, and even if the pupil had no class at the test's date; the
// numeric and code tests that follow do require one.
bool EleveANoteDevoir(const EtatAffichagePeriodes& affichage) {
    TNote note = 0;
    return NoteDuCourant(affichage, note, false);
}

bool EleveANoteNumeriqueDevoir(const EtatAffichagePeriodes& affichage) {
    TNote note = 0;
    return NoteDuCourant(affichage, note, true) && NoteEstNumerique(note);
}

bool EleveEstAbsentDevoir(const EtatAffichagePeriodes& affichage) { return EleveACode(affichage, kNoteAbsent); }
bool EleveEstDispenseDevoir(const EtatAffichagePeriodes& affichage) { return EleveACode(affichage, kNoteDispense); }
bool EleveEstNonNoteDevoir(const EtatAffichagePeriodes& affichage) { return EleveACode(affichage, kNoteNonNote); }
bool EleveEstInapteDevoir(const EtatAffichagePeriodes& affichage) { return EleveACode(affichage, kNoteInapte); }
bool EleveNAPasRenduDevoir(const EtatAffichagePeriodes& affichage) { return EleveACode(affichage, kNoteNonRendu); }

bool EleveANoteDevoirDansClasse(const EtatAffichagePeriodes& affichage, void* classe) {
    // A null pointer or a class of 0 lifts the class condition, leaving the same test as
    // EleveANoteDevoir.
    const uint32_t voulue = classe ? *static_cast<uint32_t*>(classe) : 0;
    const uint32_t devoir = DevoirCourantNotes(), eleve = EleveCourantNotes();
    if (voulue != 0 && LireClasseEleveALaDate(eleve, DateDe(devoir)) != voulue) return false;
    TNote note = 0;
    return NoteDuCourant(affichage, note, false);
}

// RappelVrai stops the walk at the first mark, so the answer does not require reading them all.
bool DevoirANotes() { return NotesDEleveParcourirDevoir(RappelVrai, nullptr); }

bool NoteDEleveEstDeLaClasseCourante() {
    if (!TableNotesDEleve() || StockageNumeroRecordCourant(TableNotesDEleve()) == 0) return false;
    const uint32_t classe = NumeroCourant(UniteClasses());
    // The class compared is the one the pupil had on the test's date, so a pupil who has since
    // moved still counts in his former class for that mark.
    return classe != 0 && LireClasseEleveALaDate(C_NotesDEleve().Eleve, DateDe(C_NotesDEleve().Devoir)) == classe;
}

bool RappelSupprimerNoteDeClasse(void* donnees) {
    auto& d = *static_cast<DonneesSupprimerNoteDeClasse*>(donnees);
    // The class is worked out from the current mark before the deletion. The address of
    // d.Recalculer is passed on because NoteDEleveSupprimer expects a pointer to a bool.
    if (LireClasseEleveALaDate(C_NotesDEleve().Eleve, DateDe(C_NotesDEleve().Devoir)) == d.Classe) NoteDEleveSupprimer(&d.Recalculer);
    return false;
}

bool RappelSupprimerNoteHorsCloture(void* recalculer) {
    // A mark whose test has no link for the pupil counts as open in MarquesCloses, so it is
    // deleted too.
    if (!MarquesCloses(C_NotesDEleve().Eleve, C_NotesDEleve().Devoir)) NoteDEleveSupprimer(recalculer);
    return false;
}

bool RappelAjouterNoteAListe(void* donnees) {
    const auto& d = *static_cast<DonneesAjouterNoteAListe*>(donnees);
    ListeNotesAjouter(C_NotesDEleve().Note, kNoteUn, d.Optionnelle, d.Bonus, d.SurMoitie, kNoteVingt, false, *d.Liste);
    return false;
}

// The table is built first, then the two neighbours used in decoding, then the slots and
// subscriptions through which other tables reach the marks.
void InitialiserNotesDEleve() {
    ConstruireUnite(Unite_NotesDEleve, DescriptionNotesDEleve());
    ElevesNotesDEleve = VoisineDeUnite(UniteEleves);
    DevoirsNotesDEleve = VoisineParTag(".DEV");
    InstallerCrochetsNotesDEleve();
}

void FinaliserNotesDEleve() {
    EvenementsEnregistrements.Desabonner("NotesDEleve");
    // Emptied before the table is destroyed. This clears the whole structure, including the slots
    // this code only calls, such as DateDevoir, so no mark's date can be asked for after this.
    NotesDonnees = {};
    Unite_NotesDEleve.reset();
}

} // namespace tvl

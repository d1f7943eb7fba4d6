/*
 * Builds and reads the table of result columns, where a record stands for a service or, with
 * several resources side by side, for a reference subject. TableauResultatsCreer lays out the
 * indexes from PlusieursRessources, so that flag must be set first; TableauResultatsRemplir then
 * walks the services of the classes, groups or teachers, turns them into records, prunes them and
 * lastly adds headings. Readers get copies in display order (index 1) or report card order (index
 * 2). The work goes through EtatTableauResultatsCourant, and routines given a state make it
 * current for their duration with a guard. The current record of the services table is shared
 * state too: the callbacks read it, so detours save and restore it.
 */
#include "tables/notes/TableauResultats.h"

#include <climits>

#include "tables/AdministrationPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

// Points at a state that belongs to the owner; freeing the table empties its Table field but
// leaves the state itself alone.
TEtatTableauResultats* EtatTableauResultatsCourant = nullptr;
// Set before a fill, it shows columns the level link would hide, switches off the report card
// layout and, with one resource, removes the columns that are not main.
bool ZentilAffiche = false;
bool RecalculSurPlace = false;
// Read during a fill: columns that the level link marks as not shown are then shown.
bool ResultatsProfesseurAffiche = false;
// Read when classes are filled, where it rules out the report card layout.
bool SimulationsAffichees = false;
bool ConteneurResultatsAffiche = false;

namespace {

// Every resource table's index 2 is its name order.
constexpr uint32_t kIndexNomsColonnes = 2;
// The default level, first of the levels' name order, stands for classes of different levels.
constexpr uint32_t kNiveauParDefaut = 1;

// Record numbers saved by TableauResultatsSauverPosition. One stack serves whichever state is
// current, and an entry does not say which table it came from.
std::vector<uint32_t> PileColonnes;

// Gives the table's own record buffer, not a copy: its content changes as the cursor moves, and a
// change made through it needs StockageModifierRecord or StockageAjouterRecord to reach the table.
// The current state must not be null.
TLigneTableauResultats& ColonneCourante() { return EnregistrementCourant<TLigneTableauResultats>(EtatTableauResultatsCourant->Table); }

// Turns a record number into its place in name order, so that comparing integers in an index sorts
// by name. Number 0 gives place 0, meaning none. Places are taken at fill time, so they match the
// name tables only as they stood then.
uint32_t PositionNom(const TUniteTable& unite, uint32_t numero) {
    return numero == 0 ? 0 : PositionDansIndex(unite, numero, kIndexNomsColonnes);
}

// Declares both indexes on a table just created and still empty. The key parts are named by the
// addresses of fields in the record buffer, hence the reference taken here.
void DefinirIndexColonnes(TTableStockage* t, bool plusieurs) {
    const TLigneTableauResultats& b = EnregistrementCourant<TLigneTableauResultats>(t);
    const auto partie = [t](uint32_t index, uint32_t n, const void* champ, uint32_t taille, TFonctionComparaison f) {
        StockageDefinirPartieCle(t, index, n, champ, taille, f);
    };
    if (plusieurs) {
        // Display order may hold equal keys here: without links between level and reference
        // subject, several columns can share the same user order.
        StockageDefinirIndex(t, kIndexColonnesAffichage, 4, false);
        partie(1, 1, &b.Affichee, 1, ComparerOctetInverse);
        partie(1, 2, &b.OrdreUtilisateur, 4, ComparerEntier);
        partie(1, 3, &b.OrdreMetaMatiere, 4, ComparerCardinal);
        partie(1, 4, &b.OrdreNiveau, 4, ComparerCardinal);
        // a reference subject gives one column however many classes teach it
        StockageDefinirIndex(t, kIndexColonnesBulletin, 2, true);
        partie(2, 1, &b.OrdreMetaMatiere, 4, ComparerCardinal);
        partie(2, 2, &b.OrdreNiveau, 4, ComparerCardinal);
        return;
    }
    // The two lists are used in both indexes below. They hold 4 and 5 fields, so each total is 14:
    // index 1 has 2 + 4 + 1 + 1 + 5 + 1 parts, index 2 has 3 + 4 + 1 + 1 + 5. Adding a field to a
    // list means changing both totals.
    const uint32_t* peres[] = {&b.OrdreMatierePere, &b.OrdreGroupePere, &b.OrdreClassePere, &b.OrdreProfesseurPere};
    const uint32_t* propres[] = {&b.OrdreMatiere, &b.OrdreClasse, &b.OrdreGroupe, &b.OrdreProfesseur, &b.OrdreSousMatiere};
    StockageDefinirIndex(t, kIndexColonnesAffichage, 14, true);
    uint32_t n = 1;
    // Shown columns come first because this comparison is reversed; CompterLignesTableauResultats
    // stops at the first hidden column on the strength of it.
    partie(1, n++, &b.Affichee, 1, ComparerOctetInverse);
    partie(1, n++, &b.OrdreUtilisateur, 4, ComparerEntier);
    for (const uint32_t* p : peres) partie(1, n++, p, 4, ComparerCardinal);
    partie(1, n++, &b.Principale, 1, ComparerOctetInverse);
    partie(1, n++, &b.ServiceReference, 4, ComparerCardinal);
    for (const uint32_t* p : propres) partie(1, n++, p, 4, ComparerCardinal);
    partie(1, n++, &b.OrdreSurMatiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexColonnesBulletin, 14, true);
    n = 1;
    // The grouping value leads the key, so the columns of a group are neighbours. AjouterEnTetes
    // and TableauResultatsFinDeRegroupement depend on that.
    partie(2, n++, &b.Regroupement, 4, ComparerCardinal);
    partie(2, n++, &b.RangRegroupement, 4, ComparerCardinal);
    partie(2, n++, &b.OrdreSurMatiere, 4, ComparerCardinal);
    for (const uint32_t* p : peres) partie(2, n++, p, 4, ComparerCardinal);
    partie(2, n++, &b.Principale, 1, ComparerOctetInverse);
    partie(2, n++, &b.ServiceReference, 4, ComparerCardinal);
    for (const uint32_t* p : propres) partie(2, n++, p, 4, ComparerCardinal);
}

// What the walks hand to their callbacks through the untyped pointer: a copy of the calculation
// context and the level used to look up order and visibility.
struct RemplissageColonnes {
    ContexteCalcul Contexte;
    uint32_t Niveau = 0; // 0: each service's own level
};

// Copies the service so that its fields stay usable once the cursor has moved on. The copy stays
// all zeros if the callback is not run.
Service LireServiceColonne(uint32_t numero) {
    Service s{};
    SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
    return s;
}

// Writes the four name places of a service. A sub-service's Matiere is a sub-subject number, so it
// is first exchanged for the subject that sub-subject belongs to; the places of a sub-service and
// of its parent can then be compared.
void EcrirePositionsService(const Service& s, uint32_t& matiere, uint32_t& classe, uint32_t& groupe, uint32_t& professeur) {
    uint32_t m = s.Matiere;
    if (!s.Principal) SurEnregistrement(UniteSousMatieres(), s.Matiere, [&] { m = SousMatiereCourante().Matiere; });
    matiere = PositionNom(UniteMatieres(), m);
    classe = PositionNom(UniteClasses(), s.Classe);
    groupe = PositionNom(UniteGroupes(), s.Groupe);
    professeur = PositionNom(UniteProfesseurs(), s.Professeur);
}

// The service whose grouping values a column takes: for a main service the one it is attached to,
// else itself; for a sub-service, its parent's (through the class's service for a class-and-group one).
uint32_t ServiceDesRegroupements(uint32_t numero) {
    // Worked case: sub-service 12 has both a class and a group, and its class's service is 7. If 7
    // is attached to 3 the result is 3, otherwise 7. For any other sub-service the parent is
    // returned as it is, without following the parent's own attachment.
    uint32_t source = numero;
    SurEnregistrement(UniteServices(), numero, [&] {
        if (ServiceCourant().Principal) {
            if (const uint32_t r = ServiceDonnerRattachement()) source = r;
            return;
        }
        // A copy, since the test below moves the cursor to the class's service.
        const Service sous = ServiceCourant();
        if (sous.Classe != 0 && sous.Groupe != 0 && ServiceAllerAuServiceDeClasse()) {
            source = NumeroCourant(UniteServices());
            if (const uint32_t r = ServiceDonnerRattachement()) source = r;
        } else if (const uint32_t p = ServiceDonnerPere()) {
            source = p;
        }
    });
    return source;
}

// Active in the calculation period as the service carrying its period links says; a carrier
// without any link (a class-and-group service whose group has no service of its own) has nothing
// against it, as the averages count it.
bool ServiceActifDansCalcul(uint32_t numero, const SelectionPeriode& sel) {
    // The links are looked up on the carrier, which may be another service than the one asked
    // about; the activity test further down has to run with that same carrier current.
    const uint32_t porteur = ServicePorteurDeLiens(numero);
    bool liens = false;
    {
        // The search moves the cursor of the links table, so its position is put back when this
        // block ends.
        TPositionSauvee position(UniteRelationsPeriodeService().Table());
        for (uint32_t p = 1; p <= 6 && !liens; ++p) liens = ChercherRelationPeriodeService(p, porteur);
    }
    if (!liens) return true;
    bool actif = true;
    SurEnregistrement(UniteServices(), porteur, [&] { actif = ServiceActifPeriodeAffichee(sel); });
    return actif;
}

// Whether the report card prints the current service: its options print services (sub-services)
// without tests, or it has one in the calculation period: linked to that period when it is one of
// the periods table other than the year (a main service's attached services tried too), else
// counted with its sub-services and attached services.
bool BulletinImprimeService(const Service& s, const SelectionPeriode& sel) {
    // The service passed must also be the current one: its kind is read from the copy, but its
    // number and its tests come from the cursor.
    const bool sous = !s.Principal;
    if (NotesDonnees.BulletinImprimeSansDevoir(sous)) return true;
    const uint32_t numero = NumeroCourant(UniteServices());
    // the year's own record holds no trimester's test: the year counts them all
    if ((sel.Genre == 2 || sel.Genre == 4) && sel.Periode != kPeriodeAnnee) {
        if (ServiceADevoirsDansPeriodeDonnee(sel.Periode, numero)) return true;
        // Attached services are tried for a main service only, so a sub-service without a test of
        // its own ends here.
        if (sous) return false;
        struct Recherche {
            uint32_t Periode;
            bool Trouve = false;
        } r{sel.Periode};
        TPositionSauvee position(UniteServices().Table());
        // Returning true stops the walk, so it ends at the first attached service that has a test.
        // The walk moves the services cursor, which is why the position is saved just before.
        ServiceParcourirRattaches(
            [](void* d) {
                auto& k = *static_cast<Recherche*>(d);
                k.Trouve = ServiceADevoirsDansPeriodeDonnee(k.Periode, NumeroCourant(UniteServices()));
                return k.Trouve;
            },
            &r);
        return r.Trouve;
    }
    return CompterDevoirsDuService(true, true, false, nullptr) > 0;
}

// Overwrites the whole record buffer, then appends it. The callers ignore the result: when a
// unique key already exists the newcomer is dropped and the column inserted first stays.
bool InsererColonne(const TLigneTableauResultats& c) {
    TTableStockage* t = EtatTableauResultatsCourant->Table;
    ColonneCourante() = c;
    return StockageAjouterRecord(t);
}

// The current service as a column.
void AjouterServiceColonne(const RemplissageColonnes& r) {
    // Expects the service to be current and leaves the cursor on it, since the walks calling it go
    // on from there. A service can be left out at several points before the insertion.
    TEtatTableauResultats& e = *EtatTableauResultatsCourant;
    const SelectionPeriode& sel = r.Contexte.Periodes.Selection;
    const uint32_t numero = NumeroCourant(UniteServices());
    const Service s = ServiceCourant();
    if (!s.Resultats) return;
    if (e.ServicesActifsSeulement) {
        // Done before the filter, so a service that is then left out still adds its period kinds
        // to the state.
        ServiceAjouterGenresPeriodes(e.GenresPeriodes);
        if (!ServiceClasseSuitGenrePeriode(sel) || !ServiceActifDansCalcul(numero, sel)) return;
    }
    TLigneTableauResultats c{};
    c.Facultatif = ServiceEstFacultatif();
    const uint32_t metaMatiere = ServiceDonnerMetaMatiere();
    // A common level, when there is one, replaces the service's own for the link lookup below.
    const uint32_t niveau = r.Niveau != 0 ? r.Niveau : ServiceDonnerNiveau();
    if (e.PlusieursRessources) {
        c.MetaMatiere = metaMatiere;
        // Only the reference subject and possibly the level are filled in, and they make up the
        // unique key. The same subject taught in two classes of different levels gives one column,
        // or two when ParNiveau is set.
        c.OrdreMetaMatiere = PositionNom(UniteMetaMatieres(), metaMatiere);
        if (e.ParNiveau) {
            // Without a class there is no level to put in the key.
            if (s.Classe == 0) return;
            c.OrdreNiveau = PositionNom(UniteNiveaux(), LireNiveauClasse(s.Classe));
        }
    } else {
        c.Service = numero;
        EcrirePositionsService(s, c.OrdreMatiere, c.OrdreClasse, c.OrdreGroupe, c.OrdreProfesseur);
        c.OrdreMatiereBis = c.OrdreMatiere;
        if (!s.Principal) c.OrdreSousMatiere = PositionNom(UniteSousMatieres(), s.Matiere);
        // The grouping values come from the parent or the attachment, so that a sub-service falls
        // in the same group as the service it depends on.
        const Service g = LireServiceColonne(ServiceDesRegroupements(numero));
        c.Regroupement = uint32_t(g.Ordre);
        c.RangRegroupement = uint32_t(g.SousOrdre);
        c.OrdreSurMatiere = PositionNom(UniteSurMatieres(), g.Regroupement);
        if (s.Groupe != 0)
            SurEnregistrement(UniteGroupes(), s.Groupe, [&] { c.GroupeMultiClasses = GroupeAElevesDePlusieursClasses(sel.DateDebut, sel.DateFin); });
        c.NombreSousServices = ServiceCompterSousServices(true, sel.Periode);
        c.NombreRattaches = ServiceCompterRattaches();
        c.ServiceRattachement = ServiceDonnerRattachement();
        const int16_t coefficient = RecupererCoefficientServiceSurPeriodes(sel);
        // An undefined coefficient counts as one. The value 0xFFFF, which is what an int16_t of -1
        // becomes in this unsigned field, marks a coefficient that varies.
        c.CoefficientPeriode = coefficient == kCoefficientNonDefini ? kNoteUn : uint16_t(coefficient);
        c.CoefficientVariable = c.CoefficientPeriode == 0xFFFF;
        c.CoefficientGeneral = CoefficientGeneralDuService(0, 0, sel.Periode);
        if (e.Genre != kColonnesClasses && s.Classe == 0) {
            // a group service without class takes its coefficients from its first sub-service that has them
            ServiceParcourirSousServices(
                [](void* d) {
                    // The callback captures nothing, so the column arrives through the pointer and
                    // the period selection is read again from the displayed context, the one the
                    // fill copied at its start. Returning false passes to the next sub-service,
                    // true stops at the first with a defined coefficient.
                    auto& col = *static_cast<TLigneTableauResultats*>(d);
                    const int16_t k = RecupererCoefficientServiceSurPeriodes(ContexteCalculAffiche().Periodes.Selection);
                    if (k == kCoefficientNonDefini) return false;
                    col.CoefficientPeriode = uint16_t(k);
                    col.CoefficientVariable = col.CoefficientPeriode == 0xFFFF;
                    return true;
                },
                &c);
        }
        // The service the column is sorted with: itself, the one it is attached to, or for a
        // sub-service its parent. A sub-service with both class and group takes the class's
        // service when there is one.
        uint32_t reference = numero;
        if (c.ServiceRattachement != 0) {
            reference = c.ServiceRattachement;
        } else if (!s.Principal && s.Classe != 0 && s.Groupe != 0) {
            // Going to the class's service moves the cursor, and the parent lookup a few lines
            // below needs it back on this service.
            TPositionSauvee position(UniteServices().Table());
            reference = ServiceAllerAuServiceDeClasse() ? NumeroCourant(UniteServices()) : ServiceDonnerPere();
        } else if (!s.Principal) {
            reference = ServiceDonnerPere();
        }
        c.ServiceReference = reference;
        EcrirePositionsService(LireServiceColonne(s.Principal ? numero : ServiceDonnerPere()), c.OrdreMatierePere,
                               c.OrdreClassePere, c.OrdreGroupePere, c.OrdreProfesseurPere);
    }
    bool affichee = true;
    // Without a link the order becomes the largest integer and the column is shown, so unlinked
    // columns come after the linked ones in display order.
    LienNiveauMetaMatiere(niveau, metaMatiere, c.OrdreUtilisateur, affichee);
    if (e.RegroupementBulletin) {
        // the report card's columns: shown, and only those it would print
        c.Affichee = 1;
        if (!BulletinImprimeService(s, sel)) return;
    } else {
        // A hidden column is still inserted; it sorts after the shown ones and is not counted
        // among them.
        c.Affichee = affichee || ResultatsProfesseurAffiche || ZentilAffiche;
    }
    InsererColonne(c);
}

// Returns false so that the walk visits the remaining sub-services.
bool RappelAjouterSousService(void* d) {
    AjouterServiceColonne(*static_cast<const RemplissageColonnes*>(d));
    return false;
}

// A main service, then its sub-services.
bool RappelAjouterColonne(void* d) {
    // The sub-services are walked even when the main service itself was left out, so a
    // sub-service's column can exist without its parent's.
    AjouterServiceColonne(*static_cast<const RemplissageColonnes*>(d));
    ServiceParcourirSousServices(RappelAjouterSousService, d);
    return false;
}

// Adds the teacher's services, then for each sub-service its parent and for each service the one
// it is attached to.
bool RappelAjouterColonneProfesseur(void* d) {
    // The same parent or attached service may come up for several of the teacher's services; the
    // unique report card index keeps one column for it.
    const auto& r = *static_cast<const RemplissageColonnes*>(d);
    AjouterServiceColonne(r);
    const Service s = ServiceCourant();
    TPositionSauvee position(UniteServices().Table());
    // If the cursor has moved to the parent, the attachment read next is the parent's; for a main
    // service it is its own. The saved position brings the teacher's walk back afterwards.
    if (!s.Principal && ServiceAllerAuPere()) AjouterServiceColonne(r);
    if (const uint32_t rattachement = ServiceDonnerRattachement())
        SurEnregistrement(UniteServices(), rattachement, [&] { AjouterServiceColonne(r); });
    return false;
}

// The columns to remove, with their service current; the one-resource layout only.
void EmonderColonnes() {
    // Runs in two passes: the first decides Principale and notes the records to drop, the second
    // deletes them. The first goes by record number rather than by index, because rewriting a
    // record can change its place in display order.
    TEtatTableauResultats& e = *EtatTableauResultatsCourant;
    TTableStockage* t = e.Table;
    const SelectionPeriode sel = ContexteCalculAffiche().Periodes.Selection;
    std::vector<uint32_t> retirer;
    const uint32_t nombre = StockageNombreRecords(t);
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!StockageAllerAuRecord(t, n)) continue;
        // A reference into the buffer: the changes below are written back by
        // StockageModifierRecord, so the columns cursor must not move in between.
        TLigneTableauResultats& c = ColonneCourante();
        Service s = LireServiceColonne(c.Service);
        bool sousServicesActifs = false, afficheSousServices = true;
        SurEnregistrement(UniteServices(), c.Service, [&] { sousServicesActifs = ServiceCompterSousServices(true, sel.Periode) > 0; });
        // The display option for sub-services is read from the service itself when it is main,
        // else from the service that supplies its grouping.
        const Service pere = LireServiceColonne(s.Principal ? c.Service : ServiceDesRegroupements(c.Service));
        afficheSousServices = pere.AfficherSousServices != 0;
        bool marque = false;
        if (e.Genre == kColonnesClasses) {
            if (!s.Principal) {
                // In the report card layout a sub-service goes if its parent does not show
                // sub-services or the state excludes them.
                if (e.RegroupementBulletin && (!afficheSousServices || !e.SousServices)) marque = true;
            } else if (s.Classe != 0 && (s.Groupe == 0 || c.ServiceRattachement == 0)) {
                // Main here means a class service, with a group only if it is attached to nothing.
                // The remaining main services keep Principale at 0 and go when they have active
                // sub-services.
                c.Principale = 1;
            } else {
                marque = sousServicesActifs;
                if (e.RegroupementBulletin && c.ServiceRattachement != 0) {
                    const Service r = LireServiceColonne(c.ServiceRattachement);
                    if (!r.AfficherSousServices || !e.SousServices) marque = true;
                }
            }
        } else if (s.Classe != 0 && s.Groupe != 0) {
            // For groups and teachers, a service with both class and group stays only among
            // teachers, and then only if it is attached, has a subject and has no active
            // sub-service.
            marque = c.ServiceRattachement == 0 || c.OrdreMatiere == 0 || sousServicesActifs || e.Genre == kColonnesGroupes;
        } else {
            c.NombreRattaches = 0;
            c.Principale = s.Principal;
        }
        const bool principale = c.Principale != 0;
        StockageModifierRecord(t);
        // Apart from the marked ones, columns that are not main go when ZentilAffiche is set, or
        // when sub-services are excluded outside the report card layout.
        if (marque || (!principale && (ZentilAffiche || (!e.SousServices && !e.RegroupementBulletin)))) retirer.push_back(n);
    }
    // The numbers noted in the first pass must still designate the same records while others are
    // being deleted.
    for (uint32_t n : retirer)
        if (StockageAllerAuRecord(t, n)) StockageSupprimerRecord(t);
}

// A heading before the columns of each group that has a super-subject, in the report card's order.
void AjouterEnTetes() {
    // Goes through index 2 and makes one heading per run of equal grouping values. With groupings
    // 1, 1, 2, 3 and super-subject places 5, 5, 0, 6, headings are made for 1 and 3.
    std::vector<TLigneTableauResultats> entetes;
    // Needed because 0 can be a real grouping value: without it, a first group valued 0 would look
    // already handled.
    bool premier = true;
    uint32_t regroupement = 0;
    for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesBulletin)) {
        if (!premier && c.Regroupement == regroupement) continue;
        if (c.OrdreSurMatiere == 0) continue;
        premier = false;
        regroupement = c.Regroupement;
        TLigneTableauResultats t{};
        t.EnTete = 1;
        t.Affichee = 1;
        // The first three key parts are copied from the column, while the subject and the other
        // places stay 0, so the heading sorts just ahead of a column that has a subject.
        t.Regroupement = c.Regroupement;
        t.RangRegroupement = c.RangRegroupement;
        t.OrdreSurMatiere = c.OrdreSurMatiere;
        t.CoefficientPeriode = t.CoefficientGeneral = kNoteUn;
        // A heading carries no average; zero would read as a mark.
        t.MoyenneAnnee = t.PlusHaute = t.PlusBasse = t.Mediane = t.MoyenneTroisieme = t.MoyenneGroupe = kNoteSansValeur;
        for (TNote& m : t.MoyennesPeriodes) m = kNoteSansValeur;
        entetes.push_back(t);
    }
    for (const TLigneTableauResultats& t : entetes) InsererColonne(t);
}

// The current column's group in index 2: the records of its grouping value, its place among them.
struct PlaceDansRegroupement {
    uint32_t Avant = 0, Apres = 0;
    bool Trouvee = false;
};
// Worked case: for groupings 1, 2, 2, 2 with the third column current, Avant is 1 and Apres is 1.
// Headings share their group's value, so they count as well.
PlaceDansRegroupement PlaceColonneCourante() {
    PlaceDansRegroupement p;
    TTableStockage* t = EtatTableauResultatsCourant ? EtatTableauResultatsCourant->Table : nullptr;
    if (!t) return p;
    const uint32_t courant = StockageNumeroRecordCourant(t);
    std::vector<uint32_t> numeros;
    const std::vector<TLigneTableauResultats> colonnes = ColonnesTableauResultats(kIndexColonnesBulletin, &numeros);
    uint32_t regroupement = 0;
    // A first pass finds the grouping value, which must be known before the columns ahead of the
    // current one can be counted.
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (numeros[i] == courant) {
            regroupement = colonnes[i].Regroupement;
            p.Trouvee = true;
        }
    if (!p.Trouvee) return p;
    bool apres = false;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        if (numeros[i] == courant) {
            apres = true;
            continue;
        }
        if (colonnes[i].Regroupement != regroupement) continue;
        (apres ? p.Apres : p.Avant) += 1;
    }
    return p;
}

} // namespace

// The reverse of PositionNom: from place in name order to record number, then to the label. Place
// 0 gives an empty text.
std::string NomSurMatiereColonne(uint32_t ordreSurMatiere) {
    std::string nom;
    if (ordreSurMatiere == 0) return nom;
    SurEnregistrement(UniteSurMatieres(), NumeroALaPosition(UniteSurMatieres(), ordreSurMatiere, kIndexNomsColonnes),
                      [&] { nom = SurMatiereCourante().Libelle.Texte(); });
    return nom;
}

// Levels 3, 3 give 3; levels 3, 4, 4 give 1 at the second class and keep it, as 1 differs from 4.
// An empty list gives 0, with which a fill uses each service's own level.
uint32_t NiveauCommunClasses(const std::vector<uint32_t>& classes) {
    uint32_t niveau = 0;
    for (uint32_t c : classes) {
        const uint32_t n = LireNiveauClasse(c);
        niveau = niveau == 0 || niveau == n ? n : kNiveauParDefaut;
    }
    return niveau;
}

// Both outputs are set before anything can return, so the caller gets usable values when the
// level, the subject or the link is absent.
void LienNiveauMetaMatiere(uint32_t niveau, uint32_t metaMatiere, int32_t& ordre, bool& affichee) {
    ordre = INT32_MAX;
    affichee = true;
    TTableStockage* t = UniteRelationsNiveauMetaMatiere().Table();
    if (!t || niveau == 0 || metaMatiere == 0) return;
    TPositionSauvee position(t);
    if (!RelationNiveauMetaMatiereTrouver(niveau, metaMatiere)) return;
    ordre = RelationNiveauMetaMatiereCourante().Ordre;
    affichee = RelationNiveauMetaMatiereCourante().Affichee != 0;
}

// The pointer is cleared so that later reads find no table and return empty results.
void TableauResultatsLiberer() {
    if (!EtatTableauResultatsCourant) return;
    StockageLibererTable(EtatTableauResultatsCourant->Table);
    EtatTableauResultatsCourant->Table = nullptr;
}

// Frees the former table first, so it can be called again for a new fill. Changing
// PlusieursRessources afterwards would leave indexes that do not fit the records.
void TableauResultatsCreer() {
    if (!EtatTableauResultatsCourant) return;
    TableauResultatsLiberer();
    TTableStockage*& t = EtatTableauResultatsCourant->Table;
    if (!StockageCreerTable(t, 0, sizeof(TLigneTableauResultats), 2)) return;
    DefinirIndexColonnes(t, EtatTableauResultatsCourant->PlusieursRessources);
}

// Adds to whatever the table already holds, so a refill starts with TableauResultatsCreer. The
// flags and Genre are set before the walks because AjouterServiceColonne reads them.
void TableauResultatsRemplir(uint8_t genre, const std::vector<uint32_t>& ressources, bool actifsSeulement, bool silencieux) {
    TEtatTableauResultats* e = EtatTableauResultatsCourant;
    if (!e || !e->Table) return;
    e->ServicesActifsSeulement = actifsSeulement;
    e->GenresPeriodes.clear();
    e->ParClasses = e->RegroupementBulletin = e->ValeursRegroupement = e->AvecEnTetes = false;
    e->Genre = genre;
    RemplissageColonnes r{ContexteCalculAffiche(), 0};
    TPositionSauvee services(UniteServices().Table());
    if (genre == kColonnesProfesseursResultats) {
        for (uint32_t p : ressources) ProfesseurParcourirServices(p, RappelAjouterColonneProfesseur, &r);
    } else if (genre == kColonnesGroupes) {
        for (uint32_t g : ressources)
            SurEnregistrement(UniteGroupes(), g, [&] {
                // Collects the notation kinds of the classes linked to the group between the
                // context's dates; kind 0 is not kept.
                GroupeParcourirClasses(g, [](void* d) {
                    const uint8_t k = LireGenreNotationClasse(NumeroCourant(UniteClasses()));
                    if (k != 0) static_cast<std::set<uint8_t>*>(d)->insert(k);
                    return false;
                }, &e->GenresPeriodes, r.Contexte.Periodes.Selection.DateDebut, r.Contexte.Periodes.Selection.DateFin);
                GroupeParcourirServices(RappelAjouterColonne, &r, true);
            });
    } else if (genre == kColonnesClasses) {
        e->ParClasses = true;
        // Must be known before the services are walked: it decides whether a column the report
        // card would not print is dropped.
        e->RegroupementBulletin =
            AdministrationDonnees.ResultatsSelonBulletin() && ressources.size() == 1 && !ZentilAffiche && !SimulationsAffichees;
        // one class has its own level: the common level is it
        r.Niveau = NiveauCommunClasses(ressources);
        (void)silencieux;
        for (uint32_t c : ressources)
            SurEnregistrement(UniteClasses(), c, [&] {
                if (const uint8_t k = LireGenreNotationClasse(c)) e->GenresPeriodes.insert(k);
                ClasseParcourirServices(RappelAjouterColonne, &r, true);
            });
        bool groupementBulletin = false;
        // Looks at the columns before pruning, so one removed later still counts. Headings need a
        // sub-rank above 1 and at least one service flagged as grouped.
        for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesBulletin)) {
            if (c.RangRegroupement > 1) e->ValeursRegroupement = true;
            if (!groupementBulletin && !e->PlusieursRessources)
                SurEnregistrement(UniteServices(), c.Service, [&] { groupementBulletin = ServiceCourant().EstRegroupe != 0; });
        }
        e->AvecEnTetes = e->RegroupementBulletin && e->ValeursRegroupement && groupementBulletin;
    }
    // Pruning comes before the headings, which have no service to examine; this also avoids a
    // heading for a group whose columns have all gone.
    if (!e->PlusieursRessources) EmonderColonnes();
    if (e->RegroupementBulletin && e->ValeursRegroupement && e->AvecEnTetes) AjouterEnTetes();
}

uint32_t CompterLignesTableauResultats() {
    TEtatTableauResultats* e = EtatTableauResultatsCourant;
    if (!e || !e->Table) return 0;
    const uint32_t nombre = StockageNombreRecords(e->Table);
    // In the report card layout the columns and headings are all marked as shown, so the record
    // count is the answer.
    if (e->RegroupementBulletin && e->ValeursRegroupement && e->AvecEnTetes) return nombre;
    uint32_t affichees = 0;
    for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesAffichage)) {
        // Display order puts shown columns first, so flags 1, 1, 0 give 2 without reading further.
        if (!c.Affichee) break;
        ++affichees;
    }
    return affichees;
}

// Returns copies and puts the cursor back, so a caller may move in the table or change it while
// going through the list. Record numbers are appended to numeros in the same order, so it must
// arrive empty for the two lists to match by position.
std::vector<TLigneTableauResultats> ColonnesTableauResultats(uint32_t index, std::vector<uint32_t>* numeros) {
    std::vector<TLigneTableauResultats> colonnes;
    TEtatTableauResultats* e = EtatTableauResultatsCourant;
    if (!e || !e->Table) return colonnes;
    TPositionSauvee position(e->Table);
    for (bool ok = StockageAllerAuPremier(e->Table, index); ok; ok = StockageAllerAuSuivant(e->Table, index))
    {
        colonnes.push_back(ColonneCourante());
        if (numeros) numeros->push_back(StockageNumeroRecordCourant(e->Table));
    }
    return colonnes;
}

// The shown columns head the display order, so cutting the list at their count is enough.
std::vector<TLigneTableauResultats> ColonnesAfficheesTableauResultats() {
    std::vector<TLigneTableauResultats> colonnes = ColonnesTableauResultats(kIndexColonnesAffichage);
    colonnes.resize(CompterLignesTableauResultats());
    return colonnes;
}

// The guard must come first, since ColonnesTableauResultats reads the current state and not the
// parameter.
bool TableauResultatsContientGroupeMultiClasses(const TEtatTableauResultats& etat) {
    GardeEtatTableauResultats courant(&etat);
    bool multi = false;
    for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesAffichage)) multi = multi || c.GroupeMultiClasses;
    return multi;
}

// Counts headings too, as they carry the grouping value of their columns.
uint32_t TableauResultatsCompterRegroupement(const TEtatTableauResultats& etat, uint32_t regroupement) {
    GardeEtatTableauResultats courant(&etat);
    uint32_t n = 0;
    for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesBulletin)) n += c.Regroupement == regroupement;
    return n;
}

// The column meant is the one under the cursor of the state's table; the result is 0 when there is
// none.
uint32_t TableauResultatsCompterAvant(const TEtatTableauResultats& etat) {
    GardeEtatTableauResultats courant(&etat);
    return PlaceColonneCourante().Avant;
}

uint32_t TableauResultatsCompterApres(const TEtatTableauResultats& etat) {
    GardeEtatTableauResultats courant(&etat);
    return PlaceColonneCourante().Apres;
}

// True for the last column of its group in report card order: with groupings 1, 1, 2 that is the
// second and the third. A column without a super-subject gives false.
bool TableauResultatsFinDeRegroupement(const TEtatTableauResultats& etat) {
    GardeEtatTableauResultats garde(&etat);
    TTableStockage* t = etat.Table;
    if (!t || StockageNumeroRecordCourant(t) == 0) return false;
    const TLigneTableauResultats c = ColonneCourante();
    if (c.OrdreSurMatiere == 0) return false;
    const uint32_t courant = StockageNumeroRecordCourant(t);
    std::vector<uint32_t> numeros;
    const std::vector<TLigneTableauResultats> colonnes = ColonnesTableauResultats(kIndexColonnesBulletin, &numeros);
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (numeros[i] == courant) return i + 1 >= colonnes.size() || colonnes[i + 1].Regroupement != c.Regroupement;
    return false;
}

// Places the cursor on the record because the three routines called read it from there, then
// restores it on return. With no table or no such record, the default values come back.
PlaceColonneRegroupement TableauResultatsPlaceColonne(const TEtatTableauResultats& etat, uint32_t numero) {
    PlaceColonneRegroupement p;
    if (!etat.Table) return p;
    TPositionSauvee position(etat.Table);
    if (!StockageAllerAuRecord(etat.Table, numero)) return p;
    p.Avant = TableauResultatsCompterAvant(etat);
    p.Apres = TableauResultatsCompterApres(etat);
    p.Fin = TableauResultatsFinDeRegroupement(etat);
    return p;
}

// Pushes 0 when no record is current. Saves and restores must be paired with the same state
// current, since only the record number is kept.
void TableauResultatsSauverPosition() {
    if (EtatTableauResultatsCourant && EtatTableauResultatsCourant->Table)
        PileColonnes.push_back(StockageNumeroRecordCourant(EtatTableauResultatsCourant->Table));
}

// Takes the last saved number off the stack even if it is 0, in which case the cursor stays where
// it is.
void TableauResultatsRestaurerPosition() {
    if (PileColonnes.empty()) return;
    const uint32_t n = PileColonnes.back();
    PileColonnes.pop_back();
    if (EtatTableauResultatsCourant && EtatTableauResultatsCourant->Table && n != 0)
        StockageAllerAuRecord(EtatTableauResultatsCourant->Table, n);
}

// Drops any positions still saved, so that a later restore cannot apply a number from an earlier
// table.
void InitialiserTableauResultats() { PileColonnes.clear(); }
void FinaliserTableauResultats() { PileColonnes.clear(); }

} // namespace tvl

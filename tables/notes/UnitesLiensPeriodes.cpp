/*
 * Keeps the links between classes, periods, services and tests consistent when a class changes
 * scheme or when a class, period or service is about to go. Start-up brings up five link tables,
 * then subscribes handlers to the class, period and service events; the handlers do the work, and
 * closing withdraws them first. Services have a two-step path: a veto reports the results still
 * held, and the handler run before deletion clears what names the record. Most helpers work
 * through table cursors, so they position a record first and often save the caller's position
 * around the work.
 */
#include "tables/notes/UnitesLiensPeriodes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tables/structure/CalendrierPeriodes.h"
#include "objectdb/Traduction.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/services/CrochetsServices.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

void CorrigerBulletinsDeClasse(uint32_t classe) {
    TTableStockage* classes = UniteClasses().Table();
    TPositionSauvee position(classes);
    StockageAllerAuRecord(classes, classe);
    // The walk takes its class from the classes table's cursor, hence the positioning above. The
    // action returns false so that the walk goes on to the next link.
    PourChaqueRelationPeriodeClasse(
        [](void*) {
            RelationsPeriodeClasseCorrigerBulletinsSelonGenre();
            return false;
        },
        nullptr);
}

// A class changed scheme: its tests take the periods of the new scheme, its pupils' bonuses,
// appraisals and guidance follow, its links drop the templates outside the scheme, and a continuous
// class loses its roundings.
void AdapterClasseAuGenre(uint32_t classe, uint8_t genre) {
    TTableStockage* classes = UniteClasses().Table();
    TPositionSauvee position(classes);
    StockageAllerAuRecord(classes, classe);
    for (uint32_t service : ServicesDeLaClasseCourante())
        SurEnregistrement(UniteServices(), service, [&] {
            // A lambda without captures can be passed as a plain function pointer, so the scheme
            // travels by address through the untyped argument and is read back as a byte.
            PourChaqueDevoirDuService([](void* g) { return AdapterPeriodesRelationDevoirServiceAuGenre(*static_cast<uint8_t*>(g)); },
                                      &genre, true, false, true, false, nullptr, nullptr);
        });
    // The pupils are those present between the calendar's first day and 364 days later: a first
    // day numbered 1000 gives the bounds 1000 and 1364.
    const double debut = LireCalendrier().PremierJour;
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, debut + 364))
        SurEnregistrement(UniteEleves(), eleve, [&] {
            // EleveAdapterAuGenreNotation reads an int through its untyped pointer. Passing the
            // address of the one-byte scheme instead would make it read past that byte.
            int code = genre;
            EleveAdapterAuGenreNotation(&code);
        });
    CorrigerBulletinsDeClasse(classe);
    // These two calls take no class number, so they must stay inside the saved position, while the
    // class that changed is still the current one.
    if (genre == 3) {
        AnnulerArrondisRelationsPeriodeClasse();
        AnnulerArrondisServicesDeClasse();
    }
}

void SupprimerLiensMefDeClasse(uint32_t classe) {
    TTableStockage* classes = UniteClasses().Table();
    TPositionSauvee position(classes);
    // The links are walked only if the class is reached; otherwise the walk would take the links
    // of whatever class the cursor was on.
    if (StockageAllerAuRecord(classes, classe))
        ClasseCouranteParcourirMefs([](void*) { return SupprimerRelationClasseMefCourante(); }, nullptr);
}

// The service with its sub-services (record numbers): a main service goes with them.
std::vector<uint32_t> ServiceEtSousServices(uint32_t service) {
    // The service itself comes first, so the answer is never empty, even for a sub-service or a
    // number that leads to no main service.
    std::vector<uint32_t> services{service};
    uint32_t ident = 0;
    bool principal = false;
    SurEnregistrement(UniteServices(), service, [&] {
        ident = ServiceCourant().Ident;
        principal = ServiceCourant().Principal;
    });
    // An identifier of 0 stops here, because the walk below would otherwise gather every
    // sub-service whose parent field is 0.
    if (!principal || ident == 0) return services;
    TTableStockage* t = UniteServices().Table();
    ParcourirNumeros(t, [&] {
        // The parent field holds the main service's Ident, while the list holds record numbers. If
        // record 7 is a main service with Ident 40 and records 9 and 12 have 40 as parent, the
        // answer is 7, 9, 12.
        if (!ServiceCourant().Principal && ServiceCourant().Pere == ident) services.push_back(StockageNumeroRecordCourant(t));
        return false;
    });
    return services;
}

bool ContientUnitesLiensPeriodes(const std::vector<uint32_t>& v, uint32_t n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// The tests given to one of the services: named by the test itself or by one of its links.
std::vector<uint32_t> DevoirsDesServices(const std::vector<uint32_t>& services) {
    // Numbers are gathered in full before anything is done with them, so a caller may delete the
    // tests while going through the list.
    std::vector<uint32_t> devoirs;
    TTableStockage* t = UniteTableDevoirs().Table();
    ParcourirNumeros(t, [&] {
        if (ContientUnitesLiensPeriodes(services, DevoirEnCours().Service)) devoirs.push_back(StockageNumeroRecordCourant(t));
        return false;
    });
    TTableStockage* liens = UniteRelationsDevoirService().Table();
    ParcourirNumeros(liens, [&] {
        const RelationDevoirService& r = RelationDevoirServiceCourante();
        // A test may be named by its own field and by several links, so this pass checks for
        // duplicates; the first needs no check, as it meets each test once. For service 7, if test
        // 3 names it directly and test 5 only through a link, the answer is 3, 5.
        if (ContientUnitesLiensPeriodes(services, r.Service) && !ContientUnitesLiensPeriodes(devoirs, r.Devoir)) devoirs.push_back(r.Devoir);
        return false;
    });
    return devoirs;
}

// What a service holds that its deletion would lose, each part a key of the texts: marks in its
// tests, appraisals on its transcripts or report cards, annual appraisals.
std::vector<const char*> ResultatsDuService(uint32_t service) {
    // Sub-services count too: marks held by one of them are reported against the main service.
    const std::vector<uint32_t> services = ServiceEtSousServices(service);
    std::vector<const char*> tenus;
    // The action answers true at the first mark met, which is enough to know that the test has
    // one. The key is added once, whatever the number of tests with marks.
    for (uint32_t devoir : DevoirsDesServices(services))
        if (NotesDEleveParcourirDevoirDonne(devoir, [](void*) { return true; }, nullptr)) {
            tenus.push_back("TvlServiceTientNotes");
            break;
        }
    // An appraisal record without content holds nothing to lose, so it does not count.
    if (ParcourirNumeros(UniteAppreciations().Table(), [&] { return ContientUnitesLiensPeriodes(services, AppreciationCourante().Service) && !AppreciationEstVide(); }))
        tenus.push_back("TvlServiceTientAppreciations");
    // Annual appraisals of the retired kind are passed over, so they alone do not hold back a
    // deletion.
    if (ParcourirNumeros(UniteAppreciationsAnnuelles().Table(), [&] {
            const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
            return a.Genre != kGenreAppreciationRetiree && ContientUnitesLiensPeriodes(services, a.Service);
        }))
        tenus.push_back("TvlServiceTientAppreciationsAnnuelles");
    return tenus;
}

// Used as the services' veto: no value lets the deletion go on, a text refuses it and tells the
// user what is held.
std::optional<std::string> ServiceTientDesResultats(uint32_t service) {
    const std::vector<const char*> tenus = ResultatsDuService(service);
    if (tenus.empty()) return std::nullopt;
    std::string texte = TraduireCle("TvlServiceNonSupprimeIlTient");
    // The separator depends on the place in the list: a space before the first, the joining word
    // before the last, a comma between. Three parts A, B, C read "A, B and C"; with two, the
    // second is already the last and takes the joining word.
    for (size_t i = 0; i < tenus.size(); ++i)
        texte += (i == 0 ? " " : i + 1 == tenus.size() ? " " + TraduireCle("TvlServiceTientEt") + " " : ", ") + TraduireCle(tenus[i]);
    return texte + ".";
}

// Nothing of the service stays on its record number, which the next service created takes: its
// own tests go (a test shared with another service stays with that one), its appraisals too. The
// veto has kept the marks and written appraisals out of a deletion the user asked for; the
// deletions of a class or a group reach here with what they chose to lose.
void RetirerResultatsDuService(uint32_t service) {
    // Only the given service is treated here, unlike in the veto, which also looks at the
    // sub-services.
    const std::vector<uint32_t> services{service};
    for (uint32_t devoir : DevoirsDesServices(services)) {
        uint32_t autre = 0;
        ParcourirNumeros(UniteRelationsDevoirService().Table(), [&] {
            const RelationDevoirService& r = RelationDevoirServiceCourante();
            // The walk stops at the first other service linked to the test. With test 5 linked to
            // services 7 and 8, removing 7 finds 8: the test is kept, and if its own field named 7
            // it now names 8.
            if (r.Devoir == devoir && r.Service != service) autre = r.Service;
            return autre != 0;
        });
        if (autre == 0) SupprimerDevoirParNumero(devoir);
        else SurEnregistrement(UniteTableDevoirs(), devoir, [&] {
            if (DevoirEnCours().Service == service) ModifierNumeroServiceDevoir(autre);
        });
    }
    // Unlike the veto, neither this walk nor the next looks at content or kind: an empty or
    // retired appraisal would also keep naming the record number.
    ParcourirNumeros(UniteAppreciations().Table(), [&] {
        if (AppreciationCourante().Service == service) SupprimerAppreciation();
        return false;
    });
    ParcourirNumeros(UniteAppreciationsAnnuelles().Table(), [&] {
        if (AppreciationAnnuelleCourante().Service == service) AppreciationAnnuelleSupprimer();
        return false;
    });
}

} // namespace

// The bonuses receive the scheme as a byte, the two other walks receive the caller's int pointer
// unchanged. Returning false lets a walk over pupils continue.
bool EleveAdapterAuGenreNotation(void* code) {
    uint8_t genre = static_cast<uint8_t>(*static_cast<int*>(code));
    PourChaqueRelationEleveServiceDEleve([](void* g) { return RemanierBonusSelonGenre(*static_cast<uint8_t*>(g)); }, &genre);
    EleveParcourirAppreciations(AppreciationConvertirPeriodeRythme, code);
    EleveParcourirOrientations(OrientationEleveSupprimerDemandes, code);
    return false;
}

void InstallerReponsesLiensPeriodes() {
    EvenementsTable& classes = EvenementsDe(".CLA");
    classes.AbonnerCreation(kAbonneLiensPeriodes, [](uint32_t classe) { CreerRelationsPeriodeClassePourClasse(classe); });
    // The new value is read as a uint32_t alternative of the variant; std::get throws if the
    // change carries another type.
    classes.AbonnerModification(kAbonneLiensPeriodes, ChampModifie::GenreClasse, [](uint32_t classe, const Modification& m) {
        AdapterClasseAuGenre(classe, static_cast<uint8_t>(std::get<uint32_t>(m.Nouveau)));
    });
    // A class leaving the year, archived or deleted: its training-module links, then its period
    // links.
    const auto retirer = [](uint32_t classe) {
        SupprimerLiensMefDeClasse(classe);
        SupprimerRelationsPeriodeClasseDeClasse(classe);
    };
    classes.AbonnerArchivage(kAbonneLiensPeriodes, retirer);
    // Runs while the class record still exists, which SupprimerLiensMefDeClasse needs in order to
    // position on it.
    classes.AbonnerAvantSuppression(kAbonneLiensPeriodes, retirer);

    EvenementsTable& periodes = EvenementsDe(".PER");
    periodes.AbonnerAvantSuppression(kAbonneLiensPeriodes, RetirerPeriodeDesRelationsDevoirService,
                                     static_cast<int>(CascadePeriode::RelationsDevoirService));
    periodes.AbonnerAvantSuppression(kAbonneLiensPeriodes, [](uint32_t periode) { SupprimerRelationsPeriodeServiceDePeriode(periode); },
                                     static_cast<int>(CascadePeriode::RelationsPeriodeService));
    periodes.AbonnerAvantSuppression(kAbonneLiensPeriodes, SupprimerRelationsPeriodeClasseDePeriode,
                                     static_cast<int>(CascadePeriode::RelationsPeriodeClasse));
    // A period still used by a test-service link gets an engaged optional, hence a refusal;
    // nullopt raises no objection.
    periodes.AbonnerVeto(kAbonneLiensPeriodes, [](uint32_t periode) -> std::optional<std::string> {
        if (PeriodeUtiliseeParRelationsDevoirService(periode)) return std::string();
        return std::nullopt;
    });
    // These hooks are plain assignments, so installing them again changes nothing.
    DevoirsSelectionPeriodes.FinPeriodeClasse = RecupererDateClotureVS;
    DevoirsSelectionPeriodes.LiensDevoir = LiensDuDevoirCourant;
    DevoirsSelectionPeriodes.DateDevoir = DateDuDevoirCourant;

    EvenementsDe(".SER").AbonnerVeto(kAbonneLiensPeriodes, ServiceTientDesResultats);
    EvenementsDe(".SER").AbonnerAvantSuppression(kAbonneLiensPeriodes, [](uint32_t service) {
        // The tests must be dealt with before the links go: the links are what finds a test not
        // naming the service itself, and what shows that another service shares it.
        RetirerResultatsDuService(service);
        SupprimerRelationsDevoirServiceDeService(service);
        SupprimerRelationsPeriodeServiceDeService(service);
    });
    InstallerReponsesRelationsMef();
}

void InitialiserUnitesLiensPeriodes() {
    InitialiserRelationsMef();
    InitialiserRelationsPeriodeClasse();
    InitialiserRelationsPeriodeService();
    InitialiserRelationsEleveService();
    InitialiserRelationsDevoirService();
    // The answers come last, so that no event reaches a handler before the five tables it may use
    // are started.
    InstallerReponsesLiensPeriodes();
}

void FinaliserUnitesLiensPeriodes() {
    // Events are cut off before the tables close, so no handler runs on a closed one; the tables
    // then close in the reverse of their starting order.
    EvenementsEnregistrements.Desabonner(kAbonneLiensPeriodes);
    FinaliserRelationsDevoirService();
    FinaliserRelationsEleveService();
    FinaliserRelationsPeriodeService();
    FinaliserRelationsPeriodeClasse();
    FinaliserRelationsMef();
}

} // namespace tvl

/*
 * Reworks a sample base: shifts homework dates, resets enrolment periods to one year, and runs a
 * random deletion and creation of services as a test. The date functions share a walk that lists
 * the record numbers before changing anything. The service test draws its records at random,
 * reports through the result and the trace, and is kept from running twice at once by a flag
 * global to this file.
 */
#include "tables/notes/BaseExemple.h"

#include <unistd.h>

#include <random>

#include "foundation/LongSet.h"
#include "foundation/Trace.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {

bool ServicesTestEnCours = false;

// Every record of the table in record order; the action may change it.
template <class Action> void ParcourirConversionExemple(TTableStockage* table, Action action) {
    // The numbers are gathered before the action runs, so a change that moves a record within the
    // table can't make the walk skip or repeat one.
    if (!table) return;
    TPositionSauvee position(table);
    const uint32_t n = StockageNombreRecords(table);
    std::vector<uint32_t> numeros;
    for (uint32_t p = 1; p <= n; ++p)
        if (const uint32_t r = StockageRecordALaPosition(table, p, 0)) numeros.push_back(r);
    for (uint32_t r : numeros)
        if (StockageAllerAuRecord(table, r)) action();
}

uint32_t TirerConversionExemple(std::mt19937& g, uint32_t de, uint32_t a) {
    // Both bounds can be drawn. The distribution requires de <= a, so an empty range gives 0
    // instead.
    return a < de ? 0 : std::uniform_int_distribution<uint32_t>(de, a)(g);
}

// The record at a position drawn from `de` to the table's count minus one, in record order.
uint32_t RecordTireConversionExemple(std::mt19937& g, TTableStockage* table, uint32_t de) {
    if (!table) return 0;
    const uint32_t n = StockageNombreRecords(table);
    // Also keeps n - 1 from wrapping round when the table is empty. With de 2, a table of 2
    // records gives 0 and one of 5 draws position 2, 3 or 4.
    if (n < de + 1) return 0;
    return StockageRecordALaPosition(table, TirerConversionExemple(g, de, n - 1), 0);
}

void TracerServicesTest(ResultatServicesTest& r, TTraceSimple* trace, const std::string& ligne) {
    // Zero-filled and passed one byte short, so the name stays terminated even when cut.
    char hote[256] = {};
    ::gethostname(hote, sizeof hote - 1);
    const std::string texte = std::string(hote) + " : " + ligne;
    r.Lignes.push_back(texte);
    TTraceSimple::Tracer(trace, texte, 1);
}

} // namespace

void DecalerDevoirsBaseExemple(double jour) {
    ParcourirConversionExemple(UniteTableDevoirs().Table(), [jour] {
        const double date = EnregistrementCourant<Devoir>(UniteTableDevoirs().Table()).Date;
        // 364 days are 52 whole weeks, so a shifted date keeps its weekday. With jour 1000, 990
        // becomes 1354, while 1005 is brought back to 1364, the latest date possible.
        ModifierDateDevoir(date > jour ? jour + 364 : date + 364);
    });
}

void EtendreInscriptionsBaseExemple(double jour) {
    ParcourirConversionExemple(UniteRelationsClasseEleve().Table(), [jour] {
        // The whole record is copied and written back, so only its two dates change; whatever
        // period it had is replaced.
        RelationClasseEleve r = RelationClasseEleveCourante();
        r.DateDebut = jour;
        r.DateFin = jour + 364;
        ModifierRelationClasseEleve(r);
    });
    ParcourirConversionExemple(UniteRelationsGroupeEleve().Table(), [jour] {
        RelationGroupeEleve r = RelationGroupeEleveCourante();
        r.DateDebut = jour;
        r.DateFin = jour + 364;
        RelationGroupeEleveModifier(r);
    });
}

ResultatServicesTest GenererServicesTest(TTraceSimple* trace) {
    ResultatServicesTest r;
    // A call made during a run returns at once, without setting Lance.
    if (ServicesTestEnCours) return r;
    ServicesTestEnCours = true;
    r.Lance = true;
    std::mt19937 g{std::random_device{}()};
    TTableStockage* services = UniteServices().Table();
    r.Cible = TirerConversionExemple(g, 1, 39);
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    if (services) {
        TPositionSauvee position(services);
        uint32_t ajoutes = 0;
        // Failed draws use up tries too, so the loop ends after at most 101 even if few services
        // qualify.
        for (int essai = 0; essai <= 100 && ajoutes < r.Cible; ++essai) {
            const uint32_t n = RecordTireConversionExemple(g, services, 1);
            if (!n || !StockageAllerAuRecord(services, n)) continue;
            const Service& s = ServiceCourant();
            if ((s.Classe == 0 && s.Groupe == 0) || ServiceEstUtilise()) continue;
            // Moves to the parent service, so the number added below is the parent's and not that
            // of the service drawn.
            if (!ServiceAllerAuPere()) continue;
            LongSetAjouter(StockageNumeroRecordCourant(services), ensemble);
            ++ajoutes;
        }
    }
    // Taken before the deletion call, so it counts the services submitted; those still in the set
    // afterwards are reported as not deleted.
    r.Supprimes = ensemble.Nombre;
    TracerServicesTest(r, trace, " Services Supprim\xE9s : " + std::to_string(ensemble.Nombre));
    ServicesSupprimer(ensemble);
    if (ensemble.Nombre > 0) {
        r.NonSupprimes = ensemble.Nombre;
        TracerServicesTest(r, trace, " ERR : " + std::to_string(ensemble.Nombre) + " services sur " + std::to_string(r.Cible) +
                                         " n'ont pas \xE9t\xE9 supprim\xE9s");
    }
    LongSetLiberer(ensemble);
    Service modele{};
    ServicesInitialiserEnregistrement(modele);
    ServiceInitialiserParDefaut(modele);
    const uint32_t nombre = TirerConversionExemple(g, 1, 19);
    for (uint32_t i = 0; i < nombre; ++i) {
        Service s = modele;
        // Drawing from position 2 leaves out the first record; a table of fewer than 3 records
        // gives 0.
        s.Matiere = RecordTireConversionExemple(g, UniteMatieres().Table(), 2);
        s.Professeur = RecordTireConversionExemple(g, UniteProfesseurs().Table(), 2);
        if (TirerConversionExemple(g, 0, 1) == 0) s.Groupe = RecordTireConversionExemple(g, UniteGroupes().Table(), 2);
        else s.Classe = RecordTireConversionExemple(g, UniteClasses().Table(), 2);
        if (ServicesCreer(s, nullptr, true)) ++r.Crees;
    }
    TracerServicesTest(r, trace, " Services G\xE9n\xE9r\xE9s : " + std::to_string(r.Crees));
    ServicesTestEnCours = false;
    return r;
}

// Sets the flag from outside: with true, GenererServicesTest returns without touching the base.
void SimulerServicesTestEnCours(bool enCours) { ServicesTestEnCours = enCours; }


} // namespace tvl

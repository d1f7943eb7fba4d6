// The services of one small school as a fixture: the answer of every move and query from each
// service, the visit order of every walk (with its stop and the cursors put back), the commands
// of the setters and the changes of sets, and the deletions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "recordstore/ControlesPourDonnees.h"
#include "tables/EssaiEcoleServices.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/NotesPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

using namespace tvl;

namespace {

using ServicesParcours = essai::EcoleServices;

// Runs 21 requests from seven services and compares each answer, turned into text, with the row of
// the same name and the column of the starting service. "EstRattache" from EPS, for instance, must
// read "1", the ident of FR, and "non" from the six others.
TEST_F(ServicesParcours, ReponsesDesRequetesEtDesDeplacements) {
    // Each query's answer from each service; a move answers "name reached" or "non (name kept)".
    const std::vector<std::pair<std::string, std::function<std::string()>>> requetes = {
        {"AllerAuPere", [&] { return ServiceAllerAuPere() ? Nom(Num()) : "non " + Nom(Num()); }},
        {"DonnerPere", [&] { return Nom(ServiceDonnerPere()); }},
        {"AllerAuServiceDuGroupe", [&] { return ServiceAllerAuServiceDuGroupe() ? Nom(Num()) : "non " + Nom(Num()); }},
        {"AllerAuServiceDeClasse", [&] { return ServiceAllerAuServiceDeClasse() ? Nom(Num()) : "non " + Nom(Num()); }},
        {"AllerAuRattachement", [&] { return ServiceAllerAuRattachement() ? Nom(Num()) : "non " + Nom(Num()); }},
        {"DonnerRattachement", [&] { return Nom(ServiceDonnerRattachement()); }},
        {"EstRattache", [&] {
             // The ident comes back through the pointer and is printed only when the answer is
             // true, so a refusal reads "non" whatever was left in the variable.
             uint32_t ident = 0;
             return ServiceEstRattache(&ident) ? std::to_string(ident) : "non";
         }},
        {"CompterRattaches", [&] { return std::to_string(ServiceCompterRattaches()); }},
        {"Matiere", [&] { return std::to_string(ServiceDonnerMatiere()); }},
        {"MetaMatiere", [&] { return std::to_string(ServiceDonnerMetaMatiere()); }},
        {"Niveau", [&] { return std::to_string(ServiceDonnerNiveau()); }},
        {"NomEtCouleur", [&] {
             // Name and colour come back through two output arguments. The expected row shows that
             // a part has its own name but the colour of its main service: MAE gives "Ecrit/32"
             // where MA gives "Maths/32".
             std::string nom;
             uint32_t couleur = 0;
             ServiceDonnerNomEtCouleur(nom, couleur);
             return nom + "/" + std::to_string(couleur);
         }},
        {"AutreProfesseur", [&] { return std::to_string(ServiceDonnerAutreProfesseur()); }},
        {"CompterSousServices", [&] { return std::to_string(ServiceCompterSousServices(false, 0)); }},
        {"AvecSousServices", [&] { return std::to_string(ServiceAvecSousServices()); }},
        {"ProfsSousServices", [&] { return std::to_string(ServiceCompterProfesseursSousServices()); }},
        {"DuProf1", [&] { return std::to_string(ServiceEstDuProfesseur(1)); }},
        {"DuProf3", [&] { return std::to_string(ServiceEstDuProfesseur(3)); }},
        {"Facultatif", [&] { return std::to_string(ServiceEstFacultatif()); }},
        {"Autonome", [&] { return std::to_string(ServiceEstPrincipalAutonome()); }},
        {"Volume", [&] { return std::to_string(ServiceVolumeHoraire()); }},
    };
    // Columns: FR, LAT, LAT1, MA, MAE, MAO, EPS.
    const std::map<std::string, std::vector<std::string>> attendu = {
        {"AllerAuPere", {"FR", "LAT", "LAT1", "MA", "MA", "MA", "EPS"}},
        {"DonnerPere", {"FR", "LAT", "LAT1", "MA", "MA", "MA", "EPS"}},
        {"AllerAuServiceDuGroupe", {"non FR", "non LAT", "LAT", "non MA", "non MAE", "non MAO", "non EPS"}},
        {"AllerAuServiceDeClasse", {"FR", "non LAT", "LAT1", "MA", "MA", "MA", "EPS"}},
        {"AllerAuRattachement", {"non FR", "non LAT", "non LAT1", "non MA", "non MAE", "non MAO", "FR"}},
        {"DonnerRattachement", {"-", "-", "-", "-", "-", "-", "FR"}},
        {"EstRattache", {"non", "non", "non", "non", "non", "non", "1"}},
        {"CompterRattaches", {"1", "0", "0", "0", "0", "0", "0"}},
        {"Matiere", {"1", "3", "3", "2", "2", "2", "4"}},
        {"MetaMatiere", {"1", "3", "3", "2", "2", "2", "4"}},
        {"Niveau", {"1", "0", "1", "2", "2", "2", "1"}},
        {"NomEtCouleur", {"FRANC/16", "Latin/48", "Latin/48", "Maths/32", "Ecrit/32", "Oral/32", "Sport/64"}},
        {"AutreProfesseur", {"0", "0", "0", "3", "3", "3", "0"}},
        {"CompterSousServices", {"0", "0", "0", "2", "2", "2", "0"}},
        {"AvecSousServices", {"0", "0", "0", "1", "1", "1", "0"}},
        {"ProfsSousServices", {"0", "0", "0", "2", "2", "2", "0"}},
        {"DuProf1", {"1", "0", "0", "1", "1", "1", "0"}},
        {"DuProf3", {"1", "0", "0", "1", "1", "1", "1"}},
        {"Facultatif", {"0", "0", "0", "0", "0", "0", "0"}},
        {"Autonome", {"1", "1", "1", "1", "0", "0", "1"}},
        {"Volume", {"0", "6", "6", "0", "0", "0", "0"}},
    };
    // The class-and-group service takes its volume from its parent.
    Aller(LAT);
    // Written once, on LAT, before the loop starts: the "Volume" row expects 6 for LAT and also
    // for LAT1, which is never written itself.
    ASSERT_TRUE(ModifierVolumeService(6));
    const std::vector<uint32_t> colonnes = {FR, LAT, LAT1, MA, MAE, MAO, EPS};
    // The vector fixes the order of the requests, while the expected rows are looked up by name. A
    // request added without its row makes at() throw, so both tables must change together.
    for (const auto& [nom, requete] : requetes) {
        for (size_t i = 0; i < colonnes.size(); ++i) {
            SCOPED_TRACE(nom + " depuis " + Nom(colonnes[i]));
            // The cursor is placed again before each request, since a successful move leaves it on
            // another service and the next column would start from there.
            ASSERT_TRUE(Aller(colonnes[i]));
            EXPECT_EQ(requete(), attendu.at(nom).at(i));
            // rfind with position 0 is true only for a prefix, so the requests whose name begins
            // with "Aller" are excepted as moves. The others must answer without moving:
            // "DonnerPere" from MAE answers "MA" with the cursor still on MAE.
            if (nom.rfind("Aller", 0) != 0) {
                EXPECT_EQ(Num(), colonnes[i]) << "a query keeps the cursor";
            }
        }
    }
}

TEST_F(ServicesParcours, LePereManquantDonneRien) {
    // A sub-service whose main service is gone: no parent, no move.
    Aller(MAE);
    // The current record is copied, changed and written back whole. No service has the ident 999,
    // so the query must answer 0 and the move must fail with the cursor still on MAE.
    Service r = ServiceCourant();
    r.Pere = 999;
    ASSERT_TRUE(ServiceModifier(r));
    EXPECT_EQ(ServiceDonnerPere(), 0u);
    EXPECT_FALSE(ServiceAllerAuPere());
    EXPECT_EQ(Num(), MAE);
    // A service that teaches another through an attachment chain that loops ends.
    Aller(FR);
    // EPS is already attached to FR in the fixture, so this closes the loop FR, EPS, FR. Teacher 2
    // has only LAT and LAT1, so no service on the loop can end the search with a true answer: it
    // has to notice the loop to return at all.
    ASSERT_TRUE(AffecterRattachementService(EPS));
    EXPECT_FALSE(ServiceEstDuProfesseur(2));
    EXPECT_FALSE(AffecterRattachementService(FR)) << "never attached to itself";
    EXPECT_FALSE(ServiceEstDuProfesseurDe(0, 1));
}

// Records the services visited; stops on the one named.
struct VisitesServices {
    const essai::EcoleServices* Essai;
    // Name of the service on which Noter answers true and so ends the walk.
    std::string Arret;
    std::string Ordre;
    // Called at each visit to name the service then under the cursor. It is a stored function
    // because Noter is a plain function and can reach the fixture only through the structure it is
    // handed.
    std::function<std::string()> Nom;
};
// Callback given to the walks, which pass the pointer through untouched; true asks them to stop.
// The name is added before the comparison, so the service that stops the walk is part of the
// recorded order: a stop on LAT gives "FR LAT", not "FR".
bool Noter(void* p) {
    auto* v = static_cast<VisitesServices*>(p);
    const std::string nom = v->Nom();
    v->Ordre += (v->Ordre.empty() ? "" : " ") + nom;
    return nom == v->Arret;
}

// Each case runs four times, without and with the index, and each time once to the end and once
// with a stop. The same expected order serves all four, so the index may change how services are
// found but not what is visited.
TEST_F(ServicesParcours, OrdreDesParcours) {
    struct Cas {
        const char* Quoi;
        // Puts the cursor of the class, pupil, group or service table on the record the walk
        // starts from. It does nothing for the walks that take their starting numbers as arguments
        // or go through the whole table.
        std::function<void()> Placer;
        // Runs the walk with the given callback and returns its answer, which must be true exactly
        // when the callback stopped it.
        std::function<bool(RappelService, void*)> Parcourir;
        const char* Ordre;
        const char* Arret; // the walk stopped there: the order up to it
    };
    // Returns a function that does the placing later, just before the walk, so that each of the
    // four runs of a case starts from the same class.
    auto classe = [](uint32_t c) {
        return [c] { StockageAllerAuRecord(UniteClasses().Table(), c); };
    };
    auto eleve = [](uint32_t e) { return [e] { StockageAllerAuRecord(UniteEleves().Table(), e); }; };
    // The inner function keeps a reference to the fixture's member, not a copy, so the number is
    // read when the case is placed. That is why the parameter is a reference: a by-value parameter
    // would be gone by then.
    auto service = [this](uint32_t& s) { return [this, &s] { Aller(s); }; };
    // The expected orders also fix how duplicates are treated. Walking classes 1 and 2 visits LAT
    // twice, once for each class, whereas pupil 1 gets LAT1 once although two ways lead to it. In
    // the walk of several classes, the stop on LAT1 falls in class 1, so it must also prevent
    // class 2 from being walked.
    const Cas cas[] = {
        {"classe 1 sans groupes", classe(1), [](RappelService r, void* d) { return ClasseParcourirServices(r, d, false); }, "FR EPS", "EPS"},
        {"classe 1 avec groupes", classe(1), [](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); }, "FR LAT LAT1 EPS",
         "LAT"},
        {"classe 2 avec groupes", classe(2), [](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); }, "LAT MA", "LAT"},
        // Several classes in one walk: each class's own walk, one after the other.
        {"classes 1 et 2", [] {}, [](RappelService r, void* d) { return ClassesParcourirServices({1, 2}, r, d); },
         "FR LAT LAT1 EPS LAT MA", "LAT1"},
        // Pupil 1 reaches LAT1 through his class and his group: once.
        {"eleve 1", eleve(1), [](RappelService r, void* d) { return EleveParcourirServices(r, d, 0, kDateMax); }, "FR LAT LAT1 EPS", "LAT1"},
        {"eleve 3", eleve(3), [](RappelService r, void* d) { return EleveParcourirServices(r, d, 0, kDateMax); }, "MA", "MA"},
        {"professeur 3", [] {}, [](RappelService r, void* d) { return ProfesseurParcourirServices(3, r, d); }, "MAE MAO EPS", "MAO"},
        {"professeur 2", [] {}, [](RappelService r, void* d) { return ProfesseurParcourirServices(2, r, d); }, "LAT LAT1", "LAT"},
        {"matiere 2", [] {}, [](RappelService r, void* d) { return MatiereParcourirServices(2, r, d); }, "MA MAE MAO", "MAE"},
        {"groupe avec classe", [this] { StockageAllerAuRecord(UniteGroupes().Table(), latin); },
         [](RappelService r, void* d) { return GroupeParcourirServices(r, d, true); }, "LAT LAT1", "LAT"},
        {"groupe sans classe", [this] { StockageAllerAuRecord(UniteGroupes().Table(), latin); },
         [](RappelService r, void* d) { return GroupeParcourirServicesSansClasse(r, d); }, "LAT", "LAT"},
        {"tous", [] {}, [](RappelService r, void* d) { return ServicesParcourir(r, d); }, "FR LAT LAT1 MA MAE MAO EPS", "MA"},
        {"sous-services de MA", service(MA), [](RappelService r, void* d) { return ServiceParcourirSousServices(r, d); }, "MAE MAO", "MAE"},
        {"sous-services depuis MAO", service(MAO), [](RappelService r, void* d) { return ServiceParcourirSousServices(r, d); }, "MAE MAO",
         "MAO"},
        {"rattaches a FR", service(FR), [](RappelService r, void* d) { return ServiceParcourirRattaches(r, d); }, "EPS", "EPS"},
        {"autres services de la classe de FR", service(FR), [](RappelService r, void* d) { return ServicesDeLaClasseParcourir(r, d); },
         "EPS", "EPS"},
    };
    // The pupil's services and the attached ones are found through the index while a guard lives:
    // the same visits, in the same order.
    for (bool indexe : {false, true})
    for (const Cas& c : cas) {
        // Holds the guard only on the indexed pass. It is destroyed at the end of each case, so
        // every case starts with a new guard.
        std::optional<GardeIndexServices> index;
        if (indexe) index.emplace();
        for (bool arreter : {false, true}) {
            SCOPED_TRACE(std::string(c.Quoi) + (arreter ? " (arret)" : "") + (indexe ? " (index)" : ""));
            c.Placer();
            // Read after the placing, which may itself move the services' cursor; this is the
            // value the walk has to restore.
            const uint32_t avant = Num();
            // Gives the groups' cursor a known position before every walk, even those that have
            // nothing to do with groups, so the last check of the loop holds for all cases.
            StockageAllerAuRecord(UniteGroupes().Table(), latin);
            VisitesServices v{this, arreter ? c.Arret : "", "", [this] { return Nom(Num()); }};
            // The walk's answer is compared with the flag itself: false when it went to the end,
            // true when the callback ended it.
            EXPECT_EQ(c.Parcourir(Noter, &v), arreter);
            std::string attendu = c.Ordre;
            // Cuts the full order just after the first occurrence of the stop name: "FR LAT LAT1
            // EPS" with "LAT" is found at 3, has length 3, and leaves "FR LAT". The search is on
            // plain text, so a stop name must not be the beginning of a name that comes earlier in
            // the order: "LAT" would match inside a preceding "LAT1".
            if (arreter) attendu = attendu.substr(0, attendu.find(c.Arret) + std::string(c.Arret).size());
            EXPECT_EQ(v.Ordre, attendu);
            EXPECT_EQ(Num(), avant) << "the services' cursor is put back";
            EXPECT_EQ(StockageNumeroRecordCourant(UniteGroupes().Table()), latin) << "the groups' cursor is put back";
        }
    }
}

TEST_F(ServicesParcours, UnServiceEcritRefaitLIndex) {
    // One guard lives through both walks and the write between them. With a new guard for each
    // walk, the test could not tell whether the index follows a change.
    GardeIndexServices index;
    // Lists the services attached to s. The walk restores the cursor to s, not to where the caller
    // had it, so the caller must place it again before changing another service.
    const auto rattaches = [this](uint32_t s) {
        Aller(s);
        VisitesServices v{this, "", "", [this] { return Nom(Num()); }};
        ServiceParcourirRattaches(Noter, &v);
        return v.Ordre;
    };
    // Walking once before the write matters: the index has then already been used, and an answer
    // kept from this walk would show up in the second one.
    EXPECT_EQ(rattaches(FR), "EPS");
    Aller(MA);
    ASSERT_TRUE(AffecterRattachementService(FR));
    // MA comes before EPS although it was attached later, which is their order in the walk of all
    // services, not the order of attachment.
    EXPECT_EQ(rattaches(FR), "MA EPS") << "an attachment written under the guard is seen";
}

TEST_F(ServicesParcours, LeCurseurDesProfesseursEstGardeAChaqueAppel) {
    // The callback moves the teachers' cursor: put back before the next call.
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), 2));
    std::vector<uint32_t> vus;
    // Notes the teacher under the cursor, then moves the cursor away on purpose. Teacher 3 has the
    // three services MAE, MAO and EPS, so a cursor restored only at the end would give 2, 3, 3
    // instead of 2, 2, 2.
    auto rappel = [](void* p) {
        static_cast<std::vector<uint32_t>*>(p)->push_back(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
        StockageAllerAuRecord(UniteProfesseurs().Table(), 3);
        return false;
    };
    EXPECT_FALSE(ProfesseurParcourirServices(3, rappel, &vus));
    EXPECT_EQ(vus, (std::vector<uint32_t>{2, 2, 2}));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteProfesseurs().Table()), 2u);
}

TEST_F(ServicesParcours, LaPeriodeDonneeVautSurTousLesChemins) {
    // Period 7: the oral is not taught. The walk, the counts and the teacher's tests read the
    // period they are given, and the walk puts the cursor back even when it is stopped.
    UniteRelationsPeriodeService().DefinirTable();
    // Gives MA and its two parts a record each for period 7. Only the oral's is inactive, so a
    // query that ignores the period would still find two parts and two teachers.
    for (uint32_t s : {MA, MAE, MAO}) {
        RelationPeriodeService l;
        UniteRelationsPeriodeService().InitialiserEnregistrement(&l);
        l.Service = s;
        l.Periode = 7;
        l.PeriodeActive = s != MAO;
        ASSERT_TRUE(UniteRelationsPeriodeService().Creer(&l, CM_CREER_RELATION_PERIODE_SERVICE));
    }
    Aller(MA);
    struct Vu {
        std::vector<uint32_t> Services;
        uint32_t Autre = 0;
        // The callback's answer. Resetting the structure between the two walks clears the visits
        // of the first one, and this flag is set after that reset.
        bool Arreter = false;
    } vu;
    auto rappel = [](void* p) {
        auto* v = static_cast<Vu*>(p);
        v->Services.push_back(StockageNumeroRecordCourant(UniteServices().Table()));
        // Asked from inside the walk, with the cursor on the part being visited. Without a period
        // the answer from MAE is teacher 3, as the first test shows; in period 7 it must be 0.
        v->Autre = ServiceDonnerAutreProfesseur(7);
        return v->Arreter;
    };
    EXPECT_FALSE(ServiceParcourirSousServicesDansPeriode(rappel, &vu, true, 7));
    EXPECT_EQ(vu.Services, std::vector<uint32_t>{MAE});
    EXPECT_EQ(vu.Autre, 0u) << "the oral's teacher does not teach in period 7";
    vu = Vu{};
    vu.Arreter = true;
    // The callback stops on the first part, so the list holds MAE alone. The true answer tells the
    // caller that the walk was ended by the callback, and the cursor must still return to MA.
    EXPECT_TRUE(ServiceParcourirSousServicesDansPeriode(rappel, &vu, false, 7));
    EXPECT_EQ(vu.Services, std::vector<uint32_t>{MAE});
    EXPECT_EQ(Num(), MA) << "put back after a stop";
    EXPECT_EQ(ServiceCompterSousServices(true, 7), 1u);
    EXPECT_EQ(ServiceCompterProfesseursSousServices(7), 1u);
    // From MA the same question without a period is answered true, because teacher 3 has a part of
    // it; only the second argument changes the answer here.
    EXPECT_FALSE(ServiceEstDuProfesseur(3, 7)) << "the oral's teacher, outside the oral's periods";
}

TEST_F(ServicesParcours, UnParcoursSurvitALaSuppressionDeSonService) {
    // The callback deletes each service it is given: every one is still visited once.
    auto supprimer = [](void* p) {
        ++*static_cast<int*>(p);
        SupprimerServiceCourant();
        return false;
    };
    int n = 0;
    Aller(MA);
    EXPECT_FALSE(ServiceParcourirSousServices(supprimer, &n));
    // MA has two parts, MAE and MAO, so two calls and 7 - 2 = 5 services left.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ServicesCompter(), 5u);
    n = 0;
    // The parts went first, and that makes the count of five possible: deleting a main service
    // takes its parts with it, so each of the five left must now go by its own visit.
    EXPECT_FALSE(ServicesParcourir(supprimer, &n));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(ServicesCompter(), 0u);
}

// Each modification must issue exactly one command, with its own code, and leave the cursor where
// it was. The cases share one base and are not independent: the values checked after the loop are
// what the whole sequence leaves behind.
TEST_F(ServicesParcours, CodesDesModifications) {
    const struct {
        const char* Quoi;
        // Does the change and must return true. The wrappers adapt functions that answer
        // otherwise: the report order of a set answers false after a change, so its case negates
        // it, and several cases return true themselves and are judged by the command alone.
        std::function<bool()> Faire;
        uint32_t Code;
    } cas[] = {
        {"ordre", [] { return ServiceModifierOrdre(4); }, 0x80310201},
        {"sous-ordre", [] { return ServiceModifierSousOrdre(2); }, 0x80310202},
        {"moyenne du regroupement", [] { return ServiceModifierAfficherMoyenneRegroupement(true); }, 0x80310203},
        {"appreciation", [] { return ServiceModifierSaisieAppreciation(true); }, 0x80310204},
        {"optionnel", [] { return ModifierOptionnelService(true); }, 0x80310205},
        {"optionnel du tableau", [this] { ServicesModifierOptionnel({FR, EPS}, false); return true; }, 0x80310206},
        {"volume", [] { return ModifierVolumeHoraireService(8); }, 0x80310207},
        {"presentation par defaut", [] { ParamServiceParDefaut[0] = 0; AppliquerParametresServicesParDefaut(); return true; }, 0x80310208},
        {"presentation", [this] { PresentationService p; p.Ordre = 3; return !ServicesAppliquerPresentation({FR, MA}, p) || true; }, 0x80310209},
        {"moyenne du regroupement du tableau", [this] { ServicesModifierAfficherMoyenneRegroupement({FR, MA}, true); return true; }, 0x8031020B},
        {"rattachement", [this] { return AffecterRattachementService(MA); }, 0x8031020C},
        {"ordre dans le releve", [] { return ServiceModifierOrdreDansReleve(5); }, 0x8031020D},
        {"ordre dans le releve du tableau", [this] { return !ServicesModifierOrdreDansReleve({FR, MA}, 9); }, 0x8031020E},
        {"parametrage de classe", [this] { ServicesAppliquerParametrageClasse(2, {1}); return true; }, 0x8031020F},
        {"visibilite dans le releve", [] { return ServiceModifierVisibiliteDansReleve(false); }, 0x80310210},
        {"visibilite du tableau", [this] { ServicesModifierVisibiliteDansReleve({FR, MA}, false); return true; }, 0x80310211},
        {"sur-matiere", [] { EffacerSurMatiereService(2); return true; }, 0x80310200},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // Every case starts on EPS, so the setters of a single service write there, while the
        // changes of sets name their services.
        Aller(EPS);
        // Created after the move and destroyed with the case, so it sees the commands of this case
        // only. A change over two services, such as FR and MA, must therefore still come out as a
        // single command.
        essai::JournalCommandes journal;
        EXPECT_TRUE(c.Faire());
        EXPECT_EQ(journal.Seul(), essai::Nom(c.Code));
        EXPECT_EQ(Num(), EPS) << "the cursor stays";
    }
    // What each wrote.
    Aller(EPS);
    EXPECT_EQ(ServiceCourant().Ordre, 4);
    EXPECT_EQ(ServiceCourant().VolumeHoraire, 8u);
    // The attachment is stored as the ident of the other service, not as its record number, hence
    // the conversion.
    EXPECT_EQ(ServiceCourant().Rattachement, ServiceIdent(MA));
    // EPS keeps 2 here while MAE ends at 0 below: the last case, EffacerSurMatiereService(2), does
    // not clear every service that holds the value 2.
    EXPECT_EQ(ServiceCourant().Regroupement, 2u);
    Aller(MA);
    EXPECT_EQ(ServiceCourant().OrdreDansReleve, 9);
    EXPECT_EQ(ServiceCourant().VisibleDansReleve, 0);
    EXPECT_EQ(ServiceCourant().AfficherSousServices, 0) << "the default presentation, byte 0";
    Aller(MAE);
    EXPECT_EQ(ServiceCourant().Regroupement, 0u);
    // One case wrote into ParamServiceParDefaut, which is shared beyond this test. The defaults
    // are set again so that the next tests do not start from the changed byte.
    ServicesParametresParDefaut();
}

TEST_F(ServicesParcours, ReponsesDesModificationsDeTableaux) {
    essai::JournalCommandes journal;
    // C7-18: False after a change, True when every service had the order already.
    EXPECT_FALSE(ServicesModifierOrdreDansReleve({FR, MA}, 4));
    // Empties the journal so that the next check reads the second call alone.
    journal.Vider();
    EXPECT_TRUE(ServicesModifierOrdreDansReleve({FR, MA}, 4));
    EXPECT_EQ(journal.Seul(), "") << "nothing written";
    // The presentation: True when nothing needed writing, else the last write's result.
    PresentationService p;
    p.AfficherSousServices = 1;
    // This query tells beforehand whether applying the presentation has something to write: true
    // before the first application, false after it.
    EXPECT_TRUE(ServicesDifferentsDePresentation({FR}, p));
    EXPECT_TRUE(ServicesAppliquerPresentation({FR}, p));
    EXPECT_FALSE(ServicesDifferentsDePresentation({FR}, p));
    journal.Vider();
    // The answer is true here as it was when something was written, so only the journal can tell
    // the two apart, unlike the report order above.
    EXPECT_TRUE(ServicesAppliquerPresentation({FR}, p));
    EXPECT_EQ(journal.Seul(), "");
    // Class 1 follows class 2: French and sport have no service in class 2: order -1, visible.
    Aller(MA);
    // Prepares values that differ from the expected result: 7 on the model's MA, to see that it is
    // not overwritten, and FR hidden, to see that it becomes visible again.
    ASSERT_TRUE(ServiceModifierOrdreDansReleve(7));
    Aller(FR);
    ASSERT_TRUE(ServiceModifierVisibiliteDansReleve(false));
    // The first argument is the model class and the set lists the classes to align. The model is
    // in the set as well, which must not make it lose its own settings.
    ServicesAppliquerParametrageClasse(2, {1, 2});
    for (uint32_t s : {FR, EPS, LAT1}) {
        Aller(s);
        EXPECT_EQ(ServiceCourant().OrdreDansReleve, -1);
        EXPECT_EQ(ServiceCourant().VisibleDansReleve, 1);
    }
    Aller(MA);
    EXPECT_EQ(ServiceCourant().OrdreDansReleve, 7) << "the model class is left alone";
}

TEST_F(ServicesParcours, CoefficientDeClasse) {
    // The general coefficients and the periods' levels stand in for the marks.
    essai::GardeCrochet<NotesPourDonnees> notes(NotesDonnees);
    std::vector<std::string> ecrits;
    // Each write is noted as class/subject/period/coefficient: "1/3/2/768" is class 1, subject 3,
    // period 2, coefficient 768.
    NotesDonnees.EcrireCoefficientClasse = [&](uint32_t c, uint32_t m, uint32_t p, uint16_t k) {
        ecrits.push_back(std::to_string(c) + "/" + std::to_string(m) + "/" + std::to_string(p) + "/" + std::to_string(k));
    };
    // Period 9 excludes class 1, so the third call below writes nothing: four calls in the test,
    // three lines noted. The two calls for period 1 both write, the second with its new value.
    NotesDonnees.PeriodeExclutClasse = [](uint32_t p, uint32_t c) { return p == 9 && c == 1; };
    Aller(FR);
    ServiceAffecterCoefficientClasse(512, 1);
    ServiceAffecterCoefficientClasse(256, 1);
    ServiceAffecterCoefficientClasse(512, 9);
    // The group service gives it to the classes of its class-and-group services.
    Aller(LAT);
    // LAT has no class of its own, as the moves of the first test show. The class written is that
    // of LAT1, the class-and-group service below it.
    ServiceAffecterCoefficientClasse(768, 2);
    EXPECT_EQ(ecrits, (std::vector<std::string>{"1/1/1/512", "1/1/1/256", "1/3/2/768"}));
}

TEST_F(ServicesParcours, ActionsDePlacement) {
    // MA copied to class 1 with its two parts, their teachers kept.
    Aller(MA);
    ASSERT_TRUE(ServiceCopierPourClasse(1));
    // A successful copy leaves the cursor on the new main service; its number is kept here because
    // the cursor moves away before the copy is needed again.
    const uint32_t copie = Num();
    EXPECT_EQ(ServiceCourant().Classe, 1u);
    // A main service is its own parent. The copy must therefore carry its own ident there: with
    // MA's, it would count as a part of MA.
    EXPECT_EQ(ServiceCourant().Pere, ServiceCourant().Ident);
    std::vector<uint32_t> profs;
    ServiceProfesseurs(profs, true, true);
    EXPECT_EQ(profs, (std::vector<uint32_t>{1, 3}));
    EXPECT_FALSE(ServiceCopierPourClasse(1)) << "class 1 has it now";
    // Moving MA to class 1 is refused: MA is deleted with its parts.
    Aller(MA);
    // A false answer does not mean that nothing happened: class 1 already has the copy, so MA and
    // its two parts are removed. The base had 7 services, the copy added 3, and 10 - 3 = 7 remain.
    EXPECT_FALSE(ServiceRemplacerClasse(1));
    EXPECT_FALSE(ServicesTrouverParIdent(ServiceIdent(MA)));
    EXPECT_EQ(ServicesCompter(), 10u - 3u);
    // The copy moves to class 2 with its parts.
    Aller(copie);
    // Class 2 can take the copy because MA has just left it. The record keeps its number through
    // the move, which lets the next line return to it.
    EXPECT_TRUE(ServiceRemplacerClasse(2));
    Aller(copie);
    EXPECT_EQ(ServiceCompterSousServices(false, 0), 2u);
    // The callback asks to stop on a part that is not in class 2, so a false answer from the walk
    // means that both parts followed their main service.
    ASSERT_TRUE(ServiceParcourirSousServices([](void*) { return ServiceCourant().Classe != 2; }, nullptr) == false);
    EXPECT_TRUE(ServiceSupprimerSiClasse(1)) << "not of class 1: kept";
    // False here reports a deletion, where the call above answers true for a service left in
    // place. The copy goes with its two parts: 7 - 3 = 4.
    EXPECT_FALSE(ServiceSupprimerSiClasse(2));
    EXPECT_EQ(ServicesCompter(), 4u);
}

TEST_F(ServicesParcours, UneSuppressionDansUnSeulCrochet) {
    // The main service, its two parts and the later subsystems' records of each: one bracket.
    essai::Journal journal;
    std::vector<std::string> pendant;
    // Takes a picture of the journal just before each deletion. The bar appears when the outermost
    // bracket closes, so a picture containing one would mean that a service was deleted outside
    // the common bracket.
    EvenementsDe(".SER").AbonnerAvantSuppression("essai", [&](uint32_t) { pendant.push_back(journal.Texte()); });
    Aller(MA);
    ASSERT_TRUE(SupprimerServiceCourant());
    const std::string texte = journal.Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '|'), 1) << texte;
    // Three announcements for one call: the main service and each of its two parts.
    ASSERT_EQ(pendant.size(), 3u);
    for (const std::string& t : pendant) EXPECT_EQ(t.find('|'), std::string::npos) << "inside the bracket";
    EXPECT_EQ(ServicesCompter(), 4u);
}

TEST_F(ServicesParcours, SuppressionsDEnsembles) {
    // The tests refuse to lose EPS; the hook list runs for each service and each sub-service.
    std::vector<uint32_t> avant;
    // A returned value refuses the deletion and nullopt lets it through, so the refusal is carried
    // by the presence of a string and not by its text.
    EvenementsDe(".SER").AbonnerVeto("essai", [this](uint32_t n) { return n == EPS ? std::optional<std::string>("") : std::nullopt; });
    EvenementsDe(".SER").AbonnerAvantSuppression("essai", [&](uint32_t n) { avant.push_back(n); });
    LongSet ensemble{};
    // The set holds MA together with its part MAE, while MAO is left out. MAE must not be deleted
    // twice, and MAO must go with MA although nobody selected it.
    for (uint32_t s : {MA, MAE, EPS, FR}) LongSetAjouter(s, ensemble);
    essai::GardeCrochet<ControlesPourDonnees> question(ControlesDonnees);
    ControlesDonnees.DemanderConfirmation = [](const std::string&) { return false; };
    EXPECT_FALSE(SupprimerServicesSelection(ensemble));
    EXPECT_EQ(ServicesCompter(), 7u) << "not confirmed";
    ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    // Answers true although EPS was refused: one refusal does not hold back the others. Four
    // services go, FR, MA, MAE and MAO, which leaves 7 - 4 = 3.
    EXPECT_TRUE(SupprimerServicesSelection(ensemble));
    EXPECT_EQ(ensemble.Nombre, 1u);
    EXPECT_EQ(ensemble[1], EPS) << "the refused service stays in the set";
    EXPECT_EQ(ServicesCompter(), 3u) << "LAT, LAT1 and EPS are left";
    // Sorted because the order of deletion is not part of what is tested. The list also shows that
    // the unconfirmed attempt announced nothing, since it would have added numbers to it.
    std::sort(avant.begin(), avant.end());
    EXPECT_EQ(avant, (std::vector<uint32_t>{FR, MA, MAE, MAO}));
    LongSetLiberer(ensemble);
}

} // namespace

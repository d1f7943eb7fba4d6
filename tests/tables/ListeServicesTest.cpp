// The services' streams (a teacher's file merged, a selective write, the levels of a table file)
// and the service list: its rows, its sort, its texts, its shared reference and its drawing.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "tables/EcoleServicesLiens.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/ServicesFlux.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "recordstore/Stockage.h"

using namespace tvl;

namespace {

using ListeEtFlux = essai::EcoleServices;

// One service record of a teacher's file, written byte by byte in the current layout.
std::vector<uint8_t> RecordFichier(uint32_t ident, bool principal, uint32_t pere, uint32_t matiere, uint32_t prof, uint32_t classe) {
    // The 76 bytes start at zero and just the fields the merge test needs are filled, at fixed
    // offsets: ident at 0, main flag at 4, parent at 8, subject at 16, teacher at 20, class at 24.
    // A change of the disk layout must be carried over here by hand.
    std::vector<uint8_t> d(76, 0);
    EcrireU32(ident, d.data());
    d[4] = principal;
    EcrireU32(pere, d.data() + 8);
    EcrireU32(matiere, d.data() + 16);
    EcrireU32(prof, d.data() + 20);
    EcrireU32(classe, d.data() + 24);
    d[41] = 1;
    return d;
}

// A transfer: the correspondences the merge records, every ident of the other tables known but
// the teacher 1077.
class Transfert {
    // This is set up before the constructor's body replaces the hooks of FichierBaseDonnees. The
    // destructor below resets just the transfer mode and the trace callback.
    essai::GardeCrochet<FichierBasePourDonnees> fichier_{FichierBaseDonnees};

public:
    // The hooks capture this object, so it has to stay in place and alive for as long as an import
    // may call them. In the tests it is a local declared just before the load.
    Transfert() {
        ModeTransfert = true;
        FichierBaseDonnees.CorrespondanceIdentExiste = [] { return true; };
        FichierBaseDonnees.AjouterCorrespondanceIdent = [this](int table, uint32_t fichier, uint32_t base) { Services[table][fichier] = base; };
        // A service's ident is rewritten from what the merge has recorded so far, so a parent is
        // known once its own record has gone through: 51 is found when 52 asks for it, 99 is not.
        // Idents of other tables pass unchanged, apart from 1077, which is refused.
        FichierBaseDonnees.TraduireIdentImporte = [this](const std::string& tag, uint32_t& ident) {
            if (tag == ".SER") {
                auto it = Services[42].find(ident);
                if (it == Services[42].end()) return false;
                ident = it->second;
                return true;
            }
            return ident != 1077;
        };
        TraceurParDefaut()->SurLigne = [this](TCustomTraceur*, const std::string& l) { Traces.push_back(l); };
    }
    // The trace callback also holds this object's address, so it is removed before the object
    // goes; a later trace would otherwise write into a destroyed vector.
    ~Transfert() {
        ModeTransfert = false;
        TraceurParDefaut()->SurLigne = nullptr;
    }
    // The outer key is a table's number and the inner map goes from the file's ident to the
    // base's. Despite the name it serves other tables too: the levels test reads it under the
    // levels' number, the services being under 42.
    std::map<int, std::map<uint32_t, uint32_t>> Services;
    std::vector<std::string> Traces;
};

// The pupils' bonus records per period-service link (record numbers), in link order.
std::vector<std::pair<uint32_t, int16_t>> BonusParLien() {
    // The walk moves the cursor of the table it reads. Sorting the pairs at the end, by link and
    // then by bonus, makes the result independent of the order of the walk.
    std::vector<std::pair<uint32_t, int16_t>> bonus;
    TTableStockage* t = UniteRelationsEleveService().Table();
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        bonus.push_back({RelationEleveServiceCourante().RelationService, RelationEleveServiceCourante().Bonus});
    std::sort(bonus.begin(), bonus.end());
    return bonus;
}

TEST_F(ListeEtFlux, FusionDUnFichierDeProfesseur) {
    // A file names other tables by Ident, whereas the fixture's `ecrit` is a record number; the
    // Ident is read from the sub-subject's record so that records 52 and 54 can carry it.
    const uint32_t identEcrit = [&] {
        TPositionSauvee p(UniteSousMatieres().Table());
        StockageAllerAuRecord(UniteSousMatieres().Table(), ecrit);
        return SousMatiereCourante().Ident;
    }();
    // Of the six records, 50 and 55 match the existing FR, 51 and 52 are created, 53 and 54 are
    // turned down. This gives the numbers checked below: 7 services + 2 = 9, four correspondences
    // and two traces.
    FluxBaseMemoire flux;
    for (const auto& r : {
             RecordFichier(50, true, 50, 1001, 1001, 1001),   // the base's FR
             RecordFichier(51, true, 51, 1001, 1002, 1002),   // French in 2B by MARTIN: new
             RecordFichier(52, false, 51, identEcrit, 1002, 1002), // its written part
             RecordFichier(53, true, 53, 1004, 1077, 1001),   // a teacher the base lacks
             RecordFichier(54, false, 99, identEcrit, 1001, 1001), // a main service not in the file
             RecordFichier(55, true, 55, 1001, 1001, 1001),   // FR again: no duplicate
         })
        flux.Ecrire(r.data(), 76);
    // Bonuses on FR and on MA, written as a base holds them.
    UniteRelationsPeriodeService().DefinirTable();
    UniteRelationsEleveService().DefinirTable();
    // Goes from a service to the record number of its period link, which is what a bonus record
    // refers to and what BonusParLien returns.
    std::map<uint32_t, uint32_t> lien;
    for (uint32_t s : {FR, MA}) {
        ASSERT_TRUE(CreerRelationPeriodeService(0, s));
        lien[s] = StockageNumeroRecordCourant(UniteRelationsPeriodeService().Table());
        // The record is prepared in the unit's own buffer, the one StockageAjouterRecord then
        // writes. It is initialised first because the buffer is reused: the second turn would
        // otherwise start from the first one's content.
        RelationEleveService& r = *reinterpret_cast<RelationEleveService*>(UniteRelationsEleveService().Tampon());
        RelationsEleveServiceInitialiserEnregistrement(r);
        r.Ident = 900 + s;
        r.Eleve = 1;
        r.RelationService = lien[s];
        r.Bonus = 512;
        ASSERT_TRUE(StockageAjouterRecord(UniteRelationsEleveService().Table()));
    }
    // Created after the links and bonuses, so that these are written in normal mode and just the
    // load below runs as a transfer.
    Transfert t;
    // The count is the number of records written to the stream above, and has to follow it if a
    // case is added.
    UniteServices().Charger(flux, 6);
    EXPECT_EQ(ServicesCompter(), 9u) << "two services added";
    const auto& c = t.Services[42];
    // Checked with ASSERT because the `at` calls below throw on a missing key. Four entries also
    // show that the two refused records, 53 and 54, left no correspondence.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c.at(50), ServiceIdent(FR));
    EXPECT_EQ(c.at(55), ServiceIdent(FR));
    EXPECT_EQ(BonusParLien(), (std::vector<std::pair<uint32_t, int16_t>>{{lien[MA], 512}}))
        << "the teacher's own service found: its bonuses cleared, the others' kept";
    // Finding a service by its ident makes it the current one, and ServiceCourant reads that one
    // in the checks that follow.
    ASSERT_TRUE(ServicesTrouverParIdent(c.at(51)));
    // The file said class ident 1002 and teacher ident 1002; the service in the base holds record
    // numbers, here 2 for both.
    EXPECT_EQ(ServiceCourant().Classe, 2u);
    EXPECT_EQ(ServiceCourant().Professeur, 2u);
    EXPECT_EQ(ServiceCourant().Pere, c.at(51)) << "a main service is its own parent";
    ASSERT_TRUE(ServicesTrouverParIdent(c.at(52)));
    EXPECT_EQ(ServiceCourant().Pere, c.at(51)) << "the parent's Ident of the base";
    // The same change for the sub-subject: its Ident went into the file and its record number
    // comes back.
    EXPECT_EQ(ServiceCourant().Matiere, ecrit);
    // One trace for each record turned down, in the order of the file, naming the record's ident
    // there.
    ASSERT_EQ(t.Traces.size(), 2u);
    EXPECT_NE(t.Traces[0].find("53"), std::string::npos);
    EXPECT_NE(t.Traces[1].find("54"), std::string::npos);
}

TEST_F(ListeEtFlux, EcritureSelectiveEtComptes) {
    // The cursor is put on a known service first, so the check after the two writes can tell
    // whether either of them moved it.
    Aller(MAE);
    FluxBaseMemoire tout, choix;
    ServicesEnregistrer(tout, nullptr);
    // What is read back from the selective write is compared with this vector itself, so its order
    // counts as well as its content.
    const std::vector<uint32_t> idents = {ServiceIdent(MA), ServiceIdent(FR)};
    ServicesEnregistrer(choix, &idents);
    EXPECT_EQ(Num(), MAE) << "cursor kept";
    EXPECT_EQ(ServicesCompter(), 7u);
    EXPECT_EQ(ServicesTailleSurDisque(ServicesCompter()), 7u * 76);
    // One buffer serves for both streams. A read that cannot fill 76 bytes returns false and ends
    // the loop, and the ident is the first field of the record.
    std::vector<uint8_t> d(76);
    std::vector<uint32_t> lus;
    while (tout.Lire(d.data(), 76)) lus.push_back(LireU32(d.data()));
    EXPECT_EQ(lus, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7})) << "ascending Ident order";
    lus.clear();
    while (choix.Lire(d.data(), 76)) lus.push_back(LireU32(d.data()));
    EXPECT_EQ(lus, idents) << "only the selection";
}

TEST_F(ListeEtFlux, NiveauxDUnFichierDeTable) {
    // Created before the count is taken, so that the final count differs if the import adds a
    // level.
    ASSERT_TRUE(NiveauxCreer("ESSAI", true));
    const uint32_t avant = NiveauxCompter();
    // The search ignores case: "essai" finds "ESSAI". It leaves that level current, and its Ident,
    // read next, is the one file ident 40 must lead to.
    ASSERT_TRUE(NiveauxTrouverParNom("essai"));
    const uint32_t sixieme = NiveauCourant().Ident;
    const DescriptionTable& d = UniteNiveaux().Description();
    FluxBaseMemoire flux;
    // One name the base has and one it lacks. The second must give neither a new level nor a
    // correspondence.
    for (const auto& [ident, nom] : std::vector<std::pair<uint32_t, std::string>>{{40, "ESSAI"}, {41, "INCONNU"}}) {
        Niveau n;
        UniteNiveaux().InitialiserEnregistrement(&n);
        n.Ident = ident;
        n.Nom.Affecter(nom);
        // The record goes through the table's own description, which gives the size on disk and
        // the coding, so this test does not depend on the layout of a level.
        std::vector<uint8_t> disque(d.TailleDisque);
        d.Coder(&n, disque.data(), d);
        flux.Ecrire(disque.data(), d.TailleDisque);
    }
    Transfert t;
    NiveauxImporterDepuisFichier(flux, 2);
    EXPECT_EQ(NiveauxCompter(), avant) << "no level created";
    // The map is compared whole, so an entry for 41 would fail the check as surely as a missing
    // one for 40.
    EXPECT_EQ(t.Services[d.NumeroTable], (std::map<uint32_t, uint32_t>{{40, sixieme}}));
}

// The rows as "text|class and group|teacher", a sub-service row set in by ">".
std::vector<std::string> Rangees() {
    // One string a row lets a test compare content, order and nesting at once. For example, the
    // written part of Maths in 2B comes out as ">Ecrit|2B|DUPONT".
    std::vector<std::string> r;
    for (const LigneService& l : ListeServices().Lignes)
        r.push_back((l.SousService ? ">" : "") + l.TexteMatiere + "|" + l.TexteClasseGroupe + "|" + l.TexteProfesseur);
    return r;
}

// The list is built by class, by teacher and by pupil. The third argument, when true, shows the
// services of all teachers whoever is connected; the part with MARTIN connected passes false.
TEST_F(ListeEtFlux, ConstructionEtTri) {
    ConstruireListeServices(kListeParClasses, {2}, true, 0);
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Latin|Latin|MARTIN", "Maths|2B|DUPONT", ">Ecrit|2B|DUPONT", ">Oral|2B|DURAND"}));
    // Teacher 3 is DURAND, who has Sport and the oral part of Maths. The main service comes with
    // both its parts, including the written one, which DUPONT teaches.
    ConstruireListeServices(kListeParProfesseurs, {3}, true, 0);
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Maths|2B|DUPONT", ">Ecrit|2B|DUPONT", ">Oral|2B|DURAND", "Sport|1A|DURAND"}))
        << "a teacher of a sub-service brings its main service";
    // The sort compares main services and moves their parts with them: Oral, by DURAND, stays
    // under DUPONT's Maths instead of going next to Sport.
    TrierListeServices("ColServiceProfesseur", "");
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Maths|2B|DUPONT", ">Ecrit|2B|DUPONT", ">Oral|2B|DURAND", "Sport|1A|DURAND"}));
    ConstruireListeServices(kListeParClasses, {1, 2}, true, 0);
    TrierListeServices("", "");
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Francais|1A|DUPONT", "Latin|1A > Latin|MARTIN", "Latin|Latin|MARTIN", "Maths|2B|DUPONT",
                                                   ">Ecrit|2B|DUPONT", ">Oral|2B|DURAND", "Sport|1A|DURAND"}));
    // Seven rows less the two parts of Maths: main services alone are counted.
    EXPECT_EQ(CompterServicesListe(), 5u);
    // The result is a row index counted from 0, and case is ignored: "mat" finds "Maths" after one
    // French and two Latin rows. "ecr" would fit row 4, but a part of a service is not a match, so
    // the answer is -1.
    EXPECT_EQ(ChercherDansListeServices("mat"), 3);
    EXPECT_EQ(ChercherDansListeServices("ecr"), -1) << "sub-service rows are not searched";
    // The connected teacher sees his own services, unless the filter is lifted.
    essai::ConnexionDonnees connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(2));
    // Same classes as before, but the filter now applies: of seven rows, the two taught by MARTIN,
    // teacher 2, remain.
    ConstruireListeServices(kListeParClasses, {1, 2}, false, 0);
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Latin|Latin|MARTIN", "Latin|1A > Latin|MARTIN"}));
    // The rebuild takes no argument and repeats the last request, filter included, so the two rows
    // stay two.
    ReconstruireListeServicesEcran();
    EXPECT_EQ(Rangees().size(), 2u);
    connexion.QuitterModeEnseignant();
    // By pupil: pupil 1's services, each once.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), 3));
    // The pupils' cursor was just put on record 3 while the list is asked for pupil 1. The check
    // after the build makes sure it is back on 3.
    ConstruireListeServices(kListeParEleves, {1}, true, 0);
    EXPECT_EQ(Rangees(), (std::vector<std::string>{"Francais|1A|DUPONT", "Latin|Latin|MARTIN", "Latin|1A > Latin|MARTIN", "Sport|1A|DURAND"}));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), 3u);
    LibererListeServices();
    // Freed twice on purpose: the second call meets an already empty list and must accept it.
    LibererListeServices();
    EXPECT_TRUE(ListeServices().Lignes.empty());
}

// While a TListeServicesPropre lives, ListeServices() answers with the list given to it. The
// exception leaves its scope early, to show that its destructor, not a line at the end of the
// block, puts the shared list back.
TEST_F(ListeEtFlux, ReferencePartageeRemiseSurTousLesChemins) {
    LibererListeServices();
    // The address is kept before the switch; comparing addresses is what tells the two lists
    // apart, whatever they hold.
    TListeServices& partagee = ListeServices();
    TListeServices propre;
    try {
        TListeServicesPropre pointee(propre);
        ConstruireListeServices(kListeParMatieres, {2}, true, 0);
        EXPECT_EQ(&ListeServices(), &propre);
        throw std::runtime_error("interrompu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(&ListeServices(), &partagee);
    // The rows went to the private list and survive the end of the redirection, as the list
    // belongs to the test and not to the redirecting object.
    EXPECT_EQ(propre.Lignes.size(), 3u);
    EXPECT_TRUE(partagee.Lignes.empty());
}

// One text of each row of the list, as a column's reading gives it.
using Lecture = void (*)(int32_t, std::string&);
// Rows are read by index from 0. The text starts as "?" so that a reader which writes nothing
// shows up, instead of passing for an empty cell.
std::vector<std::string> TextesDesRangees(Lecture lire) {
    std::vector<std::string> lus;
    for (int32_t i = 0; i < static_cast<int32_t>(ListeServices().Lignes.size()); ++i) {
        std::string t = "?";
        lire(i, t);
        lus.push_back(t);
    }
    return lus;
}

TEST_F(ListeEtFlux, TextesDesLignes) {
    // The change applies to the current service, so LAT is selected first. The volume of 3 is then
    // expected on two rows, LAT and LAT1, its class-and-group service.
    Aller(LAT);
    ASSERT_TRUE(ModifierVolumeService(3));
    ConstruireListeServices(kListeParClasses, {1, 2}, true, 0);
    TrierListeServices("", "");
    const std::string co = TraduireCle("TvlAffServiceCoEnseignants");
    std::string volume;
    FormaterDureeDePlaces(3, volume);
    // Lecture is a plain function pointer, so the lambdas in the table cannot capture; the texts
    // that depend on the run, `co` and `volume`, go in the expected values instead. A change of
    // the sort above would shift the columns of every case.
    const struct {
        const char* Quoi;
        Lecture Lire;
        std::vector<std::string> Attendu; // rows FR, LAT1, LAT, MA, MAE, MAO, EPS
    } cas[] = {
        {"classe > groupe", [](int32_t i, std::string& t) { ListeServicesDonnerClasseGroupe(false, i, t); },
         {"1A", "1A > Latin", "Latin", "2B", "2B", "2B", "1A"}},
        {"groupe < classe", [](int32_t i, std::string& t) { ListeServicesDonnerClasseGroupe(true, i, t); },
         {"1A", "Latin < 1A", "Latin", "2B", "2B", "2B", "1A"}},
        {"matiere", LireMatiereLigneService, {"Francais", "Latin", "Latin", "Maths", "Ecrit", "Oral", "Sport"}},
        {"libelle court", ListeServicesDonnerLibelleCourtMatiere, {"FRANC", "Latin", "Latin", "Maths", "Maths", "Maths", "Sport"}},
        {"professeur", LireProfesseurLigneService, {"DUPONT", "MARTIN", "MARTIN", "DUPONT", "DUPONT", "DURAND", "DURAND"}},
        {"co-enseignants", LireCoEnseignantsLigneService, {"0 " + co, "0 " + co, "0 " + co, "1 " + co, "0 " + co, "0 " + co, "0 " + co}},
        {"volume", LireVolumeHoraireService, {"", volume, volume, "", "", "", ""}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(TextesDesRangees(c.Lire), c.Attendu);
        // Starting from "?" again proves that a reader given a row outside the list clears the
        // text, rather than leaving what the caller had in it.
        std::string hors = "?";
        c.Lire(99, hors);
        EXPECT_EQ(hors, "") << "a row outside the list";
    }
    EXPECT_EQ(TitreColonneClasseGroupeService(), TraduireCle("TvlAffServiceTitreGroupeEtClasse"));
    EXPECT_EQ(TitreColonneProfesseurService(), TraduireCle("TvlConstProfesseur"));
    // The selection: sorted rows and services, and what kinds of rows it holds.
    const TSelectionServices selection = CalculerEtatSelectionServices({4, 0, 4, 99});
    // Of 4, 0, 4 and 99, the repeat and the row outside the list are dropped and the rest is
    // sorted. The services follow the rows: row 0 is FR and row 4 is the written part of Maths,
    // hence one main service and one part.
    EXPECT_EQ(selection.Lignes, (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(selection.Services, (std::vector<uint32_t>{FR, MAE}));
    EXPECT_TRUE(selection.AvecPrincipal && selection.AvecSousService);
    EXPECT_TRUE(CalculerEtatSelectionServices({99}).Lignes.empty()) << "a row outside the list";
    ListeServices().LigneCourante = 2;
    ListeServicesSauverPosition();
    ListeServices().LigneCourante = 5;
    ListeServicesRestaurerPosition();
    // Row 2 was current when the position was saved and row 5 when it was restored, so 2 shows
    // that the saved one won.
    EXPECT_EQ(ListeServices().LigneCourante, 2);
}

// The rows' tests and active periods, from the services' period links and tests: FR is taught in
// every period, LAT in none (LAT1, its class-and-group service, with it), the others but in the
// second; FR has two tests, MA three.
using ListeEtLiens = essai::EcoleLiens;
TEST_F(ListeEtLiens, DevoirsEtPeriodesDesLignes) {
    UniteNotesDEleve().DefinirTable();
    // LAT loses its three periods, the others just the second. LAT1 is left out of the loop, yet
    // its row is expected to show no period: it follows LAT.
    for (uint32_t s : {LAT, MA, MAE, MAO, EPS})
        for (uint32_t p : s == LAT ? std::vector<uint32_t>{1, 2, 3} : std::vector<uint32_t>{2}) {
            ASSERT_TRUE(ChercherRelationPeriodeService(p, s)) << Nom(s) << " " << p;
            // This acts on the link the search above has just made current, so the two calls go
            // together.
            ASSERT_TRUE(ModifierPeriodeActiveRelationPeriodeService(false));
        }
    for (uint32_t s : {FR, FR, MA, MA, MA})
        ASSERT_TRUE(CreerDevoir(s, kNoteUn, false, 45950.5, false, false, "", kNoteVingt, false, {{s, 1, 0}}));
    // The marks' answer, whose folder this test does not start (the fixture puts the program's back).
    DevoirsSelectionPeriodes.ClasseAEleves = ClasseAEleveALaDate;
    // The first trimester displayed: the tests fall in it.
    AffichagePeriodes.Selection.Genre = 1;
    AffichagePeriodes.Selection.Periode = 1;
    ConstruireListeServices(kListeParClasses, {1, 2}, true, 0);
    TrierListeServices("", "");
    auto& l = ListeServices().Lignes;
    // Row 0 is FR only once the list is sorted, so this comes after the sort. A count of -1 reads
    // "xx", giving "xx/2", where MA's known count gives "3/3". The list must not be rebuilt
    // afterwards, or the value would be lost.
    l[0].NombreDevoirs = -1; // the pupil's count unknown
    auto nom = [](uint32_t p) {
        std::string n;
        SurEnregistrement(UnitePeriodes(), p, [&] { n = PeriodeCourante().Nom.Texte(); });
        return n;
    };
    const std::string toutes = TraduireCle("EcnAffServiceToutes"), aucune = TraduireCle("EcnAffServiceAucune");
    // With the second period switched off, the active ones are listed by name, the first and the
    // third; a service active in all of them shows one word instead.
    const std::string t1t3 = nom(1) + ", " + nom(3);
    const struct {
        const char* Quoi;
        Lecture Lire;
        std::vector<std::string> Attendu; // rows FR, LAT1, LAT, MA, MAE, MAO, EPS
    } cas[] = {
        {"devoirs", LireDevoirsLigneService, {"xx/2", "", "", "3/3", "", "", ""}},
        {"periodes", LirePeriodesActivesService, {toutes, aucune, aucune, t1t3, t1t3, t1t3, t1t3}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(TextesDesRangees(c.Lire), c.Attendu);
    }
}

TEST_F(ListeEtFlux, GrilleDessinee) {
    // Teacher 3 connected: MA, co-taught by him, is drawn in black; teacher 2 connected: in red.
    ConstruireListeServices(kListeParClasses, {1, 2}, true, 0);
    // The pixel count below looks at the fourth row, and it is this order that places MA there.
    TrierListeServices("", "");
    const int n = static_cast<int>(ListeServices().Lignes.size()), h = 22;
    // The widths add up to 510, the width of the image, and the teacher's column starts at 170 +
    // 130 = 300, the abscissa where the pixel count begins.
    const int largeurs[] = {170, 130, 210};
    essai::ConnexionDonnees connexion;
    // The rows stay as built, with the services of all teachers; between two drawings just the
    // connected teacher changes, so a difference in colour comes from him.
    auto dessiner = [&](uint32_t connecte) {
        EXPECT_TRUE(connexion.ConnecterProfesseurSansFenetre(connecte));
        QImage image(510, (n + 1) * h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        int x = 0;
        for (int c = 0; c < 3; ++c) {
            const QRect titre(x, 0, largeurs[c], h);
            p.fillRect(titre, QColor(225, 225, 225));
            if (c == 0) DessinerTitreMatiereService(p, titre);
            if (c == 1) DessinerTitreClasseGroupeService(p, titre);
            if (c == 2) DessinerTitreProfesseurService(p, titre);
            for (int i = 0; i < n; ++i) {
                // Row i is one step lower than its index because the titles take the first strip:
                // with 22 pixels a row, row 3 covers 88 to 109.
                const QRect r(x, (i + 1) * h, largeurs[c], h);
                if (c == 0) DessinerMatiereService(p, r, i);
                if (c == 1) DessinerClasseGroupeService(p, r, i, false);
                if (c == 2) DessinerProfesseurService(p, r, i);
            }
            x += largeurs[c];
        }
        p.setPen(QColor(180, 180, 180));
        for (int i = 0; i <= n + 1; ++i) p.drawLine(0, i * h, image.width(), i * h);
        for (int c = 0, xx = 0; c < 3; xx += largeurs[c++]) p.drawLine(xx, 0, xx, image.height());
        // The painter is ended before the image is returned, as it must no longer be active on an
        // image handed to the caller.
        p.end();
        return image;
    };
    // The red of the teacher cell of MA's row (row 3).
    auto rouge = [&](const QImage& im) {
        int k = 0;
        for (int y = 4 * h; y < 5 * h; ++y)
            for (int xx = 300; xx < 510; ++xx) {
                const QColor c = im.pixelColor(xx, y);
                // The thresholds accept the softened edges of red letters and leave out black
                // text, the white ground and the grey grid, whose green and blue are 180.
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++k;
            }
        return k;
    };
    const QImage etranger = dessiner(2), sien = dessiner(3);
    connexion.QuitterModeEnseignant();
    // A loose lower bound, as the number of red pixels depends on the font. The check for the
    // teacher's own service can be exact, because black text gives none.
    EXPECT_GT(rouge(etranger), 20);
    EXPECT_EQ(rouge(sien), 0);
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(essai::DossierArtefacts());
    EXPECT_TRUE(etranger.save(essai::DossierArtefacts() + "/liste-services.png"));
}

} // namespace

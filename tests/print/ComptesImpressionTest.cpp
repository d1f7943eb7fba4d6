// The counts that size a report-card printout (pupils of classes and groups over the printed period,
// the number of documents by document and resource kind) and the e-mail recipients of a selection
// of classes or groups, over a small school: classes A and B, a group, four pupils, two families.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GardeCrochet.h"
#include "controls/NotesPourEcrans.h"
#include "print/NotesPourImpression.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/UtilitairesImpression.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {
namespace {

constexpr double P = 45900; // the year's first date
constexpr double Y = P + 364;

class Ecole : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteGroupes(),
                               &UniteRelationsGroupeEleve(), &UniteResponsables()})
            u->DefinirTable();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = P;
        c.DernierJour = Y;
        EcrireCalendrier(c);
        // The default class comes first, as in every base.
        ClassesCreerParDefaut();
        ASSERT_TRUE(CreerClasse("A"));
        A = Numero(UniteClasses());
        ASSERT_TRUE(CreerClasse("B"));
        B = Numero(UniteClasses());
        CreerGroupesParDefaut();
        ASSERT_TRUE(GroupesCreer("Latin"));
        latin = Numero(UniteGroupes());
        // Family 1: two guardians receiving the report card, the first one reachable by e-mail, the
        // second without consent; family 2: one guardian who only receives the other letters.
        Responsables f1;
        ResponsablesInitialiserEnregistrement(f1);
        f1.R[0].Nom.Affecter("DURAND");
        f1.R[0].DestinataireBulletin = 1;
        f1.R[0].AutorisationEmail = 1;
        f1.R[0].Email.Affecter("durand@exemple.fr");
        f1.R[1].Nom.Affecter("DURAND");
        f1.R[1].Prenoms.Affecter("Anne");
        f1.R[1].DestinataireBulletin = 1;
        f1.R[1].Email.Affecter("anne@exemple.fr");
        ASSERT_TRUE(CreerResponsables(f1));
        famille1 = Numero(UniteResponsables());
        Responsables f2;
        ResponsablesInitialiserEnregistrement(f2);
        f2.R[0].Nom.Affecter("MARTIN");
        f2.R[0].ResponsableUnique = 1;
        f2.R[0].DestinataireCourrier = 1;
        f2.R[0].AutorisationEmail = 1;
        f2.R[0].Email.Affecter("martin@exemple.fr");
        ASSERT_TRUE(CreerResponsables(f2));
        famille2 = Numero(UniteResponsables());
        // The creation makes a lone first guardian a report-card recipient: taken back by hand.
        ResponsablesCourant().R[0].DestinataireBulletin = 0;
        ASSERT_TRUE(StockageModifierRecord(UniteResponsables().Table()));
        // Paul in A all year; Lea in A then B; Marc in B; Zoe in no class. Paul and Marc in Latin.
        paul = NouvelEleve("DURAND", famille1);
        // Lea gave an address without her consent; Marc both.
        lea = NouvelEleve("MARTIN", famille2, "lea@exemple.fr");
        marc = NouvelEleve("PETIT", 0, "marc@exemple.fr", true);
        zoe = NouvelEleve("ZOLA", 0);
        ASSERT_EQ(AffecterEleveALaClasse(paul, A, P, Y), ResultatPlacement::Fait);
        ASSERT_EQ(AffecterEleveALaClasse(lea, A, P, P + 99), ResultatPlacement::Fait);
        ASSERT_EQ(AffecterEleveALaClasse(lea, B, P + 100, Y), ResultatPlacement::Fait);
        ASSERT_EQ(AffecterEleveALaClasse(marc, B, P, Y), ResultatPlacement::Fait);
        ASSERT_TRUE(GroupeAjouterEleve(paul, latin, P, Y));
        ASSERT_TRUE(GroupeAjouterEleve(marc, latin, P + 150, Y));
    }
    void TearDown() override {
        LibererTableEleves();
        NotesImpression = {};
        essai::RendreBase();
    }
    static uint32_t Numero(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    static uint32_t NouvelEleve(const std::string& nom, uint32_t famille, const std::string& courriel = {}, bool consentement = false) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Email.Affecter(courriel);
        e.EmailAutorise = consentement ? 1 : 0;
        e.Prenom.Affecter("X");
        e.Responsables = famille;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return Numero(UniteEleves());
    }
    // The printed period: the first hundred days.
    void PremierTrimestre() {
        NotesImpression.Periode = [] {
            TPeriodeImprimee p;
            p.Genre = 3;
            p.Debut = P;
            p.Fin = P + 99;
            return p;
        };
    }
    essai::GardeCrochet<std::function<EtatImpressionBulletins()>> gardeEtat_{NotesEcrans.EtatImpression};
    uint32_t A = 0, B = 0, latin = 0, famille1 = 0, famille2 = 0, paul = 0, lea = 0, marc = 0, zoe = 0;
};

TEST_F(Ecole, ElevesDesClassesEtDesGroupesSurLaPeriodeImprimee) {
    EtatImpressionBulletins e;
    e.Classes = {B};
    e.Groupes = {latin};
    NotesEcrans.EtatImpression = [e] { return e; };
    // Without dates from the printing state, the school year: Lea counts in both classes.
    EXPECT_EQ(CompterElevesClasses(false), 4u);
    EXPECT_EQ(CompterElevesClasses(true), 2u);
    EXPECT_EQ(CompterElevesGroupes(false), 2u);
    PremierTrimestre();
    EXPECT_EQ(CompterElevesClasses(false), 3u);
    EXPECT_EQ(CompterElevesClasses(true), 1u);
    EXPECT_EQ(CompterElevesGroupes(true), 1u); // Marc joins Latin later
    // The cursors are put back.
    StockageAllerAuRecord(UniteClasses().Table(), A);
    CompterElevesClasses(true);
    EXPECT_EQ(Numero(UniteClasses()), A);
}

struct CasDocuments {
    const char* quoi;
    int32_t document, ressource, modeGroupes, modeClasses, portee;
    uint32_t attendu;
};

TEST_F(Ecole, NombreDeDocumentsParGenreDeDocumentEtDeRessource) {
    // The selection: class B, the Latin group, two pupils; 7 pupils selected in the pupil panel.
    EtatImpressionBulletins e;
    e.Classes = {B};
    e.Groupes = {latin};
    e.Eleves = {paul, lea};
    e.NombreElevesSelectionnes = 7;
    const uint32_t eleves = StockageNombreRecords(UniteEleves().Table()) - 1;
    const uint32_t groupes = StockageNombreRecords(UniteGroupes().Table()) - 1;
    const uint32_t classes = StockageNombreRecords(UniteClasses().Table()) - 1;
    const CasDocuments cas[] = {
        {"classes, all records but the default one", 1, kRessourceClasses, 0, 0, 2, classes},
        {"classes, the selection", 1, kRessourceClasses, 0, 0, 0, 1},
        {"classes pupil by pupil, all classes", 1, kRessourceClasses, 0, 2, 2, 4},
        {"classes pupil by pupil, the selected classes", 1, kRessourceClasses, 0, 2, 1, 2},
        {"classes pupil by pupil, the selected pupils", 1, kRessourceClasses, 0, 2, 0, 7},
        {"groups pupil by pupil, all groups", 1, kRessourceGroupes, 2, 0, 2, 2},
        {"groups pupil by pupil, the selected pupils", 1, kRessourceGroupes, 2, 0, 0, 7},
        {"groups, all records", 1, kRessourceGroupes, 0, 0, 2, groupes},
        {"pupils, all records", 1, kRessourceEleves, 0, 0, 2, eleves},
        {"pupils, the selection", 1, kRessourceEleves, 0, 0, 1, 2},
        {"no resource kind", 1, 0, 0, 0, 2, 0},
        {"services: subjects are not asked", 2, kRessourceMatieres, 0, 0, 2, 0},
        {"services: the selected classes", 2, kRessourceClasses, 0, 0, 0, 1},
        {"kind 4 without resource kind: pupils of all classes", 4, 0, 0, 0, 2, 4},
        {"kind 4, groups", 4, kRessourceGroupes, 0, 0, 2, 0},
        {"kind 5, classes, pupils of the selected classes", 5, kRessourceClasses, 0, 0, 1, 2},
        {"kind 5, classes, one document for a selection", 5, kRessourceClasses, 0, 0, 0, 1},
        {"kind 5, groups, pupils of the selected groups", 5, kRessourceGroupes, 0, 0, 1, 2},
        {"kind 5, pupils", 5, kRessourceEleves, 0, 0, 2, 0},
        {"another document kind", 3, kRessourceClasses, 0, 0, 2, 0},
    };
    for (const CasDocuments& c : cas) {
        e.GenreDocument = c.document;
        e.GenreRessource = c.ressource;
        e.ModeGroupes = c.modeGroupes;
        e.ModeClasses = c.modeClasses;
        NotesEcrans.EtatImpression = [e] { return e; };
        EXPECT_EQ(NombreDocuments(c.portee), c.attendu) << c.quoi;
    }
}

// The six counts over the recipients table, as text.
std::string Comptes() {
    uint32_t ra = 9, rs = 9, ea = 9, es = 9, rd = 9, ef = 9;
    CompterDestinataires(ra, rs, ea, es, rd, ef);
    return std::to_string(ra) + " " + std::to_string(rs) + " " + std::to_string(ea) + " " + std::to_string(es) + " " +
           std::to_string(rd) + " " + std::to_string(ef);
}

TEST_F(Ecole, DestinatairesDesClassesParMode) {
    CreerTableEleves();
    // Mode 1, class A over the first trimester: Paul and Lea. Paul's family gives one guardian with
    // e-mail and one without; Lea's guardian only receives letters. Each pupil's own address counts,
    // and neither can be reached: Paul has none, Lea did not consent.
    RemplirElevesClasses({}, {A}, 1, P, P + 99);
    EXPECT_EQ(StockageNombreRecords(TableElevesDestinataires()), 2u);
    EXPECT_EQ(Comptes(), "1 1 0 2 2 2");

    struct Cas {
        const char* quoi;
        std::vector<uint32_t> eleves, classes;
        int32_t mode;
        double debut, fin;
        uint32_t lignes;
    };
    const Cas cas[] = {
        {"every class by name over the year: Lea twice", {}, {}, 2, P, Y, 4},
        {"selected pupils in selected classes", {paul, lea, zoe}, {B}, 0, P, Y, 1},
        {"selected pupils, class outside the period", {lea}, {B}, 0, P, P + 50, 0},
        {"an unknown mode adds nothing", {}, {A}, 7, P, Y, 0},
    };
    for (const Cas& c : cas) {
        CreerTableEleves();
        RemplirElevesClasses(c.eleves, c.classes, c.mode, c.debut, c.fin);
        EXPECT_EQ(StockageNombreRecords(TableElevesDestinataires()), c.lignes) << c.quoi;
    }
    // The cursors of the pupils and classes are put back.
    StockageAllerAuRecord(UniteEleves().Table(), marc);
    StockageAllerAuRecord(UniteClasses().Table(), B);
    CreerTableEleves();
    RemplirElevesClasses({paul}, {A}, 0, P, Y);
    Comptes();
    EXPECT_EQ(Numero(UniteEleves()), marc);
    EXPECT_EQ(Numero(UniteClasses()), B);
}

TEST_F(Ecole, DestinatairesDesGroupesAvecLaClasseDeLAnnee) {
    CreerTableEleves();
    RemplirElevesGroupes({}, {latin}, 1, P, Y);
    TTableStockage* t = TableElevesDestinataires();
    ASSERT_EQ(StockageNombreRecords(t), 2u);
    // Each line holds the pupil's class over the year, by its position in the names' order.
    std::vector<uint32_t> classes;
    for (bool ok = StockageAllerAuPremier(t, kIndexGroupeEleve); ok; ok = StockageAllerAuSuivant(t, kIndexGroupeEleve))
        classes.push_back(StockageRecordALaPosition(UniteClasses().Table(), EnregistrementCourant<LigneDestinataire>(t).Classe, 2));
    EXPECT_EQ(classes, (std::vector<uint32_t>{A, B}));
    CreerTableEleves();
    RemplirElevesGroupes({marc}, {latin}, 0, P, P + 99);
    EXPECT_EQ(StockageNombreRecords(TableElevesDestinataires()), 0u);
}

TEST_F(Ecole, DestinatairesAvecCourrielSelonLesGenresDemandes) {
    // Guardians (bit 2): Paul's family has one; pupils (bit 8): nobody in A gave an address with consent.
    EXPECT_TRUE(DestinatairesAvecCourrielClasses({}, {A}, 1, kDestinatairesResponsables, P, Y));
    EXPECT_FALSE(DestinatairesAvecCourrielClasses({}, {A}, 1, kDestinatairesEleves, P, Y));
    EXPECT_FALSE(DestinatairesAvecCourrielClasses({}, {B}, 1, kDestinatairesResponsables, P + 150, Y));
    EXPECT_EQ(TableElevesDestinataires(), nullptr);
    // Marc, reachable himself, joins the Latin group after the first trimester.
    EXPECT_TRUE(DestinatairesAvecCourrielGroupes({}, {latin}, 1, kDestinatairesEleves, P, Y));
    EXPECT_FALSE(DestinatairesAvecCourrielGroupes({}, {latin}, 1, kDestinatairesEleves, P, P + 99));
    EXPECT_TRUE(DestinatairesAvecCourrielGroupes({}, {latin}, 1, kDestinatairesResponsables | kDestinatairesEleves, P, P + 99));
}

} // namespace
} // namespace tvl
